/*
 * Checks that DrawNeonBg, while its process-wide virtual clock is on, starts no real timer and
 * draws a frame only when AdvanceVirtualClock carries a started animator past a full period. init
 * switches the clock on for each test on a fresh 64x32 fixture node. cleanup switches it off
 * before deleting the fixture, so the static setting never reaches the next test.
 */
#include "NodeFixture.h"

#include <DrawNeonBg.h>

#include <QtTest>

using Ro::DrawNeonBg;
using TestSupport::NodeFixture;

// The neon animators on the host's virtual clock, which the offline renderer drives: pictures
// follow the recorded time, never the wall clock.
class tst_NeonVirtualClock : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void startsNoTimerAndAdvancesByFullPeriods();
    void eachAnimatorKeepsItsOwnPhase();
    void stoppedOrDestroyedAnimatorsAreLeftAlone();
    void sameTimeGivesTheSamePictures();
    void realTimersRunWhenTheClockIsOff();

private:
    NodeFixture *m_fixture = nullptr;
    Ro::RNodeAnimationText::RAnimationTextNode *m_node = nullptr;
};

void tst_NeonVirtualClock::init()
{
    m_fixture = new NodeFixture(QSize(64, 32));
    m_node = m_fixture->AddNode();
    m_node->SetNeonEffect(12); // random fireworks: a different picture every frame
    DrawNeonBg::SetVirtualClock(true);
}

void tst_NeonVirtualClock::cleanup()
{
    DrawNeonBg::SetVirtualClock(false);
    delete m_fixture;
    m_fixture = nullptr;
}

// With a 66 ms period the remainder carries over. Steps of 33 and 33 make frame 1; then 200 is 3
// periods with 2 ms left, giving 4; those 2 ms plus 64 reach frame 5. Zero and negative steps add
// nothing.
void tst_NeonVirtualClock::startsNoTimerAndAdvancesByFullPeriods()
{
    QVERIFY(DrawNeonBg::IsVirtualClock());
    DrawNeonBg drawer;
    drawer.InitData(m_node);
    drawer.StartTimerDraw(66);
    QTest::qWait(200);
    QCOMPARE(drawer.FrameNumber(), 0); // no real timer ran

    DrawNeonBg::AdvanceVirtualClock(33);
    QCOMPARE(drawer.FrameNumber(), 0);
    DrawNeonBg::AdvanceVirtualClock(33);
    QCOMPARE(drawer.FrameNumber(), 1);
    DrawNeonBg::AdvanceVirtualClock(200); // 3 periods and 2 ms over
    QCOMPARE(drawer.FrameNumber(), 4);
    DrawNeonBg::AdvanceVirtualClock(64);
    QCOMPARE(drawer.FrameNumber(), 5);
    DrawNeonBg::AdvanceVirtualClock(0);
    DrawNeonBg::AdvanceVirtualClock(-66);
    QCOMPARE(drawer.FrameNumber(), 5);
}

// The second drawer starts at 33 ms, so at 66 only the first has a frame. At 99 the second has
// reached its first period while the first sits 33 ms into its next one.
void tst_NeonVirtualClock::eachAnimatorKeepsItsOwnPhase()
{
    DrawNeonBg first;
    first.InitData(m_node);
    first.StartTimerDraw(66);
    DrawNeonBg::AdvanceVirtualClock(33);
    DrawNeonBg second;
    second.InitData(m_node);
    second.StartTimerDraw(66); // starts half a period later
    DrawNeonBg::AdvanceVirtualClock(33);
    QCOMPARE(first.FrameNumber(), 1);
    QCOMPARE(second.FrameNumber(), 0);
    DrawNeonBg::AdvanceVirtualClock(33);
    QCOMPARE(first.FrameNumber(), 1);
    QCOMPARE(second.FrameNumber(), 1);

    // Starting again restarts the phase and keeps one entry per animator.
    first.StartTimerDraw(66);
    first.StartTimerDraw(66);
    DrawNeonBg::AdvanceVirtualClock(66);
    // Had the repeated start left two entries for this drawer, the step would count its period
    // twice and give 3.
    QCOMPARE(first.FrameNumber(), 2);
}

void tst_NeonVirtualClock::stoppedOrDestroyedAnimatorsAreLeftAlone()
{
    DrawNeonBg stopped;
    stopped.InitData(m_node);
    stopped.StartTimerDraw(66);
    stopped.StopTimerDraw();
    {
        DrawNeonBg destroyed;
        destroyed.InitData(m_node);
        destroyed.StartTimerDraw(66);
    }
    // 660 ms is ten periods, yet the stopped drawer stays at frame 0.
    DrawNeonBg::AdvanceVirtualClock(660); // must not touch the destroyed one
    QCOMPARE(stopped.FrameNumber(), 0);
}

// Two fresh drawers driven through the same twelve 33 ms steps must give equal pictures, even
// though effect 12 changes every frame.
void tst_NeonVirtualClock::sameTimeGivesTheSamePictures()
{
    QVector<QImage> runs[2];
    for (QVector<QImage> &run : runs) {
        DrawNeonBg drawer;
        drawer.InitData(m_node);
        drawer.StartTimerDraw(66);
        for (int tick = 0; tick < 12; ++tick) {
            DrawNeonBg::AdvanceVirtualClock(33);
            run << drawer.GetNeonImage().copy();
        }
    }
    QCOMPARE(runs[0], runs[1]);
    QVERIFY(runs[0].first() != runs[0].last()); // the background does move
}

void tst_NeonVirtualClock::realTimersRunWhenTheClockIsOff()
{
    DrawNeonBg::SetVirtualClock(false);
    DrawNeonBg drawer;
    drawer.InitData(m_node);
    drawer.StartTimerDraw(10);
    // QTRY_VERIFY polls until real 10 ms ticks have drawn two frames. After the stop, neither the
    // virtual clock nor 50 ms of real time moves the count.
    QTRY_VERIFY(drawer.FrameNumber() >= 2);
    drawer.StopTimerDraw();
    DrawNeonBg::AdvanceVirtualClock(1000);
    const int frames = drawer.FrameNumber();
    QTest::qWait(50);
    QCOMPARE(drawer.FrameNumber(), frames);
}

QTEST_MAIN(tst_NeonVirtualClock)
#include "tst_neonVirtualClock.moc"
