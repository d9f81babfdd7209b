#include "PlayProgram.h"

#include "DemoProgram.h"
#include "SceneBuilder.h"

#include "NodeType.h"

#include <INodePlugin.h>
#include <RAppConfig.h>
#include <RNode.h>
#include <RProgramFile.h>

#include <QTemporaryDir>

PlayProgram::PlayProgram() = default;
PlayProgram::~PlayProgram() = default;

bool PlayProgram::LoadPlugin(QString *error)
{
    const QLatin1String type(Ro::RNodeAnimationText::AnimationNodeType);
    QStringList reasons;
    const QStringList directories = Ro::RPluginRegistry::DefaultDirectories();
    for (const QString &dir : directories)
        m_plugins.LoadDirectory(dir, &reasons);
    m_plugin = m_plugins.Plugin(type);
    if (!m_plugin) {
        *error = QStringLiteral("the Animation plug-in was not found in %1")
                     .arg(directories.join(QStringLiteral(" or ")));
        if (!reasons.isEmpty())
            *error += QStringLiteral(" (%1)").arg(reasons.join(QLatin1String("; ")));
        return false;
    }
    m_names = NameCatalog(m_plugins.MetaData(type));
    if (m_names.Effects().isEmpty() || m_names.Motions().isEmpty() || m_names.NeonBackgrounds().isEmpty()) {
        *error = QStringLiteral("the Animation plug-in does not name its effects and neon backgrounds");
        return false;
    }
    return true;
}

bool PlayProgram::Build(const RenderOptions &options, QString *error)
{
    Ro::RAppConfig *config = Ro::RAppConfig::instance();
    const QString base = config->WorkingDirectory();
    m_session = std::make_unique<QTemporaryDir>(base + QStringLiteral("/animtext-play-XXXXXX"));
    if (!m_session->isValid()) {
        *error =
            QStringLiteral("cannot make a working directory in %1: %2").arg(base, m_session->errorString());
        return false;
    }
    config->SetWorkingDirectory(m_session->path());

    if (!options.program.isEmpty()) {
        Ro::RNode loaded;
        if (!Ro::RProgramFile::Load(options.program, &loaded, m_plugins, error)) {
            *error = QStringLiteral("--program: ") + *error;
            return false;
        }
        m_model.ReplaceTree(&loaded);
        if (m_model.Top()->ChildCount() == 0) {
            *error = QStringLiteral("the program file %1 holds no program").arg(options.program);
            return false;
        }
        m_program = m_model.Top()->Child(0);
        return true;
    }
    SceneBuilder builder(m_plugin, &m_model);
    if (options.IsDemo()) {
        if (!DemoProgram::Build(builder, error))
            return false;
        m_program = m_model.Top()->Child(0);
        return true;
    }
    m_program = builder.AddProgram();
    Ro::RNode *area = builder.AddArea(m_program, QRect(QPoint(0, 0), options.area));
    return builder.AddItem(area, options.item, error) != nullptr;
}
