#include "ArtNetEncoder.h"

#include <algorithm>

namespace {

// "Art-Net\0", the OpCode (little-endian), the protocol version 14 (big-endian).
void PutHeader(uchar *p, int opCode)
{
    const char id[8] = {'A', 'r', 't', '-', 'N', 'e', 't', 0};
    std::copy_n(id, 8, p);
    p[8] = static_cast<uchar>(opCode);
    p[9] = static_cast<uchar>(opCode >> 8);
    p[10] = 0;
    p[11] = 14;
}

} // namespace

QByteArray ArtNetEncoder::Dmx(int portAddress, quint8 sequence, const QByteArray &channels, quint8 physical)
{
    const int slotCount = std::min(512, static_cast<int>(channels.size()));
    const int length = std::max(2, (slotCount + 1) & ~1);
    // The header is made on the stack and the values appended: no pass zeroes what is copied over.
    uchar p[HeaderSize] = {};
    PutHeader(p, 0x5000); // OpDmx
    p[12] = sequence;
    p[13] = physical;
    p[14] = static_cast<uchar>(portAddress & 0xFF);        // SubUni: sub-net and universe
    p[15] = static_cast<uchar>((portAddress >> 8) & 0x7F); // Net
    p[16] = static_cast<uchar>(length >> 8);
    p[17] = static_cast<uchar>(length);
    QByteArray packet;
    packet.reserve(HeaderSize + length);
    packet.append(reinterpret_cast<const char *>(p), HeaderSize);
    packet.append(channels.constData(), slotCount);
    if (length > slotCount)
        packet.append(length - slotCount, '\0');
    return packet;
}

QByteArray ArtNetEncoder::Sync()
{
    QByteArray packet(SyncSize, '\0');
    PutHeader(reinterpret_cast<uchar *>(packet.data()), 0x5200); // OpSync; Aux1 and Aux2 stay 0
    return packet;
}
