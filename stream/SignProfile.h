#pragma once

#include "PanelWiring.h"

#include <QJsonObject>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>

class StreamTarget;

// What a sign is made of, as its controller sees it: the LED matrix (its size, panels and wiring),
// the order the LEDs take their colours in, where the pixels land in the DMX universes, and how the
// picture is corrected for LEDs (gamma, brightness, the power supply's budget). Saved as JSON; a
// profile read from a file is checked value by value, because it may be old, hand-edited or
// damaged.
class SignProfile
{
public:
    // Limits a real sign stays far inside of; they keep a damaged file from asking for gigabytes.
    static constexpr int MaxSide = 4096;
    static constexpr int MaxPixels = 1 << 20;
    static constexpr int MaxUniverse = 63999;
    static constexpr int DefaultPixelsPerUniverse = 170;
    /// More controllers than a sign is ever split over: keeps a damaged file's list short.
    static constexpr int MaxTargets = 64;
    // The engine paints for a screen, in sRGB, whose decoding is close to a power of 2.2; LEDs are
    // linear in their PWM duty. 2.2 makes the sign show the brightness steps the preview shows:
    // steeper curves (2.8 is common on controllers) make steps even to the eye at the dark end but
    // swallow the engine's dim neon glows, which are painted as low values on purpose.
    static constexpr double DefaultGamma = 2.2;
    // A WS281x LED draws about 20 mA per colour at full duty.
    static constexpr double DefaultMilliampsPerChannel = 20.0;

    int width = 0;
    int height = 0;
    /// Panels tiled in a grid, chained row by row from the top left; one wiring per panel.
    int panelColumns = 1;
    int panelRows = 1;
    QVector<PanelWiring> panels{PanelWiring()};
    /// For each LED colour slot in the order the controller takes them, the picture's channel
    /// (0 red, 1 green, 2 blue): GRB is {1, 0, 2}.
    std::array<int, 3> colourOrder{0, 1, 2};
    int startUniverse = 1;
    /// The DMX channel (1-based) of the first pixel in the first universe; later universes start
    /// at channel 1.
    int startChannel = 1;
    /// A pixel never spans two universes: at most 170 RGB pixels (510 channels) to a universe.
    int pixelsPerUniverse = DefaultPixelsPerUniverse;
    double gamma = DefaultGamma;
    int brightnessPercent = 100;
    double milliampsPerChannel = DefaultMilliampsPerChannel;
    /// The supply's limit in amperes; 0: none.
    double supplyAmps = 0;
    /// The controllers the sign is reached at, as URLs StreamTarget reads (ddp://HOST, ...): what
    /// the editor plays to. Saved only when there are some, so older profiles stay as they were.
    QStringList targets;

    /// A profile of \a width x \a height, one panel wired by rows from the top left.
    static SignProfile Plain(int width, int height);

    int PixelCount() const { return width * height; }
    int PanelWidth() const { return width / panelColumns; }
    int PanelHeight() const { return height / panelRows; }

    QString ColourOrderName() const;
    static bool ParseColourOrder(const QString &name, std::array<int, 3> *order);

    /// Whether the values fit together (sizes, panels dividing the sign, channel ranges); false
    /// with one line in \a error naming the value.
    bool Validate(QString *error) const;
    /// \a targets read into \a parsed, in order; false with the first bad one's line in \a error.
    bool ParseTargets(QVector<StreamTarget> *parsed, QString *error) const;

    /// Whether the sign is as large as the program's \a screen: the frames are the screen, pixel
    /// for pixel. False with one line in \a error otherwise.
    bool FitsScreen(const QSize &screen, QString *error) const;

    QJsonObject ToJson() const;
    /// Reads \a object onto the defaults and validates the result: false with one line in \a
    /// error, \a profile untouched.
    static bool FromJson(const QJsonObject &object, SignProfile *profile, QString *error);
};
