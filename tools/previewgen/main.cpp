// Regenerates the chooser previews under images/: "movie<n>.gif" for the 30 entrance effects and
// "neon<n>.gif" for the 48 neon backgrounds, played by our own engine and neon animator.
//
//   animtext-previewgen <images directory> [--effects | --neon]
#include "EffectTable.h"
#include "NeonTable.h"
#include "PreviewRenderer.h"

#include <GifWriter.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

namespace {

// Every frame gets the same delay, FrameMs, one engine tick. The && chain skips all later steps
// after the first failure, so ErrorString describes that failure. Returns false after printing it.
bool writeGif(const QString &path, const QVector<QImage> &frames, QTextStream &err)
{
    Ro::GifWriter writer;
    bool ok = writer.Open(path, PreviewRenderer::PreviewSize, 0);
    for (const QImage &frame : frames)
        ok = ok && writer.AddFrame(frame, PreviewRenderer::FrameMs);
    ok = ok && writer.Close();
    if (!ok)
        err << "animtext-previewgen: cannot write " << path << ": " << writer.ErrorString() << '\n';
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    // Drawing needs no screen; the node's defaults need a widget application.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // QT_QPA_PLATFORM must be set before the application is constructed, since that is when the
    // platform plugin is chosen.
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Plays the Animation plug-in's chooser previews."));
    parser.addHelpOption();
    const QCommandLineOption effectsOnly(QStringLiteral("effects"),
                                         QStringLiteral("Only the effect previews."));
    const QCommandLineOption neonOnly(QStringLiteral("neon"), QStringLiteral("Only the neon previews."));
    parser.addOption(effectsOnly);
    parser.addOption(neonOnly);
    parser.addPositionalArgument(QStringLiteral("directory"), QStringLiteral("the images/ directory"));
    parser.process(app);
    QTextStream err(stderr);
    // Unlike the neon GIF tool, this one never creates the directory: it must already exist.
    if (parser.positionalArguments().size() != 1 || !QDir(parser.positionalArguments().first()).exists()) {
        err << "usage: animtext-previewgen <existing images directory> [--effects | --neon]\n";
        return 2;
    }
    const QDir dir(parser.positionalArguments().first());

    bool ok = true;
    // With neither option, both sets are written. With both --effects and --neon, neither set is
    // written and the exit code is 0.
    if (!parser.isSet(neonOnly)) {
        using Ro::RNodeAnimationText::EffectTable;
        // `ok &=` always calls writeGif, so one failed preview does not stop the rest.
        for (int effect = 0; effect < EffectTable::Count; ++effect)
            ok &= writeGif(dir.filePath(QFileInfo(EffectTable::PreviewPath(effect)).fileName()),
                           PreviewRenderer::Effect(effect), err);
    }
    if (!parser.isSet(effectsOnly)) {
        using Ro::RNodeAnimationText::NeonTable;
        // Neon numbers run 1..Count for the renderer, while table indices start at 0: number 1 is
        // written to PreviewPath(0).
        for (int number = 1; number <= NeonTable::Count; ++number)
            ok &= writeGif(dir.filePath(QFileInfo(NeonTable::PreviewPath(number - 1)).fileName()),
                           PreviewRenderer::Neon(number), err);
    }
    return ok ? 0 : 1;
}
