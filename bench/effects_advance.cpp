// Cost of one engine tick (Advance) of every entrance effect and every continuous motion for a
// 20-character line, as a ratio to the floor measured in the same run: one copy of a frame of that
// size plus one drawPath of the same line's prebuilt path at rest with the same brush and pen.
//
// Each play is first run through its first line (a continuous motion through its first pass) at
// speed 9, so that every tick steps, and the engine's state is recorded before every step. A step
// is then timed, like the floor, by replaying it over and over (restoring the recorded counters and
// random generator before each Advance):
//   full    the step that paints the most pixels (the middle one of a tie), where the whole line
//           shows;
//   own     the full step against its own picture as the floor: one frame copy plus one drawPath
//           of the path the step built, prebuilt; what is left above 1 is the step's own work.
//           Shown where the step's frame is exactly that one drawPath;
//   spread  8 steps spread evenly over the line, each timed on its own against the floor, summed.
// Replaying one frame is what the floor does too: drawing the same path again and again runs Qt's
// rasterizer faster than drawing frames that differ, so steps are never mixed within one timing.
// A play whose step draws nothing is listed as such.
//
// Above the floor, a step pays for building its path (the floor's is prebuilt, and Qt converts it
// for the rasterizer once) and for what its picture costs to fill: glyphs scaled up, turned upside
// down or drawn through a painter transform cost more than the line at rest.
//
//   effects_advance [--rounds n] [--neon] [--gradient] [--play n] [--size WxH]
#include "BenchClock.h"
#include "BenchFloor.h"
#include "BenchScene.h"

#include "ContinuousMotion.h"
#include "EffectSteps.h"
#include "EffectTable.h"
#include "animationRealization.h"

#include <DrawNeonBg.h>

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QTextStream>

#include <algorithm>
#include <optional>

using namespace Ro::RNodeAnimationText;

namespace {

constexpr int PlaySpeed = Speed::Fastest;
constexpr int Samples = 8;
constexpr int StepLimit = 40000;

// The engine's state before a step: restoring it replays that step.
struct Counters
{
    int progress, turnProgress, currentChar, reverseChar, currentLine, heldLine, passes, holdTicks, tickCount,
        continueState, colourPhase;
    float scrollOffset;
    bool moving, passEnded, finished;
    QRandomGenerator random;

    static Counters Of(const animationRealization &e)
    {
        return {e.progress, e.turnProgress, e.currentChar, e.reverseChar,   e.currentLine, e.heldLine,
                e.passes,   e.holdTicks,    e.tickCount,   e.continueState, e.colourPhase, e.scrollOffset,
                e.moving,   e.passEnded,    e.finished,    e.random};
    }

