// The engine's set-up, line split and tick machine.
#include "NodeFixture.h"

#include "AttributeKeys.h"
#include "EffectSteps.h"
#include "StoredValues.h"
#include "animationRealization.h"

#include <DrawNeonBg.h>

#include <QPainter>

#include <QtTest>

using namespace Ro::RNodeAnimationText;
using TestSupport::NodeFixture;

using IntList = QList<int>;
using IntVector = QVector<int>;

// QtTest runs each private slot as a test function, and a slot whose name ends in _data supplies
// the table rows for the slot of the same name without that suffix.
class tst_animationRealization : public QObject
{
    Q_OBJECT

private slots:
    void constructedState();
    void freshEnginesJitterAlike();
    void initFromNullNodeChangesNothing();
    void initReadsTheNode();
    void playsTheValueWithoutTheNode_data();
    void playsTheValueWithoutTheNode();
    void characterTablesFollowTheText_data();
    void characterTablesFollowTheText();
    void splitLines_data();
    void splitLines();
    void storedSpeedIsClamped_data();
    void storedSpeedIsClamped();
    void pacing_data();
    void pacing();
    void holdFrames_data();
    void holdFrames();
    void playTimesZeroFinishesAfterTheFirstStep();
    void effectOutOfRangeStepsNothing();
    void pauseFreezesEverything();
    void completedPassesIsZeroWhileHolding();
    void emptyTextDoesNothing();
};

namespace {

// Counts the ticks at which the tick machine stepped: it sets `step` on every counted tick.
QVector<int> CountedTicks(animationRealization &engine, int ticks, QVector<int> *steps = nullptr)
{
    QVector<int> counted;
    for (int t = 0; t < ticks; ++t) {
        // step is cleared before every tick, so a nonzero value after Advance can only come from
        // that tick. The tick index t is recorded, not a running count of ticks.
        engine.step = 0;
        engine.Advance();
        if (engine.step != 0) {
            counted.append(t);
            // steps is optional: with nullptr only the indices of the counted ticks are gathered,
            // and the step sizes are dropped.
            if (steps)
                steps->append(engine.step);
        }
    }
    return counted;
}

} // namespace

void tst_animationRealization::constructedState()
{
    // The engine is built from EffectSteps::Table() alone, with no node, so what follows is the
    // state of a new engine before InitFromNode or Init.
    animationRealization engine{EffectSteps::Table()};
    QVERIFY(engine.node.isNull());
    QVERIFY(engine.text.isEmpty());
    // (-1, -1) is the value of a default QSize, so no area has been taken from a node yet.
    QCOMPARE(engine.areaSize, QSize(-1, -1));
    QVERIFY(engine.painter);
    // The painter already exists but is not begun on any device. Tests that draw through it must
    // begin it on the frame first.
    QVERIFY(!engine.painter->isActive());
    QVERIFY(engine.neonDrawer);
    // The neon drawer is created with the engine but has no QObject parent.
    QVERIFY(!engine.neonDrawer->parent());
    QCOMPARE(engine.currentLine, 1);
    QCOMPARE(engine.heldLine, 1);
    QCOMPARE(engine.holdTicks, 1);
    // 66 is the tick length in milliseconds used by the hold arithmetic in holdFrames_data.
    QCOMPARE(engine.tickInterval, 66);
    QCOMPARE(engine.continueStyle, 0);
    QVERIFY(engine.moving);
    QVERIFY(!engine.paused);
    QVERIFY(engine.frame.isNull());
    QCOMPARE(engine.pictureSize, QSize(-1, -1));

    // The colour ring: hues 0, 12 ... 348 at saturation 207, then hue 0 again.
    QCOMPARE(engine.gradientColours.size(), 31);
    // i * 12 for i = 0..29 gives hues 0 to 348. Entry 30 closes the ring, so a phase that steps
    // past hue 348 lands on hue 0 again.
    for (int i = 0; i < 30; ++i)
        QCOMPARE(engine.gradientColours.at(i), QColor::fromHsv(i * 12, 207, 255, 255));
    QCOMPARE(engine.gradientColours.at(30), engine.gradientColours.at(0));

    // The declared slots, in order.
    const QMetaObject *meta = engine.metaObject();
    QStringList slotNames;
    // Starting at methodOffset skips the slots inherited from QObject, so only the slots that
    // animationRealization itself declares are listed.
    for (int m = meta->methodOffset(); m < meta->methodCount(); ++m) {
        const QMetaMethod method = meta->method(m);
        if (method.methodType() == QMetaMethod::Slot) {
            // Each of the three slots must be private, so tests can reach them only through the
            // meta-object.
            QCOMPARE(method.access(), QMetaMethod::Private);
            slotNames << QString::fromLatin1(method.methodSignature());
        }
    }
    QCOMPARE(slotNames,
             QStringList({QStringLiteral("DrawAndUpdateImage()"), QStringLiteral("UpdateStayImage()"),
                          QStringLiteral("UpdateDazzleBackground()")}));
}

