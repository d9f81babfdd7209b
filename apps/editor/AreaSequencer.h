#pragma once

#include <RNode.h>

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>

class IContentRender;

namespace Ro {
class RPluginRegistry;
}

// Plays the items of one area one after the other, as a display controller does: an item hands
// over to the next when its play duration has elapsed or its renderer reports it finished, and
// items with nothing to play are skipped. A pinned item (the one being edited) repeats instead of
// handing over. Each item plays through a renderer its plug-in creates.
class AreaSequencer : public QObject
{
    Q_OBJECT

public:
    /// The delay after which a renderer replays an edited item.
    static constexpr int RedrawDelayMs = 100;

    AreaSequencer(Ro::RPluginRegistry &plugins, Ro::RNode *area, quint32 windowId, QObject *parent = nullptr);
    ~AreaSequencer() override;

    Ro::RNode *Area() const { return area; }
    Ro::RNode *CurrentItem() const { return item; }
    IContentRender *Renderer() const { return renderer.get(); }
    /// The current renderer's play state (0 finished, 1 playing, 2 nothing to play), or -1.
    int CurrentPlayState() const;
    /// Time the current item has played, without pauses; negative while a replay is pending.
    qint64 ElapsedMs() const;
    bool IsIdle() const { return idle; }

    /// Plays from \a first (an item of this area), else from the pinned item, else from the first.
    void Start(Ro::RNode *first = nullptr);
    /// Drops the renderer: the area shows nothing.
    void Stop();
    void SetPaused(bool paused);
    /// Keeps \a item (when it is an item of this area) on screen; null lets the area run on.
    void SetPinnedItem(Ro::RNode *item);
    /// Hands over to the next item when the current one is done; called once per display frame.
    void Tick();
    /// An item of this area changed its settings.
    void ItemEdited(Ro::RNode *edited);

signals:
    /// A new item (or a fresh run of the same one) is on screen.
    void ItemStarted(Ro::RNode *item);

private:
    void PlayRow(int row);
    /// Plays the next item that has something to play, trying \a tries items (all for -1).
    void Advance(int tries = -1);
    int CurrentDuration();
    void RestartClock(qint64 offset);

    Ro::RPluginRegistry &plugins;
    QPointer<Ro::RNode> area;
    QPointer<Ro::RNode> item;
    QPointer<Ro::RNode> pinned;
    const quint32 windowId;
    std::unique_ptr<IContentRender> renderer;
    QElapsedTimer clock;
    qint64 banked = 0;
    int duration = -1; // of the current item, worked out once per run
    bool running = false;
    bool paused = false;
    bool idle = false; // no item of the area had anything to play
    // While paused, an edited item is shown again with its first frame once the edits settle.
    QTimer pausedReplay;
};
