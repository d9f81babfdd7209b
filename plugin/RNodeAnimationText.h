#pragma once

#include <INodePlugin.h>

#include <QObject>

namespace Ro::RNodeAnimationText {

// The plug-in's root object: the editor's factory for "Animation" nodes, their property panel and
// their preview renderers.
class Q_DECL_EXPORT RNodeAnimationText : public QObject, public INodePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID INodePlugin_iid FILE "RNodeAnimationText.json")
    Q_INTERFACES(INodePlugin)

public:
    RNodeAnimationText();
    ~RNodeAnimationText() override;

    QString name() override;
    RLevel level() override;
    QString type() override;
    QIcon &icon() override;
    Ro::RNode *Create() override;
    INodeClient *GetClient() override;
    IContentRender *CreateAreaRender(Ro::RNode *node) override;
    Ro::RNode *AddFile(Ro::RModel *model, QModelIndex &parent, int row) override;
};

} // namespace Ro::RNodeAnimationText

/// The Qt 4 loader's check of the library: the Qt version, debug flag and build key it was built
/// with.
extern "C" Q_DECL_EXPORT const char *qt_plugin_query_verification_data();
