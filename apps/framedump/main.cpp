// Plays an Animation item in memory and writes its frames as PNG files, for looking at effects
// without the editor.
#include "ContactSheets.h"
#include "FrameDumpOptions.h"
#include "FrameRecorder.h"
#include "ProgramMessages.h"

#include <QDir>
#include <QGuiApplication>
#include <QTextStream>
#include <QtPlugin>

Q_IMPORT_PLUGIN(QuietPngPlugin)

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ProgramMessages::Install(QStringLiteral("animtext-framedump"),
                             ProgramMessages::FromArguments(ProgramMessages::Arguments(argc, argv)));
    // Points become pixels at 96 per inch whatever Qt's offscreen screen claims (100 under Qt 5, 96
    // under Qt 6), so a point size draws the same glyphs with every Qt, as the suites measure them.
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);

    FrameDumpOptions options;
    QString error;
    if (!options.Parse(app.arguments(), &error)) {
        // Asked for, the usage is the answer: on standard output, and no failure.
        if (options.helpRequested) {
            out << error;
            return 0;
        }
        err << error << '\n';
        return 1;
    }
    if (!QDir().mkpath(options.outputDir)) {
        err << "animtext-framedump: cannot create " << options.outputDir << '\n';
        return 1;
    }

    if (options.contactSheets) {
        const QStringList written = ContactSheets::Write(options, QDir(options.outputDir), &error);
        for (const QString &path : written)
            out << path << '\n';
        if (!error.isEmpty()) {
            err << "animtext-framedump: " << error << '\n';
            return 1;
        }
        return 0;
    }

    if (options.decorationSheet) {
        const QString path = ContactSheets::WriteDecorations(options, QDir(options.outputDir), &error);
        if (path.isEmpty()) {
            err << "animtext-framedump: " << error << '\n';
            return 1;
        }
        out << path << '\n';
        return 0;
    }

    FrameRecorder recorder(options);
    const QVector<int> ticks = recorder.SelectTicks();
    const QVector<QImage> frames = recorder.Record(ticks);
    const QDir dir(options.outputDir);
    for (int i = 0; i < frames.size(); ++i) {
        const QString path = dir.filePath(
            QStringLiteral("%1_%2.png").arg(options.prefix).arg(ticks.at(i), 5, 10, QLatin1Char('0')));
        if (!frames.at(i).save(path)) {
            err << "animtext-framedump: cannot write " << path << '\n';
            return 1;
        }
        out << path << '\n';
    }
    if (!options.sheet.isEmpty()) {
        const QString path =
            QDir::isAbsolutePath(options.sheet) ? options.sheet : dir.filePath(options.sheet);
        if (!FrameRecorder::Sheet(frames).save(path)) {
            err << "animtext-framedump: cannot write " << path << '\n';
            return 1;
        }
        out << path << '\n';
    }
    return 0;
}
