// A host of the Animation plug-in in one file: it loads the plug-in through the host kit, builds a
// program with one area and one item, types a text into the plug-in's own property panel, plays the
// item in a display window and saves one frame of the window as a PNG file.
//   animtext-example-host OUTPUT.png [TEXT]
// The frame is taken once the text has come to rest (the hold after the entrance effect).

#include <IContentRender.h>
#include <INodeClient.h>
#include <INodePlugin.h>
#include <MainWindowRender.h>
#include <RAreaNode.h>
#include <RModel.h>
#include <RPluginRegistry.h>
#include <RProgramNode.h>

#include <NodeType.h>
#include <PanelObjectNames.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTextEdit>
#include <QTextStream>
#include <QTimer>

#include <memory>

namespace PanelObjectName = Ro::RNodeAnimationText::PanelObjectName;

namespace {

constexpr int TickMs = 66;       // the renderer's frame period
constexpr int RestingTicks = 10; // this many equal frames in a row: the text is at rest
constexpr int TimeoutMs = 30000;

int fail(const QString &message)
{
    QTextStream(stderr) << "animtext-example-host: " << message << '\n';
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv); // the plug-in's panel is made of widgets
    const QStringList args = app.arguments();
    if (args.size() < 2)
        return fail(QStringLiteral("usage: animtext-example-host OUTPUT.png [TEXT]"));
    const QString output = args.at(1);
    const QString text = args.size() > 2 ? args.at(2) : QStringLiteral("Hello");

    // The host kit looks beside the program and in the installed plug-in directory.
    Ro::RPluginRegistry plugins;
    QStringList errors;
    for (const QString &directory : Ro::RPluginRegistry::DefaultDirectories())
        plugins.LoadDirectory(directory, &errors);
    INodePlugin *plugin = plugins.Plugin(QLatin1String(Ro::RNodeAnimationText::AnimationNodeType));
    if (!plugin)
        return fail(QStringLiteral("the Animation plug-in was not found in %1 %2")
                        .arg(Ro::RPluginRegistry::DefaultDirectories().join(QLatin1String(", ")),
                             errors.join(QLatin1String("; "))));

    // A program with one area of 128x32 pixels and one Animation item in it.
    Ro::RModel model;
    auto *program = new Ro::RProgramNode;
    model.AddNode(0, QModelIndex(), program);
    const QRect areaRect(0, 0, 128, 32);
    auto *area = new Ro::RAreaNode(areaRect);
    model.AddNode(0, model.IndexFromNode(program), area);
    QModelIndex areaIndex = model.IndexFromNode(area);
    Ro::RNode *item = plugin->AddFile(&model, areaIndex, 0);
    if (!item)
        return fail(QStringLiteral("the plug-in did not add an item"));

    // The item is set up through its panel, as a user would: a plain fill without neon background,
    // so that the text comes to rest after its entrance, and the text typed.
    INodeClient *panel = plugin->GetClient();
    if (!panel || !panel->Widget())
        return fail(QStringLiteral("the plug-in has no property panel"));
    panel->SetNode(item);
    auto *fill = panel->Widget()->findChild<QAbstractButton *>(QLatin1String(PanelObjectName::CheckDazzle));
    auto *neon = panel->Widget()->findChild<QAbstractButton *>(QLatin1String(PanelObjectName::CheckNeonBg));
    auto *edit = panel->Widget()->findChild<QTextEdit *>(QLatin1String(PanelObjectName::TextEdit));
    if (!fill || !neon || !edit)
        return fail(QStringLiteral("the panel has not the controls this host expects"));
    for (QAbstractButton *box : {fill, neon}) {
        if (box->isChecked())
            box->click();
    }
    edit->insertPlainText(text);
    panel->SetNode(nullptr);

    // The item plays in a display window of the area's size; the renderer ticks on its own timer.
    const quint32 window = CreateRenderWindow(areaRect.width(), areaRect.height());
    std::unique_ptr<IContentRender> render(plugin->CreateAreaRender(item));
    if (!render)
        return fail(QStringLiteral("the plug-in made no renderer"));
    render->Play(window);

    QImage last;
    int resting = 0;
    int elapsed = 0;
    int status = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        elapsed += TickMs;
        const QImage frame = ComposeRenderWindow(window);
        resting = frame == last ? resting + 1 : 0;
        last = frame;
        if (resting < RestingTicks && elapsed < TimeoutMs)
            return;
        poll.stop();
        if (resting < RestingTicks)
            status = fail(QStringLiteral("the text did not come to rest"));
        else if (!frame.save(output))
            status = fail(QStringLiteral("cannot write %1").arg(output));
        app.quit();
    });
    poll.start(TickMs);
    app.exec();

    render->Stop();
    render.reset();
    DestroyRenderWindow(window);
    return status;
}
