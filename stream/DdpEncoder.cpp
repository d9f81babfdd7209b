/*
 * Cuts one frame's channel bytes into DDP packets of at most MaxData bytes each, puts a 10-byte
 * header before each slice, and advances the caller's sequence once per packet.
 */
#include "DdpEncoder.h"

#include <algorithm>

QVector<QByteArray> DdpEncoder::Encode(const QByteArray &pixels, int *sequence)
{
    QVector<QByteArray> packets;
    const int total = static_cast<int>(pixels.size());
    int offset = 0;
    // The loop runs at least once, so an empty frame still yields one header-only packet with the
    // push flag set.
    do {
        // Example: 3000 bytes become slices of 1440 at offset 0, 1440 at offset 1440 and 120 at
        // offset 2880, and only the last carries the push flag.
        const int length = std::min(MaxData, total - offset);
        const bool last = offset + length >= total;
        QByteArray packet(HeaderSize + length, '\0');
        auto *p = reinterpret_cast<uchar *>(packet.data());
        p[0] = 0x40 | (last ? 0x01 : 0x00); // version 1, push on the frame's last packet
        p[1] = static_cast<uchar>(*sequence & 0x0F);
        p[2] = 0x0B; // RGB, 8 bits a channel
        p[3] = 0x01; // the default output device
        p[4] = static_cast<uchar>(offset >> 24);
        p[5] = static_cast<uchar>(offset >> 16);
        p[6] = static_cast<uchar>(offset >> 8);
        p[7] = static_cast<uchar>(offset);
        p[8] = static_cast<uchar>(length >> 8);
        p[9] = static_cast<uchar>(length);
        std::copy_n(pixels.constData() + offset, length, packet.data() + HeaderSize);
        packets.append(packet);
        *sequence = NextSequence(*sequence);
        offset += length;
    } while (offset < total);
    return packets;
}
