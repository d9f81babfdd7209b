// The whole-line oscillations: how many steps a line takes, where the characters stand in chosen
// steps, and how the lines of a longer text are played and held in turn.
#include "BoxLine.h"
#include "BoxLinesInTurn.h"

#include "EffectFrame.h"

#include <QtTest>

#include <algorithm>
#include <cmath>

using namespace Ro::RNodeAnimationText;

using IntVector = QVector<int>;
using BoxList = QVector<QRectF>;

// Each private slot is one test; the _data slots fill rows for the slot of the same name, and most
// tests build a BoxLine and read the characters' boxes from the frame it drew.
class tst_lineOscillations : public QObject
{
    Q_OBJECT

private slots:
    void stepsPerLine_data();
    void stepsPerLine();
    void waveTravelsAlongTheLine_data();
    void waveTravelsAlongTheLine();
    void swingSwaysByTheFirstCharactersWidth_data();
    void swingSwaysByTheFirstCharactersWidth();
    void pulseGrowsUpAndToTheRight_data();
    void pulseGrowsUpAndToTheRight();
    void trembleJittersByAtMostFourPixels();
    void trembleReplaysWithTheSameSeed();
    void rotationTurnsAboutTheMiddleOfTheBox_data();
    void rotationTurnsAboutTheMiddleOfTheBox();
    void angleOfRotationTurnsAboutTheBaselineMiddle_data();
    void angleOfRotationTurnsAboutTheBaselineMiddle();
    void overallAmplificationWidensEachCharacterToItsWidth();
    void overallAmplificationDrawsCharactersWithoutWidthUnscaled();
    void repeatedFallsCycleThroughTheHeights_data();
    void repeatedFallsCycleThroughTheHeights();
    void textZoomScalesTheLineAboutItsMiddle_data();
    void textZoomScalesTheLineAboutItsMiddle();
    void shakeRocksOnTheBottomCorners_data();
    void shakeRocksOnTheBottomCorners();
    void everyLineIsPlayedAndHeldInTurn_data();
    void everyLineIsPlayedAndHeldInTurn();
};

namespace {

// Effect indices of the whole-line oscillations, passed to BoxLine and to BoxLinesInTurn.
enum Effect {
    Wave = 5,
    Swing = 6,
    Pulse = 7,
    Tremble = 8,
    Rotation = 11,
    Angle = 13,
    Amplification = 21,
    Falls = 23,
    Zoom = 28,
    Shake = 29
};

// Lists every enum value so everyLineIsPlayedAndHeldInTurn_data can make one row for each effect.
const Effect Family[] = {Wave, Swing, Pulse, Tremble, Rotation, Angle, Amplification, Falls, Zoom, Shake};

// H = 32, M = 20, d = 4: the baseline rests at y = 16 + 10 - 4 = 22.
constexpr int RestY = 22;

// Only the widths are set; every other layout field keeps its default, and the RestY arithmetic
// above assumes those defaults.
BoxLine::Layout Widths(const IntVector &widths)
{
    BoxLine::Layout layout;
    layout.widths = widths;
    return layout;
}

} // namespace

// Registers the box list with Qt's meta-type system so it can be held in a QVariant.
Q_DECLARE_METATYPE(BoxList)

