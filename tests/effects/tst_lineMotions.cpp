// The entrances that move the line as a whole while its characters turn: the rotating roll, the 3D
// horizontal rotation, flips into and rotate into. How many steps a line takes, the pictures of
// chosen steps, how lines follow each other and when the pass is counted.
#include "EffectPlayer.h"

#include <QtTest>

#include <cmath>

using namespace Ro::RNodeAnimationText;

using IntVector = QVector<int>;

class tst_lineMotions : public QObject
{
    Q_OBJECT

private slots:
    void stepsOfALine_data();
    void stepsOfALine();
    void rollingRollEntersFromTheRightEdge();
    void rollingRollTurnsOneDegreePerStepOn720();
    void horizontalRotation_data();
    void horizontalRotation();
    void flipsInto_data();
    void flipsInto();
    void flipsIntoStartsSpreadBeyondTheFrame();
    void rotateInto_data();
    void rotateInto();
    void rotateIntoHalfTurnAtThreeTimesTheSpread();
    void linesHeldInTurn_data();
    void linesHeldInTurn();
};

namespace {

enum Effect { RotatingRoll = 12, HorizontalRotation = 25, FlipsInto = 26, RotateInto = 27 };

// Spin of an outline about the centre of a w x h box standing on the baseline.
QTransform SpinAboutBox(double w, double h, double degrees)
{
    return QTransform().translate(0.5 * w, -0.5 * h).rotate(degrees).translate(-0.5 * w, 0.5 * h);
}

// A half turn about the box centre mirrors the outline's box through that centre.
QRectF HalfTurned(const QRectF &box, double w, double h)
{
    return QRectF(QPointF(w - box.right(), -h - box.bottom()), box.size());
}

// Steps until the next step draws counter value \a t.
void StepTo(EffectPlayer &p, int t, int step = 1)
{
    animationRealization &e = p.engine;
    int &counter = e.effectIndex == RotateInto ? e.turnProgress : e.progress;
    while (counter < t)
        p.Step(step);
    QCOMPARE(counter, t);
}

double Middle(const animationRealization &e)
{
    return 0.5 * (e.lineX.at(e.currentLine) - e.lineX.at(e.currentLine - 1));
}

} // namespace

void tst_lineMotions::stepsOfALine_data()
{
    QTest::addColumn<int>("effect");
    QTest::addColumn<int>("areaWidth");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("steps");

    // The roll ends once progress passes W.
    QTest::newRow("rotating roll, step 1") << int(RotatingRoll) << 128 << 1 << 129;
    QTest::newRow("rotating roll, step 5") << int(RotatingRoll) << 128 << 5 << 26;
    QTest::newRow("rotating roll, 720 wide") << int(RotatingRoll) << 720 << 1 << 721;
    // The 3D turn once progress passes 41.
    QTest::newRow("3D rotation, step 1") << int(HorizontalRotation) << 128 << 1 << 42;
    QTest::newRow("3D rotation, step 3") << int(HorizontalRotation) << 128 << 3 << 14;
    QTest::newRow("3D rotation, step 5") << int(HorizontalRotation) << 128 << 5 << 9;
    // Flips into counts 3 x step per step up to 360.
    QTest::newRow("flips into, step 1") << int(FlipsInto) << 128 << 1 << 121;
    QTest::newRow("flips into, step 2") << int(FlipsInto) << 128 << 2 << 61;
    QTest::newRow("flips into, step 5") << int(FlipsInto) << 128 << 5 << 25;
    // Rotate into once turnProgress passes 360.
    QTest::newRow("rotate into, step 1") << int(RotateInto) << 128 << 1 << 361;
    QTest::newRow("rotate into, step 4") << int(RotateInto) << 128 << 4 << 91;
}

