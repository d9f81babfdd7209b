// The effect framework: the dispatch table, placing outlines, the end of a line, the hold frame, and
// the reference effect "Flying in from left" played through the engine.
#include "NodeFixture.h"
#include "PathProbe.h"

#include "AttributeKeys.h"
#include "ContinuousMotion.h"
#include "EffectFrame.h"
#include "EffectSteps.h"
#include "EffectTable.h"
#include "animationRealization.h"

#include <QPainter>
#include <QtTest>

#include <set>

using namespace Ro::RNodeAnimationText;
using TestSupport::At;
using TestSupport::NodeFixture;
using TestSupport::Points;

using IntList = QList<int>;

// Qt Test runs each private slot as one test function, and a slot ending in _data fills the rows
// of the slot with the same name without the suffix; QTEST_MAIN at the end builds the application
// and runs every slot in declaration order.
class tst_effectFramework : public QObject
{
    Q_OBJECT

private slots:
    void everyEffectHasAStep();
    void placeMatchesMappedOutlines_data();
    void placeMatchesMappedOutlines();
    void placeLeavesOutCharactersWithoutOutline();
    void advanceLine_data();
    void advanceLine();
    void heldLineForward();
    void heldLineReverseEndsAtTheRightEdge();
    void flyInFromLeftFirstSteps();
    void flyInFromLeftNeverPassesTheRestingPlace_data();
    void flyInFromLeftNeverPassesTheRestingPlace();
    void flyInFromLeftLineEndAndPass();
    void flyInFromLeftHoldsEachLine();
    void flyInFromLeftSecondLineStartsAtTheLeftEdge();
};

namespace {

// Builds one node with the given text, area, speed, hold time and effect index, then initialises
// and starts the engine, so a test begins with the text already laid out and no step yet taken.
struct Played
{
    // The defaults are a 128 x 32 area, speed 5, no hold time and effect 0, the reference entrance
    // that the flyInFromLeft tests play.
    explicit Played(const QString &text, QSize area = QSize(128, 32), int speed = 5, int holdTime = 0,
                    int effect = 0)
        : fixture(area)
    {
        node = fixture.AddNode();
        NodeFixture::SetText(node, text);
        // All attributes are set before InitFromNode, so the engine starts from the values set
        // here.
        node->SetAttribute(Attr::CheckNeonBg, 0);
        node->SetAttribute(Attr::CheckDazzle, 0);
        node->SetAttribute(Attr::AnimationEffect, effect);
        node->SetAttribute(Attr::AnimationSpeed, speed);
        node->SetAttribute(Attr::HoldTime, holdTime);
        engine.InitFromNode(node);
        engine.Start();
    }
    NodeFixture fixture;
    RAnimationTextNode *node = nullptr;
    // Members are built in declaration order: the fixture exists before the engine, and the
    // constructor body wires the two together.
    animationRealization engine{EffectSteps::Table()};
};

} // namespace

// Each index below EffectTable::Count must give a non-null step and no two indices may share one;
// indices outside the table, -1 and 30 here, must give null.
void tst_effectFramework::everyEffectHasAStep()
{
    std::set<EffectStep> steps;
    for (int i = 0; i < EffectTable::Count; ++i) {
        QVERIFY2(EffectTable::Step(i), qPrintable(QString::number(i)));
        steps.insert(EffectTable::Step(i));
    }
    // A duplicate step would collapse in the set and make its size smaller than Count.
    QCOMPARE(int(steps.size()), EffectTable::Count); // 9 and 10 differ by their switch
    QVERIFY(!EffectTable::Step(-1));
    QVERIFY(!EffectTable::Step(30));
    for (int s = 0; s < ContinuousMotion::Count; ++s)
        QVERIFY(ContinuousMotion::Step(s));
    // Step(4) is required to be null, so the test holds only while ContinuousMotion::Count is at
    // most 4.
    QVERIFY(!ContinuousMotion::Step(4));
    QVERIFY(!ContinuousMotion::Step(-1));
}

