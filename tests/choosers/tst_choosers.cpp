/*
 * Drives the panel's three popups directly, each test constructing its own. AnimationEffectOptions
 * lays out a grid of AnimationEffectItem cells; the tests check its layout, state colours,
 * ChangeItem clicks, tooltips and movie previews. ColorGradientFrame writes ColorGradient to the
 * bound node and highlights the chosen button. animation_check_fill_image writes the fill image
 * through its radio buttons and a replaceable file dialog. Nodes come from m_fixture.AddNode, and
 * effects on them are read back through attributes and QSignalSpy on ReDrawImage.
 */
#include "NodeFixture.h"

#include "AnimationEffectItem.h"
#include "AnimationEffectOptions.h"
#include "AttributeKeys.h"
#include "ColorGradientFrame.h"
#include "FillImageForm.h"
#include "animation_check_fill_image.h"

#include <RAppConfig.h>

#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace Ro;
using namespace Ro::RNodeAnimationText;
using TestSupport::NodeFixture;

namespace {

// Cell and button states are checked as exact colours of the active Window role.
QColor background(const QWidget *widget)
{
    return widget->palette().color(QPalette::Active, QPalette::Window);
}

} // namespace

// The popups the panel opens: the preview grid, the gradient chooser and the picture chooser.
class tst_Choosers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void gridGeometry_data();
    void gridGeometry();
    void cellBackgroundsFollowChoiceAndMouse();
    void clickReportsTheCellEvenWhenChosen();
    void toolTipsFromAShorterList();
    void currentOutOfRangeMarksNothing_data();
    void currentOutOfRangeMarksNothing();
    void previewsNeedANode();

    void gradientChoiceWritesAndHighlights_data();
    void gradientChoiceWritesAndHighlights();
    void gradientOutOfRangeKeepsPalettes();

    void pictureChooserShowsBuiltInPicture();
    void pictureChooserShowsUserFile();
    void userDefinedWithoutPathWritesNothing();
    void selectedFileIsWrittenAndRemembered();
    void cancelledDialogChangesNothing();

private:
    // Shared by all tests; each test takes a node of its own with AddNode.
    NodeFixture m_fixture;
    // Holds the picture files the picture-chooser tests save and choose.
    QTemporaryDir m_dir;
};

void tst_Choosers::initTestCase()
{
    // QStandardPaths test mode sends its standard locations to test directories, away from the
    // user's own.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
}

void tst_Choosers::gridGeometry_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("lastRow");
    // 30 cells in 5 columns fill 6 rows with 5 in the last; 48 cells need 10 rows, with 48 - 9 × 5
    // = 3 in the last.
    QTest::newRow("effects") << 30 << 6 << 5;
    QTest::newRow("neon backgrounds") << 48 << 10 << 3;
}

void tst_Choosers::gridGeometry()
{
    QFETCH(int, count);
    QFETCH(int, rows);
    QFETCH(int, lastRow);
    // As used here: no parent, the cell count, 5 columns and a 74×42 cell size.
    AnimationEffectOptions popup(nullptr, count, 5, QSize(74, 42));
    popup.show();
    // The popup is shown and exposed first, so the cell positions read below are laid out.
    QVERIFY(QTest::qWaitForWindowExposed(&popup));
    QCOMPARE(popup.ItemCount(), count);
    QCOMPARE(popup.RowCount(), rows);
    for (int i = 0; i < count; ++i) {
        AnimationEffectItem *item = popup.Item(i);
        QCOMPARE(item->size(), QSize(74, 42));
        // Each cell must share its y with the first cell of its row and its x with the cell of its
        // column in the first row; cell 47 is row 9, column 2, so it is checked against cells 45
        // and 2.
        const int row = i / 5;
        const int column = i % 5;
        QCOMPARE(item->y(), popup.Item(row * 5)->y());
        QCOMPARE(item->x(), popup.Item(column)->x()); // columns line up, the last row from the left
        if (column > 0)
            QVERIFY(item->x() > popup.Item(i - 1)->x());
    }
    // Checks the data row itself: the cells left for the last row after rows - 1 full rows.
    QCOMPARE(count - (rows - 1) * 5, lastRow);
    // The last cell sits below the last cell of the row before; for 48 cells, cell 47 sits below
    // cell 44.
    QVERIFY(popup.Item(count - 1)->y() > popup.Item(count - lastRow - 1)->y());
    QVERIFY(popup.windowFlags() & Qt::Popup);
}

