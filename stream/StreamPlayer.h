#pragma once

#include "FramePacer.h"

#include <QImage>
#include <QObject>
#include <QTimer>

#include <functional>

class StreamSession;

// Plays frames into a session live, one engine tick at a time, at the pacer's absolute deadlines.
// When the player wakes late it shows the latest frame due and skips the ones before it, so the
// sign never catches up in a burst; with a maximum rate, frames between the sends are made but not
// sent. Time is never slowed: the frame source is asked for tick k, and it advances the engine to
// that tick however many ticks that is.
class StreamPlayer : public QObject
{
    Q_OBJECT

public:
    /// The frame of engine tick \a tick; ticks only grow from call to call.
    using FrameSource = std::function<QImage(qint64 tick)>;

    StreamPlayer(StreamSession *session, const FramePacer &pacer, FrameSource source,
                 QObject *parent = nullptr);

    /// Starts the clock at tick 0 and plays \a ticks ticks (-1: until Stop()).
    void Start(qint64 ticks = -1);
    /// Stops playing and ends the session's stream.
    void Stop();

    qint64 FramesShown() const { return m_shown + 1; }
    qint64 FramesSkipped() const { return m_skipped; }
    qint64 FramesSent() const { return m_sent; }

signals:
    /// The last of the ticks asked for has been played; the stream is still open (Stop() ends it).
    void Finished();
    /// The session refused a frame (one line); the player has stopped.
    void Failed(const QString &line);

private:
    void Step();
    void WaitFor(qint64 tick);

    StreamSession *m_session;
    FramePacer m_pacer;
    FrameSource m_source;
    QTimer m_timer;
    qint64 m_ticks = -1;
    qint64 m_shown = -1;
    qint64 m_lastSent = -1;
    qint64 m_skipped = 0;
    qint64 m_sent = 0;
    bool m_playing = false;
};
