#pragma once

#include <QObject>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <memory>

// What tells the player to read its files again: SIGHUP, always, and with --watch any change on
// disk of the files it plays from. The watching runs on a thread of its own with its own event
// loop, as the rendering thread must run none (the renderers' timers would step them twice); the
// player only looks at TakeRequest() between frames, which also counts the SIGHUPs. An editor that saves by
// writing a new file and renaming it over the old one leaves the watcher holding a path that is gone, so the
// folders are watched too and the paths are added again after every change.
class ReloadWatch
{
public:
    ReloadWatch();
    ~ReloadWatch();
    ReloadWatch(const ReloadWatch &) = delete;
    ReloadWatch &operator=(const ReloadWatch &) = delete;

    /// Catches SIGHUP from now on; false with one line in \a error.
    bool CatchHangup(QString *error);
    /// Watches \a paths (files, which may not exist yet) from now on, in place of those before.
    void Watch(const QStringList &paths);
    /// Whether a reload was asked for since the last call; clears the request.
    bool TakeRequest();
    /// Whether the last request taken came with a SIGHUP.
    bool FromHangup() const { return m_hangup; }

private:
    QThread m_thread;
    std::unique_ptr<QObject> m_context;   ///< lives in the thread: the watcher and notifier hang on it
    std::atomic<bool> m_requested{false}; ///< set on the watching thread
    bool m_catching = false;
    int m_hangupsSeen = 0;
    bool m_hangup = false;
};
