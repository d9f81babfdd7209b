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

        const QString text = fragment.text();
        const QVector<quint32> glyphs = rawFont.glyphIndexesForString(text);
        const int descent = metrics.descent();
        if (glyphs.size() == text.size()) {
            for (quint32 glyph : glyphs) {
                outlines->append(rawFont.pathForGlyph(glyph));
                descents->append(descent);
            }
            continue;
        }
        // A surrogate pair maps to one glyph: keep the vectors aligned with the characters.
        int g = 0;
        for (int i = 0; i < text.size(); ++i) {
            const bool pair =
                text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
            outlines->append(g < glyphs.size() ? rawFont.pathForGlyph(glyphs.at(g)) : QPainterPath());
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
