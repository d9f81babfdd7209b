/*
 * Tracks the wall clock minus the monotonic clock; a change in that difference is a jump, while
 * ordinary time passing keeps it steady.
 */
#include "ScheduleClock.h"

#include <QDateTime>

#include <cstdlib>

ScheduleClock::ScheduleClock()
{
    m_monotonic.start();
    const qint64 wall = QDateTime::currentMSecsSinceEpoch();
    m_offsetMs = wall - m_monotonic.elapsed();
    m_minute = wall / 60000;
}

bool ScheduleClock::Due(qint64 *jumpMs)
{
    *jumpMs = 0;
    const qint64 elapsed = m_monotonic.elapsed();
    if (elapsed - m_lastCompareMs < 1000)
        return false;
    m_lastCompareMs = elapsed;
    const qint64 wall = QDateTime::currentMSecsSinceEpoch();
    const qint64 offset = wall - elapsed;
    bool due = false;
    // E.g. the clock set 5000 ms ahead raises the offset by 5000, over JumpMs, so *jumpMs is 5000.
    if (std::llabs(offset - m_offsetMs) > JumpMs) {
        *jumpMs = offset - m_offsetMs;
        due = true;
    }
    m_offsetMs = offset;
    if (wall / 60000 != m_minute) {
        m_minute = wall / 60000;
        due = true;
    }
    return due;
}