void tst_Choosers::cellBackgroundsFollowChoiceAndMouse()
{
    AnimationEffectOptions popup(nullptr, 30, 5, QSize(74, 42));
    popup.SetNode(m_fixture.AddNode());
    // The %1 in the pattern is filled per cell; 3 is the current choice, which gets the selected
    // colour.
    popup.SetItems(QStringLiteral(":/images/movie%1.gif"), 3);
    AnimationEffectItem *chosen = popup.Item(3);
    AnimationEffectItem *other = popup.Item(4);
    QCOMPARE(background(chosen), QColor(0, 85, 255));
    QCOMPARE(chosen->IsSelected(), 1);
    QCOMPARE(background(other), QColor(Qt::white));

    // Enter and Leave are sent straight to the cells, so hover colours are tested without a shown
    // window or a real mouse.
    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(other, &enter);
    QCOMPARE(background(other), QColor(170, 170, 255));
    QApplication::sendEvent(other, &leave);
    QCOMPARE(background(other), QColor(Qt::white));
    // The chosen cell keeps its selected colour through hover and leave.
    QApplication::sendEvent(chosen, &enter);
    QCOMPARE(background(chosen), QColor(0, 85, 255));
    QApplication::sendEvent(chosen, &leave);
    QCOMPARE(background(chosen), QColor(0, 85, 255));
}

void tst_Choosers::clickReportsTheCellEvenWhenChosen()
{
    AnimationEffectOptions popup(nullptr, 48, 5, QSize(74, 42));
    popup.SetNode(m_fixture.AddNode());
    popup.SetItems(QStringLiteral(":/images/neon%1.gif"), 7);
    QSignalSpy changed(&popup, &AnimationEffectOptions::ChangeItem);
    popup.show();
    QVERIFY(QTest::qWaitForWindowExposed(&popup));

    // Cell 7 is already chosen, yet the click still emits ChangeItem with 7; the second click
    // moves the selection to 47.
    QTest::mouseClick(popup.Item(7), Qt::LeftButton);
    QTest::mouseClick(popup.Item(47), Qt::LeftButton);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(0).first().toInt(), 7);
    QCOMPARE(changed.at(1).first().toInt(), 47);
    QCOMPARE(popup.Item(47)->IsSelected(), 1);
    QCOMPARE(popup.Item(7)->IsSelected(), 0);
    QCOMPARE(background(popup.Item(7)), QColor(Qt::white));
    QCOMPARE(background(popup.Item(47)), QColor(0, 85, 255));

    // ONChangeEffect with an index outside 0 to 47 emits nothing, so the count stays at the two
    // clicks.
    popup.ONChangeEffect(48); // not a cell
    popup.ONChangeEffect(-1);
    QCOMPARE(changed.count(), 2);
}

void tst_Choosers::toolTipsFromAShorterList()
{
    AnimationEffectOptions popup(nullptr, 30, 5, QSize(74, 42));
    // Only two tooltips for 30 cells: the rest get an empty tooltip.
    popup.SetToolTips({QStringLiteral("first"), QStringLiteral("second")});
    QCOMPARE(popup.Item(0)->toolTip(), QStringLiteral("first"));
    QCOMPARE(popup.Item(1)->toolTip(), QStringLiteral("second"));
    QCOMPARE(popup.Item(2)->toolTip(), QString());
}

void tst_Choosers::currentOutOfRangeMarksNothing_data()
{
    QTest::addColumn<int>("current");
    QTest::newRow("neon number 0 gives -1") << -1;
    QTest::newRow("past the last cell") << 48;
}

void tst_Choosers::currentOutOfRangeMarksNothing()
{
    QFETCH(int, current);
    AnimationEffectOptions popup(nullptr, 48, 5, QSize(74, 42));
    popup.SetNode(m_fixture.AddNode());
    // With either index, no cell may be selected or shown in the selected colour.
    popup.SetItems(QStringLiteral(":/images/neon%1.gif"), current);
    for (int i = 0; i < popup.ItemCount(); ++i) {
        QCOMPARE(popup.Item(i)->IsSelected(), 0);
        QVERIFY(background(popup.Item(i)) != QColor(0, 85, 255));
    }
}

void tst_Choosers::previewsNeedANode()
{
    AnimationEffectOptions popup(nullptr, 30, 5, QSize(74, 42));
    // Without a node, SetItems gives the cells no movie file and does not mark even index 0.
    popup.SetItems(QStringLiteral(":/images/movie%1.gif"), 0);
    QCOMPARE(popup.Item(0)->Movie()->fileName(), QString());
    QCOMPARE(popup.Item(0)->IsSelected(), 0);
    popup.SetNode(m_fixture.AddNode());
    popup.SetItems(QStringLiteral(":/images/movie%1.gif"), 0);
    // Once a node is set, the same call loads each cell's movie from the pattern, here movie29 for
    // cell 29, and numbers the cell.
    QCOMPARE(popup.Item(29)->Movie()->fileName(), QStringLiteral(":/images/movie29.gif"));
    QCOMPARE(popup.Item(29)->Number(), 29);
}

