#include "PlayCommand.h"

#include "Interruption.h"
#include "LiveFrameSink.h"
#include "OfflinePlayer.h"
#include "PlayOptionParser.h"
#include "PlayStatus.h"
#include "ProfileStore.h"
#include "SendThread.h"
#include "SenderIdentity.h"
#include "SignWindow.h"

#include <QTextStream>

#include <climits>
#include <cstdio>
#include <memory>

namespace {

// Without --seconds the program plays round and round; one call of the player covers this much
// of it (some 12 days), and the next starts the program again.
constexpr int PlayChunkMs = INT_MAX / 2;

QString Address(const StreamTarget &t)
{
    const QString host = t.host.contains(QLatin1Char(':')) ? QStringLiteral("[%1]").arg(t.host) : t.host;
    return QStringLiteral("%1:%2").arg(t.multicast ? QStringLiteral("multicast") : host).arg(t.port);
}

} // namespace

int PlayCommand::Fail(const QString &message)
{
    std::fflush(stdout);
    std::fprintf(stderr, "animtext-play: %s\n", message.toLocal8Bit().constData());
    return 2;
}

bool PlayCommand::MakeProfile(const QSize &screen, SignProfile *profile, QString *error)
{
    SignProfile p = m_options.sign.isEmpty() ? SignProfile::Plain(screen.width(), screen.height()) : m_saved;
    p = m_options.ApplyTo(p);
    if (!p.Validate(error) || !p.FitsScreen(screen, error)) {
        *error = (m_options.sign.isEmpty() ? QString() : QStringLiteral("--sign %1: ").arg(m_options.sign)) +
                 *error;
        return false;
    }
    *profile = p;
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
            const int first = t.FirstUniverse(profile.startUniverse);
            const QString name = t.protocol == StreamTarget::Protocol::E131
                                     ? QStringLiteral("universes")
                                     : QStringLiteral("port-addresses");
            what = universes == 1
                       ? QStringLiteral("%1 %2").arg(name.chopped(1)).arg(first)
                       : QStringLiteral("%1 %2-%3").arg(name).arg(first).arg(first + universes - 1);
        }
        out << StreamTarget::ProtocolName(t.protocol) << ' ' << Address(t) << ": " << what << ", " << rate
            << " frames/s\n";
    }
    out.flush();
}

int PlayCommand::Run(const QStringList &arguments)
{
    if (PlayOptionParser::WantsHelp(arguments)) {
        QTextStream(stdout) << PlayOptionParser::Usage();
        return 0;
    }
    QString error;
    if (!m_program.LoadPlugin(&error))
        return Fail(error);
    PlayOptionParser parser(m_program.Names());
    if (!parser.Parse(arguments, &m_options))
        return Fail(parser.ErrorString());
    if (!m_options.sign.isEmpty()) {
        const ProfileStore store(ProfileStore::DefaultDirectory());
        if (!ProfileStore::ValidName(m_options.sign))
            return Fail(
                QStringLiteral("--sign: '%1' is not a profile's name (letters, digits, '-', '_', '.')")
                    .arg(m_options.sign));
        if (!store.Load(m_options.sign, &m_saved, &error))
            return Fail(QStringLiteral("--sign %1: %2").arg(m_options.sign, error));
        // The item fills the sign unless an area is named.
        if (m_options.render.hasItem && !m_options.areaGiven)
            m_options.render.area = QSize(m_saved.width, m_saved.height);
    }
    if (!m_program.Build(m_options.render, &error))
        return Fail(error);
    OfflinePlayer player(m_program.Plugin(), m_program.Program());
    SignProfile profile;
    if (!MakeProfile(player.WindowSize(), &profile, &error))
        return Fail(error);

    StreamSession::Options session;
    session.stopFrame = m_options.stopFrame;
    session.sourceName =
        m_options.sourceName.isEmpty() ? QStringLiteral("animtext-play") : m_options.sourceName;
    if (m_options.priority >= 0)
        session.priority = m_options.priority;
    for (const StreamTarget &t : qAsConst(m_options.targets)) {
        if (t.protocol == StreamTarget::Protocol::E131 && session.cid.isNull() &&
            !SenderIdentity::LoadOrCreate(ProfileStore::DefaultDirectory(), &session.cid, &error))
            return Fail(error);
    }
    const FramePacer pacer(player.TickMs(), m_options.timeScale, m_options.maxFps);
    PlayStatus status(stderr, m_options.render.verbose, m_options.render.quiet);
    std::unique_ptr<SendThread> sender;
    if (!m_options.targets.isEmpty()) {
        sender = std::make_unique<SendThread>([&status](const QString &line) { status.Line(line); });
        QStringList warnings;
        if (!sender->Start(profile, m_options.targets, session, pacer.SentFramesPerSecond(), &warnings,
                           &error))
            return Fail(error);
        if (!m_options.render.quiet) {
            PrintTargets(profile, sender->UniverseCount(), pacer.SentFramesPerSecond());
            for (const QString &line : qAsConst(warnings))
                status.Line(line);
        }
    }
    std::unique_ptr<SignWindow> window;
    if (m_options.window) {
        window = std::make_unique<SignWindow>(player.WindowSize());
        window->show();
    }

    Interruption::Watch();
    LiveFrameSink sink(pacer, sender.get(), window.get(), &status);
    int left = m_options.render.durationMs;
    while (!sink.Stopping()) {
        const int chunk = left > 0 ? left : PlayChunkMs;
        if (!player.Play(chunk, &sink, nullptr, &error) && !sink.Stopping()) {
            status.Finish();
            return Fail(error);
        }
        if (left > 0)
            break;
    }
    if (sender)
        sender->Stop();
    status.Update(sink.Frames(), sink.LateFrames(), sender ? sender->SendErrors() : 0);
    status.Finish();
    return 0;
}
