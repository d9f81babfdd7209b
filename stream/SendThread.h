#pragma once

#include "SignProfile.h"
#include "StreamSession.h"
#include "StreamTarget.h"

#include <QImage>
#include <QObject>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>

// The stream session on a thread of its own. The renderers must see no event loop (their own
// timers would step them twice, beside the player's clock), while the session needs one: its
// keep-alive, the retries of names that do not resolve and the lookups themselves are timers and
// events. So the rendering thread only hands frames over, and everything network happens here.
// The editor uses it for the same reason seen from the other side: sending must never hold up the
// window's event loop.
class SendThread
{
public:
    /// Called on the sending thread with a line for the user (a name that does not resolve, send
    /// errors of the last minute); it must be safe to call from there.
    using Reporter = std::function<void(const QString &line)>;

    explicit SendThread(Reporter report);
    ~SendThread();
    SendThread(const SendThread &) = delete;
    SendThread &operator=(const SendThread &) = delete;

    /// Makes the session and starts it (names start resolving): false with one line in \a error,
    /// nothing sent. \a warnings receives what StreamWarnings says for \a framesPerSecond.
    bool Start(const SignProfile &profile, const QVector<StreamTarget> &targets,
               const StreamSession::Options &options, double framesPerSecond, QStringList *warnings,
               QString *error);
    /// Sends \a frame as soon as the thread gets to it (returns at once).
    void Send(const QImage &frame);
    /// Ends the stream (StreamSession::Stop) and waits for it to go out.
    void Stop();

    quint64 SendErrors() const { return m_errors.load(); }
    /// Frames handed to Send() since Start() (sent, or repeats of the last one).
    quint64 FramesHanded() const { return m_handed.load(); }
    int UniverseCount() const { return m_universes; }

private:
    Reporter m_report;
    QThread m_thread;
    std::unique_ptr<QObject> m_context; ///< lives in the thread: what the calls run on
    StreamSession *m_session = nullptr; ///< made, used and removed in the thread
    std::atomic<quint64> m_errors{0};
    std::atomic<quint64> m_handed{0};
    int m_universes = 0;
};