void tst_lineOscillations::stepsPerLine_data()
{
    QTest::addColumn<int>("effect");
    QTest::addColumn<IntVector>("widths");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("steps");

    // Four characters, each 10 wide.
    const IntVector four(4, 10);
    // The wave ends once p - L*step exceeds 103.
    QTest::newRow("wave, 4 characters, step 1") << int(Wave) << four << 1 << 108;
    // At step 5, 25 steps give p = 125 and 125 - 20 = 105 > 103; 24 steps give 100.
    QTest::newRow("wave, 4 characters, step 5") << int(Wave) << four << 5 << 25;
    QTest::newRow("wave, 1 character, step 1") << int(Wave) << IntVector{10} << 1 << 105;
    QTest::newRow("swing, step 1") << int(Swing) << four << 1 << 361;
    // Swing, rotation, angle and shake end once p > 360: 73 * 5 = 365, while 72 * 5 = 360 is not
    // enough.
    QTest::newRow("swing, step 5") << int(Swing) << four << 5 << 73;
    // Ends at p = 360 itself.
    QTest::newRow("pulse, step 1") << int(Pulse) << four << 1 << 360;
    QTest::newRow("pulse, step 5") << int(Pulse) << four << 5 << 72;
    // The pulse ends at p >= 360: 45 * 8 = 360.
    QTest::newRow("pulse, step 8") << int(Pulse) << four << 8 << 45;
    // Counts frames, whatever the step.
    QTest::newRow("tremble, step 1") << int(Tremble) << four << 1 << 61;
    QTest::newRow("tremble, step 9") << int(Tremble) << four << 9 << 61;
    QTest::newRow("rotation, step 1") << int(Rotation) << four << 1 << 361;
    QTest::newRow("rotation, step 5") << int(Rotation) << four << 5 << 73;
    QTest::newRow("angle of rotation, step 1") << int(Angle) << four << 1 << 361;
    QTest::newRow("angle of rotation, step 5") << int(Angle) << four << 5 << 73;
    // Ends once p passes the widest character, 30.
    QTest::newRow("amplification, step 1") << int(Amplification) << IntVector{10, 20, 30} << 1 << 31;
    // At step 4, 8 steps give 32 > 30 and 7 give 28.
    QTest::newRow("amplification, step 4") << int(Amplification) << IntVector{10, 20, 30} << 4 << 8;
    QTest::newRow("repeated falls, step 1") << int(Falls) << four << 1 << 101;
    // The falls end above 100: 21 * 5 = 105, while 20 * 5 = 100 is not enough.
    QTest::newRow("repeated falls, step 5") << int(Falls) << four << 5 << 21;
    QTest::newRow("text zoom, step 1") << int(Zoom) << four << 1 << 241;
    // The zoom ends above 240: 49 * 5 = 245, while 48 * 5 = 240 is not enough.
    QTest::newRow("text zoom, step 5") << int(Zoom) << four << 5 << 49;
    QTest::newRow("shake, step 1") << int(Shake) << four << 1 << 361;
    QTest::newRow("shake, step 5") << int(Shake) << four << 5 << 73;
}

void tst_lineOscillations::stepsPerLine()
{
    QFETCH(int, effect);
    QFETCH(IntVector, widths);
    QFETCH(int, step);
    QFETCH(int, steps);
    BoxLine line(effect, Widths(widths));
    animationRealization &e = line.engine;
    // A single line holding every character: it starts at 0 and ends at the character count.
    QCOMPARE(e.lineStarts, QList<int>({0, int(widths.size())}));
    // "Angle of rotation" counts in turnProgress and leaves progress alone; the others the reverse.
    int &counter = effect == Angle ? e.turnProgress : e.progress;
    const int &other = effect == Angle ? e.progress : e.turnProgress;
    // Tremble counts frames, so its increment is 1 whatever the step.
    const int increment = effect == Tremble ? 1 : step;

    // n runs from 1 to steps - 1, leaving out only the step that ends the line.
    for (int n = 1; n < steps; ++n) {
        line.Step(step);
        QVERIFY2(!e.passEnded, qPrintable(QStringLiteral("ended after %1 steps").arg(n)));
        QCOMPARE(counter, n * increment);
        QCOMPARE(e.colourPhase, n);
        // Every step shows the whole line.
        QCOMPARE(line.Boxes().size(), widths.size());
    }
    line.Step(step);
    QVERIFY(e.passEnded);
    QCOMPARE(e.passes, 1);
    QVERIFY(e.finished);
    QCOMPARE(e.currentLine, 1);
    QCOMPARE(e.heldLine, 1);
    QCOMPARE(counter, 0);
    QCOMPARE(other, 0);
    QVERIFY(e.moving); // no hold time

    // The next pass starts over.
    line.Step(step);
    // After the pass, the first step raises the counter from 0 by one increment without ending
    // anything.
    QVERIFY(!e.passEnded);
    QCOMPARE(counter, increment);
    QCOMPARE(e.passes, 1);
}

