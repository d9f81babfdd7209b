/*
 * Paces frames into a StreamSession with one single-shot precise timer. Step asks the pacer which
 * tick is due, sleeps until its deadline when it is early, otherwise renders that tick, sends it
 * when the pacer allows and schedules the next one. Start resets the counters and the pacer's
 * clock.
 */
#include "StreamPlayer.h"

#include "StreamSession.h"

#include <algorithm>

StreamPlayer::StreamPlayer(StreamSession *session, const FramePacer &pacer, FrameSource source,
                           QObject *parent)
    : QObject(parent)
    , m_session(session)
    , m_pacer(pacer)
    , m_source(std::move(source))
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &StreamPlayer::Step);
}

void StreamPlayer::Start(qint64 ticks)
{
    m_ticks = ticks;
    m_shown = -1;
    m_lastSent = -1;
    m_skipped = 0;
    m_sent = 0;
    // Zero ticks finishes at once, with the pacer started all the same.
    m_playing = ticks != 0;
    m_pacer.Start();
    if (m_playing)
        Step();
    else
        emit Finished();
}

void StreamPlayer::Stop()
{
    m_playing = false;
    m_timer.stop();
    m_session->Stop();
}

void StreamPlayer::WaitFor(qint64 tick)
{
    const qint64 waitNs = m_pacer.DeadlineNs(tick) - m_pacer.ElapsedNs();
    // Whole milliseconds, rounded up: a timer that fires a little early is sent back to sleep.
    m_timer.start(static_cast<int>(std::max<qint64>(0, (waitNs + 999999) / 1000000)));
}

void StreamPlayer::Step()
{
    if (!m_playing)
        return;
    const qint64 now = m_pacer.ElapsedNs();
    qint64 tick = m_pacer.NextFrame(m_shown, now);
    if (m_ticks >= 0)
        tick = std::min(tick, m_ticks - 1);
    if (m_pacer.DeadlineNs(tick) > now) {
        WaitFor(tick);
        return;
    }
    // Showing tick 7 after tick 4 counts ticks 5 and 6 as skipped.
    m_skipped += tick - m_shown - 1;
    m_shown = tick;
    // Rendered even when not sent, so the source's engine still steps forward.
    const QImage frame = m_source(tick);
    if (m_pacer.Sends(tick, m_lastSent)) {
        QString error;
        // A refused frame stops playing, but the session's stream is left open.
        if (!m_session->SendFrame(frame, &error)) {
            m_playing = false;
            emit Failed(error);
            return;
        }
        m_lastSent = tick;
        ++m_sent;
    }
    if (m_ticks >= 0 && tick >= m_ticks - 1) {
        m_playing = false;
        emit Finished();
        return;
    }
    WaitFor(tick + 1);
}
