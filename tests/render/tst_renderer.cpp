/*
 * Drives the animated-text preview renderer against a render window from the display library, and
 * checks its play state, texture and session counts, drawn frames and timing. Each test gets a
 * fresh 160×64 window from init, which cleanup destroys. Both stop the shared clock, so a clock a
 * test sees running was started by that test's own Play. Frames advance in two ways: step calls
 * the renderer's UpdateDraw slot directly, as its frame timer would, and clockTicks emits the
 * shared clock's ClockOut signal, which horizontal motions follow. Nodes come from NodeFixture,
 * whose area and model some tests also reach.
 */
#include "NodeFixture.h"

#include "AttributeKeys.h"
#include "RAnimationTextNode.h"
#include "RAnimationTextRender.h"
#include "animationRealization.h"

#include <MainWindowRender.h>
#include <PureClockSignal.h>
#include <RAreaNode.h>
#include <RProgramNode.h>

#include <QElapsedTimer>
#include <QPainter>
#include <QtTest>

#include <memory>

using namespace Ro;
using namespace Ro::RNodeAnimationText;
using TestSupport::NodeFixture;

namespace {

// One frame of the engine, as the window shows it.
void step(RAnimationTextRender &renderer)
{
    // Calling by name with a direct connection runs the slot at once on this thread, so the frame
    // is drawn by the time step returns; the bool that invokeMethod returns is not checked.
    QMetaObject::invokeMethod(&renderer, "UpdateDraw", Qt::DirectConnection);
}

// Each emission is one shared-clock step; the duration test below counts a tick as 33 ms of play
// time.
void clockTicks(int count)
{
    for (int i = 0; i < count; ++i)
        emit PureClockSignal::instance()->ClockOut();
}

// Settings of a continuous left shift that keeps the numbers small.
void makeLeftShift(RAnimationTextNode *node, int speed = 9, int plays = 2)
{
    node->SetAttribute(Attr::EffectType, 1, false);
    node->SetAttribute(Attr::ContinueStyle, 0, false);
    // Speed and plays default to 9 and 2. The duration test passes its own pairs and later hands
    // speed - 1 to GeteffectDuration to predict the timing.
    node->SetAttribute(Attr::ContinueSpeed, speed, false);
    node->SetAttribute(Attr::PlayTimes, plays, false);
}

} // namespace

// The preview renderer: sessions in the display library, timers, redraw delay, pause and the play
// state the editor follows.
class tst_Renderer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void playWithoutWindowOrNode();
    void blankTextReleasesEarlierSession();
    void holdsOneTextureAndOneSession();
    void windowShowsTheEnginesFrame();
    void settingsChangesRestartOnceAfterTheDelay();
    void pauseAndResume();
    void pauseDuringHorizontalMotion();
    void entranceEffectsKeepPlaying();
    void onlyProgramPlaysOn();
    void sharedAreaFinishesAfterItsPasses();
    void severalProgramsWaitForTheLongestArea();
    void reportedDurationMatchesClockedPlayback_data();
    void reportedDurationMatchesClockedPlayback();
    void pluginCreatesTheRenderer();

private:
    // Handle of the window made in init; init rejects 0, so every test body can assume a real
    // window.
    quint32 m_window = 0;
};

void tst_Renderer::init()
{
    // 160×64 is the size every composed window image below is checked against.
    m_window = CreateRenderWindow(160, 64);
    QVERIFY(m_window != 0);
    PureClockSignal::instance()->Stop();
}

void tst_Renderer::cleanup()
{
    // Each test's renderers are locals, already destroyed by the time cleanup runs, so the window
    // goes after they have released their sessions in it.
    DestroyRenderWindow(m_window);
    PureClockSignal::instance()->Stop();
}