void tst_Choosers::gradientChoiceWritesAndHighlights_data()
{
    QTest::addColumn<int>("option");
    QTest::newRow("linear") << 0;
    QTest::newRow("circular") << 1;
    QTest::newRow("verbatim") << 2;
}

void tst_Choosers::gradientChoiceWritesAndHighlights()
{
    QFETCH(int, option);
    RAnimationTextNode *node = m_fixture.AddNode();
    node->SetAttribute(Attr::ColorGradient, option, false); // clicking the chosen one still writes
    ColorGradientFrame popup;
    popup.SetNode(node);
    // SetNode highlights the button of the node's current value before anything is clicked.
    QCOMPARE(popup.Button(option)->palette().color(QPalette::Button), QColor(96, 157, 255));
    popup.show();
    QVERIFY(QTest::qWaitForWindowExposed(&popup));

    // A different option is clicked first, then the node's own; option 2 clicks 0, then 2. Each
    // click must write the value and redraw exactly once.
    for (int click : {(option + 1) % 3, option}) {
        QSignalSpy redraws(node, &RAnimationTextNode::ReDrawImage);
        // Shown again on every pass because each click hides the popup.
        popup.show();
        QTest::mouseClick(popup.Button(click), Qt::LeftButton);
        QCOMPARE(node->GetAttributeToInt(Attr::ColorGradient), click);
        QCOMPARE(redraws.count(), 1);
        QVERIFY(!popup.isVisible());
        // Only the clicked button keeps the highlight; the other two turn white.
        for (int other = 0; other < 3; ++other)
            QCOMPARE(popup.Button(other)->palette().color(QPalette::Button),
                     other == click ? QColor(96, 157, 255) : QColor(Qt::white));
    }
    QCOMPARE(node->GetAttributeToInt(Attr::CheckColorGradient), 1); // the check box is the panel's
}

void tst_Choosers::gradientOutOfRangeKeepsPalettes()
{
    RAnimationTextNode *node = m_fixture.AddNode();
    node->SetAttribute(Attr::ColorGradient, 2, false);
    ColorGradientFrame popup;
    popup.SetNode(node);
    // After the stored value becomes 7, a second SetNode leaves the highlight on button 2 and
    // button 0 white.
    node->SetAttribute(Attr::ColorGradient, 7, false);
    popup.SetNode(node);
    QCOMPARE(popup.Button(2)->palette().color(QPalette::Button), QColor(96, 157, 255));
    QCOMPARE(popup.Button(0)->palette().color(QPalette::Button), QColor(Qt::white));

    ColorGradientFrame unbound;
    unbound.ChangeOption2(); // no node: nothing to write, nothing to crash
    // With no node, the button stays unhighlighted.
    QVERIFY(unbound.Button(1)->palette().color(QPalette::Button) != QColor(96, 157, 255));
}

void tst_Choosers::pictureChooserShowsBuiltInPicture()
{
    RAnimationTextNode *node = m_fixture.AddNode();
    node->SetFillImage(QStringLiteral(":/images/picture300.jpg"));
    animation_check_fill_image popup;
    QCOMPARE(popup.objectName(), QStringLiteral("animation_check_fill_image"));
    QCOMPARE(popup.windowTitle(), QStringLiteral("Form"));
    // Before any node is bound, the image path is the first built-in picture.
    QCOMPARE(popup.ImagePath(), QStringLiteral(":/images/picture100.jpg"));
    popup.SetNode(node);
    QVERIFY(popup.Form().radioButton_3->isChecked());
    // The browse button stays disabled while a built-in picture is chosen.
    QVERIFY(!popup.Form().pushButton->isEnabled());
    QCOMPARE(popup.Form().radioButton_3->size(), QSize(120, 60));
    QCOMPARE(popup.Form().radioButton_3->iconSize(), QSize(120, 60));

    QSignalSpy redraws(node, &RAnimationTextNode::ReDrawImage);
    popup.show();
    QVERIFY(QTest::qWaitForWindowExposed(&popup));
    // Clicks at (8, 30), inside the 120×60 button; choosing it writes picture100 and redraws once.
    QTest::mouseClick(popup.Form().radioButton_1, Qt::LeftButton, {}, QPoint(8, 30));
    QCOMPARE(node->GetFillImage(), QStringLiteral(":/images/picture100.jpg"));
    QCOMPARE(redraws.count(), 1);
    QCOMPARE(node->GetAttributeToInt(Attr::CheckPictureFills), 0); // the check box is the panel's
}

