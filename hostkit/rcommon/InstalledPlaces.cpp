/*
 * Builds an ordered list of directories where installed files may lie, from the running program's
 * directory and from the directory of the shared library that holds this code. That library is
 * found by asking the dynamic loader which file contains the address of a variable defined here.
 */
#include "InstalledPlaces.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <dlfcn.h>

namespace Ro {

namespace {

// An address inside this library, for the dynamic loader to name the file that holds it.
int libraryAnchor;

} // namespace

QStringList InstalledPlaces::Candidates(const QString &besideProgram, const QString &fromBinDir,
                                        const QString &fromLibDir)
{
    const QString appDir = QCoreApplication::applicationDirPath();
    QStringList dirs;
    dirs << QDir::cleanPath(appDir + QLatin1Char('/') + besideProgram);
    dirs << QDir::cleanPath(appDir + QLatin1Char('/') + fromBinDir);
    // The library's directory joins the list only when the loader can name it; otherwise the two
    // program-relative paths are all there is.
    const QString libDir = LibraryDirectory();
    if (!libDir.isEmpty())
        dirs << QDir::cleanPath(libDir + QLatin1Char('/') + fromLibDir);
    dirs.removeDuplicates();
    return dirs;
}

QString InstalledPlaces::LibraryDirectory()
{
    Dl_info info{};
    if (!dladdr(&libraryAnchor, &info) || !info.dli_fname)
        return {};
    return QFileInfo(QFile::decodeName(info.dli_fname)).canonicalPath();
}

} // namespace Ro
