#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>

#include <cstdio>

// A one-line progress bar on a terminal. It appears only when the stream is a terminal and the
// work has taken longer than a moment, redraws at most ten times a second and is wiped at the end,
// so that short or redirected runs stay quiet.
class ProgressBar
{
    Q_DECLARE_TR_FUNCTIONS(ProgressBar)

public:
    static constexpr int ShowAfterMs = 400;
    static constexpr int RedrawEveryMs = 100;
    static constexpr int BarWidth = 40;

    /// A bar on \a stream for \a total steps; \a enabled false keeps it silent.
    ProgressBar(FILE *stream, int total, bool enabled);
    ~ProgressBar();
    ProgressBar(const ProgressBar &) = delete;
    ProgressBar &operator=(const ProgressBar &) = delete;

    /// \a done steps of the total are complete.
    void Update(int done);
    /// Wipes the bar.
    void Finish();

    /// The line for \a done of \a total steps after \a elapsedMs, with a bar \a barWidth wide.
    static QString Line(int done, int total, qint64 elapsedMs, int barWidth);

private:
    FILE *m_stream;
    int m_total;
    bool m_enabled;
    bool m_shown = false;
    QElapsedTimer m_clock;
    qint64 m_lastDraw = 0;
};
