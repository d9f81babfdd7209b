/*
 * Draws a one-line progress bar on a terminal stream. The constructor starts the clock and decides
 * once whether drawing is allowed. Update redraws in place, throttled. Finish, which the
 * destructor also runs, wipes the line. Line is static and clock-free, so its text can be built
 * apart from any stream.
 */
#include "ProgressBar.h"

#include <QtGlobal>

#if defined(Q_OS_UNIX)
#include <unistd.h>
#endif

namespace {

bool IsTerminal(FILE *stream)
{
#if defined(Q_OS_UNIX)
    // Outside Unix no stream counts as a terminal, so the bar stays silent there.
    return stream && isatty(fileno(stream));
#else
    Q_UNUSED(stream)
    return false;
#endif
}

} // namespace

// The total is floored at 1, so Line and the bar never divide by zero.
ProgressBar::ProgressBar(FILE *stream, int total, bool enabled)
    : m_stream(stream)
    , m_total(qMax(1, total))
    , m_enabled(enabled && IsTerminal(stream))
{
    m_clock.start();
}

ProgressBar::~ProgressBar()
{
    Finish();
}

QString ProgressBar::Line(int done, int total, qint64 elapsedMs, int barWidth)
{
    total = qMax(1, total);
    done = qBound(0, done, total);
    // The qint64 product avoids overflow. For example, 3 of 8 gives 300 / 8 = 37 percent.
    const int percent = int(qint64(done) * 100 / total);
    QString tail = tr(" %1% %2/%n frames", nullptr, total).arg(percent, 3).arg(done);
    // Time left is elapsed per done step times steps remaining. For example, 2000 ms for 10 of 30
    // gives 4000 ms, shown as "4 s left". It is skipped at 0 (no rate yet), at completion, and
    // under a second.
    if (done > 0 && done < total && elapsedMs * (total - done) / done >= 1000) {
        const qint64 left = elapsedMs * (total - done) / done / 1000;
        tail += tr(", %1 s left").arg(left);
    }
    // For 10 of 30 at width 40 this gives 13 '#' and 27 '.'.
    const int filled = int(qint64(done) * barWidth / total);
    return QLatin1Char('[') + QString(filled, QLatin1Char('#')) +
           QString(barWidth - filled, QLatin1Char('.')) + QLatin1Char(']') + tail;
}

void ProgressBar::Update(int done)
{
    if (!m_enabled)
        return;
    const qint64 now = m_clock.elapsed();
    // Hidden for the first 400 ms. Once shown, redraws come at most every 100 ms, but the final
    // step (done >= total) is always drawn.
    if (now < ShowAfterMs || (m_shown && now - m_lastDraw < RedrawEveryMs && done < m_total))
        return;
    m_lastDraw = now;
    m_shown = true;
    // The line may get shorter (the time left goes at the end): the rest of the old one is cleared.
    std::fprintf(m_stream, "\r%s\033[K", Line(done, m_total, now, BarWidth).toLocal8Bit().constData());
    std::fflush(m_stream);
}

void ProgressBar::Finish()
{
    // With nothing drawn nothing is written, so the destructor after an explicit Finish stays
    // silent.
    if (!m_shown)
        return;
    m_shown = false;
    // Back to the line's start and clear it.
    std::fputs("\r\033[K", m_stream);
    std::fflush(m_stream);
}