void tst_lineMotions::stepsOfALine()
{
    QFETCH(int, effect);
    QFETCH(int, areaWidth);
    QFETCH(int, step);
    QFETCH(int, steps);
    EffectPlayer p(effect, QStringLiteral("abc"), QSize(areaWidth, 32), {10, 20, 30});
    animationRealization &e = p.engine;
    QCOMPARE(e.lineX.size(), 2);

    QCOMPARE(p.StepsOfLine(step), steps);
    QCOMPARE(e.passes, 1);
    QVERIFY(e.passEnded);
    QVERIFY(e.finished);
    QCOMPARE(e.currentLine, 1);
    QCOMPARE(e.heldLine, 1);
    QCOMPARE(e.progress, 0);
    QCOMPARE(e.turnProgress, 0);
    QCOMPARE(e.scrollOffset, 0.0f);
    QCOMPARE(e.colourPhase, steps);

    QCOMPARE(p.StepsOfLine(step), steps);
    QCOMPARE(e.passes, 2);
}

void tst_lineMotions::rollingRollEntersFromTheRightEdge()
{
    // "ab" at rest at x 0 and 10: each shows once the line has travelled its resting x, at
    // W + restX - progress, spinning about the centre of its box by the roll angle.
    EffectPlayer p(RotatingRoll, QStringLiteral("ab"), QSize(128, 32), {10, 20});
    animationRealization &e = p.engine;
    const QPainterPath &a = e.glyphPaths.at(0);
    const QPainterPath &b = e.glyphPaths.at(1);
    const double h = 16;

    p.Step();
    QVERIFY(EffectPlayer::SamePath(e.framePath, p.Placed(0, 128, p.RestY(0)), 0));
    for (int t = 1; t <= 10; ++t) {
        const float angle = e.scrollOffset;
        QCOMPARE(angle, -5.625f * t); // 720 / 128 degrees per step
        p.Step();
        QPainterPath expected = p.Placed(0, 128 - t, p.RestY(0), SpinAboutBox(10, h, angle));
        if (t == 10)
            expected.addPath(p.Placed(1, 128, p.RestY(1), SpinAboutBox(20, h, angle)));
        QVERIFY2(EffectPlayer::SamePath(e.framePath, expected, 1e-9), qPrintable(QString::number(t)));
    }
    QCOMPARE(e.framePath.elementCount(), a.elementCount() + b.elementCount());

    // The last step of the line draws the characters at their resting x.
    while (e.progress < 128)
        p.Step();
    const float angle = e.scrollOffset;
    p.Step();
    QPainterPath expected = p.Placed(0, 0, p.RestY(0), SpinAboutBox(10, h, angle));
    expected.addPath(p.Placed(1, 10, p.RestY(1), SpinAboutBox(20, h, angle)));
    QVERIFY(EffectPlayer::SamePath(e.framePath, expected, 1e-9));
    QCOMPARE(e.passes, 1);
    QCOMPARE(e.scrollOffset, 0.0f);
}

void tst_lineMotions::rollingRollTurnsOneDegreePerStepOn720()
{
    EffectPlayer p(RotatingRoll, QStringLiteral("a"), QSize(720, 32), {10});
    animationRealization &e = p.engine;
    for (int t = 1; t <= 360; ++t) {
        p.Step();
        QCOMPARE(e.scrollOffset, float(-t));
        if (t == 180) {
            // The next step draws the character half turned about the centre of its box.
            p.Step();
            QVERIFY(EffectPlayer::SameRect(e.framePath.boundingRect(),
                                           HalfTurned(p.Box(0), 10, 16).translated(720 - 180, p.RestY(0))));
            ++t;
            QCOMPARE(e.scrollOffset, float(-t));
        }
    }
    // Below -360 the angle starts again from 0.
    p.Step();
    QCOMPARE(e.scrollOffset, 0.0f);
    p.Step();
    QCOMPARE(e.scrollOffset, -1.0f);
}

