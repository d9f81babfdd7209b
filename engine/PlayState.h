#pragma once

#include "GlyphSpans.h"
#include "NeonFrameCopy.h"
#include "StrokeRing.h"

#include <QBrush>
#include <QColor>
#include <QConicalGradient>
#include <QImage>
#include <QLinearGradient>
#include <QList>
#include <QMultiHash>
#include <QPainterPath>
#include <QPen>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QSize>
#include <QString>
#include <QTransform>
#include <QVector>

#include <csignal>

class QPainter;

namespace Ro {
class DrawNeonBg;
}

namespace Ro::RNodeAnimationText {

// What an effect step works on while an item plays: the settings of its play value, the
// per-character tables and the lines, the counters the steps move, and the frame with its painter
// and paint. The engine (animationRealization) is a PlayState with the tick machine around it; the
// effect steps, the character fill and the continuous motions are handed this part only, so the
// effects depend on the engine's state and the engine on none of them.
//
// The fields are public: the steps read and write them directly (EffectFrame has the shared,
// bounds-checked access to the per-character tables).
class PlayState
{
public:
    PlayState();
    ~PlayState();
    PlayState(const PlayState &) = delete;
    PlayState &operator=(const PlayState &) = delete;

    /// The background of every frame: the neon picture, or transparent.
    void PrepareBackground();
    /// Sets the painter's brush and pen for the chosen fill (the painter must be active on frame).
    void ApplyCharacterPaint(int index);
    /// Sets the painter's brush and pen for a run of plain-fill characters in \a colour.
    void ApplyRunColour(const QColor &colour);
    /// Adds the stroke and shadow of glyph \a i, placed as the glyph is, to the batch.
    void PlaceDecoration(int i, const QTransform *t, double x, double y);
    /// Draws the batch's shadow and stroke under the glyphs about to be drawn.
    void DrawDecorationUnder();
    /// Empties the batch: framePath, the colour runs, the stroke and shadow paths.
    void NewBatch();
    /// Whether whoever plays this asked the work under way to stop (see cancelFlag).
    bool Cancelled() const { return cancelFlag && *cancelFlag != 0; }

    /// Read between the pieces of a long start: not zero cuts it short. May be null.
    const volatile std::sig_atomic_t *cancelFlag = nullptr;
    QString text;
    int effectIndex = 0;
    QSize areaSize;
    QPainter *painter = nullptr;
    int currentChar = 0;
    int reverseChar = 0;
    int turnProgress = 0;
    float scrollOffset = 0.0f;
    bool moving = true;
    int maxCharHeight = 0;
    int continueState = 0;
    bool passEnded = false;
    int holdTime = 0;
    QImage frame;
    int passes = 0;
    int currentLine = 1;
    int progress = 0;
    Ro::DrawNeonBg *neonDrawer = nullptr;
    QVector<QPainterPath> glyphPaths;
    QPainterPath framePath;
    QVector<int> descents;
    QVector<int> charWidths;
    QVector<int> charHeights;
    QVector<int> charX;
    /// The characters from left to right when the whole text stands on one line (the continuous
    /// motions' band); empty for a text that reads left to right.
    QVector<int> visualOrder;
    int totalTextWidth = 0;
    QVector<QColor> gradientColours;
    QList<int> lineStarts;
    QList<int> lineX;
    /// How far each line of an entrance effect moves to rest aligned (PlayLayout::LineShifts);
    /// empty for the continuous motions and for the layout's own alignment.
    QList<int> lineShifts;
    int colourPhase = 0;
    QBrush pictureBrush;
    QPen fillPen;
    QTransform transform;
    QLinearGradient linearGradient;
    QRadialGradient radialGradient;
    QConicalGradient conicalGradient;
    int totalTextHeight = 0;
    int heldLine = 1;
    int maxCharWidth = 0;
    int step = 1;
    int neonOn = 0;
    int fillEffectsOn = 0;
    int gradientOn = 0;
    int gradientKind = 0;
    int hollow = 0;
    int pictureOn = 0;
    QSize pictureSize;

    // Per-character colours of the plain fill (CharacterFill::Prepare); the stroke and the shadow
    // (GlyphDecoration).
    int stroke = 0;
    QPen strokePen;
    int shadowOn = 0;
    int shadowStyle = 0;
    /// Every character's colour, as the play value gives it (PlayInput::colours).
    QVector<QColor> textColours;
    /// Each character's colour while the plain fill paints more than one; empty otherwise, and then
    /// the whole batch is framePath.
    QVector<QColor> charColours;
    /// Consecutive placed characters of one colour share a path; the first colourRunCount are in
    /// use, the rest keep their memory for the next frame.
    struct ColourRun
    {
        QColor colour;
        QPainterPath path;
    };
    QVector<ColourRun> colourRuns;
    int colourRunCount = 0;
    QVector<QPainterPath> strokeGlyphs; ///< per glyph, empty without a stroke
    QVector<QPainterPath> shadowGlyphs; ///< per glyph, empty without a shadow
    /// The decorations built for the glyphs this engine played before, by the glyph's outline and
    /// the settings they were built for: a start after an edit builds only those of new glyphs,
    /// and a text that repeats a character builds it once.
    struct BuiltDecoration
    {
        QPainterPath glyph;
        int unit = 0;
        int hollow = 0;
        int shadowStyle = -1; ///< -1: none
        bool stroke = false;
        QPainterPath strokeGlyph;
        QPainterPath shadowGlyph;
    };
    QMultiHash<uint, BuiltDecoration> builtDecorations;
    /// Where the batch places each glyph's decoration; the first decorationCount are in use, the
    /// rest keep their memory for the next frame.
    struct DecorationPlace
    {
        int glyph = 0;
        double x = 0;
        double y = 0;
        bool transformed = false;
        QTransform transform;
    };
    QVector<DecorationPlace> decorationPlaces;
    int decorationCount = 0;
    /// The pixels of each glyph's shadow, found the first time a plain opaque colour draws them at a
    /// whole-pixel place (GlyphDecoration); empty until then.
    QVector<GlyphSpans> shadowSpans;
    /// The pixels each glyph lights, found the first time it is placed whole-pixel with a stroke;
    /// the batch's letter mask (a byte a pixel of the frame), the mask grown by the stroke, and the
    /// picture the letters of a batch that cannot be marked from those are filled into.
    QVector<StrokeRing> strokeRings;
    QVector<uchar> strokeMask;
    QVector<uchar> strokeGrown;
    QImage strokeLetters;
    /// A layer of the batch filled as one path; it keeps its memory for the next layer and frame.
    QPainterPath decorationPath;
    QColor shadowColour;       ///< the plain fill's shadow tone
    QBrush shadowPictureBrush; ///< the picture fill darkened, with a shadow

    /// Pseudo-random numbers of the effects that jitter. Every engine starts from the same seed, so
    /// a recording of a node plays the same jitter every time; re-seed it for another.
    QRandomGenerator random;
    static constexpr quint32 JitterSeed = 20261212;

protected:
    NeonFrameCopy neonCopy;
};

} // namespace Ro::RNodeAnimationText
