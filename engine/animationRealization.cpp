#include "engine/animationRealization.h"

#include "effects/ContinuousMotion.h"
#include "effects/EffectFrame.h"
#include "effects/EffectTable.h"
#include "effects/PlayLayout.h"
#include "engine/CharacterFill.h"
#include "engine/NeonTable.h"
#include "node/AttributeKeys.h"
#include "node/RAnimationTextNode.h"

#include <DrawNeonBg.h>
#include <RAppConfig.h>

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLoggingCategory>
#include <QPainter>

#include <cstring>
#include <limits>

namespace Ro::RNodeAnimationText {

namespace {

Q_LOGGING_CATEGORY(lcAnimationEngine, "ro.animationtext.engine")

constexpr int TickMs = 66;      // the renderer's frame timer
constexpr int HoldUnitMs = 100; // one "HoldTime" unit
constexpr int RingSteps = 30;   // hues 0, 12 ... 348
constexpr int SlowestSpeed = 1;
constexpr int FastestSpeed = 9;
constexpr int NormalSpeed = 5;

int ClampedSum(qint64 sum)
{
    return int(qBound<qint64>(-std::numeric_limits<int>::max(), sum, std::numeric_limits<int>::max()));
}

// The picture is drawn as one tile at its own size from the area's left edge, so nothing of it
// beyond the largest area (4096 x 4096) can ever show; a damaged or hostile file claiming more is
// refused before its pixels are allocated.
constexpr qint64 MaxPicturePixels = qint64(4096) * 4096;

// The size the reader will allocate for \a path. Qt's GIF reader reports the first frame's size
// but allocates the logical screen its header declares (bytes 6 to 9), or the frame's extent when
// a side of that is 0: an empty screen counts as too large.
QSize AllocatedSize(const QString &path, QImageReader &reader)
{
    QFile file(path);
    const QByteArray head = file.open(QIODevice::ReadOnly) ? file.read(10) : QByteArray();
    if (head.size() < 10 || !head.startsWith("GIF8"))
        return reader.size();
    const auto word = [&head](int at) { return int(uchar(head[at])) | int(uchar(head[at + 1])) << 8; };
    const QSize screen(word(6), word(8));
    return screen.isEmpty() ? QSize(std::numeric_limits<int>::max(), 1) : screen;
}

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
    const QSize size = AllocatedSize(path, reader);
    if (size.isValid() && qint64(size.width()) * size.height() > MaxPicturePixels) {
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

animationRealization::animationRealization(QObject *parent)
    : QObject(parent)
    , painter(new QPainter)
    , neonDrawer(new Ro::DrawNeonBg)
    , random(JitterSeed)
{
    gradientColours.reserve(RingSteps + 1);
    for (int i = 0; i < RingSteps; ++i)
        gradientColours.append(QColor::fromHsv(i * 12, 207, 255, 255));
    gradientColours.append(gradientColours.first());
}

animationRealization::~animationRealization()
{
    delete painter;
    delete neonDrawer;
}

int animationRealization::ClampedSpeed(int stored)
{
    return qBound(SlowestSpeed, stored, FastestSpeed);
}

bool animationRealization::InitFromNode(RAnimationTextNode *source)
{
    if (!source)
        return false;
    node = source;
    maxCharWidth = source->GetMaxTextWidth();
    totalTextWidth = source->GetTotalTextWidth();
    text = source->GetText();

    effectIndex = source->GetAttributeToInt(Attr::AnimationEffect);
    effectType = source->GetAttributeToInt(Attr::EffectType);
    areaSize = source->Size();
    playTimes = source->GetAttributeToInt(Attr::PlayTimes);
    holdTime = source->GetHoldTime();
    continueStyle = source->GetAttributeToInt(Attr::ContinueStyle);
    neonOn = source->GetAttributeToInt(Attr::CheckNeonBg);
    shadowOn = source->GetAttributeToInt(Attr::CheckShadowEffect);
    fillEffectsOn = source->GetAttributeToInt(Attr::CheckDazzle);
    gradientOn = source->GetAttributeToInt(Attr::CheckColorGradient);
    gradientKind = source->GetAttributeToInt(Attr::ColorGradient);
    stroke = source->GetAttributeToInt(Attr::Stroke);
    hollow = source->GetAttributeToInt(Attr::Hollow);
    pictureOn = source->GetAttributeToInt(Attr::CheckPictureFills);

    const int w = areaSize.width();
    const int h = areaSize.height();
    linearGradient.setStart(0, 0);
    linearGradient.setFinalStop(w, 0);
    radialGradient.setCenter(w / 2, h / 2);
    radialGradient.setRadius(w / 2);
    radialGradient.setFocalPoint(w / 2, h / 2);
    conicalGradient.setAngle(0);
    conicalGradient.setCenter(w / 2, h);

    strokePen = QPen(RAppConfig::IntToColor(source->GetAttributeToInt(Attr::StrokeColor)));
    strokePen.setWidth(1);
    tickInterval = TickMs;

    // Each accessor rebuilds the outlines from the rich text.
    glyphPaths = source->GetOutlines();
    descents = source->GetDescents();

    if (pictureOn == 1) {
        const QString path = source->GetFillImage();
        QString reason;
        const QImage picture = ReadFillPicture(path, &reason);
        if (picture.isNull())
            qCWarning(lcAnimationEngine).noquote()
                << tr("%1: the fill picture '%2' cannot be read (%3); the text plays with the plain fill")
                       .arg(source->name(), path, reason);
        pictureSize = picture.size();
        pictureBrush = QBrush(picture);
    }
    if (neonOn == 1) {
        // The picture backgrounds need their GIF before the animator draws its first picture.
        PrepareNeonGif();
        neonDrawer->InitData(source);
    }
    return true;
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

    maxCharHeight = node ? node->GetMaxTextHeight() : 0;
    BuildCharacterTables();

    int stored = NormalSpeed;
    if (node && node->GetEffectType() == 0)
        stored = node->GetAnimationSpeed();
    else if (node && node->GetEffectType() == 1)
        stored = node->GetContinueSpeed();
    speed = ClampedSpeed(stored);

    qint64 heights = 0;
    for (int h : qAsConst(charHeights))
        heights += h;
    totalTextHeight = ClampedSum(heights);

    lineStarts.clear();
    lineX.clear();
    SplitLines(effectIndex == 1);

    frameFormat = QImage::Format_ARGB32;
    frame = areaSize.isEmpty() ? QImage() : QImage(areaSize, frameFormat);
    if (!frame.isNull())
        frame.fill(0);
    neonCopy.Reset();

    if (neonOn != 0) {
        neonDrawer->StartTimerDraw(TickMs);
        PrepareNeonGif();
    }
}

void animationRealization::BuildCharacterTables()
{
    PlayLayout::CharacterTables(node, text.size(), &charWidths, &charHeights, &charX);
}

void animationRealization::PrepareNeonGif()
{
    // Backgrounds after the drawn ones play the editor's GIF files, scaled once to the area.
    if (!node)
        return;
    const int number = node->GetNeonEffect();
    if (number <= NeonTable::DrawnCount || QFile::exists(node->CurrentNeonGif()))
        return;
    const int fileNumber = NeonTable::GifFileNumber(number);
    if (fileNumber >= 0)
        node->ScaleNeonGif(RAnimationTextNode::NeonSourceGif(fileNumber));
}

void animationRealization::SplitLines(bool reverse)
{
    PlayLayout::SplitLines(reverse, areaSize.width(), charWidths, charX, totalTextWidth, &lineStarts, &lineX);
}

animationRealization::Pace animationRealization::PaceFor(int effectType, int effectIndex, int speed)
{
    const int s = ClampedSpeed(speed);
    if (effectType == 0 && EffectTable::IsSlowPace(effectIndex))
        return {10 - s, 10 - s, true};
    if (s >= 5)
        return {1, s - 4, false}; // every tick steps, by s - 4
    return {6 - s, 1, true};
}

bool animationRealization::HoldCovered(qint64 frameMs, int holdFrames, int holdTime)
{
    return frameMs * holdFrames >= qint64(holdTime) * HoldUnitMs;
}

void animationRealization::Advance()
{
    if (text.isEmpty() || paused)
        return;
    const Pace pace = PaceFor(effectType, effectIndex, speed);
    if (!pace.counted) {
        step = pace.step;
        if (moving)
            DrawAndUpdateImage();
        else
            HoldTick(1);
        return;
    }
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
    paused = pause;
    if (pause)
        neonDrawer->StopTimerDraw();
    else if (neonOn != 0)
        neonDrawer->StartTimerDraw(TickMs);
}

int animationRealization::CompletedPasses() const
{
    return moving ? passes : 0;
}

void animationRealization::PrepareBackground()
{
    if (neonOn != 0) {
        neonCopy.CopyInto(frame, neonDrawer->GetNeonImage());
    } else if (!frame.isNull()) {
        // Not QImage::fill: its streaming stores leave the frame out of the cache, and drawing the
        // characters next reads the frame back.
        std::memset(frame.bits(), 0, size_t(frame.sizeInBytes()));
    }
}

void animationRealization::ApplyCharacterPaint(int index)
{
    CharacterFill::Apply(*this, index);
}

void animationRealization::DrawAndUpdateImage()
{
    if (text.isEmpty() || paused)
        return;
    passEnded = false;
    EffectStep effectStep = nullptr;
    if (effectType == 0)
        effectStep = EffectTable::Step(effectIndex);
    else if (effectType == 1)
        effectStep = ContinuousMotion::Step(continueStyle);
    if (effectStep)
        effectStep(*this);
    if (passes >= playTimes)
        finished = true;
}

void animationRealization::UpdateStayImage()
{
    EffectFrame::DrawHeldLine(*this);
}

void animationRealization::UpdateDazzleBackground()
{}

} // namespace Ro::RNodeAnimationText
