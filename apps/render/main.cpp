// animtext-render: plays Animation items of an LED screen program through the plug-in, as the
// editor does, and writes the frames as an animated GIF or PNG files.
#include "RenderCommand.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Nothing is shown on screen: the panel and the renderers work on the offscreen platform.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    RenderCommand::FilterDiagnostics(arguments);
    QApplication app(argc, argv);
    RenderCommand command;
    return command.Run(app.arguments());
}