void tst_animationRealization::initFromNullNodeChangesNothing()
{
    NodeFixture fixture;
    auto *node = fixture.AddNode();
    NodeFixture::SetText(node, QStringLiteral("Hi"));
    animationRealization engine{EffectSteps::Table()};
    QVERIFY(engine.InitFromNode(node));
    // The area and text from the successful init are saved to show that the null call below leaves
    // them untouched.
    const QSize size = engine.areaSize;
    const QString text = engine.text;
    // InitFromNode(nullptr) returns false and keeps the node pointer from the earlier call, as
    // well as the area and text.
    QVERIFY(!engine.InitFromNode(nullptr));
    QCOMPARE(engine.node.data(), static_cast<Ro::RNeonNodeBase *>(node));
    QCOMPARE(engine.areaSize, size);
    QCOMPARE(engine.text, text);
}

void tst_animationRealization::playsTheValueWithoutTheNode_data()
{
    QTest::addColumn<int>("effectType");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("shadow");
    QTest::newRow("fly-in from left") << 0 << 0 << 0;
    // Each row sets either the entrance effect index (effect type 0) or the continuous style
    // (effect type 1), chosen by the attribute line below.
    QTest::newRow("fly-in from right, shadow") << 0 << ReverseEffect << 1;
    QTest::newRow("wave") << 0 << 5 << 0;
    QTest::newRow("left shift, shadow") << 1 << 0 << 1;
}

void tst_animationRealization::playsTheValueWithoutTheNode()
{
    // The node's play value is all the engine plays: an engine given the value alone draws the
    // frames of one that asked the node, even after the node has changed.
    QFETCH(int, effectType);
    QFETCH(int, index);
    QFETCH(int, shadow);
    NodeFixture fixture(QSize(96, 32));
    auto *node = fixture.AddNode();
    NodeFixture::SetText(node, QStringLiteral("Value"), NodeFixture::TestFont(16), QColor(40, 220, 90));
    // Neon background and dazzle are off, so the characters are painted in their plain colour,
    // which the pixel scan below looks for.
    node->SetAttribute(Attr::CheckNeonBg, 0);
    node->SetAttribute(Attr::CheckDazzle, 0);
    node->SetAttribute(Attr::CheckShadowEffect, shadow);
    node->SetAttribute(Attr::EffectType, effectType);
    node->SetAttribute(effectType == 0 ? Attr::AnimationEffect : Attr::ContinueStyle, index);

    animationRealization fromNode{EffectSteps::Table()};
    QVERIFY(fromNode.InitFromNode(node));
    animationRealization fromValue{EffectSteps::Table()};
    // Init takes only the PlayValue snapshot, so this engine never has a node to read; its node
    // pointer stays null.
    fromValue.Init(node->PlayValue());
    QVERIFY(fromValue.node.isNull());
    // fromNode starts before the node's text, font and colour change, and fromValue starts after.
    // Matching frames then show that neither Start nor Advance reads the node after init.
    fromNode.Start();
    NodeFixture::SetText(node, QStringLiteral("Other"), NodeFixture::TestFont(20), QColor(Qt::blue));
    fromValue.Start();
    bool drawn = false;
    for (int tick = 0; tick < 40; ++tick) {
        fromNode.Advance();
        fromValue.Advance();
        // The frames must match on every tick, not only at the end, so both engines keep the same
        // pace and draw the same intermediate steps.
        QCOMPARE(fromValue.frame, fromNode.frame);
        // The scan stops at the first pixel of exactly the text colour. Because of the !drawn
        // conditions, drawn stays true through later ticks once it has been set.
        for (int y = 0; y < fromNode.frame.height() && !drawn; ++y)
            for (int x = 0; x < fromNode.frame.width() && !drawn; ++x)
                drawn = QColor::fromRgba(fromNode.frame.pixel(x, y)) == QColor(40, 220, 90);
    }
    // Without this check, two engines that never draw anything would still pass every frame
    // comparison above.
    QVERIFY2(drawn, "the text's colour shows in some frame");
}

