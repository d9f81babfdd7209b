// Our GIF writer against ImageMagick's convert on the same frames: the time to write one animated
// GIF, and the fidelity of each file (PSNR of every frame, decoded by Qt, against the original).
// The frames are an Animation item scrolling left over a neon background with a moving gradient
// fill, rendered once; convert reads PNG copies of them, written before its clock starts.
//
//   gif_writer [frames]   (default 300)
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

using namespace Ro::RNodeAnimationText;

namespace {

constexpr int TickMs = 33;

// The frames of a left shift with a linear gradient fill over neon background 22 ("Fan Color
// Gradient"), composed on black as a display window shows them.
QVector<QImage> RenderFrames(const QSize &size, int count)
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
    TextRecords::Write(node, QStringLiteral("Animated text over a neon background \u2022 "), font, Qt::white);
    node->SetAttribute(Attr::EffectType, 1);
    node->SetAttribute(Attr::ContinueStyle, 0);
    node->SetAttribute(Attr::ContinueSpeed, 7);
    node->SetAttribute(Attr::CheckNeonBg, 1);
    node->SetNeonEffect(22);
    node->SetAttribute(Attr::CheckDazzle, 1);
    node->SetAttribute(Attr::CheckColorGradient, 1);
    node->SetAttribute(Attr::ColorGradient, 0);

    return BenchFrames::Played(node, count, TickMs);
}

// PSNR over every channel of every frame; -1 when the file does not decode to as many frames.
double Psnr(const QString &path, const QVector<QImage> &originals)
{
    QImageReader reader(path, "gif");
    double squares = 0;
    qint64 samples = 0;
    for (const QImage &original : originals) {
        const QImage decoded = reader.read().convertToFormat(QImage::Format_RGB32);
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
    if (samples == 0)
        return -1;
    const double mse = squares / double(samples);
    return mse == 0 ? 99.0 : 10.0 * std::log10(255.0 * 255.0 / mse);
}

qint64 WriteOurs(const QString &path, const QVector<QImage> &frames)
{
    QElapsedTimer timer;
    timer.start();
    Ro::GifWriter writer;
    bool ok = writer.Open(path, frames.first().size(), 0);
    for (const QImage &frame : frames)
        ok = ok && writer.AddFrame(frame, TickMs);
    ok = ok && writer.Close();
    return ok ? timer.elapsed() : -1;
}

qint64 WriteWithConvert(const QString &convert, const QString &pngDir, const QString &path)
{
    QStringList arguments = {QStringLiteral("-delay"), QStringLiteral("%1x1000").arg(TickMs),
                             QStringLiteral("-loop"), QStringLiteral("0")};
    const QStringList pngs = QDir(pngDir).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    for (const QString &png : pngs)
        arguments << QDir(pngDir).filePath(png);
    arguments << path;
    QElapsedTimer timer;
    timer.start();
    QProcess process;
    process.start(convert, arguments);
    if (!process.waitForFinished(-1) || process.exitCode() != 0)
        return -1;
    return timer.elapsed();
}

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    const int count = argc > 1 ? qMax(1, QString::fromLocal8Bit(argv[1]).toInt()) : 300;
    // ImageMagick's own binary: a "convert" earlier on the PATH may be a wrapper around it.
    QString convert;
    for (const char *name : {"convert-im6.q16", "magick", "convert"}) {
        convert = QStandardPaths::findExecutable(QLatin1String(name));
        if (!convert.isEmpty())
            break;
    }
    if (convert.isEmpty())
        out << "ImageMagick's convert is not installed: only our writer is measured.\n";
    else
        out << "convert: " << convert << '\n';
    out << "size     frames  ours ms  convert ms  speed-up  ours PSNR dB  convert PSNR dB  ours KiB  convert "
           "KiB\n";
    out.flush();

    for (const QSize size : {QSize(256, 64), QSize(512, 128)}) {
        QTemporaryDir dir;
        const QVector<QImage> frames = RenderFrames(size, count);
        const QString ours = dir.filePath(QStringLiteral("ours.gif"));
        const qint64 oursMs = WriteOurs(ours, frames);
        const double oursPsnr = Psnr(ours, frames);

        qint64 theirsMs = -1;
        double theirsPsnr = -1;
        const QString theirs = dir.filePath(QStringLiteral("convert.gif"));
        if (!convert.isEmpty()) {
            const QString pngDir = dir.filePath(QStringLiteral("png"));
            QDir().mkpath(pngDir);
            for (int i = 0; i < frames.size(); ++i)
                frames.at(i).save(QStringLiteral("%1/f%2.png").arg(pngDir).arg(i, 5, 10, QLatin1Char('0')));
            theirsMs = WriteWithConvert(convert, pngDir, theirs);
            theirsPsnr = theirsMs >= 0 ? Psnr(theirs, frames) : -1;
        }
        const auto kib = [](const QString &path) { return QFileInfo(path).size() / 1024; };
        out << QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).leftJustified(9)
            << QString::number(frames.size()).rightJustified(6) << QString::number(oursMs).rightJustified(9);
        if (theirsMs >= 0) {
            out << QString::number(theirsMs).rightJustified(12)
                << QString::number(double(theirsMs) / qMax<qint64>(1, oursMs), 'f', 1).rightJustified(9)
                << 'x' << QString::number(oursPsnr, 'f', 2).rightJustified(14)
                << QString::number(theirsPsnr, 'f', 2).rightJustified(17)
                << QString::number(kib(ours)).rightJustified(10)
                << QString::number(kib(theirs)).rightJustified(13) << '\n';
        } else {
            out << QStringLiteral("           -        -").leftJustified(22)
                << QString::number(oursPsnr, 'f', 2).rightJustified(14)
                << QStringLiteral("-").rightJustified(17) << QString::number(kib(ours)).rightJustified(10)
                << '\n';
        }
        out.flush();
    }
    return 0;
}
