#pragma once

#include <QImage>
#include <QString>

// Draws the plug-in's icons: the node type's icon and the panel's tool-button icons.
class IconPainter
{
public:
    static QImage NodeIcon();      ///< animationtext.png, 32 x 32
    static QImage DropDownArrow(); ///< down123.png, 16 x 16
    static QImage Letter(QChar letter, bool bold, bool italic, bool underline); ///< 16 x 16
    static QImage TextColor(); ///< an_text_color.png, 16 x 16, bottom 4 rows left for the colour bar
};
