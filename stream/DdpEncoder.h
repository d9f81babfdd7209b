#pragma once

#include <QByteArray>
#include <QVector>

// DDP datagrams of one frame: RGB 8-bit pixels (data type 0x0B) to the default output (id 1), cut
// into packets of at most 1440 data bytes (480 pixels) at their byte offsets. Only the last packet
// carries the push flag, so the controller shows the frame once it is whole.
class DdpEncoder
{
public:
    static constexpr quint16 Port = 4048;
    static constexpr int HeaderSize = 10;
    static constexpr int MaxData = 1440;

    /// The packets for \a pixels (3 bytes a pixel, chain order). \a sequence is the first
    /// packet's number, 1 to 15, and is left at the number of the packet after the last.
    static QVector<QByteArray> Encode(const QByteArray &pixels, int *sequence);
    /// The number after \a sequence: 1 to 15 and round again (0 means "not numbered").
    static int NextSequence(int sequence) { return sequence % 15 + 1; }
};
