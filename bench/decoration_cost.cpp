// Cost of the glyphs' decoration: one engine tick (Advance) of the fly-in with the whole
// 20-character line drawn, as engine_advance measures it, with per-character colours, the stroke,
// each shadow style, and the stroke with each shadow, as a ratio to the same floor: one copy of a
// frame of that size plus one drawPath of the plain line's prebuilt path with its brush and pen.
// The first row, one colour without decoration, is engine_advance's own case: what every text
// without these settings costs.
//
//   decoration_cost [rounds]
#include "BenchClock.h"
#include "BenchFloor.h"
#include "BenchScene.h"

#include "AttributeKeys.h"
#include "Counts.h"
#include "EffectSteps.h"
#include "RAnimationTextNode.h"
#include "StoredValues.h"
#include "TextRecords.h"
#include "animationRealization.h"

#include <DrawNeonBg.h>
#include <RAppConfig.h>
#include <RList.h>

#include <QFont>
#include <QGuiApplication>
#include <QTextStream>

#include <algorithm>

using namespace Ro::RNodeAnimationText;

namespace {

struct Case
{
    const char *name;
    bool colours;
    bool stroke;
    int shadow; ///< -1: none
};

const Case Cases[] = {
    {"one colour", false, false, -1},
    {"three colours", true, false, -1},
    {"stroke", false, true, -1},
    {"Parallel Projection", false, false, ShadowStyle::ParallelProjection},
    {"Ahead Shadow", false, false, ShadowStyle::AheadShadow},
    {"Back shadow", false, false, ShadowStyle::BackShadow},
    {"Stereo Effect", false, false, ShadowStyle::StereoEffect},
    {"Reflection", false, false, ShadowStyle::Reflection},
    {"stroke + Parallel", false, true, ShadowStyle::ParallelProjection},
    {"stroke + Ahead", false, true, ShadowStyle::AheadShadow},
    {"stroke + Back", false, true, ShadowStyle::BackShadow},
    {"stroke + Stereo", false, true, ShadowStyle::StereoEffect},
    {"stroke + Reflection", false, true, ShadowStyle::Reflection},
};

// The line's three words in red, green and blue.
void ColourWords(RAnimationTextNode *node)
{
    const QRgb words[] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)};
    int word = 0;
    const QString &line = BenchScene::Line;
    Ro::RList *list = node->GetList(QLatin1String(Attr::TextAttribute));
    for (int i = 0; i < line.size() && i < list->Count(); ++i) {
        if (line.at(i) == QLatin1Char(' '))
            word = std::min(word + 1, 2);
        list->Items().at(i)->insert(Attr::Field::Color,
                                    QString::number(Ro::RAppConfig::ColorToInt(QColor(words[word]))));
    }
}

BenchClock::Result Run(const QSize &size, bool gradient, const Case &c, int rounds)
{
    // The floor: the plain line in one colour, as engine_advance measures it.
    BenchScene plain(size, false, gradient);
    animationRealization plainEngine{EffectSteps::Table()};
    plain.Start(plainEngine);
    BenchFloor floor(plainEngine);

    BenchScene scene(size, false, gradient);
    scene.Play(0, 0, 5);
    if (c.colours)
        ColourWords(scene.node);
    scene.node->SetAttribute(Attr::Stroke, c.stroke ? 1 : 0);
    scene.node->SetAttribute(Attr::CheckShadowEffect, c.shadow >= 0 ? 1 : 0);
    scene.node->SetAttribute(Attr::TextShadowBox, std::max(0, c.shadow));
    animationRealization engine{EffectSteps::Table()};
    scene.Start(engine);
    return BenchClock::Compare([&] { floor(); }, [&] { BenchScene::AdvanceLastCharacter(engine); }, rounds);
}

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int rounds = argc > 1 ? qMax(3, QString::fromLocal8Bit(argv[1]).toInt()) : 15;
    QTextStream out(stdout);
    out << "Fly-in tick of a 20-character line with decoration against its floor (frame copy + one drawPath "
           "of the plain line), fastest of "
        << rounds << " alternating rounds\n\n";
    out << QStringLiteral("%1 %2 %3 %4 %5 %6\n")
               .arg(QStringLiteral("size"), -9)
               .arg(QStringLiteral("fill"), -9)
               .arg(QStringLiteral("decoration"), -21)
               .arg(QStringLiteral("floor us"), 9)
               .arg(QStringLiteral("tick us"), 9)
               .arg(QStringLiteral("ratio"), 6);
    double worst = 0;
    for (const QSize &size : {QSize(128, 32), QSize(256, 64)}) {
        for (bool gradient : {false, true}) {
            for (const Case &c : Cases) {
                const BenchClock::Result r = Run(size, gradient, c, rounds);
                if (c.stroke && c.shadow >= 0 && size == QSize(256, 64))
                    worst = std::max(worst, r.Ratio());
                out << QStringLiteral("%1 %2 %3 %4 %5 %6\n")
                           .arg(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()), -9)
                           .arg(gradient ? QStringLiteral("gradient") : QStringLiteral("plain"), -9)
                           .arg(QLatin1String(c.name), -21)
                           .arg(r.floorNs / 1000.0, 9, 'f', 1)
                           .arg(r.bodyNs / 1000.0, 9, 'f', 1)
                           .arg(r.Ratio(), 6, 'f', 2);
                out.flush();
            }
        }
    }
    out << "\nworst ratio of stroke with a shadow at 256x64 " << QString::number(worst, 'f', 2)
        << " (target <= 2.00)\n";

    // Building the outlines once when a node starts: the longest text the editor keeps.
    BenchScene scene(QSize(256, 64), false, false);
    TextRecords::Write(scene.node, QString(Ro::RNodeAnimationText::Counts::TextLength, QLatin1Char('W')),
                       QFont(QStringLiteral("DejaVu Sans"), 30), Qt::white);
    scene.node->SetAttribute(Attr::Stroke, 1);
    scene.node->SetAttribute(Attr::CheckShadowEffect, 1);
    scene.node->SetAttribute(Attr::TextShadowBox, ShadowStyle::StereoEffect);
    animationRealization engine{EffectSteps::Table()};
    engine.InitFromNode(scene.node);
    const double startNs = BenchClock::NsPerCall([&] { engine.Start(); }, 3);
    out << "Start of 256 letters with stroke and Stereo Effect: " << QString::number(startNs / 1e6, 'f', 1)
        << " ms\n";
    return 0;
}
