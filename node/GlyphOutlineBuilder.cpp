/*
 * Turns rich text into one glyph outline and one descent per character. ShapeFirstParagraph loads
 * the HTML into the caller's document, gathers the fragments of its first block as font runs and
 * passes them to TextShaper. Build and Descents read the shaped characters back out. GlyphOutline
 * and AddUnderline produce a glyph's path, with an optional underline bar.
 */
#include "GlyphOutlineBuilder.h"

#include "TextShaper.h"

#include <QRawFont>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

namespace Ro::RNodeAnimationText {

namespace {

// The first paragraph's text and its runs of one font. Only the first paragraph plays; the editor
// keeps the text on one line.
QVector<ShapedCharacter> ShapeFirstParagraph(QTextDocument *document, const QString &html,
                                             TextShaper::Outlines outlines, QString *text)
{
    // setHtml replaces whatever the caller's document held before.
    document->setHtml(html);
    QVector<TextShaper::Run> runs;
    // A cursor at position 0 stands in the first block.
    const QTextBlock block = QTextCursor(document).block();
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (!fragment.isValid())
            continue;
        const QString part = fragment.text();
        *text += part;
        // Each run spans its fragment's UTF-16 length, so the run lengths add up to the text's
        // length and the shaped entries line up with text positions.
        runs.append({int(part.size()), fragment.charFormat().font(), fragment.charFormat().fontUnderline()});
    }
    return TextShaper::Shape(*text, runs, outlines);
}

} // namespace

void GlyphOutlineBuilder::Build(QTextDocument *document, const QString &html, QVector<QPainterPath> *outlines,
                                QVector<int> *descents, QString *missing)
{
    QString text;
    const QVector<ShapedCharacter> shaped =
        ShapeFirstParagraph(document, html, TextShaper::Outlines::With, &text);
    *outlines = QVector<QPainterPath>();
    *descents = QVector<int>();
    outlines->reserve(shaped.size());
    descents->reserve(shaped.size());
    for (int i = 0; i < shaped.size(); ++i) {
        const ShapedCharacter &character = shaped.at(i);
        outlines->append(character.outline);
        descents->append(character.descent);
        if (missing && character.missing) {
            // A high surrogate followed by another unit reports both units as one character; a
            // trailing lone unit is reported alone.
            const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size();
            const QString glyph = text.mid(i, pair ? 2 : 1);
            if (!missing->contains(glyph))
                *missing += glyph;
        }
    }
}

QPainterPath GlyphOutlineBuilder::GlyphOutline(const QRawFont &font, quint32 glyph, bool underline)
{
    QPainterPath outline = font.pathForGlyph(glyph);
    if (!underline)
        return outline;
    // The underline spans the glyph's own advance; a glyph with no positive advance gets no bar.
    const QVector<QPointF> advances = font.advancesForGlyphIndexes(QVector<quint32>{glyph});
    const qreal advance = advances.isEmpty() ? 0 : advances.first().x();
    if (advance > 0)
        AddUnderline(&outline, font, 0, advance);
    return outline;
}

void GlyphOutlineBuilder::AddUnderline(QPainterPath *outline, const QRawFont &font, qreal x, qreal width)
{
    // The bar is centred on the font's underline position, as Qt draws an underline.
    const qreal thickness = qMax<qreal>(1, font.lineThickness());
    outline->addRect(QRectF(x, font.underlinePosition() - thickness / 2, width, thickness));
}

QVector<int> GlyphOutlineBuilder::Descents(QTextDocument *document, const QString &html)
{
    QString text;
    QVector<int> descents;
    for (const ShapedCharacter &character :
         ShapeFirstParagraph(document, html, TextShaper::Outlines::Without, &text))
        descents.append(character.descent);
    return descents;
}

} // namespace Ro::RNodeAnimationText
