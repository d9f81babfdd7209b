// animtext-render: plays Animation items of an LED screen program through the plug-in, as the
// editor does, and writes the frames as an animated GIF or PNG files.
#include "ProgramMessages.h"
#include "RenderCommand.h"

#include "ProgramLanguage.h"

#include <QApplication>
#include <QtPlugin>

Q_IMPORT_PLUGIN(QuietPngPlugin)

#include <cstdio>

int main(int argc, char *argv[])
{
    // Nothing is shown on screen: the panel and the renderers work on the offscreen platform.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ProgramMessages::Install(QStringLiteral("animtext-render"),
                             ProgramMessages::FromArguments(ProgramMessages::Arguments(argc, argv)));
    // Points become pixels at 96 per inch whatever Qt's offscreen screen claims (100 under Qt 5, 96
    // under Qt 6), so a point size draws the same glyphs with every Qt, as the suites measure them.
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
    QApplication app(argc, argv);
    // The texts' language first: the usage text and every message come in it.
    ProgramLanguage language;
    QString error;
    if (!language.Load(ProgramLanguage::Requested(app.arguments()), &error)) {
        std::fprintf(stderr, "animtext-render: %s\n", error.toLocal8Bit().constData());
        return 2;
    }
    RenderCommand command;
    return command.Run(app.arguments());
}
