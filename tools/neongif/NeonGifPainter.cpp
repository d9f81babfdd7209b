/*
 * Renders looping animated greeting scenes with QPainter on a fixed 160 by 80 logical canvas.
 * Frame looks a scene up by index in the Scenes table, scales the painter to the requested image
 * size and calls the scene with a time t of frame divided by that scene's frame count from Infos.
 * Scenes are built from shared helpers: gradient skies, heart, star, leaf and cloud paths,
 * outlined titles and twinkling sparkles. Placement comes from Rand, which hashes an element index
 * with a salt, so each element keeps the same traits in every frame. Wrap, whole-number speeds and
 * whole-turn rotations make every motion return to its start as t goes from 0 to 1. Scenes and
 * Infos are parallel arrays of Count entries that must stay in the same order.
 */
#include "NeonGifPainter.h"

#include <NeonPaint.h>

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <cmath>

namespace {

using Ro::NeonPaint;

// Logical canvas width and height. Every scene draws in these units, and Frame scales them to the
// output size.
constexpr qreal W = 160;
constexpr qreal H = 80;
constexpr qreal TwoPi = 6.28318530717958647692;

// A fixed pseudo-random number in [0, 1) for an index and a salt.
qreal Rand(int index, int salt = 0)
{
    // Index and salt are widened through quint32 first, so a negative value keeps its 32-bit
    // pattern and is not sign-extended. Each is multiplied by its own 64-bit constant, and because
    // * binds tighter than ^ the two products are XORed before Unit maps the result. The unsigned
    // arithmetic wraps on overflow. Scenes pass a different salt for each trait, such as x, y or
    // size, so one element's traits are not tied to each other.
    return NeonPaint::Unit(quint64(quint32(index)) * 0x9E3779B97F4A7C15ull ^
                           quint64(quint32(salt)) * 0xBF58476D1CE4E5B9ull);
}

// Floored modulo that lands in [0, period) for a positive period, including for negative v. For
// example, Wrap(-0.25, 1) = -0.25 - (-1) * 1 = 0.75. Scenes use it so a position that drifts with
// t re-enters from the opposite edge.
qreal Wrap(qreal v, qreal period)
{
    return v - std::floor(v / period) * period;
}

// Fills the whole canvas with a vertical gradient from top at y 0 to bottom at y H.
void Sky(QPainter &p, const QColor &top, const QColor &bottom)
{
    QLinearGradient g(0, 0, 0, H);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(QRectF(0, 0, W, H), g);
}

// s is half the size. The tip sits at c.y() + s, and the two cubic lobes meet in a notch at c.y()
// - 0.45 * s, so the heart is roughly size tall and centred on c.
QPainterPath HeartPath(const QPointF &c, qreal size)
{
    QPainterPath path;
    const qreal s = size / 2;
    path.moveTo(c.x(), c.y() + s);
    path.cubicTo(c.x() - 1.3 * s, c.y() + 0.1 * s, c.x() - 1.1 * s, c.y() - 1.0 * s, c.x(), c.y() - 0.45 * s);
    path.cubicTo(c.x() + 1.1 * s, c.y() - 1.0 * s, c.x() + 1.3 * s, c.y() + 0.1 * s, c.x(), c.y() + s);
    return path;
}

// Builds 2 * points vertices, alternating outer and inner radius, spaced 180 / points degrees
// apart. The -90 offset puts the first outer tip straight up in Qt's y-down space when turnDeg is
// 0. With points 4, eight vertices fall every 45 degrees.
QPainterPath StarPath(const QPointF &c, qreal outer, qreal inner, int points, qreal turnDeg)
{
    QPainterPath path;
    for (int i = 0; i < 2 * points; ++i) {
        const qreal a = qDegreesToRadians(turnDeg - 90 + i * 180.0 / points);
        const qreal r = i % 2 ? inner : outer;
        const QPointF v(c.x() + std::cos(a) * r, c.y() + std::sin(a) * r);
        if (i == 0)
            path.moveTo(v);
        else
            path.lineTo(v);
    }
    path.closeSubpath();
    return path;
}

// A lens centred on the origin along the x axis, with its tips at plus and minus length / 2. A
// quadratic curve reaches half its control offset, so each side bulges 0.225 * length, and the
// total thickness is 0.45 * length. Callers translate and rotate the painter before drawing it.
QPainterPath LeafPath(qreal length)
{
    QPainterPath path;
    path.moveTo(-length / 2, 0);
    path.quadTo(0, -length * 0.45, length / 2, 0);
    path.quadTo(0, length * 0.45, -length / 2, 0);
    return path;
}

// A five-pointed star at the origin whose inner radius is 0.45 of size. Like LeafPath, it is
// placed through the painter transform.
QPainterPath MapleLeafPath(qreal size)
{
    return StarPath(QPointF(0, 0), size, size * 0.45, 5, 0);
}

// Three overlapping ellipses form the puffs on top, and a rounded rectangle from c.y() down 0.35 *
// size forms the flat base, spanning 2 * size wide.
QPainterPath CloudPath(const QPointF &c, qreal size)
{
    QPainterPath path;
    path.addEllipse(c + QPointF(-size * 0.55, size * 0.05), size * 0.45, size * 0.32);
    path.addEllipse(c + QPointF(0, -size * 0.15), size * 0.55, size * 0.45);
    path.addEllipse(c + QPointF(size * 0.55, size * 0.05), size * 0.42, size * 0.3);
    path.addRoundedRect(QRectF(c.x() - size, c.y(), 2 * size, size * 0.35), size * 0.17, size * 0.17);
    // simplified merges the overlapping subpaths into one outline. Under the path's default
    // odd-even fill, the overlaps would otherwise render as holes.
    return path.simplified();
}

// Draws text as a filled, outlined path centred on box. It requests the DejaVu Sans family, and Qt
// substitutes another face if that one is missing. The pen and brush set here stay on the painter
// after return.
void Title(QPainter &p, const QRectF &box, const QString &text, int pixelSize, const QBrush &fill,
           const QColor &outline)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    QPainterPath path;
    // Text is laid out at the origin, and its bounding box is measured so the translate below can
    // move its centre onto box.center() whatever the string's width.
    path.addText(0, 0, font, text);
    const QRectF r = path.boundingRect();
    path.translate(box.center() - r.center());
    p.setPen(QPen(outline, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(path);
}

// Draws count four-point stars with fixed positions that grow and vanish in turn. It reads salts
// salt, salt + 1 and salt + 2, so callers space their salts to keep them clear of their own Rand
// uses.
void Sparkles(QPainter &p, qreal t, int count, int salt, const QColor &colour)
{
    for (int i = 0; i < count; ++i) {
        const qreal phase = Wrap(t + Rand(i, salt), 1.0);
        // The expression reduces to 3.5 * sin²(2π * phase). That is zero at phase 0 and 0.5 and
        // peaks at 0.25 and 0.75, so each sparkle flashes twice per loop and repeats exactly at t
        // = 1.
        const qreal size = 3.5 * std::sin(phase * TwoPi / 2 * 2) * std::sin(phase * TwoPi / 2 * 2);
        // Sparkles too small to see are skipped, which also avoids drawing degenerate stars.
        if (size < 0.3)
            continue;
        const QPointF c(Rand(i, salt + 1) * W, Rand(i, salt + 2) * H);
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawPath(StarPath(c, size, size * 0.25, 4, 0));
    }
}

// Shared by both firecracker scenes. It paints no background, so what shows behind depends on the
// caller.
void Firecrackers(QPainter &p, qreal t)
{
    for (int string = 0; string < 2; ++string) {
        // The two strings hang at x 38 and 122. Their sway is plus or minus 4 units, offset by 1.3
        // radians so they do not move in step.
        const qreal x0 = string == 0 ? 38 : 122;
        const qreal sway = std::sin(TwoPi * t + string * 1.3) * 4;
        p.setPen(QPen(QColor(120, 70, 20), 1.2));
        p.drawLine(QPointF(x0, 0), QPointF(x0 + sway, 62));
        for (int k = 0; k < 8; ++k) {
            const qreal y = 6 + k * 7;
            // The string runs from (x0, 0) to (x0 + sway, 62). Shifting by sway * y / 62 keeps
            // each cracker on the tilted line. The eight rows sit at y 6, 13 and so on up to 55.
            const qreal x = x0 + sway * y / 62;
            for (int side = -1; side <= 1; side += 2) {
                p.save();
                p.translate(x, y);
                // Each pair splays 55 degrees to either side and tilts a little further with the
                // sway.
                p.rotate(side * 55 + sway * 2);
                QLinearGradient body(-2, 0, 2, 0);
                body.setColorAt(0, QColor(150, 0, 0));
                body.setColorAt(0.5, QColor(255, 40, 30));
                body.setColorAt(1, QColor(140, 0, 0));
                p.setPen(Qt::NoPen);
                p.setBrush(body);
                p.drawRect(QRectF(-1.8, 0, 3.6, 9));
                p.setBrush(QColor(255, 210, 60));
                p.drawRect(QRectF(-1.8, 3.5, 3.6, 1.2));
                p.restore();
            }
        }
        // The bottom crackers go off, each flash at its own moment.
        for (int b = 0; b < 3; ++b) {
            // t * 2 makes each burst cycle twice per loop. The three bursts are a third of a cycle
            // apart, and the second string is offset by 0.17.
            const qreal phase = Wrap(t * 2 + b / 3.0 + string * 0.17, 1.0);
            const QPointF c(x0 + sway + (b - 1) * 10, 68 + (b % 2) * 5);
            // Over one cycle the radius grows from 4 to 18 while fade drops from 1 to 0.
            const qreal r = 4 + 14 * phase;
            const qreal fade = 1 - phase;
            NeonPaint::Glow(p, c, r, NeonPaint::WithAlpha(QColor(255, 200, 40), fade));
            p.setPen(QPen(NeonPaint::WithAlpha(QColor(255, 240, 150), fade), 1.0));
            for (int ray = 0; ray < 10; ++ray) {
                // Each ray's angle is jittered by up to one tenth of a turn by Rand(b, ray), which
                // is the same in every frame, so the rays do not flicker.
                const qreal a = TwoPi * (ray + Rand(b, ray)) / 10;
                p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * r * 0.4,
                           c + QPointF(std::cos(a), std::sin(a)) * r);
            }
        }
    }
    // Bits of red paper blown about.
    for (int i = 0; i < 14; ++i) {
        // The paper drifts sideways by up to 10 units and rises one full canvas height per loop,
        // because y falls as t grows before Wrap brings it back in at the bottom.
        const QPointF c(Rand(i, 5) * W + std::sin(TwoPi * (t + Rand(i, 6))) * 10,
                        Wrap(Rand(i, 7) * H - t * H, H));
        p.save();
        p.translate(c);
        // Two whole turns per loop keep the spin seamless at t = 1.
        p.rotate(360 * (t * 2 + Rand(i, 8)));
        p.fillRect(QRectF(-1.5, -1, 3, 2), QColor(230, 20, 20));
        p.restore();
    }
}

} // namespace

