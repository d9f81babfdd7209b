/*
 * Carries out one command-line run. Run answers help, then loads the plug-in, whose name lists the
 * parser needs. It parses options, creates the output sink, opens a private working directory and
 * builds or loads the program. It then saves, prints durations and exports as asked, and finally
 * renders through OfflinePlayer into the sink, which LookFrameSink may wrap for zoom or LED dots.
 * Every failure goes through Fail with status 2, and once the sink has begun it is aborted on
 * failure. Notes gathered during setup are printed only after the asked work succeeds.
 */
#include "RenderCommand.h"

#include "DemoProgram.h"
#include "FrameSink.h"
#include "Interruption.h"
#include "LookFrameSink.h"
#include "OfflinePlayer.h"
#include "OptionParser.h"
#include "ProgressBar.h"
#include "SceneBuilder.h"

#include "AttributeKeys.h"
#include "LedLook.h"
#include "NodeType.h"
#include "PageBreaks.h"
#include "StoredValues.h"
#include "TerminalWidth.h"
#include "VideoWriter.h"

#include <IAnimationItemSettings.h>
#include <INodePlugin.h>
#include <RAppConfig.h>
#include <RAreaNode.h>
#include <RNeonNodeBase.h>
#include <RNode.h>
#include <RProgramFile.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>

namespace Attr = Ro::RNodeAnimationText::Attr;

namespace {

// The type name under which the plug-in registers. It is used to find the plug-in, to read its
// metadata and to tell its items from other node types.
const char *const PluginType = Ro::RNodeAnimationText::AnimationNodeType;

// The items of every program, area by area.
QList<Ro::RNode *> Items(Ro::RNode *top)
{
    // Walks exactly three levels below the top: programs, their areas, then the areas' children.
    QList<Ro::RNode *> items;
    for (Ro::RNode *program : top->Children())
        for (Ro::RNode *area : program->Children())
            items += area->Children();
    return items;
}

// In the language's own notation: "7.97" in English, "7,97" in German.
QString Seconds(qint64 ms)
{
    // Two decimals unless the value is whole seconds: 7970 gives "7.97", 8000 gives "8".
    return QLocale().toString(double(ms) / 1000.0, 'f', ms % 1000 == 0 ? 0 : 2);
}

} // namespace

RenderCommand::RenderCommand()
    : m_out(stdout)
    , m_err(stderr)
{}

RenderCommand::~RenderCommand() = default;

int RenderCommand::Fail(const QString &message)
{
    // Normal output is flushed first so the error line comes after it when both share a terminal.
    m_out.flush();
    m_err << "animtext-render: " << message << '\n';
    m_err.flush();
    return 2;
}

