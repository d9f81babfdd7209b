#pragma once

class QBrush;
class QColor;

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
    /// Sets the painter's brush and pen for the plain fill in \a colour (a run of characters of one
    /// colour), filled or hollow.
    static void ApplyColour(PlayState &engine, const QColor &colour);
    /// Reads what the fill needs before an item plays: each character's colour where the plain fill
    /// paints more than one (charColours stays empty for one colour, so that the whole line is one
    /// drawPath as before), the shadow's colour and darkened picture.
    static void Prepare(PlayState &engine);
    /// The brush of the shadow: a darker tone of the fill. The plain fill's is the first character's
    /// colour darkened; the gradient's its current stops darkened; the picture's the picture
    /// darkened; black when the fill effects have neither.
    static QBrush ShadowBrush(PlayState &engine);
    /// \a colour at 40 % of its brightness, same hue and alpha.
    static QColor Darker(const QColor &colour);
    /// The brush of hollow characters, shared by the whole process.
    static const QBrush &NoBrush();

    /// Number of gradient stops: 30 for linear and circular gradients, 15 for the conical one.
    static int StopCount(int gradientKind);
};

} // namespace Ro::RNodeAnimationText