// Entries are indexed by the same scene index as Infos, so both tables must list scenes in the
// same order.
const NeonGifPainter::Scene NeonGifPainter::Scenes[Count] = {
    &NeonGifPainter::Lucky,
    &NeonGifPainter::Lantern,
    &NeonGifPainter::FirecrackersWhite,
    &NeonGifPainter::FirecrackersTransparent,
    &NeonGifPainter::Congratulations,
    &NeonGifPainter::Fireworks,
    &NeonGifPainter::FlashingHeart,
    &NeonGifPainter::HappyHolidays,
    &NeonGifPainter::FlowerFly,
    &NeonGifPainter::FlowerButterfly,
    &NeonGifPainter::Geese,
    &NeonGifPainter::AutumnThick,
    &NeonGifPainter::Dragonfly,
    &NeonGifPainter::ChineseDragon,
    &NeonGifPainter::ShinyLeaves,
    &NeonGifPainter::Hearts,
    &NeonGifPainter::AllIsLove,
    &NeonGifPainter::LotusPond,
    &NeonGifPainter::BrightNightSky,
    &NeonGifPainter::CloudsFly,
};

// Each entry's second value is the frame count that Frame divides by to get t. Its order must
// match Scenes.
const NeonGifPainter::Info NeonGifPainter::Infos[Count] = {
    {"Lucky", 16, 100},
    {"Lantern", 16, 100},
    {"Firecrackers (White background)", 12, 80},
    {"Firecrackers (Transparent background)", 12, 80},
    {"Congratulations", 16, 100},
    {"Fireworks", 16, 100},
    {"Flashing Heart", 12, 100},
    {"Happy Holidays", 16, 100},
    {"Flower Fly", 16, 100},
    {"Flower Butterfly", 16, 100},
    {"Goose Goose Goose", 16, 100},
    {"Autumn Thick", 16, 100},
    {"Dragonfly", 16, 100},
    {"Chinese Dragon", 16, 100},
    {"Shiny Leaves", 16, 100},
    {"Heart", 16, 100},
    {"All Is Love", 12, 100},
    {"Lotus Pond", 16, 100},
    {"Bright Night Sky", 16, 100},
    {"Clouds Fly", 20, 100},
};

