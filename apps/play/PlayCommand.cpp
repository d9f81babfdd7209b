/*
 * Runs the player from start to finish. It parses the options, loads the saved sign and its
 * targets, lets the schedule pick a program and brightness, builds the program and plays it in
 * real time through a LiveFrameSink into the senders and the window. Before each frame, the sink's
 * switch callback signals the service notifier, checks the schedule clock and reload requests, and
 * lets PrepareReload build a candidate program beside the one playing. PrepareReload compares the
 * files as Snapshots against those playing, last refused and prepared, so an unchanged set is not
 * rebuilt. When the sink ends with Switching(), Run commits the candidate, replaces player and
 * pacer, and restarts sending only if the sign changed.
 */
#include "PlayCommand.h"

#include "Interruption.h"
#include "LiveFrameSink.h"
#include "OfflinePlayer.h"
#include "PlayOptionParser.h"
#include "PlayStatus.h"
#include "ProfileStore.h"
#include "ReloadWatch.h"
#include "ScheduleClock.h"
#include "SendThread.h"
#include "SenderIdentity.h"
#include "ServiceNotifier.h"
#include "SignWindow.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <memory>

namespace {

// Without --seconds the program plays round and round; one call of the player covers this much
// of it (some 12 days), and the next starts the program again.
constexpr int PlayChunkMs = INT_MAX / 2;

// Host names that contain ':' (IPv6 literals) are bracketed so the port stays readable: host
// "::1", port 4048 gives "[::1]:4048". A multicast target shows the word "multicast" in place of
// its host.
QString Address(const StreamTarget &t)
{
    const QString host = t.host.contains(QLatin1Char(':')) ? QStringLiteral("[%1]").arg(t.host) : t.host;
    return QStringLiteral("%1:%2").arg(t.multicast ? QStringLiteral("multicast") : host).arg(t.port);
}

} // namespace

// Flushes stdout first so that anything already printed there comes before the error line. Returns
// 2, the code Run hands back for every failure.
int PlayCommand::Fail(const QString &message)
{
    std::fflush(stdout);
    std::fprintf(stderr, "animtext-play: %s\n", message.toLocal8Bit().constData());
    return 2;
}

// --sign-file wins over --sign (Parse refuses both together). With neither, \a saved is left as it
// is and the result is true. Each error is prefixed with the option that named the sign.
bool PlayCommand::LoadSign(SignProfile *saved, QString *error) const
{
    if (!m_options.signFile.isEmpty()) {
        if (!ProfileStore::LoadFile(m_options.signFile, saved, error)) {
            *error = QStringLiteral("--sign-file: ") + *error;
            return false;
        }
        return true;
    }
    if (m_options.sign.isEmpty())
        return true;
    // A --sign name is looked up in the profile store of the default configuration directory.
    const ProfileStore store(ProfileStore::DefaultDirectory());
    if (!store.Load(m_options.sign, saved, error)) {
        *error = QStringLiteral("--sign %1: %2").arg(m_options.sign, *error);
        return false;
    }
    return true;
}

bool PlayCommand::TakeSignTargets(QString *error)
{
    // --send names where to play; without it, the controllers the sign was saved with (the
    // editor's sign dialog names them). They are read once: a reload keeps the targets it started
    // with.
    const QString sign = !m_options.signFile.isEmpty()
                             ? QStringLiteral("--sign-file %1").arg(m_options.signFile)
                             : QStringLiteral("--sign %1").arg(m_options.sign);
    // The saved sign's controllers are parsed only when --send named none, so --send fully
    // replaces them.
    QString why;
    if (m_options.targets.isEmpty() && !m_saved.ParseTargets(&m_options.targets, &why)) {
        *error = QStringLiteral("%1: %2").arg(sign, why);
        return false;
    }
    // Run calls this only when a sign is given. An empty target list is accepted only when the
    // window is shown.
    if (m_options.targets.isEmpty() && !m_options.window) {
        *error = QStringLiteral("nothing to play to: %1 names no controller; name one with --send URL, or "
                                "show --window")
                     .arg(sign);
        return false;
    }
    return true;
}

