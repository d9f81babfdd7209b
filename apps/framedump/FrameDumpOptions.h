#pragma once

#include <QColor>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

// What animtext-framedump plays and which of its frames it writes.
struct FrameDumpOptions
{
    enum class Fill { Plain, Linear, Radial, Conical, Picture, Dazzle };

    // The node.
    QSize areaSize{128, 32};
    QString text = QStringLiteral("Hello LED");
    QString fontFamily = QStringLiteral("DejaVu Sans");
    int pixelSize = 0; ///< 0: three quarters of the area height
    bool bold = false;
    bool italic = false;
    QColor colour = Qt::white;
    int interval = 0;
    int effect = 0;
    int continuousStyle = -1; ///< -1: play the entrance effect
    int speed = 5;
    int holdTime = 0;
    int playTimes = 1;
    Fill fill = Fill::Plain;
    QString picture = QStringLiteral(":/images/picture100.jpg");
    bool hollow = false;
    int neon = 0;                ///< 0: no neon background
    QColor stroke;               ///< invalid: no stroke
    int shadow = -1;             ///< shadow style 0..4; -1: no shadow
    QVector<QColor> wordColours; ///< word k of the text in colour k mod n; empty: one colour

    // The frames.
    int frames = 8;
    bool spread = false; ///< spread over the first line (the first pass of a continuous motion)
    int every = 1;
    quint32 seed = 1;
    QString outputDir;
    QString prefix = QStringLiteral("frame");
    QString sheet;                ///< also write the frames side by side into this PNG
    bool contactSheets = false;   ///< one sheet per entrance effect instead of the frames of one item
    bool decorationSheet = false; ///< one sheet of the stroke, the shadows and the word colours
    int zoom = 1;                 ///< the decoration sheet's pixels enlarged this many times
    bool helpRequested = false;   ///< --help: Parse() gave the usage text, and that is no failure

    /// Reads the command line; on failure, or for --help, returns false with the message (the
    /// usage text) in \a error. --help-all prints the usage with Qt's own options and exits.
    bool Parse(const QStringList &arguments, QString *error);
};
