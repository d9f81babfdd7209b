/*
 * Overlays the command line's sign options on a base profile: each option given replaces the
 * profile's value, one left at its unset marker (empty, nullopt, zero or negative) keeps it, and
 * serpentine can only be turned on.
 */
#include "PlayOptions.h"

SignProfile PlayOptions::ApplyTo(SignProfile profile) const
{
    // E.g. 3x2 gives six copies of the base's first panel, or default-built wirings if the base
    // has none.
    if (panels.isValid() && !panels.isEmpty()) {
        profile.panelColumns = panels.width();
        profile.panelRows = panels.height();
        // One wiring for every panel, as the options describe one; a saved profile's first panel
        // stands for all of them.
        profile.panels = QVector<PanelWiring>(panels.width() * panels.height(), profile.panels.value(0));
    }
    for (PanelWiring &panel : profile.panels) {
        if (wiring)
            panel.direction = *wiring;
        if (startCorner)
            panel.start = *startCorner;
        if (serpentine)
            panel.serpentine = true;
    }
    if (colourOrder)
        profile.colourOrder = *colourOrder;
    if (pixelsPerUniverse > 0)
        profile.pixelsPerUniverse = pixelsPerUniverse;
    if (gamma > 0)
        profile.gamma = gamma;
    if (brightnessPercent >= 0)
        profile.brightnessPercent = brightnessPercent;
    if (maxCurrentAmps >= 0)
        profile.supplyAmps = maxCurrentAmps;
    if (milliampsPerChannel > 0)
        profile.milliampsPerChannel = milliampsPerChannel;
    return profile;
}
