#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QString>
#include <QUdpSocket>
#include <QVector>

// Sends the datagrams of a frame from one UDP socket. On Linux a frame's datagrams go in one
// sendmmsg() call: a large sign is hundreds of universes a frame, and one system call each would
// cost more than making them. A datagram that cannot go (no route, port unreachable, network
// down, a full socket buffer) is counted and dropped; sending goes on with the next one.
class DatagramSender
{
public:
    struct Datagram
    {
        QByteArray data;
        QHostAddress address;
        quint16 port;
    };

    DatagramSender();

    /// Sends \a datagrams in order; returns how many went out.
    int Send(const QVector<Datagram> &datagrams);

    quint64 SentCount() const { return m_sent; }
    quint64 ErrorCount() const { return m_errors; }
    /// Why the last datagram that failed did so.
    const QString &LastError() const { return m_lastError; }

private:
    /// How often, and how long each time, a full send buffer is waited on within one frame: at
    /// most 20 ms, well inside a 33 ms tick.
    static constexpr int MaxWaits = 4;
    static constexpr int WaitMs = 5;

    bool SendOne(const Datagram &datagram);
    int SendBatch(const QVector<Datagram> &datagrams, int from);

    QUdpSocket m_socket;
    quint64 m_sent = 0;
    quint64 m_errors = 0;
    QString m_lastError;
};
