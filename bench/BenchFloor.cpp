/*
 * Sets up the floor that a tick is compared against. The background is copied once. Each call
 * restores that copy into a frame-sized target and draws one path with the engine's character
 * brush and pen. The target's painter stays open until destruction.
 */
#include "BenchFloor.h"

#include "animationRealization.h"

#include <cstring>

using namespace Ro::RNodeAnimationText;

BenchFloor::BenchFloor(animationRealization &engine)
{
    QMetaObject::invokeMethod(&engine, "UpdateStayImage", Qt::DirectConnection);
    m_line = engine.framePath;
    Begin(engine);
}

BenchFloor::BenchFloor(animationRealization &engine, const QPainterPath &path)
    : m_line(path)
{
    Begin(engine);
}

void BenchFloor::Begin(animationRealization &engine)
{
    engine.PrepareBackground();
    m_source = engine.frame.copy();
    m_target = QImage(engine.frame.size(), QImage::Format_ARGB32);
    m_painter.begin(&m_target);
    engine.painter->begin(&engine.frame);
    // Painting character 0 sets the engine painter's brush and pen. They are copied before that
    // painter ends.
    engine.ApplyCharacterPaint(0);
    m_painter.setBrush(engine.painter->brush());
    m_painter.setPen(engine.painter->pen());
    engine.painter->end();
}

BenchFloor::~BenchFloor()
{
    m_painter.end();
}

void BenchFloor::operator()()
{
    std::memcpy(m_target.bits(), m_source.constBits(), size_t(m_target.sizeInBytes()));
    m_painter.drawPath(m_line);
}
