#include "FrogPainter.h"

#include <QPainter>
#include <QPainterPath>

namespace {

const QColor Skin(70, 190, 60);
const QColor Belly(190, 235, 120);
const QColor Outline(20, 80, 20);

struct Pose
{
    double lift;    // how far the feet are above the bottom edge
    double squash;  // body height factor
    double stretch; // leg extension below the body
};

// The frog falls onto the character and presses it flat, one pose per frame.
const Pose Poses[FrogPainter::FrameCount] = {
    {14.0, 1.00, 12.0}, {8.0, 0.95, 9.0}, {3.0, 0.88, 5.0}, {0.0, 0.78, 2.0}, {0.0, 0.64, 0.0}};

} // namespace

QImage FrogPainter::Frame(int frame)
{
    const Pose pose = Poses[qBound(0, frame, FrameCount - 1)];
    QImage image(64, 64, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Outline, 2));

    const double feetY = 62.0 - pose.lift;
    const double bodyHeight = 26.0 * pose.squash;
    const double bodyBottom = feetY - 2.0 - pose.stretch;
    const QRectF body(10, bodyBottom - bodyHeight, 44, bodyHeight);

    // Legs: thighs out to the sides, feet on the ground.
    p.setBrush(Skin);
    for (int side : {-1, 1}) {
        const double hipX = 32 + side * 16;
        QPainterPath leg;
        leg.moveTo(hipX, bodyBottom - bodyHeight * 0.35);
        leg.quadTo(hipX + side * 12, bodyBottom, hipX + side * 6, feetY - 1);
        leg.lineTo(hipX + side * 13, feetY - 1);
        leg.quadTo(hipX + side * 14, feetY - 5, hipX + side * 4, bodyBottom - 2);
        leg.closeSubpath();
        p.drawPath(leg);
    }
    p.drawEllipse(body);
    p.setBrush(Belly);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(19, body.top() + bodyHeight * 0.45, 26, bodyHeight * 0.5));

    // Eyes on top of the head.
    p.setPen(QPen(Outline, 2));
    for (int side : {-1, 1}) {
        const QPointF eye(32 + side * 11, body.top() + 2);
        p.setBrush(Skin);
        p.drawEllipse(eye, 8, 7);
        p.setBrush(Qt::white);
        p.drawEllipse(eye + QPointF(0, -1), 5, 4.5);
        p.setBrush(Qt::black);
        p.setPen(Qt::NoPen);
        p.drawEllipse(eye + QPointF(side * 1.0, -1), 2.2, 2.6);
        p.setPen(QPen(Outline, 2));
    }
    // A grin that widens as the frog lands.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Outline, 1.6, Qt::SolidLine, Qt::RoundCap));
    const double mouthY = body.top() + bodyHeight * 0.38;
    p.drawArc(QRectF(22, mouthY - 5, 20, 9), 200 * 16, 140 * 16);
    return image;
}
