/*
 * Writes user lines and a progress status to one stream under a mutex, so the rendering and
 * sending threads can both call it. On a terminal the status is redrawn in place with a carriage
 * return and erase-line, at most every quarter second; on a pipe it is a plain line at most every
 * ten seconds, and only when verbose.
 */
#include "PlayStatus.h"

#include <QMutexLocker>

#include <unistd.h>

namespace {

constexpr qint64 TerminalRefreshMs = 250;
constexpr qint64 PipeRefreshMs = 10000;

} // namespace

PlayStatus::PlayStatus(std::FILE *out, bool verbose, bool quiet)
    : m_out(out)
    , m_terminal(::isatty(::fileno(out)) == 1)
    , m_shows(!quiet && (m_terminal || verbose))
{}

void PlayStatus::Line(const QString &text)
{
    QMutexLocker lock(&m_mutex);
    // A status line left open is erased first so the message starts at column zero; the status is
    // then redrawn beneath it.
    if (m_lineOpen)
        std::fputs("\r\033[K", m_out);
    std::fprintf(m_out, "animtext-play: %s\n", text.toLocal8Bit().constData());
    m_lineOpen = false;
    if (m_shows && m_terminal)
        Show(false);
    std::fflush(m_out);
}

void PlayStatus::Update(qint64 frames, qint64 late, quint64 sendErrors)
{
    QMutexLocker lock(&m_mutex);
    m_frames = frames;
    m_late = late;
    m_errors = sendErrors;
    if (!m_shows)
        return;
    if (m_sinceShown.isValid() && m_sinceShown.elapsed() < (m_terminal ? TerminalRefreshMs : PipeRefreshMs))
        return;
    Show(false);
}

void PlayStatus::Finish()
{
    QMutexLocker lock(&m_mutex);
    if (m_shows)
        Show(true);
}

void PlayStatus::Show(bool final)
{
    const QString text =
        QStringLiteral("frames %1, late %2, send errors %3").arg(m_frames).arg(m_late).arg(m_errors);
    if (m_terminal) {
        std::fprintf(m_out, "\r\033[K%s", text.toLocal8Bit().constData());
        m_lineOpen = !final;
        if (final)
            std::fputc('\n', m_out);
    } else {
        std::fprintf(m_out, "animtext-play: %s\n", text.toLocal8Bit().constData());
    }
    std::fflush(m_out);
    m_sinceShown.start();
}