void tst_lineMotions::horizontalRotation_data()
{
    QTest::addColumn<int>("t");
    QTest::addColumn<double>("distance"); // factor of the distance from the line's middle
    QTest::addColumn<bool>("backSide");   // the mirrored glyph order shows

    QTest::newRow("start, spread") << 0 << 1.1 << false;
    QTest::newRow("halfway squashed") << 5 << 0.6 << false;
    QTest::newRow("all in the middle") << 11 << 0.0 << false;
    QTest::newRow("mirrored places") << 20 << -0.9 << false;
    QTest::newRow("back side at the own places") << 21 << 1.0 << true;
    QTest::newRow("all in the middle again") << 31 << 0.0 << true;
    QTest::newRow("last, mirrored places and glyphs") << 41 << -1.0 << true;
}

void tst_lineMotions::horizontalRotation()
{
    QFETCH(int, t);
    QFETCH(double, distance);
    QFETCH(bool, backSide);
    EffectPlayer p(HorizontalRotation, QStringLiteral("Flip"));
    animationRealization &e = p.engine;
    const int n = 4;
    const double lineW = e.lineX.at(1);
    const double c = Middle(e);
    StepTo(p, t);
    p.Step();

    // Every place j keeps the position and descent of character j, its glyph squashed vertically:
    // from 1 down to r = j/lineW while turning away, back up from r while turning in.
    QPainterPath expected;
    for (int j = 0; j < n; ++j) {
        const double r = j / lineW;
        float squash = 0;
        if (t < 11)
            squash = float(1 - t * (1 - r) / 10);
        else if (t < 21)
            squash = float((t - 11) * (1 - r) / 10 + r);
        else if (t < 31)
            squash = float(1 - (t - 21) * (1 - r) / 10);
        else
            squash = float((t - 31) * (1 - r) / 10 + r);
        const int glyph = backSide ? n - 1 - j : j;
        expected.addPath(p.Placed(glyph, c + distance * (e.charX.at(j) - c), p.RestYExact(j),
                                  QTransform::fromScale(1, squash)));
    }
    QVERIFY2(EffectPlayer::SamePath(e.framePath, expected, 1e-9),
             qPrintable(QStringLiteral("t = %1").arg(t)));

    if (t == 11 || t == 31) {
        // All characters meet at the line's middle: the picture is as wide as the widest glyph.
        qreal widest = 0;
        for (int i = 0; i < n; ++i)
            widest = qMax(widest, p.Box(i).right());
        QVERIFY(e.framePath.boundingRect().right() <= c + widest + 1e-9);
    }
}

void tst_lineMotions::flipsInto_data()
{
    QTest::addColumn<int>("t");
    QTest::addColumn<double>("width");  // horizontal scale of the characters
    QTest::addColumn<double>("shear");  // vertical shear, acting first
    QTest::addColumn<double>("spread"); // factor of the distance from the line's middle

    QTest::newRow("start") << 0 << 1.0 << 0.5 << 5.0;
    QTest::newRow("folding") << 90 << 0.5 << 0.5 << 4.0;
    QTest::newRow("folded to nothing") << 180 << 0.0 << 0.5 << 3.0;
    QTest::newRow("opening") << 270 << 0.5 << 0.25 << 2.0;
    QTest::newRow("at rest") << 360 << 1.0 << 0.0 << 1.0;
}

void tst_lineMotions::flipsInto()
{
    QFETCH(int, t);
    QFETCH(double, width);
    QFETCH(double, shear);
    QFETCH(double, spread);
    EffectPlayer p(FlipsInto, QStringLiteral("Into"));
    animationRealization &e = p.engine;
    const double c = Middle(e);
    StepTo(p, t);
    p.Step();
    QCOMPARE(e.passes, t < 360 ? 0 : 1); // the line ends once progress passes 360
    QCOMPARE(e.progress, t < 360 ? t + 3 : 0);

    QPainterPath expected;
    for (int i = 0; i < 4; ++i)
        expected.addPath(p.Placed(i, c + spread * (e.charX.at(i) - c), p.RestYExact(i),
                                  QTransform().scale(width, 1).shear(0, shear)));
    QVERIFY2(EffectPlayer::SamePath(e.framePath, expected, 1e-9),
             qPrintable(QStringLiteral("t = %1").arg(t)));
    if (t == 180) {
        // Folded: every character is a vertical line at its place.
        const QRectF box = e.framePath.boundingRect();
        QVERIFY(qAbs(box.left() - (c - 3 * c)) < 1e-9);
        QVERIFY(qAbs(box.right() - (c + 3 * (e.charX.at(3) - c))) < 1e-9);
    }
}

