/*
 * Gives the item settings a panel of their own, made on the first Panel(true) call and deleted
 * with the settings.
 */
#include "OwnPanelSettings.h"

#include "RAnimationTextClient.h"

namespace TestSupport {

OwnPanelSettings::OwnPanelSettings() = default;

OwnPanelSettings::~OwnPanelSettings()
{
    delete panel;
}

Ro::RNodeAnimationText::RAnimationTextClient *OwnPanelSettings::Panel(bool make)
{
    if (!panel && make)
        panel = new Ro::RNodeAnimationText::RAnimationTextClient(nullptr);
    return panel;
}

} // namespace TestSupport
