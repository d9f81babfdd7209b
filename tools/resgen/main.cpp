// Regenerates the plug-in's pictures under images/ from our own drawing code.
//
//   animtext-resgen <images directory>
#include "FrogPainter.h"
#include "IconPainter.h"
#include "PicturePainter.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

namespace {

// A null format makes QImage pick the format from the file suffix. Quality -1 keeps the writer's
// default.
bool save(const QImage &image, const QDir &dir, const QString &name, QTextStream &err, int quality = -1)
{
    const QString path = dir.filePath(name);
    if (!image.save(path, nullptr, quality)) {
        err << "cannot write " << path << '\n';
        return false;
    }
    return true;
}

} // namespace

// Exit codes: 2 for wrong arguments or a missing directory, 1 if any file failed, 0 otherwise.
int main(int argc, char *argv[])
{
    // Drawing needs no screen.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // QT_QPA_PLATFORM must be set before this constructor, because the platform plugin is chosen
    // there.
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Draws the Animation plug-in's embedded pictures."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("directory"),
                                 QStringLiteral("the images/ directory to write into"));
    parser.process(app);
    QTextStream err(stderr);
    if (parser.positionalArguments().size() != 1) {
        err << "usage: animtext-resgen <images directory>\n";
        return 2;
    }
    const QDir dir(parser.positionalArguments().first());
    // The directory is never created here: it must already exist.
    if (!dir.exists()) {
        err << "no such directory: " << dir.path() << '\n';
        return 2;
    }
    // `ok &=` evaluates every save, so one failed file does not stop the others from being
    // written.
    bool ok = save(IconPainter::NodeIcon(), dir, QStringLiteral("animationtext.png"), err);
    ok &= save(IconPainter::DropDownArrow(), dir, QStringLiteral("down123.png"), err);
    ok &= save(IconPainter::Letter(QLatin1Char('B'), true, false, false), dir, QStringLiteral("textbold.png"),
               err);
    ok &= save(IconPainter::Letter(QLatin1Char('I'), false, true, false), dir,
               QStringLiteral("textitalic.png"), err);
    ok &= save(IconPainter::Letter(QLatin1Char('U'), false, false, true), dir,
               QStringLiteral("textunder.png"), err);
    ok &= save(IconPainter::TextColor(), dir, QStringLiteral("an_text_color.png"), err);
    // The four pictures are written as JPEG at quality 88, while the icons keep the default
    // quality as PNG.
    ok &= save(PicturePainter::Aurora(), dir, QStringLiteral("picture100.jpg"), err, 88);
    ok &= save(PicturePainter::Gold(), dir, QStringLiteral("picture200.jpg"), err, 88);
    ok &= save(PicturePainter::StarField(), dir, QStringLiteral("picture300.jpg"), err, 88);
    ok &= save(PicturePainter::Flames(), dir, QStringLiteral("picture400.jpg"), err, 88);
    // This writes Frog0.png to Frog4.png, from frame 0, highest in the air, to frame 4, squatting
    // flat.
    for (int frame = 0; frame < FrogPainter::FrameCount; ++frame)
        ok &= save(FrogPainter::Frame(frame), dir, QStringLiteral("Frog%1.png").arg(frame), err);
    return ok ? 0 : 1;
}
