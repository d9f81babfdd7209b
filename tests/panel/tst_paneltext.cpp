// Typing, pasting and formatting in the panel's editor, and the records the node gets from it.
#include "PanelHarness.h"

#include "AttributeKeys.h"
#include "CharacterRecords.h"
#include "PanelObjectNames.h"
#include "PixelMetrics.h"
#include "RAnimationTextNode.h"

#include <RAppConfig.h>
#include <RList.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTextCursor>
#include <QToolButton>

using namespace Ro;
using namespace Ro::RNodeAnimationText;

namespace {

// This family is named in the loaded markup and in the expected fonts of the loaded-text tests.
const QString Dejavu = QStringLiteral("DejaVu Sans");

QFont font(const QString &family, int points, bool bold = false, bool italic = false)
{
    // Bold maps to QFont::Bold and everything else to Normal, which are the two weights the bold
    // record distinguishes.
    QFont f(family, points, bold ? QFont::Bold : QFont::Normal, italic);
    return f;
}

// Computes the width the panel records for each character: the font's horizontal advance for that
// single character.
QVector<int> advances(const QString &text, const QFont &f)
{
    const QFontMetrics metrics(f);
    QVector<int> widths;
    for (QChar c : text) {
        int w = metrics.horizontalAdvance(c);
        // Italic widens by half with integer division, so an advance of 13 becomes 13 + 6 = 19.
        if (f.italic())
            w += w / 2;
        widths << w;
    }
    return widths;
}

// The vector is taken by value, so the caller's widths stay unchanged while the copy gets the
// interval added to each entry.
QVector<int> plus(QVector<int> widths, int interval)
{
    for (int &w : widths)
        w += interval;
    return widths;
}

// Colours are compared in the integer form the records store.
int colorInt(const QColor &c)
{
    return RAppConfig::ColorToInt(c);
}

// Builds the expected record column when every character shares one value.
QStringList repeated(const QString &value, int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << value;
    return list;
}

// The text goes on the system clipboard and Ctrl+V runs the editor's own paste path, as a user's
// paste would.
void paste(QTextEdit *edit, const QString &text)
{
    QApplication::clipboard()->setText(text);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

QColor iconBar(const PanelHarness &h)
{
    // The pixel at x 8 on the bottom row of the 16x16 icon is where the text colour button shows
    // its current colour.
    const QImage icon = h.Widget<QPushButton>(PanelObjectName::SetTextColor)->icon().pixmap(16, 16).toImage();
    return icon.pixelColor(8, icon.height() - 1);
}

} // namespace

// Each slot builds a fresh PanelHarness. Without an argument the node is bound, so typing writes
// to it at once.
class TestPanelText : public QObject
{
    Q_OBJECT

private slots:
    void typingWritesTextMarkupAndRecords();
    void styleButtonsFormatTheSelection_data();
    void styleButtonsFormatTheSelection();
    void italicGlyphOfThirteenPixelsIsNineteenWide();
    void sizeAndFamilyCombosFormatTheSelection();
    void textColourRecoloursEveryCharacter();
    void cancelledTextColourChangesNothing();
    void intervalIsAddedToEveryWidthAfterTheDelay();
    void quickIntervalChangesApplyOnce();
    void intervalMakingAWidthNonPositiveIsReset_data();
    void intervalMakingAWidthNonPositiveIsReset();
    void lineBreakKeysAreRemovedAndFormatsKept_data();
    void lineBreakKeysAreRemovedAndFormatsKept();
    void pastedLineBreaksAreRemoved();
    void pasteKeepsOnlyTheCharacters();
    void characterBeyond256IsRefusedWithTheCursorKept_data();
    void characterBeyond256IsRefusedWithTheCursorKept();
    void overlongPasteKeepsTheFirstCharacters();
    void characterWithoutColourIsRecordedWhite();
    void explicitBlackIsReadByPath();
    void characterWithoutSizeIsMeasuredAtNinePoints();
    void pixelSizedMarkupIsMeasuredAtItsPixelSize();
    void recordsMatchAPerCharacterReading_data();
    void recordsMatchAPerCharacterReading();
    void clearingTheTextRestoresThePanelTypingFormat();
    void cursorMoveShowsTheFormatInTheControls();
    void withoutNodeTheEditorIsNotLimited();
};

void TestPanelText::typingWritesTextMarkupAndRecords()
{
    PanelHarness h;
    const QString family = h.node->GetSystemFontName();
    // Six characters, the space included, each get one record.
    QTest::keyClicks(h.Edit(), QStringLiteral("Hi LED"));

    QCOMPARE(h.node->GetText(), QStringLiteral("Hi LED"));
    QVERIFY(h.node->GetHtmlString().contains(QLatin1String("Hi LED")));
    QCOMPARE(h.node->GetHtmlString(), h.Edit()->toHtml());
    // The index field counts 0 to 5, one entry per character.
    QCOMPARE(h.Field(Attr::TextAttribute, Attr::Field::Index), (QStringList{"0", "1", "2", "3", "4", "5"}));
    QCOMPARE(h.Field(Attr::TextAttribute, Attr::Field::FontName), repeated(family, 6));
    // Typed text takes the panel's default 9-point size and white colour, with no style set.
    QCOMPARE(h.Field(Attr::TextAttribute, Attr::Field::FontSize), repeated("9", 6));
    QCOMPARE(h.Field(Attr::TextAttribute, Attr::Field::Bold), repeated("0", 6));
    QCOMPARE(h.Field(Attr::TextAttribute, Attr::Field::Italic), repeated("0", 6));
    QCOMPARE(h.Field(Attr::TextAttribute, Attr::Field::Underline), repeated("0", 6));
    QCOMPARE(h.Field(Attr::TextAttribute, Attr::Field::Color),
             repeated(QString::number(PanelHarness::White()), 6));
    // Widths come from the same per-character advance as the panel, and heights from PixelMetrics
    // of the 9-point font.
    QCOMPARE(h.Widths(), advances(QStringLiteral("Hi LED"), font(family, 9)));
    QCOMPARE(h.Heights(), QVector<int>(6, PixelMetrics(font(family, 9)).Height()));
    // The cursor ends after the sixth character.
    QCOMPARE(h.Edit()->textCursor().position(), 6);
}

void TestPanelText::styleButtonsFormatTheSelection_data()
{
    // field names the record column that each button sets. bold and italic choose the font the
    // styled widths are measured with, so underline keeps plain widths.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::newRow("Bold") << "Bold" << Attr::Field::Bold << true << false;
    QTest::newRow("Italic") << "Italic" << Attr::Field::Italic << false << true;
    QTest::newRow("underline") << "underline" << Attr::Field::Underline << false << false;
}

void TestPanelText::styleButtonsFormatTheSelection()
{
    QFETCH(QString, button);
    QFETCH(QString, field);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    PanelHarness h;
    const QString family = h.node->GetSystemFontName();
    // The button is found by the object name given in the row's button column.
    auto *tool = h.Widget<QToolButton>(button.toLatin1().constData());
    QVERIFY(tool);
    QTest::keyClicks(h.Edit(), QStringLiteral("WAVE"));
    // Format the middle two characters only.
    QTextCursor cursor = h.Edit()->textCursor();
    cursor.setPosition(1);
    cursor.setPosition(3, QTextCursor::KeepAnchor);
    h.Edit()->setTextCursor(cursor);

    // Only positions 1 and 2 are formatted, so the field reads 0, 1, 1, 0.
    QTest::mouseClick(tool, Qt::LeftButton);
    const QByteArray key = field.toLatin1();
    // The field key is passed as Latin-1 bytes, kept alive in key for both comparisons.
    QCOMPARE(h.Field(Attr::TextAttribute, key.constData()), (QStringList{"0", "1", "1", "0"}));
    const QVector<int> plain = advances(QStringLiteral("WAVE"), font(family, 9));
    const QVector<int> styled = advances(QStringLiteral("WAVE"), font(family, 9, bold, italic));
    // Only the two styled characters change width, and the outer two keep their plain advances.
    QCOMPARE(h.Widths(), (QVector<int>{plain[0], styled[1], styled[2], plain[3]}));
    // The selection survives the format change, so the second click below acts on the same
    // characters.
    QCOMPARE(h.Edit()->textCursor().selectedText(), QStringLiteral("AV"));

    // The buttons keep no state: a second click takes the style off again.
    QTest::mouseClick(tool, Qt::LeftButton);
    QCOMPARE(h.Field(Attr::TextAttribute, key.constData()), repeated("0", 4));
    QCOMPARE(h.Widths(), plain);
}

void TestPanelText::italicGlyphOfThirteenPixelsIsNineteenWide()
{
    PanelHarness h;
    const QString family = h.node->GetSystemFontName();
    // Find a size of the panel's list at which a letter is 13 pixels wide in italic.
    int size = 0;
    QChar letter;
    for (int points = 9; points <= 100 && size == 0; ++points) {
        const QFontMetrics metrics(font(family, points, false, true));
        // The char range 'A' to 'z' includes punctuation between Z and a, which isLetter filters
        // out.
        for (char c = 'A'; c <= 'z' && size == 0; ++c) {
            if (QChar(c).isLetter() && metrics.horizontalAdvance(QChar(c)) == 13) {
                size = points;
                letter = QChar(c);
            }
        }
    }
    // Without such a letter in the installed font, the test cannot check the widening and stops
    // here.
    QVERIFY2(size != 0, "no 13-pixel italic letter in this font");

    // The size list's first item is 9, so the index is the point size minus 9.
    h.Widget<QComboBox>(PanelObjectName::Fontsize)->setCurrentIndex(size - 9);
    // Italic is switched on with no selection, so it applies to the next typed character.
    QTest::mouseClick(h.Widget<QToolButton>(PanelObjectName::Italic), Qt::LeftButton);
    QTest::keyClicks(h.Edit(), QString(letter));

    QCOMPARE(h.Field(Attr::TextAttribute, Attr::Field::Italic), QStringList{"1"});
    QCOMPARE(h.Field(Attr::TextAttribute, Attr::Field::FontSize), QStringList{QString::number(size)});
    // 13 + 13 / 2 = 13 + 6 = 19: the half-width widening for italic.
    QCOMPARE(h.Widths(), QVector<int>{19});
}

void TestPanelText::sizeAndFamilyCombosFormatTheSelection()
{
    PanelHarness h;
    QTest::keyClicks(h.Edit(), QStringLiteral("abc"));
    // Ctrl+A selects all three characters, so both combos below format the whole text.
    QTest::keyClick(h.Edit(), Qt::Key_A, Qt::ControlModifier);

    auto *sizes = h.Widget<QComboBox>(PanelObjectName::Fontsize);
    sizes->setCurrentIndex(sizes->findText(QStringLiteral("24")));
    auto *families = h.Widget<QComboBox>(PanelObjectName::FontComboBox);
    const int serif = families->findText(QStringLiteral("DejaVu Serif"));
    // DejaVu Serif must be installed for this test to run.
    QVERIFY(serif >= 0);
    families->setCurrentIndex(serif);

    const QFont expected = font(QStringLiteral("DejaVu Serif"), 24);
    QCOMPARE(h.Field(Attr::TextAttribute, Attr::Field::FontSize), repeated("24", 3));
    QCOMPARE(h.Field(Attr::TextAttribute, Attr::Field::FontName), repeated("DejaVu Serif", 3));
    QCOMPARE(h.Widths(), advances(QStringLiteral("abc"), expected));
    QCOMPARE(h.Heights(), QVector<int>(3, PixelMetrics(expected).Height()));
    // The markup stores the new size in points.
    QVERIFY(h.node->GetHtmlString().contains(QLatin1String("24pt")));
}

void TestPanelText::textColourRecoloursEveryCharacter()
{
    PanelHarness h;
    QTest::keyClicks(h.Edit(), QStringLiteral("abcd"));
    // The cursor is in the middle with no selection, yet the colour applies to all four
    // characters.
    h.MoveCursor(2);
    const QColor orange(255, 128, 0);
    h.AnswerColorDialogs(orange);

    QTest::mouseClick(h.Widget<QPushButton>(PanelObjectName::SetTextColor), Qt::LeftButton);

    QCOMPARE(h.colorDialogs, 1);
    // The dialog starts from white, the colour of the typed text.
    QCOMPARE(h.lastDialogStart, QColor(Qt::white));
    QCOMPARE(h.Field(Attr::TextAttribute, Attr::Field::Color),
             repeated(QString::number(colorInt(orange)), 4));
    QCOMPARE(h.node->GetTextColor(3), orange);
    // After the colour change the whole text is left selected.
    QCOMPARE(h.Edit()->textCursor().selectedText(), QStringLiteral("abcd"));
    // The button's icon shows the new colour.
    QCOMPARE(iconBar(h), orange);
}

void TestPanelText::cancelledTextColourChangesNothing()
{
    PanelHarness h;
    QTest::keyClicks(h.Edit(), QStringLiteral("abcd"));
    h.MoveCursor(2);
    const auto before = h.Snapshot();
    QSignalSpy redraws(h.node, &RAnimationTextNode::ReDrawImage);
    // An invalid colour answers the dialog as cancelled.
    h.AnswerColorDialogs(QColor());

    QTest::mouseClick(h.Widget<QPushButton>(PanelObjectName::SetTextColor), Qt::LeftButton);

    QCOMPARE(h.colorDialogs, 1);
    QCOMPARE(h.Snapshot(), before);
    QCOMPARE(redraws.count(), 0);
    // After a cancel the cursor is back where it was, with no selection, and no redraw was
    // emitted.
    QCOMPARE(h.Edit()->textCursor().position(), 2);
    QVERIFY(!h.Edit()->textCursor().hasSelection());
    QCOMPARE(iconBar(h), QColor(Qt::white));
}

void TestPanelText::intervalIsAddedToEveryWidthAfterTheDelay()
{
    PanelHarness h;
    QTest::keyClicks(h.Edit(), QStringLiteral("Move"));
    const QVector<int> plain = h.Widths();

    h.Widget<QSpinBox>(PanelObjectName::IntervalSpace)->setValue(3);
    QCOMPARE(h.Widths(), plain); // nothing before the delay
    // QTRY_COMPARE waits for the delayed recomputation to add 3 to every width.
    QTRY_COMPARE(h.Widths(), plus(plain, 3));
    QCOMPARE(h.node->GetAttributeToInt(Attr::IntervalSpace), 3);

    // Later edits keep the interval in every width.
    QTest::keyClicks(h.Edit(), QStringLiteral("s"));
    // The new character is measured at once with the interval included, without waiting for the
    // timer.
    QCOMPARE(h.Widths(), plus(advances(QStringLiteral("Moves"), font(h.node->GetSystemFontName(), 9)), 3));
}

void TestPanelText::quickIntervalChangesApplyOnce()
{
    PanelHarness h;
    QTest::keyClicks(h.Edit(), QStringLiteral("Move"));
    const QVector<int> plain = h.Widths();
    QSignalSpy redraws(h.node, &RAnimationTextNode::ReDrawImage);
    auto *interval = h.Widget<QSpinBox>(PanelObjectName::IntervalSpace);
    interval->setFocus();
    // Three quick steps are expected to collapse into one recomputation at interval 3.
    QTest::keyClick(interval, Qt::Key_Up);
    QTest::keyClick(interval, Qt::Key_Up);
    QTest::keyClick(interval, Qt::Key_Up);
    QCOMPARE(interval->value(), 3);

    QTRY_COMPARE(h.node->GetAttributeToInt(Attr::IntervalSpace), 3);
    // The extra wait lets a second, stray recomputation show up in the redraw count.
    QTest::qWait(300);
    // One recomputation: "Text", "HtmlString" and "IntervalSpace" each announced once.
    QCOMPARE(redraws.count(), 3);
    QCOMPARE(h.Widths(), plus(plain, 3));
}

void TestPanelText::intervalMakingAWidthNonPositiveIsReset_data()
{
    QTest::addColumn<int>("belowNarrowest"); // the interval is -(narrowest width + belowNarrowest)
    QTest::addColumn<bool>("reset");
    // -1 below the narrowest gives an interval of -narrowest + 1, leaving that character 1 pixel
    // wide, and it is kept.
    QTest::newRow("leaves 1 pixel") << -1 << false;
    // An interval equal to minus the narrowest width leaves 0 pixels, so the interval is reset.
    QTest::newRow("leaves 0 pixels") << 0 << true;
    // -narrowest - 99 is floored at -99, which still makes a width non-positive for any narrowest
    // width up to 99.
    QTest::newRow("-99") << 99 << true;
}

void TestPanelText::intervalMakingAWidthNonPositiveIsReset()
{
    QFETCH(int, belowNarrowest);
    QFETCH(bool, reset);
    PanelHarness h;
    QTest::keyClicks(h.Edit(), QStringLiteral("Wil"));
    const QVector<int> plain = h.Widths();
    // The narrowest of the three widths decides whether the interval is too negative.
    const int narrowest = *std::min_element(plain.cbegin(), plain.cend());
    // For example, narrowest 3 and belowNarrowest -1 give -3 + 1 = -2, and std::max keeps any
    // result at -99 or above.
    const int interval = std::max(-99, -narrowest - belowNarrowest);
    auto *spin = h.Widget<QSpinBox>(PanelObjectName::IntervalSpace);
    // The attribute is removed first, so HasAttribute below shows that the timer has written it.
    h.node->RemoveAttribute(Attr::IntervalSpace);

    spin->setValue(interval);
    QTRY_VERIFY(h.node->HasAttribute(Attr::IntervalSpace));
    // A reset writes 0 to the node and to the spin box, and the widths stay plain.
    QCOMPARE(h.node->GetAttributeToInt(Attr::IntervalSpace), reset ? 0 : interval);
    QCOMPARE(spin->value(), reset ? 0 : interval);
    const QVector<int> widths = h.Widths();
    QCOMPARE(widths, reset ? plain : plus(plain, interval));
    // Whatever the case, every recorded width stays positive.
    QVERIFY(*std::min_element(widths.cbegin(), widths.cend()) > 0);
}

void TestPanelText::lineBreakKeysAreRemovedAndFormatsKept_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    // The keypad Enter key is sent with KeypadModifier, as a keypad press arrives.
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    QTest::newRow("Shift+Return") << int(Qt::Key_Return) << int(Qt::ShiftModifier);
}