int RenderCommand::Run(const QStringList &arguments)
{
    // Help is answered before the plug-in loads, so it works even without the plug-in.
    if (OptionParser::WantsHelp(arguments)) {
        m_out << OptionParser::Usage();
        return 0;
    }
    QString error;
    // The plug-in must load before parsing: the parser is built from m_names, which come from the
    // plug-in's metadata.
    if (!LoadPlugin(&error))
        return Fail(error);
    OptionParser parser(m_names);
    if (!parser.Parse(arguments, &m_options))
        return Fail(parser.ErrorString());
    // Listing ends the run before any sink or working directory is created.
    if (m_options.listEffects || m_options.listNeon) {
        PrintLists();
        return 0;
    }

    // The output is checked before anything else is written.
    std::unique_ptr<FrameSink> sink;
    const QString outPath = m_options.OutputPath();
    if (m_options.Renders()) {
        // The sink kind is chosen from the output path; smallGif is passed for GIF outputs.
        sink = FrameSink::ForPath(outPath, &error, m_options.smallGif);
        if (!sink)
            return Fail(error);
    }
    // The session directory is set up before building, so items made while building already write
    // their scratch files into it.
    if (!BeginSession(&error) || !BuildProgram(&error))
        return Fail(error);
    WarnOutOfRange();
    NotePages();
    OfflinePlayer player(m_plugin, m_program);
    if (sink) {
        // ApplyLook may replace the sink with an enlarging wrapper, so Begin comes after it. Begin
        // still gets the unzoomed window size, because the wrapper enlarges the frames.
        if (!ApplyLook(&sink, player.WindowSize(), &error))
            return Fail(error);
        VideoWriter::ShowLibraryMessages(m_options.verbose);
        if (!sink->Begin(player.WindowSize()))
            return Fail(sink->ErrorString());
        // From here on an interruption drops the output instead of leaving it half-written.
        Interruption::Watch();
    }
    // Failures after Begin call Abort, so the sink discards what it wrote instead of leaving it
    // half-written.
    auto failWithSink = [&](const QString &message) {
        if (sink)
            sink->Abort();
        return Fail(message);
    };

    // Saving runs whether or not a render follows. The registry's reason is appended to the
    // message.
    if (!m_options.saveProgram.isEmpty() &&
        !Ro::RProgramFile::Save(m_model.Top(), m_options.saveProgram, &error))
        return failWithSink(tr("cannot save the program to %1: %2").arg(m_options.saveProgram, error));
    if (m_options.printDuration)
        PrintDuration();
    if (!m_options.exportDir.isEmpty() && !Export(&error))
        return failWithSink(error);
    m_out.flush();
    // Without a sink nothing is rendered, so the notes are printed now.
    if (!sink) {
        PrintNotes();
        return 0;
    }
    // An interruption that arrived during save or export skips the render entirely.
    const int status = Interruption::Requested() ? Interrupted(sink.get()) : Render(player, sink.get());
    // Any nonzero status aborts the sink. A zero status means Render already finished it.
    if (status != 0)
        sink->Abort();
    return status;
}

int RenderCommand::Render(OfflinePlayer &player, FrameSink *sink)
{
    QString error;
    // --frames is converted to milliseconds: 50 frames at a 40 ms tick give 2000 ms. A duration of
    // 0 means the program's own play length.
    int duration = m_options.frames > 0 ? m_options.frames * player.TickMs() : m_options.durationMs;
    if (duration == 0) {
        duration = player.ProgramDurationMs();
        // For example, a 900000 ms program renders its first 600000 ms with a warning. A 90000 ms
        // program renders in full but is announced, since it exceeds LongRenderMs.
        if (duration > RenderOptions::DefaultCapMs) {
            if (!m_options.quiet)
                m_err << "animtext-render: "
                      << tr("the program plays %1 s; rendering the first %2 s (choose with --seconds)")
                             .arg(Seconds(duration), Seconds(RenderOptions::DefaultCapMs))
                      << '\n';
            duration = RenderOptions::DefaultCapMs;
        } else if (duration > RenderOptions::LongRenderMs && !m_options.quiet) {
            m_err << "animtext-render: "
                  << tr("rendering %1 s, the program's first full play (--seconds chooses another length)")
                         .arg(Seconds(duration))
                  << '\n';
        }
    }
    // Zero or less here means no item gives the program a play length.
    if (duration <= 0)
        return Fail(tr("nothing to play: no item has a play duration"));

    // The bar counts frames. --quiet silences it, and it also stays silent unless stderr is a
    // terminal.
    ProgressBar progress(stderr, player.FrameCount(duration), !m_options.quiet);
    // Messages already buffered go out before the bar starts drawing on the same stream.
    m_err.flush();
    // The bar is wiped before any error so the line starts clean. An interruption during play
    // reports as interrupted rather than as a write error.
    if (!player.Play(duration, sink, &progress, &error)) {
        progress.Finish();
        if (Interruption::Requested())
            return Interrupted(sink);
        return Fail(tr("cannot write %1: %2").arg(sink->FailedFile(), error));
    }
    progress.Finish();
    // Finish can still fail after every frame is accepted. FailedFile names the file involved.
    if (!sink->Finish())
        return Fail(tr("cannot write %1: %2").arg(sink->FailedFile(), sink->ErrorString()));
    PrintNotes();
    if (!m_options.quiet) {
        const QSize size = player.WindowSize();
        // The sink reports the size it wrote for the zoomed window size.
        const QSize written = sink->WrittenSize(size * m_zoom);
        const int frames = player.FrameCount(duration);
        QString summary = tr("%1: %n frames of %2x%3", nullptr, frames)
                              .arg(sink->Description(), QString::number(written.width()),
                                   QString::number(written.height()));
        // The parenthesis gives the unzoomed size and zoom, shown only when the output is enlarged
        // or dotted.
        if (m_zoom > 1 || m_options.ledLook) {
            summary += (m_options.ledLook ? tr(" (%1x%2 at %3x, LED dots)") : tr(" (%1x%2 at %3x)"))
                           .arg(size.width())
                           .arg(size.height())
                           .arg(m_zoom);
        }
        m_out << summary << tr(", %1 s").arg(Seconds(duration)) << '\n';
    }
    return 0;
}