bool PlayCommand::MakeProfile(const SignProfile &saved, const QSize &screen, int brightness,
                              SignProfile *profile, QString *error)
{
    // Without a sign, a plain profile of the program's screen size is used; the command-line
    // options are applied on top in either case.
    SignProfile p = !HasSign() ? SignProfile::Plain(screen.width(), screen.height()) : saved;
    p = m_options.ApplyTo(p);
    // The schedule's brightness is a share of the sign's.
    p.brightnessPercent = int(std::lround(p.brightnessPercent * brightness / 100.0));
    // The prefix names the option that supplied the sign, or is empty when the profile is the
    // plain one.
    if (!p.Validate(error) || !p.FitsScreen(screen, error)) {
        *error = (!m_options.signFile.isEmpty() ? QStringLiteral("--sign-file %1: ").arg(m_options.signFile)
                  : m_options.sign.isEmpty()    ? QString()
                                                : QStringLiteral("--sign %1: ").arg(m_options.sign)) +
                 *error;
        return false;
    }
    *profile = p;
    return true;
}

// These paths are what --watch observes and what the "reloaded:" line lists. The program path is
// empty when an item comes from the options, and a --sign name resolves to its file in the store.
QStringList PlayCommand::WatchedPaths() const
{
    QStringList paths;
    if (!m_programPath.isEmpty())
        paths << m_programPath;
    if (!m_options.signFile.isEmpty())
        paths << m_options.signFile;
    else if (!m_options.sign.isEmpty())
        paths << ProfileStore(ProfileStore::DefaultDirectory()).PathOf(m_options.sign);
    if (!m_options.schedule.isEmpty())
        paths << m_options.schedule;
    return paths;
}

