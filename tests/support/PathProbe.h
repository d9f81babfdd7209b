#pragma once

#include "animationRealization.h"

#include <QPainterPath>
#include <QPointF>
#include <QVector>

namespace TestSupport {

// The points of a path, element by element, for exact comparisons of placed outlines.
inline QVector<QPointF> Points(const QPainterPath &path)
{
    QVector<QPointF> points;
    for (int i = 0; i < path.elementCount(); ++i)
        points.append(path.elementAt(i));
    return points;
}

// Outline \a i of the engine moved to (x, y): the path the framework must build for it.
inline QPainterPath At(const Ro::RNodeAnimationText::animationRealization &e, int i, double x, double y)
{
    return e.glyphPaths.at(i).translated(x, y);
}

} // namespace TestSupport
