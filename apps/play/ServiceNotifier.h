#pragma once

#include <QElapsedTimer>

// What the player tells systemd when it runs as a service of Type=notify: READY=1 once it sends,
// WATCHDOG=1 from the loop that makes the frames at half the watchdog's interval (so a player
// stuck anywhere in that loop is restarted), STOPPING=1 when it ends. Outside a service
// (NOTIFY_SOCKET unset) every call does nothing.
class ServiceNotifier
{
public:
    ServiceNotifier();

    /// The player sends: once.
    void Ready();
    /// The loop goes round: WATCHDOG=1 when half the interval has passed since the last one.
    void Alive();
    void Stopping();

private:
    qint64 m_intervalNs = 0; ///< half the watchdog's; 0 when there is none
    QElapsedTimer m_sinceAlive;
    bool m_ready = false;
};