void tst_effectFramework::placeMatchesMappedOutlines_data()
{
    QTest::addColumn<QTransform>("transform");
    QTest::newRow("identity") << QTransform();
    QTest::newRow("translate") << QTransform::fromTranslate(3.5, -2);
    QTest::newRow("scale") << QTransform::fromScale(0.5, 2);
    QTest::newRow("rotate") << QTransform().rotate(-45);
    QTest::newRow("shear") << QTransform().shear(0, 0.5);
    // The calls apply to points from the right: translate by (-4, 6), rotate, then translate back,
    // so this turns 30 degrees about (4, -6).
    QTest::newRow("about the box centre") << QTransform().translate(4, -6).rotate(30).translate(-4, 6);
    QTest::newRow("mirror") << QTransform::fromScale(1, -1);
}

// Place must add exactly the glyph outline mapped by the transform and then moved to (x, y), for
// every transform row, including the mirror, and it must keep the fill rule.
void tst_effectFramework::placeMatchesMappedOutlines()
{
    QFETCH(QTransform, transform);
    Played p(QStringLiteral("AgÖ"));
    animationRealization &e = p.engine;
    // Cleared by assignment so the first comparison starts from an empty path; the second half
    // clears through NewPath instead.
    e.framePath = QPainterPath();
    QPainterPath expected;
    for (int i = 0; i < 3; ++i) {
        EffectFrame::Place(e, i, transform, 10.0 * i, 20.5);
        expected.addPath(transform.map(e.glyphPaths.at(i)).translated(10.0 * i, 20.5));
    }
    QCOMPARE(Points(e.framePath), Points(expected));
    QCOMPARE(e.framePath.fillRule(), expected.fillRule());

    // The same after clearing for the next frame.
    EffectFrame::NewPath(e);
    // After NewPath only the outline placed afterwards may remain in the frame.
    EffectFrame::Place(e, 1, transform, 7, 8);
    QCOMPARE(Points(e.framePath), Points(transform.map(e.glyphPaths.at(1)).translated(7, 8)));
}

// "a b" has indices 0 to 2: -1, 3 and 1000 lie outside, and index 1 is a space with an empty
// outline, so none of the four calls may add anything, and the accessors give 0 for indices
// outside the text.
void tst_effectFramework::placeLeavesOutCharactersWithoutOutline()
{
    Played p(QStringLiteral("a b"));
    animationRealization &e = p.engine;
    EffectFrame::NewPath(e);
    // The overload without a transform places the outline unmapped.
    EffectFrame::Place(e, -1, 0, 0);
    EffectFrame::Place(e, 1, 0, 0); // the space has an empty outline
    EffectFrame::Place(e, 3, 0, 0);
    EffectFrame::Place(e, 1000, QTransform().rotate(10), 0, 0);
    QVERIFY(e.framePath.isEmpty());
    QCOMPARE(EffectFrame::Width(e, 3), 0);
    QCOMPARE(EffectFrame::Descent(e, -1), 0);
    QCOMPARE(EffectFrame::CharX(e, 99), 0);
    // With index 7 outside the text, the last argument, -1, comes back as the result.
    QCOMPARE(EffectFrame::LineStart(e, 7, -1), -1);
}

void tst_effectFramework::advanceLine_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("holdTime");
    QTest::addColumn<int>("nextLine");
    QTest::addColumn<bool>("moving");
    QTest::addColumn<int>("passes");

    QTest::newRow("first of two, hold") << 2 << 1 << 10 << 2 << false << 0;
    QTest::newRow("last of two, hold") << 2 << 2 << 10 << 1 << false << 1;
    QTest::newRow("only line, no hold") << 1 << 1 << 0 << 1 << true << 1;
    QTest::newRow("negative hold") << 3 << 2 << -5 << 3 << true << 0;
}

