#include "AreaSequencer.h"

#include <IContentRender.h>
#include <INodePlugin.h>
#include <MainWindowRender.h>
#include <RAreaNode.h>
#include <RModel.h>
#include <RPluginRegistry.h>
#include <RProgramNode.h>

#include <QElapsedTimer>
#include <QtTest>

using namespace Ro;

namespace {

// An item whose duration and play state the test sets.
class FakeItem : public RNode
{
public:
    FakeItem(int duration, int state)
        : duration(duration)
        , state(state)
    {}
    QString type() override { return QStringLiteral("FakeItem"); }
    int PlayDuration() override { return duration; }
    int duration;
    int state; // what its renderer reports: 0 finished, 1 playing, 2 nothing to play
    int plays = 0;
};

class FakeRenderer : public IContentRender
{
public:
    FakeRenderer(FakeItem *item, int *live)
        : item(item)
        , live(live)
    {
        ++*live;
    }
    ~FakeRenderer() override { --*live; }
    void Play(quint32) override { ++item->plays; }
    void TogglePause() override { paused = !paused; }
    void Stop() override {}
    void Release() override {}
    void UpdatePlayState() override {}
    int PlayState() override { return item ? item->state : 2; }
    void Reserved1() override {}
    void Reserved2(quint32, quint32) override {}
    bool Reserved3() override { return false; }
    QPointer<FakeItem> item;
    int *live;
    bool paused = false;
};

class FakePlugin : public INodePlugin
{
public:
    QString type() override { return QStringLiteral("FakeItem"); }
    IContentRender *CreateAreaRender(RNode *node) override
    {
        ++created;
        return new FakeRenderer(static_cast<FakeItem *>(node), &live);
    }
    int created = 0;
    int live = 0;
};

} // namespace

// One area of a program with fake items, played by a sequencer that the test ticks.
class tst_AreaSequencer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void handsOver_data();
    void handsOver();
    void handsOverAfterTheDurationHasElapsed();
    void skipsItemsWithNothingToPlay();
    void anAreaWithNothingToPlayWaitsForAnEdit();
    void aPinnedItemRepeats();
    void pausedTimeDoesNotCount();
    void pauseReachesTheRenderer();
    void anEditStartsTheRunAgain();
    void aRemovedItemGivesWayToTheNext();
    void stopDropsTheRenderer();

private:
    FakeItem *AddItem(int duration, int state = 1);
    RNode *Current() const { return sequencer->CurrentItem(); }
    /// Ticks once, as the display does every frame, and tells what is on screen.
    RNode *TickAndShow()
    {
        sequencer->Tick();
        return Current();
    }
    /// Ticks the sequencer for \a ms milliseconds, as the display does every frame.
    void Run(int ms);

    FakePlugin plugin;
    RPluginRegistry registry;
    RModel *model = nullptr;
    RAreaNode *area = nullptr;
    AreaSequencer *sequencer = nullptr;
};

void tst_AreaSequencer::init()
{
    plugin.created = 0;
    registry.Register(&plugin);
    model = new RModel;
    auto *program = new RProgramNode;
    model->AddNode(0, QModelIndex(), program);
    area = new RAreaNode(QRect(0, 0, 64, 16));
    model->AddNode(0, model->IndexFromNode(program), area);
    sequencer = new AreaSequencer(registry, area, 1);
}

void tst_AreaSequencer::cleanup()
{
    delete sequencer;
    delete model;
    QCOMPARE(plugin.live, 0);
}

FakeItem *tst_AreaSequencer::AddItem(int duration, int state)
{
    auto *item = new FakeItem(duration, state);
    model->AddNode(-1, model->IndexFromNode(area), item);
    return item;
}

void tst_AreaSequencer::Run(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        sequencer->Tick();
        QTest::qWait(5);
    }
}

