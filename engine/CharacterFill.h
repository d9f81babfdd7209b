#pragma once

class QBrush;

namespace Ro::RNodeAnimationText {

class PlayState;

// The brush and pen of the characters: a plain colour, a moving rainbow gradient (linear, circular
// or conical) or a picture texture, each filled or hollow (outlines only, painted with the fill).
class CharacterFill
{
public:
    /// Sets the engine painter's brush and pen for character \a index. Does nothing while the painter
    /// is not active (an area of size 0 has no frame to paint on).
    static void Apply(PlayState &engine, int index);
    /// The brush of hollow characters, shared by the whole process.
    static const QBrush &NoBrush();

    /// Number of gradient stops: 30 for linear and circular gradients, 15 for the conical one.
    static int StopCount(int gradientKind);
};

} // namespace Ro::RNodeAnimationText
