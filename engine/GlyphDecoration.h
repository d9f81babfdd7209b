#pragma once

#include <QPainterPath>
#include <QRect>
#include <QVector>

class QPen;
class QTransform;

namespace Ro::RNodeAnimationText {

class GlyphSpans;
class PlayState;

// The stroke and the shadow of the glyphs. Each glyph's grown outline and shadow shape are built once
// when a node starts to play, in the glyph's own coordinates, so that they are placed with the glyph
// through every transform an effect gives it, and drawn under the glyphs of their batch.
//
// Sizes follow the area, so that the decoration reads at the LED sizes a sign is built for: one
// unit is the area's height / 32 pixels, at least 1 and at most 16 (1 pixel at 128x32, 2 at 256x64).
// The stroke, in "StrokeColor", is the ring of whole pixels around the letters as drawn: every
// pixel outside them within one unit (steps to any of the 8 neighbours) of a pixel they light
// (StrokeRing), so that it closes at every size; the letters are drawn over it and keep their shape,
// and a hollow letter keeps its inside empty and shows its thin fill outline inside the ring. The
// glyph grown by a unit and a half pixel (StrokedOutline) stays what a shadow of a stroked letter is cast
// from, and what a painter that does not draw onto the frame fills. The shadows, in a darker tone of the fill
// (CharacterFill::ShadowBrush):
//   Parallel Projection  a hard copy two units down and right;
//   Ahead Shadow         a soft copy (half opacity) ahead in the reading direction: three units right,
//                        one down;
//   Back shadow          a hard copy behind and up: two units left and up;
//   Stereo Effect        an extruded depth: four copies one unit apart, down and right, as one shape;
//   Reflection           the glyph mirrored at its baseline, one unit below it, fading out downwards
//                        over three quarters of the line height (the darkened picture or gradient
//                        fills at half opacity).
// With a stroke the shadow is that of the stroked letter.
//
// Each frame's batch keeps where it places every glyph. When the painter fills the shadows in an opaque plain
// colour and every glyph of the batch sits whole-pixel, unturned and inside the frame, the layer is laid as
// the glyphs' pixel runs (GlyphSpans): the same pixels the path would cover, at a fraction of the cost of
// scanning the outlines every frame. Otherwise the layer is filled as one path.
class GlyphDecoration
{
public:
    /// The decoration unit in pixels for an area \a areaHeight pixels high.
    static int Unit(int areaHeight);
    /// The shadow of a glyph shape \a shape (with its stroke) in \a style, \a unit pixels a unit;
    /// empty for a style outside the list.
    static QPainterPath ShadowOf(const QPainterPath &shape, int style, int unit);
    /// \a glyph grown by \a unit and a half pixels on every side (round joins), as one outline: the
    /// letter with its stroke ring, which a shadow is cast from.
    static QPainterPath StrokedOutline(const QPainterPath &glyph, int unit);
    /// \a grown, the outline StrokedOutline gave for \a glyph, without the glyph: the stroke of a
    /// hollow letter.
    static QPainterPath Hollowed(const QPainterPath &grown, const QPainterPath &glyph, int unit);

    /// \a glyph with every point on the painter's 1/64-pixel grid.
    static QPainterPath OnPixelGrid(const QPainterPath &glyph);

    /// Builds the grown outlines and shadow shapes of the engine's glyphs for its settings ("Stroke"
    /// 1, "CheckShadowEffect" 1 with a style of the list); both lists stay empty when off.
    static void Build(PlayState &e);
    /// Adds the stroke and the shadow of glyph \a i, mapped through \a t (may be null) and moved
    /// so that the glyph's origin lands at (x, y), to the frame's batch.
    static void Place(PlayState &e, int i, const QTransform *t, double x, double y);
    /// Draws the batch's shadow, then its stroke ring; leaves the painter's brush, pen and opacity
    /// as it found them.
    static void DrawUnder(PlayState &e);
    /// Forgets the letters of the frame's earlier batches: the frame starts again.
    static void NewFrame(PlayState &e);
    /// Clears the batch's stroke and shadow paths.
    static void NewBatch(PlayState &e);

    /// Adds \a outline to \a path, mapped through \a t (may be null), then moved by (x, y).
    static void AppendPlaced(QPainterPath &path, const QPainterPath &outline, const QTransform *t, double x,
                             double y);

private:
    /// Whether the painter's paint, as set, lets runs stand for a fill of the outlines.
    static bool LaysRuns(const PlayState &e);
    /// Lays the batch's \a outlines as their runs (found in \a spans on first use) if every one of
    /// them covers exactly its runs where it is placed; false, having drawn nothing, otherwise.
    static bool LaidAsRuns(PlayState &e, const QVector<QPainterPath> &outlines, QVector<GlyphSpans> &spans);
    /// Draws the batch's \a outlines with the painter's brush and pen: as runs where they can all
    /// be, otherwise as one path.
    static void DrawLayer(PlayState &e, const QVector<QPainterPath> &outlines, QVector<GlyphSpans> &spans);
    /// Marks in the batch's letter mask the pixels its glyphs light, drawn with \a pen and a brush;
    /// returns their area.
    static QRect MarkLetters(PlayState &e, const QPen &pen);
    /// Lays the stroke as the ring of pixels around the letters that \a letterPen (and the brush)
    /// is about to draw; false, having drawn nothing, where the painter does not draw straight
    /// onto the frame.
    static bool DrewRing(PlayState &e, const QPen &letterPen);
};

} // namespace Ro::RNodeAnimationText
