/*
 * Paints animated neon backgrounds. Draw picks a scene function from a table by its one-based
 * number and hands it a Scene: the painter, the area's size, a unit of one thirty-second of the
 * shorter side, a line width derived from that unit, and the frame number. Each scene derives
 * every position and colour from the frame number and from Random, a hash of the seed and small
 * integers, so nothing is kept from one frame to the next. Most outlines go through Stroke, which
 * layers halo, tube and core and first cuts long lines into short pieces; Dot paints glowing
 * points.
 */
#include "NeonPainter.h"

#include <NeonPaint.h>

#include <QLineF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QtMath>

#include <cmath>

namespace Ro {

namespace {

constexpr qreal Pi = 3.14159265358979323846;
constexpr qreal TwoPi = 2 * Pi;

// The part of v above its floor, in [0, 1) even for negative v: -0.25 gives 0.75, so hues and
// offsets wrap in both directions.
qreal Fraction(qreal v)
{
    return v - std::floor(v);
}

// Linear blend of red, green and blue from a (t = 0) to b (t = 1). The alpha is always a's, so
// tinting towards white keeps a colour's transparency.
QColor Mix(const QColor &a, const QColor &b, qreal t)
{
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t, a.alphaF());
}

// The point radius away from origin at an angle in degrees. Since y grows downwards on screen, the
// angle turns clockwise: 90 points straight down.
QPointF Polar(const QPointF &origin, qreal radius, qreal degrees)
{
    const qreal a = qDegreesToRadians(degrees);
    return origin + QPointF(std::cos(a) * radius, std::sin(a) * radius);
}

// The outline of a diamond centred on c: top, right, bottom, left and top again. The repeated
// first point closes the outline when it is added as a polygon.
QPolygonF Rhombus(const QPointF &c, qreal halfWidth, qreal halfHeight)
{
    return QPolygonF({QPointF(c.x(), c.y() - halfHeight), QPointF(c.x() + halfWidth, c.y()),
                      QPointF(c.x(), c.y() + halfHeight), QPointF(c.x() - halfWidth, c.y()),
                      QPointF(c.x(), c.y() - halfHeight)});
}

// Farthest distance from a point to the area's corners: how far a ray must run to leave it.
qreal Reach(const QPointF &o, qreal w, qreal h)
{
    // Example: o = (10, 50) in a 100 by 60 area gives dx 90 and dy 50, so the reach is about 103.
    const qreal dx = qMax(o.x(), w - o.x());
    const qreal dy = qMax(o.y(), h - o.y());
    return std::hypot(dx, dy);
}

} // namespace

// Draw indexes this table by number - 1, so its order is the numbering of the backgrounds. It must
// hold Count entries for every valid number to reach a function.
const NeonPainter::DrawFunction NeonPainter::Backgrounds[NeonPainter::Count] = {
    &NeonPainter::HorizontalStitching,
    &NeonPainter::VerticalStitching,
    &NeonPainter::FixedDisplay,
    &NeonPainter::RibbonOpeningClosing,
    &NeonPainter::CircularOpeningClosing,
    &NeonPainter::ColorfulFireworks,
    &NeonPainter::RhombicOpeningClosing,
    &NeonPainter::CircularExpansion,
    &NeonPainter::DiamondExtension,
    &NeonPainter::RandomizedCircle,
    &NeonPainter::RandomCrossLine,
    &NeonPainter::RandomFireworks,
    &NeonPainter::SnowFlowerDown,
    &NeonPainter::FallingCoins,
    &NeonPainter::SquareArray,
    &NeonPainter::DiamondArray,
    &NeonPainter::CircularArray,
    &NeonPainter::BubbleMachine,
    &NeonPainter::CurveLine,
    &NeonPainter::AudioBeating,
    &NeonPainter::FanLineGradient,
    &NeonPainter::FanColorGradient,
    &NeonPainter::Windmills,
    &NeonPainter::ColorChange,
    &NeonPainter::CircularScattering,
    &NeonPainter::ConicalLineGradient,
    &NeonPainter::LowerLeftScattering,
    &NeonPainter::TopScattering,
};

NeonPainter::NeonPainter(quint32 seed)
    : m_seed(seed)
{}

void NeonPainter::Draw(QPainter &painter, const QSizeF &size, int number, int frame) const
{
    // An empty area would give a unit of zero, so nothing is painted.
    if (size.isEmpty())
        return;
    // Numbers run from 1 to Count; anything outside that range, zero included, falls back to the
    // first background.
    const int index = number >= 1 && number <= Count ? number - 1 : 0;
    // The unit scales every scene: a 1920 by 1080 area gives 1080 / 32 = 33.75. The line width
    // then grows as the unit to the power 0.75, so 33.75 gives about 14.0; a unit of 1 or less is
    // used as it is.
    const qreal unit = qMin(size.width(), size.height()) / 32.0;
    // Tubes thicken more slowly than the area grows: big screens keep slim, crisp lines, and the
    // glow stays cheap to paint.
    const Scene scene{painter, size.width(), size.height(), unit, unit > 1 ? std::pow(unit, 0.75) : unit,
                      frame};
    // Scenes change the pen, the brush and antialiasing, so the painter is saved and restored
    // around them and returns to the caller as it was.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    (this->*Backgrounds[index])(scene);
    painter.restore();
}