void tst_Renderer::playWithoutWindowOrNode()
{
    NodeFixture fixture;
    RAnimationTextNode *node = fixture.AddNode();
    NodeFixture::SetText(node, QStringLiteral("Hi"));
    const int textures = LiveTextureCount();
    RAnimationTextRender renderer(node);
    // A fresh renderer reports 1. A play into window 0 must report 2 and take no texture, session
    // or frame timer, leaving the live texture count where it was.
    QCOMPARE(renderer.PlayState(), 1);
    renderer.Play(0);
    QCOMPARE(renderer.PlayState(), 2);
    QCOMPARE(renderer.Texture(), 0u);
    QCOMPARE(renderer.Session(), 0u);
    QVERIFY(!renderer.FrameTimerActive());
    QCOMPARE(LiveTextureCount(), textures);

    // With no node at all, Play into a real window must also end at 2 and open no session. The
    // three Reserved members must be callable without a node, and Reserved3 must return false.
    RAnimationTextRender orphan(nullptr);
    orphan.Play(m_window);
    QCOMPARE(orphan.PlayState(), 2);
    QCOMPARE(WindowSessionCount(m_window), 0);
    QCOMPARE(orphan.Reserved3(), false);
    orphan.Reserved1();
    orphan.Reserved2(1, 2);
}

void tst_Renderer::blankTextReleasesEarlierSession()
{
    NodeFixture fixture;
    RAnimationTextNode *node = fixture.AddNode();
    NodeFixture::SetText(node, QStringLiteral("Hi"));
    const int textures = LiveTextureCount();
    RAnimationTextRender renderer(node);
    renderer.Play(m_window);
    QCOMPARE(renderer.PlayState(), 1);
    QVERIFY(renderer.Texture() != 0);
    QCOMPARE(WindowSessionCount(m_window), 1);

    // Text of only spaces counts as blank: replaying with it must give up the texture and session
    // the first play took, bringing both counts back to their values from before the renderer
    // existed.
    NodeFixture::SetText(node, QStringLiteral("   "));
    renderer.Play(m_window);
    QCOMPARE(renderer.PlayState(), 2);
    QCOMPARE(renderer.Texture(), 0u);
    QCOMPARE(renderer.Session(), 0u);
    QCOMPARE(WindowSessionCount(m_window), 0);
    QCOMPARE(LiveTextureCount(), textures);
}

void tst_Renderer::holdsOneTextureAndOneSession()
{
    NodeFixture fixture;
    RAnimationTextNode *node = fixture.AddNode();
    NodeFixture::SetText(node, QStringLiteral("Hello"));
    const int textures = LiveTextureCount();
    const int sessions = LiveSessionCount();
    // Held in a unique_ptr so reset can destroy it mid-test while it is still playing, with the
    // counts checked afterwards.
    auto renderer = std::make_unique<RAnimationTextRender>(node);
    QSet<quint32> handles;
    // Five replays in a row: each must release the previous texture and session before taking new
    // ones. The live counts therefore stay exactly one above the baseline, while the five texture
    // handles all differ.
    for (int i = 0; i < 5; ++i) {
        renderer->Play(m_window);
        handles << renderer->Texture();
        QCOMPARE(LiveTextureCount(), textures + 1);
        QCOMPARE(LiveSessionCount(), sessions + 1);
        QCOMPARE(WindowSessionCount(m_window), 1);
    }
    QCOMPARE(handles.size(), 5); // every play takes fresh handles
    renderer.reset();            // destroyed while playing: texture and session go with it
    QCOMPARE(LiveTextureCount(), textures);
    QCOMPARE(LiveSessionCount(), sessions);
    QCOMPARE(WindowSessionCount(m_window), 0);
}

