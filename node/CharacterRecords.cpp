#include "CharacterRecords.h"

#include "AttributeKeys.h"
#include "RAnimationTextNode.h"
#include "TextShaper.h"

#include <RAppConfig.h>
#include <RList.h>

#include <QFontInfo>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace Ro::RNodeAnimationText {

namespace {

QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// The record texts and the font every character of one format shares.
struct Run
{
    Run(const QTextCharFormat &format, CharacterRecords::Reading reading);

    int points = 0;
    QFont font;
    QString fontName;
    QString fontSize;
    QString bold;
    QString italic;
    QString underline;
    QString color;
};

QFont styled(QFont font, const QTextCharFormat &format)
{
    const bool bold = format.fontWeight() != QFont::Normal;
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setItalic(format.fontItalic());
    font.setUnderline(format.fontUnderline());
    return font;
}

QFont metricsFont(const QTextCharFormat &format, CharacterRecords::Reading reading, int *points)
{
    // A character without a family of its own shows in the default font: its outline's font
    // (QTextCharFormat::font()) starts from it. QFont("") would be the font database's first family,
    // whichever that is on the machine.
    const QString family = CharacterRecords::FontFamily(format);
    QFont font = family.isEmpty() ? QFont() : QFont(family);
    // Markup sized in pixels: measure what the editor and the glyph outlines show. A span's pixel
    // size wins over a point size it inherits (from the document's body, say), as in Qt's own font.
    const int pixels = format.hasProperty(QTextFormat::FontPixelSize) ? format.font().pixelSize() : -1;
    if (pixels > 0) {
        font.setPixelSize(pixels);
        *points = QFontInfo(font).pointSize();
        return styled(font, format);
    }

    qreal size = format.fontPointSize();
    if (reading == CharacterRecords::Reading::AsShown && size > 0 &&
        size < CharacterRecords::MinimumPointSize)
        size = CharacterRecords::MinimumPointSize;
    *points = int(size);
    if (*points > 0) {
        font.setPointSize(*points);
    } else {
        // No size at all: the editor shows its smallest size.
        *points = CharacterRecords::MinimumPointSize;
        font.setPointSize(*points);
    }
    return styled(font, format);
}

QColor shownColor(const QTextCharFormat &format, CharacterRecords::Reading reading)
{
    // Without a colour of its own a character shows in the editor's white text colour.
    const QBrush foreground = format.foreground();
    QColor color = foreground.style() == Qt::NoBrush ? QColor(Qt::white) : foreground.color();
    if (reading == CharacterRecords::Reading::AsShown && color == QColor(Qt::black))
        color = Qt::white;
    return color;
}

Run::Run(const QTextCharFormat &format, CharacterRecords::Reading reading)
    : font(metricsFont(format, reading, &points))
{
    fontName = CharacterRecords::FontFamily(format);
    fontSize = QString::number(points);
    bold = flag(format.fontWeight() != QFont::Normal);
    italic = flag(format.fontItalic());
    underline = flag(format.fontUnderline());
    color = QString::number(RAppConfig::ColorToInt(shownColor(format, reading)));
}

using Field = std::pair<const QString &, const QString &>;

// Writes the records of one list in order. The records the list already holds are reused: a record
// that gets the same fields again is overwritten in place rather than freed and made anew, which
// would be most of the cost of a recomputation.
class RecordWriter
{
public:
    RecordWriter(RAnimationTextNode *node, const char *key, int count)
        : list(node->GetList(QLatin1String(key)))
    {
        if (!list) {
            // A node made for loading has no lists until they are written.
            list = new RList(QLatin1String(key));
            node->SetList(QLatin1String(key), list);
        }
        // Records only leave a list all together.
        if (list->Count() > count)
            list->Clear();
    }

    /// Makes the next record hold exactly \a fields.
    void Write(std::initializer_list<Field> fields)
    {
        RList::Item *record = next < list->Count() ? list->items()->at(next) : list->AddItem();
        ++next;
        if (record->size() == int(fields.size()) && Overwrite(record, fields))
            return;
        record->clear();
        record->reserve(int(fields.size()));
        for (const Field &field : fields)
            record->insert(field.first, field.second);
    }

private:
    static bool Overwrite(RList::Item *record, std::initializer_list<Field> fields)
    {
        for (const Field &field : fields) {
            const auto it = record->find(field.first);
            if (it == record->end())
                return false;
            *it = field.second;
        }
        return true;
    }

