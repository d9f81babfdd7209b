#pragma once

#include <QColor>
#include <QList>
#include <QPainterPath>
#include <QSize>
#include <QString>
#include <QVector>

namespace Ro::RNodeAnimationText {

// What an item plays, as one value: its settings, its text laid out as one line (the per-character
// tables the lines and pages are cut from, and the pages), the glyph outlines with their descents
// and every character's colour. The node builds it from its attributes at the moment it is asked;
// the engine, the fills and the effects play it, and the play duration is measured on it, so none
// of them reads the node's attribute store.
struct PlayInput
{
    QString name; ///< the item's name, for what is told about it
    QString text;
    QSize area;

    // The settings, as stored (the engine and the duration clamp what they must).
    int effectType = 0;
    int effectIndex = 0; ///< "AnimationEffect"
    int continueStyle = 0;
    int animationSpeed = 0;
    int continueSpeed = 0;
    int playTimes = 0;
    int holdTime = 0; ///< 0.1 s units
    int neonOn = 0;
    int neonNumber = 0; ///< the neon background chosen
    int shadowOn = 0;
    int shadowStyle = 0;
    int fillEffectsOn = 0;
    int gradientOn = 0;
    int gradientKind = 0;
    int stroke = 0;
    QColor strokeColour;
    int hollow = 0;
    int pictureOn = 0;
    QString fillImage; ///< the fill picture's file
    /// Where an entrance effect rests each line in the area (TextAlign, already read as a valid
    /// choice by the node); the continuous motions ignore it.
    int textAlign = 0;

    // The text laid out as one line: per character of the text its width, height and x offset (the
    // sum of the widths before it; 0 beyond the width records), and over the records the widest,
    // the tallest and the sum of the widths.
    QVector<int> widths;
    QVector<int> heights;
    QVector<int> xs;
    int maxCharWidth = 0;
    int maxCharHeight = 0;
    int totalTextWidth = 0;
    /// The area-wide pages: the first character of every page, then the character count; the x
    /// offset of each (TextSplitter::SplitForward).
    QList<int> pageStarts;
    QList<int> pageOffsets;

    /// One outline per glyph, with one font descent per glyph; empty where the value was built
    /// without them (the play duration needs the descents of a few effects only).
    QVector<QPainterPath> outlines;
    QVector<int> descents;
    /// The colour of every character: of the text, or of the colour records where there are more.
    /// A character beyond both is opaque red (MissingColour).
    QVector<QColor> colours;

    static QColor MissingColour() { return QColor(255, 0, 0, 255); }
    /// The colour of character \a i.
    QColor Colour(int i) const { return colours.value(i, MissingColour()); }
};

} // namespace Ro::RNodeAnimationText