void tst_Renderer::windowShowsTheEnginesFrame()
{
    // The 96×40 area sits at (24,12) in the 160×64 window. The expected picture is the engine's
    // own frame painted at that offset onto black, so the window must match it exactly, including
    // the black border outside the area.
    NodeFixture fixture(QSize(96, 40));
    fixture.Area()->SetRect(QRect(24, 12, 96, 40));
    RAnimationTextNode *node = fixture.AddNode();
    NodeFixture::SetText(node, QStringLiteral("LED"), NodeFixture::TestFont(28));
    RAnimationTextRender renderer(node);
    renderer.Play(m_window);
    // Thirty engine frames pass before the comparison, so a frame after the first is checked.
    for (int i = 0; i < 30; ++i)
        step(renderer);

    QImage expected(160, 64, QImage::Format_ARGB32);
    expected.fill(Qt::black);
    QPainter painter(&expected);
    painter.drawImage(QPoint(24, 12), renderer.Engine()->frame);
    painter.end();
    const QImage window = ComposeRenderWindow(m_window).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(window.size(), QSize(160, 64));
    QCOMPARE(window, expected);
    // The pixel diagonally just outside the area's top-left corner must stay black.
    QVERIFY(window.pixel(23, 11) == qRgb(0, 0, 0));
    QVERIFY(window.copy(24, 12, 96, 40) != QImage(96, 40, QImage::Format_ARGB32)); // something shows
}

void tst_Renderer::settingsChangesRestartOnceAfterTheDelay()
{
    NodeFixture fixture;
    RAnimationTextNode *node = fixture.AddNode();
    NodeFixture::SetText(node, QStringLiteral("Hi"));
    RAnimationTextRender renderer(node);
    renderer.Play(m_window);
    const quint32 first = renderer.Texture();

    // A settings change followed by ReDrawImage only marks a redraw as pending. Fifty milliseconds
    // later the first texture is still in use.
    node->SetAttribute(Attr::HoldTime, 10, false);
    emit node->ReDrawImage();
    QVERIFY(renderer.RedrawPending());
    QTest::qWait(50);
    QCOMPARE(renderer.Texture(), first);
    // A second signal inside the delay restarts the wait. Over the next 600 ms exactly one new
    // texture must appear, no sooner than 100 ms after this second signal, and nothing may still
    // be pending. With signals at 0 and 50 ms, the restart can only come at 150 ms or later.
    emit node->ReDrawImage();
    QElapsedTimer sinceSecond;
    sinceSecond.start();

    QSet<quint32> seen{first};
    qint64 restartedAfter = -1;
    // Polls every 2 ms and collects each texture handle seen; the first new handle fixes
    // restartedAfter.
    while (sinceSecond.elapsed() < 600) {
        QTest::qWait(2);
        if (!seen.contains(renderer.Texture())) {
            seen << renderer.Texture();
            if (restartedAfter < 0)
                restartedAfter = sinceSecond.elapsed();
        }
    }
    QCOMPARE(seen.size(), 2); // one restart
    QVERIFY2(restartedAfter >= 100, qPrintable(QString::number(restartedAfter)));
    QVERIFY(!renderer.RedrawPending());
    QCOMPARE(renderer.PlayState(), 1);
}

