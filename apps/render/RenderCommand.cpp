#include "RenderCommand.h"

#include "DemoProgram.h"
#include "FrameSink.h"
#include "Interruption.h"
#include "OfflinePlayer.h"
#include "OptionParser.h"
#include "ProgressBar.h"
#include "SceneBuilder.h"

#include <INodePlugin.h>
#include <RAreaNode.h>
#include <RNode.h>
#include <RProgramFile.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

namespace {

const char *const PluginType = "RO_animationText_Plugin";

QString Seconds(qint64 ms)
{
    return QString::number(double(ms) / 1000.0, 'f', ms % 1000 == 0 ? 0 : 2);
}

} // namespace

RenderCommand::RenderCommand()
    : m_out(stdout)
    , m_err(stderr)
{}

int RenderCommand::Fail(const QString &message)
{
    m_out.flush();
    m_err << "animtext-render: " << message << '\n';
    m_err.flush();
    return 2;
}

int RenderCommand::Run(const QStringList &arguments)
{
    if (OptionParser::WantsHelp(arguments)) {
        m_out << OptionParser::Usage();
        return 0;
    }
    QString error;
    if (!LoadPlugin(&error))
        return Fail(error);
    OptionParser parser(m_names);
    if (!parser.Parse(arguments, &m_options))
        return Fail(parser.ErrorString());
    if (m_options.listEffects || m_options.listNeon) {
        PrintLists();
        return 0;
    }

    // The output is checked before anything else is written.
    std::unique_ptr<FrameSink> sink;
    const QString outPath = m_options.OutputPath();
    if (m_options.Renders()) {
        sink = FrameSink::ForPath(outPath, &error);
        if (!sink)
            return Fail(error);
    }
    if (!BuildProgram(&error))
        return Fail(error);
    OfflinePlayer player(m_plugin, m_program);
    if (sink) {
        if (m_options.out.isEmpty())
            QDir().mkpath(QFileInfo(outPath).absolutePath());
        if (!sink->Begin(player.WindowSize()))
            return Fail(sink->ErrorString());
        // From here on an interruption drops the output instead of leaving it half-written.
        Interruption::Watch();
    }
    auto failWithSink = [&](const QString &message) {
        if (sink)
            sink->Abort();
        return Fail(message);
    };

    if (!m_options.saveProgram.isEmpty() &&
        !Ro::RProgramFile::Save(m_model.Top(), m_options.saveProgram, &error))
        return failWithSink(
            QStringLiteral("cannot save the program to %1: %2").arg(m_options.saveProgram, error));
    if (m_options.printDuration)
        PrintDuration();
    if (!m_options.exportDir.isEmpty() && !Export(&error))
        return failWithSink(error);
    m_out.flush();
    if (!sink)
        return 0;
    const int status = Interruption::Requested() ? Interrupted(sink.get()) : Render(player, sink.get());
    if (status != 0)
        sink->Abort();
    return status;
}

int RenderCommand::Render(OfflinePlayer &player, FrameSink *sink)
{
    QString error;
    int duration = m_options.frames > 0 ? m_options.frames * player.TickMs() : m_options.durationMs;
    if (duration == 0) {
        duration = player.ProgramDurationMs();
        if (duration > RenderOptions::DefaultCapMs) {
            if (!m_options.quiet)
                m_err << "animtext-render: the program plays " << Seconds(duration)
                      << " s; rendering the first " << Seconds(RenderOptions::DefaultCapMs)
                      << " s (choose with --seconds)\n";
            duration = RenderOptions::DefaultCapMs;
        }
    }
    if (duration <= 0)
        return Fail(QStringLiteral("nothing to play: no item has a play duration"));

    ProgressBar progress(stderr, player.FrameCount(duration), !m_options.quiet);
    m_err.flush();
    if (!player.Play(duration, sink, &progress, &error)) {
        progress.Finish();
        if (Interruption::Requested())
            return Interrupted(sink);
        return Fail(QStringLiteral("cannot write %1: %2").arg(sink->Description(), error));
    }
    progress.Finish();
    if (!sink->Finish())
        return Fail(QStringLiteral("cannot write %1: %2").arg(sink->Description(), sink->ErrorString()));
    if (!m_options.quiet) {
        const QSize size = player.WindowSize();
        m_out << sink->Description() << ": " << player.FrameCount(duration) << " frames of " << size.width()
              << 'x' << size.height() << ", " << Seconds(duration) << " s\n";
    }
    return 0;
}

