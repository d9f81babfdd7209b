#pragma once

#include <QtPlugin>

class QWidget;
namespace Ro {
class RNode;
}

// A plug-in's property panel as the editor sees it.
class INodeClient
{
public:
    virtual ~INodeClient() = default;

    /// The panel widget the editor embeds.
    virtual QWidget *Widget() = 0;
    /// Binds the panel to \a node and shows its settings.
    virtual void SetNode(Ro::RNode *node) = 0;
    virtual void Apply() = 0;
};

#define INodeClient_iid "Ro.interface.INodeClient/1.0"
Q_DECLARE_INTERFACE(INodeClient, INodeClient_iid)
