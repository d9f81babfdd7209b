#pragma once

#include <QString>
#include <QStringList>

namespace Ro::RNodeAnimationText {

// The 30 entrance effects, indexed by the node's "AnimationEffect". The names are the panel's
// display texts (source texts, translated under the panel's context); the previews are the
// chooser's animations.
class EffectTable
{
public:
    static constexpr int Count = 30;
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
};

} // namespace Ro::RNodeAnimationText