int RenderCommand::Interrupted(FrameSink *sink)
{
    // Fail's status 2 is ignored here; the interruption's own exit status is returned instead.
    Fail(tr("interrupted, %1 not written").arg(sink->Description()));
    return Interruption::ExitStatus();
}

bool RenderCommand::BeginSession(QString *error)
{
    Ro::RAppConfig *config = Ro::RAppConfig::instance();
    const QString base = config->WorkingDirectory();
    // QTemporaryDir replaces the XXXXXX with a unique name, and the directory is removed when
    // m_session is destroyed.
    m_session = std::make_unique<QTemporaryDir>(base + QStringLiteral("/animtext-render-XXXXXX"));
    if (!m_session->isValid()) {
        *error = tr("cannot make a working directory in %1: %2").arg(base, m_session->errorString());
        return false;
    }
    // For the rest of the run the host's working directory points into the session, so scratch
    // files leave with it.
    config->SetWorkingDirectory(m_session->path());
    return true;
}

bool RenderCommand::LoadPlugin(QString *error)
{
    QStringList reasons;
    const QStringList directories = Ro::RPluginRegistry::DefaultDirectories();
    // Every default directory is loaded. Reasons collects why files failed, and it is shown only
    // if the plug-in is not found.
    for (const QString &dir : directories)
        m_plugins.LoadDirectory(dir, &reasons);
    m_plugin = m_plugins.Plugin(QLatin1String(PluginType));
    if (!m_plugin) {
        *error = tr("the Animation plug-in was not found in %1")
                     .arg(directories.join(tr(" or ", "between the directories searched")));
        if (!reasons.isEmpty())
            *error += QStringLiteral(" (%1)").arg(reasons.join(QLatin1String("; ")));
        return false;
    }
    m_names = NameCatalog(m_plugins.MetaData(QLatin1String(PluginType)));
    // All three lists must be present, because option names and the ranges in WarnOutOfRange are
    // drawn from them.
    if (m_names.Effects().isEmpty() || m_names.Motions().isEmpty() || m_names.NeonBackgrounds().isEmpty()) {
        *error = tr("the Animation plug-in does not name its effects and neon backgrounds");
        return false;
    }
    return true;
}

