/*
 * Turns a play value into frames, one tick at a time, on top of the PlayState the effect steps
 * work on. Init copies the value's settings into the state, reads the fill picture and prepares
 * the neon background. Start then resets the counters and builds the character tables, the lines,
 * the fill, the decorations and the frame, so it must run after Init and before any Advance. Each
 * tick, Advance picks a pace and then calls either the current effect step from the PlaySteps
 * table or the hold frame.
 */
#include "animationRealization.h"

#include "CharacterFill.h"
#include "GlyphDecoration.h"
#include "NeonTable.h"
#include "PlayLayout.h"
#include "PlaySource.h"
#include "StoredValues.h"
#include "Timing.h"

#include <DrawNeonBg.h>
#include <PictureBounds.h>
#include <RAppConfig.h>

#include <QFileInfo>
#include <QImageReader>
#include <QLoggingCategory>
#include <QPainter>

namespace Ro::RNodeAnimationText {

namespace {

Q_LOGGING_CATEGORY(lcAnimationEngine, "ro.animationtext.engine")

// The picture is drawn as one tile at its own size from the area's left edge, so nothing of it
// beyond the largest area can ever show: PictureBounds refuses a file claiming more.
constexpr qint64 MaxPicturePixels = Ro::PictureBounds::MaxPixels;

// The fill picture, or a null image and the reason it cannot be read.
QImage ReadFillPicture(const QString &path, QString *reason)
{
    // A device or a pipe named by a damaged program could block the reader for ever.
    if (!QFileInfo(path).isFile()) {
        *reason = animationRealization::tr("not a file");
        return QImage();
    }
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    // The size is checked before read(), so a file whose claimed size is too large is refused
    // without reading its pixels.
    const QSize size = Ro::PictureBounds::AllocatedSize(path, reader);
    if (Ro::PictureBounds::TooLarge(size)) {
        *reason = animationRealization::tr("%1x%2 pixels are more than %3")
                      .arg(size.width())
                      .arg(size.height())
                      .arg(MaxPicturePixels);
        return QImage();
    }
    const QImage picture = reader.read();
    if (picture.isNull())
        *reason = reader.errorString();
    return picture;
}

} // namespace

animationRealization::animationRealization(const PlaySteps &steps, QObject *parent)
    : QObject(parent)
    , m_steps(steps)
{}

animationRealization::~animationRealization() = default;

int animationRealization::ClampedSpeed(int stored)
{
    return qBound(int(Speed::Slowest), stored, int(Speed::Fastest));
}

// Returns false only for a null source; otherwise the source's play value is handed to Init.
bool animationRealization::InitFromNode(PlaySource *source)
{
    if (!source)
        return false;
    Init(source->PlayValue(), source);
    return true;
}

// Copies settings only: the counters the steps move are reset by Start.
void animationRealization::Init(const PlayInput &input, PlaySource *source)
{
    m_input = input;
    m_source = source;
    node = source ? source->NeonNode() : nullptr;
    maxCharWidth = input.maxCharWidth;
    totalTextWidth = input.totalTextWidth;
    text = input.text;

    effectIndex = input.effectIndex;
    effectType = input.effectType;
    areaSize = input.area;
    playTimes = input.playTimes;
    holdTime = input.holdTime;
    continueStyle = input.continueStyle;
    neonOn = input.neonOn;
    shadowOn = input.shadowOn;
    shadowStyle = input.shadowStyle;
    fillEffectsOn = input.fillEffectsOn;
    gradientOn = input.gradientOn;
    gradientKind = input.gradientKind;
    stroke = input.stroke;
    hollow = input.hollow;
    pictureOn = input.pictureOn;

    // The gradients span the area. For a 200x100 area, the linear one runs from (0,0) to (200,0),
    // the radial one is centred at (100,50) with radius 100, and the conical one is centred at
    // (100,100) on the bottom edge.
    const int w = areaSize.width();
    const int h = areaSize.height();
    linearGradient.setStart(0, 0);
    linearGradient.setFinalStop(w, 0);
    radialGradient.setCenter(w / 2, h / 2);
    radialGradient.setRadius(w / 2);
    radialGradient.setFocalPoint(w / 2, h / 2);
    conicalGradient.setAngle(0);
    conicalGradient.setCenter(w / 2, h);

    strokePen = QPen(input.strokeColour);
    strokePen.setWidth(1);
    tickInterval = Timing::TickMs;

    glyphPaths = input.outlines;
    descents = input.descents;
    textColours = input.colours;

    if (pictureOn == 1) {
        const QString path = input.fillImage;
        QString reason;
        const QImage picture = ReadFillPicture(path, &reason);
        if (picture.isNull())
            qCWarning(lcAnimationEngine).noquote()
                << tr("%1: the fill picture '%2' cannot be read (%3); the text plays with the plain fill")
                       .arg(input.name, path, reason);
        // Set even when the read fails, from the null image, so a picture from an earlier Init
        // does not stay.
        pictureSize = picture.size();
        pictureBrush = QBrush(picture);
    }
    if (neonOn == 1) {
        // The picture backgrounds need their GIF before the animator draws its first picture.
        PrepareNeonGif();
        neonDrawer->InitData(node);
    }
}

void animationRealization::Start()
{
    scrollOffset = 0.0f;
    currentLine = 1;
    heldLine = 1;
    step = 1;
    holdTicks = 1;
    currentChar = 0;
    progress = 0;
    colourPhase = 0;
    tickCount = 0;
    reverseChar = text.size();
    turnProgress = 0;
    moving = true;
    passes = 0;
    finished = false;
    continueState = 0;

    // The character tables come first: the total height, the line split and the line shifts all
    // read charWidths and charHeights.
    maxCharHeight = m_input.maxCharHeight;
    BuildCharacterTables();

    // Entrance effects use animationSpeed and continuous motions use continueSpeed. Any other type
    // plays at Normal.
    int stored = Speed::Normal;
    if (m_input.effectType == EffectType::Entrance)
        stored = m_input.animationSpeed;
    else if (m_input.effectType == EffectType::Continuous)
        stored = m_input.continueSpeed;
    speed = ClampedSpeed(stored);

    totalTextHeight = PlayLayout::TotalHeight(charHeights);

    lineStarts.clear();
    lineX.clear();
    SplitLines(effectIndex == ReverseEffect);
    PlayLayout::ShowInVisualOrder(text, effectIndex == ReverseEffect, charWidths, lineStarts, lineX, &charX);
    // The continuous motions scroll the text through the area: it has no resting line to align.
    lineShifts = effectType == EffectType::Entrance
                     ? PlayLayout::LineShifts(m_input.textAlign, effectIndex == ReverseEffect,
                                              areaSize.width(), charWidths, lineStarts)
                     : QList<int>();
    visualOrder = PlayLayout::VisualOrder(text);
    CharacterFill::Prepare(*this);
    GlyphDecoration::Build(*this);

    // An empty area gives a null frame, which PrepareBackground then leaves alone. Any other frame
    // starts fully transparent.
    frameFormat = QImage::Format_ARGB32;
    frame = areaSize.isEmpty() ? QImage() : QImage(areaSize, frameFormat);
    if (!frame.isNull())
        frame.fill(0);
    neonCopy.Reset();

    if (neonOn != 0) {
        neonDrawer->StartTimerDraw(Timing::TickMs);
        PrepareNeonGif();
    }
}

// Truncates or pads so that each table has exactly one entry per character. With 5 characters and
// 3 widths, the widths become the 3 given followed by two zeros, because resize fills new ints
// with 0.
void animationRealization::BuildCharacterTables()
{
    // The value's tables are of its text, the engine's of the characters it plays.
    const int count = text.size();
    charWidths = m_input.widths.mid(0, count);
    charHeights = m_input.heights.mid(0, count);
    charX = m_input.xs.mid(0, count);
    charWidths.resize(count);
    charHeights.resize(count);
    charX.resize(count);
}

void animationRealization::PrepareNeonGif()
{
    // Backgrounds after the drawn ones play the editor's GIF files, scaled once to the area.
    if (!node || !m_source)
        return;
    // Numbers up to DrawnBackgrounds are drawn, not played from a GIF, so they need no file.
    const int number = m_input.neonNumber;
    if (number <= Ro::DrawNeonBg::DrawnBackgrounds)
        return;
    m_source->PrepareNeonGif(NeonTable::GifFileNumber(number));
}

void animationRealization::SplitLines(bool reverse)
{
    PlayLayout::SplitLines(reverse, areaSize.width(), charWidths, charX, totalTextWidth, &lineStarts, &lineX);
}

// Returns period, step and whether ticks are counted. A slow-paced effect at speed 6 steps every
// 4th tick, by 4 each time. An uncounted pace steps on every tick, by s - 4.
animationRealization::Pace animationRealization::PaceFor(bool slowPace, int speed)
{
    const int s = ClampedSpeed(speed);
    if (slowPace)
        return {10 - s, 10 - s, true};
    if (s >= Speed::Normal)
        return {1, s - 4, false}; // every tick steps, by s - 4
    return {6 - s, 1, true};
}

// Multiplied in 64 bits so that a long hold time cannot overflow. With 40 ms frames, 5 hold frames
// cover 200 ms, and that is compared with holdTime * HoldUnitMs.
bool animationRealization::HoldCovered(qint64 frameMs, int holdFrames, int holdTime)
{
    return frameMs * holdFrames >= qint64(holdTime) * Timing::HoldUnitMs;
}

void animationRealization::Advance()
{
    if (text.isEmpty() || paused)
        return;
    const bool slowPace =
        effectType == EffectType::Entrance && m_steps.slowPace && m_steps.slowPace(effectIndex);
    const Pace pace = PaceFor(slowPace, speed);
    // An uncounted pace steps on every tick and leaves tickCount untouched.
    if (!pace.counted) {
        step = pace.step;
        if (moving)
            DrawAndUpdateImage();
        else
            HoldTick(1);
        return;
    }
    // With period 4, only the ticks where tickCount is 0, 4, 8 … draw; the ticks in between only
    // count.
    if (tickCount % pace.period != 0) {
        ++tickCount;
        return;
    }
    step = pace.step;
    PacedTick(pace.period);
}

void animationRealization::PacedTick(int period)
{
    if (moving)
        DrawAndUpdateImage();
    else
        HoldTick(period);
    ++tickCount;
}

void animationRealization::HoldTick(int period)
{
    // The hold frame is drawn on every held tick. Once the held frames cover the hold time, the
    // count resets and the next tick resumes the effect.
    UpdateStayImage();
    // The finished line stays for the smallest number of hold frames that covers the hold time.
    if (!HoldCovered(qint64(period) * tickInterval, holdTicks, holdTime)) {
        ++holdTicks;
    } else {
        holdTicks = 1;
        moving = true;
    }
}

void animationRealization::SetPaused(bool pause)
{
    // Pausing always stops the neon timer, but resuming restarts it only while neon is on.
    paused = pause;
    if (pause)
        neonDrawer->StopTimerDraw();
    else if (neonOn != 0)
        neonDrawer->StartTimerDraw(Timing::TickMs);
}

int animationRealization::CompletedPasses() const
{
    // Reports 0 while the finished line is held.
    return moving ? passes : 0;
}

void animationRealization::DrawAndUpdateImage()
{
    if (text.isEmpty() || paused)
        return;
    // Cleared before the step so that the step can set it for this frame only. Without a step, the
    // frame stays as it was but finished is still checked.
    passEnded = false;
    if (const EffectStep effectStep = CurrentStep())
        effectStep(*this);
    if (passes >= playTimes)
        finished = true;
}

EffectStep animationRealization::CurrentStep() const
{
    // Null when the table lacks that function or the effect type is neither entrance nor
    // continuous.
    if (effectType == EffectType::Entrance && m_steps.entrance)
        return m_steps.entrance(effectIndex);
    if (effectType == EffectType::Continuous && m_steps.motion)
        return m_steps.motion(continueStyle);
    return nullptr;
}

void animationRealization::UpdateStayImage()
{
    // Without a hold step, a held tick leaves the frame as it was.
    if (m_steps.hold)
        m_steps.hold(*this);
}

void animationRealization::UpdateDazzleBackground()
{}

} // namespace Ro::RNodeAnimationText
