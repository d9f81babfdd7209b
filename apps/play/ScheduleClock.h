#pragma once

#include <QElapsedTimer>

// When the player looks at its schedule again: at every new minute of the wall clock, and at once
// when the wall clock jumps (the time set by hand, a late NTP step, a virtual machine resumed),
// which it tells apart from time passing by comparing it with the monotonic clock once a second.
// Daylight-saving changes move no clock here: the schedule reads the new local time at the next
// minute.
class ScheduleClock
{
public:
    /// A jump of the wall clock against the monotonic one larger than this is told and acted on.
    static constexpr qint64 JumpMs = 3000;

    ScheduleClock();
    /// Whether the schedule is to be looked at now; \a jumpMs receives the wall clock's jump when
    /// that is why (else 0).
    bool Due(qint64 *jumpMs);

private:
    QElapsedTimer m_monotonic;
    qint64 m_offsetMs = 0; ///< wall clock minus monotonic clock when last compared
    qint64 m_lastCompareMs = 0;
    qint64 m_minute = 0;
};
