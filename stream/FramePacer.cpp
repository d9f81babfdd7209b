#include "FramePacer.h"

#include <algorithm>
#include <cmath>

FramePacer::FramePacer(int tickMs, double timeScale, double maxFps)
    : m_frameNs(std::max(1, tickMs) * 1e6 * (timeScale > 0 ? timeScale : 1.0))
    , m_maxFps(std::max(0.0, maxFps))
{}

qint64 FramePacer::DeadlineNs(qint64 frame) const
{
    return static_cast<qint64>(std::llround(frame * m_frameNs));
}

qint64 FramePacer::FrameAt(qint64 elapsedNs) const
{
    if (elapsedNs <= 0)
        return 0;
    qint64 frame = static_cast<qint64>(elapsedNs / m_frameNs);
    // Rounding of the division against DeadlineNs()'s: the frame whose deadline has passed.
    while (frame > 0 && DeadlineNs(frame) > elapsedNs)
        --frame;
    while (DeadlineNs(frame + 1) <= elapsedNs)
        ++frame;
    return frame;
}

qint64 FramePacer::NextFrame(qint64 shown, qint64 elapsedNs) const
{
    return std::max(shown + 1, FrameAt(elapsedNs));
}

qint64 FramePacer::Slot(qint64 frame) const
{
    // The slot of 1/maxFps s the frame's deadline falls in; a tiny allowance keeps a deadline that
    // lands exactly on a slot's start from rounding into the slot before.
    return static_cast<qint64>(std::floor(DeadlineNs(frame) * m_maxFps / 1e9 + 1e-6));
}

bool FramePacer::Sends(qint64 frame, qint64 lastSent) const
{
    if (m_maxFps <= 0 || lastSent < 0)
        return true;
    return Slot(frame) > Slot(lastSent);
}

double FramePacer::SentFramesPerSecond() const
{
    const double engine = 1e9 / m_frameNs;
    return m_maxFps > 0 ? std::min(engine, m_maxFps) : engine;
}
