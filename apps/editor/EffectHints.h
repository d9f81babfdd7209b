#pragma once

#include "NameCatalog.h"

#include <QObject>
#include <QPointer>

class QWidget;

namespace Ro {
class RNode;
}

// Tells in tool tips what each entrance effect and continuous motion looks like, from the plug-in's
// own catalogue: on the panel's effect button (the chosen effect), on the cells of the effect
// chooser it opens, and on the items of the motion list. The names are those the plug-in shows, in
// the current language; the descriptions come on top.
class EffectHints : public QObject
{
    Q_OBJECT

public:
    explicit EffectHints(const NameCatalog &catalog, QObject *parent = nullptr);
    ~EffectHints() override;

    /// Describes the choices of \a panel, which now edits \a item.
    void Attach(Ro::RNode *item, QWidget *panel);
    /// Describes the effect \a item plays now on the effect button.
    void ShowChosen(Ro::RNode *item);

    /// "Name\nDescription" for effect \a index, or the name alone.
    QString EffectTip(int index) const;

private:
    void DescribeChooser();

    NameCatalog catalog;
    QPointer<QWidget> panel;
};
