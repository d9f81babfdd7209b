// The staggered cascades: how many steps a line takes, which characters are shown, where they stand
// in chosen steps, and how the lines of a longer text are played and held in turn.
#include "BoxLine.h"
#include "BoxLinesInTurn.h"

#include <QtTest>

#include <algorithm>
#include <cmath>

using namespace Ro::RNodeAnimationText;

using IntVector = QVector<int>;
using BoxList = QVector<QRectF>;

class tst_staggeredCascades : public QObject
{
    Q_OBJECT

private slots:
    void stepsPerLine_data();
    void stepsPerLine();
    void charactersShown_data();
    void charactersShown();
    void flipOpensFromMirrored_data();
    void flipOpensFromMirrored();
    void zoomStretchesFromTheBaseline_data();
    void zoomStretchesFromTheBaseline();
    void dropFallsFromTheFrameTop();
    void tiltedDropBouncesAndLandsUpright_data();
    void tiltedDropBouncesAndLandsUpright();
    void amplifierFliesFromTheTopRight_data();
    void amplifierFliesFromTheTopRight();
    void panningSlidesInDiagonally_data();
    void panningSlidesInDiagonally();
    void bothSidesGrowInPairs_data();
    void bothSidesGrowInPairs();
    void everyLineIsPlayedAndHeldInTurn_data();
    void everyLineIsPlayedAndHeldInTurn();
};

namespace {

enum Effect {
    Flip = 14,
    Zoom = 15,
    Drop = 16,
    TiltedDrop = 17,
    Amplifier = 18,
    Panning = 22,
    BothSides = 24
};

const Effect Family[] = {Flip, Zoom, Drop, TiltedDrop, Amplifier, Panning, BothSides};

// H = 32, M = 20, d = 4: the baseline rests at y = 16 + 10 - 4 = 22.
constexpr int RestY = 22;

BoxLine::Layout Widths(const IntVector &widths, int maxHeight = 20, int descent = 4)
{
    BoxLine::Layout layout;
    layout.widths = widths;
    layout.maxHeight = maxHeight;
    layout.descent = descent;
    return layout;
}

// The box of a glyph box 10 high turned by 45 degrees against the clock about its origin, placed
// at (x, y).
QRectF TiltedBox(int width, double x, double y)
{
    return BoxLine::TurnedBox(QRectF(0, -10, width, 10), -45, QPointF(0, 0), QPointF(x, y));
}

BoxList SortedByLeft(BoxList boxes)
{
    std::sort(boxes.begin(), boxes.end(),
              [](const QRectF &a, const QRectF &b) { return a.left() < b.left(); });
    return boxes;
}

} // namespace

void tst_staggeredCascades::stepsPerLine_data()
{
    QTest::addColumn<int>("effect");
    QTest::addColumn<int>("characters");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("steps");

    // The last character starts at p = (L - 1)*step; most end tests count from L*step.
    QTest::newRow("flip, 3 characters, step 1") << int(Flip) << 3 << 1 << 183;
    QTest::newRow("flip, 3 characters, step 5") << int(Flip) << 3 << 5 << 39;
    QTest::newRow("flip, 1 character, step 1") << int(Flip) << 1 << 1 << 181;
    QTest::newRow("zoom, step 1") << int(Zoom) << 3 << 1 << 201;
    QTest::newRow("zoom, step 5") << int(Zoom) << 3 << 5 << 41;
    // Until p - L*step passes the last character's rest, 22.
    QTest::newRow("drop, step 1") << int(Drop) << 3 << 1 << 26;
    QTest::newRow("drop, step 5") << int(Drop) << 3 << 5 << 8;
    // ... or 2.2 times it, 48.4.
    QTest::newRow("tilted drop, step 1") << int(TiltedDrop) << 3 << 1 << 52;
    QTest::newRow("tilted drop, step 5") << int(TiltedDrop) << 3 << 5 << 13;
    // Until p - L*step passes W = 128, three steps at a time.
    QTest::newRow("amplifier, step 1") << int(Amplifier) << 3 << 1 << 44;
    QTest::newRow("amplifier, step 5") << int(Amplifier) << 3 << 5 << 10;
    QTest::newRow("panning, step 1") << int(Panning) << 3 << 1 << 132;
    QTest::newRow("panning, step 5") << int(Panning) << 3 << 5 << 29;
    // Two growths, each until p passes L*step + the widest width.
    QTest::newRow("both sides, step 1") << int(BothSides) << 4 << 1 << 30;
    QTest::newRow("both sides, step 5") << int(BothSides) << 4 << 5 << 14;
}

