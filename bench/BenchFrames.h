#pragma once

#include <QImage>
#include <QVector>

namespace Ro::RNodeAnimationText {
class RAnimationTextNode;
}

// The frames an Animation node plays, for the writers' benchmarks.
class BenchFrames
{
public:
    /// \a count ticks of \a tickMs played by an engine of the node's own, neon backgrounds on the
    /// program's time; every frame composed on black, as a display window shows it.
    static QVector<QImage> Played(Ro::RNodeAnimationText::RAnimationTextNode *node, int count, int tickMs);
};
