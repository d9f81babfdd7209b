#pragma once

#include <RModel.h>

#include <QSize>
#include <QString>

namespace Ro::RNodeAnimationText {
class RAnimationTextNode;
class animationRealization;
} // namespace Ro::RNodeAnimationText

// A program > area > node holding one 20-character line in the largest DejaVu Sans whose widths
// fit the area, in white, without hold time, playing once.
class BenchScene
{
public:
    static const QString Line;

    BenchScene(const QSize &size, bool neon, bool gradient);

    /// Chooses what the node plays: entrance effect \a index (\a effectType 0) or continuous style
    /// \a index (1), at \a speed.
    void Play(int effectType, int index, int speed);
    /// Prepares \a engine for the node and starts it; the neon painter's own timer stays stopped,
    /// the benchmark ticks by hand.
    void Start(Ro::RNodeAnimationText::animationRealization &engine) const;
    /// One tick of a fly-in held where every character but the last rests: the whole line shows.
    static void AdvanceLastCharacter(Ro::RNodeAnimationText::animationRealization &engine);

    Ro::RNodeAnimationText::RAnimationTextNode *node = nullptr;

private:
    Ro::RModel m_model;
};