NeonGifPainter::Info NeonGifPainter::Describe(int index)
{
    // An index outside [0, Count) yields a null name and zeros, which callers can test for.
    return index >= 0 && index < Count ? Infos[index] : Info{nullptr, 0, 0};
}

// Returns a blank transparent image of the requested size for an unknown index.
QImage NeonGifPainter::Frame(int index, int frame, const QSize &size)
{
    // The image is painted in premultiplied format, which is QPainter's fast path, and converted
    // to plain ARGB32 on return.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // Clearing to transparent first matters for FirecrackersTransparent, which paints no
    // background of its own.
    image.fill(Qt::transparent);
    if (index < 0 || index >= Count)
        return image.convertToFormat(QImage::Format_ARGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Maps the 160 by 80 canvas onto size. An output with a different aspect ratio stretches the
    // scene.
    p.scale(size.width() / W, size.height() / H);
    // For frames 0 to frames - 1, t covers [0, 1). For example, frame 6 of 12 gives t = 0.5.
    Scenes[index](p, qreal(frame) / Infos[index].frames);
    // Painting has to be finished before the image is converted.
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Gold rays turning behind a gold diamond with the word on red.
void NeonGifPainter::Lucky(QPainter &p, qreal t)
{
    p.fillRect(QRectF(0, 0, W, H), QColor(170, 0, 10));
    const QPointF c(W / 2, H / 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 40, 30));
    for (int i = 0; i < 16; ++i) {
        // Sixteen wedges, each 11.25 degrees wide and spaced 22.5 degrees apart, advance one
        // spacing per loop, so the pattern at t = 1 matches t = 0. drawPie takes sixteenths of a
        // degree, truncated to int. The 120-unit radius covers the corners, which are about 89
        // units from the centre.
        const qreal a = 360.0 / 16 * (i + t);
        p.drawPie(QRectF(c.x() - 120, c.y() - 120, 240, 240), int(a * 16), int(360.0 / 32 * 16));
    }
    NeonPaint::Glow(p, c, 40, QColor(255, 220, 90, 200));
    p.save();
    p.translate(c);
    // Rotating the painter by 45 degrees turns the squares below into a diamond.
    p.rotate(45);
    // This gradient only strokes the inner square's border.
    QLinearGradient gold(-22, -22, 22, 22);
    gold.setColorAt(0, QColor(255, 240, 150));
    gold.setColorAt(0.5, QColor(255, 190, 20));
    gold.setColorAt(1, QColor(190, 110, 0));
    p.setPen(QPen(QColor(255, 235, 140), 1.5));
    p.setBrush(QColor(200, 0, 10));
    p.drawRect(QRectF(-24, -24, 48, 48));
    p.setPen(QPen(QBrush(gold), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(-20, -20, 40, 40));
    p.restore();
    QLinearGradient shine(0, 0, W, 0);
    // For t in [0, 1), t * 1.6 stays below 1.6, so sweep runs from -0.3 to 1.3. qBound holds the
    // highlight at the left edge for the first part of the loop and at the right edge near its
    // end, which leaves a pause between passes.
    const qreal sweep = Wrap(t * 1.6, 1.6) - 0.3;
    shine.setColorAt(0, QColor(255, 190, 20));
    shine.setColorAt(qBound<qreal>(0, sweep, 1), QColor(255, 255, 220));
    shine.setColorAt(1, QColor(255, 190, 20));
    Title(p, QRectF(0, 0, W, H), QStringLiteral("LUCKY"), 17, shine, QColor(120, 40, 0));
    Sparkles(p, t, 12, 11, QColor(255, 240, 170));
}

// Red lanterns swinging on their cords at night.
void NeonGifPainter::Lantern(QPainter &p, qreal t)
{
    Sky(p, QColor(10, 10, 40), QColor(40, 10, 40));
    for (int i = 0; i < 3; ++i) {
        const qreal x = 30 + i * 50;
        // Three lanterns at x 30, 80 and 130 swing plus or minus 9 degrees, each 2.1 radians out
        // of phase.
        const qreal swing = std::sin(TwoPi * t + i * 2.1) * 9;
        p.save();
        p.translate(x, 0);
        // Rotating before the move down to the body makes each lantern pivot about the top of its
        // cord. Odd lanterns hang 6 units lower.
        p.rotate(swing);
        p.setPen(QPen(QColor(200, 160, 60), 1));
        p.drawLine(QPointF(0, 0), QPointF(0, 22 + (i % 2) * 6));
        p.translate(0, 38 + (i % 2) * 6);
        NeonPaint::Glow(p, QPointF(0, 0), 30, QColor(255, 80, 30, 150));
        QRadialGradient body(QPointF(-4, -4), 22);
        body.setColorAt(0, QColor(255, 120, 60));
        body.setColorAt(0.6, QColor(220, 20, 20));
        body.setColorAt(1, QColor(130, 0, 0));
        p.setPen(QPen(QColor(255, 190, 60), 0.8));
        p.setBrush(body);
        p.drawEllipse(QPointF(0, 0), 15, 12);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(0, 0), 8, 12);
        p.drawLine(QPointF(0, -12), QPointF(0, 12));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 200, 50));
        p.drawRoundedRect(QRectF(-7, -15, 14, 4), 1, 1);
        p.drawRoundedRect(QRectF(-7, 11, 14, 4), 1, 1);
        p.setPen(QPen(QColor(255, 200, 50), 1));
        for (int k = -2; k <= 2; ++k)
            p.drawLine(QPointF(k * 1.5, 15), QPointF(k * 1.5 + swing * 0.1, 24));
        p.restore();
    }
    Sparkles(p, t, 8, 21, QColor(255, 230, 180));
}

