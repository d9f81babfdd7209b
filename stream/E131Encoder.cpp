#include "E131Encoder.h"

#include <algorithm>

namespace {

void Put16(uchar *p, int value)
{
    p[0] = static_cast<uchar>(value >> 8);
    p[1] = static_cast<uchar>(value);
}

void Put32(uchar *p, quint32 value)
{
    p[0] = static_cast<uchar>(value >> 24);
    p[1] = static_cast<uchar>(value >> 16);
    p[2] = static_cast<uchar>(value >> 8);
    p[3] = static_cast<uchar>(value);
}

// The root layer both packet kinds begin with; its PDU runs to the end of the packet.
void PutRootLayer(uchar *p, int packetSize, quint32 vector, const QUuid &cid)
{
    Put16(p, 0x0010);     // preamble size
    Put16(p + 2, 0x0000); // postamble size
    const char identifier[12] = {'A', 'S', 'C', '-', 'E', '1', '.', '1', '7', 0, 0, 0};
    std::copy_n(identifier, 12, p + 4);
    Put16(p + 16, 0x7000 | (packetSize - 16));
    Put32(p + 18, vector);
    const QByteArray id = cid.toRfc4122();
    std::copy_n(id.constData(), 16, p + 22);
}

} // namespace

QByteArray E131Encoder::Data(const Source &source, int universe, quint8 sequence, const QByteArray &channels,
                             quint8 options)
{
    const int slotCount = std::min(512, static_cast<int>(channels.size()));
    const int size = HeaderSize + slotCount;
    // The header is made on the stack: QByteArray's storage is opaque to the compiler's bounds checks.
    uchar p[HeaderSize] = {};
    PutRootLayer(p, size, 0x00000004, source.cid); // VECTOR_ROOT_E131_DATA

    Put16(p + 38, 0x7000 | (size - 38));
    Put32(p + 40, 0x00000002); // VECTOR_E131_DATA_PACKET
    std::copy_n(source.name.constData(), std::min(63, static_cast<int>(source.name.size())), p + 44);
    p[108] = static_cast<uchar>(std::clamp(source.priority, 0, 200));
    Put16(p + 109, source.syncUniverse);
    p[111] = sequence;
    p[112] = options;
    Put16(p + 113, universe);

    Put16(p + 115, 0x7000 | (size - 115));
    p[117] = 0x02;                 // VECTOR_DMP_SET_PROPERTY
    p[118] = 0xA1;                 // address and data type
    Put16(p + 119, 0x0000);        // first property address
    Put16(p + 121, 0x0001);        // address increment
    Put16(p + 123, slotCount + 1); // the start code and the slots
    p[125] = 0x00;                 // start code: dimmer data
    QByteArray packet;
    packet.reserve(size);
    packet.append(reinterpret_cast<const char *>(p), HeaderSize);
    packet.append(channels.constData(), slotCount);
    return packet;
}

QByteArray E131Encoder::SourceName(const QString &text)
{
    QByteArray name = text.toUtf8();
    if (name.size() > 63) {
        int end = 63;
        while (end > 0 && (static_cast<uchar>(name.at(end)) & 0xC0) == 0x80)
            --end;
        name.truncate(end);
    }
    return name;
}

QByteArray E131Encoder::Sync(const QUuid &cid, int syncUniverse, quint8 sequence)
{
    uchar p[SyncSize] = {};
    PutRootLayer(p, SyncSize, 0x00000008, cid); // VECTOR_ROOT_E131_EXTENDED
    Put16(p + 38, 0x7000 | (SyncSize - 38));
    Put32(p + 40, 0x00000001); // VECTOR_E131_EXTENDED_SYNCHRONIZATION
    p[44] = sequence;
    Put16(p + 45, syncUniverse);
    // Bytes 47 and 48 are reserved and stay 0.
    return QByteArray(reinterpret_cast<const char *>(p), SyncSize);
}

QHostAddress E131Encoder::MulticastGroup(int universe)
{
    return QHostAddress((239u << 24) | (255u << 16) | (static_cast<quint32>(universe) & 0xFFFF));
}
