#pragma once

#include <QStringList>

// How this project's programs treat Qt's messages. What the libraries say (Qt, libpng, fonts)
// reaches stderr only with --verbose. Warnings of this project's own code (logging categories
// "ro.*") tell the user about their program, a damaged picture for instance: each distinct one is
// printed once as "<program>: warning: ...", unless the program is quiet. Critical messages
// always show.
class ProgramMessages
{
public:
    enum class Level { Quiet, Normal, Verbose };

    /// The level that \a arguments ask for: -q/--quiet, -v/--verbose, else Normal.
    static Level FromArguments(const QStringList &arguments);
    /// Installs the handler for \a program (the name its lines start with); call it before the
    /// application object exists, which already reports.
    static void Install(const QString &program, Level level);
    /// Raw command-line arguments as text, for FromArguments() before the application exists.
    static QStringList Arguments(int argc, char *argv[]);
};