void tst_animationRealization::initReadsTheNode()
{
    // The 160 x 48 area drives the gradient geometry checked at the end of this test.
    NodeFixture fixture(QSize(160, 48));
    auto *node = fixture.AddNode();
    NodeFixture::SetText(node, QStringLiteral("Abc"));
    node->SetAttribute(Attr::AnimationEffect, 7);
    node->SetAttribute(Attr::EffectType, 1);
    node->SetAttribute(Attr::PlayTimes, 3);
    node->SetAttribute(Attr::HoldTime, 25);
    node->SetAttribute(Attr::ContinueStyle, 2);
    node->SetAttribute(Attr::CheckShadowEffect, 1);
    node->SetAttribute(Attr::ColorGradient, 2);
    node->SetAttribute(Attr::Stroke, 1);
    node->SetAttribute(Attr::Hollow, 1);
    node->SetStrokeColor(int(0xff102030));

    animationRealization engine{EffectSteps::Table()};
    QVERIFY(engine.InitFromNode(node));
    QCOMPARE(engine.text, QStringLiteral("Abc"));
    QCOMPARE(engine.effectIndex, 7);
    QCOMPARE(engine.effectType, 1);
    QCOMPARE(engine.areaSize, QSize(160, 48));
    QCOMPARE(engine.playTimes, 3);
    QCOMPARE(engine.holdTime, 25);
    QCOMPARE(engine.continueStyle, 2);
    QCOMPARE(engine.neonOn, 1);
    QCOMPARE(engine.shadowOn, 1);
    QCOMPARE(engine.fillEffectsOn, 1);
    QCOMPARE(engine.gradientOn, 1);
    QCOMPARE(engine.gradientKind, 2);
    QCOMPARE(engine.stroke, 1);
    QCOMPARE(engine.hollow, 1);
    QCOMPARE(engine.pictureOn, 0);
    QCOMPARE(engine.totalTextWidth, node->GetTotalTextWidth());
    QCOMPARE(engine.maxCharWidth, node->GetMaxTextWidth());
    QCOMPARE(engine.strokePen.color(), QColor(0x10, 0x20, 0x30));
    QCOMPARE(engine.strokePen.width(), 1);
    // There is one glyph path and one descent per character of "Abc".
    QCOMPARE(engine.glyphPaths.size(), 3);
    QCOMPARE(engine.descents.size(), 3);

    // Gradient geometry from the area, halves truncated.
    QCOMPARE(engine.linearGradient.start(), QPointF(0, 0));
    QCOMPARE(engine.linearGradient.finalStop(), QPointF(160, 0));
    // The radial centre is half of 160 x 48, and its radius of 80 is half the width. For an odd
    // size, the halves would be truncated.
    QCOMPARE(engine.radialGradient.center(), QPointF(80, 24));
    QCOMPARE(engine.radialGradient.focalPoint(), QPointF(80, 24));
    QCOMPARE(engine.radialGradient.radius(), 80.0);
    // The conical centre sits at mid-width on the bottom edge (y = 48), with angle 0.
    QCOMPARE(engine.conicalGradient.center(), QPointF(80, 48));
    QCOMPARE(engine.conicalGradient.angle(), 0.0);
}

