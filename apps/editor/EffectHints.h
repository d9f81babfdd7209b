#pragma once

#include "NameCatalog.h"

#include <QObject>

class IAnimationItemSettings;

namespace Ro {
class RNode;
}

// Tells in tool tips what each entrance effect and continuous motion looks like, from the plug-in's
// own catalogue: the plug-in's panel shows them on its effect button (the chosen effect), on the
// cells of the effect chooser it opens, and on the items of the motion list. The names are those
// the plug-in shows, in the current language; the descriptions come on top.
class EffectHints : public QObject
{
    Q_OBJECT

public:
    /// \a settings (may be null: no tips) is the plug-in's, which shows them in its panel.
    EffectHints(const NameCatalog &catalog, IAnimationItemSettings *settings, QObject *parent = nullptr);
    ~EffectHints() override;

    /// Describes the choices of the panel, which now edits \a item, in the current language.
    void Attach(Ro::RNode *item);
    /// Describes the effect \a item plays now on the effect button.
    void ShowChosen(Ro::RNode *item);

    /// "Name\nDescription" for effect \a index, or the name alone.
    QString EffectTip(int index) const;

private:
    NameCatalog catalog;
    IAnimationItemSettings *settings;
};
