#include "DatagramSender.h"

#include <QVariant>

#include <algorithm>

#ifdef Q_OS_LINUX
#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <vector>
#endif

DatagramSender::DatagramSender()
{
    // An IPv4 socket: every controller protocol here is IPv4 in practice, and a dual-stack
    // socket would make each address a mapped one for sendmmsg.
    m_socket.bind(QHostAddress(QHostAddress::AnyIPv4), 0);
    // Room for a large sign's frame (hundreds of universes) at once; the system may grant less.
    m_socket.setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, QVariant(1 << 20));
    // Multicast stays on the local network unless routed on purpose.
    m_socket.setSocketOption(QAbstractSocket::MulticastTtlOption, QVariant(1));
}

bool DatagramSender::SendOne(const Datagram &datagram)
{
    if (m_socket.writeDatagram(datagram.data, datagram.address, datagram.port) == datagram.data.size()) {
        ++m_sent;
        return true;
    }
    ++m_errors;
    m_lastError = m_socket.errorString();
    return false;
}

int DatagramSender::Send(const QVector<Datagram> &datagrams)
{
    int sent = 0;
    int i = 0;
    while (i < datagrams.size()) {
#ifdef Q_OS_LINUX
        if (datagrams.at(i).address.protocol() == QAbstractSocket::IPv4Protocol &&
            m_socket.socketDescriptor() >= 0) {
            const int done = SendBatch(datagrams, i);
            sent += done;
            i += done;
            if (i < datagrams.size() && done == 0) {
                // The datagram at i failed: counted in SendBatch, skipped here.
                ++i;
            }
            continue;
        }
#endif
        sent += SendOne(datagrams.at(i)) ? 1 : 0;
        ++i;
    }
    return sent;
}

#ifdef Q_OS_LINUX
// Sends the IPv4 datagrams from \a from on, up to the first of another kind; returns how many went
// out. When none went, the first one failed and is counted.
int DatagramSender::SendBatch(const QVector<Datagram> &datagrams, int from)
{
    int end = from;
    while (end < datagrams.size() && end - from < 256 &&
           datagrams.at(end).address.protocol() == QAbstractSocket::IPv4Protocol)
        ++end;
    const int count = end - from;
    std::vector<sockaddr_in> addresses(static_cast<size_t>(count));
    std::vector<iovec> vectors(static_cast<size_t>(count));
    std::vector<mmsghdr> messages(static_cast<size_t>(count));
    for (int k = 0; k < count; ++k) {
        const Datagram &d = datagrams.at(from + k);
        sockaddr_in &a = addresses[static_cast<size_t>(k)];
        std::memset(&a, 0, sizeof a);
        a.sin_family = AF_INET;
        a.sin_port = htons(d.port);
        a.sin_addr.s_addr = htonl(d.address.toIPv4Address());
        iovec &v = vectors[static_cast<size_t>(k)];
        v.iov_base = const_cast<char *>(d.data.constData());
        v.iov_len = static_cast<size_t>(d.data.size());
        mmsghdr &m = messages[static_cast<size_t>(k)];
        std::memset(&m, 0, sizeof m);
        m.msg_hdr.msg_name = &a;
        m.msg_hdr.msg_namelen = sizeof a;
        m.msg_hdr.msg_iov = &v;
        m.msg_hdr.msg_iovlen = 1;
    }
    const int fd = static_cast<int>(m_socket.socketDescriptor());
    int result = -1;
    int waits = 0;
    for (;;) {
        result = ::sendmmsg(fd, messages.data(), static_cast<unsigned>(count), 0);
        if (result >= 0)
            break;
        if (errno == EINTR)
            continue;
        // The socket is non-blocking: a frame larger than its send buffer finds it full until the
        // interface has taken the first datagrams. Wait for room a few times, briefly, so that a
        // large sign does not lose its last universes; then the datagram counts as lost.
        if ((errno == EAGAIN || errno == EWOULDBLOCK) && waits < MaxWaits) {
            ++waits;
            pollfd room{fd, POLLOUT, 0};
            ::poll(&room, 1, WaitMs);
            continue;
        }
        break;
    }
    if (result <= 0) {
        ++m_errors;
        m_lastError = QString::fromLocal8Bit(std::strerror(result < 0 ? errno : EIO));
        return 0;
    }
    m_sent += static_cast<quint64>(result);
    return result;
}
#else
int DatagramSender::SendBatch(const QVector<Datagram> &, int)
{
    return 0;
}
#endif
