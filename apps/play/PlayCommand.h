#pragma once

#include "PlayOptions.h"
#include "PlayProgram.h"

#include <QStringList>

class OfflinePlayer;

// One run of animtext-play: builds the program as animtext-render does, checks the sign and the
// targets, tells what it will send, then plays the program's clock in real time into the sign's
// controllers (and the window) until stopped or for --seconds.
class PlayCommand
{
public:
    /// Runs the command line \a arguments; 0, or 2 after one line on stderr.
    int Run(const QStringList &arguments);

private:
    int Fail(const QString &message);
    /// The sign: the saved profile or one of the screen's size, with the options applied.
    bool MakeProfile(const QSize &screen, SignProfile *profile, QString *error);
    /// One line per target: protocol, address, universes or packets, frame rate.
    void PrintTargets(const SignProfile &profile, int universes, double framesPerSecond);

    PlayOptions m_options;
    PlayProgram m_program;
    SignProfile m_saved;
};
