// The small editor: builds programs of Animation items, shows them playing on an LED screen and
// edits them with the plug-in's own property panel.
#include "apps/editor/EditorWindow.h"

#include "ProgramMessages.h"

#include <RPluginRegistry.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>
#include <QtPlugin>

Q_IMPORT_PLUGIN(QuietPngPlugin)

int main(int argc, char *argv[])
{
    ProgramMessages::Install(QStringLiteral("animtext-editor"),
                             ProgramMessages::FromArguments(ProgramMessages::Arguments(argc, argv)));
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Animation Editor"));
    QApplication::setOrganizationName(QStringLiteral("AnimationText"));
    QApplication::setApplicationVersion(QStringLiteral(QT_STRINGIFY(ANIMATION_VERSION)));

    QCommandLineParser parser;
    parser.setApplicationDescription(QApplication::translate("main", "Edit and play LED screen programs."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QApplication::translate("main", "Program file to open."),
                                 QStringLiteral("[file]"));
    const QCommandLineOption screenshot(
        QStringLiteral("screenshot"),
        QApplication::translate("main", "Save a picture of the window to <png> and quit."),
        QStringLiteral("png"));
    const QCommandLineOption delay(
        QStringLiteral("screenshot-delay"),
        QApplication::translate("main", "Wait <ms> before the picture (default 2000)."), QStringLiteral("ms"),
        QStringLiteral("2000"));
    // Read before the application exists (ProgramMessages); listed here for the help text. -v is
    // --version here.
    const QCommandLineOption verbose(
        QStringLiteral("verbose"),
        QApplication::translate("main", "Show the libraries' diagnostic messages."));
    parser.addOptions({screenshot, delay, verbose});
    parser.process(app);

    Ro::RPluginRegistry plugins;
    QStringList errors;
    for (const QString &directory : Ro::RPluginRegistry::DefaultDirectories())
        plugins.LoadDirectory(directory, &errors);

    EditorWindow window(plugins);
    window.SetPluginErrors(errors);
    const QStringList files = parser.positionalArguments();
    if (files.isEmpty() || !window.OpenFile(files.constFirst()))
        window.NewDocument();
    window.show();

    if (parser.isSet(screenshot)) {
        const QString path = parser.value(screenshot);
        QTimer::singleShot(parser.value(delay).toInt(), &window, [&window, path] {
            const bool saved = window.grab().save(path);
            QApplication::exit(saved ? 0 : 1);
        });
    }
    return app.exec();
}
