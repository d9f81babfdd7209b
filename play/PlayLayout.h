#pragma once

#include "PlayInput.h"

#include <QList>
#include <QVector>

#include <limits>

namespace Ro::RNodeAnimationText {

/// What the end tests of the line-wide effects read besides their counter. The engine fills it
/// from its state (EffectFrame::Facts), the play duration from a PlayLayout (PlayLayout::Facts).
struct LineFacts
{
    int length = 0;       ///< L, the characters of the line
    int step = 1;         ///< the pace's step
    int frameWidth = 0;   ///< W
    int maxCharWidth = 0; ///< the widest character of the text
    int lastRestY = 0;    ///< restY of the line's last character
};

// A text laid out in its area as the engine lays it out at Start, without outlines or painting:
// the per-character tables, the lines that fit the area, the frame size and the largest
// character. The effects measure their length on it (how many steps a line takes), so the play
// duration counts the steps the engine will really take.
class PlayLayout
{
public:
    /// The layout of \a input's text in its area. \a reverse forms the lines from the end of the
    /// text (the right-to-left fly-in); the glyph descents are \a input's, needed only by the
    /// effects that place characters by them.
    static PlayLayout FromInput(const PlayInput &input, bool reverse);

    /// Cuts the characters into lines that fit \a areaWidth, left to right or from the end of the
    /// text (\a reverse); see TextSplitter.
    static void SplitLines(bool reverse, int areaWidth, const QVector<int> &widths, const QVector<int> &xs,
                           int totalWidth, QList<int> *starts, QList<int> *lineX);
    /// The sum of \a heights, as an int.
    static int TotalHeight(const QVector<int> &heights);
    /// Lines are cut in reading order; a line holding right-to-left text then shows its characters
    /// in the order of the bidirectional algorithm: \a xs is rewritten so that the characters of
    /// every line of \a text follow each other from the left as they show, the line where it was.
    /// Nothing changes for a text that reads left to right.
    static void ShowInVisualOrder(const QString &text, bool reverse, const QVector<int> &widths,
                                  const QList<int> &starts, const QList<int> &lineX, QVector<int> *xs);
    /// The characters of \a text from left to right on one line; empty when that is text order.
    static QVector<int> VisualOrder(const QString &text);
    /// How far every line (one entry per line) moves from where the layout rests it so that it
    /// stands \a align (TextAlign) in an area \a areaWidth wide, by its laid-out width (the sum of
    /// its characters' widths). The ordinary layout rests its lines at the left edge, the reverse
    /// layout (\a reverse, lines cut by SplitReverse) at the right edge; each keeps its own edge
    /// for TextAlign::Left, so a value without an alignment plays as before. Empty when nothing
    /// moves.
    static QList<int> LineShifts(int align, bool reverse, int areaWidth, const QVector<int> &widths,
                                 const QList<int> &starts);

    int frameWidth = 0;  ///< W
    int frameHeight = 0; ///< H
    int maxCharHeight = 0;
    int maxCharWidth = 0;
    int totalTextWidth = 0;
    int totalTextHeight = 0;
    QVector<int> widths;
    QVector<int> heights;
    QVector<int> xs; ///< the x offset of every character, lines shown in visual order
    QVector<int> descents;
    QList<int> lineStarts;
    QList<int> lineX;
    QList<int> lineShifts; ///< LineShifts of the value's alignment

    // The engine's accessors (EffectFrame) for line \a line (1-based); 0 outside the tables.

    int CharCount() const { return widths.size(); }
    int LineCount() const { return qMax(0, lineX.size() - 1); }
    int LineStart(int index, int fallback = 0) const { return lineStarts.value(index, fallback); }
    int LineFirst(int line) const { return LineStart(line - 1); }
    int LineEnd(int line) const { return qMax(LineFirst(line), LineStart(line, LineFirst(line))); }
    int LineLength(int line) const { return LineEnd(line) - LineFirst(line); }
    int Width(int i) const { return widths.value(i, 0); }
    int Descent(int i) const { return descents.value(i, 0); }
    /// The line's move for its alignment (LineShifts); 0 outside the list.
    int LineShift(int line) const { return lineShifts.value(line - 1, 0); }
    int RestX(int i, int line) const { return xs.value(i, 0) - lineX.value(line - 1, 0) + LineShift(line); }
    int RestY(int i) const { return frameHeight / 2 + maxCharHeight / 2 - Descent(i); }
    double RestYExact(int i) const { return frameHeight * 0.5 + maxCharHeight * 0.5 - Descent(i); }
    /// Right-aligned resting x in the reverse layout.
    int ReverseRestX(int i, int line) const;
    LineFacts Facts(int line, int step) const;

    /// The number of steps, at least 1, after which a counter that starts at 0 and grows by
    /// \a increment per step first meets \a done, tested after each step. \a done must stay true
    /// once met (every end test of the effects does). A counter that never meets it gives the
    /// steps an int counter can take.
    template<typename Done>
    static qint64 StepsUntil(qint64 increment, Done &&done)
    {
        const qint64 inc = qMax<qint64>(1, increment);
        const qint64 last = qMax<qint64>(1, std::numeric_limits<int>::max() / inc);
        if (done(inc))
            return 1;
        // done(low * inc) is false, done(high * inc) true, or high the last step there is.
        qint64 low = 1;
        qint64 high = 2;
        while (high < last && !done(high * inc)) {
            low = high;
            high = qMin(last, high * 2);
        }
        while (high - low > 1) {
            const qint64 middle = low + (high - low) / 2;
            if (done(middle * inc))
                high = middle;
            else
                low = middle;
        }
        return high;
    }
};

} // namespace Ro::RNodeAnimationText
