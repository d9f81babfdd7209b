#include "GlyphDecoration.h"

#include "CharacterFill.h"
#include "Counts.h"
#include "PlayState.h"
#include "StoredValues.h"

#include <QPainter>
#include <QPainterPathStroker>

namespace Ro::RNodeAnimationText {

namespace {

constexpr int UnitDivisor = 32;
constexpr int MaximumUnit = 16;
constexpr int StereoCopies = 4;
constexpr qreal SoftOpacity = 0.5;

// Where a reflection fades out: 0.75 line heights below the baseline of the current line's first
// character at rest.
QBrush FadingBrush(const PlayState &e, const QColor &colour)
{
    const int first = e.lineStarts.value(e.currentLine - 1, 0);
    const qreal baseline = e.frame.height() / 2 + e.maxCharHeight / 2 - e.descents.value(first, 0);
    QLinearGradient fade(0, baseline, 0, baseline + qMax(1.0, e.maxCharHeight * 0.75));
    QColor start = colour;
    QColor end = colour;
    end.setAlpha(0);
    fade.setColorAt(0, start);
    fade.setColorAt(1, end);
    return QBrush(fade);
}

} // namespace

int GlyphDecoration::Unit(int areaHeight)
{
    return qBound(1, areaHeight / UnitDivisor, MaximumUnit);
}

QPainterPath GlyphDecoration::ShadowOf(const QPainterPath &shape, int style, int unit)
{
    switch (style) {
    case ShadowStyle::ParallelProjection:
        return shape.translated(2 * unit, 2 * unit);
    case ShadowStyle::AheadShadow:
        return shape.translated(3 * unit, unit);
    case ShadowStyle::BackShadow:
        return shape.translated(-2 * unit, -2 * unit);
    case ShadowStyle::StereoEffect: {
        // One outline around the copies: filling it costs about what one copy costs.
        QPainterPath depth = shape.translated(unit, unit);
        for (int k = 2; k <= StereoCopies; ++k)
            depth = depth.united(shape.translated(k * unit, k * unit));
        return depth;
    }
    case ShadowStyle::Reflection:
        return QTransform(1, 0, 0, -1, 0, unit).map(shape);
    default:
        return QPainterPath();
    }
}

QPainterPath GlyphDecoration::StrokedOutline(const QPainterPath &glyph, int unit)
{
    if (glyph.isEmpty())
        return QPainterPath();
    QPainterPathStroker stroker;
    stroker.setWidth(2 * unit);
    stroker.setJoinStyle(Qt::RoundJoin);
    stroker.setCapStyle(Qt::RoundCap);
    // The glyph grown by one unit, as one outline without overlaps: the stroker's band alone is many
    // overlapping pieces, several times dearer to fill than the glyph.
    return stroker.createStroke(glyph).united(glyph);
}

void GlyphDecoration::Build(PlayState &e)
{
    e.strokeGlyphs.clear();
    e.shadowGlyphs.clear();
    NewBatch(e);
    const bool stroke = e.stroke == 1;
    const bool shadow = e.shadowOn == 1 && e.shadowStyle >= 0 && e.shadowStyle < Counts::ShadowStyles;
    if (!stroke && !shadow)
        return;
    const int unit = Unit(e.areaSize.height());
    for (const QPainterPath &glyph : qAsConst(e.glyphPaths)) {
        const QPainterPath grown = stroke ? StrokedOutline(glyph, unit) : QPainterPath();
        // A hollow letter stays empty inside: its stroke is the ring outside its outline.
        if (stroke)
            e.strokeGlyphs.append(e.hollow == 1 && !grown.isEmpty() ? grown.subtracted(glyph) : grown);
        if (shadow)
            e.shadowGlyphs.append(glyph.isEmpty() ? QPainterPath()
                                                  : ShadowOf(stroke ? grown : glyph, e.shadowStyle, unit));
    }
}

void GlyphDecoration::AppendPlaced(QPainterPath &path, const QPainterPath &outline, const QTransform *t,
                                   double x, double y)
{
    if (outline.isEmpty())
        return;
    // One copy of the outline per character, moved in place; Qt's own loops are faster than
    // editing the frame's path element by element.
    QPainterPath placed = t ? t->map(outline) : outline;
    placed.translate(x, y);
    path.addPath(placed);
}

void GlyphDecoration::Place(PlayState &e, int i, const QTransform *t, double x, double y)
{
    if (i >= 0 && i < e.strokeGlyphs.size())
        AppendPlaced(e.strokePath, e.strokeGlyphs.at(i), t, x, y);
    if (i >= 0 && i < e.shadowGlyphs.size())
        AppendPlaced(e.shadowPath, e.shadowGlyphs.at(i), t, x, y);
}

void GlyphDecoration::NewBatch(PlayState &e)
{
    e.strokePath.clear();
    e.shadowPath.clear();
}

void GlyphDecoration::DrawUnder(PlayState &e)
{
    QPainter *painter = e.painter;
    if ((e.shadowPath.isEmpty() && e.strokePath.isEmpty()) || !painter || !painter->isActive())
        return;
    const QBrush brush = painter->brush();
    const QPen pen = painter->pen();
    const qreal opacity = painter->opacity();

    if (!e.shadowPath.isEmpty()) {
        QBrush shade = CharacterFill::ShadowBrush(e);
        if (e.shadowStyle == ShadowStyle::AheadShadow)
            painter->setOpacity(opacity * SoftOpacity);
        if (e.shadowStyle == ShadowStyle::Reflection) {
            if (shade.style() == Qt::SolidPattern)
                shade = FadingBrush(e, shade.color());
            else
                painter->setOpacity(opacity * SoftOpacity);
        }
        // A hollow letter casts the shadow of its outline.
        if (e.hollow == 1) {
            painter->setBrush(CharacterFill::NoBrush());
            painter->setPen(QPen(shade, 1.0));
        } else {
            painter->setBrush(shade);
            painter->setPen(Qt::NoPen);
        }
        e.shadowPath.setFillRule(Qt::WindingFill);
        painter->drawPath(e.shadowPath);
        painter->setOpacity(opacity);
    }
    // The decorations of neighbouring letters overlap, and their outlines (united paths) turn the
    // same way: non-zero winding fills the overlap rather than cutting it out.
    if (!e.strokePath.isEmpty()) {
        painter->setBrush(QBrush(e.strokePen.color()));
        painter->setPen(Qt::NoPen);
        e.strokePath.setFillRule(Qt::WindingFill);
        painter->drawPath(e.strokePath);
    }
    painter->setBrush(brush);
    painter->setPen(pen);
}

} // namespace Ro::RNodeAnimationText
