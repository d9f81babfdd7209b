#pragma once

#include "FramePacer.h"
#include "FrameSink.h"

#include <functional>

class PlayStatus;
class SendThread;
class SignWindow;

// The frames of the program's clock, each at its time: frame k goes out at the pacer's absolute
// deadline for k. A frame made after the next one is already due is not shown (a late frame), so
// a slow moment never ends in a burst of frames; the clock is never slowed. The wait keeps the
// window painting but runs no timers: the renderers' own would step them beside the player.
class LiveFrameSink : public FrameSink
{
public:
    /// \a sender and \a window may be null (nothing sent, or no window).
    LiveFrameSink(const FramePacer &pacer, SendThread *sender, SignWindow *window, PlayStatus *status);

    bool Begin(const QSize &) override { return true; }
    bool AddFrame(const QImage &frame, int delayMs) override;
    bool Finish() override { return true; }
    void Abort() override {}
    QString ErrorString() const override { return m_error; }
    QString Description() const override { return QStringLiteral("the stream"); }
    int LargestSide() const override;

    /// Whether the user asked the player to stop (a signal, the window closed).
    bool Stopping() const;
    qint64 Frames() const { return m_next; }
    qint64 LateFrames() const { return m_late; }

    /// \a atFrame is asked before every frame (its number) whether the player switches to
    /// another program there; when it says so, the play ends with Switching() true.
    void SetSwitch(std::function<bool(qint64)> atFrame) { m_switch = std::move(atFrame); }
    bool Switching() const { return m_switching; }
    /// The status counts from \a frames and \a late on: those of the programs played before.
    void CountFrom(qint64 frames, qint64 late)
    {
        m_baseFrames = frames;
        m_baseLate = late;
    }

private:
    /// Waits for \a deadlineNs on the pacer's clock; false when stopped meanwhile.
    bool WaitUntil(qint64 deadlineNs);

    FramePacer m_pacer;
    SendThread *m_sender;
    SignWindow *m_window;
    PlayStatus *m_status;
    QString m_error;
    bool m_started = false;
    qint64 m_next = 0;
    qint64 m_lastSent = -1;
    qint64 m_late = 0;
    qint64 m_baseFrames = 0;
    qint64 m_baseLate = 0;
    std::function<bool(qint64)> m_switch;
    bool m_switching = false;
};
