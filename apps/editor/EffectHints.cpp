/*
 * Builds tool-tip texts for the plug-in's effect and motion choices from its own copy of a
 * NameCatalog and hands both lists to the plug-in's settings object. Attach and ShowChosen do the
 * same work: every tip is rebuilt each time.
 */
#include "EffectHints.h"

#include <IAnimationItemSettings.h>

EffectHints::EffectHints(const NameCatalog &catalog, IAnimationItemSettings *settings, QObject *parent)
    : QObject(parent)
    , catalog(catalog)
    , settings(settings)
{}

EffectHints::~EffectHints() = default;

QString EffectHints::EffectTip(int index) const
{
    const QString name = catalog.EffectName(index);
    const QString description = catalog.EffectDescription(index);
    // An effect without a description gets its bare name, with no trailing newline.
    return description.isEmpty() ? name : name + QLatin1Char('\n') + description;
}

void EffectHints::Attach(Ro::RNode *item)
{
    // Given on every binding: the panel fills its motion list again when the language changes.
    ShowChosen(item);
}

void EffectHints::ShowChosen(Ro::RNode *item)
{
    // Null settings means no tips are wanted; a null item also skips the update.
    if (!settings || !item)
        return;
    QStringList effects;
    for (int i = 0; i < catalog.Effects().size(); ++i)
        effects << EffectTip(i);
    QStringList motions;
    for (int i = 0; i < catalog.Motions().size(); ++i)
        motions << catalog.MotionDescription(i);
    settings->SetChoiceHints(effects, motions);
}
