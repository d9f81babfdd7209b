#pragma once

#include "ItemSettings.h"

#include <QSize>
#include <QString>

// Everything one run of animtext-render is asked to do.
struct RenderOptions
{
    static constexpr int DefaultCapMs = 60000;

    ItemSettings item;
    bool hasItem = false; ///< --text or --html given: one item built from the options
    QSize area{256, 64};

    QString program;     ///< a saved program to play instead
    QString saveProgram; ///< where to save the program built
    QString exportDir;
    bool printDuration = false;
    bool listEffects = false;
    bool listNeon = false;

    QString out;        ///< empty: the default file, when something is rendered
    int frames = 0;     ///< render this many ticks; 0: by duration
    int durationMs = 0; ///< render this long; 0: the program's play duration, capped

    bool quiet = false;
    bool verbose = false;

    /// Nothing to build from the options: the demo program plays.
    bool IsDemo() const { return !hasItem && program.isEmpty(); }
    /// Something to render: an output was named, or no other task was given.
    bool Renders() const
    {
        return !out.isEmpty() ||
               (saveProgram.isEmpty() && exportDir.isEmpty() && !printDuration && !listEffects && !listNeon);
    }
    QString OutputPath() const
    {
        if (!out.isEmpty())
            return out;
        return IsDemo() ? QStringLiteral("out/demo.gif") : QStringLiteral("out/animtext.gif");
    }
};
