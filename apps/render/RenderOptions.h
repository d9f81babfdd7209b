#pragma once

#include "ItemSettings.h"

#include <QSize>
#include <QString>

// Everything one run of animtext-render is asked to do.
struct RenderOptions
{
    /// Without --frames or --seconds the render covers the program's first full play, up to this.
    static constexpr int DefaultCapMs = 600000;
    /// A default render longer than this is announced before it starts.
    static constexpr int LongRenderMs = 60000;
    /// A chosen zoom makes outputs to share about this wide.
    static constexpr int ShareWidth = 1024;
    /// The zoom chosen keeps outputs within this; videos take no more (their players' limits lie
    /// above it). GIF and PNG outputs take a whole screen at zoom 1, WebP 16383 pixels a side.
    static constexpr int LargestOutputSide = 8192;
    /// The smallest zoom at which LED dots keep their colour in a video.
    static constexpr int SharpVideoDotZoom = 6;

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
    int zoom = 0;       ///< whole-number enlargement; 0: chosen by ZoomFor()
    bool ledLook = false;
    bool smallGif = false; ///< a GIF for the web: one colour table, smaller, a little less exact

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
    /// The zoom of the output for a window of \a window pixels: the one asked for, or, for a video
    /// (\a halvesChroma) or the LED look, the largest that keeps the output within ShareWidth but
    /// at least LeastZoom(), even for a video so that every enlarged pixel keeps its own colour;
    /// else 1.
    int ZoomFor(const QSize &window, bool halvesChroma) const;
    /// The smallest zoom that shows the look asked for as it should: 3 for LED dots, in a video 2
    /// for square pixels and SharpVideoDotZoom for dots.
    int LeastZoom(bool halvesChroma) const;
    QString OutputPath() const
    {
        if (!out.isEmpty())
            return out;
        return IsDemo() ? QStringLiteral("out/demo.gif") : QStringLiteral("out/animtext.gif");
    }
};
