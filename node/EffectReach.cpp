#include "EffectReach.h"

#include "EffectTable.h"

#include <QTransform>

#include <algorithm>
#include <limits>

namespace Ro::RNodeAnimationText {

namespace {

// Angles of a spin are tried this far apart; a letter's corner moves less than a thousandth of
// its distance from the centre between two of them.
constexpr double SpinStepDegrees = 3.0;
// "Tremble" moves a letter by up to four pixels up or down.
constexpr double TrembleReach = 4.0;

class Range
{
public:
    void Add(double y)
    {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    /// The corners of \a ink mapped by \a transform, on a baseline at \a baseline.
    void AddInk(const QRectF &ink, const QTransform &transform, double baseline)
    {
        for (const QPointF &corner : {ink.topLeft(), ink.topRight(), ink.bottomLeft(), ink.bottomRight()})
            Add(transform.map(corner).y() + baseline);
    }
    void AddInk(const QRectF &ink, double baseline) { AddInk(ink, QTransform(), baseline); }
    /// \a ink turned about \a centre through every angle from \a from to \a to degrees.
    void AddTurn(const QRectF &ink, const QPointF &centre, double from, double to, double baseline)
    {
        for (double angle = from; angle <= to + 1e-9; angle += SpinStepDegrees) {
            QTransform turn;
            turn.translate(centre.x(), centre.y());
            turn.rotate(angle);
            turn.translate(-centre.x(), -centre.y());
            AddInk(ink, turn, baseline);
        }
    }
    QPair<double, double> Result() const { return {top, bottom}; }

private:
    double top = std::numeric_limits<double>::max();
    double bottom = std::numeric_limits<double>::lowest();
};

using Reach = EffectTable::Reach;

} // namespace

QPair<double, double> EffectReach::Entrance(int effect, const Letter &letter, int lineHeight, int areaHeight)
{
    const int h = areaHeight;
    const int m = lineHeight;
    const int d = letter.descent;
    const double w = letter.width;
    // The resting baseline, with the halves cut to whole pixels, or exact as some effects place it.
    const double rest = h / 2 + m / 2 - d;
    const double restExact = h * 0.5 + m * 0.5 - d;
    const QRectF &ink = letter.ink;
    Range range;
    if (ink.isEmpty())
        return {rest, rest};

    switch (EffectTable::ReachOf(effect)) {
    case Reach::DownToBottom:
        // The baseline travels from the line's ascent down to the area's bottom edge, where only
        // the baseline itself is counted.
        range.AddInk(ink, rest);
        range.AddInk(ink, m - d);
        range.Add(h);
        break;
    case Reach::Pulse:
        range.AddInk(ink, rest);
        range.AddInk(ink, QTransform::fromScale(1.5, 1.5), rest);
        break;
    case Reach::Tremble:
        range.AddInk(ink, rest - TrembleReach);
        range.AddInk(ink, rest + TrembleReach);
        break;
    case Reach::FromDouble:
        range.AddInk(ink, rest);
        range.AddInk(ink, QTransform::fromScale(2, 2), rest);
        break;
    case Reach::SpinAboutMiddleExact:
        range.AddTurn(ink, QPointF(w / 2, -m / 2.0), 0, 360, restExact);
        break;
    case Reach::SpinAboutMiddle:
        range.AddTurn(ink, QPointF(w / 2, -m / 2.0), 0, 360, rest);
        break;
    case Reach::SpinAboutBaseline:
        range.AddTurn(ink, QPointF(w / 2, 0), 0, 360, rest);
        break;
    case Reach::Flip:
        range.AddInk(ink, rest);
        range.AddInk(ink, QTransform::fromScale(1, -1), rest);
        break;
    case Reach::Stretch: {
        const double most = 2.0 * float(0.5 * restExact / std::max(1, m));
        range.AddInk(ink, rest);
        range.AddInk(ink, QTransform::fromScale(1, most), rest);
        break;
    }
    case Reach::FromAscent:
        range.AddInk(ink, rest);
        range.AddInk(ink, m - d);
        break;
    case Reach::AtRestExact:
        range.AddInk(ink, restExact);
        break;
    case Reach::Shear:
        range.AddInk(ink, restExact);
        range.AddInk(ink, QTransform(1, 0.5, 0, 1, 0, 0), restExact);
        break;
    case Reach::Rock:
        range.AddTurn(ink, QPointF(0, 0), -45, 0, rest);
        range.AddTurn(ink, QPointF(w, 0), 0, 45, rest);
        break;
    case Reach::AtRest:
        range.AddInk(ink, rest);
        break;
    }
    return range.Result();
}

QPair<double, double> EffectReach::Sideways(int style, const Letter &letter, int lineHeight, int areaHeight)
{
    const int d = letter.descent;
    const EffectTable::MotionRow *row = EffectTable::Motion(style);
    const double baseline = row && row->reach == Reach::AtRestExact ? areaHeight * 0.5 + lineHeight * 0.5 - d
                                                                    : areaHeight / 2 + lineHeight / 2 - d;
    if (letter.ink.isEmpty())
        return {baseline, baseline};
    return {baseline + letter.ink.top(), baseline + letter.ink.bottom()};
}

} // namespace Ro::RNodeAnimationText