void tst_animationRealization::characterTablesFollowTheText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<IntVector>("widths");
    QTest::addColumn<IntVector>("heights");
    QTest::addColumn<IntVector>("charWidths");
    QTest::addColumn<IntVector>("charX");
    QTest::addColumn<int>("totalTextHeight");

    // heights are summed into totalTextHeight: 10 + 12 + 11 = 33. charX is the running sum of
    // earlier widths: 0, 5, 5 + 7 = 12.
    QTest::newRow("consistent") << "abc" << IntVector{5, 7, 9} << IntVector{10, 12, 11} << IntVector{5, 7, 9}
                                << IntVector{0, 5, 12} << 33;
    // Characters the lists do not reach count as 0 wide, 0 high, at offset 0.
    QTest::newRow("lists shorter") << "abcd" << IntVector{5, 7} << IntVector{10} << IntVector{5, 7, 0, 0}
                                   << IntVector{0, 5, 0, 0} << 10;
    // List entries past the end of the text are ignored. The third height of 30 is not summed, so
    // the total is 10 + 12 = 22.
    QTest::newRow("lists longer") << "ab" << IntVector{5, 7, 9} << IntVector{10, 12, 30} << IntVector{5, 7}
                                  << IntVector{0, 5} << 22;
    // Negative metrics pass through unchanged. charX runs 0, -5, -5 + 7 = 2, and the heights sum
    // to -4 + 4 + 4 = 4.
    QTest::newRow("negative widths") << "abc" << IntVector{-5, 7, -9} << IntVector{-4, 4, 4}
                                     << IntVector{-5, 7, -9} << IntVector{0, -5, 2} << 4;
}

void tst_animationRealization::characterTablesFollowTheText()
{
    QFETCH(QString, text);
    QFETCH(IntVector, widths);
    QFETCH(IntVector, heights);
    NodeFixture fixture;
    auto *node = fixture.AddNode();
    NodeFixture::SetMetrics(node, text, widths, heights);
    animationRealization engine{EffectSteps::Table()};
    engine.InitFromNode(node);
    engine.Start();
    QTEST(engine.charWidths, "charWidths");
    QTEST(engine.charX, "charX");
    QTEST(engine.totalTextHeight, "totalTextHeight");
    QCOMPARE(engine.charHeights.size(), text.size());
    // charX must agree with the node's own GetTextOffset for every character, including the zero
    // offsets past the ends of the lists.
    for (int i = 0; i < text.size(); ++i)
        QCOMPARE(engine.charX.at(i), node->GetTextOffset(i));
}

void tst_animationRealization::splitLines_data()
{
    QTest::addColumn<IntVector>("widths");
    QTest::addColumn<int>("areaWidth");
    QTest::addColumn<bool>("reverse");
    QTest::addColumn<IntList>("lineStarts");
    QTest::addColumn<IntList>("lineX");

    // Forward splitting lists the first character of each line and ends with the text length.
    // lineX holds each start's offset, and its last entry is the total width. Three 10-wide
    // characters fill 30 exactly, so there is one line: {0, 3}.
    QTest::newRow("exact fit") << IntVector{10, 10, 10} << 30 << false << IntList{0, 3} << IntList{0, 30};
    QTest::newRow("one over") << IntVector{10, 10, 10, 10} << 30 << false << IntList{0, 3, 4}
                              << IntList{0, 30, 40};
    // 12 + 12 = 24 fits in 25, but a third character would make 36. So lines start at 0, 2 and 4
    // and end at 5, at x 0, 24, 48 and the total 60.
    QTest::newRow("three lines") << IntVector{12, 12, 12, 12, 12} << 25 << false << IntList{0, 2, 4, 5}
                                 << IntList{0, 24, 48, 60};
    // A character wider than the area still gets a line of its own rather than being dropped, and
    // it never forces an empty line.
    QTest::newRow("wider than the area") << IntVector{50} << 30 << false << IntList{0, 1} << IntList{0, 50};
    QTest::newRow("wide one in the middle")
        << IntVector{10, 50, 10} << 30 << false << IntList{0, 1, 2, 3} << IntList{0, 10, 60, 70};
    QTest::newRow("zero widths") << IntVector{0, 0, 0} << 30 << false << IntList{0, 3} << IntList{0, 0};
    // With an area of width 0, no character fits beside another, so each character takes a line of
    // its own.
    QTest::newRow("area of width 0") << IntVector{4, 4} << 0 << false << IntList{0, 1, 2} << IntList{0, 4, 8};

    // Reverse splitting walks back from the last character. Each entry is the character a line
    // starts from, and the list ends with -1. lineX holds that character's offset, with 0 for the
    // -1 end, so characters 2, 1 and 0 fill one line starting at x 20.
    QTest::newRow("reverse exact fit")
        << IntVector{10, 10, 10} << 30 << true << IntList{2, -1} << IntList{20, 0};
    // With four 10-wide characters in 30, characters 3, 2 and 1 fill the first line, which starts
    // at x 30. Character 0 starts the next line, at x 0.
    QTest::newRow("reverse one over")
        << IntVector{10, 10, 10, 10} << 30 << true << IntList{3, 0, -1} << IntList{30, 0, 0};
    QTest::newRow("reverse wider than the area")
        << IntVector{50} << 30 << true << IntList{0, -1} << IntList{0, 0};
    QTest::newRow("reverse wide one in the middle")
        << IntVector{10, 50, 10} << 30 << true << IntList{2, 1, 0, -1} << IntList{60, 10, 0, 0};
}