void tst_Choosers::pictureChooserShowsUserFile()
{
    const QString picture = m_dir.filePath(QStringLiteral("user.png"));
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QVERIFY(image.save(picture));
    RAnimationTextNode *node = m_fixture.AddNode();
    node->SetFillImage(picture);
    animation_check_fill_image popup;
    // The popup is shown before SetNode, so the preview is set on a visible label.
    popup.show();
    QVERIFY(QTest::qWaitForWindowExposed(&popup));
    popup.SetNode(node);
    QVERIFY(popup.Form().radioButton_5->isChecked());
    // A user file shows its path read-only, a preview holding the file's own pixels, and an
    // enabled browse button.
    QCOMPARE(popup.Form().lineEdit->text(), picture);
    QVERIFY(popup.Form().lineEdit->isReadOnly());
    QVERIFY(!popup.Form().label->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(popup.Form().label->pixmap(Qt::ReturnByValue).toImage().pixelColor(2, 2), QColor(Qt::magenta));
    QVERIFY(popup.Form().pushButton->isEnabled());
}

void tst_Choosers::userDefinedWithoutPathWritesNothing()
{
    RAnimationTextNode *node = m_fixture.AddNode();
    animation_check_fill_image popup;
    popup.SetNode(node);
    QVERIFY(!popup.Form().pushButton->isEnabled());
    popup.show();
    QVERIFY(QTest::qWaitForWindowExposed(&popup));
    QSignalSpy redraws(node, &RAnimationTextNode::ReDrawImage);
    // Choosing user-defined with no path set writes nothing and emits no redraw; the node keeps
    // picture100, and only the browse button becomes enabled.
    QTest::mouseClick(popup.Form().radioButton_5, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(popup.Form().radioButton_5->isChecked());
    QCOMPARE(redraws.count(), 0);
    QCOMPARE(node->GetFillImage(), QStringLiteral(":/images/picture100.jpg"));
    QVERIFY(popup.Form().pushButton->isEnabled());
}

void tst_Choosers::selectedFileIsWrittenAndRemembered()
{
    const QString picture = m_dir.filePath(QStringLiteral("chosen.jpg"));
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(Qt::cyan);
    QVERIFY(image.save(picture));
    // The remembered directory under the key ANI_FILL_IMAGE is set before browsing.
    RAppConfig::instance()->SetFileLastChosePath(QStringLiteral("ANI_FILL_IMAGE"), QDir::tempPath());

    RAnimationTextNode *node = m_fixture.AddNode();
    animation_check_fill_image popup;
    popup.SetNode(node);
    QString askedDir, askedFilter;
    // The replacement dialog records the directory and filter it is given and returns the picture,
    // so no real dialog opens.
    popup.SetFileDialog([&](QWidget *, const QString &, const QString &dir, const QString &filter) {
        askedDir = dir;
        askedFilter = filter;
        return picture;
    });
    // Set by hand, since no radio button is clicked here.
    popup.Form().radioButton_5->setChecked(true);
    popup.Form().pushButton->setEnabled(true);
    QTest::mouseClick(popup.Form().pushButton, Qt::LeftButton);

    // The dialog opens in the remembered directory, as an absolute path.
    QCOMPARE(askedDir, QFileInfo(QDir::tempPath()).absoluteFilePath());
    QCOMPARE(askedFilter, QStringLiteral("*.png *.jpg"));
    QCOMPARE(node->GetFillImage(), picture);
    QCOMPARE(popup.Form().lineEdit->text(), picture);
    QCOMPARE(popup.ImagePath(), picture);
    QVERIFY(popup.isVisible()); // shown again after the dialog
    // After a choice, the remembered directory becomes the chosen file's folder.
    QCOMPARE(RAppConfig::instance()->GetFileLastChosePath(QStringLiteral("ANI_FILL_IMAGE")),
             QFileInfo(m_dir.path()).absoluteFilePath());
}

void tst_Choosers::cancelledDialogChangesNothing()
{
    RAnimationTextNode *node = m_fixture.AddNode();
    animation_check_fill_image popup;
    popup.SetNode(node);
    int asked = 0;
    QString answer;
    // The answer is empty on the first call, as a cancelled dialog would return.
    popup.SetFileDialog([&](QWidget *, const QString &, const QString &, const QString &) {
        ++asked;
        return answer;
    });
    QSignalSpy redraws(node, &RAnimationTextNode::ReDrawImage);
    popup.Form().pushButton->setEnabled(true);
    QTest::mouseClick(popup.Form().pushButton, Qt::LeftButton); // cancelled
    answer = m_dir.filePath(QStringLiteral("vanished.png"));
    QTest::mouseClick(popup.Form().pushButton, Qt::LeftButton); // a path that does not exist
    // Neither the empty answer nor the missing file is taken: no redraw, the node keeps picture100
    // and the path field stays empty.
    QCOMPARE(asked, 2);
    QCOMPARE(redraws.count(), 0);
    QCOMPARE(node->GetFillImage(), QStringLiteral(":/images/picture100.jpg"));
    QCOMPARE(popup.Form().lineEdit->text(), QString());
}

QTEST_MAIN(tst_Choosers)
#include "tst_choosers.moc"