bool RenderCommand::BuildProgram(QString *error)
{
    if (!m_options.program.isEmpty()) {
        Ro::RNode loaded;
        // The loader's reason is prefixed with the option that named the file.
        if (!Ro::RProgramFile::Load(m_options.program, &loaded, m_plugins, error)) {
            *error = QStringLiteral("--program: ") + *error;
            return false;
        }
        // The loaded tree replaces the model's, and only its first program plays. m_item stays
        // null, so NotePages notes nothing for a loaded program.
        m_model.ReplaceTree(&loaded);
        if (m_model.Top()->ChildCount() == 0) {
            *error = tr("the program file %1 holds no program").arg(m_options.program);
            return false;
        }
        m_program = m_model.Top()->Child(0);
        return true;
    }
    SceneBuilder builder(m_plugin, &m_model);
    if (m_options.IsDemo())
        return DemoProgram::Build(builder, error) && (m_program = m_model.Top()->Child(0));
    m_program = builder.AddProgram();
    // One area at the origin, sized from the options (256x64 unless given).
    Ro::RNode *area = builder.AddArea(m_program, QRect(QPoint(0, 0), m_options.area));
    m_item = builder.AddItem(area, m_options.item, error);
    // The fit is read right after AddItem, since the builder keeps only the last item's fit.
    m_itemFitted = builder.LastItemFitted();
    m_itemFit = builder.LastFit();
    return m_item != nullptr;
}

void RenderCommand::PrintNotes()
{
    if (m_options.quiet)
        return;
    for (const QString &note : qAsConst(m_notes))
        m_err << "animtext-render: " << note << '\n';
    m_err.flush();
}

void RenderCommand::NotePages()
{
    namespace Attr = Ro::RNodeAnimationText::Attr;
    if (!m_item)
        return;
    // The fitted size wins over the asked size. Zero or less leaves the size out of the note.
    const int points = m_itemFitted ? m_itemFit.points : m_options.item.fontSize;
    const QString size = points > 0 ? tr(" at %1 points").arg(points) : QString();
    QString line;
    // Continuous items have no pages, so they are noted only when their size was fitted.
    if (m_item->GetAttributeToInt(QLatin1String(Attr::EffectType)) ==
        Ro::RNodeAnimationText::EffectType::Continuous) {
        if (!m_itemFitted)
            return;
        const int style = m_item->GetAttributeToInt(QLatin1String(Attr::ContinueStyle));
        line = Ro::RNodeAnimationText::ContinueStyle::Sideways(style)
                   ? tr("the text scrolls as one line%1, the largest size that fits the area's height")
                   : tr("the letters scroll in one column%1, the largest size whose widest letter fits "
                        "the area's width");
        line = line.arg(size);
    } else {
        const QString text = m_item->GetAttribute(QLatin1String(Attr::Text));
        IAnimationItemSettings *settings = IAnimationItemSettings::Of(m_plugin);
        // Without the plug-in's settings interface there are no page starts, and nothing is noted.
        const QVector<int> starts = settings ? settings->PageStartsOf(m_item) : QVector<int>();
        const int pages = int(starts.size());
        if (pages == 0)
            return;
        line = (pages == 1 ? tr("the text plays on 1 page%1")
                           : tr("the text plays on %n pages%1", nullptr, pages))
                   .arg(size);
        // The two fit rules get different explanations. An unfitted size gets none.
        if (m_itemFitted && m_itemFit.rule == TextFit::Rule::OnePage)
            line += tr(", the largest size that fits the area with room for the effect's motion");
        else if (m_itemFitted)
            line += tr(", a size whose line fits the area's height (one page would need less than %1 points)")
                        .arg(TextFit::MinimumPoints);
        if (pages > 1)
            line += tr("; the pages break at \"%1\"").arg(PageBreaks::Marked(text, starts));
    }
    m_notes << line;
}

