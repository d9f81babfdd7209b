#pragma once

#include <QByteArray>

// Art-Net 4 datagrams: ArtDmx for one port-address and the ArtSync that releases what the nodes
// hold. A port-address is 15 bits: net (7 bits), sub-net (4) and universe (4).
class ArtNetEncoder
{
public:
    static constexpr quint16 Port = 6454;
    static constexpr int HeaderSize = 18;
    static constexpr int SyncSize = 14;
    static constexpr int MaxPortAddress = 32767;

    /// An ArtDmx packet of \a channels (at most 512, channel 1 first; an odd count is padded with a
    /// zero, as the length must be even) for \a portAddress. \a sequence 1 to 255, 0: unnumbered.
    static QByteArray Dmx(int portAddress, quint8 sequence, const QByteArray &channels, quint8 physical = 0);
    static QByteArray Sync();

    static int PortAddress(int net, int subNet, int universe)
    {
        return (net << 8) | (subNet << 4) | universe;
    }
    /// The number after \a sequence: 1 to 255 and round again.
    static quint8 NextSequence(quint8 sequence) { return static_cast<quint8>(sequence % 255 + 1); }
};
