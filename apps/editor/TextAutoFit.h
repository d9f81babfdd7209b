#pragma once

#include "TextFit.h"

#include <QList>
#include <QObject>
#include <QPointer>

class IAnimationItemSettings;
class PropertyPanelHost;

namespace Ro {
class RNode;
}

// Keeps the text of the items made in this editor at the size TextFit chooses, until the user picks
// a size in the panel's size box: as the user types, changes the effect or resizes the area, the
// text grows or shrinks so that it stays on one page with room for the effect's motion. The size
// is set by the plug-in in its panel, as a user sets it.
class TextAutoFit : public QObject
{
    Q_OBJECT

public:
    explicit TextAutoFit(PropertyPanelHost &host, QObject *parent = nullptr);
    ~TextAutoFit() override;

    /// Fits \a item from now on.
    void Adopt(Ro::RNode *item);
    bool IsFitting(Ro::RNode *item) const;
    /// Sets \a item's text to its fitting size when it is fitted and shown in the panel; true when
    /// the size changed.
    bool Refit(Ro::RNode *item);
    /// What the last Refit() chose.
    const TextFit::Result &LastFit() const { return fit; }

    /// The request TextFit answers for \a item as its records describe it, played by \a plugin.
    static TextFit::Request RequestFor(Ro::RNode *item, const IAnimationItemSettings *plugin);

private:
    void Release(Ro::RNode *item);
    void WatchSizePicks(IAnimationItemSettings *settings);

    PropertyPanelHost &host;
    QList<QPointer<Ro::RNode>> items;
    TextFit::Result fit;
};