// Draws the firecrackers over a solid white background.
void NeonGifPainter::FirecrackersWhite(QPainter &p, qreal t)
{
    p.fillRect(QRectF(0, 0, W, H), Qt::white);
    Firecrackers(p, t);
}

// Leaves everything outside the firecrackers as Frame's transparent fill.
void NeonGifPainter::FirecrackersTransparent(QPainter &p, qreal t)
{
    Firecrackers(p, t);
}

// A shimmering title under falling confetti.
void NeonGifPainter::Congratulations(QPainter &p, qreal t)
{
    Sky(p, QColor(70, 0, 90), QColor(150, 0, 60));
    for (int i = 0; i < 40; ++i) {
        // Forty confetti pieces, each with a fixed start and hue, fall one canvas height per loop
        // and sway by 3 units.
        const QPointF c(Rand(i, 31) * W + std::sin(TwoPi * (t + Rand(i, 32))) * 3,
                        Wrap(Rand(i, 33) * H + t * H, H));
        p.save();
        p.translate(c);
        p.rotate(360 * (t + Rand(i, 34)));
        // Scaling x by a cosine that passes through zero and goes negative makes each piece look
        // as if it flips over, twice per loop.
        p.scale(std::cos(TwoPi * (t * 2 + Rand(i, 35))), 1);
        p.fillRect(QRectF(-2, -1.2, 4, 2.4), QColor::fromHsvF(Rand(i, 36), 0.8, 1));
        p.restore();
    }
    QLinearGradient gold(0, 30, 0, 50);
    gold.setColorAt(0, QColor(255, 250, 200));
    gold.setColorAt(0.5, QColor(255, 200, 40));
    gold.setColorAt(1, QColor(220, 120, 0));
    Title(p, QRectF(0, 0, W, H), QStringLiteral("CONGRATULATIONS"), 13, gold, QColor(90, 0, 40));
    Sparkles(p, t, 10, 37, Qt::white);
}

// Shells bursting over a city skyline.
void NeonGifPainter::Fireworks(QPainter &p, qreal t)
{
    Sky(p, QColor(0, 0, 20), QColor(20, 10, 50));
    for (int b = 0; b < 4; ++b) {
        // The four shells are a quarter loop apart, so one is always at a different stage.
        const qreal age = Wrap(t + b / 4.0, 1.0);
        const QPointF c(25 + b * 37, 22 + (b % 2) * 12);
        const QColor colour = QColor::fromHsvF(Rand(b, 41), 0.9, 1);
        // For the first 0.2 of its age, a shell's glowing head climbs linearly from the bottom
        // edge to its burst point.
        if (age < 0.2) {
            const QPointF head(c.x(), H - (H - c.y()) * age / 0.2);
            NeonPaint::Glow(p, head, 3, QColor(255, 230, 150));
            continue;
        }
        // a re-spans the rest of the age as [0, 1). The radius eases out as 22 * (1 - (1 - a)²),
        // so at a = 0.5 it is 16.5. fade stays 1 until a = 0.6, then falls linearly to 0.
        const qreal a = (age - 0.2) / 0.8;
        const qreal r = 22 * (1 - (1 - a) * (1 - a));
        const qreal fade = a < 0.6 ? 1 : (1 - a) / 0.4;
        if (a < 0.15)
            NeonPaint::Glow(p, c, 14, NeonPaint::WithAlpha(Qt::white, 1 - a / 0.15));
        for (int k = 0; k < 24; ++k) {
            const qreal angle = TwoPi * k / 24;
            // Sparks sink by 8 * a² so the burst droops as it ages.
            const QPointF spark = c + QPointF(std::cos(angle), std::sin(angle)) * r + QPointF(0, a * a * 8);
            p.setPen(QPen(NeonPaint::WithAlpha(colour, fade * 0.6), 1));
            p.drawLine(c + (spark - c) * 0.7, spark);
            NeonPaint::Glow(p, spark, 2.2, NeonPaint::WithAlpha(colour.lighter(130), fade));
        }
    }
    // The skyline is drawn after the bursts so the buildings cover anything below them. Twelve
    // blocks 14 units apart get fixed random heights.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(5, 5, 15));
    for (int i = 0; i < 12; ++i)
        p.drawRect(QRectF(i * 14, H - 6 - Rand(i, 43) * 12, 13, 20));
}

// A big heart beating and flashing.
void NeonGifPainter::FlashingHeart(QPainter &p, qreal t)
{
    p.fillRect(QRectF(0, 0, W, H), QColor(20, 0, 10));
    // beat = sin²(2πt) peaks at t = 0.25 and 0.75, giving two beats per loop. The glow, the fill
    // brightness and the heart size all grow with it.
    const qreal beat = std::pow(std::sin(TwoPi * t), 2);
    const QPointF c(W / 2, H / 2 + 2);
    NeonPaint::Glow(p, c, 30 + 14 * beat, QColor(255, 40, 90, int(120 + 120 * beat)));
    QRadialGradient fill(c + QPointF(-8, -8), 40);
    fill.setColorAt(0, QColor(255, 150, 170));
    fill.setColorAt(0.5, QColor(240, 20, 60).lighter(100 + int(40 * beat)));
    fill.setColorAt(1, QColor(150, 0, 30));
    p.setPen(QPen(QColor(255, 200, 210), 1.5));
    p.setBrush(fill);
    p.drawPath(HeartPath(c, 44 + 10 * beat));
    for (int i = 0; i < 6; ++i) {
        // The six small hearts orbit an ellipse of 62 by 30. They turn half a circle per loop,
        // which is a multiple of their 60-degree spacing, so the ring looks the same at t = 1.
        // Their alpha runs opposite to the beat, from 255 down to 100.
        const qreal a = TwoPi * (i / 6.0 + t / 2);
        const QPointF small = c + QPointF(std::cos(a) * 62, std::sin(a) * 30);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 90, 140, int(100 + 155 * (1 - beat))));
        p.drawPath(HeartPath(small, 8));
    }
}

