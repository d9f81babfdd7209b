/*
 * Shows the frames the player hands it in a fixed-size window, enlarged by a whole-number zoom.
 * ShowFrame() stores a frame and schedules a repaint, and paintEvent() draws it as LED dots or as
 * plain scaled pixels. A close only sets the flag that Closed() reports.
 */
#include "SignWindow.h"

#include <QCloseEvent>
#include <QPainter>

#include <algorithm>

namespace {

// About as wide as a laptop's screen takes comfortably; dots from 3 on, at most 16.
constexpr int PreferredWidth = 1024;

} // namespace

// The zoom is 1024 divided by the width in whole numbers. A 128-wide screen gets 8, and a
// 2000-wide one gets 0, which is raised to 1.
SignWindow::SignWindow(const QSize &screen)
    : m_zoom(std::clamp(PreferredWidth / std::max(1, screen.width()), 1, 16))
{
    setWindowTitle(QStringLiteral("animtext-play"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(screen * m_zoom);
}

void SignWindow::ShowFrame(const QImage &frame)
{
    m_frame = frame;
    update();
}

void SignWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_frame.isNull()) {
        painter.fillRect(rect(), LedLook::Gap());
        return;
    }
    if (m_zoom >= LedLook::MinimumDotZoom) {
        m_look.Paint(painter, QPoint(0, 0), m_frame, m_zoom);
    } else {
        painter.drawImage(rect(), m_frame);
    }
}

void SignWindow::closeEvent(QCloseEvent *event)
{
    m_closed = true;
    event->accept();
}
