#pragma once

#include "SignProfile.h"

#include <QByteArray>
#include <QVector>

// Where the chain's pixels land in DMX universes: the first at the profile's start channel, at
// most pixelsPerUniverse to a universe and never one pixel split across two, so a universe of 170
// RGB pixels leaves channels 511 and 512 unused, as controllers expect.
class UniverseLayout
{
public:
    struct Universe
    {
        /// Counted from the first universe of the target (0, 1, ...).
        int index;
        /// Channel 1 first; exactly the channels up to the universe's last pixel.
        QByteArray channels;
    };

    /// \a profile must be valid.
    explicit UniverseLayout(const SignProfile &profile);

    int UniverseCount() const { return static_cast<int>(m_firstPixel.size()); }
    int FirstPixel(int universe) const { return m_firstPixel.at(universe); }
    int PixelsIn(int universe) const { return m_pixels.at(universe); }

    /// Cuts \a pixels (3 bytes a pixel, chain order, PixelCount() of the profile) into universes.
    /// A universe that starts at channel 1 refers to \a pixels' bytes without a copy: \a pixels
    /// must stay unchanged while the universes are used.
    QVector<Universe> Split(const QByteArray &pixels) const;

private:
    int m_startChannel;
    QVector<int> m_firstPixel;
    QVector<int> m_pixels;
};
