#include "EffectFrame.h"

#include "EffectTable.h"
#include "GlyphDecoration.h"
#include "PlayLayout.h"
#include "PlayState.h"
#include "StoredValues.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>

namespace Ro::RNodeAnimationText {

bool EffectFrame::Begin(PlayState &e)
{
    e.PrepareBackground();
    e.NewBatch();
    // A null frame, or a painter that will not begin on it, returns false before any character
    // paint is applied.
    if (e.frame.isNull() || !e.painter->begin(&e.frame))
        return false;
    e.ApplyCharacterPaint(0);
    return true;
}

void EffectFrame::DrawPath(PlayState &e)
{
    // After a failed Begin the painter is inactive, so drawing is skipped.
    if (!e.painter->isActive())
        return;
    e.DrawDecorationUnder();
    if (e.charColours.isEmpty()) {
        e.painter->drawPath(e.framePath);
        return;
    }
    // Only the first colourRunCount runs belong to this batch; later entries are left over from
    // earlier frames and kept for reuse.
    for (int r = 0; r < e.colourRunCount; ++r) {
        const PlayState::ColourRun &run = e.colourRuns.at(r);
        e.ApplyRunColour(run.colour);
        e.painter->drawPath(run.path);
    }
}

void EffectFrame::NewPath(PlayState &e)
{
    e.NewBatch();
}

void EffectFrame::End(PlayState &e)
{
    if (e.painter->isActive())
        e.painter->end();
}

int EffectFrame::CharCount(const PlayState &e)
{
    return e.text.size();
}

bool EffectFrame::HasGlyph(const PlayState &e, int i)
{
    return i >= 0 && i < e.glyphPaths.size();
}

int EffectFrame::Width(const PlayState &e, int i)
{
    return e.charWidths.value(i, 0);
}

int EffectFrame::Height(const PlayState &e, int i)
{
    return e.charHeights.value(i, 0);
}

int EffectFrame::Descent(const PlayState &e, int i)
{
    return e.descents.value(i, 0);
}

int EffectFrame::CharX(const PlayState &e, int i)
{
    return e.charX.value(i, 0);
}

int EffectFrame::VisualAt(const PlayState &e, int k)
{
    // Without a visual-order entry, place k shows character k.
    return e.visualOrder.value(k, k);
}

int EffectFrame::FrameWidth(const PlayState &e)
{
    // A null frame falls back to the area size, clamped at 0.
    return e.frame.isNull() ? qMax(0, e.areaSize.width()) : e.frame.width();
}

int EffectFrame::FrameHeight(const PlayState &e)
{
    return e.frame.isNull() ? qMax(0, e.areaSize.height()) : e.frame.height();
}

int EffectFrame::LineStart(const PlayState &e, int index, int fallback)
{
    return e.lineStarts.value(index, fallback);
}

int EffectFrame::LineXAt(const PlayState &e, int index)
{
    return e.lineX.value(index, 0);
}

int EffectFrame::LineCount(const PlayState &e)
{
    // lineX holds one boundary more than there are lines; an empty list gives 0 lines.
    return qMax(0, e.lineX.size() - 1);
}

int EffectFrame::LineFirst(const PlayState &e)
{
    // currentLine is 1-based, so line cl starts at lineStarts[cl - 1].
    return LineStart(e, e.currentLine - 1);
}

int EffectFrame::LineEnd(const PlayState &e)
{
    const int first = LineFirst(e);
    // Example: with lineStarts {0, 5, 9}, cl = 2 gives 5..9; cl = 3 falls back to first, 9, so the
    // line is empty.
    return qMax(first, LineStart(e, e.currentLine, first));
}

int EffectFrame::LineLength(const PlayState &e)
{
    return LineEnd(e) - LineFirst(e);
}

int EffectFrame::LineWidth(const PlayState &e)
{
    return LineXAt(e, e.currentLine) - LineXAt(e, e.currentLine - 1);
}

double EffectFrame::LineMiddle(const PlayState &e)
{
    return LineShift(e, e.currentLine) + 0.5 * LineWidth(e);
}

int EffectFrame::LineShift(const PlayState &e, int line)
{
    return e.lineShifts.value(line - 1, 0);
}

int EffectFrame::RestX(const PlayState &e, int i)
{
    // Example: charX 130, lineX[cl - 1] 100 and shift 20 give restX 50.
    return CharX(e, i) - LineXAt(e, e.currentLine - 1) + LineShift(e, e.currentLine);
}

int EffectFrame::RestY(const PlayState &e, int i)
{
    // Example: H = 101 and M = 31 give 50 + 15 - d(i).
    return FrameHeight(e) / 2 + e.maxCharHeight / 2 - Descent(e, i);
}

double EffectFrame::RestYExact(const PlayState &e, int i)
{
    return FrameHeight(e) * 0.5 + e.maxCharHeight * 0.5 - Descent(e, i);
}

int EffectFrame::ReverseRestX(const PlayState &e, int i, int line)
{
    // The line ends at x offset lineX + width of its last character (PlayLayout::ShowInVisualOrder).
    const int last = LineStart(e, line - 1, -1);
    // Example: W 200, width of last 10, lineX 80, charX 60 and shift 0 give 200 - 10 - 20 = 170.
    return FrameWidth(e) - Width(e, last) - (LineXAt(e, line - 1) - CharX(e, i)) + LineShift(e, line);
}

LineFacts EffectFrame::Facts(const PlayState &e)
{
    return {LineLength(e), e.step, FrameWidth(e), e.maxCharWidth, RestY(e, LineEnd(e) - 1)};
}

int EffectFrame::Staggered(const PlayState &e, int k)
{
    // Example: progress 12, step 4, k 2 give 4; a negative value means the character has not
    // started yet.
    return e.progress - k * e.step;
}

QPainterPath &EffectFrame::PathOf(PlayState &e, int i)
{
    if (e.charColours.isEmpty())
        return e.framePath;
    // A character beyond the records (a damaged list) takes the colour the play value gives it, red.
    const QColor colour = e.charColours.value(i, QColor(255, 0, 0, 255));
    // A new run starts only when the colour differs from the last run's, so neighbouring
    // characters of one colour share one path.
    if (e.colourRunCount == 0 || e.colourRuns.at(e.colourRunCount - 1).colour != colour) {
        // Existing entries are reused and their old path is cleared; an entry is appended only
        // when all are in use.
        if (e.colourRunCount == e.colourRuns.size())
            e.colourRuns.append(PlayState::ColourRun());
        PlayState::ColourRun &run = e.colourRuns[e.colourRunCount++];
        run.colour = colour;
        run.path.clear();
    }
    return e.colourRuns[e.colourRunCount - 1].path;
}

void EffectFrame::PlaceGlyph(PlayState &e, int i, const QTransform *t, double x, double y)
{
    if (!HasGlyph(e, i))
        return;
    GlyphDecoration::AppendPlaced(PathOf(e, i), e.glyphPaths.at(i), t, x, y);
    if (!e.strokeGlyphs.isEmpty() || !e.shadowGlyphs.isEmpty())
        e.PlaceDecoration(i, t, x, y);
}

void EffectFrame::Place(PlayState &e, int i, double x, double y)
{
    PlaceGlyph(e, i, nullptr, x, y);
}

void EffectFrame::Place(PlayState &e, int i, const QTransform &t, double x, double y)
{
    PlaceGlyph(e, i, &t, x, y);
}

void EffectFrame::PlaceAtRest(PlayState &e, int i)
{
    Place(e, i, RestX(e, i), RestY(e, i));
}

void EffectFrame::PlaceAtRest(PlayState &e, int i, const QTransform &t)
{
    Place(e, i, t, RestX(e, i), RestY(e, i));
}

QTransform &EffectFrame::RotateAbout(QTransform &t, double x, double y, double degrees)
{
    // The reset keeps earlier turns from compounding; applied to points, the last translate acts
    // first and moves (x, y) to the origin.
    t.reset();
    t.translate(x, y);
    t.rotate(degrees);
    t.translate(-x, -y);
    return t;
}

QTransform &EffectFrame::ResetTransform(PlayState &e)
{
    e.transform.reset();
    return e.transform;
}

void EffectFrame::advanceLine(PlayState &e, Counter counter)
{
    // heldLine keeps the finished line for DrawHeldLine.
    e.heldLine = e.currentLine;
    e.currentLine += 1;
    if (counter == Counter::TurnProgress)
        e.turnProgress = 0;
    else
        e.progress = 0;
    // With a hold time of at least 0.1 s the engine shows the finished line before the next one.
    e.moving = e.holdTime < 1;
    if (e.currentLine >= e.lineX.size()) {
        e.currentLine = 1;
        e.passes += 1;
        e.passEnded = true;
        e.currentChar = 0;
        e.reverseChar = CharCount(e);
    }
}

bool EffectFrame::EndLineAfterLastCharacter(PlayState &e)
{
    if (e.currentChar < LineEnd(e))
        return false;
    advanceLine(e);
    return true;
}

void EffectFrame::DrawHeldLine(PlayState &e)
{
    if (Begin(e)) {
        const int line = e.heldLine;
        // The reverse layout walks down from lineStarts[line - 1] to just above lineStarts[line];
        // the -1 fallbacks and k >= 0 stop the loop for missing entries.
        if (EffectTable::IsReverseLayout(e.effectIndex)) {
            const int last = LineStart(e, line - 1, -1);
            const int before = LineStart(e, line, -1);
            for (int k = last; k > before && k >= 0; --k)
                Place(e, k, ReverseRestX(e, k, line), RestY(e, k));
        } else {
            const int first = LineStart(e, line - 1);
            const int end = LineStart(e, line, first);
            // Subtracting lineLeft gives the same x as RestX would for this line.
            const int lineLeft = LineXAt(e, line - 1) - LineShift(e, line);
            for (int k = first; k < end; ++k)
                Place(e, k, CharX(e, k) - lineLeft, RestY(e, k));
        }
        DrawPath(e);
        End(e);
    }
    // colourPhase advances even when no frame could be painted.
    e.colourPhase += 1;
}

int EffectFrame::Random(PlayState &e)
{
    // Masking clears the sign bit, giving 0 to 2^31 - 1.
    return int(e.random.generate() & 0x7fffffffu);
}

} // namespace Ro::RNodeAnimationText