void tst_animationRealization::splitLines()
{
    QFETCH(IntVector, widths);
    QFETCH(int, areaWidth);
    QFETCH(bool, reverse);
    NodeFixture fixture(QSize(areaWidth, 32));
    auto *node = fixture.AddNode();
    NodeFixture::SetMetrics(node, QString(widths.size(), QLatin1Char('x')), widths,
                            IntVector(widths.size(), 16));
    // Start splits in reverse for the right-to-left fly-in only.
    node->SetAttribute(Attr::AnimationEffect, reverse ? 1 : 0);
    animationRealization engine{EffectSteps::Table()};
    engine.InitFromNode(node);
    engine.Start();
    QTEST(engine.lineStarts, "lineStarts");
    QTEST(engine.lineX, "lineX");

    // Both lists are cleared so that only the entries of the following SplitLines call are
    // checked.
    engine.lineStarts.clear();
    engine.lineX.clear();
    // SplitLines(true) splits in reverse. Passing the opposite of the row's direction checks only
    // the list shape: equal lengths and the other end marker (text length forward, -1 in reverse).
    engine.SplitLines(!reverse);
    QCOMPARE(engine.lineStarts.size(), engine.lineX.size());
    QCOMPARE(engine.lineStarts.constLast(), reverse ? widths.size() : -1);
}

void tst_animationRealization::storedSpeedIsClamped_data()
{
    QTest::addColumn<int>("effectType");
    QTest::addColumn<int>("animationSpeed");
    QTest::addColumn<int>("continueSpeed");
    QTest::addColumn<int>("speed");

    // For effect type 0 the speed comes from AnimationSpeed; for type 1 it comes from
    // ContinueSpeed.
    QTest::newRow("entrance") << 0 << 3 << 8 << 3;
    QTest::newRow("continuous") << 1 << 3 << 8 << 8;
    // For an effect type other than 0 or 1, neither stored speed is used, and the engine takes 5.
    QTest::newRow("other effect type") << 2 << 3 << 8 << 5;
    // Stored speeds are clamped to 1..9: 0 and -7 become 1, while 10 and 1000000 become 9.
    QTest::newRow("entrance 0") << 0 << 0 << 5 << 1;
    QTest::newRow("entrance 10") << 0 << 10 << 5 << 9;
    QTest::newRow("entrance negative") << 0 << -7 << 5 << 1;
    QTest::newRow("continuous huge") << 1 << 5 << 1000000 << 9;
}

void tst_animationRealization::storedSpeedIsClamped()
{
    QFETCH(int, effectType);
    QFETCH(int, animationSpeed);
    QFETCH(int, continueSpeed);
    NodeFixture fixture;
    auto *node = fixture.AddNode();
    NodeFixture::SetText(node, QStringLiteral("Hello"));
    node->SetAttribute(Attr::EffectType, effectType);
    node->SetAttribute(Attr::AnimationSpeed, animationSpeed);
    node->SetAttribute(Attr::ContinueSpeed, continueSpeed);
    node->SetAttribute(Attr::AnimationEffect, 4); // a slow-paced effect: the divisor is 10 - speed
    animationRealization engine{EffectSteps::Table()};
    engine.InitFromNode(node);
    engine.Start();
    QTEST(engine.speed, "speed");
    // Ticking never divides by zero, also with a speed written into the engine afterwards.
    for (int s : {0, 10, -1, 6}) {
        engine.speed = s;
        for (int t = 0; t < 12; ++t)
            engine.Advance();
    }
}