// The greeting with snow falling and a row of fir trees.
void NeonGifPainter::HappyHolidays(QPainter &p, qreal t)
{
    Sky(p, QColor(0, 20, 50), QColor(0, 60, 60));
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 7; ++i) {
        const qreal x = 10 + i * 24;
        QPainterPath tree;
        // Seven trees 24 units apart. Odd trees are 6 units taller, and each has a light at its
        // tip.
        tree.moveTo(x, H - 24 - (i % 2) * 6);
        tree.lineTo(x + 9, H);
        tree.lineTo(x - 9, H);
        tree.closeSubpath();
        p.setBrush(QColor(0, 110 + (i % 3) * 20, 50));
        p.drawPath(tree);
        // Each light switches colour every quarter loop, and neighbours always show opposite
        // colours because i shifts the phase by one.
        p.setBrush(std::fmod(t * 4 + i, 2.0) < 1 ? QColor(255, 220, 60) : QColor(255, 60, 60));
        p.drawEllipse(QPointF(x, H - 24 - (i % 2) * 6), 1.6, 1.6);
    }
    QLinearGradient festive(0, 0, W, 0);
    festive.setColorAt(0, QColor(255, 40, 40));
    festive.setColorAt(0.5, QColor(255, 255, 255));
    festive.setColorAt(1, QColor(40, 220, 80));
    Title(p, QRectF(0, 4, W, 40), QStringLiteral("HAPPY HOLIDAYS"), 16, festive, QColor(0, 30, 20));
    // The snow is drawn after the title, so it falls in front of it. No pen is set here, so the
    // flakes keep the pen that Title left on the painter.
    p.setBrush(Qt::white);
    for (int i = 0; i < 45; ++i) {
        const qreal r = 0.6 + Rand(i, 51) * 1.2;
        const QPointF c(Wrap(Rand(i, 52) * W + std::sin(TwoPi * (t + Rand(i, 53))) * 3, W),
                        Wrap(Rand(i, 54) * H + t * H * (1 + int(Rand(i, 55) * 2)), H));
        p.drawEllipse(c, r, r);
    }
}

// Pink petals gusting across a spring sky.
void NeonGifPainter::FlowerFly(QPainter &p, qreal t)
{
    Sky(p, QColor(120, 190, 255), QColor(255, 210, 235));
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 30; ++i) {
        // laps is 1 or 2 whole crossings per loop. Whole numbers keep the motion, the bob and the
        // spin seamless.
        const int laps = 1 + int(Rand(i, 61) * 2);
        // x wraps over W + 10 and is shifted by -5, so each petal leaves the canvas fully before
        // it re-enters on the left.
        const QPointF c(Wrap(Rand(i, 62) * W + t * (W + 10) * laps, W + 10) - 5,
                        Wrap(Rand(i, 63) * H + t * H, H) + std::sin(TwoPi * (t * laps + Rand(i, 64))) * 4);
        p.save();
        p.translate(c);
        p.rotate(360 * (t * laps + Rand(i, 65)));
        // Squashing y between 0.4 and 1 at twice the loop rate makes the petals tumble.
        p.scale(1, 0.4 + 0.6 * std::abs(std::cos(TwoPi * (t * 2 + Rand(i, 66)))));
        QRadialGradient petal(QPointF(0, 0), 4);
        petal.setColorAt(0, QColor(255, 240, 245));
        petal.setColorAt(1, QColor(255, 120, 170));
        p.setBrush(petal);
        p.drawPath(LeafPath(7 + Rand(i, 67) * 3));
        p.restore();
    }
}

// Flowers in the grass and a butterfly fluttering over them.
void NeonGifPainter::FlowerButterfly(QPainter &p, qreal t)
{
    Sky(p, QColor(150, 220, 255), QColor(120, 200, 90));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 150, 40));
    p.drawRect(QRectF(0, H - 16, W, 16));
    for (int i = 0; i < 6; ++i) {
        const QPointF c(14 + i * 27, H - 18 - (i % 2) * 8);
        p.setPen(QPen(QColor(40, 120, 30), 1.2));
        p.drawLine(c, QPointF(c.x(), H));
        p.setPen(Qt::NoPen);
        const QColor petal =
            QColor::fromHsvF(std::fmod(Rand(i, 71) * 0.2 + (i % 2 ? 0.85 : 0.05), 1.0), 0.7, 1);
        for (int k = 0; k < 6; ++k) {
            const qreal a = TwoPi * k / 6 + std::sin(TwoPi * t + i) * 0.1;
            p.setBrush(petal);
            p.drawEllipse(c + QPointF(std::cos(a), std::sin(a)) * 4, 3, 3);
        }
        p.setBrush(QColor(255, 210, 0));
        p.drawEllipse(c, 2.5, 2.5);
    }
    // x follows sin(2πt) and y follows sin(4πt), which traces a figure eight once per loop.
    const QPointF body(W / 2 + std::sin(TwoPi * t) * 50, 30 + std::sin(2 * TwoPi * t) * 10);
    // |cos(8πt)| has a period of one eighth of the loop, so the wings beat eight times per loop,
    // narrowing to a quarter of their width.
    const qreal flap = 0.25 + 0.75 * std::abs(std::cos(TwoPi * t * 4));
    p.save();
    p.translate(body);
    p.scale(1.6, 1.6);
    p.rotate(std::cos(TwoPi * t) * 20);
    for (int side = -1; side <= 1; side += 2) {
        p.save();
        // side -1 mirrors the wing drawing onto the left, and flap narrows both wings in x about
        // the body.
        p.scale(side * flap, 1);
        QLinearGradient wing(0, -10, 12, 8);
        wing.setColorAt(0, QColor(255, 150, 0));
        wing.setColorAt(1, QColor(200, 40, 160));
        p.setBrush(wing);
        p.setPen(QPen(QColor(60, 20, 40), 0.8));
        p.drawEllipse(QPointF(6, -5), 7, 6);
        p.drawEllipse(QPointF(5, 5), 5, 4);
        p.restore();
    }
    p.setPen(QPen(QColor(40, 20, 20), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, -7), QPointF(0, 8));
    p.restore();
}