// The engine is built without a node; the counters get recognisable values so the test can see
// which ones advanceLine resets and which it keeps.
void tst_effectFramework::advanceLine()
{
    QFETCH(int, lines);
    QFETCH(int, line);
    QFETCH(int, holdTime);
    animationRealization e{EffectSteps::Table()};
    e.text = QStringLiteral("abcdef");
    e.lineX.clear();
    // lineX gets lines + 1 entries, since the line count is read as lineX.size() - 1; two lines
    // need three entries.
    for (int i = 0; i <= lines; ++i)
        e.lineX.append(0);
    e.currentLine = line;
    e.holdTime = holdTime;
    e.progress = 77;
    e.turnProgress = 33;
    e.currentChar = 4;
    e.reverseChar = 2;
    e.passes = 0;
    e.passEnded = false;
    EffectFrame::advanceLine(e);
    QCOMPARE(e.heldLine, line);
    QTEST(e.currentLine, "nextLine");
    QTEST(e.moving, "moving");
    QTEST(e.passes, "passes");
    QCOMPARE(e.progress, 0);
    QCOMPARE(e.turnProgress, 33);
    const bool passEnded = e.passes == 1;
    QCOMPARE(e.passEnded, passEnded);
    QCOMPARE(e.currentChar, passEnded ? 0 : 4);
    QCOMPARE(e.reverseChar, passEnded ? 6 : 2);

    // The effects counting in turnProgress reset that instead.
    e.currentLine = line;
    e.progress = 77;
    // With Counter::TurnProgress the reset moves to turnProgress and progress keeps its 77.
    EffectFrame::advanceLine(e, EffectFrame::Counter::TurnProgress);
    QCOMPARE(e.turnProgress, 0);
    QCOMPARE(e.progress, 77);
}

// For each line, UpdateStayImage must draw the characters from lineStarts[line - 1] up to
// lineStarts[line] - 1, shifted left by lineX[line - 1] so the line starts at x 0, and centred
// vertically, and it must raise colourPhase by one.
void tst_effectFramework::heldLineForward()
{
    Played p(QStringLiteral("ABCDEFGHIJKLMN"), QSize(64, 32));
    animationRealization &e = p.engine;
    QVERIFY(e.lineStarts.size() >= 3);
    const int h = 32;
    for (int line = 1; line < e.lineStarts.size(); ++line) {
        e.heldLine = line;
        const int phase = e.colourPhase;
        // DirectConnection runs the call at once, so the checks below already see the frame it
        // drew.
        QMetaObject::invokeMethod(&e, "UpdateStayImage", Qt::DirectConnection);
        QCOMPARE(e.colourPhase, phase + 1);
        QPainterPath expected;
        for (int k = e.lineStarts.at(line - 1); k < e.lineStarts.at(line); ++k)
            expected.addPath(At(e, k, e.charX.at(k) - e.lineX.at(line - 1),
                                h / 2 + e.maxCharHeight / 2 - e.descents.at(k)));
        QCOMPARE(Points(e.framePath), Points(expected));
        QVERIFY(e.framePath.boundingRect().left() < 4); // every line starts at the left edge
    }
}

// With effect 1 the lines are laid out from the last character backwards: lineStarts begins at 13,
// the last index of the 14 letters, and ends at -1.
void tst_effectFramework::heldLineReverseEndsAtTheRightEdge()
{
    Played p(QStringLiteral("ABCDEFGHIJKLMN"), QSize(64, 32), 5, 0, 1);
    animationRealization &e = p.engine;
    QCOMPARE(e.lineStarts.first(), 13);
    QCOMPARE(e.lineStarts.last(), -1);
    for (int line = 1; line < e.lineStarts.size(); ++line) {
        e.heldLine = line;
        QMetaObject::invokeMethod(&e, "UpdateStayImage", Qt::DirectConnection);
        const int last = e.lineStarts.at(line - 1);
        QPainterPath expected;
        // Each line runs down from last to lineStarts[line] + 1, and x = 64 - w(last) -
        // (charX(last) - charX(k)); for k = last this is 64 - w(last), so that character touches
        // the right edge.
        for (int k = last; k > e.lineStarts.at(line); --k)
            expected.addPath(At(e, k, 64 - e.charWidths.at(last) - (e.charX.at(last) - e.charX.at(k)),
                                16 + e.maxCharHeight / 2 - e.descents.at(k)));
        QCOMPARE(Points(e.framePath), Points(expected));
    }
}