    RList *list;
    int next = 0;
};

// The format index of every character that lies inside a text fragment; -1 elsewhere (block
// separators and frame markers).
QVector<int> fragmentFormats(const QTextDocument *document, int length)
{
    QVector<int> formats(length, -1);
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int end = std::min(fragment.position() + fragment.length(), length);
            for (int p = std::max(fragment.position(), 0); p < end; ++p)
                formats[p] = fragment.charFormatIndex();
        }
    }
    return formats;
}

} // namespace

QVector<int> CharacterRecords::Write(QTextDocument *document, RAnimationTextNode *node, Reading reading)
{
    // The field names once: every record shares them instead of converting its own copies.
    const QString fontNameKey = QLatin1String(Attr::Field::FontName);
    const QString fontSizeKey = QLatin1String(Attr::Field::FontSize);
    const QString boldKey = QLatin1String(Attr::Field::Bold);
    const QString italicKey = QLatin1String(Attr::Field::Italic);
    const QString underlineKey = QLatin1String(Attr::Field::Underline);
    const QString colorKey = QLatin1String(Attr::Field::Color);
    const QString indexKey = QLatin1String(Attr::Field::Index);
    const QString widthKey = QLatin1String(Attr::Field::TextWidth);
    const QString heightKey = QLatin1String(Attr::Field::TextHeight);

    const QString text = document->toPlainText();
    RecordWriter attributes(node, Attr::TextAttribute, text.size());
    RecordWriter heights(node, Attr::TextHeight, text.size());
    RecordWriter widths(node, Attr::TextWidth, text.size());
    QVector<int> written;
    written.reserve(text.size());

    // The format of character i is what a cursor right behind it reads: inside a fragment that is
    // the fragment's own format; at a line break the cursor decides. Consecutive characters
    // usually share a format, so the font and its record texts are built once per run.
    const QVector<int> fragmentFormat = fragmentFormats(document, text.size());
    const QVector<QTextFormat> formats = document->allFormats();
    QTextCursor probe(document);
    QTextCharFormat runFormat;
    int runIndex = -1;
    std::vector<Run> runs;
    QVector<int> runOf(text.size());
    QVector<TextShaper::Run> fontRuns;
    for (int i = 0; i < text.size(); ++i) {
        const int index = text.at(i) == QLatin1Char('\n') ? -1 : fragmentFormat.at(i);
        if (index < 0 || index != runIndex || runs.empty()) {
            QTextCharFormat format;
            if (index >= 0 && index < formats.size()) {
                format = formats.at(index).toCharFormat();
            } else {
                probe.setPosition(i + 1);
                format = probe.charFormat();
            }
            if (runs.empty() || format != runFormat) {
                runs.emplace_back(format, reading);
                fontRuns.append({0, runs.back().font});
                runFormat = format;
            }
            runIndex = index;
        }
        runOf[i] = int(runs.size()) - 1;
        fontRuns.last().length += 1;
    }

    // Widths and heights as the text shows: shaped, each character in the font that draws it.
    const QVector<ShapedCharacter> shaped = TextShaper::Shape(text, fontRuns, TextShaper::Outlines::Without);
    for (int i = 0; i < text.size(); ++i) {
        const Run &run = runs.at(size_t(runOf.at(i)));
        attributes.Write({{fontNameKey, run.fontName},
                          {fontSizeKey, run.fontSize},
                          {boldKey, run.bold},
                          {italicKey, run.italic},
                          {underlineKey, run.underline},
                          {colorKey, run.color},
                          {indexKey, QString::number(i)}});
        int width = shaped.at(i).advance;
        if (run.font.style() != QFont::StyleNormal)
            width += width / 2;
        written.append(width);
        widths.Write({{widthKey, QString::number(width)}});
        heights.Write({{heightKey, QString::number(shaped.at(i).height)}});
    }
    return written;
}

void CharacterRecords::AddInterval(RAnimationTextNode *node, const QVector<int> &widths, int interval)
{
    RList *list = node->GetList(QLatin1String(Attr::TextWidth));
    if (!list || list->Count() != widths.size())
        return;
    const QLatin1String field(Attr::Field::TextWidth);
    for (int i = 0; i < widths.size(); ++i) {
        if (widths.at(i) != 0)
            list->items()->at(i)->insert(field, QString::number(widths.at(i) + interval));
    }
}

int CharacterRecords::Narrowest(const QVector<int> &widths)
{
    int narrowest = 0;
    for (int width : widths) {
        if (width != 0 && (narrowest == 0 || width < narrowest))
            narrowest = width;
    }
    return narrowest;
}

QString CharacterRecords::FontFamily(const QTextCharFormat &format)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    // Qt 6's own fontFamily() takes the first of the list without looking whether there is one.
    return format.fontFamilies().toStringList().value(0);
#else
    return format.fontFamily();
#endif
}

} // namespace Ro::RNodeAnimationText
