#pragma once

#include "Catalogue.h"
#include "Counts.h"
#include "EntranceFormula.h"
#include "PlaySteps.h"
#include "TranslationContexts.h"

namespace Ro::RNodeAnimationText {

class PlayLayout;

/// The length of an effect: how many steps it takes for line \a line (1-based) of a layout when
/// each step moves its counter by \a step. Written beside the step function from the same rules.
using EffectLength = qint64 (*)(const PlayLayout &layout, int line, int step);

// Marks a name in the tables below for the plug-in's catalogue and a description for the
// programs' catalogue: each catalogue's lupdate knows only its own mark (-tr-function-alias), so
// one row carries texts for both.
#define ANIMATION_EFFECT_NAME(context, text) text
#define ANIMATION_EFFECT_DESCRIPTION(context, text) text

// Every fact of the 30 entrance effects and the 4 continuous motions, one row each, indexed by the
// node's "AnimationEffect" and "ContinueStyle": the stored name (the panel's display text,
// translated under NameContext, or under MotionNameContext for a motion), what the viewer sees
// (translated by the programs under DescriptionContext), the step function of the engine's
// dispatch and its length, and what the play duration, the page split and the text fit need to
// know of it. The plug-in's metadata lists the same names and descriptions; the build checks them
// against these rows. The preview of effect i is PreviewPattern with i.
class EffectTable : public Catalogue<EffectTable>
{
public:
    static constexpr int Count = Counts::Effects;
    static constexpr int MotionCount = Counts::Motions;
    static constexpr const char *NameContext = TranslationContexts::PanelClass;
    static constexpr const char *MotionNameContext = TranslationContexts::PanelForm;
    static constexpr const char *DescriptionContext = TranslationContexts::Descriptions;
    static constexpr const char *PreviewPattern = ":/images/movie%1.gif";

    /// How far a letter reaches up and down while the effect plays, from where it rests: the
    /// baseline is halfway down the area and the line's height, cut to whole pixels, or exact.
    enum class Reach {
        AtRest,               ///< at rest, moving sideways, or coming from beyond an edge to rest
        AtRestExact,          ///< the same on the exact resting baseline
        DownToBottom,         ///< the baseline travels from the ascent down to the area's bottom
        FromAscent,           ///< from a baseline at the line's ascent down to rest
        Pulse,                ///< up to one and a half times, from the left end of the baseline
        Tremble,              ///< up to four pixels up and down
        FromDouble,           ///< from double size
        SpinAboutMiddleExact, ///< one turn about the middle of the line's height, exact baseline
        SpinAboutMiddle,      ///< one turn about the middle of the line's height
        SpinAboutBaseline,    ///< one turn about the middle of the baseline
        Flip,                 ///< from mirrored below the baseline
        Stretch,              ///< stretched up to where the area's top lies
        Shear,                ///< the right side lowered by half its distance, exact baseline
        Rock,                 ///< up to 45 degrees on either bottom corner
    };

    struct Row
    {
        int number; ///< the stored "AnimationEffect"
        const char *name;
        const char *description;
        EffectStep step;
        EffectLength length;
        bool slowPace;      ///< the engine steps it only every (10 - speed) ticks
        bool reverseLayout; ///< laid out from the end of the text: the last character enters first
        bool needsDescents; ///< its play duration depends on the glyph descents
        EntranceFormula::Term duration;
        Reach reach;
    };

    struct MotionRow
    {
        int number; ///< the stored "ContinueStyle"
        const char *name;
        const char *description;
        EffectStep step;
        Reach reach;
    };

    /// The row of effect \a index; null outside the table.
    static const Row *At(int index);
    /// The row of continuous motion \a style; null outside the table.
    static const MotionRow *Motion(int style);

    /// What the viewer sees of effect \a index, untranslated; null outside the table.
    static const char *Description(int index);
    /// Whether the engine steps effect \a index only every (10 - speed) ticks.
    static bool IsSlowPace(int index);
    /// Whether effect \a index lays the text out from its end.
    static bool IsReverseLayout(int index);
    /// Whether the duration of effect \a index depends on the glyph descents.
    static bool NeedsDescents(int index);
    /// The step function of effect \a index; null outside the table.
    static EffectStep Step(int index);
    /// The length of effect \a index; null outside the table.
    static EffectLength Length(int index);
    /// The editor's formula for one pass of effect \a index; null outside the table.
    static EntranceFormula::Term Duration(int index);
    /// How far the letters of effect \a index reach; at rest outside the table.
    static Reach ReachOf(int index);

private:
    friend class Catalogue<EffectTable>;
    static const char *RowName(int index);
};

} // namespace Ro::RNodeAnimationText
