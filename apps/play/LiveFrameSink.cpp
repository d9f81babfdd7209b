#include "LiveFrameSink.h"

#include "Interruption.h"
#include "PlayStatus.h"
#include "SendThread.h"
#include "SignProfile.h"
#include "SignWindow.h"

#include <QCoreApplication>

#include <algorithm>
#include <ctime>

namespace {

// The longest sleep between two looks at the stop request and the window.
constexpr qint64 SliceNs = 20'000'000;
constexpr qint64 WindowSliceNs = 5'000'000;

} // namespace

LiveFrameSink::LiveFrameSink(const FramePacer &pacer, SendThread *sender, SignWindow *window,
                             PlayStatus *status)
    : m_pacer(pacer)
    , m_sender(sender)
    , m_window(window)
    , m_status(status)
{}

int LiveFrameSink::LargestSide() const
{
    return SignProfile::MaxSide;
}

bool LiveFrameSink::Stopping() const
{
    return Interruption::Requested() || (m_window && m_window->Closed());
}

bool LiveFrameSink::WaitUntil(qint64 deadlineNs)
{
    for (;;) {
        if (m_window)
            QCoreApplication::processEvents(QEventLoop::X11ExcludeTimers);
        if (Stopping())
            return false;
        const qint64 left = deadlineNs - m_pacer.ElapsedNs();
        if (left <= 0)
            return true;
        const qint64 slice = std::min(left, m_window ? WindowSliceNs : SliceNs);
        const timespec pause{0, static_cast<long>(slice)};
        ::nanosleep(&pause, nullptr); // a signal ends it early, and the loop looks again
    }
}

bool LiveFrameSink::AddFrame(const QImage &frame, int)
{
    if (!m_started) {
        // Frame 0 is due when it is ready: the items' start (their outlines, their first
        // frame) is not counted against the clock.
        m_pacer.Start();
        m_started = true;
    }
    if (m_switch && m_switch(m_next)) {
        m_switching = true;
        m_error = QStringLiteral("switching programs");
        return false;
    }
    const qint64 k = m_next++;
    bool shown = false;
    if (m_pacer.DeadlineNs(k + 1) <= m_pacer.ElapsedNs()) {
        ++m_late;
    } else {
        if (!WaitUntil(m_pacer.DeadlineNs(k))) {
            m_error = QStringLiteral("interrupted");
            return false;
        }
        shown = true;
    }
    if (shown && m_sender && m_pacer.Sends(k, m_lastSent)) {
        m_sender->Send(frame);
        m_lastSent = k;
    }
    if (shown && m_window)
        m_window->ShowFrame(frame);
    m_status->Update(m_baseFrames + m_next, m_baseLate + m_late, m_sender ? m_sender->SendErrors() : 0);
    if (Stopping()) {
        m_error = QStringLiteral("interrupted");
        return false;
    }
    return true;
}
