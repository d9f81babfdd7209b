/*
 * Runs the render program, or any given program, as a child process on Qt's offscreen platform in
 * a chosen working directory with extra environment variables, waits for it to finish, and
 * collects its exit code and both outputs. PngFrames and Lit read back what such a run wrote.
 */
#include "RenderRun.h"

#include <QDir>
#include <QProcess>

RenderRun::Result RenderRun::Run(const QStringList &arguments, const QString &workingDirectory,
                                 const QString &userWorkingDirectory)
{
    QMap<QString, QString> environment;
    // RO_WORKING_DIR is set only when given; otherwise any value inherited from the system
    // environment stays.
    if (!userWorkingDirectory.isEmpty())
        environment.insert(QStringLiteral("RO_WORKING_DIR"), userWorkingDirectory);
    return Start(QStringLiteral(ANIMTEXT_RENDER_PATH), arguments, workingDirectory, environment);
}

RenderRun::Result RenderRun::Start(const QString &program, const QStringList &arguments,
                                   const QString &workingDirectory, const QMap<QString, QString> &environment)
{
    QProcess process;
    QProcessEnvironment system = QProcessEnvironment::systemEnvironment();
    // The offscreen platform is set before the caller's map is applied, so an entry in \a
    // environment can override it.
    system.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (auto it = environment.cbegin(); it != environment.cend(); ++it)
        system.insert(it.key(), it.value());
    process.setProcessEnvironment(system);
    process.setWorkingDirectory(workingDirectory);
    process.start(program, arguments);
    Result result;
    // After 180 s, or on a crash, the result keeps exitCode -1 and empty output.
    if (!process.waitForFinished(180000) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.exitCode = process.exitCode();
    result.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    result.err = QString::fromLocal8Bit(process.readAllStandardError());
    return result;
}

QVector<QImage> RenderRun::PngFrames(const QString &directory)
{
    QVector<QImage> frames;
    const QDir dir(directory);
    // QDir::Name sorts names as text, so "frame10.png" comes before "frame2.png"; the order is
    // numeric only for zero-padded names.
    for (const QString &name : dir.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name))
        frames << QImage(dir.filePath(name)).convertToFormat(QImage::Format_RGB32);
    return frames;
}

bool RenderRun::Lit(QRgb pixel, int threshold)
{
    // Strictly above: a channel equal to \a threshold does not count as lit.
    return qRed(pixel) > threshold || qGreen(pixel) > threshold || qBlue(pixel) > threshold;
}
