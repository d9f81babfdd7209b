// Draws the editor's neon GIF backgrounds into a directory as neon_gif_0.gif .. neon_gif_19.gif.
//
//   animtext-neongif [--size WxH] [--frames-png] <directory>
#include "NeonGifPainter.h"

#include <GifWriter.h>

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

// Exit codes: 2 for bad arguments or a directory that cannot be made, 1 if any GIF failed, 0
// otherwise. A failed GIF is reported and the loop goes on to the next index.
int main(int argc, char *argv[])
{
    // Drawing needs no screen.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // QT_QPA_PLATFORM has to be set before this line, because the platform plugin is picked when
    // the application is built. A value the caller already set is kept.
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Draws the editor's 20 neon GIF backgrounds."));
    parser.addHelpOption();
    const QCommandLineOption sizeOption(QStringLiteral("size"), QStringLiteral("picture size"),
                                        QStringLiteral("WxH"), QStringLiteral("160x80"));
    const QCommandLineOption pngOption(QStringLiteral("frames-png"),
                                       QStringLiteral("also write every frame as PNG, to look at"));
    parser.addOption(sizeOption);
    parser.addOption(pngOption);
    parser.addPositionalArgument(QStringLiteral("directory"), QStringLiteral("where to write the GIF files"));
    parser.process(app);

    QTextStream err(stderr);
    // The size option is split on 'x', so "320x160" gives QSize(320, 160). "320" gives an invalid
    // QSize, and "0x80" or "axb" gives a zero side (toInt returns 0 on bad text). Both are caught
    // by isEmpty below.
    const QStringList size = parser.value(sizeOption).split(QLatin1Char('x'));
    const QSize pictureSize = size.size() == 2 ? QSize(size[0].toInt(), size[1].toInt()) : QSize();
    if (parser.positionalArguments().size() != 1 || pictureSize.isEmpty()) {
        err << "usage: animtext-neongif [--size WxH] [--frames-png] <directory>\n";
        return 2;
    }
    const QDir dir(parser.positionalArguments().first());
    // mkpath also creates any missing parent directories. Only a directory that neither exists nor
    // can be made stops the run.
    if (!dir.exists() && !QDir().mkpath(dir.path())) {
        err << "cannot create " << dir.path() << '\n';
        return 2;
    }

    bool ok = true;
    for (int index = 0; index < NeonGifPainter::Count; ++index) {
        const NeonGifPainter::Info info = NeonGifPainter::Describe(index);
        const QString path = dir.filePath(QStringLiteral("neon_gif_%1.gif").arg(index));
        Ro::GifWriter writer;
        // `written` gates the frame loop: once Open or an AddFrame fails, no further frames go to
        // this writer.
        bool written = writer.Open(path, pictureSize, 0);
        for (int frame = 0; written && frame < info.frames; ++frame) {
            const QImage image = NeonGifPainter::Frame(index, frame, pictureSize);
            written = writer.AddFrame(image, info.delayMs);
            // PNG names pad the frame number to two digits, so frame 7 of GIF 3 becomes
            // neon_gif_3_07.png.
            if (parser.isSet(pngOption))
                image.save(dir.filePath(
                    QStringLiteral("neon_gif_%1_%2.png").arg(index).arg(frame, 2, 10, QLatin1Char('0'))));
        }
        // Because of short-circuiting, Close runs only when every frame was added. ErrorString
        // then reports whichever step failed first.
        if (!written || !writer.Close()) {
            err << "cannot write " << path << ": " << writer.ErrorString() << '\n';
            ok = false;
        }
    }
    return ok ? 0 : 1;
}
