#pragma once

#include "RenderOptions.h"
#include "SignProfile.h"
#include "StreamSession.h"
#include "StreamTarget.h"

#include <QVector>

#include <array>
#include <optional>

// Everything one run of animtext-play is asked to do: the item or program (as animtext-render
// takes them), the controllers to send to, the sign's wiring and colour as options or a saved
// profile, and the pacing.
struct PlayOptions
{
    RenderOptions render;
    bool areaGiven = false;

    QVector<StreamTarget> targets;
    bool window = false;

    /// --sign NAME: a saved profile; the mapping options below change it for this run.
    QString sign;
    std::optional<PanelWiring::Direction> wiring;
    bool serpentine = false;
    std::optional<PanelWiring::Corner> startCorner;
    QSize panels; ///< columns x rows; empty: not given
    std::optional<std::array<int, 3>> colourOrder;
    int pixelsPerUniverse = 0;
    double gamma = 0;
    int brightnessPercent = -1;
    double maxCurrentAmps = -1;
    double milliampsPerChannel = 0;

    double maxFps = 0;
    double timeScale = 1.0;
    StreamSession::StopFrame stopFrame = StreamSession::StopFrame::Black;
    int priority = -1;
    QString sourceName;

    /// --watch: read the program and the sign again when they change on disk.
    bool watch = false;
    /// --schedule FILE: which program plays when, in place of --program.
    QString schedule;
    /// --sign-file FILE: a sign profile read from a file of its own, in place of --sign.
    QString signFile;

    /// \a base (the saved profile, or a plain one of the screen's size) with the options given on
    /// the command line; the caller validates the result.
    SignProfile ApplyTo(SignProfile base) const;
};
