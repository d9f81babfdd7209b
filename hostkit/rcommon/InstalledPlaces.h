#pragma once

#include <QString>
#include <QStringList>

namespace Ro {

// Where the host kit's installed files are: the plug-in directory and the installation's data. A
// program keeps them beside itself in an editor installation and in the build tree; installed
// under a prefix (bin/, lib/<multiarch>/, share/), they lie at fixed paths relative to the program
// and to the host kit's own library, so the installation can move as a whole and a host built
// elsewhere against the installed kit finds them too.
class InstalledPlaces
{
public:
    /// The directories to search, in order: \a besideProgram under the program's directory, then
    /// \a fromBinDir relative to it, then \a fromLibDir relative to the directory of the host kit's
    /// library. Cleaned, without repeats.
    static QStringList Candidates(const QString &besideProgram, const QString &fromBinDir,
                                  const QString &fromLibDir);

    /// The directory the host kit's library was loaded from; empty when it cannot be told.
    static QString LibraryDirectory();
};

} // namespace Ro
