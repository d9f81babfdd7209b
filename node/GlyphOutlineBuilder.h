#pragma once

#include <QPainterPath>
#include <QString>
#include <QVector>

class QRawFont;
class QTextDocument;

namespace Ro::RNodeAnimationText {

// Turns the first paragraph of a rich text into one outline per character (relative to the
// character's origin on the baseline, shaped, from the font that draws it: see TextShaper) and
// the descent of that font.
class GlyphOutlineBuilder
{
public:
    /// Lays out \a html in \a document and replaces \a outlines and \a descents. Both vectors get
    /// one entry per UTF-16 unit of the paragraph, so that entry k always belongs to character k
    /// of the node's text: the second half of a surrogate pair gets an empty outline. \a missing,
    /// when given, gets every character no installed font has a glyph for, once each.
    static void Build(QTextDocument *document, const QString &html, QVector<QPainterPath> *outlines,
                      QVector<int> *descents, QString *missing = nullptr);
    /// The descents alone, as Build gives them, without the outlines: one per UTF-16 unit of the
    /// first paragraph.
    static QVector<int> Descents(QTextDocument *document, const QString &html);

    /// The outline of \a glyph in \a font; \a underline adds the font's underline to it, at the
    /// font's position and thickness, from the origin across the glyph's advance, so that the
    /// preview and the exported outlines show the same underline.
    static QPainterPath GlyphOutline(const QRawFont &font, quint32 glyph, bool underline);
    /// Adds the underline of \a font to \a outline from \a x across \a width.
    static void AddUnderline(QPainterPath *outline, const QRawFont &font, qreal x, qreal width);
};

} // namespace Ro::RNodeAnimationText
