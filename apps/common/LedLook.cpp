#include "LedLook.h"

#include <QPainter>

const QImage &LedLook::DotMask(int zoom)
{
    if (m_dotMaskZoom == zoom)
        return m_dotMask;
    // One cell of the dot grid: the gap colour with a round hole the lit pixel shines through.
    m_dotMask = QImage(zoom, zoom, QImage::Format_ARGB32_Premultiplied);
    m_dotMask.fill(Gap());
    QPainter painter(&m_dotMask);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    const qreal gap = qMax<qreal>(1.0, zoom * 0.16);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawEllipse(QRectF(gap / 2, gap / 2, zoom - gap, zoom - gap));
    painter.end();
    m_dotMaskZoom = zoom;
    return m_dotMask;
}

void LedLook::Paint(QPainter &painter, const QPoint &topLeft, const QImage &screen, int zoom)
{
    zoom = qMax(1, zoom);
    const QRect target(topLeft, screen.size() * zoom);
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Unlit dots first; the lighter of dot and pixel wins, so only lit pixels change it.
    painter.fillRect(target, UnlitDot());
    painter.setCompositionMode(QPainter::CompositionMode_Lighten);
    painter.drawImage(target, screen);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (zoom >= MinimumDotZoom) {
        painter.setBrushOrigin(target.topLeft());
        painter.fillRect(target, QBrush(DotMask(zoom)));
    }
    painter.restore();
}

QImage LedLook::Render(const QImage &screen, int zoom)
{
    QImage image(screen.size() * qMax(1, zoom), QImage::Format_RGB32);
    QPainter painter(&image);
    Paint(painter, QPoint(0, 0), screen, zoom);
    painter.end();
    return image;
}