void TestPanelText::lineBreakKeysAreRemovedAndFormatsKept()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    PanelHarness h;
    QTest::keyClicks(h.Edit(), QStringLiteral("abcd"));
    QTest::keyClick(h.Edit(), Qt::Key_A, Qt::ControlModifier);
    // All four characters are made bold before the break, so the records can show that formats
    // survive the removal.
    QTest::mouseClick(h.Widget<QToolButton>(PanelObjectName::Bold), Qt::LeftButton);
    h.MoveCursor(2);

    // The break is removed again: one paragraph, the cursor back at 2, and all four characters
    // still bold.
    QTest::keyClick(h.Edit(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(h.node->GetText(), QStringLiteral("abcd"));
    // A single block proves no paragraph separator is left in the document.
    QCOMPARE(h.Edit()->document()->blockCount(), 1);
    QCOMPARE(h.Edit()->textCursor().position(), 2);
    QCOMPARE(h.Field(Attr::TextAttribute, Attr::Field::Bold), repeated("1", 4));

    // One undo step takes back the line break and its removal together.
    QTest::keyClick(h.Edit(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(h.node->GetText(), QStringLiteral("abcd"));
    QCOMPARE(h.Edit()->document()->blockCount(), 1);

    h.MoveCursor(2);
    // Typing X afterwards shows the records still follow the text, with five index entries.
    QTest::keyClicks(h.Edit(), QStringLiteral("X"));
    QCOMPARE(h.node->GetText(), QStringLiteral("abXcd"));
    QCOMPARE(h.Field(Attr::TextAttribute, Attr::Field::Index).size(), 5);
}

void TestPanelText::pastedLineBreaksAreRemoved()
{
    PanelHarness h;
    QTest::keyClicks(h.Edit(), QStringLiteral("[]"));
    h.MoveCursor(1);

    // \n, \r\n and \r are all removed, leaving the four words joined.
    paste(h.Edit(), QStringLiteral("one\ntwo\r\nthree\rfour"));

    QCOMPARE(h.node->GetText(), QStringLiteral("[onetwothreefour]"));
    QCOMPARE(h.Edit()->document()->blockCount(), 1);
    // Cursor at 16: after "[" (1) and the 15 pasted characters.
    QCOMPARE(h.Edit()->textCursor().position(), 16);
    // 17 records: the 2 original characters plus 15 pasted ones.
    QCOMPARE(h.Widths().size(), 17);
    QCOMPARE(h.Heights().size(), 17);
}

void TestPanelText::pasteKeepsOnlyTheCharacters()
{
    PanelHarness h;
    const QString family = h.node->GetSystemFontName();
    // Markup on the clipboard stays text, and its formatting does not come along.
    QMimeData *rich = new QMimeData;
    rich->setHtml(QStringLiteral("<b style=\"color:#ff0000; font-size:30pt\">bold</b>"));
    // The plain-text part, not the HTML part, is what the editor inserts.
    rich->setText(QStringLiteral("<i>x</i>"));
    QApplication::clipboard()->setMimeData(rich);
    QTest::keyClick(h.Edit(), Qt::Key_V, Qt::ControlModifier);

    // The tags arrive as eight literal characters, not as italic markup.
    QCOMPARE(h.node->GetText(), QStringLiteral("<i>x</i>"));
    QCOMPARE(h.Field(Attr::TextAttribute, Attr::Field::Bold), repeated("0", 8));
    QCOMPARE(h.Field(Attr::TextAttribute, Attr::Field::Italic), repeated("0", 8));
    QCOMPARE(h.Field(Attr::TextAttribute, Attr::Field::FontName), repeated(family, 8));
    // The editor's widget font gives the size: 9 points.
    QCOMPARE(h.Field(Attr::TextAttribute, Attr::Field::FontSize), repeated("9", 8));
    QCOMPARE(h.Widths(), advances(QStringLiteral("<i>x</i>"), font(family, 9)));
}

void TestPanelText::characterBeyond256IsRefusedWithTheCursorKept_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("typed");
    // Each of the first three rows fills the editor to the 256-character limit and types one more
    // at a different place.
    QTest::newRow("at the end") << 256 << 256 << "X";
    QTest::newRow("at the start") << 256 << 0 << "X";
    QTest::newRow("in the middle") << 256 << 100 << "X";
    // 255 + 2 code units: the pair goes whole, never half of it.
    QTest::newRow("surrogate pair") << 255 << 100 << QStringLiteral("\U0001F600");
}

void TestPanelText::characterBeyond256IsRefusedWithTheCursorKept()
{
    QFETCH(int, length);
    QFETCH(int, cursor);
    QFETCH(QString, typed);
    PanelHarness h;
    QString full;
    // The text repeats a to z, so its content is predictable for any length.
    for (int i = 0; i < length; ++i)
        full += QChar('a' + i % 26);
    // The fill goes in by paste, which the overlong-paste test shows is cut at 256.
    paste(h.Edit(), full);
    QCOMPARE(h.node->GetText(), full);
    h.MoveCursor(cursor);
    const auto before = h.Snapshot();

    // Key_unknown with a text argument inserts that text as typed input, including a two-unit
    // surrogate pair in one event.
    QTest::sendKeyEvent(QTest::Click, h.Edit(), Qt::Key_unknown, typed, Qt::NoModifier);

    QCOMPARE(h.Edit()->toPlainText(), full);
    // The refused character leaves the cursor where it was as well as the text.
    QCOMPARE(h.Edit()->textCursor().position(), cursor);
    QCOMPARE(h.node->GetText(), full);
    QCOMPARE(h.Widths().size(), length);
    QCOMPARE(h.Snapshot(), before);

    // One character less makes room again.
    QTest::keyClick(h.Edit(), cursor < length ? Qt::Key_Delete : Qt::Key_Backspace);
    // One character was removed first, with Delete when one follows the cursor and Backspace at
    // the end, so exactly one unit of room is free.
    QTest::sendKeyEvent(QTest::Click, h.Edit(), Qt::Key_unknown, QStringLiteral("Y"), Qt::NoModifier);
    // The length is back to where it was: 256, or 255 for the surrogate row.
    QCOMPARE(h.node->GetText().size(), length);
    // Y sits at the cursor, or at the last index when the cursor was at the end, because Backspace
    // moved it back one.
    QCOMPARE(h.node->GetText().at(std::min(cursor, length - 1)), QChar('Y'));
}

void TestPanelText::overlongPasteKeepsTheFirstCharacters()
{
    PanelHarness h;
    // Two characters are typed first, and the paste goes between them.
    QTest::keyClicks(h.Edit(), QStringLiteral("<>"));
    h.MoveCursor(1);
    QString long300;
    for (int i = 0; i < 300; ++i)
        long300 += QChar('0' + i % 10);

    paste(h.Edit(), long300);

    // Only 254 of the 300 pasted characters fit beside the two existing ones to make 256, and the
    // first 254 are kept.
    const QString expected = QLatin1Char('<') + long300.left(254) + QLatin1Char('>');
    QCOMPARE(h.node->GetText(), expected);
    // The cursor sits after "<" and the 254 kept characters, at 255.
    QCOMPARE(h.Edit()->textCursor().position(), 255);
    QCOMPARE(h.Widths().size(), 256);
    // The last index is 255, the 256th character.
    QCOMPARE(h.Field(Attr::TextAttribute, Attr::Field::Index).last(), QStringLiteral("255"));
}

void TestPanelText::characterWithoutColourIsRecordedWhite()
{
    PanelHarness h;
    // A paste leaves the colour unset; the editor shows such text white.
    paste(h.Edit(), QStringLiteral("abc"));
    // The harness's White() is the expected integer for white.
    const QString white = QString::number(PanelHarness::White());
    QCOMPARE(h.Field(Attr::TextAttribute, Attr::Field::Color), repeated(white, 3));
    QCOMPARE(h.node->GetTextColor(0), QColor(Qt::white));

    // The same when the interval timer recomputes them.
    h.Widget<QSpinBox>(PanelObjectName::IntervalSpace)->setValue(1);
    // The colour check runs only after the timer has written interval 1, so the recomputed records
    // are what is compared.
    QTRY_COMPARE(h.node->GetAttributeToInt(Attr::IntervalSpace), 1);
    QCOMPARE(h.Field(Attr::TextAttribute, Attr::Field::Color), repeated(white, 3));
}

void TestPanelText::explicitBlackIsReadByPath()
{
    PanelHarness h;
    QTest::keyClicks(h.Edit(), QStringLiteral("ab"));
    // The colour dialog answers with explicit black, which is set on both characters.
    h.AnswerColorDialogs(Qt::black);
    QTest::mouseClick(h.Widget<QPushButton>(PanelObjectName::SetTextColor), Qt::LeftButton);
    // Right after the choice, the records hold black.
    QCOMPARE(h.Field(Attr::TextAttribute, Attr::Field::Color),
             repeated(QString::number(colorInt(Qt::black)), 2));

    // The interval timer reads the formats as the cursor shows them: black as white.
    h.Widget<QSpinBox>(PanelObjectName::IntervalSpace)->setValue(2);
    QTRY_COMPARE(h.node->GetAttributeToInt(Attr::IntervalSpace), 2);
    // After the timer has run, the same characters are recorded as white.
    QCOMPARE(h.Field(Attr::TextAttribute, Attr::Field::Color),
             repeated(QString::number(PanelHarness::White()), 2));
}

void TestPanelText::characterWithoutSizeIsMeasuredAtNinePoints()
{
    PanelHarness h(false);
    // The markup names a family but no size.
    h.node->SetHtmlString(QStringLiteral("<span style=\"font-family:'DejaVu Sans'\">Wm</span>"));
    h.panel->SetNode(h.node);
    // The two loaded characters are expected to measure at 9 points in DejaVu Sans.
    const QVector<int> nine = advances(QStringLiteral("Wm"), font(Dejavu, 9));

    // Text handler: a character typed in front; the two loaded characters carry no size.
    h.MoveCursor(0);
    // The typed character goes in front, so the loaded ones are records 1 and 2.
    QTest::keyClicks(h.Edit(), QStringLiteral("W"));
    QCOMPARE(h.node->GetText(), QStringLiteral("WWm"));
    QCOMPARE(h.Field(Attr::TextAttribute, Attr::Field::FontSize), repeated("9", 3));
    // The loaded characters keep their 9-point widths after the typed one.
    QCOMPARE(h.Widths().mid(1), nine);

    // Interval timer.
    h.Widget<QSpinBox>(PanelObjectName::IntervalSpace)->setValue(1);
    QTRY_COMPARE(h.node->GetAttributeToInt(Attr::IntervalSpace), 1);
    QCOMPARE(h.Field(Attr::TextAttribute, Attr::Field::FontSize), repeated("9", 3));
    // After the timer runs, the loaded characters again measure at 9 points, now with the interval
    // of 1 added.
    QCOMPARE(h.Widths().mid(1), plus(nine, 1));
}

void TestPanelText::pixelSizedMarkupIsMeasuredAtItsPixelSize()
{
    PanelHarness h(false);
    // The fixture records the text at a font size given in pixels, as the pixel-size expectations
    // below show.
    TestSupport::NodeFixture::SetText(h.node, QStringLiteral("Wave"), TestSupport::NodeFixture::TestFont(16));
    // The fixture's own widths are the reference, taken before the panel is bound.
    const QVector<int> fixtureWidths = h.Widths();
    h.panel->SetNode(h.node);

    h.Widget<QSpinBox>(PanelObjectName::IntervalSpace)->setValue(1);
    QTRY_COMPARE(h.node->GetAttributeToInt(Attr::IntervalSpace), 1);

    // DejaVu Sans at pixel size 16 is the font the recomputed records must match.
    QFont pixels(Dejavu);
    pixels.setPixelSize(16);
    QCOMPARE(h.Widths(), plus(fixtureWidths, 1));
    QCOMPARE(h.Heights(), QVector<int>(4, PixelMetrics(pixels).Height()));
    // The font size record holds points, so it is QFontInfo's point size for the resolved 16-pixel
    // font.
    QCOMPARE(h.Field(Attr::TextAttribute, Attr::Field::FontSize),
             repeated(QString::number(QFontInfo(pixels).pointSize()), 4));
}

void TestPanelText::recordsMatchAPerCharacterReading_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("typed");
    const QString line = QStringLiteral("Mixed formats, 12345 WWiill!");
    // The same line is checked twice: typed, where the text handler writes the records, and
    // loaded, where the interval timer writes them.
    QTest::newRow("typed, text handler") << line << true;
    QTest::newRow("loaded, interval timer") << line << false;
    // Damaged markup: the records of line breaks read the format a cursor behind them shows.
    QTest::newRow("three paragraphs, interval timer")
        << QStringLiteral("Mixed formats,\n12345 WWiill!\n") << false;
}

void TestPanelText::recordsMatchAPerCharacterReading()
{
    QFETCH(QString, text);
    QFETCH(bool, typed);
    PanelHarness h;
    // This scratch document is used only by the loaded rows; the typed row merges its spans into
    // the editor's own document.
    QTextDocument loaded;
    QTextDocument *document = &loaded;
    // Typing writes the records after each key, and each merge below changes the editor's
    // document, which recomputes them again.
    if (typed) {
        QTest::keyClicks(h.Edit(), text);
        document = h.Edit()->document();
    } else {
        // The loaded text gets a complete base format, 9-point white DejaVu Sans, under the spans.
        loaded.setPlainText(text);
        QTextCursor all(&loaded);
        all.select(QTextCursor::Document);
        QTextCharFormat base;
        base.setFontFamily(Dejavu);
        base.setFontPointSize(9);
        base.setForeground(QColor(Qt::white));
        all.setCharFormat(base);
    }
    // Overlapping spans of every kind of format; each edit of the typed text recomputes.
    const auto merge = [document](int from, int to, const QTextCharFormat &format) {
        // Each merge formats the characters between from and to, and only the properties set in
        // the format change.
        QTextCursor cursor(document);
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(format);
    };
    // The five spans overlap at positions 3..5, 8, 15 and 21, so some characters combine
    // properties from two spans.
    QTextCharFormat f;
    f.setFontPointSize(20);
    f.setForeground(QColor(Qt::red));
    merge(0, 5, f);
    f = {};
    f.setFontWeight(QFont::Bold);
    f.setFontFamily(QStringLiteral("DejaVu Serif"));
    merge(3, 9, f);
    f = {};
    f.setFontItalic(true);
    // 13.7 points is read as 13 by the int conversion below, which the final check on "13" relies
    // on.
    f.setFontPointSize(13.7);
    merge(8, 15, f);
    f = {};
    f.setFontUnderline(true);
    f.setFontFamily(QStringLiteral("DejaVu Sans Mono"));
    merge(15, 22, f);
    f = {};
    f.setForeground(QColor(10, 200, 30));
    f.setFontPointSize(33);
    merge(21, 28, f);
    // The typed row has no interval; the loaded rows add 1 to every expected width.
    int interval = 0;
    if (!typed) {
        // The loaded document goes into the node as markup, the node is bound, and interval 1 is
        // set so the timer recomputes the records.
        h.node->SetHtmlString(loaded.toHtml());
        h.panel->SetNode(h.node);
        interval = 1;
        // Setting the interval is what starts the timer whose recomputation is read below.
        h.Widget<QSpinBox>(PanelObjectName::IntervalSpace)->setValue(interval);
        QTRY_COMPARE(h.node->GetAttributeToInt(Attr::IntervalSpace), interval);
    }

    // The records as read one character at a time through a cursor, one font per character.
    QTextDocument *shown = h.Edit()->document();
    // Node and editor must hold the same text, equal to the row's text, before the records are
    // compared position by position.
    QCOMPARE(h.node->GetText(), shown->toPlainText());
    QCOMPARE(shown->toPlainText(), text);
    QStringList sizes, names, bolds, italics, underlines, colors;
    QVector<int> widths, heights;
    // At position i, charFormat reports the format of the character just before the cursor,
    // character i-1, so i runs from 1 to the text size.
    for (int i = 1; i <= text.size(); ++i) {
        QTextCursor probe(shown);
        probe.setPosition(i);
        const QTextCharFormat format = probe.charFormat();
        // The point size is truncated to an int, for the font as for the size record.
        const int points = int(format.fontPointSize());
        // Any weight other than Normal counts as bold, matching the bold record.
        QFont font(CharacterRecords::FontFamily(format), points,
                   format.fontWeight() != QFont::Normal ? QFont::Bold : QFont::Normal, format.fontItalic());
        sizes << QString::number(points);
        names << CharacterRecords::FontFamily(format);
        bolds << (format.fontWeight() != QFont::Normal ? "1" : "0");
        italics << (format.fontItalic() ? "1" : "0");
        underlines << (format.fontUnderline() ? "1" : "0");
        // The colour is the foreground brush's colour in integer form.
        colors << QString::number(colorInt(format.foreground().color()));
        int w = QFontMetrics(font).horizontalAdvance(text.at(i - 1));
        // Each width is the advance of that one character, widened by half for italic, plus the
        // interval.
        widths << (font.italic() ? w + w / 2 : w) + interval;
        heights << PixelMetrics(font).Height();
    }
    QCOMPARE(h.Field(Attr::TextAttribute, Attr::Field::FontSize), sizes);
    QCOMPARE(h.Field(Attr::TextAttribute, Attr::Field::FontName), names);
    QCOMPARE(h.Field(Attr::TextAttribute, Attr::Field::Bold), bolds);
    QCOMPARE(h.Field(Attr::TextAttribute, Attr::Field::Italic), italics);
    QCOMPARE(h.Field(Attr::TextAttribute, Attr::Field::Underline), underlines);
    QCOMPARE(h.Field(Attr::TextAttribute, Attr::Field::Color), colors);
    QCOMPARE(h.Widths(), widths);
    QCOMPARE(h.Heights(), heights);
    // This guards that the spans took effect: 13 from 13.7, 33 and red all appear in the records.
    QVERIFY(sizes.contains("13") && sizes.contains("33") &&
            colors.contains(QString::number(colorInt(Qt::red))));
}

void TestPanelText::clearingTheTextRestoresThePanelTypingFormat()
{
    PanelHarness h;
    QTest::keyClicks(h.Edit(), QStringLiteral("ab"));
    // Teal, size index 3 (12 points) and DejaVu Sans Mono become the panel's typing format through
    // its controls.
    const QColor teal(0, 128, 128);
    h.AnswerColorDialogs(teal);
    QTest::mouseClick(h.Widget<QPushButton>(PanelObjectName::SetTextColor), Qt::LeftButton);
    // Index 3 counts up from the 9-point item 0 to 12 points.
    h.Widget<QComboBox>(PanelObjectName::Fontsize)->setCurrentIndex(3);
    auto *families = h.Widget<QComboBox>(PanelObjectName::FontComboBox);
    families->setCurrentIndex(families->findText(QStringLiteral("DejaVu Sans Mono")));
    // The interval attribute is removed so its absence after the clear shows that clearing does
    // not write it.
    h.node->RemoveAttribute(Attr::IntervalSpace);

    // Ctrl+A and Delete empty the editor in one edit.
    QTest::keyClick(h.Edit(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(h.Edit(), Qt::Key_Delete);

    QCOMPARE(h.node->GetText(), QString());
    // The text attribute stays present, holding an empty string, and the markup still matches the
    // editor.
    QVERIFY(h.node->HasAttribute(Attr::Text));
    QCOMPARE(h.node->GetHtmlString(), h.Edit()->toHtml());
    QVERIFY(h.Field(Attr::TextAttribute, Attr::Field::Index).isEmpty());
    QVERIFY(h.Widths().isEmpty());
    QVERIFY(h.Heights().isEmpty());
    // The interval attribute is still absent after the clear.
    QVERIFY(!h.node->HasAttribute(Attr::IntervalSpace));

    // The next character takes teal, 12 points and DejaVu Sans Mono again, the format the panel's
    // controls set before the clear.
    QTest::keyClicks(h.Edit(), QStringLiteral("c"));
    QCOMPARE(h.Field(Attr::TextAttribute, Attr::Field::Color), QStringList{QString::number(colorInt(teal))});
    QCOMPARE(h.Field(Attr::TextAttribute, Attr::Field::FontSize), QStringList{"12"});
    QCOMPARE(h.Field(Attr::TextAttribute, Attr::Field::FontName), QStringList{"DejaVu Sans Mono"});
}

void TestPanelText::cursorMoveShowsTheFormatInTheControls()
{
    PanelHarness h(false);
    // "a" is 20-point red DejaVu Serif. "b" is 9-point DejaVu Sans Mono with no colour.
    h.node->SetHtmlString(QStringLiteral("<span style=\"font-family:'DejaVu Serif'; font-size:20pt; "
                                         "color:#ff0000\">a</span><span style=\"font-family:'DejaVu Sans "
                                         "Mono'; font-size:9pt\">b</span>"));
    h.panel->SetNode(h.node);
    auto *sizes = h.Widget<QComboBox>(PanelObjectName::Fontsize);
    auto *families = h.Widget<QComboBox>(PanelObjectName::FontComboBox);

    // At position 1 the cursor's format is that of "a", so the controls show 20 points, DejaVu
    // Serif and red.
    h.MoveCursor(1);
    QCOMPARE(sizes->currentText(), QStringLiteral("20"));
    QCOMPARE(families->currentText(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(iconBar(h), QColor(Qt::red));

    // At position 2 the format is that of "b", which has no colour, and shows as white.
    h.MoveCursor(2);
    QCOMPARE(sizes->currentText(), QStringLiteral("9"));
    QCOMPARE(families->currentText(), QStringLiteral("DejaVu Sans Mono"));
    QCOMPARE(iconBar(h), QColor(Qt::white));
    // The editor's typing colour is white too, not the red of "a".
    QCOMPARE(h.Edit()->textColor(), QColor(Qt::white));
    // The controls only showed the format: the node was not written.
    QCOMPARE(h.node->GetText(), QString());
}

void TestPanelText::withoutNodeTheEditorIsNotLimited()
{
    PanelHarness h(false);
    // Unbound from the start, the editor writes nothing to the node.
    QTest::keyClicks(h.Edit(), QStringLiteral("ab"));
    // Return is not filtered without a node, so the text becomes two paragraphs.
    QTest::keyClick(h.Edit(), Qt::Key_Return);
    QTest::keyClicks(h.Edit(), QStringLiteral("cd"));
    QCOMPARE(h.Edit()->toPlainText(), QStringLiteral("ab\ncd"));
    // The text attribute was never created and no widths were recorded.
    QVERIFY(!h.node->HasAttribute(Attr::Text));
    QVERIFY(h.Widths().isEmpty());
}

// QTEST_MAIN supplies main and creates the QApplication that the widgets and clipboard need.
QTEST_MAIN(TestPanelText)
#include "tst_paneltext.moc"