int RenderCommand::Interrupted(FrameSink *sink)
{
    Fail(QStringLiteral("interrupted, %1 not written").arg(sink->Description()));
    return Interruption::ExitStatus();
}

bool RenderCommand::LoadPlugin(QString *error)
{
    QStringList reasons;
    const QStringList directories = Ro::RPluginRegistry::DefaultDirectories();
    for (const QString &dir : directories)
        m_plugins.LoadDirectory(dir, &reasons);
    m_plugin = m_plugins.Plugin(QLatin1String(PluginType));
    if (!m_plugin) {
        *error = QStringLiteral("the Animation plug-in was not found in %1")
                     .arg(directories.join(QLatin1String(" or ")));
        if (!reasons.isEmpty())
            *error += QStringLiteral(" (%1)").arg(reasons.join(QLatin1String("; ")));
        return false;
    }
    m_names = NameCatalog(m_plugins.MetaData(QLatin1String(PluginType)));
    if (m_names.Effects().isEmpty() || m_names.Motions().isEmpty() || m_names.NeonBackgrounds().isEmpty()) {
        *error = QStringLiteral("the Animation plug-in does not name its effects and neon backgrounds");
        return false;
    }
    return true;
}

bool RenderCommand::BuildProgram(QString *error)
{
    if (!m_options.program.isEmpty()) {
        Ro::RNode loaded;
        if (!Ro::RProgramFile::Load(m_options.program, &loaded, m_plugins, error)) {
            *error = QStringLiteral("--program: ") + *error;
            return false;
        }
        m_model.ReplaceTree(&loaded);
        if (m_model.Top()->ChildCount() == 0) {
            *error = QStringLiteral("the program file %1 holds no program").arg(m_options.program);
            return false;
        }
        m_program = m_model.Top()->Child(0);
        return true;
    }
    SceneBuilder builder(m_plugin, &m_model);
    if (m_options.IsDemo())
        return DemoProgram::Build(builder, error) && (m_program = m_model.Top()->Child(0));
    m_program = builder.AddProgram();
    Ro::RNode *area = builder.AddArea(m_program, QRect(QPoint(0, 0), m_options.area));
    return builder.AddItem(area, m_options.item, error) != nullptr;
}

bool RenderCommand::Export(QString *error)
{
    const QString dir = m_options.exportDir;
    if (!QDir().mkpath(dir) || !QFileInfo(dir).isDir()) {
        *error = QStringLiteral("cannot create the export directory %1").arg(dir);
        return false;
    }
    // The node joins the directory and the file names without a separator.
    const QString base = QDir(dir).absolutePath() + QLatin1Char('/');
    for (Ro::RNode *program : m_model.Top()->Children()) {
        for (Ro::RNode *area : program->Children()) {
            for (Ro::RNode *item : area->Children()) {
                QList<FileInfo> files;
                item->ExportFiles(base, &files);
                for (const FileInfo &file : qAsConst(files)) {
                    if (file.baseName.isEmpty() || !QFileInfo(file.path).isFile()) {
                        *error = QStringLiteral("the export of %1 into %2 failed").arg(item->name(), dir);
                        return false;
                    }
                    m_out << item->name() << '\t' << file.path << '\n';
                }
            }
        }
    }
    return true;
}

void RenderCommand::PrintDuration()
{
    for (Ro::RNode *program : m_model.Top()->Children()) {
        m_out << program->name() << ": " << program->PlayDuration() << " ms\n";
        for (Ro::RNode *area : program->Children()) {
            const QRect rect(area->Pos(), area->Size());
            m_out << "  " << area->name() << " (" << rect.width() << 'x' << rect.height() << " at "
                  << rect.x() << ',' << rect.y() << "): " << area->PlayDuration() << " ms\n";
            for (Ro::RNode *item : area->Children())
                m_out << "    " << item->name() << ": " << item->PlayDuration() << " ms\n";
        }
    }
}

void RenderCommand::PrintLists()
{
    if (m_options.listEffects) {
        m_out << "Entrance effects (--effect):\n";
        PrintList(m_names.Effects(), 0);
        m_out << "Continuous motions (--continuous):\n";
        PrintList(m_names.Motions(), 0);
    }
    if (m_options.listNeon) {
        m_out << "Neon backgrounds (--neon):\n";
        PrintList(m_names.NeonBackgrounds(), 1);
    }
}

void RenderCommand::PrintList(const QStringList &names, int first)
{
    for (int i = 0; i < names.size(); ++i)
        m_out << QStringLiteral("%1  %2\n").arg(i + first, 3).arg(names.at(i));
}
