#pragma once

#include "RLevel.h"

#include <QIcon>
#include <QModelIndex>
#include <QString>
#include <QtPlugin>

class INodeClient;
class IContentRender;
namespace Ro {
class RModel;
class RNode;
} // namespace Ro

// The interface through which the editor uses a content plug-in. The editor reaches each operation
// by its place in this class, so the order of the operations is fixed; every operation has a
// default, and a plug-in overrides the ones it provides. The unnamed operations are reserved.
class INodePlugin
{
public:
    virtual ~INodePlugin() = default;

    /// The node type's display name.
    virtual QString name() { return QString(); }
    /// The tree level the node type lives on.
    virtual RLevel level() { return RLevelOther; }
    /// The node type's type string, saved with every node of the type.
    virtual QString type() { return QString(); }
    virtual QIcon &icon()
    {
        static QIcon empty;
        return empty;
    }
    /// A new node with an empty store, for loading a saved program.
    virtual Ro::RNode *Create() { return nullptr; }
    /// The type's property panel.
    virtual INodeClient *GetClient() { return nullptr; }
    /// A new preview renderer for \a node; the caller owns it.
    virtual IContentRender *CreateAreaRender(Ro::RNode *node)
    {
        Q_UNUSED(node)
        return nullptr;
    }
    virtual quintptr Reserved8(quintptr) { return 0; }
    /// Creates a node with its defaults, inserts it at \a row under \a parent and names it.
    virtual Ro::RNode *AddFile(Ro::RModel *model, QModelIndex &parent, int row)
    {
        Q_UNUSED(model)
        Q_UNUSED(parent)
        Q_UNUSED(row)
        return nullptr;
    }
    virtual bool Reserved10() { return false; }
    virtual quintptr Reserved11(quintptr, quintptr, quintptr) { return 0; }
    virtual void Reserved12() {}
    virtual quintptr Reserved13(QString, quintptr, quintptr, quintptr) { return 0; }
    virtual quintptr Reserved14(QString, quintptr, quintptr, quintptr) { return 0; }
    virtual QString Reserved15() { return QString(); }
    virtual bool Reserved16(quintptr) { return true; }
    virtual bool Reserved17(quintptr, quintptr) { return true; }
    virtual void Reserved18() {}
};

#define INodePlugin_iid "Ro.interface.INodePlugin/1.0"
Q_DECLARE_INTERFACE(INodePlugin, INodePlugin_iid)
