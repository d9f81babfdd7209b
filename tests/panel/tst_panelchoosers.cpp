/*
 * Checks that the panel's chooser buttons open their popups just below themselves, that a pick is
 * written to the node and shown on the button, and which popups are rebuilt or reused. The helpers
 * find popups among the application's top-level windows by type. Each test builds a PanelHarness,
 * binds its node, clicks a button and then takes the visible popup. Effect and neon choosers are
 * deleted after a choice or when the panel is bound again, so the tests hold them in a QPointer.
 * Gradient and picture choosers are only hidden and come back as the same object.
 */
#include "PanelHarness.h"

#include "AnimationEffectItem.h"
#include "AnimationEffectOptions.h"
#include "AttributeKeys.h"
#include "ColorGradientFrame.h"
#include "EffectTable.h"
#include "NeonTable.h"
#include "PanelObjectNames.h"
#include "animation_check_fill_image.h"

#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace Ro::RNodeAnimationText;

namespace {

// Returns every top-level widget of type T, hidden ones included. The choosers open as their own
// top-level windows, so they are found here rather than among the panel's children. Because hidden
// popups are listed too, a count of one proves that a popup was not duplicated.
template<typename T>
QList<T *> popups()
{
    QList<T *> found;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *popup = qobject_cast<T *>(widget))
            found << popup;
    return found;
}

// Returns the first visible popup of type T, or nullptr. A chooser that was closed but still
// exists is skipped, so a null result means nothing of that type is showing.
template<typename T>
T *visiblePopup()
{
    for (T *popup : popups<T>())
        if (popup->isVisible())
            return popup;
    return nullptr;
}

// The global position of the widget's bottom-left corner, where a chooser should open. For
// example, a button 23 pixels high at global (100, 50) gives (100, 73).
QPoint below(const QWidget *widget)
{
    return widget->mapToGlobal(QPoint(0, widget->height()));
}

// The popup's corner is where it was asked to open; the offscreen platform may add its own
// window frame of a pixel or two.
bool opensAt(const QWidget *popup, const QPoint &corner)
{
    // Allows a Manhattan distance of 4 pixels. An offset of (2, 1) sums to 3 and passes; (3, 2)
    // sums to 5 and fails.
    return (popup->pos() - corner).manhattanLength() <= 4;
}

} // namespace

// The panel's buttons open the choosers below themselves, and a choice reaches the node.
class tst_PanelChoosers : public QObject
{
    Q_OBJECT

private slots:
    void effectChooserOpensAndChooses();
    void neonChooserOpensAndChooses();
    void anotherNodeGetsFreshChoosers();
    void gradientChooserIsKept();
    void pictureChooserIsKept();
};

void tst_PanelChoosers::effectChooserOpensAndChooses()
{
    PanelHarness h;
    // The effect is set before binding, so the chooser's first build marks item 7.
    h.node->SetAttribute(Attr::AnimationEffect, 7, false);
    h.panel->SetNode(h.node);
    auto *button = h.Widget<QPushButton>(PanelObjectName::CheckEffectButton);
    QTest::mouseClick(button, Qt::LeftButton);
    auto *chooser = visiblePopup<AnimationEffectOptions>();
    QVERIFY(chooser);
    QVERIFY(opensAt(chooser, below(button)));
    // The chooser holds one item per effect table entry.
    QCOMPARE(chooser->ItemCount(), EffectTable::Count);
    QCOMPARE(chooser->Item(7)->IsSelected(), 1);
    QCOMPARE(chooser->Item(29)->toolTip(), EffectTable::Name(29));

    // Closed without a choice, the same popup comes back.
    chooser->close();
    QTest::mouseClick(button, Qt::LeftButton);
    // Returning the same pointer proves that closing the popup hid it without rebuilding it.
    QCOMPARE(visiblePopup<AnimationEffectOptions>(), chooser);

    // The watch is taken before the click because the choice destroys the chooser.
    QPointer<AnimationEffectOptions> watch(chooser);
    QTest::mouseClick(chooser->Item(12), Qt::LeftButton);
    QCOMPARE(h.node->GetAttributeToInt(Attr::AnimationEffect), 12);
    QCOMPARE(button->text(), EffectTable::Name(12));
    // QTRY_VERIFY polls, so a deletion that is deferred to the event loop still passes.
    QTRY_VERIFY(watch.isNull()); // a choice ends its life
    QTest::mouseClick(button, Qt::LeftButton);
    auto *fresh = visiblePopup<AnimationEffectOptions>();
    QVERIFY(fresh);
    // The rebuilt chooser reads the node again and marks the new choice, 12.
    QCOMPARE(fresh->Item(12)->IsSelected(), 1);
    fresh->close();
}

