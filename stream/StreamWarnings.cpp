/*
 * Builds warning lines for one target from the class's figures. DDP is judged only by pixel count,
 * while E1.31 and Art-Net are judged by frame rate and universe count. Each check adds its own
 * line, so a universe-based target can get zero, one or two lines.
 */
#include "StreamWarnings.h"

QStringList StreamWarnings::For(const StreamTarget &target, int universes, int pixels, double framesPerSecond)
{
    QStringList lines;
    const QString name = StreamTarget::ProtocolName(target.protocol);
    // DDP returns early, so its frame rate and universe count are never checked.
    if (target.protocol == StreamTarget::Protocol::Ddp) {
        if (pixels > MaxDdpPixels)
            lines << QStringLiteral("warning: %1 gets %2 pixels a frame; DDP controllers of the ESP class "
                                    "drive up to about %3")
                         .arg(target.text)
                         .arg(pixels)
                         .arg(MaxDdpPixels);
        return lines;
    }
    // The test is strictly greater than, so exactly 40 frames a second gives no warning; the rate
    // is printed with one decimal.
    if (framesPerSecond > MaxUniverseFramesPerSecond)
        lines
            << QStringLiteral(
                   "warning: %1 gets %2 frames/s; %3 controllers usually show at most %4 (try --max-fps %4)")
                   .arg(target.text)
                   .arg(framesPerSecond, 0, 'f', 1)
                   .arg(name)
                   .arg(MaxUniverseFramesPerSecond);
    if (universes > MaxUniverses)
        lines << QStringLiteral(
                     "warning: %1 gets %2 universes; %3 controllers of the ESP class take about %4")
                     .arg(target.text)
                     .arg(universes)
                     .arg(name)
                     .arg(MaxUniverses);
    return lines;
}
