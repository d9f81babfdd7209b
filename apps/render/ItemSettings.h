#pragma once

#include <QColor>
#include <QString>

// What the user asks of one Animation item, as the property panel would be set. Every choice left
// unset keeps the node's default.
struct ItemSettings
{
    enum class Fill { Default, Plain, Gradient, Picture };

    QString text;
    QString html; ///< rich text instead of \a text
    QString fontFamily;
    int fontSize = 0; ///< points 9..100; 0: the largest size whose line fits the area
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QColor color; ///< invalid: the panel's typing colour (white)
    int interval = 0;

    int effect = -1;     ///< entrance effect 0..29; -1: the node's default
    int continuous = -1; ///< continuous motion 0..3 instead of an entrance effect; -1: none
    int speedIndex = -1; ///< the panel's speed choice 0..8 ("1/5".."5"); -1: the default "1"
    int holdTenths = -1; ///< hold time in 0.1 s, 0..1000; -1: the node's default (5 s)
    int playTimes = 0;   ///< 1..99; 0: the node's default (1)
    int align = -1;      ///< 0 left, 1 centre, 2 right ("TextAlign"); -1: the node's (left)

    Fill fill = Fill::Default;
    int gradient = 0; ///< with Fill::Gradient: 0 linear, 1 circular, 2 verbatim
    QString picture;  ///< with Fill::Picture: a built-in resource or a file
    bool hollow = false;
    QColor stroke;   ///< invalid: no stroke
    int shadow = -1; ///< shadow style 0..4; -1: none
    int neon = -1;   ///< neon background 1..48, 0 off, -1: the node's default (on, background 1)
};