void tst_PanelChoosers::neonChooserOpensAndChooses()
{
    PanelHarness h;
    h.node->SetNeonEffect(0); // none chosen yet: no cell marked
    h.panel->SetNode(h.node);
    auto *button = h.Widget<QPushButton>(PanelObjectName::NeonBox);
    QTest::mouseClick(button, Qt::LeftButton);
    auto *chooser = visiblePopup<AnimationEffectOptions>();
    QVERIFY(chooser);
    QCOMPARE(chooser->ItemCount(), NeonTable::Count);
    // The 48 neon entries are laid out in 10 rows.
    QCOMPARE(chooser->RowCount(), 10);
    QVERIFY(opensAt(chooser, below(button)));
    for (int i = 0; i < chooser->ItemCount(); ++i)
        QCOMPARE(chooser->Item(i)->IsSelected(), 0);

    QPointer<AnimationEffectOptions> watch(chooser);
    // Item indices start at 0 and stored neon values start at 1, with 0 meaning none. Item 30 is
    // therefore stored as 31, while the button shows the name at index 30.
    QTest::mouseClick(chooser->Item(30), Qt::LeftButton);
    QCOMPARE(h.node->GetNeonEffect(), 31);
    QCOMPARE(h.node->GetAttributeToInt(Attr::NeonBox), 31);
    QCOMPARE(button->text(), NeonTable::Name(30));
    QTRY_VERIFY(watch.isNull());
}

void tst_PanelChoosers::anotherNodeGetsFreshChoosers()
{
    PanelHarness h;
    auto *button = h.Widget<QPushButton>(PanelObjectName::CheckEffectButton);
    QTest::mouseClick(button, Qt::LeftButton);
    QPointer<AnimationEffectOptions> first(visiblePopup<AnimationEffectOptions>());
    QVERIFY(first);
    // The harness node's default effect marks item 5.
    QCOMPARE(first->Item(5)->IsSelected(), 1);
    first->close();

    // This is the same node object; binding it again is still enough to discard the chooser that
    // is open.
    Ro::RNodeAnimationText::RAnimationTextNode *other = h.node;
    other->SetAttribute(Attr::AnimationEffect, 20, false);
    h.panel->SetNode(other);
    // Binding a node deletes the earlier effect chooser, so the next click builds one that marks
    // 20 and no longer marks 5.
    QTRY_VERIFY(first.isNull());
    QTest::mouseClick(button, Qt::LeftButton);
    auto *second = visiblePopup<AnimationEffectOptions>();
    QVERIFY(second);
    QCOMPARE(second->Item(20)->IsSelected(), 1);
    QCOMPARE(second->Item(5)->IsSelected(), 0);
    second->close();
}

void tst_PanelChoosers::gradientChooserIsKept()
{
    PanelHarness h;
    h.node->SetAttribute(Attr::ColorGradient, 1, false);
    h.panel->SetNode(h.node);
    auto *button = h.Widget<QPushButton>(PanelObjectName::ColorGradientButton);
    QVERIFY(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    auto *chooser = visiblePopup<ColorGradientFrame>();
    QVERIFY(chooser);
    QVERIFY(opensAt(chooser, below(button)));
    // Gradient button 1 is painted with the gradient's colour in its Button palette role.
    QCOMPARE(chooser->Button(1)->palette().color(QPalette::Button), QColor(96, 157, 255));
    QTest::mouseClick(chooser->Button(2), Qt::LeftButton);
    QCOMPARE(h.node->GetAttributeToInt(Attr::ColorGradient), 2);
    // A choice only hides this chooser; it is not deleted.
    QVERIFY(!chooser->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(visiblePopup<ColorGradientFrame>(), chooser);
    // Hidden widgets are counted too, so this proves that no second frame was made.
    QCOMPARE(popups<ColorGradientFrame>().size(), 1);
    chooser->close();
}

void tst_PanelChoosers::pictureChooserIsKept()
{
    PanelHarness h;
    // Picture fills are switched on and the colour gradient off, so the picture button is enabled.
    h.node->SetAttribute(Attr::CheckPictureFills, 1, false);
    h.node->SetAttribute(Attr::CheckColorGradient, 0, false);
    h.node->SetFillImage(QStringLiteral(":/images/picture200.jpg"));
    h.panel->SetNode(h.node);
    auto *button = h.Widget<QPushButton>(PanelObjectName::FillPictureButton);
    QVERIFY(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    auto *chooser = visiblePopup<animation_check_fill_image>();
    QVERIFY(chooser);
    // This chooser is placed under the picture-fills radio button, not under the button that
    // opened it.
    QVERIFY(opensAt(chooser, below(h.Widget<QRadioButton>(PanelObjectName::CheckPictureFills))));
    auto *fourth = chooser->findChild<QRadioButton *>(QStringLiteral("radioButton_4"));
    // The second radio button matches the node's picture200 image.
    QVERIFY(chooser->findChild<QRadioButton *>(QStringLiteral("radioButton_2"))->isChecked());
    // The click is made at an explicit point inside the radio button rather than at its centre.
    QTest::mouseClick(fourth, Qt::LeftButton, {}, QPoint(8, 30));
    // Choosing the fourth radio button stores the picture400 image on the node.
    QCOMPARE(h.node->GetFillImage(), QStringLiteral(":/images/picture400.jpg"));
    chooser->close();
    QTest::mouseClick(button, Qt::LeftButton);
    // After an explicit close, the same picture chooser is shown again.
    QCOMPARE(visiblePopup<animation_check_fill_image>(), chooser);
    chooser->close();
}

// QTEST_MAIN creates the application object that the popups and QApplication::topLevelWidgets()
// need.
QTEST_MAIN(tst_PanelChoosers)
#include "tst_panelchoosers.moc"
