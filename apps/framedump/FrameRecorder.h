#pragma once

#include "FrameDumpOptions.h"

#include "EffectSteps.h"
#include "animationRealization.h"

#include <RModel.h>

#include <QImage>
#include <QVector>

namespace Ro::RNodeAnimationText {
class RAnimationTextNode;
}

// Builds a program > area > Animation node in memory from the options and plays it with the engine,
// tick by tick, as the preview renderer does.
class FrameRecorder
{
public:
    explicit FrameRecorder(const FrameDumpOptions &options);

    /// Numbers (1-based) of the ticks to keep: the first ones (every n-th), or spread evenly over the
    /// first line.
    QVector<int> SelectTicks();
    /// Plays from the start and returns the frames after the given ticks, composited on black.
    QVector<QImage> Record(const QVector<int> &ticks);
    /// Number of ticks the first line takes (the first pass of a continuous motion); \a limit when
    /// it does not end before.
    int TicksOfFirstLine(int limit);

    /// The frames side by side, separated by a grey gap.
    static QImage Sheet(const QVector<QImage> &frames);
    static QImage OnBlack(const QImage &frame);
    /// The rows one under the other, separated by a grey gap.
    static QImage Stack(const QVector<QImage> &rows);

private:
    void Restart();
    /// Word k of \a text (words split at spaces) in colours[k mod n].
    void ColourWords(const QString &text, const QVector<QColor> &colours);

    FrameDumpOptions m_options;
    Ro::RModel m_model;
    Ro::RNodeAnimationText::RAnimationTextNode *m_node = nullptr;
    Ro::RNodeAnimationText::animationRealization m_engine{Ro::RNodeAnimationText::EffectSteps::Table()};
};
