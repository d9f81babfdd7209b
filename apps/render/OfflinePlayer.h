#pragma once

#include "Timing.h"

#include <QRect>
#include <QString>

#include <memory>
#include <vector>

class FrameSink;
class IContentRender;
class INodePlugin;
class ProgressBar;
class QObject;
namespace Ro {
class RNode;
}

// Plays a program offline, as fast as it can and the same on every run: every area of the
// program shows its items one after the other, each for its play duration (looping when the area
// is done before the program), in one display window. Time advances in ticks of the renderers'
// own clocks, 66 ms, or the shared 33 ms clock when an item moves left or right; after every tick
// the window is composed into a frame.
class OfflinePlayer
{
public:
    OfflinePlayer(INodePlugin *plugin, Ro::RNode *program);
    ~OfflinePlayer();
    OfflinePlayer(const OfflinePlayer &) = delete;
    OfflinePlayer &operator=(const OfflinePlayer &) = delete;

    /// The window: the screen, the rectangle around the program's areas, and nothing more.
    QSize WindowSize() const { return m_screen.size(); }
    /// The length of one tick: 33 ms when an item moves on the shared clock, else 66 ms.
    int TickMs() const { return m_tickMs; }
    /// How long the program plays once: its longest area.
    int ProgramDurationMs() const;
    /// Decoders show a GIF frame of less than 20 ms for 100 ms: a last tick that short is added
    /// to the frame before it instead.
    static constexpr int ShortestFrameMs = 20;

    /// Frames that \a durationMs takes: one per tick begun, but for a last tick too short to show.
    int FrameCount(int durationMs) const;

    /// Plays \a durationMs milliseconds into \a sink (already begun); each frame lasts one tick,
    /// the last one what is left. False with the reason in \a error when the sink fails or the
    /// user interrupts.
    bool Play(int durationMs, FrameSink *sink, ProgressBar *progress, QString *error);

    /// Asked from the sink's AddFrame() during Play(): whether the frame being added is the first
    /// of an item that followed another in some area (one's turn ended since the frame before), or
    /// the program has no items at all. A live player switches programs only there, so that no
    /// item is cut off.
    bool AtItemBoundary() const { return !m_hasItems || m_itemStarted; }

    /// Whether \a item moves continuously left or right, which the renderer times on the shared clock.
    static bool MovesOnSharedClock(Ro::RNode *item);

private:
    struct Lane;

    void StartItem(Lane &lane, qint64 now, quint32 window);
    void StepItems(qint64 now);

    INodePlugin *m_plugin;
    Ro::RNode *m_program;
    QRect m_screen;
    int m_tickMs = Ro::RNodeAnimationText::Timing::TickMs;
    bool m_hasItems = false;
    bool m_itemStarted = false; ///< during Play(): an item followed another at this frame
    std::vector<std::unique_ptr<Lane>> m_lanes;
};
