#include "panel/CharacterRecords.h"

#include "node/AttributeKeys.h"
#include "node/RAnimationTextNode.h"

#include <RAppConfig.h>
#include <RList.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <optional>

namespace Ro::RNodeAnimationText {

namespace {

QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// The record texts and metrics every character of one format shares.
struct Run
{
    Run(const QTextCharFormat &format, CharacterRecords::Reading reading);

    int points = 0;
    QFont font;
    QFontMetrics metrics;
    QString fontName;
    QString fontSize;
    QString bold;
    QString italic;
    QString underline;
    QString color;
    QString height;
};

QFont metricsFont(const QTextCharFormat &format, CharacterRecords::Reading reading, int *points)
{
    qreal size = format.fontPointSize();
    if (reading == CharacterRecords::Reading::AsShown && size > 0 &&
        size < CharacterRecords::MinimumPointSize)
        size = CharacterRecords::MinimumPointSize;
    *points = int(size);

    QFont font(format.fontFamily());
    if (*points > 0) {
        font.setPointSize(*points);
    } else if (const int pixels = format.intProperty(QTextFormat::FontPixelSize); pixels > 0) {
        // Markup sized in pixels: measure what the editor and the glyph outlines show.
        font.setPixelSize(pixels);
        *points = QFontInfo(font).pointSize();
    } else {
        // No size at all: the editor shows its smallest size.
        *points = CharacterRecords::MinimumPointSize;
        font.setPointSize(*points);
    }
    const bool bold = format.fontWeight() != QFont::Normal;
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setItalic(format.fontItalic());
    font.setUnderline(format.fontUnderline());
    return font;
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
    , metrics(font)
{
    fontName = format.fontFamily();
    fontSize = QString::number(points);
    bold = flag(format.fontWeight() != QFont::Normal);
    italic = flag(format.fontItalic());
    underline = flag(format.fontUnderline());
    color = QString::number(RAppConfig::ColorToInt(shownColor(format, reading)));
    height = QString::number(metrics.height());
}

RList *clearedList(RAnimationTextNode *node, const char *key)
{
    RList *list = node->GetList(QLatin1String(key));
    if (!list) {
        // A node made for loading has no lists until they are written.
        list = new RList(QLatin1String(key));
        node->SetList(QLatin1String(key), list);
    }
    list->Clear();
    return list;
}

} // namespace

QVector<int> CharacterRecords::Write(QTextDocument *document, RAnimationTextNode *node, Reading reading)
{
    RList *attributes = clearedList(node, Attr::TextAttribute);
    RList *heights = clearedList(node, Attr::TextHeight);
    RList *widths = clearedList(node, Attr::TextWidth);

    const QString text = document->toPlainText();
    QVector<int> written;
    written.reserve(text.size());

    // The format of character i is what a cursor right behind it reads. Consecutive characters
    // usually share a format, so the font and its metrics are built once per run.
    QTextCursor probe(document);
    QTextCharFormat runFormat;
    std::optional<Run> run;
    for (int i = 0; i < text.size(); ++i) {
        probe.setPosition(i + 1);
        const QTextCharFormat format = probe.charFormat();
        if (!run || format != runFormat) {
            run.emplace(format, reading);
            runFormat = format;
        }

        RList::Item *record = attributes->AddItem();
        record->insert(QLatin1String(Attr::Field::FontName), run->fontName);
        record->insert(QLatin1String(Attr::Field::FontSize), run->fontSize);
        record->insert(QLatin1String(Attr::Field::Bold), run->bold);
        record->insert(QLatin1String(Attr::Field::Italic), run->italic);
        record->insert(QLatin1String(Attr::Field::Underline), run->underline);
        record->insert(QLatin1String(Attr::Field::Color), run->color);
        record->insert(QLatin1String(Attr::Field::Index), QString::number(i));

        int width = run->metrics.horizontalAdvance(text.at(i));
        if (run->font.style() != QFont::StyleNormal)
            width += width / 2;
        written.append(width);
        widths->AddItem()->insert(QLatin1String(Attr::Field::TextWidth), QString::number(width));
        heights->AddItem()->insert(QLatin1String(Attr::Field::TextHeight), run->height);
    }
    return written;
}

} // namespace Ro::RNodeAnimationText
