/*
 * Paints a screen image scaled by a whole-number zoom inside a rounded bezel on a dark stage, with
 * an optional caption below. The zoom in effect is the fixed one set or, at zoom 0, the largest
 * that fits the widget's size. Changes of image size, zoom, caption and widget size go through
 * UpdateGeometryHint, which refreshes the layout hints and emits EffectiveZoomChanged only when
 * that zoom actually changes. In the LED look, drawing the screen is handed to the LedLook member.
 */
#include "LedDisplayWidget.h"

#include <QPainter>
#include <QPainterPath>

namespace {
// Room around the screen for its bezel.
constexpr int Margin = 16;
constexpr int Bezel = 6;
const QColor Stage(0x26, 0x28, 0x2b);
const QColor BezelColor(0x0e, 0x0f, 0x10);
const QColor BezelEdge(0x3a, 0x3d, 0x41);
const QColor CaptionColor(0x9a, 0xa0, 0xa6);
constexpr int CaptionGap = 10;
// A screen before its first frame.
const QSize PlaceholderSize(128, 32);
} // namespace

LedDisplayWidget::LedDisplayWidget(QWidget *parent)
    : QWidget(parent)
{
    // paintEvent fills the whole rectangle with the stage colour first, so Qt need not clear the
    // background.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

LedDisplayWidget::~LedDisplayWidget() = default;

void LedDisplayWidget::SetImage(const QImage &next)
{
    // Compared before assigning. A new frame of the same size only repaints and skips the layout
    // work.
    const bool resized = next.size() != image.size();
    image = next;
    if (resized)
        UpdateGeometryHint();
    update();
}

void LedDisplayWidget::SetZoom(int next)
{
    // Out-of-range values are clamped: -3 becomes 0 (fit) and 30 becomes 24.
    next = qBound(0, next, MaximumZoom);
    if (next == zoom)
        return;
    zoom = next;
    UpdateGeometryHint();
    update();
}

QSize LedDisplayWidget::ScreenSize() const
{
    return image.isNull() ? PlaceholderSize : image.size();
}

int LedDisplayWidget::EffectiveZoom() const
{
    if (zoom > 0)
        return zoom;
    const QSize screen = ScreenSize();
    // Integer division takes the largest whole zoom. For example, an 800×300 widget with no
    // caption and a 128×32 screen gives min((800-44)/128, (300-44)/32) = min(5, 8) = 5.
    const int fit = qMin((width() - 2 * (Margin + Bezel)) / screen.width(),
                         (height() - 2 * (Margin + Bezel) - CaptionHeight()) / screen.height());
    // At least 1, so a widget smaller than the screen still draws it at 1:1 and lets it overflow.
    return qBound(1, fit, MaximumZoom);
}

void LedDisplayWidget::SetCaption(const QString &text)
{
    if (caption == text)
        return;
    caption = text;
    UpdateGeometryHint();
    update();
}

int LedDisplayWidget::CaptionHeight() const
{
    // No caption takes no room; otherwise one text line plus the gap below the bezel.
    return caption.isEmpty() ? 0 : fontMetrics().height() + CaptionGap;
}

void LedDisplayWidget::SetLedLook(bool on)
{
    if (ledLook == on)
        return;
    ledLook = on;
    update();
}

QSize LedDisplayWidget::sizeHint() const
{
    // Fit mode (zoom 0) still asks for room at zoom 6. For example, 128×32 gives 768×192 plus 44
    // for margins and bezel, which is 812×236.
    const QSize screen = ScreenSize() * qMax(zoom, 6);
    return screen + QSize(2 * (Margin + Bezel), 2 * (Margin + Bezel) + CaptionHeight());
}

QSize LedDisplayWidget::minimumSizeHint() const
{
    // A fixed zoom needs its room (the scroll area around the widget provides it); fitting does not.
    const QSize screen = ScreenSize() * qMax(zoom, 1);
    return screen + QSize(2 * (Margin + Bezel), 2 * (Margin + Bezel) + CaptionHeight());
}

void LedDisplayWidget::UpdateGeometryHint()
{
    updateGeometry();
    // In fit mode the zoom depends on the widget size, which is why resizeEvent also calls this.
    const int now = EffectiveZoom();
    if (now != lastZoom) {
        lastZoom = now;
        emit EffectiveZoomChanged(now);
    }
}

void LedDisplayWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    UpdateGeometryHint();
}

QRect LedDisplayWidget::ScreenRect() const
{
    const QSize size = ScreenSize() * EffectiveZoom();
    // The screen and its caption sit together in the middle.
    return QRect(QPoint((width() - size.width()) / 2, (height() - size.height() - CaptionHeight()) / 2),
                 size);
}

void LedDisplayWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Stage);

    const QRect screen = ScreenRect();
    const QRect bezel = screen.adjusted(-Bezel, -Bezel, Bezel, Bezel);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(BezelEdge, 1));
    painter.setBrush(BezelColor);
    // The half-pixel inset puts the 1-pixel antialiased edge on whole pixels inside the bezel
    // rectangle.
    painter.drawRoundedRect(QRectF(bezel).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    painter.setRenderHint(QPainter::Antialiasing, false);

    if (ledLook) {
        QImage shown = image;
        if (shown.isNull()) {
            // Before the first frame every dot is unlit.
            shown = QImage(PlaceholderSize, QImage::Format_ARGB32);
            shown.fill(Qt::transparent);
        }
        dots.Paint(painter, screen.topLeft(), shown, EffectiveZoom());
    } else if (image.isNull()) {
        painter.fillRect(screen, Qt::black);
    } else {
        painter.drawImage(screen, image);
    }
    if (!caption.isEmpty()) {
        painter.setPen(CaptionColor);
        // The caption starts CaptionGap below the bezel and spans the whole width. It is elided to
        // the width minus both margins.
        const QRect line(0, bezel.bottom() + CaptionGap, width(), fontMetrics().height());
        painter.drawText(line, Qt::AlignHCenter | Qt::AlignTop,
                         fontMetrics().elidedText(caption, Qt::ElideRight, width() - 2 * Margin));
    }
}
