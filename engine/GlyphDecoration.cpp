#include "GlyphDecoration.h"

#include "CharacterFill.h"
#include "Counts.h"
#include "GlyphSpans.h"
#include "PixelShape.h"
#include "PlayState.h"
#include "StoredValues.h"
#include "StrokeRing.h"

#include <QPainter>
#include <QPainterPathStroker>

#include <cmath>
#include <cstring>

namespace Ro::RNodeAnimationText {

namespace {

constexpr int UnitDivisor = 32;
constexpr int MaximumUnit = 16;
constexpr int StereoCopies = 4;
constexpr qreal SoftOpacity = 0.5;
constexpr qreal GridSteps = 64; // the painter's 1/64 pixel

// What a path operation (union, difference) may be given, in path elements. Its cost grows with the
// square of the edges that cross, and a small glyph packs them close: an emoji with a skin-tone
// modifier at 12 pixels (11,600 elements with its stroke band) took 18 s. Every letter of the Latin,
// Greek and Cyrillic faces here, at any size, stays within these bounds and keeps its exact outline;
// past them a decoration is worked out on pixels (PixelShape), which costs what the pixels cost.
constexpr int PathOperationElements = 1000; // at any size
constexpr int PathOperationDensity = 24;    // elements per pixel of width plus height, when larger
constexpr int PathOperationMostElements = 12000;

// How many glyphs' decorations an engine keeps between starts: more than the longest text holds.
constexpr int KeptDecorations = 4 * Counts::TextLength;

uint KeyOf(const QPainterPath &glyph, int unit, int hollow, int style, bool stroke)
{
    uint key = 0;
    const auto mix = [&key](uint value) { key = key * 31 + value; };
    mix(uint(unit));
    mix(uint(hollow));
    mix(uint(style));
    mix(stroke ? 1 : 0);
    mix(uint(glyph.elementCount()));
    for (int k = 0; k < glyph.elementCount(); ++k) {
        const QPainterPath::Element &point = glyph.elementAt(k);
        mix(qHash(point.x));
        mix(qHash(point.y));
        mix(uint(point.type));
    }
    return key;
}

bool PathOperationAffordable(int elements, const QRectF &bounds)
{
    if (elements <= PathOperationElements)
        return true;
    return elements <= PathOperationMostElements &&
           elements <= PathOperationDensity * (bounds.width() + bounds.height());
}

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

/// Calls \a visit for every k in [begin, end): the middle one first, then the middles of either half.
template<typename Visit>
void InMiddleOrder(int begin, int end, const Visit &visit)
{
    if (begin >= end)
        return;
    const int middle = begin + (end - begin) / 2;
    visit(middle);
    InMiddleOrder(begin, middle, visit);
    InMiddleOrder(middle + 1, end, visit);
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
        const QRectF reach =
            shape.controlPointRect().adjusted(0, 0, StereoCopies * unit, StereoCopies * unit);
        if (!PathOperationAffordable(StereoCopies * shape.elementCount(), reach))
            return PixelShape::Filled(shape).Copies(QPoint(unit, unit), StereoCopies).Outline();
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
    const QRectF reach = glyph.controlPointRect().adjusted(-unit - 1, -unit - 1, unit + 1, unit + 1);
    if (!PathOperationAffordable(glyph.elementCount(), reach))
        return PixelShape::Filled(glyph).Grown(unit).Outline();
    QPainterPathStroker stroker;
    // Half a pixel beyond the unit: the ring's outermost pixels have their centres up to there, and
    // the shadow of a stroked letter is that of the letter with its ring.
    stroker.setWidth(2 * unit + 1);
    stroker.setJoinStyle(Qt::RoundJoin);
    stroker.setCapStyle(Qt::RoundCap);
    // The glyph grown, as one outline without overlaps: the stroker's band alone is many
    // overlapping pieces, several times dearer to fill than the glyph.
    const QPainterPath band = stroker.createStroke(glyph);
    if (!PathOperationAffordable(band.elementCount() + glyph.elementCount(), reach))
        return PixelShape::Filled(glyph).Grown(unit).Outline();
    return band.united(glyph);
}

QPainterPath GlyphDecoration::Hollowed(const QPainterPath &grown, const QPainterPath &glyph, int unit)
{
    // Only a painter that does not draw onto the frame fills this ring (the frame's ring is laid
    // as pixels), so the difference gets no more than the budget for any size.
    if (grown.elementCount() + glyph.elementCount() <= PathOperationElements)
        return grown.subtracted(glyph);
    const PixelShape letter = PixelShape::Filled(glyph);
    return letter.Grown(unit).Without(letter).Outline();
}

QPainterPath GlyphDecoration::OnPixelGrid(const QPainterPath &glyph)
{
    QPainterPath snapped = glyph;
    for (int k = 0; k < snapped.elementCount(); ++k) {
        const QPainterPath::Element &point = snapped.elementAt(k);
        snapped.setElementPositionAt(k, std::round(point.x * GridSteps) / GridSteps,
                                     std::round(point.y * GridSteps) / GridSteps);
    }
    return snapped;
}

void GlyphDecoration::Build(PlayState &e)
{
    e.strokeGlyphs.clear();
    e.shadowGlyphs.clear();
    e.strokeRings.clear();
    e.shadowSpans.clear();
    NewBatch(e);
    const bool stroke = e.stroke == 1;
    const bool shadow = e.shadowOn == 1 && e.shadowStyle >= 0 && e.shadowStyle < Counts::ShadowStyles;
    if (!stroke && !shadow)
        return;
    const int unit = Unit(e.areaSize.height());
    // With a stroke the letters are drawn from their outlines put on the painter's 1/64-pixel grid,
    // which moves no edge by more than 1/128 pixel: moved by whole pixels they then keep their
    // pixels, so that each glyph's pixels, found once, mark the ring's letters at a fraction of the
    // cost of filling them again every frame (StrokeRing).
    if (stroke)
        for (QPainterPath &glyph : e.glyphPaths)
            glyph = OnPixelGrid(glyph);
    const int style = shadow ? e.shadowStyle : -1;
    // Built decorations are kept for the glyphs of the texts played lately (a user typing), up to
    // a bound that a long text of distinct characters stays within.
    if (e.builtDecorations.size() > KeptDecorations)
        e.builtDecorations.clear();
    for (const QPainterPath &glyph : qAsConst(e.glyphPaths)) {
        // Each glyph costs a bounded time; a caller that stops gets the glyphs done so far.
        if (e.Cancelled())
            break;
        const uint key = KeyOf(glyph, unit, e.hollow, style, stroke);
        const PlayState::BuiltDecoration *built = nullptr;
        for (auto it = e.builtDecorations.constFind(key); it != e.builtDecorations.cend() && it.key() == key;
             ++it) {
            if (it->unit == unit && it->hollow == e.hollow && it->shadowStyle == style &&
                it->stroke == stroke && it->glyph == glyph) {
                built = &it.value();
                break;
            }
        }
        if (!built) {
            PlayState::BuiltDecoration made;
            made.glyph = glyph;
            made.unit = unit;
            made.hollow = e.hollow;
            made.shadowStyle = style;
            made.stroke = stroke;
            const QPainterPath grown = stroke ? StrokedOutline(glyph, unit) : QPainterPath();
            // A hollow letter stays empty inside: its stroke is the ring outside its outline.
            if (stroke)
                made.strokeGlyph = e.hollow == 1 && !grown.isEmpty() ? Hollowed(grown, glyph, unit) : grown;
            if (shadow && !glyph.isEmpty())
                made.shadowGlyph = ShadowOf(stroke ? grown : glyph, style, unit);
            built = &e.builtDecorations.insert(key, made).value();
        }
        if (stroke)
            e.strokeGlyphs.append(built->strokeGlyph);
        if (shadow)
            e.shadowGlyphs.append(built->shadowGlyph);
    }
    e.strokeRings.resize(e.strokeGlyphs.size());
    e.shadowSpans.resize(e.shadowGlyphs.size());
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
    if (e.decorationCount == e.decorationPlaces.size())
        e.decorationPlaces.append(PlayState::DecorationPlace());
    PlayState::DecorationPlace &place = e.decorationPlaces[e.decorationCount++];
    place.glyph = i;
    place.x = x;
    place.y = y;
    place.transformed = t != nullptr;
    if (t)
        place.transform = *t;
}

void GlyphDecoration::NewFrame(PlayState &e)
{
    // The mask keeps the letters of every batch of the frame, so that the ring of a later batch
    // leaves the letters drawn before it alone.
    if (!e.strokeGlyphs.isEmpty())
        e.strokeMask.fill(0, e.frame.width() * e.frame.height());
}

void GlyphDecoration::NewBatch(PlayState &e)
{
    e.decorationCount = 0;
}

void GlyphDecoration::DrawUnder(PlayState &e)
{
    QPainter *painter = e.painter;
    if (e.decorationCount == 0 || (e.shadowGlyphs.isEmpty() && e.strokeGlyphs.isEmpty()) || !painter ||
        !painter->isActive())
        return;
    const QBrush brush = painter->brush();
    const QPen pen = painter->pen();
    const qreal opacity = painter->opacity();

    if (!e.shadowGlyphs.isEmpty()) {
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
        DrawLayer(e, e.shadowGlyphs, e.shadowSpans);
        painter->setOpacity(opacity);
    }
    if (!e.strokeGlyphs.isEmpty() && !DrewRing(e, pen)) {
        // A painter that does not draw straight onto the engine's frame gets the band as a path.
        QVector<GlyphSpans> none;
        painter->setBrush(QBrush(e.strokePen.color()));
        painter->setPen(Qt::NoPen);
        DrawLayer(e, e.strokeGlyphs, none);
    }
    painter->setBrush(brush);
    painter->setPen(pen);
}

bool GlyphDecoration::LaysRuns(const PlayState &e)
{
    // Runs are what this painter would fill only when it fills in an opaque plain colour that
    // simply replaces the pixels, straight onto the frame.
    const QPainter *painter = e.painter;
    const QBrush &brush = painter->brush();
    return brush.style() == Qt::SolidPattern && brush.color().alpha() == 255 &&
           painter->pen().style() == Qt::NoPen && painter->opacity() == 1.0 &&
           painter->compositionMode() == QPainter::CompositionMode_SourceOver && !painter->hasClipping() &&
           painter->deviceTransform().type() == QTransform::TxNone &&
           !painter->testRenderHint(QPainter::Antialiasing) && painter->device() == &e.frame &&
           e.frame.format() == QImage::Format_ARGB32 && e.frame.isDetached();
}

bool GlyphDecoration::LaidAsRuns(PlayState &e, const QVector<QPainterPath> &outlines,
                                 QVector<GlyphSpans> &spans)
{
    if (!LaysRuns(e))
        return false;
    // Every placed outline must lay exactly its runs, and all of one turn, for the runs together to
    // cover what the path would.
    const QSize frameSize = e.frame.size();
    int turn = 0;
    for (int k = 0; k < e.decorationCount; ++k) {
        const PlayState::DecorationPlace &place = e.decorationPlaces.at(k);
        const int i = place.glyph;
        if (i < 0 || i >= outlines.size() || outlines.at(i).isEmpty())
            continue;
        const int x = int(place.x);
        const int y = int(place.y);
        if (place.transformed || x != place.x || y != place.y || i >= spans.size())
            return false;
        if (!spans.at(i).IsBuilt())
            spans[i] = GlyphSpans::Of(outlines.at(i));
        const GlyphSpans &glyph = spans.at(i);
        if (!glyph.FitsAt(x, y, frameSize) || (turn != 0 && glyph.Turn() != 0 && glyph.Turn() != turn))
            return false;
        if (glyph.Turn() != 0)
            turn = glyph.Turn();
    }
    const QRgb colour = e.painter->brush().color().rgba();
    for (int k = 0; k < e.decorationCount; ++k) {
        const PlayState::DecorationPlace &place = e.decorationPlaces.at(k);
        const int i = place.glyph;
        if (i >= 0 && i < outlines.size() && !outlines.at(i).isEmpty())
            spans.at(i).FillAt(e.frame, int(place.x), int(place.y), colour);
    }
    return true;
}

QRect GlyphDecoration::MarkLetters(PlayState &e, const QPen &pen)
{
    const QSize size = e.frame.size();
    if (e.strokeMask.size() != size.width() * size.height())
        e.strokeMask.fill(0, size.width() * size.height());
    // Upright whole-pixel glyphs mark the pixels found for them once; that is exact only if every
    // one of them keeps its pixels where it is placed.
    bool marks = e.painter->deviceTransform().type() == QTransform::TxNone;
    for (int k = 0; k < e.decorationCount && marks; ++k) {
        const PlayState::DecorationPlace &place = e.decorationPlaces.at(k);
        const int i = place.glyph;
        if (i < 0 || i >= e.glyphPaths.size() || i >= e.strokeRings.size() || e.glyphPaths.at(i).isEmpty())
            continue;
        if (place.transformed || int(place.x) != place.x || int(place.y) != place.y) {
            marks = false;
            break;
        }
        if (!e.strokeRings.at(i).DrawnLike(pen))
            e.strokeRings[i] = StrokeRing::Of(e.glyphPaths.at(i), pen);
        marks = e.strokeRings.at(i).FitsAt(int(place.x), int(place.y), size);
    }
    if (marks) {
        QRect area;
        for (int k = 0; k < e.decorationCount; ++k) {
            const PlayState::DecorationPlace &place = e.decorationPlaces.at(k);
            const int i = place.glyph;
            if (i >= 0 && i < e.strokeRings.size() && i < e.glyphPaths.size() &&
                !e.glyphPaths.at(i).isEmpty())
                area |= e.strokeRings.at(i).MarkAt(e.strokeMask, size, int(place.x), int(place.y));
        }
        return area;
    }
    // Otherwise the glyphs are drawn as the painter is about to draw them: as one path, with the
    // fill rule of the batch's own (where overlapping glyphs cancel under odd-even filling, the
    // ring fills the hole).
    QPainterPath &path = e.decorationPath;
    path.clear();
    for (int k = 0; k < e.decorationCount; ++k) {
        const PlayState::DecorationPlace &place = e.decorationPlaces.at(k);
        if (place.glyph >= 0 && place.glyph < e.glyphPaths.size())
            AppendPlaced(path, e.glyphPaths.at(place.glyph), place.transformed ? &place.transform : nullptr,
                         place.x, place.y);
    }
    if (path.isEmpty())
        return QRect();
    path.setFillRule(e.framePath.fillRule());
    const QTransform device = e.painter->combinedTransform();
    // Only the part of the frame the letters can reach is cleared and read back; the pen may reach a
    // pixel beyond the outline's points.
    const QRect reach = device.mapRect(path.controlPointRect()).toAlignedRect().adjusted(-2, -2, 2, 2) &
                        QRect(QPoint(0, 0), size);
    if (reach.isEmpty())
        return QRect();
    if (e.strokeLetters.size() != size)
        e.strokeLetters = QImage(size, QImage::Format_ARGB32);
    for (int y = reach.top(); y <= reach.bottom(); ++y)
        std::memset(e.strokeLetters.scanLine(y) + 4 * reach.left(), 0, size_t(4 * reach.width()));
    QPainter letters(&e.strokeLetters);
    letters.setClipRect(reach);
    letters.setWorldTransform(device);
    QPen white = pen;
    white.setBrush(Qt::white);
    letters.setPen(white);
    letters.setBrush(Qt::white);
    letters.drawPath(path);
    letters.end();
    return StrokeRing::MarkFrom(e.strokeLetters, reach, e.strokeMask);
}

bool GlyphDecoration::DrewRing(PlayState &e, const QPen &letterPen)
{
    if (e.painter->device() != &e.frame || e.frame.format() != QImage::Format_ARGB32 || !e.frame.isDetached())
        return false;
    const QRect area = MarkLetters(e, letterPen);
    StrokeRing::Lay(e.frame, e.strokeMask, area, Unit(e.areaSize.height()), e.strokePen.color().rgba(),
                    e.strokeGrown);
    return true;
}

void GlyphDecoration::DrawLayer(PlayState &e, const QVector<QPainterPath> &outlines,
                                QVector<GlyphSpans> &spans)
{
    if (LaidAsRuns(e, outlines, spans))
        return;
    QPainterPath &path = e.decorationPath;
    path.clear();
    const auto add = [&](int k) {
        const PlayState::DecorationPlace &place = e.decorationPlaces.at(k);
        if (place.glyph >= 0 && place.glyph < outlines.size())
            AppendPlaced(path, outlines.at(place.glyph), place.transformed ? &place.transform : nullptr,
                         place.x, place.y);
    };
    // Filled as one path, the outlines go in an order that keeps the painter's per-row sorting of
    // edges short: the middle glyph first, then the middles of either half, and so on. A fill
    // covers the same pixels in any order; a pen (a hollow letter's shadow) keeps the given one.
    if (e.painter->pen().style() == Qt::NoPen)
        InMiddleOrder(0, e.decorationCount, add);
    else
        for (int k = 0; k < e.decorationCount; ++k)
            add(k);
    if (path.isEmpty())
        return;
    // The decorations of neighbouring letters overlap, and their outlines (united paths) turn the
    // same way: non-zero winding fills the overlap rather than cutting it out.
    path.setFillRule(Qt::WindingFill);
    e.painter->drawPath(path);
}

} // namespace Ro::RNodeAnimationText
