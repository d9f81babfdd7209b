// The Properties dock of the editor's window at the window sizes users open it at, in every
// language the programs ship: the panel fits the dock, nothing in it is cut, and the Arabic panel
// shows the sample text whole and its numbers in Western digits, as the controller's files have them.
#include "EditorWindow.h"
#include "PanelObjectNames.h"
#include "ProgramDocument.h"
#include "ProgramLanguage.h"
#include "PropertyPanelHost.h"

#include <RNode.h>
#include <RPluginRegistry.h>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDockWidget>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTextEdit>
#include <QtTest>

#include <algorithm>

namespace PanelObjectName = Ro::RNodeAnimationText::PanelObjectName;

namespace {

// The texts a control shows: its own text, or the items of a combo box.
QStringList ShownTexts(const QWidget *control)
{
    if (auto *label = qobject_cast<const QLabel *>(control))
        return {label->text()};
    if (auto *button = qobject_cast<const QAbstractButton *>(control))
        return {button->text()};
    if (auto *spin = qobject_cast<const QAbstractSpinBox *>(control))
        return {spin->text()};
    QStringList texts;
    if (auto *box = qobject_cast<const QComboBox *>(control)) {
        for (int i = 0; i < box->count(); ++i)
            texts << box->itemText(i);
    }
    return texts;
}

bool HasNonWesternDigit(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit() && c.unicode() > 0x7f; });
}

} // namespace

class tst_EditorDock : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void thePanelFitsTheDock_data();
    void thePanelFitsTheDock();

private:
    Ro::RPluginRegistry registry;
    ProgramLanguage language;
};

void tst_EditorDock::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QString error;
    QVERIFY2(registry.Load(QStringLiteral(ANIMATION_PLUGIN_PATH), &error), qPrintable(error));
}

void tst_EditorDock::cleanupTestCase()
{
    QString error;
    QVERIFY2(language.Load(QStringLiteral("en"), &error), qPrintable(error));
}

void tst_EditorDock::thePanelFitsTheDock_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("code");
    // The editor's default window on a common laptop screen, and the smallest it is made for.
    for (const QSize size : {QSize(1440, 900), QSize(1280, 800)}) {
        for (const char *code : {"en", "de", "es", "fr", "zh_CN", "ar"}) {
            QTest::addRow("%dx%d %s", size.width(), size.height(), code) << size << QString::fromLatin1(code);
        }
    }
}

void tst_EditorDock::thePanelFitsTheDock()
{
    QFETCH(QSize, size);
    QFETCH(QString, code);
    QString error;
    // As the program does: the language first, then the window in it.
    QVERIFY2(language.Load(code, &error), qPrintable(error));
    QCOMPARE(language.Language(), code);

    EditorWindow window(registry);
    window.SetInteractive(false);
    window.NewDocument();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The offscreen screen is smaller than the window is made for: the size is set here.
    window.PlaceDocks(size);
    QTRY_COMPARE(window.size(), size);
    QCoreApplication::processEvents();

    auto *dock = window.findChild<QDockWidget *>(QStringLiteral("property_dock"));
    QVERIFY(dock && dock->isVisible());
    QWidget *panel = window.PanelHost()->CurrentPanel();
    QVERIFY(panel && panel->isVisible());
    auto *page =
        qobject_cast<QScrollArea *>(panel->parentWidget() ? panel->parentWidget()->parentWidget() : nullptr);
    QVERIFY(page);
    QStringList faults;
    if (page->horizontalScrollBar()->isVisible())
        faults << QStringLiteral("a horizontal scroll bar: the panel needs %1 pixels, the dock shows %2")
                      .arg(panel->minimumSizeHint().width())
                      .arg(page->viewport()->width());

    // What the dock shows of its panel, in the dock's coordinates.
    const QRect visible(page->viewport()->mapTo(dock, QPoint(0, 0)), page->viewport()->size());
    for (QWidget *control : panel->findChildren<QWidget *>()) {
        // Parts of composite controls (a spin box's line edit, a combo box's view) go with their
        // control; a control limited to no width at all is kept out of sight on purpose.
        if (!control->isVisible() || control->maximumWidth() == 0 || control->objectName().isEmpty() ||
            control->objectName().startsWith(QLatin1String("qt_")))
            continue;
        const QRect place(control->mapTo(dock, QPoint(0, 0)), control->size());
        if (!visible.contains(place))
            faults << QStringLiteral("%1 at (%2, %3) %4 x %5 lies outside (%6, %7) %8 x %9")
                          .arg(control->objectName())
                          .arg(place.x())
                          .arg(place.y())
                          .arg(place.width())
                          .arg(place.height())
                          .arg(visible.x())
                          .arg(visible.y())
                          .arg(visible.width())
                          .arg(visible.height());
        const bool labelled = qobject_cast<QLabel *>(control) || qobject_cast<QAbstractButton *>(control);
        if (labelled && control->width() < control->sizeHint().width())
            faults << QStringLiteral("%1 (\"%2\") is %3 pixels wide and needs %4")
                          .arg(control->objectName(), ShownTexts(control).value(0))
                          .arg(control->width())
                          .arg(control->sizeHint().width());
        for (const QString &text : ShownTexts(control)) {
            if (HasNonWesternDigit(text))
                faults << QStringLiteral("%1 shows \"%2\"").arg(control->objectName(), text);
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));

    // The sample text is whole, typed and shown, whichever way the language writes.
    auto *edit = panel->findChild<QTextEdit *>(QLatin1String(PanelObjectName::TextEdit));
    QVERIFY(edit);
    const QString sample = EditorWindow::tr("Hello LED!");
    QCOMPARE(edit->toPlainText(), sample);
    QCOMPARE(window.PanelHost()->BoundNode()->GetAttribute(QStringLiteral("Text")), sample);
    // Both ends of the text show in the dock: under a right-to-left language a panel wider than
    // its dock is scrolled to its right edge, which cut the first letter off the sample.
    QTextCursor end(edit->document());
    end.movePosition(QTextCursor::End);
    for (const QTextCursor &at : {QTextCursor(edit->document()), end}) {
        const QRect cursor = edit->cursorRect(at);
        const QRect shown(edit->viewport()->mapTo(dock, cursor.topLeft()), cursor.size());
        QVERIFY2(
            visible.contains(shown) && edit->viewport()->rect().contains(cursor),
            qPrintable(QStringLiteral("position %1 of the text at x %2 in the dock, which shows x %3 to %4")
                           .arg(at.position())
                           .arg(shown.x())
                           .arg(visible.left())
                           .arg(visible.right())));
    }

    window.Document()->SetModified(false);
}

QTEST_MAIN(tst_EditorDock)
#include "tst_editorDock.moc"
