// Cost of streaming one frame to a sign, as a ratio to the engine's own tick of the same frame:
// mapping through a serpentine wiring in GRB order, gamma, brightness and a current budget that
// scales the frame, cut into universes and packed for each protocol (the datagrams made, not sent:
// sending is the system's work and the same for any sender). The engine's tick is the reference
// fly-in of a 20-character line with the whole line drawn, as engine_advance measures it. Streaming
// should add at most a fifth of it. The "(none)" rows are the mapping and colour alone.
//
//   stream_cost [rounds]
#include "BenchClock.h"
#include "BenchScene.h"

#include "ArtNetEncoder.h"
#include "ColourCorrector.h"
#include "DdpEncoder.h"
#include "E131Encoder.h"
#include "PixelMapper.h"
#include "UniverseLayout.h"

#include "EffectSteps.h"
#include "animationRealization.h"

#include <QGuiApplication>
#include <QTextStream>

#include <algorithm>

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
    return 0;
}
