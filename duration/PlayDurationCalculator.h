#pragma once

#include "PlayInput.h"
#include "PlayLayout.h"

namespace Ro::RNodeAnimationText {

// How long an Animation item plays, in milliseconds: every play of the chosen entrance effect or
// continuous motion, with the hold time of every page. The engine ticks every 66 ms (left and right
// motion on the shared 33 ms clock) and the hold time counts 100 ms per unit.
//
// The editor's formulas give the figure from the settings alone. Where they fall short of what
// the engine really plays (the last character of a line would be cut off, or the hold eaten), the
// engine's own length is reported instead: the steps each line takes, counted by the effects'
// own length functions, with the hold frames the engine shows. It is measured on the item's play
// value, the one the engine plays.
class PlayDurationCalculator
{
public:
    /// The duration of \a input, with its page split and its glyph descents (see NeedsDescents).
    explicit PlayDurationCalculator(const PlayInput &input);

    /// Whether the duration of \a input's effect depends on the glyph descents (its row says so).
    /// Without them it is computed on empty descents.
    static bool NeedsDescents(const PlayInput &input);

    /// The formula's value, or the engine's length where that is longer.
    int Duration() const;
    /// The editor's formulas alone.
    int FormulaDuration() const;
    /// How long the engine takes for "PlayTimes" passes with their hold stages, as the renderer
    /// plays them; -1 when it never completes a pass (an effect or motion outside the tables).
    qint64 EngineLength() const;

    /// The sum S of one pass of entrance effect \a effect, without hold times, by the term its row
    /// names; -1 for an effect outside 0..29.
    qint64 EntranceSum(int effect) const;

private:
    int PageCount() const { return m_input.pageStarts.size() - 1; }
    int ContinuousDuration() const;
    qint64 EntranceLength() const;
    qint64 ContinuousLength() const;

    PlayInput m_input;
    int m_speed;         // s, "AnimationSpeed" clamped to 1..9
    int m_continueSpeed; // c, "ContinueSpeed" clamped to 1..9
    int m_width;
    int m_height;
    PlayLayout m_layout; // the text's tables and lines, read once
};

} // namespace Ro::RNodeAnimationText
