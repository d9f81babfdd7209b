#pragma once

#include <QtGlobal>

#include <functional>

// Times a body against its floor in CPU time of the calling thread: rounds of the two alternate
// and, since other work on the machine only ever adds time, the fastest round of each counts.
class BenchClock
{
public:
    struct Result
    {
        double floorNs;
        double bodyNs;
        double Ratio() const { return bodyNs / floorNs; }
    };

    static Result Compare(const std::function<void()> &floor, const std::function<void()> &body, int rounds);
    /// Calls of \a body that take about 10 ms.
    static int CallsPerRound(const std::function<void()> &body);
    static double NsPerCall(const std::function<void()> &body, int calls);
    /// The CPU time of the calling thread so far, in nanoseconds: what one call costs, whatever
    /// else the machine does.
    static qint64 ThreadNs();
};