void tst_lineOscillations::waveTravelsAlongTheLine_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<IntVector>("firstBaselines");

    // A = (H + d - M)/2 = 8; the baseline of character k is trunc(24 + 8 sin((p - k*step)/10.3)).
    QTest::newRow("step 1") << 1 << IntVector{24, 23, 22, 21};
    // Step 5 traced: for character 1, 24 + 8 sin(-5/10.3) = 20.27, which is cut to 20.
    QTest::newRow("step 5") << 5 << IntVector{24, 20, 17, 16};
}

// Every frame must keep each character at x 10k with a 10 high box, on a whole-number baseline
// within the frame; in the end, each character must show the baseline its left neighbour had one
// step of p earlier.
void tst_lineOscillations::waveTravelsAlongTheLine()
{
    QFETCH(int, step);
    QFETCH(IntVector, firstBaselines);
    BoxLine line(Wave, Widths(IntVector(4, 10)));
    animationRealization &e = line.engine;

    // Baselines of each character by p.
    QVector<QMap<int, double>> baselines(4);
    while (!e.passEnded) {
        // p is read before Step because the frame a step draws uses the counter value from before
        // its increase.
        const int p = e.progress;
        line.Step(step);
        const BoxList boxes = line.Boxes();
        QCOMPARE(boxes.size(), 4);
        for (int k = 0; k < 4; ++k) {
            QCOMPARE(boxes.at(k).left(), 10.0 * k);
            QCOMPARE(boxes.at(k).height(), 10.0);
            const double y = boxes.at(k).bottom();
            // Between the glyph top at the frame top (M - d = 16) and the frame bottom.
            QVERIFY2(y >= 16 && y <= 32, qPrintable(QString::number(y)));
            // Equal to its truncation, so the baseline is a whole number.
            QCOMPARE(y, std::trunc(y));
            baselines[k][p] = y;
        }
        if (p == 0) {
            for (int k = 0; k < 4; ++k)
                QCOMPARE(baselines[k][0], double(firstBaselines.at(k)));
        }
    }
    // Each character repeats the motion of the one before, one step of p later.
    for (int k = 1; k < 4; ++k) {
        for (auto it = baselines[k].cbegin(); it != baselines[k].cend(); ++it) {
            // Keys below step have no earlier value in the neighbour's map.
            if (it.key() - step >= 0)
                QCOMPARE(it.value(), baselines[k - 1].value(it.key() - step));
        }
    }
    // The crest, 24 + 8 sin(16/10.3) = 31.999 (or 31.95 at p = 15), is cut to 31.
    QCOMPARE(baselines[0].value(step == 1 ? 16 : 15), 31.0);
}

void tst_lineOscillations::swingSwaysByTheFirstCharactersWidth_data()
{
    QTest::addColumn<int>("p");
    QTest::newRow("p 0, at rest") << 0;
    QTest::newRow("p 31, leaning left") << 31;
    QTest::newRow("p 94, leaning right") << 94;
}

// At p 31, s = sin(1.55) is about 1, so the base moves 3 right and the top 7 left: character 0
// spans about -7 to 9. At p 94, s is about -1 and it spans -3 to 13.
void tst_lineOscillations::swingSwaysByTheFirstCharactersWidth()
{
    QFETCH(int, p);
    // The first character is 6 wide: every character moves by 3*s, its top by a further -10*s.
    BoxLine line(Swing, Widths({6, 10, 14}));
    line.StepAt(p);
    const double s = std::sin(p / 20.0);
    const BoxList boxes = line.Boxes();
    QCOMPARE(boxes.size(), 3);
    const int restX[] = {0, 6, 16};
    const int width[] = {6, 10, 14};
    for (int i = 0; i < 3; ++i) {
        const double topShift = 3 * s - 10 * s;
        const double baseShift = 3 * s;
        // A sheared box reaches from its smaller shift to its larger one, while the baseline and
        // the top stay at the same height.
        const QRectF expected(QPointF(restX[i] + qMin(topShift, baseShift), RestY - 10),
                              QPointF(restX[i] + width[i] + qMax(topShift, baseShift), RestY));
        QVERIFY2(BoxLine::Near(boxes.at(i), expected, 1e-4),
                 BoxLine::Mismatch(boxes.at(i), expected).constData());
    }
}

