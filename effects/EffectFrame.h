#pragma once

#include <QtGlobal>

#include <limits>

class QPainterPath;
class QTransform;

namespace Ro::RNodeAnimationText {

class PlayState;
struct LineFacts;

// What every effect step shares: the frame sequence, bounds-checked access to the per-character
// tables and the lines, the resting position of a character, placing an outline into the frame's
// path, the end of a line, and the hold frame.
//
// A step draws a complete frame:
//
//     if (EffectFrame::Begin(e)) {          // background, painter, character paint, empty path
//         for (int i = EffectFrame::LineFirst(e); i < EffectFrame::LineEnd(e); ++i)
//             EffectFrame::PlaceAtRest(e, i);
//         EffectFrame::DrawPath(e);
//         EffectFrame::End(e);
//     }
//     e.progress += e.step;                 // counters run even when nothing could be painted
//     e.colourPhase += 1;
//     if (done) EffectFrame::advanceLine(e);
//
// Notation of the effects: cl = currentLine, s0 = LineFirst, s1 = LineEnd, k = i - s0 the place of
// character i in its line, L = LineLength, W x H the frame, M = maxCharHeight, d(i), w(i), h(i) the
// descent, width and height of character i.
class EffectFrame
{
public:
    // The frame sequence.

    /// Starts a frame: PrepareBackground, the painter begun on the frame, ApplyCharacterPaint(0) and
    /// an empty framePath. False when the frame is null (an area of size 0): nothing is painted, but
    /// the step still advances its counters.
    static bool Begin(PlayState &e);
    /// Draws the batch: its shadow and stroke, then framePath (one drawPath call), or each run of
    /// characters of one colour when the plain fill paints several. The paths are kept; NewPath()
    /// starts a second batch.
    static void DrawPath(PlayState &e);
    /// Empties the batch for a second one (the fly-ins draw the moving character separately).
    static void NewPath(PlayState &e);
    /// Ends painting on the frame.
    static void End(PlayState &e);

    // Per-character tables; 0 (or false) outside them.

    static int CharCount(const PlayState &e); ///< N, the length of the text
    static bool HasGlyph(const PlayState &e, int i);
    static int Width(const PlayState &e, int i);
    static int Height(const PlayState &e, int i);
    static int Descent(const PlayState &e, int i);
    static int CharX(const PlayState &e, int i);
    /// The character at place \a k from the left when the whole text stands on one line.
    static int VisualAt(const PlayState &e, int k);
    static int FrameWidth(const PlayState &e);  ///< W
    static int FrameHeight(const PlayState &e); ///< H

    // Lines of the ordinary layout (the reverse layout: see ReverseRestX).

    /// Entry \a index of lineStarts; \a fallback outside the list.
    static int LineStart(const PlayState &e, int index, int fallback = 0);
    /// Entry \a index of lineX; 0 outside the list.
    static int LineXAt(const PlayState &e, int index);
    /// Number of lines (one less than the entries of lineX).
    static int LineCount(const PlayState &e);
    static int LineFirst(const PlayState &e);  ///< s0 = lineStarts[cl - 1]
    static int LineEnd(const PlayState &e);    ///< s1 = lineStarts[cl], never below s0
    static int LineLength(const PlayState &e); ///< s1 - s0
    static int LineWidth(const PlayState &e);  ///< lineX[cl] - lineX[cl - 1]
    /// The middle of the current line at rest: its alignment's shift plus half its width. The
    /// effects that gather, turn or scale the line about its middle use it.
    static double LineMiddle(const PlayState &e);

    // Resting position of a character of the current line.

    /// How far line \a line (1-based) moves from the layout's edge to rest aligned; 0 outside
    /// lineShifts.
    static int LineShift(const PlayState &e, int line);
    /// restX(i) = charX[i] - lineX[cl - 1] + shift(cl): lines rest at x = 0 moved by their
    /// alignment.
    static int RestX(const PlayState &e, int i);
    /// restY(i) = H/2 + M/2 - d(i), integer halves.
    static int RestY(const PlayState &e, int i);
    /// restY exact: H*0.5 + M*0.5 - d(i).
    static double RestYExact(const PlayState &e, int i);
    /// Resting x in the reverse layout of line \a line (1-based): the line ends at x = W, moved
    /// by its alignment.
    static int ReverseRestX(const PlayState &e, int i, int line);
    /// What the end tests of the line-wide effects read, for the current line.
    static LineFacts Facts(const PlayState &e);
    /// The staggered local counter of the cascades: progress - k*step for the character at place
    /// \a k of its line.
    static int Staggered(const PlayState &e, int k);

    // Placing outlines into framePath. A character without an outline is left out.

    /// Adds the outline of character \a i with its origin at (x, y).
    static void Place(PlayState &e, int i, double x, double y);
    /// Adds the outline mapped through \a t (the operation given last acts first), then moved so
    /// that its origin lands at (x, y).
    static void Place(PlayState &e, int i, const QTransform &t, double x, double y);
    static void PlaceAtRest(PlayState &e, int i);
    static void PlaceAtRest(PlayState &e, int i, const QTransform &t);
    /// Resets \a t to a turn by \a degrees (Z axis) about the point (x, y) of the outline:
    /// translate(x, y), rotate(degrees), translate(-x, -y).
    static QTransform &RotateAbout(QTransform &t, double x, double y, double degrees);

    /// The engine's scratch transform, reset to identity for the next character to build on.
    static QTransform &ResetTransform(PlayState &e);

    /// One frame of an effect that draws the current line in one path: Begin, \a place(i, k) for
    /// each of the line's first \a shown characters in order (i the character, k = i - s0 its place
    /// in the line), one DrawPath, End. \a place places its character, building transform as it
    /// needs, or leaves it out. Nothing is placed when the frame cannot be painted.
    template<typename PlaceFn>
    static void DrawLine(PlayState &e, PlaceFn &&place, int shown = std::numeric_limits<int>::max())
    {
        if (!Begin(e))
            return;
        const int first = LineFirst(e);
        const int end = first + qBound(0, shown, LineLength(e));
        for (int i = first; i < end; ++i)
            place(i, i - first);
        DrawPath(e);
        End(e);
    }

    // The end of a line.

    /// Which per-line counter a line's end resets.
    enum class Counter { Progress, TurnProgress };
    /// The line is complete: hold it (or go on at once without a hold time), move to the next
    /// line, and after the last line count a pass and rewind the character counters.
    static void advanceLine(PlayState &e, Counter counter = Counter::Progress);
    /// The character-by-character end test: runs advanceLine once currentChar has passed the
    /// line's last character; true when it did.
    static bool EndLineAfterLastCharacter(PlayState &e);

    /// The hold frame: line heldLine at rest, in the paint of character 0; colourPhase += 1.
    static void DrawHeldLine(PlayState &e);

    /// A non-negative pseudo-random integer from the engine's generator.
    static int Random(PlayState &e);

private:
    static void PlaceGlyph(PlayState &e, int i, const QTransform *t, double x, double y);
    /// The path character \a i goes into: framePath, or the colour run of its colour.
    static QPainterPath &PathOf(PlayState &e, int i);
};

} // namespace Ro::RNodeAnimationText
