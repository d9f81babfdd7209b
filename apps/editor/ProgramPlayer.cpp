/*
 * Drives playback of one program. Rebuild creates a render window sized to the union of the
 * program's area rectangles and one AreaSequencer per area. A precise timer then ticks every
 * sequencer and composes the window into the image sent by FrameReady. The state moves between
 * Stopped, Playing and Paused, and Rebuild starts or pauses new sequencers to match it, so a
 * rebuild during playback carries on in the same state. TearDown runs before each rebuild and on
 * destruction, and deletes the sequencers before the window.
 */
#include "ProgramPlayer.h"

#include "AreaSequencer.h"

#include <IContentRender.h>
#include <MainWindowRender.h>
#include <RAreaNode.h>
#include <RNode.h>

ProgramPlayer::ProgramPlayer(Ro::RPluginRegistry &plugins, QObject *parent)
    : QObject(parent)
    , plugins(plugins)
{
    frameTimer.setTimerType(Qt::PreciseTimer);
    frameTimer.setInterval(FrameIntervalMs);
    connect(&frameTimer, &QTimer::timeout, this, &ProgramPlayer::OnFrame);
}

ProgramPlayer::~ProgramPlayer()
{
    TearDown();
}

void ProgramPlayer::SetProgram(Ro::RNode *next)
{
    // The same program is skipped only when its window already exists or both are null. The same
    // non-null program without a window is built.
    if (next == program && (windowId != 0 || !next))
        return;
    program = next;
    Rebuild();
}

void ProgramPlayer::SetPinnedItem(Ro::RNode *item)
{
    // Stored so that sequencers made by a later Rebuild get the pin too.
    pinned = item;
    for (AreaSequencer *sequencer : qAsConst(sequencers))
        sequencer->SetPinnedItem(item);
    Compose();
}

void ProgramPlayer::TearDown()
{
    // The renderers take their pictures out of the window before it goes.
    qDeleteAll(sequencers);
    sequencers.clear();
    if (windowId != 0)
        DestroyRenderWindow(windowId);
    windowId = 0;
}

void ProgramPlayer::Rebuild()
{
    TearDown();
    QList<Ro::RAreaNode *> areas;
    QRect screen;
    if (program) {
        for (Ro::RNode *child : program->Children()) {
            if (auto *area = qobject_cast<Ro::RAreaNode *>(child)) {
                areas << area;
                // The screen is the union of the area rectangles. For example, (0,0,64,32) and
                // (64,0,64,32) give 128×32 at (0,0).
                screen |= area->Rect();
            }
        }
    }
    // Only what the areas cover is composed: an area far out on a large screen makes no larger window.
    screenSize = areas.isEmpty() ? EmptyScreenSize : screen.size();
    if (!program) {
        // A null program sends a null frame so views clear their picture.
        frame = QImage();
        emit FrameReady(frame);
        return;
    }
    // The window sits at the union's origin, so areas keep their positions relative to each other.
    windowId = CreateRenderWindowAt(screen.x(), screen.y(), screenSize.width(), screenSize.height());
    for (Ro::RAreaNode *area : qAsConst(areas)) {
        auto *sequencer = new AreaSequencer(plugins, area, windowId, this);
        sequencer->SetPinnedItem(pinned);
        sequencers << sequencer;
        // A moved or resized area changes the screen.
        connect(area, &Ro::RAreaNode::RectChanged, this, &ProgramPlayer::Rebuild, Qt::UniqueConnection);
        // A paused area that replays an edited item shows its new first frame.
        connect(sequencer, &AreaSequencer::ItemStarted, this, [this] {
            // While playing, the frame timer composes anyway; only a stopped or paused player
            // composes here.
            if (state != State::Playing)
                Compose();
        });
        // A new sequencer matches the player's state: started unless stopped, and then paused if
        // paused.
        if (state != State::Stopped)
            sequencer->Start();
        if (state == State::Paused)
            sequencer->SetPaused(true);
    }
    Compose();
}

void ProgramPlayer::Play()
{
    // Already playing does nothing, so the timer is not restarted.
    if (state == State::Playing)
        return;
    for (AreaSequencer *sequencer : qAsConst(sequencers)) {
        // From Stopped the sequences start over; from Paused they resume where they were.
        if (state == State::Stopped)
            sequencer->Start();
        else
            sequencer->SetPaused(false);
    }
    SetState(State::Playing);
    frameTimer.start();
    Compose();
}

void ProgramPlayer::Pause()
{
    if (state != State::Playing)
        return;
    frameTimer.stop();
    for (AreaSequencer *sequencer : qAsConst(sequencers))
        sequencer->SetPaused(true);
    SetState(State::Paused);
    Compose();
}

void ProgramPlayer::TogglePause()
{
    if (state == State::Playing)
        Pause();
    else
        Play();
}

void ProgramPlayer::Stop()
{
    frameTimer.stop();
    for (AreaSequencer *sequencer : qAsConst(sequencers))
        sequencer->Stop();
    SetState(State::Stopped);
    Compose();
}

void ProgramPlayer::SetState(State next)
{
    if (state == next)
        return;
    state = next;
    emit StateChanged(next);
}

AreaSequencer *ProgramPlayer::SequencerFor(Ro::RNode *area) const
{
    for (AreaSequencer *sequencer : sequencers) {
        // A null area never matches, even if a sequencer's area has gone.
        if (area && sequencer->Area() == area)
            return sequencer;
    }
    return nullptr;
}

int ProgramPlayer::PlayStateOf(Ro::RNode *item) const
{
    AreaSequencer *sequencer = item ? SequencerFor(item->Parent()) : nullptr;
    // -1 also when the item is in a shown area but not the one currently on screen.
    return sequencer && sequencer->CurrentItem() == item ? sequencer->CurrentPlayState() : -1;
}

void ProgramPlayer::ItemEdited(Ro::RNode *item)
{
    // Items whose area has no sequencer are ignored.
    if (AreaSequencer *sequencer = item ? SequencerFor(item->Parent()) : nullptr)
        sequencer->ItemEdited(item);
}

void ProgramPlayer::OnFrame()
{
    for (AreaSequencer *sequencer : qAsConst(sequencers))
        sequencer->Tick();
    Compose();
}

void ProgramPlayer::Compose()
{
    // Without a window the frame is a null image.
    frame = windowId != 0 ? ComposeRenderWindow(windowId) : QImage();
    emit FrameReady(frame);
}
