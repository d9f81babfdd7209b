#pragma once

#include "NodeFixture.h"

#include "EffectSteps.h"
#include "animationRealization.h"

#include <QPainterPath>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QTransform>
#include <QVector>

// An Animation node in a program tree, played by its own engine, for the suites of the entrance
// effects: stepping an effect without the pacing, counting the steps of a line, and building the
// paths the effect must draw from outlines placed by hand.
class EffectPlayer
{
public:
    /// \a text typed in DejaVu Sans 16 px, plain white. With \a widths the width list is replaced by
    /// them and every height is 16, so that distances are known exactly.
    EffectPlayer(int effect, const QString &text, const QSize &area = QSize(128, 32),
                 const QVector<int> &widths = QVector<int>(), int holdTime = 0, int speed = 5);

    /// One effect step that adds \a step to the progress, as a paced tick runs it.
    void Step(int step = 1);
    /// Steps until the current line ends; the number of steps, or 0 when it has not ended after
    /// \a limit steps.
    int StepsOfLine(int step = 1, int limit = 100000);

    /// The outline of character \a i mapped through \a t, then moved so that its origin is at (x, y).
    QPainterPath Placed(int i, double x, double y, const QTransform &t = QTransform()) const;
    /// Bounding box of the outline of character \a i at the origin.
    QRectF Box(int i) const;
    /// restY(i) = H/2 + M/2 - d(i) with integer halves, and exactly.
    int RestY(int i) const;
    double RestYExact(int i) const;

    /// Whether the paths have the same elements, to within \a tolerance.
    static bool SamePath(const QPainterPath &a, const QPainterPath &b, double tolerance = 1e-6);
    static bool SameRect(const QRectF &a, const QRectF &b, double tolerance = 1e-6);

    /// A text of several lines in a 64 pixel wide area, hold time 0.2 s, speed 9: each line plays
    /// and is held in turn (4 hold frames), then the pass is counted and the last line is held.
    static void CheckLinesHeldInTurn(int effect);

    TestSupport::NodeFixture fixture;
    Ro::RNodeAnimationText::RAnimationTextNode *node = nullptr;
    Ro::RNodeAnimationText::animationRealization engine{Ro::RNodeAnimationText::EffectSteps::Table()};
};
