#pragma once

#include <QElapsedTimer>
#include <QMutex>
#include <QString>

#include <cstdio>

// What the player tells while it plays, from the thread that renders and the one that sends: lines
// for the user (a name that does not resolve, send errors), and on a terminal a status line kept
// up to date in place (frames, late frames, send errors). On a pipe the status goes out only
// when asked (verbose), as a line every ten seconds.
class PlayStatus
{
public:
    PlayStatus(std::FILE *out, bool verbose, bool quiet);

    /// A line of its own, above the status line.
    void Line(const QString &text);
    /// The counts now; shown when the last showing is old enough.
    void Update(qint64 frames, qint64 late, quint64 sendErrors);
    /// Ends the status line: the last counts stay on the screen.
    void Finish();

private:
    void Show(bool final);

    QMutex m_mutex;
    std::FILE *m_out;
    bool m_terminal;
    bool m_shows;
    bool m_lineOpen = false;
    QElapsedTimer m_sinceShown;
    qint64 m_frames = 0;
    qint64 m_late = 0;
    quint64 m_errors = 0;
};
