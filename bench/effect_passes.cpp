// Mean cost of an effect step over a whole pass of a 20-character line, as a ratio to the floor
// measured in the same run: one copy of a frame of that size plus one drawPath of the line at rest
// with the same brush and pen. Every entrance effect plays whole passes (the fastest speed, no
// hold), so the figure averages every picture of its line; effects_advance times single steps.
//
//   effect_passes [rounds]
#include "BenchClock.h"
#include "BenchFloor.h"
#include "BenchScene.h"

#include "EffectSteps.h"
#include "EffectTable.h"
#include "RAnimationTextNode.h"
#include "animationRealization.h"

#include <QGuiApplication>
#include <QTextStream>

#include <algorithm>
#include <limits>

using namespace Ro::RNodeAnimationText;

namespace {

// Thread time of one step, averaged over a pass.
double NsPerStepOfAPass(animationRealization &engine)
{
    engine.Start();
    int steps = 0;
    const double ns = BenchClock::NsPerCall(
        [&] {
            while (engine.passes == 0) {
                engine.Advance();
                ++steps;
            }
        },
        1);
    return ns / std::max(1, steps);
}

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int rounds = argc > 1 ? qMax(1, QString::fromLocal8Bit(argv[1]).toInt()) : 3;
    QTextStream out(stdout);
    out << "Mean effect step over a pass of a 20-character line against its floor (frame copy + one "
           "drawPath), fastest of "
        << rounds << " passes\n\n";
    out << QStringLiteral("%1 %2 %3 %4 %5\n")
               .arg(QStringLiteral("size"), -10)
               .arg(QStringLiteral("effect"), 6)
               .arg(QStringLiteral("floor us"), 9)
               .arg(QStringLiteral("step us"), 9)
               .arg(QStringLiteral("ratio"), 6);
    for (const QSize &size : {QSize(128, 32), QSize(512, 128), QSize(1920, 1080)}) {
        for (int effect = 0; effect < EffectTable::Count; ++effect) {
            BenchScene scene(size, false, false);
            scene.Play(0, effect, 9);
            animationRealization engine{EffectSteps::Table()};
            engine.InitFromNode(scene.node);
            engine.Start();
            BenchFloor floor(engine);
            const int floorCalls = BenchClock::CallsPerRound([&] { floor(); });
            double floorNs = std::numeric_limits<double>::max();
            double stepNs = std::numeric_limits<double>::max();
            for (int r = 0; r < rounds; ++r) {
                floorNs = std::min(floorNs, BenchClock::NsPerCall([&] { floor(); }, floorCalls));
                stepNs = std::min(stepNs, NsPerStepOfAPass(engine));
            }
            out << QStringLiteral("%1 %2 %3 %4 %5\n")
                       .arg(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()), -10)
                       .arg(effect, 6)
                       .arg(floorNs / 1000.0, 9, 'f', 1)
                       .arg(stepNs / 1000.0, 9, 'f', 1)
                       .arg(stepNs / floorNs, 6, 'f', 2);
            out.flush();
        }
    }
    return 0;
}
