#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QString>
#include <QUuid>

// E1.31 (streaming ACN) datagrams: data packets with the root, framing and DMP layers, and the
// universe synchronisation packet. Sequence numbers are the caller's, one counter per universe.
class E131Encoder
{
public:
    static constexpr quint16 Port = 5568;
    static constexpr int HeaderSize = 126; ///< up to and including the start code
    static constexpr int SyncSize = 49;
    static constexpr int DefaultPriority = 100;
    static constexpr int MaxUniverse = 63999;

    enum Option : quint8 { Preview = 0x80, StreamTerminated = 0x40, ForceSynchronization = 0x20 };

    struct Source
    {
        QUuid cid;
        /// Shown by receivers: UTF-8, at most 63 bytes are sent (SourceName() cuts a text to fit).
        QByteArray name;
        int priority = DefaultPriority;
        /// The universe whose sync packets release the data; 0: none.
        int syncUniverse = 0;
    };

    /// A data packet of \a channels (at most 512, channel 1 first) for \a universe.
    static QByteArray Data(const Source &source, int universe, quint8 sequence, const QByteArray &channels,
                           quint8 options = 0);
    /// The packet that tells receivers waiting on \a syncUniverse to show what they hold.
    static QByteArray Sync(const QUuid &cid, int syncUniverse, quint8 sequence);
    /// \a text as UTF-8 of at most 63 bytes, cut on a character boundary: the framing layer's
    /// 64 bytes end in a zero.
    static QByteArray SourceName(const QString &text);
    /// The multicast group of \a universe: 239.255.high.low.
    static QHostAddress MulticastGroup(int universe);
};
