/*
 * Drives one area's playback from Tick calls. PlayRow swaps in a fresh renderer from the item's
 * plug-in, starts it and restarts the clock. Tick ends a run when the renderer reports that it
 * finished or when the item's duration has passed on the pause-aware clock, then replays the
 * pinned or only item, or advances. Advance walks the rows in a cycle, skips items whose renderer
 * has nothing to play, and sets idle when none can play, which halts Tick until ItemEdited or
 * SetPinnedItem clears it. Stop clears running; Start sets it.
 */
#include "AreaSequencer.h"

#include <IContentRender.h>
#include <INodePlugin.h>
#include <RNode.h>
#include <RPluginRegistry.h>

namespace {
// Renderer play states.
constexpr int Finished = 0;
} // namespace

AreaSequencer::AreaSequencer(Ro::RPluginRegistry &plugins, Ro::RNode *area, quint32 windowId, QObject *parent)
    : QObject(parent)
    , plugins(plugins)
    , area(area)
    , windowId(windowId)
{
    pausedReplay.setSingleShot(true);
    connect(&pausedReplay, &QTimer::timeout, this, [this] {
        // area and item are QPointers, so a deleted item reads as null here. The replay runs only
        // while the sequencer is still running and paused and the item still belongs to this area.
        if (running && paused && item && item->Parent() == this->area)
            PlayRow(item->Row());
    });
}

AreaSequencer::~AreaSequencer() = default;

int AreaSequencer::CurrentPlayState() const
{
    return renderer ? renderer->PlayState() : -1;
}

qint64 AreaSequencer::ElapsedMs() const
{
    if (!clock.isValid())
        return 0;
    // banked holds the time played before the last pause, or a negative offset. For example, after
    // ItemEdited banked is -100, so 40 ms later this gives -60 and the run counts from the delayed
    // replay.
    return banked + (paused ? 0 : clock.elapsed());
}

void AreaSequencer::RestartClock(qint64 offset)
{
    banked = offset;
    clock.start();
}

void AreaSequencer::Start(Ro::RNode *first)
{
    running = true;
    idle = false;
    // An empty area is stopped but left running and idle, so an item edited later clears idle
    // through ItemEdited.
    if (!area || area->ChildCount() == 0) {
        Stop();
        running = true;
        idle = true;
        return;
    }
    Ro::RNode *from = first && first->Parent() == area ? first : nullptr;
    if (!from && pinned && pinned->Parent() == area)
        from = pinned;
    PlayRow(from ? from->Row() : 0);
    // When the starting item has nothing to play, each other item is tried once; a pinned item
    // stays instead and waits for its text.
    if (CurrentPlayState() == IContentRender::NothingToPlay && item != pinned)
        Advance(area->ChildCount() - 1);
}

void AreaSequencer::Stop()
{
    running = false;
    paused = false;
    pausedReplay.stop();
    renderer.reset();
    item = nullptr;
    clock.invalidate();
}

void AreaSequencer::SetPaused(bool on)
{
    if (paused == on)
        return;
    // Pausing banks the time so far, and resuming restarts the clock for the next stretch.
    if (on)
        banked += clock.isValid() ? clock.elapsed() : 0;
    else
        clock.start();
    paused = on;
    if (!on)
        pausedReplay.stop();
    if (renderer)
        renderer->TogglePause();
}

void AreaSequencer::SetPinnedItem(Ro::RNode *node)
{
    pinned = node && node->Parent() == area ? node : nullptr;
    if (pinned && running && item != pinned) {
        idle = false;
        PlayRow(pinned->Row());
    }
}

void AreaSequencer::Tick()
{
    if (!running || paused || idle || !area)
        return;
    if (!item || item->Parent() != area) {
        Advance(); // the item was removed or moved away
        return;
    }
    const int state = CurrentPlayState();
    // A negative state means there is no renderer, either because the plug-in is missing or
    // because it created none.
    if (state == IContentRender::NothingToPlay || state < 0) {
        // A pinned item waits for its text; the others give way at once.
        if (item != pinned)
            Advance();
        return;
    }
    const int length = CurrentDuration();
    // Either signal ends a run, so a duration of zero leaves only the renderer's finished report.
    const bool done = state == Finished || (length > 0 && ElapsedMs() >= length);
    if (!done)
        return;
    // With a single item, Advance would come back to the same row anyway.
    if (item == pinned || area->ChildCount() == 1)
        PlayRow(item->Row());
    else
        Advance();
}

void AreaSequencer::ItemEdited(Ro::RNode *edited)
{
    if (!edited || edited->Parent() != area)
        return;
    idle = false;
    if (edited != item)
        return;
    // The renderer replays the item after its redraw delay; its run starts then.
    duration = -1;
    // The negative start makes ElapsedMs reach zero just as the renderer's delayed replay begins.
    RestartClock(-RedrawDelayMs);
    if (paused) {
        banked = 0;
        // While paused the clock does not run, so banked is set to zero. The 150 ms timer fires
        // after the renderer's 100 ms delay and plays the item again from its first frame.
        pausedReplay.start(RedrawDelayMs + RedrawDelayMs / 2);
    }
}

void AreaSequencer::PlayRow(int row)
{
    Ro::RNode *next = area ? area->Child(row) : nullptr;
    // A fresh renderer for every run: the previous one frees its picture on destruction.
    renderer.reset();
    item = next;
    duration = -1;
    RestartClock(0);
    if (!next)
        return;
    if (INodePlugin *plugin = plugins.Plugin(next->type()))
        renderer.reset(plugin->CreateAreaRender(next));
    if (renderer) {
        renderer->Play(windowId);
        // The first frame is drawn by Play; a paused area then holds it.
        if (paused)
            renderer->TogglePause();
    }
    emit ItemStarted(next);
}

void AreaSequencer::Advance(int tries)
{
    const int count = area ? area->ChildCount() : 0;
    if (tries < 0)
        tries = count;
    if (count == 0) {
        renderer.reset();
        item = nullptr;
    }
    // Counting starts after the current row. When the item is gone, counting starts at row 0,
    // since -1 + 1 = 0.
    int row = item && item->Parent() == area ? item->Row() : -1;
    for (int tried = 0; tried < tries; ++tried) {
        row = (row + 1) % count;
        PlayRow(row);
        if (CurrentPlayState() != IContentRender::NothingToPlay && CurrentPlayState() >= 0)
            return;
    }
    // Nothing in the area can play: wait for an edit instead of trying again every frame.
    idle = true;
}

int AreaSequencer::CurrentDuration()
{
    // The value is worked out once per run and cached. PlayRow and ItemEdited reset it to -1, and
    // a negative play duration counts as 0, which leaves only the renderer's finished report to
    // end the run.
    if (duration < 0)
        duration = item ? qMax(0, item->PlayDuration()) : 0;
    return duration;
}
