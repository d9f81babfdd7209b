#pragma once

#include <QFont>
#include <QPainterPath>
#include <QString>
#include <QVector>

namespace Ro::RNodeAnimationText {

// One UTF-16 unit of a shaped paragraph.
struct ShapedCharacter
{
    /// The glyphs the unit draws, relative to its origin on the baseline; empty for the rest of a
    /// cluster, the second half of a surrogate pair and a character no font has.
    QPainterPath outline;
    /// The shaped advance in pixels; 0 for the rest of a cluster and the second half of a pair.
    int advance = 0;
    /// Height and descent of the font that draws the unit, in pixels.
    int height = 0;
    int descent = 0;
    /// A visible character that no installed font has a glyph for.
    bool missing = false;
};

// Turns a paragraph in runs of one font into one glyph outline and advance per UTF-16 unit, the
// way the text shows in the panel's editor:
// - font fallback: a character its font has no glyph for takes the font Qt's own font matching
//   draws it in;
// - shaping with HarfBuzz for the characters that join or change form (right-to-left scripts,
//   complex scripts, combining marks), each run of one font and one direction shaped as a whole.
//   The glyphs of a cluster (lam-alef, a letter with its marks) belong to its first unit, placed
//   as shaped; the cluster's other units get an empty outline and advance 0. Advances are whole
//   pixels whose sums land every cluster where the shaper put it;
// - every other character keeps its own glyph and its font's metrics, so that Latin text keeps
//   exactly the outlines and widths it has always had.
// Positions follow the units' order within a run of one direction: a right-to-left run shows
// its units from right to left (see BidiText), each cluster where the shaper placed it.
class TextShaper
{
public:
    /// A run of \a length units in \a font.
    struct Run
    {
        int length = 0;
        QFont font;
        /// The outlines carry the font's underline (GlyphOutlineBuilder::GlyphOutline).
        bool underline = false;
    };
    enum class Outlines { Without, With };

    /// One entry per unit of \a paragraph; units the \a runs do not reach stay empty.
    static QVector<ShapedCharacter> Shape(const QString &paragraph, const QVector<Run> &runs,
                                          Outlines outlines);
    /// The font a run's own glyphs come from: \a font as it is, without Qt's fallback.
    static QFont OwnFont(const QFont &font);
};

} // namespace Ro::RNodeAnimationText
