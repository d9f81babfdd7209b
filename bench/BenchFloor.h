#pragma once

#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace Ro::RNodeAnimationText {
class animationRealization;
}

// What a tick is measured against: one copy of a frame-sized image (the engine's background,
// transparent or the neon picture) plus one drawPath of the line's prebuilt path at rest, with the
// brush and pen the engine paints the characters with.
class BenchFloor
{
public:
    /// Takes the background, the line and the paint from \a engine, which must have started.
    explicit BenchFloor(Ro::RNodeAnimationText::animationRealization &engine);
    /// The same with \a path drawn instead of the line at rest.
    BenchFloor(Ro::RNodeAnimationText::animationRealization &engine, const QPainterPath &path);
    ~BenchFloor();
    BenchFloor(const BenchFloor &) = delete;
    BenchFloor &operator=(const BenchFloor &) = delete;

    void operator()();
    /// The picture the last call drew.
    const QImage &Frame() const { return m_target; }

private:
    void Begin(Ro::RNodeAnimationText::animationRealization &engine);

    QImage m_source;
    QImage m_target;
    QPainterPath m_line;
    QPainter m_painter;
};
