#include "PureClockSignal.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimerEvent>

namespace Ro {

int PureClockSignal::m_timer_id_ = 0;

PureClockSignal::PureClockSignal() = default;

PureClockSignal::~PureClockSignal()
{
    m_timer_id_ = 0;
}

PureClockSignal *PureClockSignal::instance()
{
    // Owned by the application object, so that its timer ends with the event loop; a host that
    // creates a new application gets a new clock.
    static QPointer<PureClockSignal> clock;
    if (!clock) {
        clock = new PureClockSignal;
        clock->setParent(QCoreApplication::instance());
    }
    return clock;
}

void PureClockSignal::Start(int ms)
{
    Stop();
    m_timer_id_ = startTimer(qMax(1, ms), Qt::PreciseTimer);
}

void PureClockSignal::Stop()
{
    if (m_timer_id_ != 0)
        killTimer(m_timer_id_);
    m_timer_id_ = 0;
}

void PureClockSignal::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_timer_id_)
        emit ClockOut();
}

} // namespace Ro
