/*
 * Paints the plug-in's small icons into square, transparent ARGB32 images. Each method builds its
 * own image and painter, so the calls are independent and can come in any order. transparentImage
 * supplies the cleared canvas, and iconFont gives DejaVu Sans at an exact pixel size. The shared
 * Ink colour keeps the toolbar glyphs and the arrow the same dark grey.
 */
#include "IconPainter.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

const QColor Ink(40, 44, 52);

QImage transparentImage(int size)
{
    // A new QImage holds uninitialised memory, hence the fill before any drawing.
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

QFont iconFont(int pixelSize, bool bold, bool italic)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

} // namespace

QImage IconPainter::NodeIcon()
{
    QImage image = transparentImage(32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A dark LED panel with a rainbow "A" sliding in from the right.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(24, 26, 32));
    // The panel covers x 1..31 and y 4..28, leaving transparent margins above and below.
    p.drawRoundedRect(QRectF(1, 4, 30, 24), 4, 4);
    // The gradient runs horizontally across x 6..26, so the letter shades from red through green
    // to blue.
    QLinearGradient rainbow(6, 0, 26, 0);
    rainbow.setColorAt(0.0, QColor::fromHsv(0, 207, 255));
    rainbow.setColorAt(0.5, QColor::fromHsv(120, 207, 255));
    rainbow.setColorAt(1.0, QColor::fromHsv(240, 207, 255));
    QPainterPath letter;
    // The baseline sits at y 24. The letter is drawn as a filled path so the gradient brush
    // colours it, and the NoPen set above keeps it free of an outline.
    letter.addText(QPointF(7, 24), iconFont(20, true, false), QStringLiteral("A"));
    p.setBrush(rainbow);
    p.drawPath(letter);
    p.setPen(QPen(QColor(255, 210, 60), 1.5, Qt::SolidLine, Qt::RoundCap));
    // Three motion lines sit at y 10, 15 and 20. Each starts 1.5 px further right and all end at x
    // 29, so the lines get shorter toward the bottom.
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(23 + i * 1.5, 10 + i * 5), QPointF(29, 10 + i * 5));
    return image;
}

QImage IconPainter::DropDownArrow()
{
    QImage image = transparentImage(16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    // A downward triangle, symmetric about x 8, the middle of the 16-pixel icon.
    const QPointF triangle[3] = {QPointF(3.5, 6), QPointF(12.5, 6), QPointF(8, 11)};
    p.drawPolygon(triangle, 3);
    return image;
}

QImage IconPainter::Letter(QChar letter, bool bold, bool italic, bool underline)
{
    QImage image = transparentImage(16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Ink);
    p.setFont(iconFont(13, bold, italic));
    // The text box is moved up one pixel, leaving room below the glyph for the underline in row
    // 14.
    p.drawText(QRect(0, -1, 16, 16), Qt::AlignCenter, QString(letter));
    if (underline)
        p.fillRect(QRect(3, 14, 10, 1), Ink);
    return image;
}

QImage IconPainter::TextColor()
{
    QImage image = transparentImage(16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Ink);
    p.setFont(iconFont(12, true, false));
    // The box spans y -2..12, so the glyph stays clear of the bottom rows that the colour bar
    // uses.
    p.drawText(QRect(0, -2, 16, 14), Qt::AlignCenter, QStringLiteral("A"));
    return image;
}
