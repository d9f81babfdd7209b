#pragma once

#include "Counts.h"
#include "PlaySteps.h"

#include <QString>
#include <QStringList>

namespace Ro::RNodeAnimationText {

class PlayLayout;

/// The length of an effect: how many steps it takes for line \a line (1-based) of a layout when
/// each step moves its counter by \a step. Written beside the step function from the same rules.
using EffectLength = qint64 (*)(const PlayLayout &layout, int line, int step);

// The 30 entrance effects, indexed by the node's "AnimationEffect". The names are the panel's
// display texts (source texts, translated under the panel's context); the previews are the
// chooser's animations; the step functions are the engine's dispatch table, and the length of each
// step is what the play duration counts.
class EffectTable
{
public:
    static constexpr int Count = Counts::Effects;
    /// The translation context of the effect names.
    static const char *const NameContext;

    static bool IsValid(int index) { return index >= 0 && index < Count; }
    /// The untranslated name of effect \a index; null outside the table.
    static const char *SourceName(int index);
    /// The name in the current language; empty outside the table.
    static QString Name(int index);
    /// All 30 names in the current language, in index order.
    static QStringList Names();
    /// ":/images/movie<index>.gif".
    static QString PreviewPath(int index);
    /// The four effects the engine steps only every (10 - speed) ticks: 4, 8, 19 and 20.
    static bool IsSlowPace(int index);
    /// The step function of effect \a index; null outside the table.
    static EffectStep Step(int index);
    /// The length of effect \a index; null outside the table.
    static EffectLength Length(int index);
};

} // namespace Ro::RNodeAnimationText