bool RenderCommand::ApplyLook(std::unique_ptr<FrameSink> *sink, const QSize &window, QString *error)
{
    // For example, a 256x64 window into a GIF with LED dots gives max(3, 1024/256) = 4, which is
    // within 8192/256 = 32.
    m_zoom = m_options.ZoomFor(window, (*sink)->HalvesChroma());
    const QSize output = window * m_zoom;
    const int largest = (*sink)->LargestSide();
    // An explicit --zoom is not capped by ZoomFor, so it is checked against the sink's limit here.
    if (output.width() > largest || output.height() > largest) {
        *error = tr("--zoom %1: the output would be %2x%3 pixels, at most %4 on a side")
                     .arg(m_zoom)
                     .arg(output.width())
                     .arg(output.height())
                     .arg(largest);
        return false;
    }
    // The dots fall below their minimum zoom either through an explicit --zoom or when ZoomFor's
    // cap of LargestOutputSide / side wins over LeastZoom.
    if (m_options.ledLook && m_zoom < LedLook::MinimumDotZoom) {
        *error = tr("--led-look: %1x%2 pixels are too many for dots, which need a zoom of %3 and at most %4 "
                    "pixels on a side")
                     .arg(window.width())
                     .arg(window.height())
                     .arg(LedLook::MinimumDotZoom)
                     .arg(RenderOptions::LargestOutputSide);
        return false;
    }
    // These add notes only: the render still goes ahead.
    if ((*sink)->HalvesChroma()) {
        // A zoom asked for may not suit a video's half-resolution colour: say what it costs.
        if (m_zoom % 2 != 0)
            m_notes << tr("at --zoom %1 colour edges blur in a video, which keeps one colour for every 2x2 "
                          "pixels; an even zoom keeps them sharp")
                           .arg(m_zoom);
        else if (m_options.ledLook && m_zoom < RenderOptions::SharpVideoDotZoom)
            m_notes << tr("at --zoom %1 the LED dots come out pale in a video, which keeps one colour for "
                          "every 2x2 pixels; --zoom %2 or more keeps their colour")
                           .arg(m_zoom)
                           .arg(RenderOptions::SharpVideoDotZoom);
    }
    // The wrapper takes ownership of the original sink. At zoom 1 without dots the sink stays
    // unwrapped.
    if (m_zoom > 1 || m_options.ledLook)
        *sink = std::make_unique<LookFrameSink>(std::move(*sink), m_zoom, m_options.ledLook);
    return true;
}

bool RenderCommand::Export(QString *error)
{
    const QString dir = m_options.exportDir;
    // mkpath may succeed on an existing non-directory path, so isDir is checked as well.
    if (!QDir().mkpath(dir) || !QFileInfo(dir).isDir()) {
        *error = tr("cannot create the export directory %1").arg(dir);
        return false;
    }
    // The node joins the directory and the file names without a separator.
    const QString base = QDir(dir).absolutePath() + QLatin1Char('/');
    // What each exported file is, by the entry of the item that records it.
    const std::pair<const char *, const char *> kinds[] = {{Attr::PathData, "outlines"},
                                                           {Attr::DescentVector, "descents"},
                                                           {Attr::FillImage, "fill picture"},
                                                           {Attr::NeonGifPath, "neon GIF"}};
    // Every item of every area of every program is exported.
    for (Ro::RNode *item : Items(m_model.Top())) {
        QList<FileInfo> files;
        item->ExportFiles(base, &files);
        for (const FileInfo &file : qAsConst(files)) {
            // The first missing or nameless file fails the whole export. Lines already printed
            // stay on stdout.
            if (file.baseName.isEmpty() || !QFileInfo(file.path).isFile()) {
                *error = tr("the export of %1 into %2 failed").arg(item->name(), dir);
                return false;
            }
            QString kind = QStringLiteral("file");
            // A file's kind comes from the attribute whose first file has the same path. A file
            // matching none is just "file".
            for (const auto &[key, name] : kinds) {
                if (item->GetFirstFile(QLatin1String(key)) == file.path) {
                    kind = QLatin1String(name);
                    break;
                }
            }
            // One tab-separated line per file: item, kind, path.
            m_out << item->name() << '\t' << kind << '\t' << file.path << '\n';
        }
    }
    return true;
}