// NeonPaint::Unit turns the seed and three integers into a value that the scenes use as a
// fraction. stream keeps different uses apart, index tells objects apart, and salt (often a cycle
// count) gives an object new values each time it starts over.
qreal NeonPainter::Random(int stream, int index, int salt) const
{
    // splitmix64 over the seed and the three numbers.
    const quint64 x = (quint64(m_seed) << 32) ^ (quint64(quint32(stream)) * 0x9E3779B97F4A7C15ull) ^
                      (quint64(quint32(index)) * 0xBF58476D1CE4E5B9ull) ^
                      (quint64(quint32(salt)) * 0x94D049BB133111EBull);
    return NeonPaint::Unit(x + 0x9E3779B97F4A7C15ull);
}

QColor NeonPainter::Hue(qreal turns, qreal value)
{
    return QColor::fromHsvF(Fraction(turns), 1.0, qBound<qreal>(0, value, 1));
}

// A neon tube: a wide faint halo, the tube and a whitish core. Only the tube is antialiased: the
// halo is too faint and the core lies inside the tube, so their edges do not show, and painting
// them aliased costs a fraction.
void NeonPainter::Stroke(QPainter &p, const QPainterPath &shape, const QColor &colour, qreal width)
{
    const QPainterPath path = ShortSegments(shape);
    // The halo and the core take the colour's alpha, the halo at 0.28 of it, so a fading colour
    // fades all three layers together.
    const qreal alpha = colour.alphaF();
    // Antialiasing is switched off for the halo and the core and back on for the tube, and it
    // stays on for whatever the scene paints next.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.strokePath(path, QPen(NeonPaint::WithAlpha(colour, alpha * 0.28), width * 3.2, Qt::SolidLine,
                            Qt::RoundCap, Qt::RoundJoin));
    p.strokePath(path, QPen(NeonPaint::WithAlpha(Mix(colour, Qt::white, 0.6), alpha), width * 0.4,
                            Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setRenderHint(QPainter::Antialiasing, true);
    p.strokePath(path, QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// Qt's antialiasing rasterizer is several times slower on long slanted lines than on the same
// lines cut into short pieces, so long line segments are cut before stroking.
QPainterPath NeonPainter::ShortSegments(const QPainterPath &path)
{
    // Pieces are at most 40 pixels long: a line of 100 is cut into ceil(100 / 40) = 3 pieces of
    // about 33.
    constexpr qreal MaxLength = 40;
    bool longLine = false;
    // The first pass looks for any straight segment longer than that. Without one, the path is
    // returned as it is and no copy is built.
    for (int i = 1; i < path.elementCount() && !longLine; ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        longLine = e.isLineTo() && QLineF(path.elementAt(i - 1), e).length() > MaxLength;
    }
    if (!longLine)
        return path;
    QPainterPath cut;
    QPointF last;
    // The path is rebuilt element by element. last tracks the end of the previous element, because
    // a segment's length needs its start.
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            cut.moveTo(e);
        } else if (e.isLineTo()) {
            // Each piece ends k / pieces of the way from last, so the final piece lands exactly on
            // the element's point.
            const int pieces = qMax(1, int(std::ceil(QLineF(last, e).length() / MaxLength)));
            for (int k = 1; k <= pieces; ++k)
                cut.lineTo(last + (QPointF(e) - last) * k / pieces);
        } else if (e.isCurveTo() && i + 2 < path.elementCount()) {
            cut.cubicTo(e, path.elementAt(i + 1), path.elementAt(i + 2));
            i += 2;
            last = path.elementAt(i);
            continue;
        }
        last = e;
    }
    return cut;
}

void NeonPainter::Dot(QPainter &p, const QPointF &centre, qreal radius, const QColor &colour)
{
    // Dots under 0.3 pixels are skipped; scenes pass radii that shrink towards zero as things
    // start or fade.
    if (radius < 0.3)
        return;
    // Glow gets the colour and a version mixed 70 percent towards white, with the colour's own
    // alpha.
    NeonPaint::Glow(p, centre, radius, colour,
                    NeonPaint::WithAlpha(Mix(colour, Qt::white, 0.7), colour.alphaF()));
}

// A smooth raised cosine: 0 at frame 0, 1 halfway through the period and 0 again at its end. With
// a period of 48, frame 12 gives 0.5.
qreal NeonPainter::Triangle(int frame, int period)
{
    return 0.5 - 0.5 * std::cos(TwoPi * (frame % period) / period);
}

// Rows of stitches running alternately left and right.
void NeonPainter::HorizontalStitching(const Scene &s) const
{
    // At least three rows, otherwise one per five units. When the height is the shorter side, this
    // is always int(32 / 5) = 6.
    const int rows = qMax(3, int(s.h / (5 * s.u)));
    const qreal dash = 7 * s.u;
    const qreal period = dash + 4 * s.u;
    for (int i = 0; i < rows; ++i) {
        const qreal y = (i + 0.5) * s.h / rows;
        // Odd rows slide right and even rows slide left, by 1.6 units a frame. Fraction keeps the
        // offset within one period, whatever the frame or direction.
        const qreal offset = Fraction((i % 2 ? 1 : -1) * s.f * 1.6 * s.u / period) * period;
        QPainterPath path;
        // Starting one period before the offset covers the left edge even when the offset is near
        // zero.
        for (qreal x = offset - period; x < s.w; x += period) {
            path.moveTo(x, y);
            path.lineTo(x + dash, y);
        }
        // Hues are spread over the rows and drift one full turn every 90 frames.
        Stroke(s.p, path, Hue(qreal(i) / rows + s.f / 90.0), 1.2 * s.lw);
    }
}

// The rows above with x and y swapped: columns of dashes sliding alternately up and down.
void NeonPainter::VerticalStitching(const Scene &s) const
{
    const int columns = qMax(3, int(s.w / (5 * s.u)));
    const qreal dash = 7 * s.u;
    const qreal period = dash + 4 * s.u;
    for (int i = 0; i < columns; ++i) {
        const qreal x = (i + 0.5) * s.w / columns;
        const qreal offset = Fraction((i % 2 ? 1 : -1) * s.f * 1.6 * s.u / period) * period;
        QPainterPath path;
        for (qreal y = offset - period; y < s.h; y += period) {
            path.moveTo(x, y);
            path.lineTo(x, y + dash);
        }
        Stroke(s.p, path, Hue(qreal(i) / columns + s.f / 90.0), 1.2 * s.lw);
    }
}

// Nested neon frames that stay in place and only breathe.
void NeonPainter::FixedDisplay(const Scene &s) const
{
    static const qreal hues[] = {0.0, 0.13, 0.33, 0.55, 0.78};
    for (int k = 0; k < 5; ++k) {
        const qreal inset = (1.5 + k * 3.4) * s.u;
        const QRectF rect(inset, inset, s.w - 2 * inset, s.h - 2 * inset);
        // Insets grow by 3.4 units per frame. Once a rectangle is narrower or lower than two
        // units, it and every inner one are left out.
        if (rect.width() < 2 * s.u || rect.height() < 2 * s.u)
            break;
        QPainterPath path;
        path.addRoundedRect(rect, 2.5 * s.u, 2.5 * s.u);
        // Brightness swings between 0.4 and 1.0, each frame 1.3 radians out of phase with the one
        // outside it.
        Stroke(s.p, path, Hue(hues[k], 0.7 + 0.3 * std::sin(s.f * 0.21 + k * 1.3)), 1.1 * s.lw);
    }
}

// Wavy ribbons that fan out from the middle line and gather back.
void NeonPainter::RibbonOpeningClosing(const Scene &s) const
{
    const qreal open = Triangle(s.f, 48);
    const int ribbons = 5;
    // About 96 points per ribbon, at least a pixel apart. The loop runs one step past the right
    // edge so each curve leaves the area.
    const qreal step = qMax<qreal>(1, s.w / 96);
    for (int k = 0; k < ribbons; ++k) {
        // spread runs -1, -0.5, 0, 0.5 and 1 over the five ribbons. Fully open, the outer ribbons
        // sit 2.5 units from the top and bottom edges.
        const qreal spread = (k - (ribbons - 1) / 2.0) / ((ribbons - 1) / 2.0);
        const qreal base = s.h / 2 + spread * open * (s.h / 2 - 2.5 * s.u);
        const qreal amplitude = (1.2 + 2.5 * open) * s.u;
        QPainterPath path;
        for (qreal x = 0; x <= s.w + step; x += step) {
            const qreal y = base + std::sin(x / s.w * TwoPi * 1.5 + s.f * 0.25 + k) * amplitude;
            if (x == 0)
                path.moveTo(x, y);
            else
                path.lineTo(x, y);
        }
        Stroke(s.p, path, Hue(qreal(k) / ribbons + s.f / 120.0), 1.3 * s.lw);
    }
}

// Concentric circles that open out of the centre together and close again.
void NeonPainter::CircularOpeningClosing(const Scene &s) const
{
    const qreal open = 0.12 + 0.88 * Triangle(s.f, 48); // never quite shut
    // Half the diagonal, so at full opening the outermost circle reaches the corners.
    const qreal reach = std::hypot(s.w, s.h) / 2;
    for (int k = 0; k < 6; ++k) {
        const qreal r = open * reach * (k + 1) / 6;
        if (r < 0.5)
            continue;
        QPainterPath path;
        path.addEllipse(s.Centre(), r, r);
        Stroke(s.p, path, Hue(k / 6.0 + s.f / 100.0), 1.2 * s.lw);
    }
}

// Bursts of many-coloured rays at fixed places, one after the other.
void NeonPainter::ColorfulFireworks(const Scene &s) const
{
    const QPointF places[] = {{0.2, 0.38}, {0.5, 0.6}, {0.8, 0.34}};
    const int period = 30;
    for (int k = 0; k < 3; ++k) {
        // The three bursts are a third of a period apart, so one starts every ten frames. Each new
        // period, t / period, shifts a burst's hue by 0.17.
        const int t = s.f + k * period / 3;
        const qreal age = qreal(t % period) / period;
        const QPointF c(places[k].x() * s.w, places[k].y() * s.h);
        const qreal radius = qMin(s.h * 0.45, s.w * 0.22);
        Burst(s, c, age, radius, k * 0.31 + (t / period) * 0.17, 14, false);
    }
}

void NeonPainter::Burst(const Scene &s, const QPointF &c, qreal age, qreal radius, qreal hue, int rays,
                        bool gravity) const
{
    // Rays slow as they spread: reach = radius * (1 - (1 - age)^2), so at age 0.5 they are at
    // three quarters of the radius.
    const qreal reach = radius * (1 - (1 - age) * (1 - age));
    // Full brightness until age 0.65, then a linear fade to zero at age 1.
    const qreal fade = age < 0.65 ? 1.0 : (1 - age) / 0.35;
    // With gravity the burst sinks by age^2 * radius / 2, and the tails sink half as far.
    const qreal drop = gravity ? age * age * radius * 0.5 : 0;
    for (int j = 0; j < rays; ++j) {
        const qreal angle = 360.0 * j / rays;
        const QPointF tip = Polar(c, reach, angle) + QPointF(0, drop);
        const QPointF tail = Polar(c, reach * 0.55, angle) + QPointF(0, drop * 0.5);
        // With gravity all rays share one hue; without it, their hues spread over 0.6 of a turn.
        const QColor colour = NeonPaint::WithAlpha(Hue(gravity ? hue : hue + 0.6 * j / rays), fade);
        QPainterPath path;
        path.moveTo(tail);
        path.lineTo(tip);
        Stroke(s.p, path, colour, 0.8 * s.lw);
        Dot(s.p, tip, 1.8 * s.u, colour);
    }
    // A white flash at the centre shrinks to nothing over the first fifth of the burst.
    if (age < 0.2)
        Dot(s.p, c, radius * 0.35 * (1 - age / 0.2), Qt::white);
}

void NeonPainter::RhombicOpeningClosing(const Scene &s) const
{
    const qreal open = 0.12 + 0.88 * Triangle(s.f, 48);
    // Fully open, the outermost diamond extends w / 2 + h each way and 0.7 of that up and down,
    // which puts the area's corners inside it.
    const qreal widest = s.w / 2 + s.h;
    for (int k = 0; k < 5; ++k) {
        const qreal hw = open * widest * (k + 1) / 5;
        if (hw < 0.5)
            continue;
        QPainterPath path;
        path.addPolygon(Rhombus(s.Centre(), hw, hw * 0.7));
        Stroke(s.p, path, Hue(0.9 - k / 5.0 + s.f / 110.0), 1.2 * s.lw);
    }
}

// Rings that keep rising out of the centre and fade towards the edges.
void NeonPainter::CircularExpansion(const Scene &s) const
{
    const qreal spacing = 6 * s.u;
    const qreal reach = std::hypot(s.w, s.h) / 2;
    const qreal travelled = s.f * 0.8 * s.u;
    // Rings lie spacing apart and all move out by 0.8 units a frame. fmod gives the innermost
    // radius, so a new ring appears at the centre each time travelled passes a multiple of
    // spacing.
    for (qreal r = std::fmod(travelled, spacing); r < reach; r += spacing) {
        if (r < 0.5)
            continue;
        // travelled - r stays the same for a ring as it grows, so id, and with it the ring's hue,
        // follows the ring outwards.
        const int id = int(std::floor((travelled - r) / spacing));
        QPainterPath path;
        path.addEllipse(s.Centre(), r, r);
        Stroke(s.p, path, NeonPaint::WithAlpha(Hue(id * 0.085), 1 - r / reach), 1.2 * s.lw);
    }
}

// The expanding rings above drawn as diamonds 0.7 as high as they are wide, a little farther apart
// and a little faster.
void NeonPainter::DiamondExtension(const Scene &s) const
{
    const qreal spacing = 7 * s.u;
    const qreal widest = s.w / 2 + s.h;
    const qreal travelled = s.f * 0.9 * s.u;
    for (qreal hw = std::fmod(travelled, spacing); hw < widest; hw += spacing) {
        if (hw < 0.5)
            continue;
        const int id = int(std::floor((travelled - hw) / spacing));
        QPainterPath path;
        path.addPolygon(Rhombus(s.Centre(), hw, hw * 0.7));
        Stroke(s.p, path, NeonPaint::WithAlpha(Hue(0.5 + id * 0.11), 1 - hw / widest), 1.2 * s.lw);
    }
}

// Circles that swell up at random places and fade away.
void NeonPainter::RandomizedCircle(const Scene &s) const
{
    // One circle per 140 square units, between 6 and 40. With the short side at 32 units, a 16:9
    // area holds about 32 * 56.9 / 140, which gives 13.
    const int count = qBound(6, int(s.w * s.h / (s.u * s.u * 140)), 40);
    const int life = 24;
    for (int i = 0; i < count; ++i) {
        // Each circle starts at a random point of its life so they do not all swell together.
        // cycle counts its lives and feeds Random, giving each life a new place, size and hue.
        const int t = s.f + int(Random(1, i) * life);
        const int cycle = t / life;
        const qreal age = qreal(t % life) / life;
        const QPointF c(Random(2, i, cycle) * s.w, Random(3, i, cycle) * s.h);
        // The radius grows linearly with age, up to between 3 and 10 units, while the alpha,
        // sin(pi * age), rises and falls back to zero.
        const qreal r = (3 + Random(4, i, cycle) * 7) * s.u * age;
        if (r < 0.5)
            continue;
        QPainterPath path;
        path.addEllipse(c, r, r);
        Stroke(s.p, path, NeonPaint::WithAlpha(Hue(Random(5, i, cycle)), std::sin(Pi * age)), 1.0 * s.lw);
    }
}

// Lines that shoot across the area, level or upright, at random places.
void NeonPainter::RandomCrossLine(const Scene &s) const
{
    const int count = 8;
    const int life = 20;
    for (int i = 0; i < count; ++i) {
        const int t = s.f + int(Random(1, i) * life);
        const int cycle = t / life;
        const qreal age = qreal(t % life) / life;
        // Even-numbered lines run level, odd-numbered ones upright.
        const bool level = i % 2 == 0;
        const bool reverse = Random(2, i, cycle) < 0.5;
        // The head crosses the whole span by age 0.625, and the tail follows 0.6 of the span
        // behind, held at the start. reverse mirrors both, so the line runs the other way.
        const qreal along = qMin<qreal>(1, age * 1.6);
        const qreal fade = age < 0.7 ? 1 : (1 - age) / 0.3;
        const qreal span = level ? s.w : s.h;
        const qreal across = Random(3, i, cycle) * (level ? s.h : s.w);
        qreal head = along * span;
        qreal tail = qMax<qreal>(0, head - span * 0.6);
        if (reverse) {
            head = span - head;
            tail = span - tail;
        }
        const QPointF a = level ? QPointF(tail, across) : QPointF(across, tail);
        const QPointF b = level ? QPointF(head, across) : QPointF(across, head);
        const QColor colour = NeonPaint::WithAlpha(Hue(Random(4, i, cycle)), fade);
        QPainterPath path;
        path.moveTo(a);
        path.lineTo(b);
        Stroke(s.p, path, colour, 1.0 * s.lw);
        Dot(s.p, b, 2.2 * s.u, colour);
    }
}

// Rockets rise from the bottom and burst into falling sparks at random places.
void NeonPainter::RandomFireworks(const Scene &s) const
{
    // Two to six rockets, 1.5 per unit of width-to-height ratio: 16:9 gives int(2.67) = 2.
    const int count = qBound(2, int(s.w / s.h * 1.5), 6);
    const int life = 30;
    for (int i = 0; i < count; ++i) {
        const int t = s.f + int(Random(1, i) * life);
        const int cycle = t / life;
        const qreal age = qreal(t % life) / life;
        const QPointF c((0.1 + 0.8 * Random(2, i, cycle)) * s.w, (0.18 + 0.4 * Random(3, i, cycle)) * s.h);
        const qreal hue = Random(4, i, cycle);
        // The first quarter of a life is the rocket rising from the bottom edge to its burst
        // point; the rest is the burst.
        if (age < 0.25) {
            const qreal rise = age / 0.25;
            const QPointF head(c.x(), s.h + (c.y() - s.h) * rise);
            QPainterPath path;
            path.moveTo(head + QPointF(0, 4 * s.u));
            path.lineTo(head);
            Stroke(s.p, path, NeonPaint::WithAlpha(Hue(hue, 0.8), 0.8), 0.6 * s.lw);
            Dot(s.p, head, 1.5 * s.u, Hue(0.12));
            continue;
        }
        const qreal burstAge = (age - 0.25) / 0.75;
        const qreal radius = qMin(s.h * 0.4, s.w * 0.25);
        const qreal fade = burstAge < 0.6 ? 1 : (1 - burstAge) / 0.4;
        for (int j = 0; j < 18; ++j) {
            // Sparks salt Random with cycle * 31 + i, so each rocket gets its own directions and
            // speeds in each life.
            const qreal angle = 360 * Random(5, j, cycle * 31 + i);
            const qreal speed = 0.5 + 0.5 * Random(6, j, cycle * 31 + i);
            const qreal reach = radius * speed * (1 - (1 - burstAge) * (1 - burstAge));
            const QPointF spark = Polar(c, reach, angle) + QPointF(0, burstAge * burstAge * radius * 0.6);
            Dot(s.p, spark, 1.6 * s.u, NeonPaint::WithAlpha(Hue(hue + 0.08 * Random(7, j, cycle)), fade));
        }
    }
}

// Six-armed flakes drifting down and swaying.
void NeonPainter::SnowFlowerDown(const Scene &s) const
{
    const int count = qBound(8, int(s.w * s.h / (s.u * s.u * 55)), 60);
    // All flakes go into one path, which is stroked by a single call.
    QPainterPath flakes;
    for (int i = 0; i < count; ++i) {
        const qreal size = (1.5 + 2.0 * Random(1, i)) * s.u;
        const qreal fall = (0.25 + 0.5 * Random(2, i)) * s.u;
        // Each flake falls through a span reaching one flake size beyond the top and bottom edges
        // and wraps with fmod, so it enters above the area and leaves below it.
        const qreal span = s.h + 2 * size;
        const qreal y = std::fmod(Random(3, i) * span + s.f * fall, span) - size;
        const qreal x = Random(4, i) * s.w + std::sin(s.f * 0.1 + Random(5, i) * TwoPi) * 2 * s.u;
        const qreal turn = s.f * 3 + Random(6, i) * 60;
        // Three lines through the centre, 60 degrees apart, make the six arms.
        for (int arm = 0; arm < 3; ++arm) {
            flakes.moveTo(Polar(QPointF(x, y), size, turn + arm * 60));
            flakes.lineTo(Polar(QPointF(x, y), size, turn + arm * 60 + 180));
        }
    }
    Stroke(s.p, flakes, QColor::fromHsvF(0.55, 0.35, 1.0), 0.55 * s.lw);
}

// Gold coins spinning as they fall.
void NeonPainter::FallingCoins(const Scene &s) const
{
    // One coin per column about six units wide, between 5 and 40. Each coin keeps to its own
    // column, placed within the column's middle 60 percent.
    const int count = qBound(5, int(s.w / (6 * s.u)), 40);
    for (int i = 0; i < count; ++i) {
        const qreal r = (2.2 + 1.3 * Random(1, i)) * s.u;
        const qreal fall = (0.35 + 0.45 * Random(2, i)) * s.u;
        const qreal span = s.h + 2 * r;
        const qreal y = std::fmod(Random(3, i) * span + s.f * fall, span) - r;
        const qreal x = (i + 0.2 + 0.6 * Random(4, i)) * s.w / count;
        // The coin's width follows the absolute cosine of its spin, never under 0.12 of its
        // radius, so a coin seen edge-on still shows. Nearly face on, above 0.97, it gets a
        // highlight.
        const qreal spin = std::abs(std::cos(s.f * 0.25 + Random(5, i) * TwoPi));
        const qreal rx = r * qMax<qreal>(0.12, spin);
        QLinearGradient gold(x - rx, y - r, x + rx, y + r);
        gold.setColorAt(0, QColor(255, 240, 120));
        gold.setColorAt(0.5, QColor(255, 190, 0));
        gold.setColorAt(1, QColor(170, 100, 0));
        // Coins are painted with the painter's own pen and brush rather than Stroke; the brush is
        // cleared before the inner ring.
        s.p.setPen(QPen(QColor(255, 225, 90), 0.5 * s.u));
        s.p.setBrush(gold);
        s.p.drawEllipse(QPointF(x, y), rx, r);
        s.p.setBrush(Qt::NoBrush);
        s.p.setPen(QPen(QColor(255, 245, 170), 0.35 * s.u));
        s.p.drawEllipse(QPointF(x, y), rx * 0.6, r * 0.6);
        if (spin > 0.97)
            Dot(s.p, QPointF(x - rx * 0.4, y - r * 0.5), 1.8 * s.u, QColor(255, 255, 220));
    }
}

void NeonPainter::SquareArray(const Scene &s) const
{
    CellArray(s, Cell::Square);
}

void NeonPainter::DiamondArray(const Scene &s) const
{
    CellArray(s, Cell::Diamond);
}

void NeonPainter::CircularArray(const Scene &s) const
{
    CellArray(s, Cell::Circle);
}

// A grid of shapes that pulse in a travelling wave: diagonal for squares, out of the centre for
// diamonds, left to right for circles.
void NeonPainter::CellArray(const Scene &s, Cell cell) const
{
    // Cells are eight units square. The grid takes enough cells to cover the area and is centred,
    // so it overhangs opposite edges equally.
    const qreal pitch = 8 * s.u;
    const int columns = qMax(1, int(std::ceil(s.w / pitch)));
    const int rows = qMax(1, int(std::ceil(s.h / pitch)));
    const qreal x0 = (s.w - columns * pitch) / 2;
    const qreal y0 = (s.h - rows * pitch) / 2;
    for (int j = 0; j < rows; ++j) {
        for (int i = 0; i < columns; ++i) {
            qreal phase = 0;
            switch (cell) {
            case Cell::Square:
                phase = (i + j) * 0.55;
                break;
            case Cell::Diamond:
                phase = std::hypot(i - (columns - 1) / 2.0, j - (rows - 1) / 2.0) * 0.8;
                break;
            case Cell::Circle:
                phase = i * 0.6;
                break;
            }
            // The wave moves 0.3 radians a frame. The sine of the phase sets each cell's half size
            // from 0.14 to 0.44 of the pitch and its brightness from 0.55 to 1.
            phase -= s.f * 0.3;
            const qreal grow = 0.5 + 0.5 * std::sin(phase);
            const qreal half = pitch * (0.14 + 0.3 * grow);
            const QPointF c(x0 + (i + 0.5) * pitch, y0 + (j + 0.5) * pitch);
            QPainterPath path;
            if (cell == Cell::Square)
                path.addRect(QRectF(c.x() - half, c.y() - half, 2 * half, 2 * half));
            else if (cell == Cell::Diamond)
                path.addPolygon(Rhombus(c, half * 1.2, half * 1.2));
            else
                path.addEllipse(c, half, half);
            Stroke(s.p, path,
                   Hue(phase / TwoPi * 0.35 + (cell == Cell::Circle ? 0.5 : 0), 0.55 + 0.45 * grow),
                   0.9 * s.lw);
        }
    }
}

// Bubbles blown out of a small machine at the bottom, wobbling up and spreading out.
void NeonPainter::BubbleMachine(const Scene &s) const
{
    const QPointF nozzle(s.w / 2, s.h - 2 * s.u);
    const int count = qBound(8, int(s.w / (4 * s.u)), 48);
    for (int i = 0; i < count; ++i) {
        // Each bubble lives 40 frames plus up to 30 more, and starts at a random point of its
        // life.
        const int life = 40 + int(Random(1, i) * 30);
        const int t = s.f + int(Random(2, i) * life);
        const int cycle = t / life;
        const qreal age = qreal(t % life) / life;
        const qreal r = (1.2 + (1.5 + 2.5 * Random(3, i, cycle)) * age) * s.u;
        const qreal drift = (Random(4, i, cycle) - 0.5) * s.w * 1.1 * age;
        const QPointF c(nozzle.x() + drift + std::sin(age * 9 + i) * 1.5 * s.u,
                        nozzle.y() - age * (nozzle.y() + 2 * r));
        const QColor colour = NeonPaint::WithAlpha(QColor::fromHsvF(Random(5, i, cycle), 0.55, 1.0),
                                                   age > 0.85 ? (1 - age) / 0.15 : 1);
        QPainterPath path;
        path.addEllipse(c, r, r);
        Stroke(s.p, path, colour, 0.5 * s.lw);
        Dot(s.p, c + QPointF(-r * 0.4, -r * 0.4), r * 0.45,
            NeonPaint::WithAlpha(Qt::white, colour.alphaF() * 0.9));
    }
    QPainterPath machine;
    machine.addRoundedRect(QRectF(nozzle.x() - 4 * s.u, s.h - 2.5 * s.u, 8 * s.u, 3 * s.u), s.u, s.u);
    Stroke(s.p, machine, Hue(s.f / 60.0), 0.8 * s.lw);
}

// Sine curves of different lengths flowing across the area.
void NeonPainter::CurveLine(const Scene &s) const
{
    const qreal step = qMax<qreal>(1, s.w / 96);
    for (int k = 0; k < 4; ++k) {
        // Curve k has 1 + 0.6k waves across the width, a smaller amplitude and a faster flow than
        // the curve before it.
        const qreal waves = 1.0 + 0.6 * k;
        const qreal amplitude = s.h * (0.36 - 0.05 * k);
        QPainterPath path;
        for (qreal x = 0; x <= s.w + step; x += step) {
            const qreal y =
                s.h / 2 + std::sin(x / s.w * TwoPi * waves + s.f * (0.12 + 0.05 * k) + k * 1.7) * amplitude;
            if (x == 0)
                path.moveTo(x, y);
            else
                path.lineTo(x, y);
        }
        Stroke(s.p, path, Hue(k / 4.0 + s.f / 200.0), 1.2 * s.lw);
    }
}

// A spectrum display: segmented bars jumping to a beat, with falling peak marks.
void NeonPainter::AudioBeating(const Scene &s) const
{
    const int bars = qBound(8, int(s.w / (4 * s.u)), 64);
    const qreal pitch = s.w / bars;
    const qreal segment = qMax<qreal>(1, 1.6 * s.u);
    const qreal gap = qMax<qreal>(1, 0.8 * s.u);
    // As many segments as fit the height, each taking a segment and a gap, both at least a pixel.
    const int segments = qMax(1, int(s.h / (segment + gap)));
    // The height of a bar at a frame, from 0.05 to 1. It combines two sines, a beat every 8 frames
    // that lifts the left bars most, and a random jitter. It depends only on the bar and the
    // frame, so it can be evaluated again for past frames.
    auto level = [&](int bar, int frame) {
        const qreal beat = std::pow(0.5 + 0.5 * std::cos(frame * TwoPi / 8), 3);
        const qreal v = 0.35 + 0.25 * std::sin(frame * 0.45 + bar * 0.7) +
                        0.2 * std::sin(frame * 0.27 * (1 + bar % 3) + bar * 1.3) +
                        0.3 * beat * (1 - qreal(bar) / bars) + 0.15 * (Random(1, bar, frame) - 0.5);
        return qBound<qreal>(0.05, v, 1);
    };
    for (int b = 0; b < bars; ++b) {
        const int lit = qMax(1, int(level(b, s.f) * segments));
        qreal peak = 0;
        // The peak is the highest of the last eight levels, each lowered by 0.04 for every frame
        // of age, so after a beat the mark falls slowly.
        for (int back = 0; back < 8; ++back)
            peak = qMax(peak, level(b, s.f - back) - back * 0.04);
        const qreal x = b * pitch + pitch * 0.15;
        for (int k = 0; k < lit; ++k) {
            const qreal y = s.h - (k + 1) * (segment + gap) + gap;
            // Lit segments shade from green at the bottom towards red at the top: the hue is 0.33
            // times the fraction of segments still above.
            s.p.fillRect(QRectF(x, y, pitch * 0.7, segment), Hue(0.33 * (1 - qreal(k) / segments)));
        }
        // The peak mark sits just above the lit segments or higher, and never beyond the last
        // segment.
        const int top = qMin(segments - 1, qMax(lit, int(peak * segments)));
        s.p.fillRect(QRectF(x, s.h - (top + 1) * (segment + gap) + gap, pitch * 0.7, segment * 0.6),
                     QColor(255, 255, 255, 220));
    }
}

// A fan of rays from the bottom centre, coloured along the fan, with a brightness sweep.
void NeonPainter::FanLineGradient(const Scene &s) const
{
    // The origin lies two units below the bottom edge, so the rays enter from just outside the
    // area.
    const QPointF origin(s.w / 2, s.h + 2 * s.u);
    const qreal reach = Reach(origin, s.w, s.h);
    const int rays = 24;
    // The bright spot sweeps between 180 and 360 degrees, the upper half on screen, and back again
    // every 60 frames.
    const qreal sweep = 180 + 180 * Triangle(s.f, 60);
    for (int j = 0; j <= rays; ++j) {
        const qreal angle = 180 + 180.0 * j / rays;
        // near is 1 for the ray at the sweep angle and falls off steeply away from it; the power
        // of 3 keeps the lit patch narrow.
        const qreal near = std::pow(0.5 + 0.5 * std::cos(qDegreesToRadians(angle - sweep) * 2.5), 3);
        QPainterPath path;
        path.moveTo(origin);
        path.lineTo(Polar(origin, reach, angle));
        Stroke(s.p, path, Hue(0.8 * j / rays + s.f / 60.0, 0.35 + 0.65 * near), 0.8 * s.lw);
    }
}

// Turning fan blades, each a step further round the colour circle, the colours running on.
void NeonPainter::FanColorGradient(const Scene &s) const
{
    const QPointF origin(s.w / 2, s.h + 2 * s.u);
    const qreal reach = Reach(origin, s.w, s.h);
    const QRectF box(origin.x() - reach, origin.y() - reach, 2 * reach, 2 * reach);
    const int blades = 12;
    s.p.setPen(Qt::NoPen);
    for (int j = 0; j < blades; ++j) {
        const qreal start = j * 360.0 / blades + s.f * 3.0;
        s.p.setBrush(Hue(qreal(j) / blades - s.f / 50.0, 0.9));
        // drawPie takes angles in sixteenths of a degree, counter-clockwise from three o'clock.
        // Each blade covers half of its 30-degree share, which leaves equal gaps.
        s.p.drawPie(box, int(start * 16), int(360.0 / blades / 2 * 16));
    }
}

// Pinwheels turning at different speeds on their sticks.
void NeonPainter::Windmills(const Scene &s) const
{
    const int count = qBound(1, int(s.w / s.h * 1.2), 5);
    for (int k = 0; k < count; ++k) {
        const qreal cellWidth = s.w / count;
        const QPointF c((k + 0.5) * cellWidth, s.h * 0.45);
        const qreal r = qMin(s.h * 0.42, cellWidth * 0.42);
        QPainterPath stick;
        stick.moveTo(c);
        stick.lineTo(c.x(), s.h);
        Stroke(s.p, stick, QColor(150, 150, 170), 0.6 * s.lw);
        // Each windmill turns 3 degrees a frame faster than the one before, and the odd ones turn
        // the other way.
        const qreal turn = s.f * (7 + 3 * k) * (k % 2 ? -1 : 1);
        for (int blade = 0; blade < 4; ++blade) {
            const qreal a = turn + blade * 90;
            QPainterPath path;
            path.moveTo(c);
            path.lineTo(Polar(c, r, a));
            // Each blade is a closed shape: a spoke out to r, a curve back 75 degrees round to
            // 0.45 r, then a line closing to the centre.
            path.quadTo(Polar(c, r * 0.75, a + 40), Polar(c, r * 0.45, a + 75));
            path.closeSubpath();
            const QColor colour = Hue(blade / 4.0 + k * 0.13);
            s.p.setPen(Qt::NoPen);
            s.p.setBrush(NeonPaint::WithAlpha(colour, 0.35));
            s.p.drawPath(path);
            Stroke(s.p, path, colour, 0.7 * s.lw);
        }
        Dot(s.p, c, 1.8 * s.u, Qt::white);
    }
}

// The whole area washes slowly through the colour circle.
void NeonPainter::ColorChange(const Scene &s) const
{
    // The wash turns once round the colour circle every 90 frames.
    const qreal hue = s.f / 90.0;
    QLinearGradient wash(0, 0, s.w, s.h);
    wash.setColorAt(0, Hue(hue, 0.75));
    wash.setColorAt(0.5, Hue(hue + 0.12, 0.55));
    wash.setColorAt(1, Hue(hue + 0.24, 0.75));
    s.p.fillRect(QRectF(0, 0, s.w, s.h), wash);
}

void NeonPainter::CircularScattering(const Scene &s) const
{
    // Sparks from the centre in every direction. A full circle also colours them by their angle,
    // as Scatter does.
    Scatter(s, s.Centre(), 0, 360, 25);
}

// Spokes around the centre painted with a turning colour wheel.
void NeonPainter::ConicalLineGradient(const Scene &s) const
{
    const QPointF c = s.Centre();
    const qreal reach = Reach(c, s.w, s.h);
    // Each spoke takes the wheel's colour at its angle: solid pens paint far faster than a
    // conical gradient.
    const qreal start = s.f * 6.0;
    for (int j = 0; j < 48; ++j) {
        const qreal angle = j * 7.5;
        QPainterPath spoke;
        spoke.moveTo(Polar(c, 2 * s.u, angle));
        spoke.lineTo(Polar(c, reach, angle));
        const QColor colour = Hue((-angle - start) / 360.0);
        // A wide faint pen followed by a narrow full one gives the glow without Stroke's three
        // layers.
        s.p.strokePath(spoke, QPen(NeonPaint::WithAlpha(colour, 0.3), 2.4 * s.lw));
        s.p.strokePath(spoke, QPen(colour, 0.8 * s.lw));
    }
    Dot(s.p, c, 3 * s.u, Qt::white);
}

void NeonPainter::LowerLeftScattering(const Scene &s) const
{
    // From the lower left corner, at angles from -90 to 0, which on screen point up and to the
    // right.
    Scatter(s, QPointF(0, s.h), -90, 90, 27);
}

void NeonPainter::TopScattering(const Scene &s) const
{
    // From just above the top middle, at angles from 15 to 165, which point downwards and spread
    // left and right.
    Scatter(s, QPointF(s.w / 2, -s.u), 15, 150, 28);
}

// Sparks shot from one point into a range of directions, each leaving a short trail.
void NeonPainter::Scatter(const Scene &s, const QPointF &origin, qreal fromDeg, qreal spanDeg,
                          int stream) const
{
    const qreal reach = Reach(origin, s.w, s.h);
    const int count = 36;
    const int life = 28;
    for (int i = 0; i < count; ++i) {
        // Each spark starts at a random point of its 28-frame life; its direction, speed and
        // colour change with each new life.
        const int t = s.f + int(Random(stream, i) * life);
        const int cycle = t / life;
        const qreal age = qreal(t % life) / life;
        const qreal angle = fromDeg + spanDeg * Random(stream + 100, i, cycle);
        const qreal speed = 0.55 + 0.45 * Random(stream + 200, i, cycle);
        const qreal head = reach * speed * age;
        // The trail is six units plus 12 percent of the reach long, held at the origin.
        const qreal tail = qMax<qreal>(0, head - 6 * s.u - reach * 0.12);
        const QColor colour = NeonPaint::WithAlpha(
            Hue(spanDeg >= 360 ? angle / 360 + s.f / 120.0 : Random(stream + 300, i, cycle)),
            age < 0.8 ? 1 : (1 - age) / 0.2);
        QPainterPath path;
        path.moveTo(Polar(origin, tail, angle));
        path.lineTo(Polar(origin, head, angle));
        Stroke(s.p, path, colour, 0.7 * s.lw);
        Dot(s.p, Polar(origin, head, angle), 1.6 * s.u, colour);
    }
}

} // namespace Ro