void tst_staggeredCascades::stepsPerLine()
{
    QFETCH(int, effect);
    QFETCH(int, characters);
    QFETCH(int, step);
    QFETCH(int, steps);
    BoxLine line(effect, Widths(IntVector(characters, 10)));
    animationRealization &e = line.engine;
    QCOMPARE(e.lineStarts, QList<int>({0, characters}));
    const int pace = effect == Amplifier ? 3 : 1;

    for (int n = 1; n < steps; ++n) {
        line.Step(step);
        QVERIFY2(!e.passEnded, qPrintable(QStringLiteral("ended after %1 steps").arg(n)));
        QCOMPARE(e.colourPhase, n);
        if (effect == BothSides) {
            // The growth plays twice; currentChar counts them.
            QCOMPARE(e.currentChar, n < steps / 2 ? 0 : 1);
            QCOMPARE(e.progress, n < steps / 2 ? n * step : (n - steps / 2) * step);
        } else {
            QCOMPARE(e.progress, n * pace * step);
        }
    }
    if (effect != BothSides)
        e.currentChar = 5; // rewound at the end of the pass
    line.Step(step);
    QVERIFY(e.passEnded);
    QCOMPARE(e.passes, 1);
    QVERIFY(e.finished);
    QCOMPARE(e.currentLine, 1);
    QCOMPARE(e.heldLine, 1);
    QCOMPARE(e.progress, 0);
    QCOMPARE(e.currentChar, 0);
    QVERIFY(e.moving);

    line.Step(step);
    QVERIFY(!e.passEnded);
    QCOMPARE(e.passes, 1);
    QCOMPARE(e.progress, pace * step);
}

void tst_staggeredCascades::charactersShown_data()
{
    QTest::addColumn<int>("effect");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("p");
    QTest::addColumn<int>("shown");

    // Four characters. The visible rule shows the characters at places k <= p, whatever the step.
    QTest::newRow("flip, p 0") << int(Flip) << 5 << 0 << 1;
    QTest::newRow("flip, p 1") << int(Flip) << 5 << 1 << 2;
    QTest::newRow("flip, p 2") << int(Flip) << 5 << 2 << 3;
    QTest::newRow("flip, p 3") << int(Flip) << 5 << 3 << 4;
    QTest::newRow("flip, p 99") << int(Flip) << 5 << 99 << 4;
    QTest::newRow("zoom, p 1") << int(Zoom) << 5 << 1 << 2;
    QTest::newRow("drop, p 1") << int(Drop) << 5 << 1 << 2;
    QTest::newRow("tilted drop, p 2") << int(TiltedDrop) << 5 << 2 << 3;
    QTest::newRow("flip, step 1, p 1") << int(Flip) << 1 << 1 << 2;
    // The flights show the characters whose own counter has started.
    QTest::newRow("amplifier, p 1") << int(Amplifier) << 5 << 1 << 1;
    QTest::newRow("amplifier, p 5") << int(Amplifier) << 5 << 5 << 2;
    QTest::newRow("amplifier, p 14") << int(Amplifier) << 5 << 14 << 3;
    QTest::newRow("amplifier, p 15") << int(Amplifier) << 5 << 15 << 4;
    QTest::newRow("panning, p 4") << int(Panning) << 5 << 4 << 1;
    QTest::newRow("panning, p 10") << int(Panning) << 5 << 10 << 3;
    // Both sides: the first alone, then the second with the last, then the third.
    QTest::newRow("both sides, p 4") << int(BothSides) << 5 << 4 << 1;
    QTest::newRow("both sides, p 5") << int(BothSides) << 5 << 5 << 3;
    QTest::newRow("both sides, p 10") << int(BothSides) << 5 << 10 << 4;
}