void RenderCommand::WarnOutOfRange()
{
    if (m_options.quiet)
        return;
    // Ranges are inclusive. A value inside gives no output.
    const auto warn = [this](Ro::RNode *item, const char *key, int first, int last) {
        const int value = item->GetAttributeToInt(QLatin1String(key));
        if (value >= first && value <= last)
            return;
        m_err << "animtext-render: "
              << tr("warning: %1: \"%2\" is %3, outside %4 to %5; it plays as stored")
                     .arg(item->name(), QLatin1String(key), item->GetAttribute(QLatin1String(key)),
                          QString::number(first), QString::number(last))
              << '\n';
    };
    for (Ro::RNode *item : Items(m_model.Top())) {
        // Items of other plug-ins carry none of these attributes and are skipped.
        if (item->type() != QLatin1String(PluginType))
            continue;
        namespace EffectType = Ro::RNodeAnimationText::EffectType;
        warn(item, Attr::EffectType, EffectType::Entrance, EffectType::Continuous);
        const int effectType = item->GetAttributeToInt(QLatin1String(Attr::EffectType));
        // The effect index is checked only for entrance items and the motion index only for
        // continuous ones. For example, 12 effects allow 0 to 11. Neon numbers run from 1 and are
        // checked only when the neon background is on.
        if (effectType == EffectType::Entrance)
            warn(item, Attr::AnimationEffect, 0, int(m_names.Effects().size()) - 1);
        else if (effectType == EffectType::Continuous)
            warn(item, Attr::ContinueStyle, 0, int(m_names.Motions().size()) - 1);
        if (item->GetAttributeToInt(QLatin1String(Attr::CheckNeonBg)) != 0)
            warn(item, Ro::RNeonNodeBase::NeonEffectKey, 1, int(m_names.NeonBackgrounds().size()));
    }
    m_err.flush();
}

void RenderCommand::PrintDuration()
{
    // Prints an indented tree: program, then each area with its rectangle, then its items, each
    // with its play duration in ms.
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
        QStringList effects, effectDescriptions;
        // Effects and motions are numbered from 0 and neon backgrounds from 1, matching the ranges
        // WarnOutOfRange checks.
        for (int i = 0; i < m_names.Effects().size(); ++i) {
            effects << m_names.EffectName(i);
            effectDescriptions << m_names.EffectDescription(i);
        }
        QStringList motions, motionDescriptions;
        for (int i = 0; i < m_names.Motions().size(); ++i) {
            motions << m_names.MotionName(i);
            motionDescriptions << m_names.MotionDescription(i);
        }
        m_out << tr("Entrance effects (--effect):") << '\n';
        PrintList(effects, 0, effectDescriptions);
        m_out << tr("Continuous motions (--continuous):") << '\n';
        PrintList(motions, 0, motionDescriptions);
    }
    if (m_options.listNeon) {
        QStringList neon;
        for (int i = 0; i < m_names.NeonBackgrounds().size(); ++i)
            neon << m_names.NeonName(i);
        m_out << tr("Neon backgrounds (--neon):") << '\n';
        PrintList(neon, 1, {});
    }
}

void RenderCommand::PrintList(const QStringList &names, int first, const QStringList &descriptions)
{
    // The descriptions line up on a terminal: names are padded by the columns they take there.
    int width = 0;
    // Width is measured in terminal columns, not characters, so names with wide characters still
    // align.
    for (const QString &name : names)
        width = qMax(width, TerminalWidth::Columns(name));
    for (int i = 0; i < names.size(); ++i) {
        // value() gives an empty string past the list's end, so an empty descriptions list prints
        // number and name only.
        const QString description = descriptions.value(i);
        if (description.isEmpty())
            m_out << QStringLiteral("%1  %2\n").arg(i + first, 3).arg(names.at(i));
        else
            m_out << QStringLiteral("%1  %2  %3\n")
                         .arg(i + first, 3)
                         .arg(TerminalWidth::Padded(names.at(i), width), description);
    }
}
