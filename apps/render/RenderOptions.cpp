#include "RenderOptions.h"

#include "LedLook.h"

#include <algorithm>

int RenderOptions::LeastZoom(bool halvesChroma) const
{
    if (!halvesChroma)
        return ledLook ? LedLook::MinimumDotZoom : 1;
    // A video keeps one colour for every 2x2 pixels: a dot keeps its own colour only when whole
    // blocks of four fit inside it, from zoom 6 on.
    return ledLook ? SharpVideoDotZoom : 2;
}

int RenderOptions::ZoomFor(const QSize &window, bool halvesChroma) const
{
    if (zoom > 0)
        return zoom;
    if (!halvesChroma && !ledLook)
        return 1;
    const int least = LeastZoom(halvesChroma);
    const int side = std::max(1, std::max(window.width(), window.height()));
    int chosen = std::max(least, ShareWidth / std::max(1, window.width()));
    chosen = std::min(chosen, std::max(1, LargestOutputSide / side));
    // YUV 4:2:0 keeps one colour for every 2x2 pixels: an even zoom gives each of them one pixel's.
    if (halvesChroma && chosen % 2 != 0)
        chosen = chosen > least ? chosen - 1 : chosen + 1;
    return chosen;
}
