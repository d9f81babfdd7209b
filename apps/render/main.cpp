// Loads the Animation plug-in the way the editor does and adds one item to a program.
#include <INodePlugin.h>
#include <RAreaNode.h>
#include <RList.h>
#include <RModel.h>
#include <RNode.h>
#include <RPluginRegistry.h>
#include <RProgramNode.h>

#include <QApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);

    Ro::RPluginRegistry plugins;
    QStringList errors;
    for (const QString &dir : Ro::RPluginRegistry::DefaultDirectories())
        plugins.LoadDirectory(dir, &errors);
    INodePlugin *plugin = plugins.Plugin(QStringLiteral("RO_animationText_Plugin"));
    if (!plugin) {
        err << "animtext-render: the Animation plug-in was not found";
        for (const QString &e : errors)
            err << "\n  " << e;
        err << '\n';
        return 2;
    }

    Ro::RModel model;
    auto *program = new Ro::RProgramNode;
    program->set_name(QStringLiteral("Program1"));
    model.AddNode(0, QModelIndex(), program);
    auto *area = new Ro::RAreaNode(QRect(0, 0, 128, 32));
    area->set_name(QStringLiteral("Area1"));
    model.AddNode(0, model.IndexFromNode(program), area);
    QModelIndex areaIndex = model.IndexFromNode(area);
    Ro::RNode *node = plugin->AddFile(&model, areaIndex, 0);

    out << plugin->name() << " (" << plugin->type() << ") added as " << node->name() << '\n';
    for (const QString &key : node->AttributeKeys())
        out << "  " << key << " = " << node->GetAttribute(key) << '\n';
    for (const QString &key : node->ListKeys())
        out << "  " << key << " = list of " << node->GetList(key)->Count() << '\n';
    for (const QString &key : node->FileKeys())
        out << "  " << key << " = file " << node->GetFirstFile(key) << '\n';
    return 0;
}