void tst_lineOscillations::pulseGrowsUpAndToTheRight_data()
{
    QTest::addColumn<int>("p");
    QTest::addColumn<double>("factor");
    QTest::newRow("p 0") << 0 << 1.0;
    QTest::newRow("p 45") << 45 << 1.353533;
    QTest::newRow("p 90, largest") << 90 << 1.5;
    QTest::newRow("p 180, back at rest") << 180 << 1.000116;
    QTest::newRow("p 270, largest again") << 270 << 1.5;
}

// Each character grows from the left end of its own baseline, not from the line's start: at p 90
// character 1 spans x 10 to 25 and y 7 to 22.
void tst_lineOscillations::pulseGrowsUpAndToTheRight()
{
    QFETCH(int, p);
    QFETCH(double, factor);
    BoxLine line(Pulse, Widths({10, 10}));
    line.StepAt(p);
    const BoxList boxes = line.Boxes();
    QCOMPARE(boxes.size(), 2);
    for (int i = 0; i < 2; ++i) {
        // About the left end of the baseline.
        const QRectF expected(10 * i, RestY - 10 * factor, 10 * factor, 10 * factor);
        QVERIFY2(BoxLine::Near(boxes.at(i), expected, 1e-5),
                 BoxLine::Mismatch(boxes.at(i), expected).constData());
    }
}

// Every horizontal and vertical offset of every character must be r times sin(q) for some r from 0
// to 4 and q from 0 to 7; Step(9) still needs 61 steps because the tremble ignores the step size.
void tst_lineOscillations::trembleJittersByAtMostFourPixels()
{
    BoxLine line(Tremble, Widths(IntVector(4, 10)));
    animationRealization &e = line.engine;
    // The offsets are r*sin(q) for r in 0..4 and q in 0..7 (radians).
    QVector<double> offsets;
    for (int r = 0; r < 5; ++r)
        for (int q = 0; q < 8; ++q)
            offsets << r * double(float(std::sin(q)));
    const auto isOffset = [&](double d) {
        return std::any_of(offsets.cbegin(), offsets.cend(),
                           [d](double o) { return std::abs(o - d) < 1e-4; });
    };
    QSet<QPair<double, double>> seen;
    int steps = 0;
    while (!e.passEnded) {
        line.Step(9);
        ++steps;
        const BoxList boxes = line.Boxes();
        QCOMPARE(boxes.size(), 4);
        for (int k = 0; k < 4; ++k) {
            QCOMPARE(boxes.at(k).size(), QSizeF(10, 10));
            const double dx = boxes.at(k).left() - 10 * k;
            const double dy = boxes.at(k).bottom() - RestY;
            QVERIFY2(isOffset(dx), qPrintable(QString::number(dx)));
            QVERIFY2(isOffset(dy), qPrintable(QString::number(dy)));
            seen.insert(qMakePair(dx, dy));
        }
    }
    QCOMPARE(steps, 61);
    // More than 10 distinct offset pairs show that the characters really move.
    QVERIFY(seen.size() > 10); // it does jitter
}

void tst_lineOscillations::trembleReplaysWithTheSameSeed()
{
    BoxLine line(Tremble, Widths(IntVector(4, 10)));
    animationRealization &e = line.engine;
    // Reseeds the engine's random generator, then records the boxes of five steps.
    const auto frames = [&](quint32 seed) {
        e.random.seed(seed);
        QVector<BoxList> played;
        for (int n = 0; n < 5; ++n) {
            line.Step();
            played << line.Boxes();
        }
        return played;
    };
    const QVector<BoxList> first = frames(7);
    // The second run starts five steps later than the first, so the match shows the boxes of these
    // steps follow the seed, not the counter.
    QCOMPARE(frames(7), first);
    QVERIFY(frames(8) != first);
}

void tst_lineOscillations::rotationTurnsAboutTheMiddleOfTheBox_data()
{
    QTest::addColumn<int>("p");
    QTest::newRow("p 0") << 0;
    QTest::newRow("p 90") << 90;
    QTest::newRow("p 180") << 180;
    QTest::newRow("p 270") << 270;
    QTest::newRow("p 30") << 30;
}