// Three white geese bobbing along on the water.
void NeonGifPainter::Geese(QPainter &p, qreal t)
{
    Sky(p, QColor(140, 210, 255), QColor(210, 240, 255));
    QLinearGradient water(0, 45, 0, H);
    water.setColorAt(0, QColor(40, 140, 210));
    water.setColorAt(1, QColor(10, 70, 150));
    p.fillRect(QRectF(0, 45, W, H - 45), water);
    p.setPen(QPen(QColor(200, 235, 255), 1));
    for (int row = 0; row < 4; ++row) {
        const qreal y = 50 + row * 8;
        for (int k = 0; k < 6; ++k) {
            // Six dashes per row, 32 units apart, wrap over 192 = 6 * 32. They shift one spacing
            // per loop, so the water looks the same at t = 1. The -16 offset lets dashes slide off
            // the left edge.
            const qreal x = Wrap(k * 32 + row * 13 - t * 32, 192) - 16;
            p.drawLine(QPointF(x, y), QPointF(x + 8, y));
        }
    }
    for (int g = 0; g < 3; ++g) {
        // Each goose travels W + 40 per loop and wraps with a -20 offset, so it swims fully off
        // one side before appearing at the other. It bobs 1.5 units twice per loop.
        const qreal x = Wrap(20 + g * 55 + t * (W + 40), W + 40) - 20;
        const qreal y = 52 + std::sin(TwoPi * (t * 2 + g / 3.0)) * 1.5;
        p.save();
        p.translate(x, y);
        p.setPen(QPen(QColor(120, 120, 130), 0.8));
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(0, 0), 11, 6);
        QPainterPath neck;
        neck.moveTo(6, -2);
        neck.cubicTo(12, -6, 6, -12, 10, -17);
        p.setPen(QPen(Qt::white, 3.5, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(neck);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(11, -17), 3, 2.6);
        p.setBrush(QColor(255, 140, 0));
        QPainterPath beak;
        beak.moveTo(13, -18);
        beak.lineTo(18, -16.5);
        beak.lineTo(13, -15.5);
        p.drawPath(beak);
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(11.5, -17.8), 0.7, 0.7);
        p.setBrush(QColor(230, 230, 235));
        p.drawEllipse(QPointF(-3, -1), 6, 3);
        p.restore();
    }
}

// Maple leaves drifting down through warm light.
void NeonGifPainter::AutumnThick(QPainter &p, qreal t)
{
    Sky(p, QColor(255, 170, 60), QColor(150, 40, 20));
    NeonPaint::Glow(p, QPointF(W * 0.8, H * 0.2), 50, QColor(255, 240, 170, 200));
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 22; ++i) {
        // Leaves drift one canvas width leftward and H + 10 downward per loop, with a -5 offset so
        // they enter and leave beyond the edges.
        const QPointF c(Wrap(Rand(i, 81) * W + std::sin(TwoPi * (t + Rand(i, 82))) * 8 - t * W, W),
                        Wrap(Rand(i, 83) * H + t * (H + 10), H + 10) - 5);
        p.save();
        p.translate(c);
        // Odd leaves spin clockwise and even leaves anticlockwise, one whole turn per loop.
        p.rotate(360 * (t + Rand(i, 84)) * (i % 2 ? 1 : -1));
        p.scale(1, 0.5 + 0.5 * std::abs(std::cos(TwoPi * (t + Rand(i, 85)))));
        // The hue range [0, 0.12] keeps leaves between red and orange.
        p.setBrush(QColor::fromHsvF(0.0 + Rand(i, 86) * 0.12, 0.9, 0.75 + Rand(i, 87) * 0.25));
        p.drawPath(MapleLeafPath(4 + Rand(i, 88) * 3));
        p.restore();
    }
}

// A dragonfly hovering over reeds, wings flickering.
void NeonGifPainter::Dragonfly(QPainter &p, qreal t)
{
    Sky(p, QColor(170, 230, 255), QColor(60, 170, 160));
    for (int i = 0; i < 9; ++i) {
        const qreal x = 8 + i * 18;
        const qreal lean = std::sin(TwoPi * t + i) * 3;
        QPainterPath reed;
        reed.moveTo(x, H);
        // Nine reeds, with tops 0, 8 or 16 units higher by i % 3, lean up to 3 units at the tip.
        reed.quadTo(x, H - 25, x + lean, H - 40 - (i % 3) * 8);
        p.setPen(QPen(QColor(30, 120 + (i % 2) * 30, 40), 2, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(reed);
    }
    // The same figure-eight path as the butterfly, but 45 wide and 8 tall.
    const QPointF c(W / 2 + std::sin(TwoPi * t) * 45, 30 + std::sin(2 * TwoPi * t) * 8);
    p.save();
    p.translate(c);
    // x moves as sin(2πt), so its velocity has the sign of cos(2πt). Flipping the x scale on that
    // sign keeps the insect facing the way it flies.
    p.scale(std::cos(TwoPi * t) > 0 ? 1.4 : -1.4, 1.4);
    // Every sixteenth of a loop the wings shrink to 0.6 of their height to flicker. The upper
    // wings keep their lower edge at -0.5 as they shrink.
    const qreal flicker = std::fmod(t * 16, 2.0) < 1 ? 1.0 : 0.6;
    p.setPen(QPen(QColor(255, 255, 255, 180), 0.5));
    p.setBrush(QColor(220, 245, 255, 140));
    for (int side = -1; side <= 1; side += 2) {
        p.drawEllipse(QRectF(-2, side > 0 ? 0.5 : -4.5 * flicker - 0.5, 12, 4 * flicker));
        p.drawEllipse(QRectF(-11, side > 0 ? 0.5 : -4 * flicker - 0.5, 10, 3.5 * flicker));
    }
    // The body is drawn after the wings, so it covers their roots.
    p.setPen(Qt::NoPen);
    QLinearGradient body(-20, 0, 8, 0);
    body.setColorAt(0, QColor(0, 90, 200));
    body.setColorAt(1, QColor(0, 200, 220));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(-22, -1, 26, 2.2), 1, 1);
    p.drawEllipse(QPointF(5, 0), 2.8, 2.4);
    p.restore();
}

// A golden dragon winding through the clouds on red.
void NeonGifPainter::ChineseDragon(QPainter &p, qreal t)
{
    p.fillRect(QRectF(0, 0, W, H), QColor(170, 0, 0));
    p.setPen(QPen(QColor(230, 80, 40), 1.2));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 5; ++i) {
        // Five cloud curls 40 units apart wrap over 200 and move one spacing per loop, which keeps
        // the loop seamless.
        const QPointF c(Wrap(i * 40 - t * 40, 200) - 20, 15 + (i % 2) * 50);
        p.drawArc(QRectF(c.x() - 8, c.y() - 5, 16, 10), 0, 180 * 16);
        p.drawArc(QRectF(c.x() - 2, c.y() - 2, 8, 6), 180 * 16, 180 * 16);
    }
    const int segments = 26;
    const qreal head = 130;
    // Segments are drawn from the tail, k = 26, down to the neck, k = 0, so each one nearer the
    // head overlaps the one behind it.
    for (int k = segments; k >= 0; --k) {
        const qreal x = head - k * 4.6;
        // The phase lags by k / 13, so a wave travels from head to tail, and the 27 segments span
        // two full wavelengths. Radius tapers from 7.5 to 7.5 - 26 * 0.16 = 3.34.
        const qreal y = H / 2 + std::sin(TwoPi * (t - k / 13.0)) * 14;
        const qreal r = 7.5 - k * 0.16;
        QRadialGradient scale(QPointF(x - 2, y - 2), r * 1.4);
        scale.setColorAt(0, QColor(255, 245, 160));
        scale.setColorAt(0.6, QColor(255, 190, 20));
        scale.setColorAt(1, QColor(180, 100, 0));
        p.setPen(QPen(QColor(140, 60, 0), 0.6));
        p.setBrush(scale);
        p.drawEllipse(QPointF(x, y), r, r);
        // A spike rises from every third segment.
        if (k % 3 == 0) {
            p.setPen(QPen(QColor(255, 100, 20), 1.2));
            p.drawLine(QPointF(x, y - r), QPointF(x - 2, y - r - 3));
        }
    }
    // Uses the same formula as segment k = 0, so the head stays on the neck.
    const qreal hy = H / 2 + std::sin(TwoPi * t) * 14;
    p.setPen(QPen(QColor(140, 60, 0), 0.8));
    p.setBrush(QColor(255, 200, 30));
    p.drawEllipse(QPointF(head + 6, hy), 10, 7.5);
    p.setBrush(QColor(230, 40, 0));
    p.drawEllipse(QPointF(head + 14, hy + 2), 4.5, 3);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(head + 8, hy - 3), 2.4, 2.4);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(head + 8.6, hy - 3), 1.1, 1.1);
    p.setPen(QPen(QColor(255, 230, 120), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(head + 4, hy - 6), QPointF(head - 2, hy - 13));
    p.drawLine(QPointF(head + 8, hy - 7), QPointF(head + 5, hy - 14));
    QPainterPath whisker;
    whisker.moveTo(head + 16, hy + 1);
    whisker.cubicTo(head + 24, hy - 4 + std::sin(TwoPi * t * 2) * 3, head + 20, hy + 8, head + 28, hy + 6);
    p.setBrush(Qt::NoBrush);
    p.drawPath(whisker);
    // The pearl ahead of the dragon pulses between radius 4 and 8, twice per loop.
    NeonPaint::Glow(p, QPointF(head + 26, hy - 10), 6 + 2 * std::sin(TwoPi * t * 2),
                    QColor(255, 255, 200, 220));
}

