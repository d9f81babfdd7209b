#pragma once

#include <QImage>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

// animtext-render run as a user runs it (offscreen, in a working directory), and the readers of
// what it writes that the suites share.
class RenderRun
{
public:
    struct Result
    {
        int exitCode = -1; ///< -1: it did not finish normally
        QString out;
        QString err;
    };

    /// animtext-render run in \a workingDirectory; a non-empty \a userWorkingDirectory is the
    /// per-user working directory it is given (RO_WORKING_DIR).
    static Result Run(const QStringList &arguments, const QString &workingDirectory,
                      const QString &userWorkingDirectory = QString());
    /// Any \a program run the same way, with \a environment on top of the system's.
    static Result Start(const QString &program, const QStringList &arguments, const QString &workingDirectory,
                        const QMap<QString, QString> &environment = {});
    /// The PNG frames of a directory, in name order, as RGB32.
    static QVector<QImage> PngFrames(const QString &directory);
    /// Lit pixels: any channel above \a threshold.
    static bool Lit(QRgb pixel, int threshold = 40);
};
