// Cost of streaming one frame to a sign, as a ratio to the engine's own tick of the same frame:
// mapping through a serpentine wiring in GRB order, gamma, brightness and a current budget that
// scales the frame, cut into universes and packed for each protocol (the datagrams made, not sent:
// sending is the system's work and the same for any sender). The engine's tick is the reference
// fly-in of a 20-character line with the whole line drawn, as engine_advance measures it. Streaming
// should add at most a fifth of it. The "(none)" rows are the mapping and colour alone.
//
// Then the whole path of the live player for 128x32 signs: one engine tick of a 20-character line
// moving left over a neon background, mapped, packed and sent (sendmmsg) to a loopback receiver
// of the benchmark's own that counts the datagrams, in CPU time of the sending thread; the signs
// one core drives at 30 frames a second follow. Last, the player's pacing (animtext-play's sink
// and sending thread) for a while at 30 frames a second into the loopback receiver, which notes
// when each frame's last datagram arrives: the lateness against the frame's deadline, median and
// 99th percentile.
//
//   stream_cost [rounds [lateness-seconds]]      (defaults 15 and 60)
#include "BenchClock.h"
#include "BenchScene.h"
#include "LoopbackCounter.h"

#include "LiveFrameSink.h"
#include "PlayStatus.h"
#include "SendThread.h"
#include "StreamSession.h"

#include "ArtNetEncoder.h"
#include "ColourCorrector.h"
#include "DdpEncoder.h"
#include "E131Encoder.h"
#include "PixelMapper.h"
#include "UniverseLayout.h"

#include "EffectSteps.h"
#include "animationRealization.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTextStream>
#include <QThread>

#include <algorithm>
#include <vector>

using namespace Ro::RNodeAnimationText;

