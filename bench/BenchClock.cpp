/*
 * Times a body against a floor in CPU time. Compare warms both, then sizes a round for each with
 * CallsPerRound. It then alternates rounds and keeps each one's lowest per-call time. Stopwatch
 * reads the thread's CPU clock on Unix and a monotonic elapsed timer elsewhere.
 */
#include "BenchClock.h"

#include <QElapsedTimer>

#include <algorithm>
#include <limits>

#ifdef Q_OS_UNIX
#include <time.h>
#endif

namespace {

// The CPU time of this thread: other work on the shared machine does not count, only what it does
// to the caches.
class Stopwatch
{
public:
    Stopwatch() { m_start = Now(); }
    qint64 Elapsed() const { return Now() - m_start; }

    static qint64 Now()
    {
#ifdef Q_OS_UNIX
        timespec t;
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        // Seconds and nanoseconds are folded into one nanosecond count.
        return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
#else
        // The timer is static and starts on the first call, so readings count from then and their
        // differences still hold.
        static QElapsedTimer timer;
        if (!timer.isValid())
            timer.start();
        return timer.nsecsElapsed();
#endif
    }

private:
    qint64 m_start;
};

} // namespace

BenchClock::Result BenchClock::Compare(const std::function<void()> &floor, const std::function<void()> &body,
                                       int rounds)
{
    // Warm both (gradient colour tables, paint engines) before measuring.
    for (int i = 0; i < 64; ++i) {
        floor();
        body();
    }
    const int floorCalls = CallsPerRound(floor);
    const int bodyCalls = CallsPerRound(body);
    // Each starts at the largest double, so the first round's time always replaces it.
    Result result{std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
    for (int r = 0; r < rounds; ++r) {
        result.floorNs = std::min(result.floorNs, NsPerCall(floor, floorCalls));
        result.bodyNs = std::min(result.bodyNs, NsPerCall(body, bodyCalls));
    }
    return result;
}

int BenchClock::CallsPerRound(const std::function<void()> &body)
{
    int calls = 1;
    for (;;) {
        const Stopwatch watch;
        for (int i = 0; i < calls; ++i)
            body();
        // The count doubles until a batch passes 10 ms or the count exceeds 2^20. For example, a 1
        // µs body gives 8192 calls at 8.2 ms, then returns 16384.
        if (watch.Elapsed() > 10000000 || calls > (1 << 20))
            return calls;
        calls *= 2;
    }
}

double BenchClock::NsPerCall(const std::function<void()> &body, int calls)
{
    const Stopwatch watch;
    for (int i = 0; i < calls; ++i)
        body();
    return double(watch.Elapsed()) / calls;
}

qint64 BenchClock::ThreadNs()
{
    return Stopwatch::Now();
}
