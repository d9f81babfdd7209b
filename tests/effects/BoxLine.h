#pragma once

#include "NodeFixture.h"

#include "EffectSteps.h"
#include "animationRealization.h"

#include <QByteArray>
#include <QPainterPath>
#include <QRectF>
#include <QSize>
#include <QVector>

// An engine playing a text whose characters are boxes: the outline of character i is the rectangle
// from (0, -GlyphHeight) to (w(i), 0), standing on its baseline, and the widths, the largest
// height and the descent are the test's, so that where each character stands can be read off the
// frame's path box by box.
class BoxLine
{
public:
    static constexpr int GlyphHeight = 10;

    struct Layout
    {
        QVector<int> widths;
        QSize area = QSize(128, 32);
        int maxHeight = 20; ///< every character's height, so M
        int descent = 4;
        int holdTime = 0;
        int speed = 5;
    };

    BoxLine(int effect, const Layout &layout);

    Ro::RNodeAnimationText::animationRealization engine{Ro::RNodeAnimationText::EffectSteps::Table()};

    /// One effect step (the engine's slot) with \a step.
    void Step(int step = 1);
    /// One effect step drawn at progress \a p.
    void StepAt(int p, int step = 1);

    /// The box of each outline placed in the last frame, in placing order.
    QVector<QRectF> Boxes() const { return Boxes(engine.framePath); }
    static QVector<QRectF> Boxes(const QPainterPath &path);
    /// The outline of a character of width \a width.
    static QPainterPath Glyph(int width);
    /// The box of that outline at rest with its origin at (x, y).
    static QRectF RestBox(int width, double x, double y);
    /// The bounding box of the pixels that differ from transparent black.
    static QRect PaintedBox(const QImage &frame);

    /// The box of \a glyph turned by \a degrees (clockwise on the screen, y down) about \a pivot,
    /// its origin then placed at \a origin.
    static QRectF TurnedBox(const QRectF &glyph, double degrees, const QPointF &pivot, const QPointF &origin);
    /// Whether every edge of \a a is within \a tolerance of that of \a b.
    static bool Near(const QRectF &a, const QRectF &b, double tolerance);
    /// "got ... expected ..." for a failed comparison of boxes.
    static QByteArray Mismatch(const QRectF &actual, const QRectF &expected);

private:
    TestSupport::NodeFixture m_fixture;
};