void tst_animationRealization::pacing_data()
{
    QTest::addColumn<int>("effectType");
    QTest::addColumn<int>("effect");
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("period");
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("countsTicks");

    // In the slow group, the engine steps every 10 - speed ticks by that same amount: speed 4
    // steps 6 every 6th tick, and speed 9 steps 1 on every tick.
    QTest::newRow("slow group 4, speed 4") << 0 << 4 << 4 << 6 << 6 << true;
    QTest::newRow("slow group 8, speed 9") << 0 << 8 << 9 << 1 << 1 << true;
    QTest::newRow("slow group 19, speed 1") << 0 << 19 << 1 << 9 << 9 << true;
    QTest::newRow("slow group 20, speed 5") << 0 << 20 << 5 << 5 << 5 << true;
    // Outside the slow group, speeds below 5 step by 1 every 6 - speed ticks: speed 4 steps every
    // 2nd tick, and speed 1 every 5th.
    QTest::newRow("other, speed 4") << 0 << 0 << 4 << 2 << 1 << true;
    QTest::newRow("other, speed 1") << 0 << 0 << 1 << 5 << 1 << true;
    // From speed 5 up, every tick steps by speed - 4 (speed 8 steps 4, speed 9 steps 5), and
    // tickCount is not kept.
    QTest::newRow("other, speed 5") << 0 << 0 << 5 << 1 << 1 << false;
    QTest::newRow("other, speed 8") << 0 << 0 << 8 << 1 << 4 << false;
    QTest::newRow("other, speed 9") << 0 << 0 << 9 << 1 << 5 << false;
    // The slow group is a property of entrance effects only.
    QTest::newRow("continuous with effect 4, speed 4") << 1 << 4 << 4 << 2 << 1 << true;
    QTest::newRow("continuous with effect 4, speed 9") << 1 << 4 << 9 << 1 << 5 << false;
}

void tst_animationRealization::pacing()
{
    QFETCH(int, effectType);
    QFETCH(int, effect);
    QFETCH(int, speed);
    QFETCH(int, period);
    QFETCH(int, step);
    NodeFixture fixture;
    auto *node = fixture.AddNode();
    NodeFixture::SetText(node, QStringLiteral("Hello"));
    node->SetAttribute(Attr::EffectType, effectType);
    node->SetAttribute(Attr::AnimationEffect, effect);
    node->SetAttribute(Attr::AnimationSpeed, speed);
    node->SetAttribute(Attr::ContinueSpeed, speed);
    node->SetAttribute(Attr::CheckNeonBg, 0);
    animationRealization engine{EffectSteps::Table()};
    engine.InitFromNode(node);
    engine.Start();

    QVector<int> steps;
    const QVector<int> counted = CountedTicks(engine, 40, &steps);
    QVector<int> expected;
    // The expected counted ticks are 0, period, 2 * period and so on below 40. For example, a
    // period of 6 gives 0, 6, 12, 18, 24, 30, 36.
    for (int t = 0; t < 40; t += period)
        expected.append(t);
    QCOMPARE(counted, expected); // the first tick always steps
    QCOMPARE(steps, QVector<int>(expected.size(), step));
    // Only the paced cases count ticks.
    QFETCH(bool, countsTicks);
    QCOMPARE(engine.tickCount, countsTicks ? 40 : 0);
}

