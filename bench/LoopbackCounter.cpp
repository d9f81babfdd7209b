/*
 * Binds a UDP socket to a free loopback port and runs Receive on its own thread until Stop sets
 * the flag, joins the thread and closes the socket. Every datagram raises an atomic count. With
 * frame notes on, DDP packets are also parsed.
 */
#include "LoopbackCounter.h"

#include <QElapsedTimer>

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

LoopbackCounter::~LoopbackCounter()
{
    Stop();
}

bool LoopbackCounter::Start()
{
    m_fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    if (m_fd < 0)
        return false;
    // A 16 MiB receive buffer, and a 50 ms timeout so recv returns often enough to see the stop
    // flag.
    const int buffer = 16 << 20;
    ::setsockopt(m_fd, SOL_SOCKET, SO_RCVBUF, &buffer, sizeof buffer);
    const timeval wait{0, 50000};
    ::setsockopt(m_fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // sin_port stays 0, so bind picks a free port, which getsockname reads back.
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK); // the benchmark's own port on loopback
    socklen_t length = sizeof address;
    if (::bind(m_fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 ||
        ::getsockname(m_fd, reinterpret_cast<sockaddr *>(&address), &length) != 0)
        return false;
    m_port = ntohs(address.sin_port);
    m_thread = std::thread([this] { Receive(); });
    return true;
}

void LoopbackCounter::Receive()
{
    std::vector<char> data(2048);
    int frame = -1;
    QElapsedTimer clock;
    clock.start();
    while (!m_stop.load()) {
        const ssize_t n = ::recv(m_fd, data.data(), data.size(), 0);
        if (n <= 0)
            continue;
        ++m_datagrams;
        // Needs the 10-byte header plus two pixel bytes, and version bits 01 in the top two bits.
        if (!m_noteFrames || n < 12 || (quint8(data[0]) & 0xc0) != 0x40)
            continue;
        const quint32 offset = quint32(quint8(data[4])) << 24 | quint32(quint8(data[5])) << 16 |
                               quint32(quint8(data[6])) << 8 | quint8(data[7]);
        // The first pixel arrives only at data offset 0. A packet with the push bit (bit 0) then
        // records the last number seen.
        if (offset == 0)
            frame = quint8(data[10]) << 8 | quint8(data[11]);
        if ((quint8(data[0]) & 0x01) && frame >= 0)
            m_frames.emplace_back(frame, clock.nsecsElapsed());
    }
}

void LoopbackCounter::Stop()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}