void tst_lineMotions::flipsIntoStartsSpreadBeyondTheFrame()
{
    // At t = 0 the characters stand at five times their distance from the line's middle: the outer
    // ones start outside the frame.
    EffectPlayer p(FlipsInto, QStringLiteral("Hello LED"));
    animationRealization &e = p.engine;
    p.Step();
    const QRectF box = e.framePath.boundingRect();
    QVERIFY(box.left() < 0);
    QVERIFY(box.right() > 128);
    // The sheared glyphs keep their full width.
    const double c = Middle(e);
    QPainterPath first = p.Placed(0, c - 5 * c, p.RestYExact(0), QTransform().shear(0, 0.5));
    QVERIFY(qAbs(box.left() - first.boundingRect().left()) < 1e-9);
}

void tst_lineMotions::rotateInto_data()
{
    QTest::addColumn<int>("turn");
    QTest::addColumn<int>("step");
    QTest::newRow("start") << 0 << 1;
    QTest::newRow("quarter turn") << 90 << 1;
    QTest::newRow("three quarters, step 5") << 270 << 5;
    QTest::newRow("at rest") << 360 << 4;
}

void tst_lineMotions::rotateInto()
{
    QFETCH(int, turn);
    QFETCH(int, step);
    EffectPlayer p(RotateInto, QStringLiteral("Spin"));
    animationRealization &e = p.engine;
    const double c = Middle(e);
    StepTo(p, turn, step);
    p.Step(step);
    QCOMPARE(e.progress, 0); // counted in turnProgress only

    const double spread = 5 - 4.0 * turn / 360;
    QPainterPath expected;
    for (int i = 0; i < 4; ++i)
        expected.addPath(p.Placed(i, c + spread * (e.charX.at(i) - c), p.RestYExact(i),
                                  SpinAboutBox(e.charWidths.at(i), e.charHeights.at(i), -turn)));
    QVERIFY(EffectPlayer::SamePath(e.framePath, expected, 1e-9));
    if (turn == 360) {
        // The last step of the line shows it at rest.
        QPainterPath rest;
        for (int i = 0; i < 4; ++i)
            rest.addPath(p.Placed(i, e.charX.at(i), p.RestYExact(i)));
        QVERIFY(EffectPlayer::SamePath(e.framePath, rest, 1e-9));
        QCOMPARE(e.passes, 1);
        QCOMPARE(e.turnProgress, 0);
    } else {
        QCOMPARE(e.passes, 0);
        QCOMPARE(e.turnProgress, turn + step);
    }
}

void tst_lineMotions::rotateIntoHalfTurnAtThreeTimesTheSpread()
{
    EffectPlayer p(RotateInto, QStringLiteral("W"), QSize(128, 32), {40});
    animationRealization &e = p.engine;
    StepTo(p, 180, 5);
    p.Step(5);
    // One character of width 40: the middle is 20, its resting x 0, so it stands at 20 - 3 * 20.
    QVERIFY(EffectPlayer::SameRect(e.framePath.boundingRect(),
                                   HalfTurned(p.Box(0), 40, 16).translated(-40, p.RestYExact(0))));
}

void tst_lineMotions::linesHeldInTurn_data()
{
    QTest::addColumn<int>("effect");
    for (int effect : {RotatingRoll, HorizontalRotation, FlipsInto, RotateInto})
        QTest::addRow("effect %d", effect) << effect;
}

void tst_lineMotions::linesHeldInTurn()
{
    QFETCH(int, effect);
    EffectPlayer::CheckLinesHeldInTurn(effect);
}

QTEST_MAIN(tst_lineMotions)
#include "tst_lineMotions.moc"
