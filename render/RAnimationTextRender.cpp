/*
 * Plays one node in a window of the display library. Play resets the run's bookkeeping, frees any
 * earlier picture, starts the engine from the node's settings and builds a texture with a picture
 * session at the node's position and size. Ticks from the shared clock or the renderer's own frame
 * timer reach BufferPool, which keeps only those that apply to this node; DrawFrame then advances
 * the engine, copies its frame into the texture and refreshes the play state. A ReDrawImage from
 * the node restarts a delay timer whose timeout plays again from scratch.
 */
#include "RAnimationTextRender.h"

#include "AttributeKeys.h"
#include "EffectSteps.h"
#include "RAnimationTextNode.h"
#include "StoredValues.h"
#include "Timing.h"
#include "animationRealization.h"

#include <MainWindowRender.h>
#include <PureClockSignal.h>

namespace Ro::RNodeAnimationText {

namespace {
// The rectangle the texture fills, and what the display library needs to know of the picture.
constexpr int SessionKind = MWR_SESSION_TEXTURE_PICTURE;
constexpr int BytesPerPixel = MWR_BYTES_PER_PIXEL;
constexpr quint32 PixelFormat = MWR_FORMAT_ARGB32;
const int PictureParams[6] = {0, 0, 0, 0, 0, Timing::TickMs};
} // namespace

RAnimationTextRender::RAnimationTextRender(RAnimationTextNode *node)
    : QObject(nullptr)
    , node(node)
    , engine(new animationRealization(EffectSteps::Table()))
    , clock(PureClockSignal::instance())
{
    // Coarse timers may fire 5 % early; the frame pace and the redraw delay are meant to the
    // millisecond.
    frameTimer.setTimerType(Qt::PreciseTimer);
    redrawDelayTimer.setTimerType(Qt::PreciseTimer);
    connect(&redrawDelayTimer, &QTimer::timeout, this, &RAnimationTextRender::ONChangeDisplay);
    if (node)
        connect(node, &RAnimationTextNode::ReDrawImage, this, &RAnimationTextRender::ONDelayTime);
    connect(clock, &PureClockSignal::ClockOut, this, &RAnimationTextRender::BufferPool);
    connect(&frameTimer, &QTimer::timeout, this, &RAnimationTextRender::BufferPool);
}

RAnimationTextRender::~RAnimationTextRender()
{
    redrawDelayTimer.stop();
    // Frees the texture too: a renderer destroyed while playing must not leave its picture behind.
    Stop();
    delete engine;
}

// A cleared node pointer counts as not moving on the shared clock, so such a renderer ignores the
// clock's ticks.
bool RAnimationTextRender::MovesOnSharedClock() const
{
    return node && node->GetEffectType() == EffectType::Continuous &&
           ContinueStyle::Sideways(node->GetContinueStyle());
}

void RAnimationTextRender::SetCancelFlag(const volatile std::sig_atomic_t *flag)
{
    engine->cancelFlag = flag;
}

void RAnimationTextRender::Play(quint32 windowId)
{
    if (!node || windowId == 0) {
        playState = NothingToPlay;
        return;
    }
    this->windowId = windowId;
    playState = Playing;
    // These are reset so that the elapsed time, the pass count and the cached longest area
    // duration read by UpdatePlayState all start from this Play.
    lastPasses = 0;
    longestAreaDuration = -1;
    startTime = QDateTime::currentDateTime();
    // Stopping before the text check means a node whose text became blank loses its old picture
    // instead of showing it frozen.
    Stop();
    if (node->GetText().trimmed().isEmpty()) {
        playState = NothingToPlay;
        return;
    }
    engine->InitFromNode(node);
    engine->Start();
    CreateSession(QImage(node->Size(), frameFormat));
    if (paused) {
        // A paused preview whose settings change shows its new first frame and stays paused.
        engine->SetPaused(false);
        DrawFrame();
        engine->SetPaused(true);
    } else {
        UpdateDraw();
    }
    // Only a renderer that finds the shared clock not yet running starts it; nothing here stops
    // it, and while paused its ticks are dropped by UpdateDraw.
    if (MovesOnSharedClock()) {
        if (PureClockSignal::m_timer_id_ == 0)
            clock->Start(MWR_SHARED_CLOCK_MS);
    } else if (!paused) {
        frameTimer.start(Timing::TickMs);
    }
}

void RAnimationTextRender::CreateSession(const QImage &image)
{
    Stop();
    if (node)
        BuildSession(PictureParams, image);
}

// The picture is converted only when it is not already ARGB32, to match PixelFormat; rect holds
// the node's position and size, then the picture's full extent from 0,0, and the texture takes the
// node's size.
void RAnimationTextRender::BuildSession(const int params[6], const QImage &image)
{
    if (!node)
        return;
    const QImage picture =
        image.format() == QImage::Format_ARGB32 ? image : image.convertToFormat(QImage::Format_ARGB32);
    const QPoint pos = node->Pos();
    const QSize size = node->Size();
    const int rect[8] = {pos.x(), pos.y(), size.width(),    size.height(),
                         0,       0,       picture.width(), picture.height()};
    texture = CreateTexture(size.width(), size.height());
    session = CreatePictureSession(SessionKind, &texture, BytesPerPixel, params, rect, PixelFormat);
    AddPictureSession(windowId, session, 0);
    UpdatePictureSessionFillType(windowId, session, 0);
}

void RAnimationTextRender::UpdateDraw()
{
    if (paused)
        return;
    DrawFrame();
}

void RAnimationTextRender::DrawFrame()
{
    if (texture == 0 || !node || node->GetText().isEmpty())
        return;
    engine->Advance();
    const QImage &frame = engine->frame;
    UpdateTextureData(texture, frame.constBits(), frame.width(), frame.height());
    UpdatePlayState();
}

void RAnimationTextRender::BufferPool()
{
    if (sender() == clock) {
        if (MovesOnSharedClock())
            UpdateDraw();
    } else if (sender() == &frameTimer) {
        UpdateDraw();
    }
}

// Each ReDrawImage restarts the delay, so a burst of settings changes plays again only once,
// RedrawDelayMs after the last of them.
void RAnimationTextRender::ONDelayTime()
{
    redrawDelayTimer.start(Timing::RedrawDelayMs);
}

void RAnimationTextRender::ONChangeDisplay()
{
    redrawDelayTimer.stop();
    Play(windowId);
}

void RAnimationTextRender::TogglePause()
{
    if (!engine)
        return;
    if (!paused) {
        paused = true;
        engine->SetPaused(true);
        frameTimer.stop();
    } else {
        paused = false;
        engine->SetPaused(false);
        // Horizontal motion follows the shared clock, which never stopped.
        if (!MovesOnSharedClock())
            frameTimer.start(Timing::TickMs);
    }
}

// The handles are zeroed after freeing, so Stop can run any number of times (from Play,
// CreateSession, Release and the destructor) without freeing anything twice.
void RAnimationTextRender::Stop()
{
    frameTimer.stop();
    if (texture != 0) {
        FreeTexture(texture);
        texture = 0;
    }
    if (session != 0) {
        RemovePictureSession(windowId, session);
        FreePictureSession(session);
        session = 0;
    }
}

void RAnimationTextRender::Release()
{
    Stop();
}

// The program is the node's grandparent (node, area, program); the result is the longest
// PlayDuration among its areas, 0 without a program, and stays cached until Play resets it.
int RAnimationTextRender::LongestAreaDuration()
{
    if (longestAreaDuration < 0) {
        RNode *program = node && node->Parent() ? node->Parent()->Parent() : nullptr;
        longestAreaDuration = 0;
        if (program) {
            for (RNode *area : program->Children())
                longestAreaDuration = qMax(longestAreaDuration, area->PlayDuration());
        }
    }
    return longestAreaDuration;
}

void RAnimationTextRender::UpdatePlayState()
{
    // Entrance effects and vertical motion keep the state Play gave them.
    if (paused || !node || node->GetText().isEmpty() || !MovesOnSharedClock())
        return;
    // Ancestors run node, area, program, top. A node alone in its area of the only program plays
    // on; alone in its area among several programs, it plays at least as long as the program's
    // longest area and then finishes once its passes are done; sharing its area, it finishes on
    // its passes alone, and otherwise keeps its state.
    RNode *area = node->Parent();
    RNode *program = area ? area->Parent() : nullptr;
    RNode *top = program ? program->Parent() : nullptr;
    const bool aloneInArea = area && area->ChildCount() == 1;

    if (top && top->ChildCount() == 1 && aloneInArea) {
        playState = Playing; // the only program: it plays on
        return;
    }
    if (top && top->ChildCount() > 1 && aloneInArea) {
        // Elapsed time counts whole seconds only: 2.9 s after Play gives 2000 ms.
        const qint64 elapsed = startTime.secsTo(QDateTime::currentDateTime()) * 1000;
        if (elapsed <= LongestAreaDuration()) {
            playState = Playing;
            return;
        }
        playState = PassesDone() ? Finished : Playing;
        return;
    }
    if (PassesDone())
        playState = Finished;
}

// With PlayTimes 3, two completed passes give false and three give true, and the stored count goes
// back to 0.
bool RAnimationTextRender::PassesDone()
{
    lastPasses = engine->CompletedPasses();
    if (lastPasses < node->GetPlayTimes())
        return false;
    lastPasses = 0;
    return true;
}

int RAnimationTextRender::PlayState()
{
    return playState;
}

void RAnimationTextRender::Reserved1()
{}

void RAnimationTextRender::Reserved2(quint32, quint32)
{}

bool RAnimationTextRender::Reserved3()
{
    return false;
}

} // namespace Ro::RNodeAnimationText