// Each box is the 10 high glyph box turned by p degrees about (w/2, -10.5), the middle of a 21
// high box, then placed at its rest x on the baseline 22.5.
void tst_lineOscillations::rotationTurnsAboutTheMiddleOfTheBox()
{
    QFETCH(int, p);
    // M = 21: the pivot is (w/2, -10.5) and the baseline rests at exactly 16 + 10.5 - 4 = 22.5.
    BoxLine::Layout layout = Widths({10, 16});
    // An odd maximum height makes the pivot and the baseline fall on half pixels.
    layout.maxHeight = 21;
    BoxLine line(Rotation, layout);
    line.StepAt(p);
    const BoxList boxes = line.Boxes();
    QCOMPARE(boxes.size(), 2);
    const int restX[] = {0, 10};
    const int width[] = {10, 16};
    for (int i = 0; i < 2; ++i) {
        const QRectF expected = BoxLine::TurnedBox(QRectF(0, -10, width[i], 10), p,
                                                   QPointF(0.5 * width[i], -10.5), QPointF(restX[i], 22.5));
        QVERIFY2(BoxLine::Near(boxes.at(i), expected, 1e-6),
                 BoxLine::Mismatch(boxes.at(i), expected).constData());
    }
}

void tst_lineOscillations::angleOfRotationTurnsAboutTheBaselineMiddle_data()
{
    QTest::addColumn<int>("turn");
    QTest::newRow("0") << 0;
    QTest::newRow("90") << 90;
    QTest::newRow("180, hanging below the baseline") << 180;
    QTest::newRow("300") << 300;
}

// turnProgress is set by hand and progress set to 1000, which must survive the step; the box turns
// about the middle of its baseline, so at 180 degrees it hangs below the line.
void tst_lineOscillations::angleOfRotationTurnsAboutTheBaselineMiddle()
{
    QFETCH(int, turn);
    BoxLine line(Angle, Widths({10, 16}));
    animationRealization &e = line.engine;
    e.turnProgress = turn;
    e.progress = 1000; // not its counter
    line.Step();
    const BoxList boxes = line.Boxes();
    QCOMPARE(boxes.size(), 2);
    const int restX[] = {0, 10};
    const int width[] = {10, 16};
    for (int i = 0; i < 2; ++i) {
        const QRectF expected = BoxLine::TurnedBox(QRectF(0, -10, width[i], 10), turn,
                                                   QPointF(0.5 * width[i], 0), QPointF(restX[i], RestY));
        QVERIFY2(BoxLine::Near(boxes.at(i), expected, 1e-6),
                 BoxLine::Mismatch(boxes.at(i), expected).constData());
    }
    // One step draws at turn, then raises turnProgress by the default step of 1.
    QCOMPARE(e.turnProgress, turn + 1);
    QCOMPARE(e.progress, 1000);
}

// Each character's width is min(p, its own width): at p 25 the widths are 10, 20 and 25, and the
// third box still starts at x 30, so it widens to the right.
void tst_lineOscillations::overallAmplificationWidensEachCharacterToItsWidth()
{
    BoxLine line(Amplification, Widths({10, 20, 30}));
    const auto widths = [&] {
        QVector<double> w;
        for (const QRectF &box : line.Boxes()) {
            // Rounding to four decimals removes float noise from the scale.
            w << std::round(box.width() * 1e4) / 1e4; // the scale is a float
            if (box.height() != 10 || box.bottom() != RestY)
                w << -1; // only the width changes
        }
        return w;
    };
    // Each character widens from the left end of its baseline and is unscaled from its own width on.
    line.StepAt(0);
    QCOMPARE(widths(), QVector<double>({0, 0, 0}));
    line.StepAt(10);
    QCOMPARE(widths(), QVector<double>({10, 10, 10}));
    line.StepAt(25);
    QCOMPARE(widths(), QVector<double>({10, 20, 25}));
    QCOMPARE(line.Boxes().at(2).left(), 30.0);
    line.StepAt(30);
    QCOMPARE(widths(), QVector<double>({10, 20, 30}));
}

