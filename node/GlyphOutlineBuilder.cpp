#include "GlyphOutlineBuilder.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QRawFont>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

namespace Ro::RNodeAnimationText {

void GlyphOutlineBuilder::Build(QTextDocument *document, const QString &html, QVector<QPainterPath> *outlines,
                                QVector<int> *descents)
{
    *outlines = QVector<QPainterPath>();
    *descents = QVector<int>();
    document->setHtml(html);

    // Only the first paragraph plays; the editor keeps the text on one line.
    const QTextBlock block = QTextCursor(document).block();
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (!fragment.isValid())
            continue;
        const QFont font = fragment.charFormat().font();
        const QFontMetrics metrics(font);
        QFont outlineFont = font;
        outlineFont.setStyleHint(QFont::Cursive, QFont::NoFontMerging);
        const QRawFont rawFont = QRawFont::fromFont(outlineFont, QFontDatabase::Any);

        const bool underline = fragment.charFormat().fontUnderline();
        const QString text = fragment.text();
        const QVector<quint32> glyphs = rawFont.glyphIndexesForString(text);
        const int descent = metrics.descent();
        if (glyphs.size() == text.size()) {
            for (quint32 glyph : glyphs) {
                outlines->append(GlyphOutline(rawFont, glyph, underline));
                descents->append(descent);
            }
            continue;
        }
        // A surrogate pair maps to one glyph: keep the vectors aligned with the characters.
        int g = 0;
        for (int i = 0; i < text.size(); ++i) {
            const bool pair =
                text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
            outlines->append(g < glyphs.size() ? GlyphOutline(rawFont, glyphs.at(g), underline)
                                               : QPainterPath());
            descents->append(descent);
            ++g;
            if (pair) {
                outlines->append(QPainterPath());
                descents->append(descent);
                ++i;
            }
        }
    }
}

QPainterPath GlyphOutlineBuilder::GlyphOutline(const QRawFont &font, quint32 glyph, bool underline)
{
    QPainterPath outline = font.pathForGlyph(glyph);
    if (!underline)
        return outline;
    const QVector<QPointF> advances = font.advancesForGlyphIndexes(QVector<quint32>{glyph});
    const qreal advance = advances.isEmpty() ? 0 : advances.first().x();
    const qreal thickness = qMax<qreal>(1, font.lineThickness());
    if (advance > 0) {
        // The bar is centred on the font's underline position, as Qt draws an underline.
        outline.addRect(QRectF(0, font.underlinePosition() - thickness / 2, advance, thickness));
    }
    return outline;
}

QVector<int> GlyphOutlineBuilder::Descents(QTextDocument *document, const QString &html)
{
    QVector<int> descents;
    document->setHtml(html);
    const QTextBlock block = QTextCursor(document).block();
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (fragment.isValid())
            descents.insert(descents.size(), fragment.text().size(),
                            QFontMetrics(fragment.charFormat().font()).descent());
    }
    return descents;
}

} // namespace Ro::RNodeAnimationText
