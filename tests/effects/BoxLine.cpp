/*
 * Builds a one-node fixture whose characters have the widths, height and descent of a Layout,
 * starts an engine on it and then swaps every glyph outline for a GlyphHeight-tall rectangle, so
 * each character's place in a frame can be read from the frame path. Step and StepAt drive the
 * engine's DrawAndUpdateImage slot by hand. Boxes splits a drawn path back into one box per placed
 * outline. RestBox and TurnedBox give the boxes a test expects, and Near and Mismatch compare the
 * two and report a difference.
 */
#include "BoxLine.h"

#include "AttributeKeys.h"

#include <QMetaObject>
#include <QPolygonF>

#include <cmath>

using namespace Ro::RNodeAnimationText;

BoxLine::BoxLine(int effect, const Layout &layout)
    : m_fixture(layout.area)
{
    RAnimationTextNode *node = m_fixture.AddNode();
    // One placeholder 'x' per width, so the text length always equals the number of widths.
    const int n = layout.widths.size();
    TestSupport::NodeFixture::SetMetrics(node, QString(n, QLatin1Char('x')), layout.widths,
                                         QVector<int>(n, layout.maxHeight));
    node->SetAttribute(Attr::EffectType, 0);
    node->SetAttribute(Attr::AnimationEffect, effect);
    node->SetAttribute(Attr::AnimationSpeed, layout.speed);
    node->SetAttribute(Attr::HoldTime, layout.holdTime);
    node->SetAttribute(Attr::PlayTimes, 1);
    node->SetAttribute(Attr::CheckNeonBg, 0);
    node->SetAttribute(Attr::CheckDazzle, 0);
    engine.InitFromNode(node);
    engine.Start();
    // The rectangles are put in after Start, so they are what every later frame places.
    engine.glyphPaths.clear();
    for (int w : layout.widths)
        engine.glyphPaths.append(Glyph(w));
    engine.descents = QVector<int>(n, layout.descent);
}

void BoxLine::Step(int step)
{
    engine.step = step;
    // A direct connection runs the slot now, on this thread, before Step returns.
    QMetaObject::invokeMethod(&engine, "DrawAndUpdateImage", Qt::DirectConnection);
}

void BoxLine::StepAt(int p, int step)
{
    // Progress is set before the step, so the frame is drawn from p.
    engine.progress = p;
    Step(step);
}

QVector<QRectF> BoxLine::Boxes(const QPainterPath &path)
{
    QVector<QRectF> boxes;
    QPointF low;
    QPointF high;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        // Each move-to begins a new outline, so the box gathered so far is closed there. The first
        // element has no earlier box.
        if (element.isMoveTo()) {
            if (i > 0)
                boxes.append(QRectF(low, high));
            // Setting both corners to the move-to point makes the min/max below leave them
            // unchanged for it.
            low = high = element;
        }
        low = QPointF(qMin(low.x(), element.x), qMin(low.y(), element.y));
        high = QPointF(qMax(high.x(), element.x), qMax(high.y(), element.y));
    }
    // An empty path gives no boxes. Otherwise the last outline has no following move-to, so it is
    // closed here. Glyph(10) unmoved gives one box (0, -10)-(10, 0).
    if (path.elementCount() > 0)
        boxes.append(QRectF(low, high));
    return boxes;
}

QPainterPath BoxLine::Glyph(int width)
{
    QPainterPath glyph;
    glyph.addRect(QRectF(0, -GlyphHeight, width, GlyphHeight));
    return glyph;
}

QRectF BoxLine::RestBox(int width, double x, double y)
{
    // Width 10 at (5, 20) gives left 5, top 10, width 10, height 10: the box stands on y.
    return QRectF(x, y - GlyphHeight, width, GlyphHeight);
}

QRect BoxLine::PaintedBox(const QImage &frame)
{
    QRect box;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            // Any nonzero ARGB value counts, alpha included. Starting from a null rect, a frame
            // with no such pixel returns a null QRect.
            if (frame.pixel(x, y) != 0)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

QRectF BoxLine::TurnedBox(const QRectF &glyph, double degrees, const QPointF &pivot, const QPointF &origin)
{
    const double a = degrees * M_PI / 180.0;
    QPolygonF corners;
    for (const QPointF &c : {glyph.topLeft(), glyph.topRight(), glyph.bottomLeft(), glyph.bottomRight()}) {
        const QPointF d = c - pivot;
        // Standard rotation of each corner about the pivot. With y pointing down, positive degrees
        // look clockwise: 90 degrees takes (10, 0) about (0, 0) to (0, 10). The origin is added
        // after the turn.
        corners << pivot +
                       QPointF(d.x() * std::cos(a) - d.y() * std::sin(a),
                               d.x() * std::sin(a) + d.y() * std::cos(a)) +
                       origin;
    }
    return corners.boundingRect();
}

bool BoxLine::Near(const QRectF &a, const QRectF &b, double tolerance)
{
    // Edges equal to within the tolerance pass, since the comparison is inclusive.
    return std::abs(a.left() - b.left()) <= tolerance && std::abs(a.right() - b.right()) <= tolerance &&
           std::abs(a.top() - b.top()) <= tolerance && std::abs(a.bottom() - b.bottom()) <= tolerance;
}

QByteArray BoxLine::Mismatch(const QRectF &actual, const QRectF &expected)
{
    const auto describe = [](const QRectF &r) {
        return QStringLiteral("(%1, %2)-(%3, %4)")
            .arg(r.left(), 0, 'f', 4)
            .arg(r.top(), 0, 'f', 4)
            .arg(r.right(), 0, 'f', 4)
            .arg(r.bottom(), 0, 'f', 4);
    };
    // Four decimals per coordinate, as Latin-1 bytes for a test failure message.
    return (QStringLiteral("got ") + describe(actual) + QStringLiteral(", expected ") + describe(expected))
        .toLatin1();
}
