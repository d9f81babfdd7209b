#pragma once

#include <QList>
#include <QVector>

namespace Ro::RNodeAnimationText {

class PlayLayout;

// The editor's formula for one pass of an entrance effect, without hold times, in milliseconds:
// each effect's row names its term. The terms count in the editor's arithmetic (integer division
// where it divides integers, doubles truncated after each addition where it adds doubles), so the
// figures stay those the editor reports.
class EntranceFormula
{
public:
    /// What a term reads: the speed (1..9), the text's layout, the play value's page split, the glyph
    /// descents and the area's size.
    struct Inputs
    {
        int speed;
        const PlayLayout &layout;
        const QList<int> &pageStarts;
        const QList<int> &pageOffsets;
        const QVector<int> &descents;
        int width;
        int height;

        int PageCount() const { return pageStarts.size() - 1; }
        int PageLength(int p) const { return pageStarts.at(p) - pageStarts.at(p - 1); }
        /// The descent of page \a p's last glyph; 0 outside the descents, which cover the glyphs
        /// of the first paragraph only.
        int PageDescent(int p) const;
    };
    using Term = qint64 (*)(const Inputs &in);

    /// Every character's x offset crossed (the sideways fly-ins).
    static qint64 CharacterOffsets(const Inputs &in);
    /// Half of every character's height and half the area's (the vertical fly-ins).
    static qint64 CharacterHeights(const Inputs &in);
    /// \a Ticks slow ticks of (10 - speed) per character (word for word, the leap-frogs).
    template<int Ticks>
    static qint64 SlowTicksPerCharacter(const Inputs &in);
    /// \a Ticks slow ticks of (10 - speed) per page (tremble).
    template<int Ticks>
    static qint64 SlowTicksPerPage(const Inputs &in);
    /// A counter up to \a Bound per character (the verbatim scalings).
    template<int Bound>
    static qint64 BoundPerCharacter(const Inputs &in);
    /// A counter up to \a Bound per page (swings, spins, zooms).
    template<int Bound>
    static qint64 BoundPerPage(const Inputs &in);
    /// A counter up to the area's width per page (the rolling line).
    static qint64 WidthPerPage(const Inputs &in);
    /// A counter up to the widest character per page (overall amplification).
    static qint64 WidestCharacterPerPage(const Inputs &in);
    /// A counter up to a third of 360 per page, divided as the editor divides it (3D rotation).
    static qint64 ThirdTurnPerPage(const Inputs &in);
    /// The page's length and 103 steps (the wave).
    static qint64 WavePages(const Inputs &in);
    /// The page's length and 180 steps (flip).
    static qint64 FlipPages(const Inputs &in);
    /// The page's length and the drop from the top edge to rest (in turn drop).
    static qint64 DropPages(const Inputs &in);
    /// The page's length and 2.2 times the drop (the tilted drop).
    static qint64 TiltedDropPages(const Inputs &in);
    /// The page's length and the area's width, a third of it (amplifier in turn falls).
    static qint64 AmplifierPages(const Inputs &in);
    /// The page's length and the area's width (diagonal panning).
    static qint64 DiagonalPages(const Inputs &in);
    /// The page's length and the widest character, twice (from both sides).
    static qint64 BothSidesPages(const Inputs &in);
};

} // namespace Ro::RNodeAnimationText
