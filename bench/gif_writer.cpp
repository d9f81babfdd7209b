// Our GIF writer for shared files against the tools people use to make GIFs smaller: the size
// `gifsicle -O3` (lossless) still takes off our file, and ffmpeg's palette filters
// (palettegen=stats_mode=full, paletteuse=diff_mode=rectangle) run on PNG copies of the same
// frames, written before its clock starts. For three items (a scroll, a fly-in with a long hold,
// a neon-heavy scroll) at three sizes: bytes, time to write, and PSNR of the decoded frames (Qt's
// reader, on the tick time line) against the rendered ones.
//
//   gif_writer [ticks]   (default 300)
#include "BenchFrames.h"

#include "AttributeKeys.h"
#include "RAnimationTextNode.h"
#include "TextRecords.h"

#include <GifWriter.h>
#include <RAreaNode.h>
#include <RModel.h>
#include <RProgramNode.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <cmath>
#include <limits>

using namespace Ro::RNodeAnimationText;

namespace {

// White letters, no neon background: what the scroll and the fly-in add to it.
void Plain(RAnimationTextNode *node)
{
    node->SetAttribute(Attr::CheckDazzle, 0);
    node->SetAttribute(Attr::CheckNeonBg, 0);
}

struct Item
{
    const char *name;
    int tickMs;
    void (*setUp)(RAnimationTextNode *node);
};

const Item Items[] = {
    {"scroll", 33,
     [](RAnimationTextNode *node) {
         node->SetAttribute(Attr::EffectType, 1);
         node->SetAttribute(Attr::ContinueStyle, 0);
         node->SetAttribute(Attr::ContinueSpeed, 7);
         Plain(node);
     }},
    {"fly-in, hold 5 s", 66,
     [](RAnimationTextNode *node) {
         node->SetAttribute(Attr::EffectType, 0);
         node->SetAttribute(Attr::AnimationEffect, 0);
         node->SetAttribute(Attr::HoldTime, 50);
         Plain(node);
     }},
    {"neon scroll", 33,
     [](RAnimationTextNode *node) {
         node->SetAttribute(Attr::EffectType, 1);
         node->SetAttribute(Attr::ContinueStyle, 0);
         node->SetAttribute(Attr::ContinueSpeed, 7);
         node->SetAttribute(Attr::CheckNeonBg, 1);
         node->SetNeonEffect(5);
         node->SetAttribute(Attr::CheckDazzle, 1);
         node->SetAttribute(Attr::CheckColorGradient, 1);
         node->SetAttribute(Attr::ColorGradient, 0);
     }},
};

// The frames \a item plays in \a ticks ticks, composed on black as a display window shows them.
QVector<QImage> RenderFrames(const Item &item, const QSize &size, int ticks)
{
    Ro::RModel model;
    auto *program = new Ro::RProgramNode;
    model.AddNode(0, QModelIndex(), program);
    auto *area = new Ro::RAreaNode(QRect(QPoint(0, 0), size));
    model.AddNode(0, model.IndexFromNode(program), area);
    auto *node = new RAnimationTextNode;
    node->InitAttributes();
    model.AddNode(0, model.IndexFromNode(area), node);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(size.height() * 3 / 4);
    font.setBold(true);
    TextRecords::Write(node, QStringLiteral("Grand opening today"), font, Qt::white);
    item.setUp(node);
    return BenchFrames::Played(node, ticks, item.tickMs);
}

// PSNR over every channel of every tick; -1 when the file does not decode. A file with as many
// images as ticks is compared image by image; one whose repeated pictures were merged, on the
// time line: tick k shows the image whose centiseconds hold the start of the tick.
double Psnr(const QString &path, const QVector<QImage> &originals, int tickMs)
{
    QImageReader reader(path, "gif");
    QVector<QImage> images;
    QVector<int> endCs;
    int elapsedCs = 0;
    while (reader.canRead()) {
        const QImage image = reader.read();
        if (image.isNull())
            break;
        images.append(image.convertToFormat(QImage::Format_RGB32));
        elapsedCs += qMax(0, reader.nextImageDelay()) / 10;
        endCs.append(elapsedCs);
    }
    if (images.isEmpty())
        return -1;
    double squares = 0;
    qint64 samples = 0;
    int shown = 0;
    for (int k = 0; k < originals.size(); ++k) {
        if (images.size() == originals.size()) {
            shown = k;
        } else {
            const qint64 startCs = (qint64(k) * tickMs + 5) / 10;
            while (shown + 1 < images.size() && endCs.at(shown) <= startCs)
                ++shown;
        }
        const QImage &original = originals.at(k);
        const QImage &decoded = images.at(shown);
        if (decoded.size() != original.size())
            return -1;
        for (int y = 0; y < original.height(); ++y) {
            const auto *a = reinterpret_cast<const QRgb *>(original.constScanLine(y));
            const auto *b = reinterpret_cast<const QRgb *>(decoded.constScanLine(y));
            for (int x = 0; x < original.width(); ++x) {
                const int dr = qRed(a[x]) - qRed(b[x]);
                const int dg = qGreen(a[x]) - qGreen(b[x]);
                const int db = qBlue(a[x]) - qBlue(b[x]);
                squares += dr * dr + dg * dg + db * db;
            }
        }
        samples += qint64(original.width()) * original.height() * 3;
    }
    const double mse = squares / double(samples);
    return mse == 0 ? 99.0 : 10.0 * std::log10(255.0 * 255.0 / mse);
}

// Milliseconds to write \a frames as a shared file; -1 on failure.
qint64 WriteOurs(const QString &path, const QVector<QImage> &frames, int tickMs, bool small)
{
    QElapsedTimer timer;
    timer.start();
    Ro::GifWriter writer;
    writer.SetChangesOnly(true);
    writer.SetSmall(small);
    bool ok = writer.Open(path, frames.first().size(), 0);
    for (const QImage &frame : frames)
        ok = ok && writer.AddFrame(frame, tickMs);
    ok = ok && writer.Close();
    return ok ? timer.elapsed() : -1;
}

// Milliseconds \a program takes on \a arguments; -1 when it fails.
qint64 Run(const QString &program, const QStringList &arguments)
{
    QElapsedTimer timer;
    timer.start();
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return -1;
    return timer.elapsed();
}

// A figure of the table; NaN for one not measured.
QString Cell(double value, int precision, int width)
{
    return (std::isnan(value) ? QStringLiteral("-") : QString::number(value, 'f', precision))
        .rightJustified(width);
}

constexpr double None = std::numeric_limits<double>::quiet_NaN();

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    const int ticks = argc > 1 ? qMax(2, QString::fromLocal8Bit(argv[1]).toInt()) : 300;
    const QString gifsicle = QStandardPaths::findExecutable(QStringLiteral("gifsicle"));
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (gifsicle.isEmpty())
        out << "gifsicle is not installed: its column stays empty.\n";
    if (ffmpeg.isEmpty())
        out << "ffmpeg is not installed: its columns stay empty.\n";
    out << "item              size     ours KiB  -O3 saves  ours ms  ours dB | ffmpeg KiB  ffmpeg ms  "
           "ffmpeg dB  speed-up | small KiB  small ms  small dB  speed-up\n";
    out.flush();

