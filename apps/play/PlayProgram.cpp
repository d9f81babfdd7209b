/*
 * Loads the Animation plug-in and its names, then builds programs in two steps: Prepare builds a
 * new model beside the playing one, from a program file, the demo or the item options, and Commit
 * swaps it in or Drop discards it, so a failed reload leaves the playing program as it was. Build
 * is Prepare then Commit. The first Prepare also makes a temporary working directory that lasts
 * the whole run.
 */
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
    // Every default directory is loaded before the lookup; load failures are kept only to explain
    // a missing plug-in.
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
    // An empty list is taken as metadata that does not carry the names, and loading fails.
    if (m_names.Effects().isEmpty() || m_names.Motions().isEmpty() || m_names.NeonBackgrounds().isEmpty()) {
        *error = QStringLiteral("the Animation plug-in does not name its effects and neon backgrounds");
        return false;
    }
    return true;
}

bool PlayProgram::Build(const RenderOptions &options, QString *error)
{
    if (!Prepare(options, error))
        return false;
    Commit();
    return true;
}

void PlayProgram::Commit()
{
    // The old model and its nodes are freed by this move; m_program is then pointed into the new
    // one, so both come from the same prepared pair.
    m_model = std::move(m_preparedModel);
    m_program = m_prepared;
    m_prepared = nullptr;
}

void PlayProgram::Drop()
{
    m_prepared = nullptr;
    m_preparedModel.reset();
}

bool PlayProgram::Prepare(const RenderOptions &options, QString *error)
{
    // A prepared program left from before is discarded, so after a failure below Prepared() is
    // null.
    Drop();
    if (!m_session) {
        // One working directory for the whole run: programs read again use it too.
        Ro::RAppConfig *config = Ro::RAppConfig::instance();
        const QString base = config->WorkingDirectory();
        m_session = std::make_unique<QTemporaryDir>(base + QStringLiteral("/animtext-play-XXXXXX"));
        if (!m_session->isValid()) {
            *error = QStringLiteral("cannot make a working directory in %1: %2")
                         .arg(base, m_session->errorString());
            // Reset so a later Prepare tries again.
            m_session.reset();
            return false;
        }
        config->SetWorkingDirectory(m_session->path());
    }
    auto model = std::make_unique<Ro::RModel>();
    Ro::RNode *program = nullptr;
    if (!options.program.isEmpty()) {
        Ro::RNode loaded;
        // Load's own message is kept, with the option's name in front.
        if (!Ro::RProgramFile::Load(options.program, &loaded, m_plugins, error)) {
            *error = QStringLiteral("--program: ") + *error;
            return false;
        }
        model->ReplaceTree(&loaded);
        if (model->Top()->ChildCount() == 0) {
            *error = QStringLiteral("the program file %1 holds no program").arg(options.program);
            return false;
        }
        program = model->Top()->Child(0);
    } else {
        SceneBuilder builder(m_plugin, model.get());
        if (options.IsDemo()) {
            if (!DemoProgram::Build(builder, error))
                return false;
            program = model->Top()->Child(0);
        } else {
            program = builder.AddProgram();
            Ro::RNode *area = builder.AddArea(program, QRect(QPoint(0, 0), options.area));
            if (!builder.AddItem(area, options.item, error))
                return false;
        }
    }
    m_preparedModel = std::move(model);
    m_prepared = program;
    return true;
}