void tst_Renderer::pauseAndResume()
{
    NodeFixture fixture;
    RAnimationTextNode *node = fixture.AddNode();
    NodeFixture::SetText(node, QStringLiteral("Hi"));
    node->SetAttribute(Attr::AnimationEffect, 7, false); // the whole line shows from the first frame
    node->SetAttribute(Attr::CheckNeonBg, 0, false);
    RAnimationTextRender renderer(node);
    renderer.Play(m_window);
    QVERIFY(renderer.FrameTimerActive());
    step(renderer);

    // Pausing must stop the frame timer and mark the engine paused. Five direct steps afterwards
    // must change neither progress nor the window, so UpdateDraw itself honours the pause and not
    // only the timer.
    renderer.TogglePause();
    QVERIFY(renderer.IsPaused());
    QVERIFY(renderer.Engine()->paused);
    QVERIFY(!renderer.FrameTimerActive());
    const QImage before = ComposeRenderWindow(m_window);
    const int progress = renderer.Engine()->progress;
    for (int i = 0; i < 5; ++i)
        step(renderer);
    QCOMPARE(renderer.Engine()->progress, progress);
    QCOMPARE(ComposeRenderWindow(m_window), before);

    // A settings change while paused shows the new first frame and stays paused.
    NodeFixture::SetText(node, QStringLiteral("New"));
    // QTRY_VERIFY keeps polling through the redraw delay. The restart must leave the renderer
    // paused, yet draw a new first frame that is not all black.
    QTRY_VERIFY(renderer.Texture() != 0 && !renderer.RedrawPending());
    QVERIFY(renderer.IsPaused());
    QVERIFY(renderer.Engine()->paused);
    QVERIFY(!renderer.FrameTimerActive());
    const QImage restarted = ComposeRenderWindow(m_window);
    QVERIFY(restarted != before);
    // The scan stops at the first pixel that is not black.
    bool lit = false;
    for (int y = 0; y < restarted.height() && !lit; ++y)
        for (int x = 0; x < restarted.width() && !lit; ++x)
            lit = restarted.pixel(x, y) != qRgb(0, 0, 0);
    QVERIFY(lit); // not a black screen
    // A step after the paused restart must leave the window exactly as the restart drew it.
    step(renderer);
    QCOMPARE(ComposeRenderWindow(m_window), restarted);

    // Resuming must restart the frame timer, and the next step must move the engine's progress.
    renderer.TogglePause();
    QVERIFY(!renderer.IsPaused());
    QVERIFY(renderer.FrameTimerActive());
    const int restartedProgress = renderer.Engine()->progress;
    step(renderer);
    QVERIFY(renderer.Engine()->progress != restartedProgress);
}

void tst_Renderer::pauseDuringHorizontalMotion()
{
    NodeFixture fixture;
    RAnimationTextNode *node = fixture.AddNode();
    NodeFixture::SetText(node, QStringLiteral("Scrolling"));
    makeLeftShift(node);
    RAnimationTextRender renderer(node);
    renderer.Play(m_window);
    // A horizontal motion runs on the shared clock: Play must start that clock, a non-zero timer
    // id, and leave the renderer's own frame timer off.
    QVERIFY(PureClockSignal::m_timer_id_ != 0); // started on the shared clock
    QVERIFY(!renderer.FrameTimerActive());
    clockTicks(3);

    // While paused, ten clock ticks must leave currentChar and the window unchanged. After
    // resuming, a single tick must move currentChar forward.
    renderer.TogglePause();
    const QImage before = ComposeRenderWindow(m_window);
    const int offset = renderer.Engine()->currentChar;
    clockTicks(10);
    QCOMPARE(renderer.Engine()->currentChar, offset);
    QCOMPARE(ComposeRenderWindow(m_window), before);

    renderer.TogglePause();
    QVERIFY(!renderer.FrameTimerActive()); // the clock never stopped
    clockTicks(1);
    QVERIFY(renderer.Engine()->currentChar > offset);

    // The frame timer does not move a horizontal motion; only the shared clock does.
    renderer.Stop();
    // Stop must release the texture, and later clock ticks must not open a session in the window
    // again.
    QCOMPARE(renderer.Texture(), 0u);
    clockTicks(3);
    QCOMPARE(WindowSessionCount(m_window), 0);
}

void tst_Renderer::entranceEffectsKeepPlaying()
{
    NodeFixture fixture;
    RAnimationTextNode *node = fixture.AddNode();
    NodeFixture::SetText(node, QStringLiteral("Hi"));
    // An entrance effect with speed 9 and no hold time must get through at least two passes in 400
    // direct steps and still report 1, so passes alone must not end it.
    node->SetAttribute(Attr::AnimationEffect, 0, false);
    node->SetAttribute(Attr::AnimationSpeed, 9, false);
    node->SetAttribute(Attr::HoldTime, 0, false);
    RAnimationTextRender renderer(node);
    renderer.Play(m_window);
    for (int i = 0; i < 400; ++i)
        step(renderer);
    QVERIFY(renderer.Engine()->passes >= 2);
    QCOMPARE(renderer.PlayState(), 1);
}

