#pragma once

#include <QElapsedTimer>
#include <QtGlobal>

// When each engine frame goes out. Frame k is due at start + k * tick * timeScale on a monotonic
// clock: deadlines are absolute, so a late frame does not push the later ones back and scrolling
// keeps an even speed. A player that wakes up late shows the latest frame due and skips the ones
// in between, never several in a burst. With a maximum rate, frames are skipped so that at most
// maxFps go out a second; the clock is never slowed. A time scale above 1 plays slower (2: half
// speed), for tests and slow links.
class FramePacer
{
public:
    /// \a tickMs: the engine's tick (66 or 33 ms); \a maxFps 0: every frame.
    FramePacer(int tickMs, double timeScale = 1.0, double maxFps = 0);

    /// Starts the clock: frame 0 is due now.
    void Start() { m_clock.start(); }
    qint64 ElapsedNs() const { return m_clock.nsecsElapsed(); }

    /// When frame \a frame is due, in ns from the start.
    qint64 DeadlineNs(qint64 frame) const;
    /// The latest frame due at \a elapsedNs from the start.
    qint64 FrameAt(qint64 elapsedNs) const;
    /// The frame to show next after \a shown at \a elapsedNs: the latest due, or shown + 1 when none
    /// is due yet (the caller waits for its deadline).
    qint64 NextFrame(qint64 shown, qint64 elapsedNs) const;
    /// Whether \a frame goes out after \a lastSent (-1: none yet) under the maximum rate.
    bool Sends(qint64 frame, qint64 lastSent) const;
    /// Frames a second that reach the wire.
    double SentFramesPerSecond() const;

private:
    qint64 Slot(qint64 frame) const;

    double m_frameNs;
    double m_maxFps;
    QElapsedTimer m_clock;
};