// The first character claims no width, so it is drawn unscaled at its rest box at both p 0 and p
// 5, while the second grows to width p.
void tst_lineOscillations::overallAmplificationDrawsCharactersWithoutWidthUnscaled()
{
    // The first character claims no width but has an 8 wide outline.
    BoxLine line(Amplification, Widths({0, 10}));
    // The outline is replaced after the engine is built, so only its drawn outline is 8 wide.
    line.engine.glyphPaths[0] = BoxLine::Glyph(8);
    for (int p : {0, 5}) {
        line.StepAt(p);
        const BoxList boxes = line.Boxes();
        QCOMPARE(boxes.size(), 2);
        QCOMPARE(boxes.at(0), BoxLine::RestBox(8, 0, RestY));
        QCOMPARE(boxes.at(1).width(), double(p));
    }
}

// With one character the heights cycle with period 3: p 3 repeats p 0. With three characters there
// are five heights, 32 down to 16 in steps of 4, and character k takes the one at (p + k) mod 5:
// at p 3 that is 20, 16, 32, and 100 mod 5 = 0 repeats p 0.
void tst_lineOscillations::repeatedFallsCycleThroughTheHeights_data()
{
    QTest::addColumn<int>("characters");
    QTest::addColumn<int>("p");
    QTest::addColumn<IntVector>("baselines");

    // One character: A = (H + d - M)/2 = 8, heights (M - d) + 2A, + A, + 0.
    QTest::newRow("1 character, p 0") << 1 << 0 << IntVector{32};
    QTest::newRow("1 character, p 1") << 1 << 1 << IntVector{24};
    QTest::newRow("1 character, p 2") << 1 << 2 << IntVector{16};
    QTest::newRow("1 character, p 3") << 1 << 3 << IntVector{32};
    // Three characters: A = 16/4 = 4, five heights, each character one ahead of the one before.
    QTest::newRow("3 characters, p 0") << 3 << 0 << IntVector{32, 28, 24};
    QTest::newRow("3 characters, p 3") << 3 << 3 << IntVector{20, 16, 32};
    QTest::newRow("3 characters, p 100") << 3 << 100 << IntVector{32, 28, 24};
}

// Only the baseline changes: each box keeps width 10 at x 10k.
void tst_lineOscillations::repeatedFallsCycleThroughTheHeights()
{
    QFETCH(int, characters);
    QFETCH(int, p);
    QFETCH(IntVector, baselines);
    BoxLine line(Falls, Widths(IntVector(characters, 10)));
    line.StepAt(p);
    const BoxList boxes = line.Boxes();
    QCOMPARE(boxes.size(), characters);
    for (int k = 0; k < characters; ++k)
        QCOMPARE(boxes.at(k), BoxLine::RestBox(10, 10 * k, baselines.at(k)));
}

void tst_lineOscillations::textZoomScalesTheLineAboutItsMiddle_data()
{
    QTest::addColumn<int>("p");
    QTest::addColumn<QRectF>("painted");

    // The line is 40 wide and rests at y = 22; with a = |sin(p/30)| its characters span x from
    // 20 - 20a to 20 + a(10 + 10a) and y from 22 - 10a^2 to 22.
    QTest::newRow("p 15") << 15 << QRectF(QPointF(10.41, 19.70), QPointF(27.09, 22));
    QTest::newRow("p 45") << 45 << QRectF(QPointF(0.05, 12.05), QPointF(39.92, 22));
    // At p 0, a is 0 and nothing is painted, so the expected box is null.
    QTest::newRow("p 0, nothing") << 0 << QRectF();
}

