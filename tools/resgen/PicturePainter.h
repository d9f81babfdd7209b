#pragma once

#include <QImage>

// Draws the four built-in fill pictures (1024 x 768): textures that read well inside glyphs on an
// LED screen.
class PicturePainter
{
public:
    static QImage Aurora();    ///< picture100.jpg: diagonal rainbow bands
    static QImage Gold();      ///< picture200.jpg: brushed gold
    static QImage StarField(); ///< picture300.jpg: deep blue with stars
    static QImage Flames();    ///< picture400.jpg: fire from the bottom
};
