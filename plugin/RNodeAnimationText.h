#pragma once

#include "AnimationItemSettings.h"

#include <INodePlugin.h>

#include <QObject>

namespace Ro::RNodeAnimationText {

// The plug-in's root object: the editor's factory for "Animation" nodes, their property panel and
// their preview renderers. Programs that set items up without the panel's controls find
// IAnimationItemSettings here too, by its identifier: the root keeps the editor's INodePlugin
// casts as they are and only answers one identifier more.
class Q_DECL_EXPORT RNodeAnimationText : public QObject, public INodePlugin, public AnimationItemSettings
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID INodePlugin_iid FILE "RNodeAnimationText.json")
    Q_INTERFACES(INodePlugin IAnimationItemSettings)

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

protected:
    RAnimationTextClient *Panel(bool make) override;
};

} // namespace Ro::RNodeAnimationText

/// The Qt 4 loader's check of the library: the Qt version, debug flag and build key it was built
/// with.
extern "C" Q_DECL_EXPORT const char *qt_plugin_query_verification_data();
