#include "OfflinePlayer.h"

#include "FrameSink.h"
#include "Interruption.h"
#include "ProgressBar.h"

#include "AttributeKeys.h"
#include "StoredValues.h"

#include <DrawNeonBg.h>
#include <ICancellableRender.h>
#include <IContentRender.h>
#include <INodePlugin.h>
#include <MainWindowRender.h>
#include <PureClockSignal.h>
#include <RAreaNode.h>

#include <QMetaObject>

namespace Attr = Ro::RNodeAnimationText::Attr;

// One area of the program: its items in order, and the one playing now.
struct OfflinePlayer::Lane
{
    QList<Ro::RNode *> items; ///< those that play at all
    QList<int> durations;
    int current = -1;
    qint64 itemEnd = 0;   ///< when the current item's turn ends, on the program's time line
    qint64 startedAt = 0; ///< the tick at which its renderer started
    std::unique_ptr<IContentRender> render;
    QObject *renderObject = nullptr;
    bool sharedClock = false;
};

OfflinePlayer::OfflinePlayer(INodePlugin *plugin, Ro::RNode *program)
    : m_plugin(plugin)
    , m_program(program)
{
    QRect bounds;
    for (Ro::RNode *child : program->Children()) {
        auto *area = dynamic_cast<Ro::RAreaNode *>(child);
        if (!area)
            continue;
        bounds = bounds.united(area->Rect());
        auto lane = std::make_unique<Lane>();
        for (Ro::RNode *item : area->Children()) {
            const int duration = item->PlayDuration();
            if (duration <= 0)
                continue;
            lane->items << item;
            lane->durations << duration;
            m_hasItems = true;
            if (MovesOnSharedClock(item))
                m_tickMs = MWR_SHARED_CLOCK_MS;
        }
        m_lanes.push_back(std::move(lane));
    }
    // Only what the areas cover is composed; a program without areas shows one black pixel.
    m_screen = bounds.isEmpty() ? QRect(0, 0, 1, 1) : bounds;
}

OfflinePlayer::~OfflinePlayer() = default;

bool OfflinePlayer::MovesOnSharedClock(Ro::RNode *item)
{
    const int style = item->GetAttributeToInt(QLatin1String(Attr::ContinueStyle));
    return item->GetAttributeToInt(QLatin1String(Attr::EffectType)) ==
               Ro::RNodeAnimationText::EffectType::Continuous &&
           Ro::RNodeAnimationText::ContinueStyle::Sideways(style);
}

int OfflinePlayer::ProgramDurationMs() const
{
    return qMax(0, m_program->PlayDuration());
}

int OfflinePlayer::FrameCount(int durationMs) const
{
    if (durationMs <= 0)
        return 0;
    const int begun = (durationMs + m_tickMs - 1) / m_tickMs;
    const int last = durationMs - (begun - 1) * m_tickMs;
    return begun > 1 && last < ShortestFrameMs ? begun - 1 : begun;
}

void OfflinePlayer::StartItem(Lane &lane, qint64 now, quint32 window)
{
    lane.render.reset();
    lane.renderObject = nullptr;
    if (lane.items.isEmpty())
        return;
    // Items whose whole turn fell between two ticks are skipped, as a controller would.
    do {
        lane.current = (lane.current + 1) % int(lane.items.size());
        lane.itemEnd += lane.durations.at(lane.current);
    } while (lane.itemEnd <= now);
    Ro::RNode *item = lane.items.at(lane.current);
    lane.render.reset(m_plugin->CreateAreaRender(item));
    if (!lane.render)
        return;
    lane.renderObject = dynamic_cast<QObject *>(lane.render.get());
    // A long start (a long decorated text) ends early once the run is interrupted.
    if (auto *cancellable = dynamic_cast<ICancellableRender *>(lane.render.get()))
        cancellable->SetCancelFlag(Interruption::Flag());
    lane.sharedClock = MovesOnSharedClock(item);
    lane.startedAt = now;
    lane.render->Play(window); // draws the first frame
}

// One tick of every renderer, as their clocks would give it: the shared clock reaches those that
// follow it, the others step on their own 66 ms beat, counted from their start.
void OfflinePlayer::StepItems(qint64 now)
{
    bool sharedClock = false;
    for (const auto &lane : m_lanes)
        sharedClock = sharedClock || (lane->render && lane->sharedClock);
    if (sharedClock)
        emit Ro::PureClockSignal::instance()->ClockOut();
    for (const auto &lane : m_lanes) {
        if (!lane->render || lane->sharedClock || !lane->renderObject ||
            (now - lane->startedAt) % Ro::RNodeAnimationText::Timing::TickMs != 0)
            continue;
        QMetaObject::invokeMethod(lane->renderObject, "UpdateDraw", Qt::DirectConnection);
    }
}

bool OfflinePlayer::Play(int durationMs, FrameSink *sink, ProgressBar *progress, QString *error)
{
    // The neon backgrounds advance with the program's time, not the wall clock's.
    Ro::DrawNeonBg::SetVirtualClock(true);
    const quint32 window =
        CreateRenderWindowAt(m_screen.x(), m_screen.y(), m_screen.width(), m_screen.height());
    for (const auto &lane : m_lanes)
        StartItem(*lane, 0, window);

    const int frames = FrameCount(durationMs);
    bool ok = true;
    for (int frame = 0; frame < frames && ok; ++frame) {
        if (Interruption::Requested()) {
            ok = false;
            *error = QStringLiteral("interrupted");
            break;
        }
        const qint64 now = qint64(frame) * m_tickMs;
        if (frame > 0) {
            Ro::DrawNeonBg::AdvanceVirtualClock(m_tickMs);
            // A finished item leaves before the tick, its successor starts after it: a renderer
            // plays its first frame when it starts.
            QList<Lane *> next;
            for (const auto &lane : m_lanes) {
                if (!lane->items.isEmpty() && now >= lane->itemEnd) {
                    lane->render.reset();
                    next << lane.get();
                }
            }
            StepItems(now);
            for (Lane *lane : qAsConst(next))
                StartItem(*lane, now, window);
            m_itemStarted = !next.isEmpty();
        }
        const int delay = frame + 1 < frames ? m_tickMs : int(durationMs - now);
        ok = sink->AddFrame(ComposeRenderWindow(window), delay);
        if (!ok)
            *error = sink->ErrorString();
        if (progress)
            progress->Update(frame + 1);
        if (ok && Interruption::Requested()) {
            ok = false;
            *error = QStringLiteral("interrupted");
        }
    }

    for (const auto &lane : m_lanes) {
        lane->render.reset();
        lane->current = -1;
        lane->itemEnd = 0;
    }
    m_itemStarted = false;
    DestroyRenderWindow(window);
    // The renderers started the shared clock on a timer that never ran here.
    Ro::PureClockSignal::instance()->Stop();
    Ro::DrawNeonBg::SetVirtualClock(false);
    return ok;
}