// Rows of leaves with a gleam sweeping over them.
void NeonGifPainter::ShinyLeaves(QPainter &p, qreal t)
{
    p.fillRect(QRectF(0, 0, W, H), QColor(0, 40, 15));
    for (int j = 0; j < 5; ++j) {
        for (int i = 0; i < 10; ++i) {
            // Five rows of ten leaves 16 units apart, with odd rows shifted 8 units to form a
            // staggered grid.
            const QPointF c(8 + i * 16 + (j % 2) * 8, 8 + j * 16);
            const qreal gleam =
                std::max<qreal>(0, 1 - std::abs(Wrap((c.x() + c.y()) / 240 - t, 1.0) - 0.5) * 6);
            p.save();
            p.translate(c);
            p.rotate(35 + (i + j) % 3 * 25 + std::sin(TwoPi * t + i + j) * 6);
            QLinearGradient leaf(-8, 0, 8, 0);
            leaf.setColorAt(0, QColor(20, 120 + int(80 * gleam), 40));
            leaf.setColorAt(1, QColor(int(120 * gleam), 200, int(60 + 140 * gleam)));
            p.setPen(QPen(QColor(150, 255, 150, 120 + int(135 * gleam)), 0.8));
            p.setBrush(leaf);
            p.drawPath(LeafPath(16));
            p.drawLine(QPointF(-7, 0), QPointF(7, 0));
            p.restore();
            // The glow is drawn after restore, so it uses untransformed canvas coordinates around
            // c.
            if (gleam > 0.8)
                NeonPaint::Glow(p, c, 6, QColor(255, 255, 220, 200));
        }
    }
}

// Hearts of every size floating up.
void NeonGifPainter::Hearts(QPainter &p, qreal t)
{
    Sky(p, QColor(255, 160, 200), QColor(230, 40, 110));
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 24; ++i) {
        const qreal size = 5 + Rand(i, 91) * 12;
        const QPointF c(Rand(i, 92) * W + std::sin(TwoPi * (t + Rand(i, 93))) * 4,
                        Wrap(Rand(i, 94) * (H + 20) - t * (H + 20), H + 20) - 10);
        QRadialGradient fill(c - QPointF(size * 0.2, size * 0.2), size);
        fill.setColorAt(0, QColor(255, 230, 240));
        fill.setColorAt(1, QColor::fromHsvF(0.92 + Rand(i, 95) * 0.07, 0.85, 0.95));
        p.setBrush(fill);
        p.drawPath(HeartPath(c, size));
    }
}

// The words among pulsing hearts.
void NeonGifPainter::AllIsLove(QPainter &p, qreal t)
{
    Sky(p, QColor(120, 0, 90), QColor(220, 0, 100));
    // pulse cycles twice per loop between 0 and 1.
    const qreal pulse = 0.5 + 0.5 * std::sin(TwoPi * t * 2);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 10; ++i) {
        const QPointF c(8 + i * 16, i % 2 ? 10 : 70);
        // Odd hearts on the top row follow pulse, and even hearts on the bottom row follow 1 -
        // pulse, so the two rows beat in turn.
        p.setBrush(QColor(255, 120, 180, 150 + int(100 * (i % 2 ? pulse : 1 - pulse))));
        p.drawPath(HeartPath(c, 8 + 3 * (i % 2 ? pulse : 1 - pulse)));
    }
    NeonPaint::Glow(p, QPointF(W / 2, H / 2), 60, QColor(255, 120, 200, int(90 + 80 * pulse)));
    QLinearGradient fill(0, 28, 0, 52);
    fill.setColorAt(0, Qt::white);
    fill.setColorAt(1, QColor(255, 170, 210));
    Title(p, QRectF(0, 0, W, H), QStringLiteral("ALL IS LOVE"), 19, fill, QColor(150, 0, 70));
    Sparkles(p, t, 8, 97, Qt::white);
}