void tst_animationRealization::holdFrames_data()
{
    QTest::addColumn<int>("effect");
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("holdTime");
    QTest::addColumn<int>("holdFrames");
    QTest::addColumn<int>("ticks");

    // The smallest N >= 1 with N * period * 66 ms >= holdTime * 100 ms.
    QTest::newRow("speed 5, 5 s") << 0 << 5 << 50 << 76 << 76;
    QTest::newRow("speed 9, 1 s") << 0 << 9 << 10 << 16 << 16;
    // Speed 4 paces every 2 ticks, so 8 frames of 132 ms reach 1000 ms. The first frame falls on
    // the first tick, so they span 7 * 2 + 1 = 15 ticks.
    QTest::newRow("speed 4, 1 s") << 0 << 4 << 10 << 8 << 15;
    // The slow group at speed 4 has a period of 6: 3 * 396 = 1188 >= 1000, spread over 2 * 6 + 1 =
    // 13 ticks.
    QTest::newRow("slow group, speed 4, 1 s") << 4 << 4 << 10 << 3 << 13;
    QTest::newRow("0.1 s") << 0 << 5 << 1 << 2 << 2;
    // A hold time of 0 or below still takes one frame, because N never drops below 1.
    QTest::newRow("hold 0 entered anyway") << 0 << 5 << 0 << 1 << 1;
    QTest::newRow("negative hold time") << 0 << 5 << -20 << 1 << 1;
    // Speed 1 has a period of 5: 2 * 330 = 660 >= 600, reached after 1 * 5 + 1 = 6 ticks.
    QTest::newRow("speed 1, 0.6 s") << 0 << 1 << 6 << 2 << 6;
}

void tst_animationRealization::holdFrames()
{
    QFETCH(int, effect);
    QFETCH(int, speed);
    QFETCH(int, holdTime);
    NodeFixture fixture;
    auto *node = fixture.AddNode();
    NodeFixture::SetText(node, QStringLiteral("Hi"));
    node->SetAttribute(Attr::AnimationEffect, effect);
    node->SetAttribute(Attr::AnimationSpeed, speed);
    node->SetAttribute(Attr::HoldTime, holdTime);
    node->SetAttribute(Attr::CheckNeonBg, 0);
    animationRealization engine{EffectSteps::Table()};
    engine.InitFromNode(node);
    engine.Start();
    engine.moving = false; // as an effect leaves it at the end of a line

    // Every hold frame adds one to the colour phase; ticks run until the engine moves again.
    int ticks = 0;
    // The 10000 cap ends the loop if the engine never moves again, so that failure shows as a
    // wrong count instead of a hang.
    while (!engine.moving && ticks < 10000) {
        engine.Advance();
        ++ticks;
    }
    QTEST(engine.colourPhase, "holdFrames");
    QTEST(ticks, "ticks");
    // Once the hold has ended, holdTicks is back at its initial value of 1.
    QCOMPARE(engine.holdTicks, 1);
}

void tst_animationRealization::playTimesZeroFinishesAfterTheFirstStep()
{
    NodeFixture fixture;
    auto *node = fixture.AddNode();
    NodeFixture::SetText(node, QStringLiteral("Hello"));
    node->SetAttribute(Attr::AnimationEffect, 0);
    node->SetAttribute(Attr::PlayTimes, 0);
    animationRealization engine{EffectSteps::Table()};
    engine.InitFromNode(node);
    engine.Start();
    // Start alone does not finish the play. With PlayTimes 0, the first Advance finishes it
    // without counting a pass.
    QVERIFY(!engine.finished);
    engine.Advance();
    QVERIFY(engine.finished);
    QCOMPARE(engine.passes, 0);
}

void tst_animationRealization::effectOutOfRangeStepsNothing()
{
    NodeFixture fixture;
    auto *node = fixture.AddNode();
    NodeFixture::SetText(node, QStringLiteral("Hello"));
    node->SetAttribute(Attr::CheckNeonBg, 0);
    const struct
    {
        int type, effect, style;
    } cases[] = {{0, 30, 0}, {0, -1, 0}, {0, 99, 0}, {1, 0, 4}, {1, 0, -2}, {2, 0, 0}};
    for (const auto &c : cases) {
        node->SetAttribute(Attr::EffectType, c.type);
        node->SetAttribute(Attr::AnimationEffect, c.effect);
        node->SetAttribute(Attr::ContinueStyle, c.style);
        // A new engine for each case keeps state from one case out of the next.
        animationRealization engine{EffectSteps::Table()};
        engine.InitFromNode(node);
        engine.Start();
        // The frame is filled with an unusual colour, so any drawing at all, even clearing to
        // transparent, would change it.
        engine.frame.fill(qRgba(1, 2, 3, 4));
        const QImage before = engine.frame.copy();
        for (int t = 0; t < 500; ++t)
            engine.Advance();
        QCOMPARE(engine.frame, before);
        QCOMPARE(engine.passes, 0);
        QVERIFY(!engine.finished);
        QCOMPARE(engine.colourPhase, 0);
    }
}