void tst_staggeredCascades::charactersShown()
{
    QFETCH(int, effect);
    QFETCH(int, step);
    QFETCH(int, p);
    QFETCH(int, shown);
    BoxLine line(effect, Widths(IntVector(4, 10)));
    line.StepAt(p, step);
    QCOMPARE(line.Boxes().size(), shown);
}

void tst_staggeredCascades::flipOpensFromMirrored_data()
{
    QTest::addColumn<int>("dd");
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("bottom");

    // The 10 high box is scaled by f = -cos(dd/57.3) from its baseline at y = 22.
    QTest::newRow("0, mirrored below the baseline") << 0 << 22.0 << 32.0;
    QTest::newRow("45") << 45 << 22.0 << 29.0715;
    QTest::newRow("90, collapsed") << 90 << 22.0 << 22.0012;
    QTest::newRow("179") << 179 << 12.0015 << 22.0;
    QTest::newRow("180, upright") << 180 << 12.0 << 22.0;
    QTest::newRow("250, at rest") << 250 << 12.0 << 22.0;
}

void tst_staggeredCascades::flipOpensFromMirrored()
{
    QFETCH(int, dd);
    QFETCH(double, top);
    QFETCH(double, bottom);
    // The second character of the line, one step behind the first.
    BoxLine line(Flip, Widths(IntVector(4, 10)));
    line.StepAt(dd + 3, 3);
    const BoxList boxes = line.Boxes();
    QCOMPARE(boxes.size(), 4);
    const QRectF expected(QPointF(10, top), QPointF(20, bottom));
    QVERIFY2(BoxLine::Near(boxes.at(1), expected, 1e-3),
             BoxLine::Mismatch(boxes.at(1), expected).constData());
}

void tst_staggeredCascades::zoomStretchesFromTheBaseline_data()
{
    QTest::addColumn<int>("maxHeight");
    QTest::addColumn<int>("dd");
    QTest::addColumn<double>("height");

    // b = 0.5 * (H/2 + M/2 - d) / M (halves exact), f = b + b*sin(dd/20); the box is 10 high.
    QTest::newRow("M 20, dd 0") << 20 << 0 << 5.5;
    QTest::newRow("M 20, dd 31, tallest") << 20 << 31 << 10.9988;
    QTest::newRow("M 20, dd 94, flat") << 20 << 94 << 0.0004;
    QTest::newRow("M 21, dd 0") << 21 << 0 << 5.3571;
    QTest::newRow("M 21, dd 31") << 21 << 31 << 10.7131;
}

void tst_staggeredCascades::zoomStretchesFromTheBaseline()
{
    QFETCH(int, maxHeight);
    QFETCH(int, dd);
    QFETCH(double, height);
    BoxLine line(Zoom, Widths(IntVector(4, 10), maxHeight));
    line.StepAt(dd + 3, 3);
    const BoxList boxes = line.Boxes();
    QCOMPARE(boxes.size(), 4);
    // Rests at y = 16 + M/2 - 4 with the integer half.
    const int restY = 16 + maxHeight / 2 - 4;
    const QRectF expected(10, restY - height, 10, height);
    QVERIFY2(BoxLine::Near(boxes.at(1), expected, 1e-3),
             BoxLine::Mismatch(boxes.at(1), expected).constData());
}