void tst_lineOscillations::textZoomScalesTheLineAboutItsMiddle()
{
    QFETCH(int, p);
    QFETCH(QRectF, painted);
    BoxLine line(Zoom, Widths(IntVector(4, 10)));
    line.StepAt(p);
    const double a = std::abs(std::sin(p / 30.0));
    // The outlines, about the line's middle and its baseline, are scaled once ...
    const BoxList boxes = line.Boxes();
    QCOMPARE(boxes.size(), 4);
    for (int k = 0; k < 4; ++k) {
        // Measured about the line's middle, x 20, and the baseline, character k starts at 10k - 20
        // and is 10a on each side.
        const QRectF expected(10 * k - 20, -10 * a, 10 * a, 10 * a);
        QVERIFY2(BoxLine::Near(boxes.at(k), expected, 1e-9),
                 BoxLine::Mismatch(boxes.at(k), expected).constData());
    }
    // ... and the painter scales them once more.
    const QRect box = BoxLine::PaintedBox(line.engine.frame);
    if (painted.isNull()) {
        QVERIFY(box.isNull());
        return;
    }
    // QRect's right and bottom are the last pixel inside, hence the + 1; the painted edges may
    // each be one pixel off.
    QVERIFY2(std::abs(box.left() - painted.left()) <= 1 && std::abs(box.top() - painted.top()) <= 1 &&
                 std::abs(box.right() + 1 - painted.right()) <= 1 &&
                 std::abs(box.bottom() + 1 - painted.bottom()) <= 1,
             BoxLine::Mismatch(box, painted).constData());
}

void tst_lineOscillations::shakeRocksOnTheBottomCorners_data()
{
    QTest::addColumn<int>("p");
    QTest::addColumn<double>("degrees");
    QTest::addColumn<bool>("onTheRight");

    QTest::newRow("p 0, at rest") << 0 << 0.0 << false;
    QTest::newRow("p 45, on the right corner") << 45 << 44.88727 << true;
    QTest::newRow("p 100, on the left corner") << 100 << -8.57556 << false;
}

// Each box turns by the row's degrees about its bottom-right corner (w, 0) when rocking on the
// right, else about its bottom-left corner (0, 0); the 1e-4 tolerance covers the five-decimal
// angles.
void tst_lineOscillations::shakeRocksOnTheBottomCorners()
{
    QFETCH(int, p);
    QFETCH(double, degrees);
    QFETCH(bool, onTheRight);
    BoxLine line(Shake, Widths({10, 16}));
    line.StepAt(p);
    const BoxList boxes = line.Boxes();
    QCOMPARE(boxes.size(), 2);
    const int restX[] = {0, 10};
    const int width[] = {10, 16};
    for (int i = 0; i < 2; ++i) {
        const QRectF expected =
            BoxLine::TurnedBox(QRectF(0, -10, width[i], 10), degrees, QPointF(onTheRight ? width[i] : 0, 0),
                               QPointF(restX[i], RestY));
        QVERIFY2(BoxLine::Near(boxes.at(i), expected, 1e-4),
                 BoxLine::Mismatch(boxes.at(i), expected).constData());
    }
    // At rest the second box must equal its rest box exactly, not just within the tolerance.
    if (p == 0)
        QCOMPARE(boxes.at(1), BoxLine::RestBox(16, 10, RestY));
}

void tst_lineOscillations::everyLineIsPlayedAndHeldInTurn_data()
{
    QTest::addColumn<int>("effect");
    for (Effect effect : Family)
        QTest::addRow("effect %d", int(effect)) << int(effect);
}

// Plays a longer text with the effect: the first check requires the drawn box count to equal the
// length of the line being played, the second requires both counters at 0.
void tst_lineOscillations::everyLineIsPlayedAndHeldInTurn()
{
    QFETCH(int, effect);
    const auto drawsItsLine = [](const BoxLine &line, int playing) {
        QCOMPARE(line.Boxes().size(), BoxLinesInTurn::Length(playing));
    };
    // The next line starts from 0.
    const auto countersReset = [](const BoxLine &line, int) {
        QCOMPARE(line.engine.progress, 0);
        QCOMPARE(line.engine.turnProgress, 0);
    };
    // A hold of 0.2 s at speed 5 is 4 hold frames (1 for "Tremble", whose frames are 5 ticks apart).
    BoxLinesInTurn::Play(effect, effect == Tremble ? 1 : 4, drawsItsLine, countersReset);
}

QTEST_MAIN(tst_lineOscillations)
#include "tst_lineOscillations.moc"
