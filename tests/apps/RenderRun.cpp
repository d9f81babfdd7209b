#include "RenderRun.h"

#include <QDir>
#include <QProcess>

RenderRun::Result RenderRun::Run(const QStringList &arguments, const QString &workingDirectory,
                                 const QString &userWorkingDirectory)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (!userWorkingDirectory.isEmpty())
        environment.insert(QStringLiteral("RO_WORKING_DIR"), userWorkingDirectory);
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(workingDirectory);
    process.start(QStringLiteral(ANIMTEXT_RENDER_PATH), arguments);
    Result result;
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
    for (const QString &name : dir.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name))
        frames << QImage(dir.filePath(name)).convertToFormat(QImage::Format_RGB32);
    return frames;
}

bool RenderRun::Lit(QRgb pixel, int threshold)
{
    return qRed(pixel) > threshold || qGreen(pixel) > threshold || qBlue(pixel) > threshold;
}