void tst_AreaSequencer::handsOver_data()
{
    QTest::addColumn<int>("duration");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("handsOver");
    // A finished renderer ends the item whatever its duration; a duration that is not known keeps
    // a playing item on screen.
    QTest::newRow("finished, no duration") << 0 << 0 << true;
    QTest::newRow("finished, long duration") << 60000 << 0 << true;
    QTest::newRow("playing, no duration") << 0 << 1 << false;
    QTest::newRow("playing, long duration") << 60000 << 1 << false;
    QTest::newRow("playing, negative duration") << -5 << 1 << false;
}

void tst_AreaSequencer::handsOver()
{
    QFETCH(int, duration);
    QFETCH(int, state);
    QFETCH(bool, handsOver);
    FakeItem *first = AddItem(duration, state);
    FakeItem *second = AddItem(60000);
    sequencer->Start();
    QCOMPARE(Current(), static_cast<RNode *>(first));
    QCOMPARE(first->plays, 1);
    Run(60);
    QCOMPARE(Current(), static_cast<RNode *>(handsOver ? second : first));
}

void tst_AreaSequencer::handsOverAfterTheDurationHasElapsed()
{
    FakeItem *first = AddItem(150);
    FakeItem *second = AddItem(150);
    QElapsedTimer clock;
    clock.start();
    sequencer->Start();
    QTRY_COMPARE_WITH_TIMEOUT(TickAndShow(), static_cast<RNode *>(second), 2000);
    QVERIFY2(clock.elapsed() >= 150, qPrintable(QString::number(clock.elapsed())));
    // And round again: the last item hands over to the first.
    QTRY_COMPARE_WITH_TIMEOUT(TickAndShow(), static_cast<RNode *>(first), 2000);
    QVERIFY(clock.elapsed() >= 300);
    QCOMPARE(first->plays, 2);
    QCOMPARE(second->plays, 1);
    QCOMPARE(plugin.live, 1);
}

void tst_AreaSequencer::skipsItemsWithNothingToPlay()
{
    FakeItem *blank = AddItem(1000, 2);
    FakeItem *playing = AddItem(60);
    FakeItem *blankToo = AddItem(1000, 2);
    sequencer->Start();
    QCOMPARE(Current(), static_cast<RNode *>(playing));
    QCOMPARE(blank->plays, 1);
    // Over the blank items and round to the only item that plays, which starts again.
    QTRY_COMPARE_WITH_TIMEOUT((TickAndShow(), playing->plays), 2, 2000);
    QCOMPARE(Current(), static_cast<RNode *>(playing));
    QCOMPARE(blankToo->plays, 1);
    QCOMPARE(blank->plays, 2);
}

void tst_AreaSequencer::anAreaWithNothingToPlayWaitsForAnEdit()
{
    FakeItem *first = AddItem(100, 2);
    FakeItem *second = AddItem(100, 2);
    sequencer->Start();
    QVERIFY(sequencer->IsIdle());
    const int created = plugin.created;
    QCOMPARE(created, 2);
    Run(100);
    QCOMPARE(plugin.created, created); // no renderer made and dropped every frame

    // An edit of any item of the area wakes it: the next frame finds the item that now plays.
    first->state = 1;
    sequencer->ItemEdited(first);
    QVERIFY(!sequencer->IsIdle());
    QCOMPARE(Current(), static_cast<RNode *>(second));
    Run(30);
    QCOMPARE(Current(), static_cast<RNode *>(first));
    QCOMPARE(first->plays, 2);
    QCOMPARE(second->plays, 1);
}

