// animtext-play: plays Animation items of an LED screen program live on signs, through the
// plug-in as the editor plays them, sending every frame to the signs' controllers.
#include "PlayCommand.h"
#include "ProgramMessages.h"

#include "ProgramLanguage.h"

#include <QApplication>
#include <QtPlugin>

Q_IMPORT_PLUGIN(QuietPngPlugin)

#include <cstdio>
#include <cstring>

int main(int argc, char *argv[])
{
    // The renderers work on the offscreen platform; only --window needs the desktop's.
    bool window = false;
    for (int i = 1; i < argc; ++i)
        window = window || std::strcmp(argv[i], "--window") == 0;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        if (!window) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        } else if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
            std::fprintf(stderr, "animtext-play: --window: there is no display (DISPLAY and WAYLAND_DISPLAY "
                                 "are not set)\n");
            return 2;
        }
    }
    ProgramMessages::Install(QStringLiteral("animtext-play"),
                             ProgramMessages::FromArguments(ProgramMessages::Arguments(argc, argv)));
    // Points become pixels at 96 per inch, as in animtext-render: the same item draws the same.
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
    QApplication app(argc, argv);
    ProgramLanguage language;
    QString error;
    if (!language.Load(ProgramLanguage::Requested(app.arguments()), &error)) {
        std::fprintf(stderr, "animtext-play: %s\n", error.toLocal8Bit().constData());
        return 2;
    }
    PlayCommand command;
    return command.Run(app.arguments());
}
