/*
 * Wraps sd_notify calls for systemd; the watchdog interval is read once at construction and
 * halved, so Alive pings no more often than every half interval.
 */
#include "ServiceNotifier.h"

#include <systemd/sd-daemon.h>

ServiceNotifier::ServiceNotifier()
{
    uint64_t usec = 0;
    // WATCHDOG_PID may be left unset: then the watchdog is this process's.
    if (sd_watchdog_enabled(0, &usec) > 0 && usec > 0)
        m_intervalNs = qint64(usec) * 1000 / 2;
}

void ServiceNotifier::Ready()
{
    if (m_ready)
        return;
    m_ready = true;
    sd_notify(0, "READY=1");
    if (m_intervalNs > 0) {
        sd_notify(0, "WATCHDOG=1");
        m_sinceAlive.start();
    }
}

void ServiceNotifier::Alive()
{
    if (m_intervalNs <= 0 || !m_ready || m_sinceAlive.nsecsElapsed() < m_intervalNs)
        return;
    sd_notify(0, "WATCHDOG=1");
    m_sinceAlive.start();
}

void ServiceNotifier::Stopping()
{
    sd_notify(0, "STOPPING=1");
}