void tst_staggeredCascades::dropFallsFromTheFrameTop()
{
    BoxLine line(Drop, Widths(IntVector(4, 10)));
    const auto baselines = [&] {
        IntVector y;
        for (const QRectF &box : line.Boxes())
            y << int(box.bottom());
        return y;
    };
    // With step 5 the second character shows from p = 1 on, still above the frame.
    line.StepAt(1, 5);
    QCOMPARE(baselines(), IntVector({1, -4}));
    line.StepAt(12, 5);
    QCOMPARE(baselines(), IntVector({12, 7, 2, -3}));
    line.StepAt(30, 5);
    QCOMPARE(baselines(), IntVector({22, 22, 20, 15}));
    for (int k = 0; k < 4; ++k)
        QCOMPARE(line.Boxes().at(k).left(), 10.0 * k);
}

void tst_staggeredCascades::tiltedDropBouncesAndLandsUpright_data()
{
    QTest::addColumn<int>("dd");
    QTest::addColumn<bool>("tilted");
    QTest::addColumn<int>("baseline");

    // d = 6: the rest F = 16 + 10 - 6 = 20, so 1.6F = 32, 2.2F = 44 and 1.2F = 24.
    QTest::newRow("0, falling tilted") << 0 << true << 0;
    QTest::newRow("20, at rest height") << 20 << true << 20;
    QTest::newRow("21, bouncing up") << 21 << true << 19;
    QTest::newRow("32, still tilted at 0.4F") << 32 << true << 8;
    QTest::newRow("33, upright") << 33 << false << 9;
    QTest::newRow("44, landed") << 44 << false << 20;
    QTest::newRow("45, at rest") << 45 << false << 20;
}

void tst_staggeredCascades::tiltedDropBouncesAndLandsUpright()
{
    QFETCH(int, dd);
    QFETCH(bool, tilted);
    QFETCH(int, baseline);
    BoxLine line(TiltedDrop, Widths(IntVector(4, 10), 20, 6));
    line.StepAt(dd + 3, 3);
    const BoxList boxes = line.Boxes();
    QCOMPARE(boxes.size(), 4);
    const QRectF expected = tilted ? TiltedBox(10, 10, baseline) : BoxLine::RestBox(10, 10, baseline);
    QVERIFY2(BoxLine::Near(boxes.at(1), expected, 1e-6),
             BoxLine::Mismatch(boxes.at(1), expected).constData());
}

void tst_staggeredCascades::amplifierFliesFromTheTopRight_data()
{
    QTest::addColumn<int>("p");
    QTest::addColumn<BoxList>("boxes");

    // M = 21: ky = (16 - 10.5 - 4)/128, y = trunc(17 + dd*ky); kx = (128 - restX)/128,
    // x = trunc(128 - dd*kx); the width grows as dd/128.
    QTest::newRow("p 0, at the right edge") << 0 << BoxList{QRectF(128, 7, 0, 10)};
    QTest::newRow("p 64") << 64 << BoxList{QRectF(64, 7, 5, 10), QRectF(69, 7, 4.921875, 10)};
    QTest::newRow("p 400, clamped at the rest x")
        << 400 << BoxList{QRectF(0, 11, 10, 10), QRectF(10, 11, 10, 10)};
    QTest::newRow("p 440, clamped at rest") << 440 << BoxList{QRectF(0, 12, 10, 10), QRectF(10, 12, 10, 10)};
}

void tst_staggeredCascades::amplifierFliesFromTheTopRight()
{
    QFETCH(int, p);
    QFETCH(BoxList, boxes);
    BoxLine line(Amplifier, Widths(IntVector(2, 10), 21));
    line.StepAt(p);
    const BoxList drawn = line.Boxes();
    QCOMPARE(drawn.size(), boxes.size());
    for (int k = 0; k < boxes.size(); ++k)
        QVERIFY2(BoxLine::Near(drawn.at(k), boxes.at(k), 1e-5),
                 BoxLine::Mismatch(drawn.at(k), boxes.at(k)).constData());
}

