#pragma once

#include "rcommon_global.h"

#include <QObject>

namespace Ro {

// The editor's shared clock: one timer that every continuously moving item follows, so that
// neighbouring areas scroll in step.
class RCOMMON_EXPORT PureClockSignal : public QObject
{
    Q_OBJECT

public:
    static PureClockSignal *instance();
    ~PureClockSignal() override;

    /// Starts (or restarts) the clock with a period of \a ms milliseconds.
    void Start(int ms);
    void Stop();

    /// The running timer's id; 0 while the clock is stopped.
    static int m_timer_id_;

signals:
    void ClockOut();

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    PureClockSignal();
};

} // namespace Ro
