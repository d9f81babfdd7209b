/*
 * Runs the suites' two programs: Start and Finish launch animtext-play and wait for it to end.
 * RendererFrames runs animtext-render into a temporary folder and turns each PNG it writes into
 * sign bytes, using a PixelMapper and ColourCorrector built from one profile. Distinct then drops
 * back-to-back repeats. Finish handles events while it waits, so a caller's sockets keep receiving
 * during the run.
 */
#include "PlayRun.h"

#include "ColourCorrector.h"
#include "PixelMapper.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

void PlayRun::Start(QProcess *process, const QStringList &arguments, const QString &configHome)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    // Dropped so the runner's own value never reaches the player; the systemd test sets one
    // itself.
    environment.remove(QStringLiteral("STATE_DIRECTORY"));
    process->setProcessEnvironment(environment);
    process->start(QStringLiteral(ANIMTEXT_PLAY_PATH), arguments);
}

bool PlayRun::Finish(QProcess *process, int ms)
{
    // The suite's sockets take their datagrams, and time them, while the program runs.
    QElapsedTimer waited;
    waited.start();
    while (process->state() != QProcess::NotRunning && waited.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        process->waitForFinished(5);
    }
    // One last pass after the exit takes datagrams that arrived just before it.
    QCoreApplication::processEvents();
    if (process->state() == QProcess::NotRunning)
        return true;
    // Past ms the child is killed and reaped, and false tells the caller it overran.
    process->kill();
    process->waitForFinished(5000);
    return false;
}

QVector<QByteArray> PlayRun::RendererFrames(const QStringList &itemArguments, const SignProfile &profile,
                                            QString *error)
{
    QTemporaryDir dir;
    QProcess render;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    render.setProcessEnvironment(environment);
    render.setWorkingDirectory(dir.path());
    render.start(QStringLiteral(ANIMTEXT_RENDER_PATH),
                 itemArguments +
                     QStringList{QStringLiteral("-q"), QStringLiteral("-o"), dir.path() + QLatin1Char('/')});
    if (!Finish(&render, 120000) || render.exitCode() != 0) {
        *error = QStringLiteral("animtext-render failed: ") +
                 QString::fromLocal8Bit(render.readAllStandardError());
        return {};
    }
    const PixelMapper mapper(profile);
    const ColourCorrector corrector(profile);
    QVector<QByteArray> frames;
    const QDir out(dir.path());
    // Sorted by name, so frames are compared in the order their files sort.
    for (const QString &name : out.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name)) {
        QByteArray bytes;
        quint32 sum = 0;
        if (!mapper.Map(QImage(out.filePath(name)), &bytes, error, &corrector.Table(), &sum))
            return {};
        // Each frame's sum from Map goes to Limit together with its bytes.
        corrector.Limit(&bytes, sum);
        frames << bytes;
    }
    return Distinct(frames);
}

QVector<QByteArray> PlayRun::Distinct(const QVector<QByteArray> &frames)
{
    // Only neighbours are compared: A A B A becomes A B A.
    QVector<QByteArray> distinct;
    for (const QByteArray &frame : frames) {
        if (distinct.isEmpty() || distinct.last() != frame)
            distinct << frame;
    }
    return distinct;
}
