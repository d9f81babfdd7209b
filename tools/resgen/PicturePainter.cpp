/*
 * Paints the four 1024 x 768 RGB32 fill pictures. Three of them start from a black canvas, lay a
 * gradient over it and then add detail. Flames instead computes every pixel itself. Gold and
 * StarField draw their detail from QRandomGenerator with fixed seeds, so every run yields
 * identical pixels. The methods share only PictureSize and can be called in any order.
 */
#include "PicturePainter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QRandomGenerator>

#include <cmath>

namespace {

const QSize PictureSize(1024, 768);

QImage blankPicture()
{
    // Black is filled because a fresh image is uninitialised, and later gradients may not cover
    // every pixel.
    QImage image(PictureSize, QImage::Format_RGB32);
    image.fill(Qt::black);
    return image;
}

} // namespace

QImage PicturePainter::Aurora()
{
    QImage image = blankPicture();
    QPainter p(&image);
    QLinearGradient bands(0, 0, PictureSize.width(), PictureSize.height());
    // Thirteen stops with hue (i*30)%360 give 0, 30, ... 330 and then 0 again. The diagonal
    // therefore starts and ends on the same red.
    for (int i = 0; i <= 12; ++i)
        bands.setColorAt(i / 12.0, QColor::fromHsv((i * 30) % 360, 220, 255));
    p.fillRect(image.rect(), bands);
    // Soft light streaks across the bands.
    p.setRenderHint(QPainter::Antialiasing);
    // Nine 90-pixel streaks are shifted down by i*96-40, from -40 to 728. Each is rotated by -8
    // degrees and widened 100 px past both sides, so the rotation leaves no bare corners. The
    // gradient is in the streak's own coordinates: clear at both edges, alpha 70 in the middle.
    for (int i = 0; i < 9; ++i) {
        QLinearGradient streak(0, 0, 0, 90);
        streak.setColorAt(0, QColor(255, 255, 255, 0));
        streak.setColorAt(0.5, QColor(255, 255, 255, 70));
        streak.setColorAt(1, QColor(255, 255, 255, 0));
        // save/restore stops the translate and rotate from piling up across streaks.
        p.save();
        p.translate(0, i * 96 - 40);
        p.rotate(-8);
        p.fillRect(QRect(-100, 0, PictureSize.width() + 200, 90), streak);
        p.restore();
    }
    return image;
}

QImage PicturePainter::Gold()
{
    QImage image = blankPicture();
    QPainter p(&image);
    QLinearGradient metal(0, 0, 0, PictureSize.height());
    const QColor stops[] = {QColor(120, 80, 10), QColor(255, 215, 90), QColor(170, 120, 20),
                            QColor(255, 236, 150), QColor(140, 95, 15)};
    // The stops fall at 0, 0.25, 0.5, 0.75 and 1, alternating dark and bright metal from top to
    // bottom.
    for (int i = 0; i < 5; ++i)
        metal.setColorAt(i / 4.0, stops[i]);
    p.fillRect(image.rect(), metal);
    // Brushed lines.
    QRandomGenerator random(200);
    // Every second row gets a line with alpha 0..39. Its right end is offset by bounded(5)-2, that
    // is -2..2 px, so the lines tilt slightly.
    for (int y = 0; y < PictureSize.height(); y += 2) {
        const int alpha = int(random.bounded(40));
        p.setPen(QColor(255, 250, 220, alpha));
        p.drawLine(0, y, PictureSize.width(), y + int(random.bounded(5)) - 2);
    }
    return image;
}

QImage PicturePainter::StarField()
{
    QImage image = blankPicture();
    QPainter p(&image);
    // The glow is centred on the picture with radius 0.7*1024 = 716.8, so it fades to the dark
    // edge colour near the corners.
    QRadialGradient sky(PictureSize.width() / 2, PictureSize.height() / 2, PictureSize.width() * 0.7);
    sky.setColorAt(0, QColor(40, 60, 170));
    sky.setColorAt(1, QColor(5, 8, 40));
    p.fillRect(image.rect(), sky);
    p.setRenderHint(QPainter::Antialiasing);
    QRandomGenerator random(300);
    // Each of the 700 stars has radius 0.6..3.2 and is painted as a disc three times that size. It
    // stays solid to 35% of the disc and then fades to transparent. Hue 180..239 with saturation
    // under 80 gives near-white bluish stars.
    for (int i = 0; i < 700; ++i) {
        const QPointF centre(random.bounded(PictureSize.width()), random.bounded(PictureSize.height()));
        const double radius = 0.6 + random.bounded(2.6);
        QRadialGradient star(centre, radius * 3);
        const QColor colour = QColor::fromHsv(int(random.bounded(60)) + 180, int(random.bounded(80)), 255);
        star.setColorAt(0, colour);
        star.setColorAt(0.35, colour);
        star.setColorAt(1, QColor(colour.red(), colour.green(), colour.blue(), 0));
        p.setPen(Qt::NoPen);
        p.setBrush(star);
        p.drawEllipse(centre, radius * 3, radius * 3);
    }
    return image;
}

QImage PicturePainter::Flames()
{
    // No fill is needed, because the loop below writes every pixel.
    QImage image(PictureSize, QImage::Format_RGB32);
    // A sum of sines gives tongues of fire rising from the bottom edge.
    for (int y = 0; y < PictureSize.height(); ++y) {
        // Writing QRgb values through scanLine works because RGB32 stores one 32-bit value per
        // pixel.
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        // v is 1 at the top row and falls toward 0 at the bottom.
        const double v = 1.0 - double(y) / PictureSize.height();
        for (int x = 0; x < PictureSize.width(); ++x) {
            const double u = double(x) / PictureSize.width();
            // The amplitudes add up to 0.5, so tongue always stays within 0..1.
            const double tongue = 0.5 + 0.25 * std::sin(u * 31.0 + v * 6.0) +
                                  0.15 * std::sin(u * 73.0 - v * 11.0) + 0.1 * std::sin(u * 151.0 + v * 17.0);
            // Example: at the bottom (v≈0), heat is 0.8..1.35 before clamping, fully hot. At the
            // top (v=1), it is at most 0.1. Midway, with v=0.5 and tongue 0.5, heat =
            // 0.625+0.275-0.45 = 0.45.
            const double heat = qBound(0.0, 1.25 * (1.0 - v) + 0.55 * tongue - 0.45, 1.0);
            // Red saturates at heat 0.625. Green rises from heat 0.3, and blue only from 0.75. At
            // heat 0.45 this gives r=183, g=57, b=0, and at heat 1 it gives 255, 255, 191.
            const int r = int(255 * qBound(0.0, heat * 1.6, 1.0));
            const int g = int(255 * qBound(0.0, (heat - 0.3) * 1.5, 1.0));
            const int b = int(255 * qBound(0.0, (heat - 0.75) * 3.0, 1.0));
            line[x] = qRgb(r, g, b);
        }
    }
    return image;
}
