/*
 * Works out once per profile how many pixels each universe holds and at which chain pixel each one
 * starts. Split then cuts a pixel buffer by these two tables and copies only where the first
 * universe starts after channel 1 or the buffer is short.
 */
#include "UniverseLayout.h"

#include <algorithm>

UniverseLayout::UniverseLayout(const SignProfile &profile)
    : m_startChannel(profile.startChannel)
{
    int pixel = 0;
    // At least one pixel a universe, whatever the profile says: the loop must end.
    int room = std::max(1, std::min(profile.pixelsPerUniverse, (512 - (m_startChannel - 1)) / 3));
    const int total = profile.PixelCount();
    while (pixel < total) {
        const int count = std::min(room, total - pixel);
        m_firstPixel.append(pixel);
        m_pixels.append(count);
        pixel += count;
        // Later universes start at channel 1 and take pixelsPerUniverse, with at least 1.
        room = std::max(1, profile.pixelsPerUniverse);
    }
}

QVector<UniverseLayout::Universe> UniverseLayout::Split(const QByteArray &pixels) const
{
    QVector<Universe> universes;
    universes.reserve(UniverseCount());
    for (int u = 0; u < UniverseCount(); ++u) {
        const int offset = u == 0 ? m_startChannel - 1 : 0;
        const int from = m_firstPixel[u] * 3;
        const int bytes = m_pixels[u] * 3;
        // With no offset and enough input, the universe refers to the caller's bytes without a
        // copy.
        if (offset == 0 && from + bytes <= pixels.size()) {
            universes.append({u, QByteArray::fromRawData(pixels.constData() + from, bytes)});
            continue;
        }
        // Otherwise a zero-filled buffer is used: the offset channels, and any pixels the input is
        // too short to supply, stay 0.
        QByteArray channels(offset + bytes, '\0');
        const int present = std::max(0, std::min(bytes, static_cast<int>(pixels.size()) - from));
        std::copy_n(pixels.constData() + from, present, channels.data() + offset);
        universes.append({u, channels});
    }
    return universes;
}