PlayCommand::Snapshot PlayCommand::Read(const QString &program) const
{
    Snapshot files;
    QStringList paths = WatchedPaths();
    // The playing program is swapped for \a program, so the snapshot describes the set that would
    // play after a switch.
    if (!m_programPath.isEmpty())
        paths.removeOne(m_programPath);
    if (!program.isEmpty())
        paths << program;
    // Each file is read whole. The map is ordered by path, so two snapshots compare equal exactly
    // when every path maps to the same bytes.
    for (const QString &path : qAsConst(paths)) {
        QFile file(path);
        files.insert(path, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }
    return files;
}

bool PlayCommand::ReadSchedule(PlaySchedule *schedule, QString *program, int *brightness,
                               QString *error) const
{
    *program = m_options.render.program;
    *brightness = 100;
    // Without a schedule, the program is --program at 100 %, and \a schedule is not touched.
    if (m_options.schedule.isEmpty())
        return true;
    if (!PlaySchedule::Load(m_options.schedule, schedule, error)) {
        *error = QStringLiteral("--schedule ") + *error;
        return false;
    }
    // The slot for the current local time decides the program and its brightness.
    const PlaySchedule::Slot slot = schedule->At(QDateTime::currentDateTime());
    if (!slot.program.isEmpty()) {
        *program = slot.program;
        *brightness = slot.brightness;
        return true;
    }
    // A dark hour: the program playing (at first the schedule's first) goes on at no brightness,
    // so that the controllers get black frames and stay in live mode.
    *program = !m_programPath.isEmpty() ? m_programPath : schedule->Programs().value(0);
    *brightness = 0;
    // A schedule that names no program at all leaves nothing to play, even dark.
    if (program->isEmpty()) {
        *error = QStringLiteral("--schedule %1: names no program").arg(m_options.schedule);
        return false;
    }
    return true;
}

bool PlayCommand::PrepareReload(bool hangup, PlayStatus *status)
{
    QString error;
    // Works on a copy, so a schedule that fails to load leaves m_schedule as it was.
    PlaySchedule schedule = m_schedule;
    QString program;
    int brightness = 100;
    const bool scheduled = ReadSchedule(&schedule, &program, &brightness, &error);
    // When the schedule fails to read, the snapshot still includes the playing program's path, so
    // the same broken state is recognised as refused next time.
    Snapshot files = Read(scheduled ? program : m_programPath);
    // What the schedule chose counts as one of the files: a new hour changes it.
    files.insert(QStringLiteral("\n"), scheduled
                                           ? QString::number(brightness).toUtf8() + ' ' + program.toUtf8()
                                           : QByteArray("refused"));
    // A candidate is already built for exactly these files, so it stays ready without a rebuild.
    // This is what lets the switch callback call this on every request while it waits for an item
    // boundary.
    if (m_program.Prepared() && files == m_next)
        return true;
    // Unchanged files are reported only on SIGHUP, so --watch and schedule checks stay quiet.
    if (files == m_playing || files == m_refused) {
        // A folder's other files changed, or a save wrote the same bytes: nothing to switch to.
        if (hangup)
            status->Line(files == m_playing ? QStringLiteral("SIGHUP: the files are unchanged")
                                            : QStringLiteral("SIGHUP: the files are still the refused ones"));
        return false;
    }
    SignProfile saved = m_saved;
    RenderOptions render = m_options.render;
    render.program = program;
    // The steps run as a chain, and the first failure skips the rest: schedule, sign, program
    // build, profile.
    bool ok = scheduled && LoadSign(&saved, &error);
    // As at startup, an item with no --area fills the newly loaded sign.
    if (ok && render.hasItem && !m_options.areaGiven && HasSign())
        render.area = QSize(saved.width, saved.height);
    ok = ok && m_program.Prepare(render, &error);
    if (ok) {
        // A probe player of the prepared program supplies its window size for the profile without
        // touching the player that is running.
        const OfflinePlayer probe(m_program.Plugin(), m_program.Prepared());
        ok = MakeProfile(saved, probe.WindowSize(), brightness, &m_nextProfile, &error);
    }
    // The failed files are remembered as refused, so the same set is neither rebuilt nor reported
    // again until one of them changes.
    if (!ok) {
        m_program.Drop();
        m_refused = files;
        status->Line(QStringLiteral("not reloaded, the last good files play on: ") + error);
        return false;
    }
    // On success, the candidate's state waits in the m_next members; Run copies it over the
    // playing state only when the switch happens.
    m_refused.clear();
    m_next = files;
    m_nextSaved = saved;
    m_nextSchedule = schedule;
    m_nextProgramPath = program;
    m_nextBrightness = brightness;
    return true;
}

void PlayCommand::PrintTargets(const SignProfile &profile, int universes, double framesPerSecond)
{
    QTextStream out(stdout);
    const QString rate = QString::number(framesPerSecond, 'f', 1);
    for (const StreamTarget &t : qAsConst(m_options.targets)) {
        QString what;
        if (t.protocol == StreamTarget::Protocol::Ddp) {
            // 480 RGB pixels fill a DDP packet.
            const int packets = (profile.PixelCount() + 479) / 480;
            what = (packets == 1 ? QStringLiteral("%1 pixels in %2 packet a frame")
                                 : QStringLiteral("%1 pixels in %2 packets a frame"))
                       .arg(profile.PixelCount())
                       .arg(packets);
        } else {
            // The first universe or port-address comes from the target when its URL names one,
            // otherwise from the profile's start universe.
            const int first = t.FirstUniverse(profile.startUniverse);
            const QString name = t.protocol == StreamTarget::Protocol::E131
                                     ? QStringLiteral("universes")
                                     : QStringLiteral("port-addresses");
            // One universe drops the plural's last letter ("universe 1"); three starting at 1 give
            // "universes 1-3".
            what = universes == 1
                       ? QStringLiteral("%1 %2").arg(name.chopped(1)).arg(first)
                       : QStringLiteral("%1 %2-%3").arg(name).arg(first).arg(first + universes - 1);
        }
        out << StreamTarget::ProtocolName(t.protocol) << ' ' << Address(t) << ": " << what << ", " << rate
            << " frames/s\n";
    }
    out.flush();
}

namespace {

QString Describe(const PlaySchedule::Slot &slot)
{
    // A slot without a program is a dark slot.
    if (slot.program.isEmpty())
        return QStringLiteral("dark");
    return QStringLiteral("%1 at %2% (line %3)").arg(slot.program).arg(slot.brightness).arg(slot.line);
}

} // namespace

// Reports without building a program or sending anything. Programs that are not files are warnings
// only: the result is 0 whenever the schedule loads.
int PlayCommand::CheckSchedule(const QString &path)
{
    if (path.isEmpty())
        return Fail(QStringLiteral("missing value after '--check-schedule'"));
    PlaySchedule schedule;
    QString error;
    if (!PlaySchedule::Load(path, &schedule, &error))
        return Fail(error);
    const QDateTime now = QDateTime::currentDateTime();
    QTextStream out(stdout);
    out << "now: " << Describe(schedule.At(now)) << '\n';
    // An invalid time means the schedule does not change within its look-ahead window.
    const QDateTime next = schedule.NextChange(now);
    if (next.isValid())
        out << "next change: "
            << next.toTimeZone(schedule.TimeZone()).toString(QStringLiteral("ddd yyyy-MM-dd HH:mm t")) << ": "
            << Describe(schedule.At(next)) << '\n';
    else
        out << "next change: none within " << PlaySchedule::LookAheadDays << " days\n";
    for (const QString &program : schedule.Programs()) {
        if (!QFileInfo(program).isFile())
            out << "warning: " << program << " is not a file\n";
    }
    return 0;
}

int PlayCommand::Run(const QStringList &arguments)
{
    if (PlayOptionParser::WantsHelp(arguments)) {
        QTextStream(stdout) << PlayOptionParser::Usage();
        return 0;
    }
    // Index 0 is the program's own name, so only a real argument counts. This check runs before
    // the plugin loads and the options parse, so no other option is needed.
    const int check = arguments.indexOf(QStringLiteral("--check-schedule"));
    if (check > 0)
        return CheckSchedule(arguments.value(check + 1));
    QString error;
    // The plugin is loaded first because the option parser needs its catalog of names.
    if (!m_program.LoadPlugin(&error))
        return Fail(error);
    PlayOptionParser parser(m_program.Names());
    if (!parser.Parse(arguments, &m_options))
        return Fail(parser.ErrorString());
    if (!m_options.sign.isEmpty()) {
        if (!ProfileStore::ValidName(m_options.sign))
            return Fail(
                QStringLiteral("--sign: '%1' is not a profile's name (letters, digits, '-', '_', '.')")
                    .arg(m_options.sign));
    }
    // The sign and its targets are read once, here; a later reload keeps these targets.
    if (HasSign()) {
        if (!LoadSign(&m_saved, &error))
            return Fail(error);
        if (!TakeSignTargets(&error))
            return Fail(error);
        // The item fills the sign unless an area is named.
        if (m_options.render.hasItem && !m_options.areaGiven)
            m_options.render.area = QSize(m_saved.width, m_saved.height);
    }
    int brightness = 100;
    if (!ReadSchedule(&m_schedule, &m_programPath, &brightness, &error))
        return Fail(error);
    // The initial snapshot carries the same "\n" entry that PrepareReload adds, so the first
    // reload compares like with like.
    m_playing = Read(m_programPath);
    m_playing.insert(QStringLiteral("\n"),
                     QString::number(brightness).toUtf8() + ' ' + m_programPath.toUtf8());
    RenderOptions render = m_options.render;
    render.program = m_programPath;
    if (!m_program.Build(render, &error))
        return Fail(error);
    auto player = std::make_unique<OfflinePlayer>(m_program.Plugin(), m_program.Program());
    SignProfile profile;
    if (!MakeProfile(m_saved, player->WindowSize(), brightness, &profile, &error))
        return Fail(error);

    StreamSession::Options session;
    session.stopFrame = m_options.stopFrame;
    session.sourceName =
        m_options.sourceName.isEmpty() ? QStringLiteral("animtext-play") : m_options.sourceName;
    if (m_options.priority >= 0)
        session.priority = m_options.priority;
    // The sender identity (session.cid) is loaded for the targets from the configuration
    // directory.
    if (!SenderIdentity::LoadForTargets(ProfileStore::DefaultDirectory(), m_options.targets, &session.cid,
                                        &error))
        return Fail(error);
    auto pacer = std::make_unique<FramePacer>(player->TickMs(), m_options.timeScale, m_options.maxFps);
    PlayStatus status(stderr, m_options.render.verbose, m_options.render.quiet);
    std::unique_ptr<SendThread> sender;
    // Captures profile, pacer, session and error by reference, so a restart after a switch sends
    // with the new profile and pacer rates. Only the first start (\a tell true) prints the targets
    // and warnings.
    auto startSending = [&](bool tell) {
        sender = std::make_unique<SendThread>([&status](const QString &line) { status.Line(line); });
        QStringList warnings;
        if (!sender->Start(profile, m_options.targets, session, pacer->SentFramesPerSecond(), &warnings,
                           &error))
            return false;
        if (tell && !m_options.render.quiet) {
            PrintTargets(profile, sender->UniverseCount(), pacer->SentFramesPerSecond());
            for (const QString &line : qAsConst(warnings))
                status.Line(line);
        }
        return true;
    };
    if (!m_options.targets.isEmpty() && !startSending(true))
        return Fail(error);
    std::unique_ptr<SignWindow> window;
    if (m_options.window) {
        window = std::make_unique<SignWindow>(player->WindowSize());
        window->show();
    }

    ReloadWatch reload;
    // SIGHUP always requests a reload; file watching is added only with --watch.
    if (!reload.CatchHangup(&error))
        return Fail(error);
    if (m_options.watch)
        reload.Watch(WatchedPaths());
    Interruption::Watch();
    ServiceNotifier service;
    ScheduleClock clock;
    // A positive duration plays that long in total. Zero or less plays endlessly, one PlayChunkMs
    // chunk per pass.
    int left = m_options.render.durationMs;
    qint64 frames = 0;
    qint64 late = 0;
    for (;;) {
        const qint64 tickMs = player->TickMs();
        bool ready = false;
        // Each pass gets a fresh sink. CountFrom seeds it with the earlier passes' totals so the
        // status keeps counting across switches.
        LiveFrameSink sink(*pacer, sender.get(), window.get(), &status);
        sink.CountFrom(frames, late);
        // Called before every frame. Each call also tells the service manager the player is ready
        // and alive. Once a reload is prepared, ready stays true across later frames in this pass.
        // The switch itself waits for an item boundary and never happens on frame 0.
        sink.SetSwitch([&](qint64 frame) {
            service.Ready();
            service.Alive();
            qint64 jumpMs = 0;
            // jumpMs is set only with a schedule. A jump is reported, and clock.Due then makes the
            // schedule be read again.
            const bool due = !m_options.schedule.isEmpty() && clock.Due(&jumpMs);
            if (jumpMs != 0)
                status.Line(QStringLiteral("the clock jumped by %1 s: the schedule is looked at again")
                                .arg(double(jumpMs) / 1000, 0, 'f', 1));
            const bool asked = reload.TakeRequest();
            if (asked || due)
                ready = PrepareReload(asked && reload.FromHangup(), &status);
            return ready && frame > 0 && player->AtItemBoundary();
        });
        const int chunk = left > 0 ? left : PlayChunkMs;
        const bool played = player->Play(chunk, &sink, nullptr, &error);
        frames += sink.Frames();
        late += sink.LateFrames();
        // A switch ends Play early; the loop then continues with the committed program instead of
        // treating this as a failure or a stop.
        if (sink.Switching()) {
            // The items of the old program are gone: the new one takes over, and the stream goes
            // on unless the sign itself changed.
            player.reset();
            m_program.Commit();
            m_playing = m_next;
            m_saved = m_nextSaved;
            m_schedule = m_nextSchedule;
            const bool programChanged = m_programPath != m_nextProgramPath;
            m_programPath = m_nextProgramPath;
            if (m_options.watch && programChanged)
                reload.Watch(WatchedPaths());
            player = std::make_unique<OfflinePlayer>(m_program.Plugin(), m_program.Program());
            pacer = std::make_unique<FramePacer>(player->TickMs(), m_options.timeScale, m_options.maxFps);
            // The time left shrinks by the frames played: 60000 ms after 300 frames of 40 ms is
            // 48000. The floor of 1 keeps a timed run from turning endless at 0.
            if (left > 0)
                left = std::max(1, left - int(sink.Frames() * tickMs));
            // The sign is compared by its JSON form. Only a change there restarts the sender; the
            // targets stay the same.
            const bool signChanged = m_nextProfile.ToJson() != profile.ToJson();
            profile = m_nextProfile;
            if (m_options.schedule.isEmpty())
                status.Line(QStringLiteral("reloaded: %1").arg(WatchedPaths().join(QStringLiteral(", "))));
            else
                status.Line(
                    QStringLiteral("playing %1 at %2% brightness").arg(m_programPath).arg(m_nextBrightness));
            if (sender && signChanged) {
                sender->Stop();
                if (!startSending(false)) {
                    status.Finish();
                    return Fail(error);
                }
            }
            continue;
        }
        // A failed Play counts as an error only when the user did not ask to stop.
        if (!played && !sink.Stopping()) {
            status.Finish();
            return Fail(error);
        }
        // A timed run ends after its chunk; an endless run loops, and the next Play starts the
        // program again.
        if (left > 0 || sink.Stopping())
            break;
    }
    // Shutdown order: the service manager is told first, then the sender stops, and the final
    // counts are printed.
    service.Stopping();
    if (sender)
        sender->Stop();
    status.Update(frames, late, sender ? sender->SendErrors() : 0);
    status.Finish();
    return 0;
}
