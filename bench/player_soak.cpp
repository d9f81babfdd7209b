// A sign player's months in a few minutes: the live player's own parts (the plug-in loaded as the
// player loads it, the program played round and round by the offline clock, every frame mapped,
// corrected and sent over DDP to a loopback receiver of the benchmark's own) for a million frames,
// as fast as the machine goes instead of at the engine's tick. The program is the renderer's demo:
// several areas whose items, neon backgrounds and pictures start again every few seconds of its
// clock. What a long run must not do is grow: the resident memory, the open file descriptors and
// the threads after the first thousand frames and at the end are printed side by side (target:
// memory within 2 MB).
//
//   player_soak [frames]      (default 1000000)
#include "LoopbackCounter.h"

#include "FrameSink.h"
#include "OfflinePlayer.h"
#include "PlayProgram.h"
#include "RenderOptions.h"
#include "SignProfile.h"
#include "StreamSession.h"
#include "StreamTarget.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QApplication>
#include <QTextStream>
#include <QThread>

#include <climits>
#include <functional>

#include <unistd.h>

namespace {

struct Usage
{
    double residentMiB = 0;
    int descriptors = 0;
    int threads = 0;
};

Usage Measure()
{
    Usage usage;
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (statm.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> fields = statm.readAll().split(' ');
        if (fields.size() > 1)
            usage.residentMiB = fields.at(1).toDouble() * double(::sysconf(_SC_PAGESIZE)) / (1 << 20);
    }
    const QDir::Filters entries = QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot;
    usage.descriptors = int(QDir(QStringLiteral("/proc/self/fd")).entryList(entries).size());
    usage.threads = int(QDir(QStringLiteral("/proc/self/task")).entryList(entries).size());
    return usage;
}

// Every frame straight to the stream, with no clock to wait for; the session's own timers (the
// keep-alive, the lookups) get their turn every few frames, as the player's sending thread gives
// them.
class SoakSink : public FrameSink
{
public:
    SoakSink(StreamSession *session, qint64 frames, std::function<void(qint64)> atFrame)
        : m_session(session)
        , m_frames(frames)
        , m_atFrame(std::move(atFrame))
    {}

    bool Begin(const QSize &) override { return true; }
    bool AddFrame(const QImage &frame, int) override
    {
        if (!m_session->SendFrame(frame, &m_error))
            ++m_sendErrors;
        if (++m_sent % 64 == 0)
            QCoreApplication::processEvents();
        m_atFrame(m_sent);
        if (m_sent < m_frames)
            return true;
        m_error = QStringLiteral("done");
        return false; // ends the play: the frames asked for are out
    }
    bool Finish() override { return true; }
    void Abort() override {}
    QString ErrorString() const override { return m_error; }
    QString Description() const override { return QStringLiteral("the soak"); }
    int LargestSide() const override { return INT_MAX; }

    qint64 Sent() const { return m_sent; }
    qint64 SendErrors() const { return m_sendErrors; }

private:
    StreamSession *m_session;
    qint64 m_frames;
    std::function<void(qint64)> m_atFrame;
    qint64 m_sent = 0;
    qint64 m_sendErrors = 0;
    QString m_error;
};

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
    QApplication app(argc, argv); // the plug-in's panel, which sets items up, is made of widgets
    QTextStream out(stdout);
    const qint64 frames = argc > 1 ? qMax(2000LL, QString::fromLocal8Bit(argv[1]).toLongLong()) : 1000000;

    PlayProgram program;
    QString error;
    if (!program.LoadPlugin(&error) || !program.Build(RenderOptions(), &error)) {
        out << "player_soak: " << error << '\n';
        return 1;
    }
    LoopbackCounter counter;
    if (!counter.Start()) {
        out << "player_soak: cannot open a loopback socket\n";
        return 1;
    }
    auto player = std::make_unique<OfflinePlayer>(program.Plugin(), program.Program());
    const QSize screen = player->WindowSize();
    StreamTarget target;
    StreamTarget::Parse(QStringLiteral("ddp://127.0.0.1:%1").arg(counter.Port()), &target, &error);
    StreamSession session(SignProfile::Plain(screen.width(), screen.height()), {target},
                          StreamSession::Options());
    if (!session.Start(&error)) {
        out << "player_soak: " << error << '\n';
        return 1;
    }
    out << "The renderer's demo (" << screen.width() << 'x' << screen.height() << ", ticks of "
        << player->TickMs() << " ms) played round and round for " << frames
        << " frames as fast as they come, each sent over DDP to a loopback receiver\n\n";
    out.flush();

    Usage early, late;
    QElapsedTimer clock;
    clock.start();
    SoakSink sink(&session, frames, [&](qint64 sent) {
        if (sent == 1000)
            early = Measure();
        if (sent == frames)
            late = Measure(); // before anything is stopped, as the first was taken
        if (sent % 100000 == 0) {
            out << "  " << sent << " frames, " << clock.elapsed() / 1000 << " s, "
                << QString::number(Measure().residentMiB, 'f', 1) << " MiB resident\n";
            out.flush();
        }
    });
    // The player plays the program round and round: one call covers the frames asked for.
    const qint64 durationMs = qMin<qint64>(INT_MAX / 2, (frames + 1) * player->TickMs());
    player->Play(int(durationMs), &sink, nullptr, &error);
    const double seconds = clock.elapsed() / 1000.0;
    session.Stop();
    QThread::msleep(200);
    counter.Stop();

    out << "\nframes sent " << sink.Sent() << " in " << QString::number(seconds, 'f', 1) << " s ("
        << QString::number(seconds * 1e6 / qMax<qint64>(1, sink.Sent()), 'f', 1)
        << " us a frame), send errors " << sink.SendErrors() << ", datagrams received " << counter.Datagrams()
        << " of " << session.SentDatagrams() << "\n\n";
    out << "                 after 1000 frames   at the end   growth\n";
    out << QStringLiteral("resident MiB     %1   %2   %3 (target within 2 MiB)\n")
               .arg(early.residentMiB, 17, 'f', 1)
               .arg(late.residentMiB, 10, 'f', 1)
               .arg(late.residentMiB - early.residentMiB, 6, 'f', 1);
    out << QStringLiteral("descriptors      %1   %2   %3\n")
               .arg(early.descriptors, 17)
               .arg(late.descriptors, 10)
               .arg(late.descriptors - early.descriptors, 6);
    out << QStringLiteral("threads          %1   %2   %3\n")
               .arg(early.threads, 17)
               .arg(late.threads, 10)
               .arg(late.threads - early.threads, 6);
    return 0;
}