// At speed 5 the step is 1: after t + 1 steps character 0 stands at 128 - t and both progress and
// colourPhase equal t + 1.
void tst_effectFramework::flyInFromLeftFirstSteps()
{
    Played p(QStringLiteral("Hey"));
    animationRealization &e = p.engine;
    // 16 is half the 32 pixel area height; the second engine reuses restY because its text and
    // area are the same.
    const int restY = 16 + e.maxCharHeight / 2 - e.descents.at(0);
    // The current character is drawn at W - progress before the move: W, W - 1, W - 2 ...
    for (int t = 0; t < 3; ++t) {
        e.Advance();
        QCOMPARE(Points(e.framePath), Points(At(e, 0, 128 - t, restY)));
        QCOMPARE(e.progress, t + 1);
        QCOMPARE(e.colourPhase, t + 1);
    }
    // At speed 9 the step is 5 pixels.
    Played fast(QStringLiteral("Hey"), QSize(128, 32), 9);
    fast.engine.Advance();
    fast.engine.Advance();
    // The first step draws at 128 with progress 0 and the second at 128 - 5.
    QCOMPARE(Points(fast.engine.framePath), Points(At(fast.engine, 0, 123, restY)));
}

// Speeds 5, 8 and 9 give steps of 1, 4 and 5 pixels, as the row names state.
void tst_effectFramework::flyInFromLeftNeverPassesTheRestingPlace_data()
{
    QTest::addColumn<int>("speed");
    QTest::newRow("step 1") << 5;
    QTest::newRow("step 4") << 8;
    QTest::newRow("step 5") << 9;
}

// Until the first pass ends, each step must draw the current character at 128 - progress, taken
// before the step, never left of its rest x, and a new character must start at x 128; characters
// without an outline, such as the space, are skipped.
void tst_effectFramework::flyInFromLeftNeverPassesTheRestingPlace()
{
    QFETCH(int, speed);
    Played p(QStringLiteral("Wide text"), QSize(128, 32), speed);
    animationRealization &e = p.engine;
    int previous = -1;
    // The 2000-step bound stops the loop if the pass never ends.
    for (int t = 0; t < 2000 && e.passes == 0; ++t) {
        const int c = e.currentChar;
        const int x = 128 - e.progress;
        e.Advance();
        // The moving character is the second batch; drawn at x, never left of its resting x.
        if (EffectFrame::HasGlyph(e, c) && !e.glyphPaths.at(c).isEmpty()) {
            QCOMPARE(Points(e.framePath), Points(At(e, c, x, EffectFrame::RestY(e, c))));
            QVERIFY(x >= e.charX.at(c));
        }
        if (c != previous) {
            QCOMPARE(x, 128); // each character starts at the right edge
            previous = c;
        }
    }
    QCOMPARE(e.passes, 1);
}

