#pragma once

#include "PlayOptions.h"
#include "PlayProgram.h"
#include "PlaySchedule.h"

#include <QByteArray>
#include <QMap>
#include <QStringList>

class OfflinePlayer;
class PlayStatus;

// One run of animtext-play: builds the program as animtext-render does, checks the sign and the
// targets, tells what it will send, then plays the program's clock in real time into the sign's
// controllers (and the window) until stopped or for --seconds.
class PlayCommand
{
public:
    /// Runs the command line \a arguments; 0, or 2 after one line on stderr.
    int Run(const QStringList &arguments);

private:
    /// The files a run plays from, as read: the program file and the saved sign. A path that
    /// cannot be read holds a null array.
    using Snapshot = QMap<QString, QByteArray>;

    int Fail(const QString &message);
    /// --check-schedule: what the schedule at \a path plays now and its next change, on stdout.
    int CheckSchedule(const QString &path);
    bool HasSign() const { return !m_options.sign.isEmpty() || !m_options.signFile.isEmpty(); }
    /// Reads the saved sign of --sign into \a saved (untouched without --sign).
    bool LoadSign(SignProfile *saved, QString *error) const;
    /// Without --send, the controllers the saved sign names become the targets; false when there
    /// is nothing to play to.
    bool TakeSignTargets(QString *error);
    /// The sign: \a saved or one of the screen's size, with the options applied.
    /// \a brightness: the schedule's share of the sign's, in percent.
    bool MakeProfile(const SignProfile &saved, const QSize &screen, int brightness, SignProfile *profile,
                     QString *error);
    QStringList WatchedPaths() const;
    /// The files as they are now, with \a program in place of the one playing.
    Snapshot Read(const QString &program) const;
    /// Reads --schedule into \a schedule and picks what plays now: the program's path and the
    /// brightness; without a schedule, --program at 100 %.
    bool ReadSchedule(PlaySchedule *schedule, QString *program, int *brightness, QString *error) const;
    /// Reads the files again and builds what they say beside what plays: true when it is ready to
    /// switch to; a file that cannot be played is told in one line on \a status.
    bool PrepareReload(bool hangup, PlayStatus *status);
    /// One line per target: protocol, address, universes or packets, frame rate.
    void PrintTargets(const SignProfile &profile, int universes, double framesPerSecond);

    PlayOptions m_options;
    PlayProgram m_program;
    SignProfile m_saved;

    Snapshot m_playing; ///< the files as the program playing was built from
    Snapshot m_refused; ///< the files as last refused: not told again until they change
    Snapshot m_next;
    SignProfile m_nextSaved;
    SignProfile m_nextProfile;

    PlaySchedule m_schedule;
    PlaySchedule m_nextSchedule;
    QString m_programPath; ///< the program file playing; empty for an item of the options
    QString m_nextProgramPath;
    int m_nextBrightness = 100;
};