// Lotus flowers on their pads, ripples spreading.
void NeonGifPainter::LotusPond(QPainter &p, qreal t)
{
    Sky(p, QColor(0, 90, 100), QColor(0, 50, 70));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        const QPointF c(30 + i * 50, 40 + (i % 2) * 20);
        // Three ripples, staggered by a third of a loop, grow from 0 to 30. Their alpha falls from
        // 200 to 0 as they grow, and each is flattened to 0.4 of its height.
        const qreal r = Wrap(t + i / 3.0, 1.0) * 30;
        p.setPen(QPen(QColor(160, 230, 230, int(200 * (1 - r / 30))), 0.8));
        p.drawEllipse(c, r, r * 0.4);
    }
    for (int i = 0; i < 7; ++i) {
        const QPointF c(12 + i * 23, 50 + (i % 3) * 9 + std::sin(TwoPi * t + i) * 1.2);
        p.setPen(QPen(QColor(20, 90, 30), 0.8));
        p.setBrush(QColor(40, 150, 50));
        // drawPie starting at 20 degrees with a 320-degree span leaves a 40-degree notch centred
        // on the rightward axis, giving each pad its cut.
        p.drawPie(QRectF(c.x() - 11, c.y() - 5, 22, 10), 20 * 16, 320 * 16);
    }
    for (int i = 0; i < 3; ++i) {
        const QPointF c(35 + i * 45, 44 + (i % 2) * 10 + std::sin(TwoPi * t + i * 2) * 1.5);
        NeonPaint::Glow(p, c + QPointF(0, -5), 16, QColor(255, 150, 200, 120));
        for (int k = 0; k < 7; ++k) {
            p.save();
            p.translate(c);
            // Seven petals fan from -75 to +75 degrees in 25-degree steps. Each ellipse extends up
            // from the flower's centre before it is rotated.
            p.rotate(-75 + k * 25);
            QLinearGradient petal(0, 0, 0, -12);
            petal.setColorAt(0, QColor(255, 240, 245));
            petal.setColorAt(1, QColor(255, 80, 150));
            p.setPen(QPen(QColor(200, 40, 110), 0.5));
            p.setBrush(petal);
            p.drawEllipse(QRectF(-2.6, -13, 5.2, 13));
            p.restore();
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 220, 60));
        p.drawEllipse(c + QPointF(0, -2), 2.5, 1.5);
    }
}

// Twinkling stars, a moon and a shooting star.
void NeonGifPainter::BrightNightSky(QPainter &p, qreal t)
{
    Sky(p, QColor(0, 0, 25), QColor(20, 30, 90));
    for (int i = 0; i < 60; ++i) {
        const QPointF c(Rand(i, 101) * W, Rand(i, 102) * H);
        // Each star twinkles 1, 2 or 3 whole times per loop, with a fixed phase, so the twinkling
        // loops seamlessly.
        const qreal twinkle = 0.5 + 0.5 * std::sin(TwoPi * (t * (1 + int(Rand(i, 103) * 3)) + Rand(i, 104)));
        const qreal size = 0.6 + Rand(i, 105) * 1.6;
        NeonPaint::Glow(p, c, size * (1.5 + 2 * twinkle), QColor(255, 255, 230, int(80 + 175 * twinkle)));
        // Only stars with size above 1.6 also get a four-point glint, whose length follows the
        // twinkle.
        if (size > 1.6) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 240, int(120 + 135 * twinkle)));
            p.drawPath(StarPath(c, size * 2.5 * twinkle + 0.5, 0.4, 4, 0));
        }
    }
    NeonPaint::Glow(p, QPointF(128, 20), 22, QColor(255, 250, 200, 120));
    QPainterPath moon;
    moon.addEllipse(QPointF(128, 20), 11, 11);
    QPainterPath bite;
    bite.addEllipse(QPointF(133, 16), 10, 10);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 245, 190));
    // Subtracting a circle offset up and right from the moon's disc leaves a crescent.
    p.drawPath(moon.subtracted(bite));
    // For t in [0, 1), s runs from 0 to just under 1.25, so the shooting star is drawn only while
    // s < 0.5, that is, for t below 0.4. Its head moves from (10, 8) to (110, 38).
    const qreal s = Wrap(t * 1.25, 1.25);
    if (s < 0.5) {
        const QPointF head(10 + s * 200, 8 + s * 60);
        // The tail gradient runs from the head back along the streak, fading from white to fully
        // transparent.
        QLinearGradient tail(head, head - QPointF(24, 7));
        tail.setColorAt(0, Qt::white);
        tail.setColorAt(1, QColor(255, 255, 255, 0));
        p.setPen(QPen(QBrush(tail), 1.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(head, head - QPointF(24, 7));
    }
}

// Fluffy clouds sailing across a blue sky.
void NeonGifPainter::CloudsFly(QPainter &p, qreal t)
{
    Sky(p, QColor(40, 130, 240), QColor(170, 220, 255));
    NeonPaint::Glow(p, QPointF(20, 15), 25, QColor(255, 255, 200, 200));
    for (int i = 0; i < 6; ++i) {
        // Even clouds cross once per loop and odd clouds twice.
        const int laps = 1 + i % 2;
        const qreal size = 12 + Rand(i, 111) * 10;
        // x wraps over W + 60 with a -30 offset, which is wider than the largest cloud, so clouds
        // leave fully before they reappear.
        const qreal x = Wrap(Rand(i, 112) * (W + 60) + t * (W + 60) * laps, W + 60) - 30;
        const QPointF c(x, 15 + Rand(i, 113) * 50);
        // The shading runs from the top of the puffs down to the bottom of the base, fading from
        // white to a pale blue-grey.
        QLinearGradient shade(0, c.y() - size, 0, c.y() + size * 0.4);
        shade.setColorAt(0, Qt::white);
        shade.setColorAt(1, QColor(200, 215, 235));
        p.setPen(Qt::NoPen);
        p.setBrush(shade);
        p.drawPath(CloudPath(c, size));
    }
}
