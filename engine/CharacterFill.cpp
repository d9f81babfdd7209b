/*
 * Sets the painter's brush and pen for each character from the play state: a plain colour, a
 * gradient whose stops rotate with the colour phase, or a picture texture, each filled or hollow.
 * Prepare runs before an item plays and fills the caches (charColours, shadowColour,
 * shadowPictureBrush) that ShadowBrush reads later. Apply writes the gradient stops and the
 * picture transform, and ShadowBrush then darkens exactly those.
 */
#include "CharacterFill.h"

#include "PlayInput.h"
#include "PlayState.h"
#include "StoredValues.h"

#include <QPainter>

namespace Ro::RNodeAnimationText {

namespace {

QGradient *GradientOf(PlayState &engine)
{
    // Unknown kinds give null, so Apply and ShadowBrush fall through to the picture branch.
    switch (engine.gradientKind) {
    case GradientKind::Linear:
        return &engine.linearGradient;
    case GradientKind::Radial:
        return &engine.radialGradient;
    case GradientKind::Conical:
        return &engine.conicalGradient;
    default:
        return nullptr;
    }
}

// Stop k takes ring entry (phase + k) mod ring: one ring step (12 degrees of hue) per drawn frame.
void SetStops(QGradient &gradient, const QVector<QColor> &ring, int phase, int stops)
{
    const int size = ring.size();
    if (size == 0)
        return;
    // Negative phases wrap into range: phase -1 with a ring of 30 gives (-1 + 30) % 30 = 29.
    const int start = int((qint64(phase) % size + size) % size);
    for (int k = 0; k < stops; ++k)
        gradient.setColorAt(k / 30.0, ring.at((start + k) % size));
}

// The colour of character \a index: the play value's, opaque red without one.
QColor ColourOf(const PlayState &engine, int index)
{
    return engine.textColours.value(index, PlayInput::MissingColour());
}

// What remains of a colour in its shadow.
constexpr qreal ShadowBrightness = 0.4;

QPen FillPen(const QBrush &brush)
{
    return QPen(brush, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

} // namespace

const QBrush &CharacterFill::NoBrush()
{
    static const QBrush noBrush(Qt::NoBrush);
    return noBrush;
}

int CharacterFill::StopCount(int gradientKind)
{
    return gradientKind == GradientKind::Conical ? 15 : 30;
}

QColor CharacterFill::Darker(const QColor &colour)
{
    const QColor hsv = colour.toHsv();
    // Only the brightness is scaled: a value of 1.0 becomes 0.4, and hue, saturation and alpha are
    // kept.
    return QColor::fromHsvF(hsv.hsvHueF(), hsv.hsvSaturationF(), hsv.valueF() * ShadowBrightness,
                            hsv.alphaF());
}

void CharacterFill::ApplyColour(PlayState &engine, const QColor &colour)
{
    QPainter *painter = engine.painter;
    if (!painter || !painter->isActive())
        return;
    // A hollow character keeps the pen in its colour, so only its outline is painted.
    painter->setBrush(engine.hollow == 1 ? NoBrush() : QBrush(colour, Qt::SolidPattern));
    painter->setPen(colour);
}

void CharacterFill::Prepare(PlayState &engine)
{
    engine.charColours.clear();
    engine.shadowPictureBrush = QBrush();
    // The plain shadow uses the first character's colour for the whole line, even when the
    // characters differ.
    engine.shadowColour = Darker(ColourOf(engine, 0));
    if (engine.pictureOn == 1 && engine.shadowOn == 1) {
        QImage dark = engine.pictureBrush.textureImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (!dark.isNull()) {
            QPainter shade(&dark);
            shade.setCompositionMode(QPainter::CompositionMode_SourceAtop);
            // SourceAtop paints black at alpha 153 (255 × 0.6) only over the opaque pixels.
            // Transparent areas stay transparent, and covered pixels keep 40 % of their
            // brightness.
            shade.fillRect(dark.rect(), QColor(0, 0, 0, int(255 * (1 - ShadowBrightness))));
        }
        engine.shadowPictureBrush = QBrush(dark);
    }
    // With fill effects on, Apply never reads charColours, so the per-character list is not built.
    if (engine.fillEffectsOn == 1)
        return;
    QVector<QColor> colours;
    colours.reserve(engine.text.size());
    bool several = false;
    for (int i = 0; i < engine.text.size(); ++i) {
        colours.append(ColourOf(engine, i));
        // The flag becomes true once any character differs from the first. For "ab" with both
        // letters red, charColours stays empty.
        several = several || colours.last() != colours.first();
    }
    if (several)
        engine.charColours = colours;
}

QBrush CharacterFill::ShadowBrush(PlayState &engine)
{
    if (engine.fillEffectsOn != 1)
        return QBrush(engine.shadowColour);
    if (const QGradient *gradient = engine.gradientOn == 1 ? GradientOf(engine) : nullptr) {
        // The copy carries the stops SetStops last wrote, so the shadow follows the current colour
        // phase.
        QGradient dark = *gradient;
        QGradientStops stops = dark.stops();
        for (QGradientStop &stop : stops)
            stop.second = Darker(stop.second);
        dark.setStops(stops);
        return QBrush(dark);
    }
    if (engine.pictureOn == 1) {
        QBrush dark = engine.shadowPictureBrush;
        // The shadow tile takes the transform Apply gave the picture, so it lines up with the
        // letters above it.
        dark.setTransform(engine.pictureBrush.transform());
        return dark;
    }
    return QBrush(Qt::black);
}

void CharacterFill::Apply(PlayState &engine, int index)
{
    QPainter *painter = engine.painter;
    if (!painter || !painter->isActive())
        return;

    if (engine.fillEffectsOn != 1) {
        ApplyColour(engine, ColourOf(engine, index));
        return;
    }

    QGradient *gradient = engine.gradientOn == 1 ? GradientOf(engine) : nullptr;
    if (gradient) {
        SetStops(*gradient, engine.gradientColours, engine.colourPhase, StopCount(engine.gradientKind));
        const QBrush brush(*gradient);
        if (engine.hollow == 1) {
            // A hollow gradient reuses the engine's fillPen and changes only its brush, so the
            // pen's width and style stay as set elsewhere.
            engine.fillPen.setBrush(brush);
            painter->setPen(engine.fillPen);
            painter->setBrush(NoBrush());
        } else {
            painter->setBrush(brush);
            // A 1-pixel pen in the same brush also paints the glyph's edges in the fill.
            painter->setPen(FillPen(brush));
        }
        return;
    }

    if (engine.pictureOn == 1) {
        // One tile of the picture centred vertically in the area, its left edge at x = 0.
        const int dy = engine.areaSize.height() / 2 - engine.pictureSize.height() / 2;
        // For an area 100 high and a picture 40 high, dy = 50 - 20 = 30.
        engine.pictureBrush.setTransform(QTransform(1, 0, 0, 1, 0, dy));
        engine.fillPen.setBrush(engine.pictureBrush);
        if (engine.hollow == 1) {
            painter->setBrush(NoBrush());
            painter->setPen(engine.fillPen);
        } else {
            painter->setBrush(engine.pictureBrush);
            painter->setPen(FillPen(engine.pictureBrush));
        }
    }
    // Fill effects on without a gradient or a picture: the painter keeps its defaults.
}

} // namespace Ro::RNodeAnimationText