void tst_AreaSequencer::aPinnedItemRepeats()
{
    FakeItem *first = AddItem(60000);
    FakeItem *pinned = AddItem(50);
    AddItem(50);
    sequencer->Start();
    QCOMPARE(Current(), static_cast<RNode *>(first));
    sequencer->SetPinnedItem(pinned);
    QCOMPARE(Current(), static_cast<RNode *>(pinned));
    QTRY_VERIFY_WITH_TIMEOUT((TickAndShow(), pinned->plays >= 3), 2000);
    QCOMPARE(Current(), static_cast<RNode *>(pinned));

    // A pinned item with nothing to play waits for its text instead of giving way.
    pinned->state = 2;
    Run(60);
    QCOMPARE(Current(), static_cast<RNode *>(pinned));

    // Unpinned, the area runs on from where it is.
    pinned->state = 1;
    sequencer->SetPinnedItem(nullptr);
    QCOMPARE(Current(), static_cast<RNode *>(pinned));
    QTRY_VERIFY_WITH_TIMEOUT(TickAndShow() != pinned, 2000);

    // An item of another area is no pin of this one.
    FakeItem stranger(50, 1);
    sequencer->SetPinnedItem(&stranger);
    QVERIFY(Current() != &stranger);
    QCOMPARE(stranger.plays, 0);
}

void tst_AreaSequencer::pausedTimeDoesNotCount()
{
    FakeItem *first = AddItem(400);
    AddItem(400);
    sequencer->Start();
    Run(120);
    sequencer->SetPaused(true);
    const qint64 before = sequencer->ElapsedMs();
    Run(200);
    QCOMPARE(sequencer->ElapsedMs(), before);
    QCOMPARE(Current(), static_cast<RNode *>(first));
    sequencer->SetPaused(false);
    Run(30);
    QCOMPARE(Current(), static_cast<RNode *>(first));
    QTRY_VERIFY_WITH_TIMEOUT(TickAndShow() != first, 2000);
}

void tst_AreaSequencer::pauseReachesTheRenderer()
{
    AddItem(50);
    AddItem(50);
    sequencer->Start();
    sequencer->SetPaused(true);
    sequencer->SetPaused(true); // twice is once
    auto *renderer = static_cast<FakeRenderer *>(sequencer->Renderer());
    QVERIFY(renderer->paused);
    // The first frame of an item started while paused is shown, and then held.
    sequencer->Start();
    QVERIFY(static_cast<FakeRenderer *>(sequencer->Renderer())->paused);
    sequencer->SetPaused(false);
    QVERIFY(!static_cast<FakeRenderer *>(sequencer->Renderer())->paused);
}

void tst_AreaSequencer::anEditStartsTheRunAgain()
{
    FakeItem *first = AddItem(200);
    AddItem(200);
    sequencer->Start();
    Run(150);
    sequencer->ItemEdited(first);
    // The renderer replays the item after its redraw delay; the item's time counts from there.
    QVERIFY(sequencer->ElapsedMs() < 0);
    Run(150);
    QCOMPARE(Current(), static_cast<RNode *>(first));
    QTRY_VERIFY_WITH_TIMEOUT(TickAndShow() != first, 2000);
}

void tst_AreaSequencer::aRemovedItemGivesWayToTheNext()
{
    FakeItem *first = AddItem(60000);
    FakeItem *second = AddItem(60000);
    sequencer->Start();
    QCOMPARE(Current(), static_cast<RNode *>(first));
    model->RemoveNode(model->IndexFromNode(first));
    QVERIFY(!Current());
    sequencer->Tick();
    QCOMPARE(Current(), static_cast<RNode *>(second));
    QCOMPARE(plugin.live, 1);

    model->RemoveNode(model->IndexFromNode(second));
    sequencer->Tick();
    QVERIFY(!Current());
    QVERIFY(sequencer->IsIdle());
    QCOMPARE(plugin.live, 0);
}

void tst_AreaSequencer::stopDropsTheRenderer()
{
    FakeItem *first = AddItem(30);
    AddItem(30);
    sequencer->Start();
    QCOMPARE(plugin.live, 1);
    sequencer->Stop();
    QCOMPARE(plugin.live, 0);
    QVERIFY(!Current());
    Run(60);
    QCOMPARE(plugin.live, 0); // a stopped area does not run on
    sequencer->Start();
    QCOMPARE(Current(), static_cast<RNode *>(first));
}

QTEST_MAIN(tst_AreaSequencer)
#include "tst_areasequencer.moc"
