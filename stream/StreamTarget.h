#pragma once

#include <QString>

// One controller to send to, as the user names it:
//   ddp://HOST[:PORT]                 DDP, port 4048
//   e131://HOST[:PORT][/UNIVERSE]     E1.31 unicast, port 5568; the sign's first universe
//   e131://multicast[:PORT][/UNIVERSE] E1.31 to each universe's group 239.255.high.low
//   artnet://HOST[:PORT][/PORTADDRESS] Art-Net, port 6454; the sign's first port-address
// Without a universe, E1.31 starts at the profile's start universe and Art-Net at the profile's
// start universe less one (Art-Net counts from 0). HOST is a name, an IPv4 address or an IPv6
// address in brackets. Multicast is sent only when the target says so.
class StreamTarget
{
public:
    enum class Protocol { Ddp, E131, ArtNet };

    Protocol protocol = Protocol::Ddp;
    QString host;
    quint16 port = 0;
    /// The first universe (E1.31) or port-address (Art-Net); -1: the profile's.
    int universe = -1;
    bool multicast = false;
    /// As the user wrote it, for messages.
    QString text;

    /// Reads \a text; false with one line in \a error (naming the target and what is wrong).
    static bool Parse(const QString &text, StreamTarget *target, QString *error);

    /// The first universe or port-address this target sends, with the profile's \a startUniverse
    /// when the URL names none.
    int FirstUniverse(int startUniverse) const;
    /// Whether \a count universes from FirstUniverse() stay inside the protocol's numbers; false
    /// with one line in \a error.
    bool Fits(int startUniverse, int count, QString *error) const;

    static QString ProtocolName(Protocol protocol);
};
