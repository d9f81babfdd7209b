#pragma once

#include "AnimationItemSettings.h"

#include <QPointer>

namespace Ro::RNodeAnimationText {
class RAnimationTextClient;
}

namespace TestSupport {

// The plug-in's item settings on this process's own copy of the node and panel classes, for
// suites that make their nodes with NodeFixture: the panel it types in is its own, made on demand
// and deleted with it.
class OwnPanelSettings : public Ro::RNodeAnimationText::AnimationItemSettings
{
public:
    OwnPanelSettings();
    ~OwnPanelSettings() override;
    OwnPanelSettings(const OwnPanelSettings &) = delete;
    OwnPanelSettings &operator=(const OwnPanelSettings &) = delete;

protected:
    Ro::RNodeAnimationText::RAnimationTextClient *Panel(bool make) override;

private:
    QPointer<Ro::RNodeAnimationText::RAnimationTextClient> panel;
};

} // namespace TestSupport
