#pragma once

#include <QtGlobal>

#include <atomic>
#include <thread>
#include <utility>
#include <vector>

// Datagrams arriving at a loopback port of the benchmark's own, counted on a thread of their own.
// Asked to, it notes for DDP when each frame's push packet arrives, under the frame number the
// sender wrote into the first pixel (red the high byte, green the low byte): a note a frame, which
// a long run does without.
class LoopbackCounter
{
public:
    explicit LoopbackCounter(bool noteFrames = false)
        : m_noteFrames(noteFrames)
    {}
    ~LoopbackCounter();
    LoopbackCounter(const LoopbackCounter &) = delete;
    LoopbackCounter &operator=(const LoopbackCounter &) = delete;

    /// Binds a port of its own on 127.0.0.1 and starts counting; false when the socket cannot be
    /// made.
    bool Start();
    void Stop();

    quint16 Port() const { return m_port; }
    quint64 Datagrams() const { return m_datagrams.load(); }
    /// DDP frames by number, with their arrival in ns from Start(); read after Stop().
    const std::vector<std::pair<int, qint64>> &Frames() const { return m_frames; }

private:
    void Receive();

    const bool m_noteFrames;
    int m_fd = -1;
    quint16 m_port = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<quint64> m_datagrams{0};
    std::vector<std::pair<int, qint64>> m_frames;
    std::thread m_thread;
};
