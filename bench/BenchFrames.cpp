/*
 * Plays a node on an engine of its own for count ticks. The neon background's virtual clock
 * advances by tickMs before each Advance. Every frame is drawn onto opaque black RGB32, so
 * transparent pixels come out black.
 */
#include "BenchFrames.h"

#include "EffectSteps.h"
#include "RAnimationTextNode.h"
#include "animationRealization.h"

#include <DrawNeonBg.h>

#include <QPainter>

using namespace Ro::RNodeAnimationText;

QVector<QImage> BenchFrames::Played(RAnimationTextNode *node, int count, int tickMs)
{
    Ro::DrawNeonBg::SetVirtualClock(true);
    animationRealization engine{EffectSteps::Table()};
    engine.InitFromNode(node);
    engine.Start();
    QVector<QImage> frames;
    for (int i = 0; i < count; ++i) {
        Ro::DrawNeonBg::AdvanceVirtualClock(tickMs);
        engine.Advance();
        QImage frame(engine.frame.size(), QImage::Format_RGB32);
        frame.fill(Qt::black);
        QPainter painter(&frame);
        painter.drawImage(0, 0, engine.frame);
        painter.end();
        frames << frame;
    }
    // Turned back off, so later neon drawing uses the real clock.
    Ro::DrawNeonBg::SetVirtualClock(false);
    return frames;
}
