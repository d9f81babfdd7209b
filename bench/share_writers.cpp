// Our WebP and MP4 writers against the ffmpeg command on the same frames: the time to write one
// file and its size. The frames are an Animation item scrolling left over a neon background with a
// moving gradient fill, rendered once and shown with the LED look, as people share a sign; ffmpeg
// reads PNG copies of them, written before its clock starts, and encodes with the same settings
// (lossless WebP at our effort; H.264 at our preset and quality, colour in 4:2:0).
//
//   share_writers [frames]   (default 300)
#include "BenchFrames.h"
#include "BenchScene.h"

#include "LedLook.h"
#include "VideoWriter.h"
#include "WebpWriter.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <functional>

#include <sys/resource.h>

namespace {

constexpr int TickMs = 33;
constexpr int Rounds = 3;

// The frames of a left shift at speed "3" with a gradient fill over the first neon background,
// enlarged \a zoom times as LED dots.
QVector<QImage> RenderFrames(const QSize &size, int zoom, int count)
{
    BenchScene scene(size, true, true);
    scene.Play(1, 0, 7);
    LedLook look;
    QVector<QImage> frames = BenchFrames::Played(scene.node, count, TickMs);
    for (QImage &frame : frames)
        frame = look.Render(frame, zoom);
    return frames;
}

// Writes \a frames with a fresh writer of type \a Writer.
template<typename Writer>
bool WriteAll(const QString &path, const QVector<QImage> &frames)
{
    Writer writer;
    bool ok = writer.Open(path, frames.first().size());
    for (const QImage &frame : frames)
        ok = ok && writer.AddFrame(frame, TickMs);
    return ok && writer.Close();
}

struct Cost
{
    qint64 wallMs = -1;
    qint64 cpuMs = -1; ///< user and system time of this process and of the children it waited for
};

qint64 CpuMs()
{
    qint64 ms = 0;
    for (const int who : {RUSAGE_SELF, RUSAGE_CHILDREN}) {
        rusage usage{};
        getrusage(who, &usage);
        ms += qint64(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000 +
              (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000;
    }
    return ms;
}

// The fastest of a few rounds: other work on the machine only ever adds time.
Cost Fastest(const std::function<bool()> &write)
{
    Cost best;
    for (int round = 0; round < Rounds; ++round) {
        QElapsedTimer clock;
        const qint64 cpu = CpuMs();
        clock.start();
        if (!write())
            return {};
        const Cost cost{clock.elapsed(), CpuMs() - cpu};
        if (best.wallMs < 0 || cost.wallMs < best.wallMs)
            best = cost;
    }
    return best;
}

bool RunFfmpeg(const QString &ffmpeg, const QStringList &arguments)
{
    QProcess process;
    process.start(ffmpeg, arguments);
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

QString Ratio(qint64 theirs, qint64 ours)
{
    if (theirs < 0 || ours < 0)
        return QStringLiteral("-");
    return QString::number(double(theirs) / double(qMax<qint64>(1, ours)), 'f', 2);
}

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    const int count = argc > 1 ? qMax(1, QString::fromLocal8Bit(argv[1]).toInt()) : 300;
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty()) {
        out << "ffmpeg is not installed (scripts/install-deps.sh --test): nothing to compare with.\n";
        return 1;
    }
    VideoWriter::ShowLibraryMessages(false);
    out << "format  frames  sign, zoom  ours ms (cpu)  ffmpeg ms (cpu)  time ratio  cpu ratio  ours KiB  "
           "ffmpeg KiB  "
           "size ratio\n";
    out.flush();

    struct Case
    {
        QSize area;
        int zoom;
    };
    for (const Case &c : {Case{QSize(128, 32), 8}, Case{QSize(256, 64), 4}}) {
        const QVector<QImage> frames = RenderFrames(c.area, c.zoom, count);
        QTemporaryDir dir;
        const QString pngDir = dir.filePath(QStringLiteral("png"));
        QDir().mkpath(pngDir);
        for (int i = 0; i < frames.size(); ++i)
            frames.at(i).save(QStringLiteral("%1/f%2.png").arg(pngDir).arg(i, 5, 10, QLatin1Char('0')));
        const QStringList input = {"-v",
                                   "error",
                                   "-y",
                                   "-framerate",
                                   QStringLiteral("1000/%1").arg(TickMs),
                                   "-i",
                                   pngDir + QStringLiteral("/f%05d.png")};

        const QString oursWebp = dir.filePath(QStringLiteral("ours.webp"));
        const QString theirsWebp = dir.filePath(QStringLiteral("ffmpeg.webp"));
        const Cost webp = Fastest([&] { return WriteAll<WebpWriter>(oursWebp, frames); });
        // Our effort is the library's lossless preset of method 4 at quality 75.
        static_assert(WebpWriter::DefaultEffort == 6, "ffmpeg gets the preset's method and quality");
        const Cost ffmpegWebp = Fastest([&] {
            return RunFfmpeg(ffmpeg, input + QStringList{"-c:v", "libwebp_anim", "-lossless", "1",
                                                         "-compression_level", "4", "-quality", "75", "-loop",
                                                         "0", theirsWebp});
        });

        const QString oursMp4 = dir.filePath(QStringLiteral("ours.mp4"));
        const QString theirsMp4 = dir.filePath(QStringLiteral("ffmpeg.mp4"));
        const Cost mp4 = Fastest([&] { return WriteAll<VideoWriter>(oursMp4, frames); });
        const Cost ffmpegMp4 = Fastest([&] {
            return RunFfmpeg(ffmpeg, input + QStringList{"-c:v", "libx264", "-preset", "medium", "-crf", "20",
                                                         "-pix_fmt", "yuv420p", "-movflags", "+faststart",
                                                         theirsMp4});
        });

        const auto kib = [](const QString &path) { return QFileInfo(path).size() / 1024; };
        const auto row = [&](const char *format, const Cost &ours, const Cost &theirs,
                             const QString &oursPath, const QString &theirsPath) {
            out << QString::fromLatin1(format).leftJustified(8)
                << QString::number(frames.size()).rightJustified(6)
                << QStringLiteral("%1x%2 x%3")
                       .arg(c.area.width())
                       .arg(c.area.height())
                       .arg(c.zoom)
                       .rightJustified(12)
                << QStringLiteral("%1 (%2)").arg(ours.wallMs).arg(ours.cpuMs).rightJustified(15)
                << QStringLiteral("%1 (%2)").arg(theirs.wallMs).arg(theirs.cpuMs).rightJustified(17)
                << Ratio(theirs.wallMs, ours.wallMs).rightJustified(12)
                << Ratio(theirs.cpuMs, ours.cpuMs).rightJustified(11)
                << QString::number(kib(oursPath)).rightJustified(10)
                << QString::number(kib(theirsPath)).rightJustified(12)
                << Ratio(QFileInfo(theirsPath).size(), QFileInfo(oursPath).size()).rightJustified(12) << '\n';
            out.flush();
        };
        row("WebP", webp, ffmpegWebp, oursWebp, theirsWebp);
        row("MP4", mp4, ffmpegMp4, oursMp4, theirsMp4);
    }
    out << "Ratios are ffmpeg's over ours: above 1, ours is faster or smaller. Times are the fastest of "
        << Rounds << " rounds: wall clock, and CPU time (user and system, ffmpeg's threads included).\n";
    return 0;
}