    void Restore(animationRealization &e) const
    {
        e.progress = progress;
        e.turnProgress = turnProgress;
        e.currentChar = currentChar;
        e.reverseChar = reverseChar;
        e.currentLine = currentLine;
        e.heldLine = heldLine;
        e.passes = passes;
        e.holdTicks = holdTicks;
        e.tickCount = tickCount;
        e.continueState = continueState;
        e.colourPhase = colourPhase;
        e.scrollOffset = scrollOffset;
        e.moving = moving;
        e.passEnded = passEnded;
        e.finished = finished;
        e.random = random;
    }
};

struct Recording
{
    QVector<Counters> before; ///< the state before each step
    QVector<qint64> painted;  ///< pixels each step changed from the background (every 4th row)
};

qint64 PaintedPixels(const QImage &frame, const QImage &background)
{
    qint64 painted = 0;
    for (int y = 0; y < frame.height(); y += 4) {
        const auto *row = reinterpret_cast<const quint32 *>(frame.constScanLine(y));
        const auto *back = reinterpret_cast<const quint32 *>(background.constScanLine(y));
        for (int x = 0; x < frame.width(); ++x)
            painted += row[x] != back[x];
    }
    return painted;
}

// Runs the first line (or the first pass of a motion) step by step.
Recording Record(animationRealization &e, const QImage &background)
{
    Recording r;
    for (int n = 0; n < StepLimit; ++n) {
        const Counters before = Counters::Of(e);
        const int phase = e.colourPhase;
        e.Advance();
        if (e.colourPhase == phase)
            break; // the step draws nothing
        r.before.append(before);
        r.painted.append(PaintedPixels(e.frame, background));
        if (e.currentLine != before.currentLine || e.passEnded)
            break;
    }
    return r;
}

// The step painting the most pixels; the middle one of those that tie.
int FullStep(const Recording &r)
{
    const qint64 most = *std::max_element(r.painted.cbegin(), r.painted.cend());
    QVector<int> tied;
    for (int i = 0; i < r.painted.size(); ++i) {
        if (r.painted.at(i) == most)
            tied.append(i);
    }
    return tied.at(tied.size() / 2);
}

// Times the step recorded in \a state against the floor.
BenchClock::Result Replay(animationRealization &engine, BenchFloor &floor, const Counters &state, int rounds)
{
    return BenchClock::Compare([&] { floor(); },
                               [&] {
                                   state.Restore(engine);
                                   engine.Advance();
                               },
                               rounds);
}

struct Figures
{
    double floorNs;
    double fullNs;
    std::optional<double> ownRatio;
    double spreadFloorNs;
    double spreadNs;
    int steps;
};

std::optional<Figures> Measure(const QSize &size, bool neon, bool gradient, int effectType, int index,
                               int rounds)
{
    BenchScene scene(size, neon, gradient);
    scene.Play(effectType, index, PlaySpeed);
    animationRealization engine{EffectSteps::Table()};
    scene.Start(engine);
    BenchFloor floor(engine);
    // The floor drew a hold frame: back to the start of the line.
    engine.Start();
    engine.neonDrawer->StopTimerDraw();

    engine.PrepareBackground();
    const QImage background = engine.frame.copy();
    const Recording recording = Record(engine, background);
    if (recording.before.isEmpty())
        return std::nullopt;

    const Counters &fullStep = recording.before.at(FullStep(recording));
    const BenchClock::Result full = Replay(engine, floor, fullStep, rounds);
    Figures figures{full.floorNs, full.bodyNs, std::nullopt, 0, 0, int(recording.before.size())};

    fullStep.Restore(engine);
    engine.Advance();
    const QImage stepFrame = engine.frame.copy();
    BenchFloor own(engine, engine.framePath);
    own();
    if (own.Frame() == stepFrame)
        figures.ownRatio = Replay(engine, own, fullStep, rounds).Ratio();

    const int steps = recording.before.size();
    for (int s = 0; s < Samples; ++s) {
        const int step = int(qint64(steps - 1) * s / (Samples - 1));
        const BenchClock::Result r = Replay(engine, floor, recording.before.at(step), rounds);
        figures.spreadFloorNs += r.floorNs;
        figures.spreadNs += r.bodyNs;
    }
    return figures;
}

QString PlayName(int effectType, int index)
{
    static const char *const motions[ContinuousMotion::Count] = {"Left Shift", "Right Shift", "Up Shift",
                                                                 "Down Shift"};
    if (effectType == 1)
        return QStringLiteral("m%1 %2").arg(index).arg(QLatin1String(motions[index]));
    return QStringLiteral("%1 %2").arg(index, 2).arg(QLatin1String(EffectTable::SourceName(index)));
}

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption roundsOption(QStringLiteral("rounds"), QStringLiteral("Rounds (5)."),
                                          QStringLiteral("n"), QStringLiteral("5"));
    const QCommandLineOption neonOption(QStringLiteral("neon"), QStringLiteral("Neon background on."));
    const QCommandLineOption gradientOption(QStringLiteral("gradient"),
                                            QStringLiteral("Linear gradient fill."));
    const QCommandLineOption playOption(QStringLiteral("play"),
                                        QStringLiteral("Only effect n (0..29), or motion n - 30 (30..33)."),
                                        QStringLiteral("n"));
    const QCommandLineOption sizeOption(QStringLiteral("size"),
                                        QStringLiteral("Only this area size (256x64 and 1920x1080)."),
                                        QStringLiteral("WxH"));
    parser.addOptions({roundsOption, neonOption, gradientOption, playOption, sizeOption});
    parser.process(app);
    const int rounds = qMax(3, parser.value(roundsOption).toInt());
    const bool neon = parser.isSet(neonOption);
    const bool gradient = parser.isSet(gradientOption);
    const int only = parser.isSet(playOption) ? parser.value(playOption).toInt() : -1;
    QVector<QSize> sizes{QSize(256, 64), QSize(1920, 1080)};
    if (parser.isSet(sizeOption)) {
        const QStringList wh = parser.value(sizeOption).split(QLatin1Char('x'));
        if (wh.size() == 2)
            sizes = {QSize(wh.at(0).toInt(), wh.at(1).toInt())};
    }

