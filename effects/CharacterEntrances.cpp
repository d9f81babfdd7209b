#include "CharacterEntrances.h"

#include "EffectFrame.h"
#include "PlayLayout.h"
#include "PlayState.h"

#include <QImage>
#include <QPainter>
#include <QRectF>

#include <cmath>
#include <iterator>

namespace Ro::RNodeAnimationText {

namespace {

constexpr int FrogFrames = int(std::size(CharacterEntrances::frogScales));
constexpr int VerbatimEnd = 45; // a verbatim character is complete once progress passes it

// The arrival rules, shared by the steps and their lengths.

/// A character sliding left from the right edge has arrived once its x has passed its resting x.
bool ArrivedSlidingLeft(int frameWidth, qint64 progress, int restX)
{
    return frameWidth - progress < restX;
}

/// A character sliding right from the left edge has arrived once its x has passed its resting x.
bool ArrivedSlidingRight(qint64 progress, int reverseRestX)
{
    return progress > reverseRestX;
}

/// The drawn y of the current character of a vertical fly-in at \a progress.
qint64 VerticalY(bool fromBelow, int frameHeight, int maxCharHeight, int descent, qint64 progress)
{
    return fromBelow ? qint64(frameHeight) + maxCharHeight - descent - progress : progress;
}

/// It counts as arrived once that y has passed its resting y.
bool ArrivedVertically(bool fromBelow, qint64 y, double restY)
{
    return fromBelow ? restY > double(y) : restY < double(y);
}

bool VerbatimComplete(qint64 progress)
{
    return progress > VerbatimEnd;
}

bool FrogComplete(qint64 progress)
{
    return progress >= FrogFrames;
}

/// Steps of the characters of line \a line, one after the other, \a stepsOf giving each one's.
/// An empty line still takes the one step that finds it done.
template<typename StepsOf>
qint64 CharacterSteps(const PlayLayout &l, int line, StepsOf &&stepsOf)
{
    qint64 steps = 0;
    for (int c = l.LineFirst(line); c < l.LineEnd(line); ++c)
        steps += stepsOf(c);
    return qMax<qint64>(1, steps);
}

/// Places the characters of the current line that have arrived, s0 <= i < \a end, at rest.
void PlaceArrived(PlayState &e, int end)
{
    const int last = qMin(end, EffectFrame::LineEnd(e));
    for (int i = EffectFrame::LineFirst(e); i < last; ++i)
        EffectFrame::PlaceAtRest(e, i);
}

/// Draws the characters that stand still, then the moving character \a c at (x, y) with a second
/// drawPath, as the fly-ins do.
void DrawWithMovingCharacter(PlayState &e, int c, double x, double y)
{
    EffectFrame::DrawPath(e);
    EffectFrame::NewPath(e);
    EffectFrame::Place(e, c, x, y);
    EffectFrame::DrawPath(e);
}

/// The vertical fly-ins: the current character moves along its column and counts as arrived once
/// its drawn position has passed its resting y; the next character starts one step in.
void FlyInVertically(PlayState &e, bool fromBelow)
{
    const int c = e.currentChar;
    const qint64 y = VerticalY(fromBelow, EffectFrame::FrameHeight(e), e.maxCharHeight,
                               EffectFrame::Descent(e, c), e.progress);
    if (EffectFrame::Begin(e)) {
        PlaceArrived(e, c);
        DrawWithMovingCharacter(e, c, EffectFrame::RestX(e, c), double(y));
        EffectFrame::End(e);
    }
    if (ArrivedVertically(fromBelow, y, EffectFrame::RestYExact(e, c))) {
        e.currentChar += 1;
        e.progress = 0;
    }
    e.progress += e.step;
    e.colourPhase += 1;
    EffectFrame::EndLineAfterLastCharacter(e);
}

/// The arrival is tested before the step moves progress on, and the next character starts one
/// step in: the line's first character from 0, the others from one step.
qint64 FlyInVerticallySteps(const PlayLayout &l, int line, int step, bool fromBelow)
{
    return CharacterSteps(l, line, [&](int c) {
        const qint64 start = c == l.LineFirst(line) ? 0 : step;
        const double rest = l.RestYExact(c);
        const auto arrived = [&](qint64 progress) {
            return ArrivedVertically(
                fromBelow, VerticalY(fromBelow, l.frameHeight, l.maxCharHeight, l.Descent(c), progress),
                rest);
        };
        if (arrived(start))
            return qint64(1);
        return 1 + PlayLayout::StepsUntil(step, [&](qint64 p) { return arrived(start + p); });
    });
}

/// Frog frame \a frame (0..4), loaded on first use and kept: every leap-frog step draws one.
const QImage &FrogImage(int frame)
{
    static QImage frogs[FrogFrames];
    QImage &frog = frogs[frame];
    if (frog.isNull())
        frog.load(QStringLiteral(":/images/Frog%1.png").arg(frame));
    return frog;
}

/// The frog of \a frame sits on character \a c squashed by \a squash: scaled to w x w pixels (the
/// character's width) without keeping its aspect ratio, with nearest-pixel sampling, its bottom
/// on the squashed character's top.
void DrawFrog(PlayState &e, int c, int frame, float squash)
{
    const int size = EffectFrame::Width(e, c);
    const QImage &frog = FrogImage(frame);
    if (size <= 0 || frog.isNull())
        return;
    const double top = EffectFrame::FrameHeight(e) / 2 - double(float(e.maxCharHeight) * squash) * 0.5 - size;
    const double y = std::trunc(top);
    const double x = EffectFrame::RestX(e, c);
    const double w = EffectFrame::FrameWidth(e);
    const double h = EffectFrame::FrameHeight(e);
    if (x >= w || y >= h || x + size <= 0 || y + size <= 0)
        return;
    // The painter scales without smoothing, pixel for pixel as QImage::scaled with
    // Qt::FastTransformation, and clips to the frame instead of scaling the whole image first.
    e.painter->drawImage(QRectF(x, y, size, size), frog);
}

/// The leap-frogs: the frog squashes the current character in five frames; \a wholeLine shows the
/// rest of the line at rest, otherwise only the characters already squashed.
void LeapFrogStep(PlayState &e, bool wholeLine)
{
    const int c = e.currentChar;
    const int frame = qBound(0, e.progress, FrogFrames - 1);
    const float squash = CharacterEntrances::frogScales[frame];
    if (EffectFrame::Begin(e)) {
        if (wholeLine) {
            for (int i = EffectFrame::LineFirst(e); i < EffectFrame::LineEnd(e); ++i) {
                if (i != c)
                    EffectFrame::PlaceAtRest(e, i);
            }
        } else {
            PlaceArrived(e, c);
        }
        e.transform.reset();
        e.transform.scale(1.0, squash);
        EffectFrame::PlaceAtRest(e, c, e.transform);
        EffectFrame::DrawPath(e);
        DrawFrog(e, c, frame, squash);
        EffectFrame::End(e);
    }
    // One frog frame per step, whatever the speed.
    e.progress += 1;
    e.colourPhase += 1;
    if (FrogComplete(e.progress)) {
        e.currentChar += 1;
        e.progress = 0;
        EffectFrame::EndLineAfterLastCharacter(e);
    }
}

} // namespace

void CharacterEntrances::FlyInFromLeft(PlayState &e)
{
    // The characters arrive one by one from the right edge and slide left to rest.
    const int c = e.currentChar;
    const int frameWidth = EffectFrame::FrameWidth(e);
    if (EffectFrame::Begin(e)) {
        PlaceArrived(e, c);
        DrawWithMovingCharacter(e, c, frameWidth - e.progress, EffectFrame::RestY(e, c));
        EffectFrame::End(e);
    }
    e.progress += e.step;
    e.colourPhase += 1;
    // Checked after the move, so the character is never drawn left of its resting place.
    if (ArrivedSlidingLeft(frameWidth, e.progress, EffectFrame::RestX(e, c))) {
        e.currentChar += 1;
        e.progress = 0;
    }
    EffectFrame::EndLineAfterLastCharacter(e);
}

qint64 CharacterEntrances::FlyInFromLeftSteps(const PlayLayout &l, int line, int step)
{
    return CharacterSteps(l, line, [&](int c) {
        const int restX = l.RestX(c, line);
        return PlayLayout::StepsUntil(step,
                                      [&](qint64 p) { return ArrivedSlidingLeft(l.frameWidth, p, restX); });
    });
}

void CharacterEntrances::FlyInFromRight(PlayState &e)
{
    // Lines are formed from the end of the text and right-aligned; their characters arrive last to
    // first from the left edge. reverseChar counts the characters not yet in.
    const int line = e.currentLine;
    const int last = EffectFrame::LineStart(e, line - 1, -1);
    const int before = EffectFrame::LineStart(e, line, -1);
    const int c = e.reverseChar - 1;
    if (EffectFrame::Begin(e)) {
        for (int i = last; i > c; --i)
            EffectFrame::Place(e, i, EffectFrame::ReverseRestX(e, i, line), EffectFrame::RestY(e, i));
        DrawWithMovingCharacter(e, c, e.progress, EffectFrame::RestY(e, c));
        EffectFrame::End(e);
    }
    e.progress += e.step;
    e.colourPhase += 1;
    if (ArrivedSlidingRight(e.progress, EffectFrame::ReverseRestX(e, c, line))) {
        e.reverseChar -= 1;
        e.progress = 0;
    }
    const int next = e.reverseChar - 1;
    if (next > before && next >= 0)
        return;
    const int passes = e.passes;
    EffectFrame::advanceLine(e);
    // Out of characters with lines left over: the pass is over all the same.
    if (e.passes == passes && next < 0) {
        e.currentLine = 1;
        e.passes += 1;
        e.passEnded = true;
        e.currentChar = 0;
        e.reverseChar = EffectFrame::CharCount(e);
    }
}

qint64 CharacterEntrances::FlyInFromRightSteps(const PlayLayout &l, int line, int step)
{
    // The reverse layout: the line's characters from its last down to the one after the next
    // line's last.
    qint64 steps = 0;
    const int before = l.LineStart(line, -1);
    for (int c = l.LineStart(line - 1, -1); c > before; --c) {
        const int restX = l.ReverseRestX(c, line);
        steps += PlayLayout::StepsUntil(step, [restX](qint64 p) { return ArrivedSlidingRight(p, restX); });
    }
    return qMax<qint64>(1, steps);
}

void CharacterEntrances::FlyInFromTop(PlayState &e)
{
    // The current character rises from below the frame.
    FlyInVertically(e, true);
}

qint64 CharacterEntrances::FlyInFromTopSteps(const PlayLayout &l, int line, int step)
{
    return FlyInVerticallySteps(l, line, step, true);
}

void CharacterEntrances::FlyInFromBottom(PlayState &e)
{
    // The current character falls from the top edge.
    FlyInVertically(e, false);
}

qint64 CharacterEntrances::FlyInFromBottomSteps(const PlayLayout &l, int line, int step)
{
    return FlyInVerticallySteps(l, line, step, false);
}

void CharacterEntrances::WordForWord(PlayState &e)
{
    // One more character per step; nothing moves.
    if (EffectFrame::Begin(e)) {
        PlaceArrived(e, e.currentChar);
        EffectFrame::DrawPath(e);
        EffectFrame::End(e);
    }
    // The step that shows the line complete also ends it, and the first step of the next line
    // already shows that line's first character. The pass is counted once currentChar has passed
    // the end of the text.
    if (EffectFrame::LineEnd(e) <= e.currentChar) {
        e.heldLine = e.currentLine;
        e.currentLine += 1;
        e.moving = e.holdTime < 1;
        if (e.currentLine >= e.lineX.size())
            e.currentLine = 1;
    }
    e.colourPhase += 2;
    e.currentChar += 1;
    if (e.currentChar > EffectFrame::CharCount(e)) {
        e.passes += 1;
        e.currentChar = 0;
        e.passEnded = true;
        e.currentLine = 1;
    }
}

qint64 CharacterEntrances::WordForWordSteps(const PlayLayout &l, int line, int)
{
    // One step per character, and the first line one more: the pass starts with a step that shows
    // no character yet.
    return line == 1 ? l.LineEnd(line) + 1 : qMax(1, l.LineLength(line));
}

void CharacterEntrances::VerbatimScale(PlayState &e, bool narrow)
{
    // The current character grows from nothing (sin of 0 to 1.5) or shrinks from double size
    // (|cos| + 1), about the left end of its baseline.
    const int c = e.currentChar;
    if (EffectFrame::Begin(e)) {
        PlaceArrived(e, c);
        const double a = e.progress / 30.0;
        const float k = float(narrow ? std::abs(std::cos(a)) + 1.0 : std::sin(a));
        e.transform.reset();
        e.transform.scale(k, k);
        EffectFrame::PlaceAtRest(e, c, e.transform);
        EffectFrame::DrawPath(e);
        EffectFrame::End(e);
    }
    e.progress += e.step;
    e.colourPhase += 1;
    if (VerbatimComplete(e.progress)) {
        e.currentChar += 1;
        e.progress = 0;
    }
    EffectFrame::EndLineAfterLastCharacter(e);
}

qint64 CharacterEntrances::VerbatimScaleSteps(const PlayLayout &l, int line, int step)
{
    return CharacterSteps(l, line, [step](int) { return PlayLayout::StepsUntil(step, VerbatimComplete); });
}

void CharacterEntrances::LeapFrog(PlayState &e)
{
    LeapFrogStep(e, false);
}

void CharacterEntrances::LeapFrogCompression(PlayState &e)
{
    LeapFrogStep(e, true);
}

qint64 CharacterEntrances::LeapFrogSteps(const PlayLayout &l, int line, int)
{
    // One frog frame per step, whatever the step.
    return CharacterSteps(l, line, [](int) { return PlayLayout::StepsUntil(1, FrogComplete); });
}

} // namespace Ro::RNodeAnimationText