void tst_animationRealization::pauseFreezesEverything()
{
    NodeFixture fixture;
    auto *node = fixture.AddNode();
    NodeFixture::SetText(node, QStringLiteral("Hello"));
    node->SetAttribute(Attr::AnimationEffect, 0);
    node->SetAttribute(Attr::AnimationSpeed, 3);
    animationRealization engine{EffectSteps::Table()};
    engine.InitFromNode(node);
    engine.Start();
    // Seven moving ticks, then two ticks with moving cleared, so the pause is taken with both the
    // play and the hold under way.
    for (int t = 0; t < 7; ++t)
        engine.Advance();
    engine.moving = false;
    engine.Advance();
    engine.Advance();

    engine.SetPaused(true);
    QVERIFY(engine.paused);
    const int tickCount = engine.tickCount;
    const int holdTicks = engine.holdTicks;
    const int progress = engine.progress;
    const QImage frame = engine.frame.copy();
    for (int t = 0; t < 20; ++t)
        engine.Advance();
    // DrawAndUpdateImage is a private slot, so it is called through the meta-object. While paused,
    // it also leaves the frame and the counters as they were.
    QMetaObject::invokeMethod(&engine, "DrawAndUpdateImage", Qt::DirectConnection);
    QCOMPARE(engine.tickCount, tickCount);
    QCOMPARE(engine.holdTicks, holdTicks);
    QCOMPARE(engine.progress, progress);
    QCOMPARE(engine.frame, frame);

    engine.SetPaused(false);
    engine.Advance();
    // After unpausing, a single Advance counts exactly one tick again.
    QCOMPARE(engine.tickCount, tickCount + 1);
}

void tst_animationRealization::completedPassesIsZeroWhileHolding()
{
    animationRealization engine{EffectSteps::Table()};
    engine.passes = 3;
    engine.moving = true;
    // CompletedPasses reports passes only while the engine is moving; while it holds, the result
    // is 0 whatever passes holds.
    QCOMPARE(engine.CompletedPasses(), 3);
    engine.moving = false;
    QCOMPARE(engine.CompletedPasses(), 0);
}

void tst_animationRealization::emptyTextDoesNothing()
{
    NodeFixture fixture;
    auto *node = fixture.AddNode();
    animationRealization engine{EffectSteps::Table()};
    engine.InitFromNode(node);
    engine.Start();
    QVERIFY(engine.text.isEmpty());
    // Even with empty text, Start leaves a one-entry lineStarts list, {0}.
    QCOMPARE(engine.lineStarts, IntList{0});
    engine.frame.fill(qRgba(9, 9, 9, 9));
    const QImage before = engine.frame.copy();
    for (int t = 0; t < 10; ++t)
        engine.Advance();
    QCOMPARE(engine.frame, before);
    // tickCount stays 0: for empty text, Advance neither draws nor counts ticks.
    QCOMPARE(engine.tickCount, 0);
}

void tst_animationRealization::freshEnginesJitterAlike()
{
    // A recording of "Tremble" repeats: every engine starts its jitter from the same seed.
    NodeFixture fixture(QSize(96, 32));
    auto *node = fixture.AddNode();
    NodeFixture::SetText(node, QStringLiteral("Shiver"));
    node->SetAttribute(Attr::AnimationEffect, 8, false);
    node->SetAttribute(Attr::CheckNeonBg, 0, false);
    QVector<QImage> first;
    // Each round builds a fresh engine from the same node. Round 0 records 20 frames, and round 1
    // must reproduce them tick for tick.
    for (int round = 0; round < 2; ++round) {
        animationRealization engine{EffectSteps::Table()};
        engine.InitFromNode(node);
        engine.Start();
        for (int t = 0; t < 20; ++t) {
            engine.Advance();
            if (round == 0)
                first.append(engine.frame.copy());
            else
                QCOMPARE(engine.frame, first.at(t));
        }
    }
    QVERIFY(first.first() != first.last()); // it does tremble
}

// QTEST_MAIN supplies main(), which runs each private slot of tst_animationRealization in
// declaration order.
QTEST_MAIN(tst_animationRealization)
#include "tst_animationRealization.moc"