    QTextStream out(stdout);
    out << "Advance of a 20-character line against its floor (frame copy + one drawPath), speed " << PlaySpeed
        << ", neon " << (neon ? "on" : "off") << ", " << (gradient ? "gradient" : "plain")
        << " fill, fastest of " << rounds << " alternating rounds\n\n";
    out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9\n")
               .arg(QStringLiteral("size"), -10)
               .arg(QStringLiteral("play"), -40)
               .arg(QStringLiteral("steps"), 6)
               .arg(QStringLiteral("floor us"), 9)
               .arg(QStringLiteral("full us"), 9)
               .arg(QStringLiteral("ratio"), 6)
               .arg(QStringLiteral("own"), 5)
               .arg(QStringLiteral("spread us"), 9)
               .arg(QStringLiteral("ratio"), 6);
    out.flush();

    double worst = 0;
    QString worstPlay;
    double worstSpread = 0;
    QString worstSpreadPlay;
    for (const QSize &size : qAsConst(sizes)) {
        for (int play = 0; play < EffectTable::Count + ContinuousMotion::Count; ++play) {
            if (only >= 0 && play != only)
                continue;
            const int effectType = play < EffectTable::Count ? 0 : 1;
            const int index = effectType == 0 ? play : play - EffectTable::Count;
            const QString sizeText = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
            const std::optional<Figures> f = Measure(size, neon, gradient, effectType, index, rounds);
            out << QStringLiteral("%1 %2 ").arg(sizeText, -10).arg(PlayName(effectType, index), -40);
            if (!f) {
                out << "draws nothing\n";
                out.flush();
                continue;
            }
            const double fullRatio = f->fullNs / f->floorNs;
            const double spreadRatio = f->spreadNs / f->spreadFloorNs;
            const QString playText = sizeText + QLatin1Char(' ') + PlayName(effectType, index);
            if (fullRatio > worst) {
                worst = fullRatio;
                worstPlay = playText;
            }
            if (spreadRatio > worstSpread) {
                worstSpread = spreadRatio;
                worstSpreadPlay = playText;
            }
            out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7\n")
                       .arg(f->steps, 6)
                       .arg(f->floorNs / 1000.0, 9, 'f', 1)
                       .arg(f->fullNs / 1000.0, 9, 'f', 1)
                       .arg(fullRatio, 6, 'f', 2)
                       .arg(f->ownRatio ? QString::number(*f->ownRatio, 'f', 2) : QStringLiteral("-"), 5)
                       .arg(f->spreadNs / Samples / 1000.0, 9, 'f', 1)
                       .arg(spreadRatio, 6, 'f', 2);
            out.flush();
        }
    }
    out << "\nworst full ratio " << QString::number(worst, 'f', 2) << " (" << worstPlay << ")"
        << "\nworst spread ratio " << QString::number(worstSpread, 'f', 2) << " (" << worstSpreadPlay << ")"
        << "\ntarget <= 1.20\n";
    return 0;
}
