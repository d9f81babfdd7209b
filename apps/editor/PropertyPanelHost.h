#pragma once

#include <QHash>
#include <QPointer>
#include <QStackedWidget>

class IAnimationItemSettings;
class INodeClient;
class QLabel;
class QScrollArea;
class ProgramDocument;

namespace Ro {
class RNode;
}

// The dock's content: the property panel of the selected item's plug-in, bound to the item, or a
// short description of the selected program or area. The plug-ins' panels live for the whole
// process, so this widget only borrows them and hands them back when it goes.
class PropertyPanelHost : public QStackedWidget
{
    Q_OBJECT

public:
    explicit PropertyPanelHost(ProgramDocument &document, QWidget *parent = nullptr);
    ~PropertyPanelHost() override;

    /// Shows the panel for \a node (binding it) or the description of a program or area.
    void Bind(Ro::RNode *node);
    /// The panel shown now, or null.
    INodeClient *CurrentClient() const { return bound; }
    QWidget *CurrentPanel() const;
    /// The item the panel shown now edits, or null.
    Ro::RNode *BoundNode() const;
    /// The settings interface of the plug-in whose panel is shown now, or null.
    IAnimationItemSettings *CurrentSettings() const { return bound ? settings : nullptr; }
    /// The description shown when no panel is.
    QLabel *Hint() const { return hint; }

signals:
    /// \a panel now edits \a node.
    void Bound(Ro::RNode *node, QWidget *panel);

private:
    QString Describe(Ro::RNode *node) const;
    void ShowTextFormat();

    ProgramDocument &document;
    QLabel *hint;
    QHash<INodeClient *, QScrollArea *> pages;
    INodeClient *bound = nullptr;
    IAnimationItemSettings *settings = nullptr;
    QPointer<Ro::RNode> boundNode;
};
