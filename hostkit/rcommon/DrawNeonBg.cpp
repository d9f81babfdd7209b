#include "DrawNeonBg.h"

#include "RNeonNodeBase.h"

#include <QMovie>
#include <QTimerEvent>

// Placeholder: a plain animated fill until the neon drawings land.
namespace Ro {

DrawNeonBg::DrawNeonBg(QObject *parent)
    : QObject(parent)
{}

DrawNeonBg::~DrawNeonBg()
{
    delete m_movie;
}

void DrawNeonBg::InitData(RNeonNodeBase *node)
{
    m_node = node;
    m_frameNumber = 0;
    if (!node)
        return;
    const QSize size = node->Size();
    m_number = node->GetNeonEffect();
    m_image = size.isEmpty() ? QImage() : QImage(size, QImage::Format_ARGB32);
    DrawPattern();
}

void DrawNeonBg::StartTimerDraw(int ms)
{
    StopTimerDraw();
    m_timerId = startTimer(qMax(1, ms));
}

void DrawNeonBg::StopTimerDraw()
{
    if (m_timerId)
        killTimer(m_timerId);
    m_timerId = 0;
    for (int id : qAsConst(m_foreignTimers))
        killTimer(id);
    m_foreignTimers.clear();
}

QImage &DrawNeonBg::GetNeonImage()
{
    return m_image;
}

void DrawNeonBg::Advance()
{
    ++m_frameNumber;
    DrawPattern();
}

void DrawNeonBg::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timerId)
        m_foreignTimers.insert(event->timerId());
    Advance();
}

void DrawNeonBg::DrawPattern()
{
    if (m_image.isNull())
        return;
    m_image.fill(QColor::fromHsv((m_frameNumber * 12 + m_number * 7) % 360, 200, 120));
}

void DrawNeonBg::DrawGifFrame()
{}

bool DrawNeonBg::EnsureMovie()
{
    return false;
}

} // namespace Ro
