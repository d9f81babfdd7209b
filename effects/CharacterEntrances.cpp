#include "effects/CharacterEntrances.h"

#include "effects/EffectFrame.h"
#include "engine/animationRealization.h"

#include <QImage>
#include <QPainter>
#include <QRectF>

#include <cmath>
#include <iterator>

namespace Ro::RNodeAnimationText {

namespace {

constexpr int FrogFrames = int(std::size(CharacterEntrances::frogScales));
constexpr int VerbatimEnd = 45; // a verbatim character is complete once progress passes it

/// Places the characters of the current line that have arrived, s0 <= i < \a end, at rest.
void PlaceArrived(animationRealization &e, int end)
{
    const int last = qMin(end, EffectFrame::LineEnd(e));
    for (int i = EffectFrame::LineFirst(e); i < last; ++i)
        EffectFrame::PlaceAtRest(e, i);
}

/// Draws the characters that stand still, then the moving character \a c at (x, y) with a second
/// drawPath, as the fly-ins do.
void DrawWithMovingCharacter(animationRealization &e, int c, double x, double y)
{
    EffectFrame::DrawPath(e);
    EffectFrame::NewPath(e);
    EffectFrame::Place(e, c, x, y);
    EffectFrame::DrawPath(e);
}

/// The vertical fly-ins: the current character moves along its column and counts as arrived once
/// its drawn position has passed its resting y; the next character starts one step in.
void FlyInVertically(animationRealization &e, bool fromBelow)
{
    const int c = e.currentChar;
    const qint64 y = fromBelow ? qint64(EffectFrame::FrameHeight(e)) + e.maxCharHeight -
                                     EffectFrame::Descent(e, c) - e.progress
                               : qint64(e.progress);
    if (EffectFrame::Begin(e)) {
        PlaceArrived(e, c);
        DrawWithMovingCharacter(e, c, EffectFrame::RestX(e, c), double(y));
        EffectFrame::End(e);
    }
    const double rest = EffectFrame::RestYExact(e, c);
    if (fromBelow ? rest > double(y) : rest < double(y)) {
        e.currentChar += 1;
        e.progress = 0;
    }
    e.progress += e.step;
    e.colourPhase += 1;
    EffectFrame::EndLineAfterLastCharacter(e);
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
void DrawFrog(animationRealization &e, int c, int frame, float squash)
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
void LeapFrogStep(animationRealization &e, bool wholeLine)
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
    if (e.progress >= FrogFrames) {
        e.currentChar += 1;
        e.progress = 0;
        EffectFrame::EndLineAfterLastCharacter(e);
    }
}

} // namespace

void CharacterEntrances::FlyInFromLeft(animationRealization &e)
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
    if (frameWidth - e.progress < EffectFrame::RestX(e, c)) {
        e.currentChar += 1;
        e.progress = 0;
    }
    EffectFrame::EndLineAfterLastCharacter(e);
}

void CharacterEntrances::FlyInFromRight(animationRealization &e)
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
    if (e.progress > EffectFrame::ReverseRestX(e, c, line)) {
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

void CharacterEntrances::FlyInFromTop(animationRealization &e)
{
    // The current character rises from below the frame.
    FlyInVertically(e, true);
}

void CharacterEntrances::FlyInFromBottom(animationRealization &e)
{
    // The current character falls from the top edge.
    FlyInVertically(e, false);
}

void CharacterEntrances::WordForWord(animationRealization &e)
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

void CharacterEntrances::VerbatimScale(animationRealization &e, bool narrow)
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
    if (e.progress > VerbatimEnd) {
        e.currentChar += 1;
        e.progress = 0;
    }
    EffectFrame::EndLineAfterLastCharacter(e);
}

void CharacterEntrances::LeapFrog(animationRealization &e)
{
    LeapFrogStep(e, false);
}

void CharacterEntrances::LeapFrogCompression(animationRealization &e)
{
    LeapFrogStep(e, true);
}

} // namespace Ro::RNodeAnimationText