void tst_staggeredCascades::panningSlidesInDiagonally_data()
{
    QTest::addColumn<int>("p");
    QTest::addColumn<BoxList>("boxes");

    // M = 21: ky = (16 - 10 - 4)/128 with integer halves, y = trunc(17 + dd*ky); x = 128 + restX - dd.
    QTest::newRow("p 0") << 0 << BoxList{BoxLine::RestBox(10, 128, 17)};
    QTest::newRow("p 64") << 64 << BoxList{BoxLine::RestBox(10, 64, 18), BoxLine::RestBox(10, 75, 17)};
    QTest::newRow("p 400, at rest") << 400
                                    << BoxList{BoxLine::RestBox(10, 0, 22), BoxLine::RestBox(10, 10, 22)};
}

void tst_staggeredCascades::panningSlidesInDiagonally()
{
    QFETCH(int, p);
    QFETCH(BoxList, boxes);
    BoxLine line(Panning, Widths(IntVector(2, 10), 21));
    line.StepAt(p);
    QCOMPARE(line.Boxes(), boxes);
}

void tst_staggeredCascades::bothSidesGrowInPairs_data()
{
    QTest::addColumn<int>("characters");
    QTest::addColumn<int>("p");
    QTest::addColumn<QVector<double>>("scales");

    // Scale of each character by its place (-1: not drawn); the widest width is 10, step 1.
    using S = QVector<double>;
    QTest::newRow("4, p 0") << 4 << 0 << S{0, -1, -1, -1};
    QTest::newRow("4, p 1") << 4 << 1 << S{0.1, 0, -1, 0};
    QTest::newRow("4, p 2") << 4 << 2 << S{0.2, 0.1, 0, 0.1};
    QTest::newRow("4, p 5") << 4 << 5 << S{0.5, 0.4, 0.3, 0.4};
    QTest::newRow("4, p 12") << 4 << 12 << S{1, 1, 1, 1};
    QTest::newRow("5, p 2") << 5 << 2 << S{0.2, 0.1, 0, 0, 0.1};
    QTest::newRow("1, p 3") << 1 << 3 << S{0.3};
}

void tst_staggeredCascades::bothSidesGrowInPairs()
{
    QFETCH(int, characters);
    QFETCH(int, p);
    QFETCH(QVector<double>, scales);
    BoxLine line(BothSides, Widths(IntVector(characters, 10)));
    line.StepAt(p);
    BoxList expected;
    for (int i = 0; i < characters; ++i) {
        if (scales.at(i) >= 0)
            expected << QRectF(10 * i, RestY - 10 * scales.at(i), 10 * scales.at(i), 10 * scales.at(i));
    }
    const BoxList drawn = SortedByLeft(line.Boxes());
    QCOMPARE(drawn.size(), expected.size()); // each character once
    for (int k = 0; k < drawn.size(); ++k)
        QVERIFY2(BoxLine::Near(drawn.at(k), expected.at(k), 1e-5),
                 BoxLine::Mismatch(drawn.at(k), expected.at(k)).constData());
}

void tst_staggeredCascades::everyLineIsPlayedAndHeldInTurn_data()
{
    QTest::addColumn<int>("effect");
    for (Effect effect : Family)
        QTest::addRow("effect %d", int(effect)) << int(effect);
}

void tst_staggeredCascades::everyLineIsPlayedAndHeldInTurn()
{
    QFETCH(int, effect);
    const auto drawsNoMoreThanItsLine = [](const BoxLine &line, int playing) {
        QVERIFY(line.Boxes().size() <= BoxLinesInTurn::Length(playing));
    };
    // The line's last frame shows its characters at their places in the 40 wide frame (the tilted
    // ones reach up to 7.07 left of their place).
    const auto restsInTheFrame = [](const BoxLine &line, int) {
        for (const QRectF &box : line.Boxes())
            QVERIFY2(box.left() > -8 && box.right() <= 40,
                     BoxLine::Mismatch(box, QRectF(0, 0, 40, 32)).constData());
    };
    // A hold of 0.2 s at speed 5 is 4 hold frames.
    BoxLinesInTurn::Play(effect, 4, drawsNoMoreThanItsLine, restsInTheFrame, true);
}

QTEST_MAIN(tst_staggeredCascades)
#include "tst_staggeredCascades.moc"