void tst_Renderer::onlyProgramPlaysOn()
{
    // The fixture holds only this node. Over 300 ticks the left shift must complete at least two
    // passes and keep reporting 1, unlike the next test, where a second item in the same area lets
    // the passes end the play.
    NodeFixture fixture(QSize(64, 32));
    RAnimationTextNode *node = fixture.AddNode();
    NodeFixture::SetText(node, QStringLiteral("Hi"));
    makeLeftShift(node);
    RAnimationTextRender renderer(node);
    renderer.Play(m_window);
    clockTicks(300);
    QVERIFY(renderer.Engine()->passes >= 2);
    QCOMPARE(renderer.PlayState(), 1);
}

void tst_Renderer::sharedAreaFinishesAfterItsPasses()
{
    NodeFixture fixture(QSize(64, 32));
    RAnimationTextNode *node = fixture.AddNode();
    fixture.AddNode(); // a second item in the same area
    NodeFixture::SetText(node, QStringLiteral("Hi"));
    makeLeftShift(node, 9, 2);
    RAnimationTextRender renderer(node);
    renderer.Play(m_window);
    int ticks = 0;
    // Ticks until the state leaves 1, capped at 1000 ticks, so a play that never ends fails the
    // comparison below instead of hanging. It must end at 0 with exactly the two passes set by
    // makeLeftShift.
    while (renderer.PlayState() == 1 && ticks < 1000) {
        clockTicks(1);
        ++ticks;
    }
    QCOMPARE(renderer.PlayState(), 0);
    QCOMPARE(renderer.Engine()->passes, 2);
}

void tst_Renderer::severalProgramsWaitForTheLongestArea()
{
    // Two programs; the node is alone in a tiny area, so its program lasts well under a second.
    NodeFixture fixture(QSize(8, 16));
    auto *second = new RProgramNode;
    // Row 1 under the root, so the model now has two programs.
    fixture.Model().AddNode(1, QModelIndex(), second);
    RAnimationTextNode *node = fixture.AddNode();
    NodeFixture::SetText(node, QStringLiteral("i"), NodeFixture::TestFont(8));
    makeLeftShift(node, 9, 1);
    // The node's reported duration must stay under a second, so that the 1100 ms wait below is
    // longer than it.
    QVERIFY(node->PlayDuration() < 1000);
    RAnimationTextRender renderer(node);
    renderer.Play(m_window);
    // Fifty ticks must finish at least one pass, yet the state must stay 1.
    clockTicks(50);
    QVERIFY(renderer.Engine()->passes >= 1);
    QCOMPARE(renderer.PlayState(), 1); // within the program's time, whatever the passes say

    // Here the end follows elapsed wall-clock time: once the node's sub-second duration is over, a
    // single tick must report 0.
    QTest::qWait(1100);
    clockTicks(1);
    QCOMPARE(renderer.PlayState(), 0);
}

void tst_Renderer::reportedDurationMatchesClockedPlayback_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("plays");
    // Each row pairs a ContinueSpeed value from 1 to 9 with a play count; the row names are the
    // labels used for those speed values.
    QTest::newRow("1/5, once") << 1 << 1;
    QTest::newRow("1/2, twice") << 4 << 2;
    QTest::newRow("1, twice") << 5 << 2;
    QTest::newRow("3, three times") << 7 << 3;
    QTest::newRow("5, twice") << 9 << 2;
}

