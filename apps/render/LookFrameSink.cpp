/*
 * Wraps another sink and enlarges frames before forwarding them. Begin() announces the zoomed
 * size, and AddFrame() draws LED dots or nearest-neighbour pixels.
 */
#include "LookFrameSink.h"

// A zoom below 1 becomes 1, so sizes never shrink.
LookFrameSink::LookFrameSink(std::unique_ptr<FrameSink> target, int zoom, bool ledDots)
    : m_target(std::move(target))
    , m_zoom(qMax(1, zoom))
    , m_ledDots(ledDots)
{}

bool LookFrameSink::Begin(const QSize &size)
{
    return m_target->Begin(size * m_zoom);
}

bool LookFrameSink::AddFrame(const QImage &frame, int delayMs)
{
    if (m_ledDots)
        return m_target->AddFrame(m_look.Render(frame, m_zoom), delayMs);
    if (m_zoom == 1)
        return m_target->AddFrame(frame, delayMs);
    return m_target->AddFrame(
        frame.scaled(frame.size() * m_zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation), delayMs);
}