namespace {

enum class Protocol { None, Ddp, E131, ArtNet };

const char *Name(Protocol protocol)
{
    switch (protocol) {
    case Protocol::None:
        return "(none)";
    case Protocol::Ddp:
        return "DDP";
    case Protocol::E131:
        return "E1.31";
    case Protocol::ArtNet:
        return "Art-Net";
    }
    return "";
}

SignProfile Profile(const QSize &size)
{
    SignProfile profile = SignProfile::Plain(size.width(), size.height());
    profile.panels[0].serpentine = true;
    SignProfile::ParseColourOrder(QStringLiteral("GRB"), &profile.colourOrder);
    profile.brightnessPercent = 80;
    // Low enough that the lit line is scaled: the budget's second pass is counted.
    profile.supplyAmps = 0.5;
    return profile;
}

StreamTarget LoopbackTarget(Protocol protocol, quint16 port)
{
    const char *scheme = protocol == Protocol::Ddp    ? "ddp://127.0.0.1:%1"
                         : protocol == Protocol::E131 ? "e131://127.0.0.1:%1/1"
                                                      : "artnet://127.0.0.1:%1/0";
    StreamTarget target;
    QString error;
    StreamTarget::Parse(QString::fromLatin1(scheme).arg(port), &target, &error);
    return target;
}

// The 128x32 sign's engine: the 20-character line moving left over a neon background.
struct MovingSign
{
    BenchScene scene{QSize(128, 32), true, false};
    animationRealization engine{EffectSteps::Table()};
    MovingSign()
    {
        scene.Play(1, 0, 5);
        scene.Start(engine);
    }
};

void SignsPerCore(QTextStream &out, int rounds)
{
    out << "\nA 128x32 sign, render and stream together: one tick of the line moving left over neon, "
           "mapped, packed and sent to a loopback receiver (CPU time of the sending thread, fastest of "
        << rounds << " rounds)\n\n";
    out << QStringLiteral("%1 %2 %3 %4 %5\n")
               .arg(QStringLiteral("protocol"), -9)
               .arg(QStringLiteral("render us"), 9)
               .arg(QStringLiteral("total us"), 9)
               .arg(QStringLiteral("signs/core"), 10)
               .arg(QStringLiteral("received"), 12);
    for (Protocol protocol : {Protocol::Ddp, Protocol::E131, Protocol::ArtNet}) {
        MovingSign sign;
        LoopbackCounter counter;
        if (!counter.Start()) {
            out << "cannot open a loopback socket\n";
            return;
        }
        SignProfile profile = Profile(QSize(128, 32));
        profile.supplyAmps = 0;
        StreamSession::Options options;
        options.cid = QUuid::createUuid();
        StreamSession session(profile, {LoopbackTarget(protocol, counter.Port())}, options);
        QString error;
        if (!session.Start(&error)) {
            out << error << '\n';
            return;
        }
        const BenchClock::Result r = BenchClock::Compare([&] { sign.engine.Advance(); },
                                                         [&] {
                                                             sign.engine.Advance();
                                                             session.SendFrame(sign.engine.frame, &error);
                                                         },
                                                         rounds);
        session.Stop();
        QThread::msleep(200);
        counter.Stop();
        out << QStringLiteral("%1 %2 %3 %4 %5\n")
                   .arg(QLatin1String(Name(protocol)), -9)
                   .arg(r.floorNs / 1000.0, 9, 'f', 1)
                   .arg(r.bodyNs / 1000.0, 9, 'f', 1)
                   .arg(int(1e9 / 30 / r.bodyNs), 10)
                   .arg(QStringLiteral("%1/%2").arg(counter.Datagrams()).arg(session.SentDatagrams()), 12);
        out.flush();
    }
    out << "(targets: 500 signs over DDP, 300 over E1.31)\n";
}

void Lateness(QTextStream &out, int seconds)
{
    MovingSign sign;
    LoopbackCounter counter(true); // notes each frame's arrival
    if (!counter.Start())
        return;
    SignProfile profile = SignProfile::Plain(128, 32);
    profile.gamma = 1.0; // the frame number in the first pixel arrives as written
    StreamSession::Options options;
    PlayStatus status(stderr, false, true);
    SendThread sender([&status](const QString &line) { status.Line(line); });
    QStringList warnings;
    QString error;
    const int tickMs = 33;
    if (!sender.Start(profile, {LoopbackTarget(Protocol::Ddp, counter.Port())}, options, 1000.0 / tickMs,
                      &warnings, &error)) {
        out << error << '\n';
        return;
    }
    LiveFrameSink sink(FramePacer(tickMs), &sender, nullptr, &status);
    const int frames = seconds * 1000 / tickMs;
    for (int k = 0; k < frames; ++k) {
        sign.engine.Advance();
        QImage frame = sign.engine.frame.convertToFormat(QImage::Format_RGB32);
        frame.setPixel(0, 0, qRgb((k >> 8) & 0xff, k & 0xff, 0));
        if (!sink.AddFrame(frame, tickMs))
            break;
    }
    sender.Stop();
    QThread::msleep(200);
    counter.Stop();
    // The receiver does not see the pacer's clock: each frame's arrival less its place on the
    // time line (k ticks) gives the clock's start plus the frame's lateness, and the earliest of
    // them stands for the start (the frame that was least late counts as on time). Only a frame's
    // first arrival counts: the black stop frame reads as frame 0 again.
    std::vector<qint64> offsets;
    std::vector<bool> seen(size_t(frames) + 1, false);
    for (const auto &[k, ns] : counter.Frames()) {
        if (k < 0 || k >= frames || seen[size_t(k)])
            continue;
        seen[size_t(k)] = true;
        offsets.push_back(ns - qint64(k) * tickMs * 1000000);
    }
    std::vector<double> late;
    const qint64 start = offsets.empty() ? 0 : *std::min_element(offsets.begin(), offsets.end());
    for (qint64 offset : offsets)
        late.push_back((offset - start) / 1e6);
    std::sort(late.begin(), late.end());
    const auto percentile = [&](double p) {
        return late.empty() ? 0.0 : late[std::min(late.size() - 1, size_t(p * double(late.size())))];
    };
    out << "\nPacing: " << seconds
        << " s at 30 frames a second (33 ms ticks) of one 128x32 sign over DDP into a "
           "loopback receiver, arrival of each frame against its deadline (the earliest frame counts as on "
           "time)\n\n"
        << "frames " << frames << ", received " << late.size() << ", late (skipped) " << sink.LateFrames()
        << "\n"
        << "lateness median " << QString::number(percentile(0.5), 'f', 3) << " ms, p99 "
        << QString::number(percentile(0.99), 'f', 3) << " ms, max "
        << QString::number(late.empty() ? 0.0 : late.back(), 'f', 3) << " ms (target p99 < 2 ms)\n";
}

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int rounds = argc > 1 ? qMax(3, QString::fromLocal8Bit(argv[1]).toInt()) : 15;
    QTextStream out(stdout);
    out << "Streaming a frame (map, correct, pack) against the engine's fly-in tick of the same size, "
           "fastest of "
        << rounds << " alternating rounds\n\n";
    out << QStringLiteral("%1 %2 %3 %4 %5 %6\n")
               .arg(QStringLiteral("size"), -9)
               .arg(QStringLiteral("protocol"), -9)
               .arg(QStringLiteral("datagrams"), 9)
               .arg(QStringLiteral("tick us"), 9)
               .arg(QStringLiteral("stream us"), 9)
               .arg(QStringLiteral("ratio"), 6);
    double worst = 0;
    for (const QSize &size : {QSize(256, 64), QSize(512, 128)}) {
        BenchScene scene(size, false, false);
        scene.Play(0, 0, 5);
        animationRealization engine{EffectSteps::Table()};
        scene.Start(engine);
        BenchScene::AdvanceLastCharacter(engine);
        const QImage frame = engine.frame;

        const SignProfile profile = Profile(size);
        const PixelMapper mapper(profile);
        const ColourCorrector corrector(profile);
        const UniverseLayout layout(profile);
        E131Encoder::Source source;
        source.cid = QUuid::createUuid();
        source.name = E131Encoder::SourceName(QStringLiteral("stream_cost"));
        for (Protocol protocol : {Protocol::None, Protocol::Ddp, Protocol::E131, Protocol::ArtNet}) {
            QByteArray pixels;
            QString error;
            int ddpSequence = 1;
            quint8 sequence = 0;
            int datagrams = 0;
            const auto stream = [&] {
                quint32 sum = 0;
                mapper.Map(frame, &pixels, &error, &corrector.Table(), &sum);
                corrector.Limit(&pixels, sum);
                datagrams = 0;
                if (protocol == Protocol::None)
                    return;
                if (protocol == Protocol::Ddp) {
                    datagrams = static_cast<int>(DdpEncoder::Encode(pixels, &ddpSequence).size());
                    return;
                }
                for (const UniverseLayout::Universe &u : layout.Split(pixels)) {
                    const QByteArray packet =
                        protocol == Protocol::E131
                            ? E131Encoder::Data(source, 1 + u.index, sequence, u.channels)
                            : ArtNetEncoder::Dmx(u.index, sequence, u.channels);
                    datagrams += packet.isEmpty() ? 0 : 1;
                }
                ++sequence;
            };
            const BenchClock::Result r =
                BenchClock::Compare([&] { BenchScene::AdvanceLastCharacter(engine); }, stream, rounds);
            worst = std::max(worst, r.Ratio());
            out << QStringLiteral("%1 %2 %3 %4 %5 %6\n")
                       .arg(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()), -9)
                       .arg(QLatin1String(Name(protocol)), -9)
                       .arg(datagrams, 9)
                       .arg(r.floorNs / 1000.0, 9, 'f', 1)
                       .arg(r.bodyNs / 1000.0, 9, 'f', 1)
                       .arg(r.Ratio(), 6, 'f', 3);
            out.flush();
        }
    }
    out << "\nworst ratio " << QString::number(worst, 'f', 3) << " (target <= 0.20)\n";
    SignsPerCore(out, rounds);
    Lateness(out, argc > 2 ? qMax(1, QString::fromLocal8Bit(argv[2]).toInt()) : 60);
    return 0;
}