void tst_Renderer::reportedDurationMatchesClockedPlayback()
{
    // A play of a horizontal motion is the band entering at one edge and crossing the area, then
    // moving on by its own length. Driven by the shared clock, both parts take what the display
    // library's effect duration says, and the node reports their sum per play.
    QFETCH(int, speed);
    QFETCH(int, plays);
    NodeFixture fixture(QSize(90, 32));
    RAnimationTextNode *node = fixture.AddNode();
    fixture.AddNode(); // not alone in its area: the passes alone end the play
    NodeFixture::SetText(node, QStringLiteral("Scroll on"));
    makeLeftShift(node, speed, plays);
    RAnimationTextRender renderer(node);
    renderer.Play(m_window);

    // Play drew the first frame; every clock tick from here is 33 ms.
    const animationRealization *engine = renderer.Engine();
    int ticks = 0;
    int crossedAfter = -1;
    QList<int> passTicks;
    int finishedAfter = -1;
    // Runs until both the crossing and the finish have been seen, capped at 100000 ticks so that a
    // motion that never gets there stops the loop.
    while ((finishedAfter < 0 || crossedAfter < 0) && ticks < 100000) {
        clockTicks(1);
        ++ticks;
        // 90 is the area's width; reaching it marks the crossing.
        if (crossedAfter < 0 && engine->currentChar >= 90)
            crossedAfter = ticks;
        // Records the tick on which passes grows, keeping at most plays entries.
        if (engine->passes > passTicks.size() && passTicks.size() < plays)
            passTicks << ticks;
        if (finishedAfter < 0 && renderer.PlayState() == 0)
            finishedAfter = ticks;
    }
    QCOMPARE(passTicks.size(), plays);
    QCOMPARE(finishedAfter, passTicks.last()); // finished on the step that completed the last pass

    const int width = node->GetTotalTextWidth();
    const int across = GeteffectDuration(90, 32, 26, speed - 1);
    // across is the effect duration for the 90-pixel area and band the one for the text's own
    // width, with the same 32, 26 and speed - 1 arguments. The checks below allow 33 × (6 −
    // min(speed, 5)) ms: one tick at speed 5 and above, five ticks at speed 1. The +1 there counts
    // the frame that Play drew before any tick.
    const int band = GeteffectDuration(width, 32, 26, speed - 1);
    // Every pass after the first takes one band length of clock time...
    for (int i = 1; i < passTicks.size(); ++i)
        QCOMPARE((passTicks.at(i) - passTicks.at(i - 1)) * 33, band);
    // ...and so does the first, counted from the first frame Play drew.
    QVERIFY(qAbs((passTicks.first() + 1) * 33 - band) <= 33 * (6 - qMin(speed, 5)));
    // The band's first character reaches the left edge after the time of crossing the area.
    QVERIFY2(qAbs((crossedAfter + 1) * 33 - across) <= 33 * (6 - qMin(speed, 5)),
             qPrintable(QStringLiteral("%1 ticks, %2 ms").arg(crossedAfter).arg(across)));
    // The reported duration must be plays × (across + band). For illustration, plays 2 with across
    // 1200 and band 800 would give 4000 ms.
    QCOMPARE(node->PlayDuration(), plays * (across + band));
}

void tst_Renderer::pluginCreatesTheRenderer()
{
    NodeFixture fixture;
    RAnimationTextNode *node = fixture.AddNode();
    RAnimationTextRender renderer(node);
    // The name check is against the fully qualified class name. qt_metacast on "IContentRender"
    // must return the same address as a static cast to that interface.
    QCOMPARE(renderer.metaObject()->className(), "Ro::RNodeAnimationText::RAnimationTextRender");
    QCOMPARE(static_cast<IContentRender *>(renderer.qt_metacast("IContentRender")),
             static_cast<IContentRender *>(&renderer));
    // The class itself must declare exactly four meta-methods, the first of them ONChangeDisplay.
    QCOMPARE(renderer.metaObject()->methodCount() - renderer.metaObject()->methodOffset(), 4);
    QCOMPARE(renderer.metaObject()->method(renderer.metaObject()->methodOffset()).name(),
             QByteArray("ONChangeDisplay"));
}

QTEST_MAIN(tst_Renderer)
#include "tst_renderer.moc"
