// The small editor: builds programs of Animation items, shows them playing on an LED screen and
// edits them with the plug-in's own property panel.
#include "EditorWindow.h"
#include "FileCommands.h"
#include "ProgramLanguage.h"

#include "ProgramMessages.h"

#include <RPluginRegistry.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>
#include <QtPlugin>

// Q_IMPORT_PLUGIN registers the statically linked Qt plug-in class named here, so Qt finds it
// inside the executable instead of looking for it in a plug-in directory.
Q_IMPORT_PLUGIN(QuietPngPlugin)

#include <cstdio>

namespace {

// Unattended runs report on stderr and exit with status 2, as the renderer does.
int Fail(const QString &message)
{
    // The message goes out in the local 8-bit encoding. The returned 2 lets a caller hand it
    // straight back from main() or pass it to QApplication::exit().
    std::fprintf(stderr, "animtext-editor: %s\n", message.toLocal8Bit().constData());
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    // It is given the raw argc and argv because no QApplication exists yet to parse them.
    ProgramMessages::Install(QStringLiteral("animtext-editor"),
                             ProgramMessages::FromArguments(ProgramMessages::Arguments(argc, argv)));
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Animation Editor"));
    QApplication::setOrganizationName(QStringLiteral("AnimationText"));
    // QT_STRINGIFY turns the value of the ANIMATION_VERSION macro into a string literal at compile
    // time; --version prints it.
    QApplication::setApplicationVersion(QStringLiteral(QT_STRINGIFY(ANIMATION_VERSION)));
    // The texts' language first: the usage text, the window and the plug-in's panel come in it.
    ProgramLanguage language;
    QString error;
    // A language that cannot be loaded ends every run with status 2, interactive or not, before
    // any window appears.
    if (!language.Load(ProgramLanguage::Requested(app.arguments()), &error))
        return Fail(error);

    QCommandLineParser parser;
    parser.setApplicationDescription(QApplication::translate("main", "Edit and play LED screen programs."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QApplication::translate("main", "Program file to open."),
                                 QStringLiteral("[file]"));
    const QCommandLineOption screenshot(
        QStringLiteral("screenshot"),
        QApplication::translate("main", "Save a picture of the window to <png> and quit; no dialog waits "
                                        "for an answer: a failure is told on stderr (exit status 2)."),
        QStringLiteral("png"));
    // The default "2000" makes parser.value(delay) return it when the option is absent. A value
    // that is not a number gives toInt() 0, and the picture is then taken at once.
    const QCommandLineOption delay(
        QStringLiteral("screenshot-delay"),
        QApplication::translate("main", "Wait <ms> before the picture (default 2000)."), QStringLiteral("ms"),
        QStringLiteral("2000"));
    // Read before the application exists (ProgramMessages); listed here for the help text. -v is
    // --version here.
    const QCommandLineOption verbose(
        QStringLiteral("verbose"),
        QApplication::translate("main", "Show the libraries' diagnostic messages."));
    const QCommandLineOption lang(
        QStringLiteral("lang"),
        QApplication::translate("main",
                                "Show the texts in language <code>: %1 (default: the system's language, "
                                "English where there is no translation for it).")
            .arg(ProgramLanguage::Available().join(QLatin1String(", "))),
        QStringLiteral("code"));
    parser.addOptions({screenshot, delay, verbose, lang});
    // process() handles --help and --version itself and exits. It also exits on an unknown option,
    // so nothing below runs in those cases.
    parser.process(app);
    const bool unattended = parser.isSet(screenshot);

    Ro::RPluginRegistry plugins;
    QStringList errors;
    // Every default directory is tried in turn. Load failures are collected in errors and do not
    // stop the loop.
    for (const QString &directory : Ro::RPluginRegistry::DefaultDirectories())
        plugins.LoadDirectory(directory, &errors);
    // Only an unattended run treats plug-in errors, or finding no plug-in at all, as fatal. An
    // interactive run hands the errors to the window instead.
    if (unattended) {
        if (!errors.isEmpty())
            return Fail(errors.join(QLatin1String("; ")));
        if (plugins.Plugins().isEmpty())
            return Fail(QApplication::translate("main", "no content plug-in found in %1")
                            .arg(Ro::RPluginRegistry::DefaultDirectories().join(QApplication::translate(
                                "main", " or ", "between the directories searched"))));
    }

    // plugins is declared before window, so it is destroyed after it; the window can keep using
    // the registry until it is gone.
    EditorWindow window(plugins);
    window.SetInteractive(!unattended);
    window.SetPluginErrors(errors);
    const QStringList files = parser.positionalArguments();
    // Only the first positional argument is opened; any further ones are ignored.
    if (files.isEmpty()) {
        window.NewDocument();
    } else if (!window.OpenFile(files.constFirst())) {
        // An unattended run stops with the file's error; an interactive one falls back to an empty
        // document.
        if (unattended)
            return Fail(window.Files()->ErrorString());
        window.NewDocument();
    }
    window.show();

    if (unattended) {
        const QString path = parser.value(screenshot);
        // The window is the timer's context, so the lambda cannot outlive it. grab() renders the
        // window's widgets, and save() picks the image format from the path's suffix. A failed
        // save exits with Fail()'s status 2.
        QTimer::singleShot(parser.value(delay).toInt(), &window, [&window, path] {
            if (window.grab().save(path))
                QApplication::exit(0);
            else
                QApplication::exit(
                    Fail(QApplication::translate("main", "cannot write the picture %1").arg(path)));
        });
    }
    // exec() returns the code given to QApplication::exit(), which is 0 or 2 in an unattended run.
    return app.exec();
}