// With playTimes 2 the pass ends twice; with w(0) = 20 the total is 2 * (129 + 109) = 476 steps.
void tst_effectFramework::flyInFromLeftLineEndAndPass()
{
    Played p(QStringLiteral("Hi"));
    animationRealization &e = p.engine;
    e.playTimes = 2;
    int steps = 0;
    int passEnds = 0;
    while (e.passes < 2 && steps < 5000) {
        e.Advance();
        ++steps;
        // passEnded is a bool and is added as 0 or 1.
        passEnds += e.passEnded;
        if (e.passEnded) {
            // The step that lands the last character ends the line and the pass at once.
            QCOMPARE(e.currentLine, 1);
            QCOMPARE(e.currentChar, 0);
            QCOMPARE(e.heldLine, 1);
            QVERIFY(e.moving); // no hold time
            // finished turns true only at the second pass end, matching playTimes 2.
            QCOMPARE(e.finished, e.passes >= 2);
        }
    }
    QCOMPARE(passEnds, 2);
    QVERIFY(e.finished);
    // Character 0 travels from 128 to its rest at 0: 129 steps, character 1 from 128 to w(0).
    QCOMPARE(steps, 2 * (129 + 129 - e.charWidths.at(0)));

    // The next pass starts again at the right edge.
    e.Advance();
    // A step after the engine has finished draws character 0 at x 128 again.
    QCOMPARE(Points(e.framePath), Points(At(e, 0, 128, EffectFrame::RestY(e, 0))));
}

// holding records the state before each step, so a step that starts in a hold is counted as a hold
// frame, and a step that leaves the engine not moving has just ended a line.
void tst_effectFramework::flyInFromLeftHoldsEachLine()
{
    // Hold time 0.2 s at speed 5: 4 hold frames (4 * 66 ms >= 200 ms), then the next line.
    Played p(QStringLiteral("ABCDEFGHIJKLMN"), QSize(64, 32), 5, 2);
    animationRealization &e = p.engine;
    // The line count is lineX.size() - 1, the same convention advanceLine uses.
    const int lines = e.lineX.size() - 1;
    QVERIFY(lines >= 2);
    int holdFrames = 0;
    int linesDone = 0;
    // The loop stops as soon as the pass is counted, which is the step that lands the last line,
    // so that line's hold frames are never counted: 4 * (lines - 1).
    for (int t = 0; t < 20000 && e.passes == 0; ++t) {
        const bool holding = !e.moving;
        e.Advance();
        if (holding) {
            ++holdFrames;
            // While a line is held, progress stays 0 and CompletedPasses stays 0.
            QCOMPARE(e.CompletedPasses(), 0);
            QCOMPARE(e.progress, 0);
        }
        if (!holding && !e.moving) {
            ++linesDone;
            QCOMPARE(e.heldLine, linesDone);
        }
    }
    QCOMPARE(linesDone, lines);
    QCOMPARE(holdFrames, 4 * (lines - 1));
    // The last line is being held now, after the pass was counted.
    QVERIFY(!e.moving);
    QCOMPARE(e.passes, 1);
    // passes is already 1 while the last line is held, yet CompletedPasses is still 0.
    QCOMPARE(e.CompletedPasses(), 0);
}

// At speed 9, a 5 pixel step, the test plays to the second line, past its first character, then
// one step more, and compares the whole frame pixel for pixel with a hand-painted image.
void tst_effectFramework::flyInFromLeftSecondLineStartsAtTheLeftEdge()
{
    Played p(QStringLiteral("ABCDEFGHIJKLMN"), QSize(64, 32), 9);
    animationRealization &e = p.engine;
    while (e.currentLine == 1)
        e.Advance();
    // lineStarts.at(1) is the first character index of the second line.
    const int first = e.lineStarts.at(1);
    while (e.currentChar == first)
        e.Advance();
    e.Advance();
    // The frame: the first character of line 2 at rest at x = 0, then the moving one.
    QImage expected(e.frame.size(), QImage::Format_ARGB32);
    expected.fill(0);
    QPainter painter(&expected);
    painter.setPen(Qt::white);
    painter.setBrush(Qt::white);
    painter.drawPath(At(e, first, 0, EffectFrame::RestY(e, first)));
    // The engine has already added one step to progress when the frame is read, so the moving
    // character was drawn at 64 - (progress - step).
    painter.drawPath(At(e, first + 1, 64 - (e.progress - e.step), EffectFrame::RestY(e, first + 1)));
    painter.end();
    QCOMPARE(e.frame, expected);
}

// The moc include is needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(tst_effectFramework)
#include "tst_effectFramework.moc"
