// Cost of one engine tick (Advance) for a 20-character line, as a ratio to the floor measured in
// the same run: one copy of a frame of that size plus one drawPath of the same line's prebuilt path
// with the same brush and pen. The reference fly-in is measured with the whole line drawn (all but
// the last character at rest, the last one moving) and the left shift once the band covers the
// frame.
//
//   engine_advance [rounds]
#include "BenchClock.h"
#include "BenchFloor.h"
#include "BenchScene.h"

#include "EffectSteps.h"
#include "animationRealization.h"

#include <DrawNeonBg.h>

#include <QGuiApplication>
#include <QTextStream>

#include <algorithm>

using namespace Ro::RNodeAnimationText;

namespace {

struct Case
{
    QSize size;
    bool neon;
    bool gradient;
    bool continuous;
};

BenchClock::Result Run(const Case &c, int rounds)
{
    BenchScene scene(c.size, c.neon, c.gradient);
    scene.Play(c.continuous ? 1 : 0, 0, 5);
    animationRealization engine{EffectSteps::Table()};
    scene.Start(engine);

    BenchFloor floor(engine);
    // Both motions are held where the whole line shows: the fly-in with all but the last character
    // at rest, the left shift with the band scrolled by its own length (the text ends at the right
    // edge, the next repetition just enters there).
    const auto advance = [&] {
        if (c.continuous) {
            engine.currentChar = engine.totalTextWidth;
            engine.Advance();
        } else {
            BenchScene::AdvanceLastCharacter(engine);
        }
    };
    return BenchClock::Compare([&] { floor(); }, advance, rounds);
}

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // engine_advance [rounds [only]]: "only" picks one case by its number in the table, for profiling.
    const int rounds = argc > 1 ? qMax(3, QString::fromLocal8Bit(argv[1]).toInt()) : 15;
    const int only = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : -1;
    int number = 0;
    QTextStream out(stdout);
    out << "Advance of a 20-character line against its floor (frame copy + one drawPath), fastest of "
        << rounds << " alternating rounds\n\n";
    out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7\n")
               .arg(QStringLiteral("size"), -10)
               .arg(QStringLiteral("neon"), -5)
               .arg(QStringLiteral("fill"), -9)
               .arg(QStringLiteral("motion"), -11)
               .arg(QStringLiteral("floor us"), 9)
               .arg(QStringLiteral("tick us"), 9)
               .arg(QStringLiteral("ratio"), 6);
    const QSize sizes[] = {QSize(128, 32), QSize(256, 64), QSize(512, 128), QSize(1920, 1080)};
    double worst = 0;
    for (const QSize &size : sizes) {
        for (bool neon : {false, true}) {
            for (bool gradient : {false, true}) {
                for (bool continuous : {false, true}) {
                    if (only >= 0 && number++ != only)
                        continue;
                    const BenchClock::Result r = Run(Case{size, neon, gradient, continuous}, rounds);
                    const double ratio = r.Ratio();
                    worst = std::max(worst, ratio);
                    out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7\n")
                               .arg(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()), -10)
                               .arg(neon ? QStringLiteral("on") : QStringLiteral("off"), -5)
                               .arg(gradient ? QStringLiteral("gradient") : QStringLiteral("plain"), -9)
                               .arg(continuous ? QStringLiteral("left shift") : QStringLiteral("fly-in"), -11)
                               .arg(r.floorNs / 1000.0, 9, 'f', 1)
                               .arg(r.bodyNs / 1000.0, 9, 'f', 1)
                               .arg(ratio, 6, 'f', 2);
                    out.flush();
                }
            }
        }
    }
    out << "\nworst ratio " << QString::number(worst, 'f', 2) << " (target <= 1.20)\n";
    return 0;
}
