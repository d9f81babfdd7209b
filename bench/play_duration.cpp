// How long the play duration of a 256-character item takes to compute, for every entrance effect
// and continuous motion at three speeds. Then, for a typical item ("Welcome" in a 128x32 area,
// speed "1", hold 5 s, one play), the effects whose reported duration differs from the editor's
// formula, with both figures.
//
//   build/bin/play_duration            (QT_QPA_PLATFORM=offscreen on a headless machine)
#include "BenchClock.h"
#include "BenchScene.h"

#include "AttributeKeys.h"
#include "EffectTable.h"
#include "PlayDurationCalculator.h"
#include "RAnimationTextNode.h"
#include "TextRecords.h"

#include <QFont>
#include <QGuiApplication>

#include <algorithm>
#include <cstdio>

using namespace Ro::RNodeAnimationText;

namespace {

// Type 0 selects an entrance effect by index and any other type a continuous motion style (0 to 3
// in NameOf); SetUp and NameOf both branch on it.
struct Motion
{
    int type;
    int index;
};

// Repeats the sentence and cuts it to length; for 256 characters, five copies of the 52-character
// sentence give 260, trimmed to 256.
QString Text(int length)
{
    const QString words = QStringLiteral("Grand opening sale! 50% off everything, today only. ");
    QString text;
    while (text.size() < length)
        text += words;
    return text.left(length);
}

// The effect type is set first, then the index and speed go under the keys for that type; for
// example, Motion{1, 2} writes ContinueStyle 2 and ContinueSpeed.
void SetUp(RAnimationTextNode *node, const Motion &m, int speed)
{
    node->SetAttribute(Attr::EffectType, m.type, false);
    node->SetAttribute(m.type == 0 ? Attr::AnimationEffect : Attr::ContinueStyle, m.index, false);
    node->SetAttribute(m.type == 0 ? Attr::AnimationSpeed : Attr::ContinueSpeed, speed, false);
}

// A bench scene holding \a text in DejaVu Sans of 20 pixels instead of its line.
RAnimationTextNode *Holding(BenchScene &scene, const QString &text)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(20);
    TextRecords::Write(scene.node, text, font, Qt::white);
    return scene.node;
}

QString NameOf(const Motion &m)
{
    static const char *const motions[] = {"Left Shift", "Right Shift", "Up Shift", "Down Shift"};
    return m.type == 0
               ? QStringLiteral("%1 %2").arg(m.index).arg(QLatin1String(EffectTable::SourceName(m.index)))
               : QStringLiteral("motion %1 %2").arg(m.index).arg(QLatin1String(motions[m.index]));
}

// The editor's figure comes from the node's PlayValue alone, so it can be compared with what
// PlayDuration reports for the same settings.
int FormulaOf(RAnimationTextNode *node)
{
    return PlayDurationCalculator(node->PlayValue()).FormulaDuration();
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    // Thirty entrance effects followed by four motion styles, so 34 rows in each table.
    QList<Motion> motions;
    for (int effect = 0; effect < 30; ++effect)
        motions << Motion{0, effect};
    for (int style = 0; style < 4; ++style)
        motions << Motion{1, style};

    BenchScene scene(QSize(128, 32), false, true);
    RAnimationTextNode *node = Holding(scene, Text(256));
    // A duration is computed once before PageStarts is read; its size minus one is printed as the
    // page count.
    node->PlayDuration();
    std::printf("Play duration of a 256-character item in 128x32 (%d pages), CPU time per call:\n",
                int(node->PageStarts().size() - 1));
    std::printf("%-40s %12s %12s %12s\n", "", "speed 1/5", "speed 1", "speed 5");
    double slowest = 0;
    for (const Motion &m : qAsConst(motions)) {
        std::printf("%-40s", qPrintable(NameOf(m)));
        // The speed values 1, 5 and 9 appear under the headings "speed 1/5", "speed 1" and "speed
        // 5".
        for (int speed : {1, 5, 9}) {
            SetUp(node, m, speed);
            int sink = 0;
            const auto body = [&] { sink += node->PlayDuration(); };
            // One untimed call before CallsPerRound sizes the rounds.
            body();
            const double ns = BenchClock::NsPerCall(body, BenchClock::CallsPerRound(body));
            slowest = std::max(slowest, ns);
            std::printf(" %9.1f us", ns / 1000.0);
            // Testing the sink keeps the summed durations in use.
            if (sink == 42)
                std::puts("");
        }
        std::printf("\n");
    }
    std::printf("slowest: %.1f us\n\n", slowest / 1000.0);

    BenchScene typical(QSize(128, 32), true, true);
    RAnimationTextNode *welcome = Holding(typical, QStringLiteral("Welcome"));
    // The heading calls 50 a 5 s hold.
    welcome->SetAttribute(Attr::HoldTime, 50, false);
    std::printf("\"Welcome\" in 128x32, speed 1, hold 5 s, one play: durations that changed (ms)\n");
    std::printf("%-40s %10s %10s\n", "", "formula", "reported");
    for (const Motion &m : qAsConst(motions)) {
        // Speed 5 is the one the heading calls "speed 1".
        SetUp(welcome, m, 5);
        const int formula = FormulaOf(welcome);
        const int reported = welcome->PlayDuration();
        // Only effects whose figures disagree are printed, so an empty table means every duration
        // matched the formula.
        if (formula != reported)
            std::printf("%-40s %10d %10d\n", qPrintable(NameOf(m)), formula, reported);
    }
    return 0;
}