    for (const Item &item : Items) {
        for (const QSize size : {QSize(128, 32), QSize(256, 64), QSize(512, 128)}) {
            QTemporaryDir dir;
            const QVector<QImage> frames = RenderFrames(item, size, ticks);
            const QString ours = dir.filePath(QStringLiteral("ours.gif"));
            const qint64 oursMs = WriteOurs(ours, frames, item.tickMs, false);
            const QString small = dir.filePath(QStringLiteral("small.gif"));
            const qint64 smallMs = WriteOurs(small, frames, item.tickMs, true);
            const double smallPsnr = smallMs >= 0 ? Psnr(small, frames, item.tickMs) : -1;
            const qint64 oursBytes = QFileInfo(ours).size();
            const double oursPsnr = oursMs >= 0 ? Psnr(ours, frames, item.tickMs) : -1;

            double saved = None;
            if (!gifsicle.isEmpty() && oursMs >= 0) {
                const QString optimized = dir.filePath(QStringLiteral("O3.gif"));
                if (Run(gifsicle, {QStringLiteral("-O3"), QStringLiteral("--no-warnings"), ours,
                                   QStringLiteral("-o"), optimized}) >= 0)
                    saved = 100.0 * (oursBytes - QFileInfo(optimized).size()) / double(oursBytes);
            }

            qint64 ffmpegMs = -1;
            double ffmpegPsnr = -1;
            const QString theirs = dir.filePath(QStringLiteral("ffmpeg.gif"));
            if (!ffmpeg.isEmpty()) {
                const QString pngDir = dir.filePath(QStringLiteral("png"));
                QDir().mkpath(pngDir);
                for (int i = 0; i < frames.size(); ++i)
                    frames.at(i).save(
                        QStringLiteral("%1/f%2.png").arg(pngDir).arg(i, 5, 10, QLatin1Char('0')));
                ffmpegMs =
                    Run(ffmpeg, {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-framerate"),
                                 QStringLiteral("1000/%1").arg(item.tickMs), QStringLiteral("-i"),
                                 pngDir + QStringLiteral("/f%05d.png"), QStringLiteral("-filter_complex"),
                                 QStringLiteral("split[a][b];[a]palettegen=stats_mode=full[p];"
                                                "[b][p]paletteuse=diff_mode=rectangle"),
                                 QStringLiteral("-loop"), QStringLiteral("0"), theirs});
                ffmpegPsnr = ffmpegMs >= 0 ? Psnr(theirs, frames, item.tickMs) : -1;
            }
            out << QString::fromLatin1(item.name).leftJustified(18)
                << QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).leftJustified(8)
                << Cell(oursBytes / 1024.0, 1, 9) << Cell(saved, 2, 10) << '%'
                << Cell(oursMs >= 0 ? double(oursMs) : None, 0, 8)
                << Cell(oursPsnr >= 0 ? oursPsnr : None, 2, 9) << " |"
                << Cell(ffmpegMs >= 0 ? QFileInfo(theirs).size() / 1024.0 : None, 1, 11)
                << Cell(ffmpegMs >= 0 ? double(ffmpegMs) : None, 0, 11)
                << Cell(ffmpegPsnr >= 0 ? ffmpegPsnr : None, 2, 11)
                << Cell(ffmpegMs >= 0 && oursMs > 0 ? double(ffmpegMs) / oursMs : None, 1, 8) << " |"
                << Cell(smallMs >= 0 ? QFileInfo(small).size() / 1024.0 : None, 1, 10)
                << Cell(smallMs >= 0 ? double(smallMs) : None, 0, 9)
                << Cell(smallPsnr >= 0 ? smallPsnr : None, 2, 9)
                << Cell(ffmpegMs >= 0 && smallMs > 0 ? double(ffmpegMs) / smallMs : None, 1, 8) << '\n';
            out.flush();
        }
    }
    return 0;
}
