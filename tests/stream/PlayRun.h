#pragma once

#include "SignProfile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

class QProcess;

// The programs as a user runs them, for the suites that watch animtext-play's streams: the
// player itself, and the frames animtext-render draws for the same item, in the bytes the sign
// should get.
class PlayRun
{
public:
    /// Starts animtext-play with \a arguments in \a process (offscreen), its configuration in
    /// \a configHome (XDG_CONFIG_HOME).
    static void Start(QProcess *process, const QStringList &arguments, const QString &configHome);
    /// Waits for \a process to end by itself, at most \a ms, handling events meanwhile; kills it
    /// after that (false).
    static bool Finish(QProcess *process, int ms);

    /// The frames animtext-render draws for \a itemArguments (an item and --seconds), mapped and
    /// corrected for \a profile, without repeats of the same picture; empty with the reason in
    /// \a error when the renderer fails.
    static QVector<QByteArray> RendererFrames(const QStringList &itemArguments, const SignProfile &profile,
                                              QString *error);
    /// \a frames without a frame equal to the one before it.
    static QVector<QByteArray> Distinct(const QVector<QByteArray> &frames);
};
