#include "NodeFixture.h"

#include "AttributeKeys.h"
#include "EffectSteps.h"
#include "PlayDurationCalculator.h"
#include "RAnimationTextNode.h"
#include "animationRealization.h"

#include <QtTest>

#include <memory>

using namespace Ro::RNodeAnimationText;
using TestSupport::NodeFixture;

namespace {

constexpr int FrameTimerMs = 66;
constexpr int SharedClockMs = 33;

// Texts of 1 to 40 characters; at the font sizes below the longer ones take several pages in
// every area.
const QString Texts[] = {QStringLiteral("W"), QStringLiteral("Hi"), QStringLiteral("Welcome"),
                         QStringLiteral("Grand opening sale"),
                         QStringLiteral("Fresh bread daily - open from 7 to 7 pm.")};
const QSize Areas[] = {QSize(32, 16), QSize(64, 32), QSize(128, 32), QSize(256, 64), QSize(512, 128)};
constexpr int TextCount = int(std::size(Texts));
constexpr int AreaCount = int(std::size(Areas));

// What the engine really plays: the ticks it takes for the node's plays with their hold stages,
// driven one tick at a time as the renderer drives it. The last frame stays until the engine
// would draw its next one, so the length runs up to the tick before that.
struct Played
{
    qint64 ticks = -1;
    int tickMs = FrameTimerMs;
    qint64 Ms() const { return ticks * tickMs; }
};

Played playedLength(RAnimationTextNode *node, bool paint)
{
    Played played;
    const int style = node->GetContinueStyle();
    if (node->GetEffectType() == 1 && (style == 0 || style == 1))
        played.tickMs = SharedClockMs;
    animationRealization engine{EffectSteps::Table()};
    engine.InitFromNode(node);
    engine.Start();
    if (!paint)
        engine.frame = QImage(); // the steps keep counting on the area's size, painting nothing

    const int plays = node->GetPlayTimes();
    qint64 doneAt = -1;
    for (qint64 tick = 1; tick <= 2000000; ++tick) {
        const int drawn = engine.colourPhase; // every step and hold frame moves it on
        engine.Advance();
        if (doneAt < 0) {
            if (engine.passes >= plays && engine.moving)
                doneAt = tick;
        } else if (engine.colourPhase != drawn) {
            played.ticks = tick - 1;
            return played;
        }
    }
    return played;
}

// The fixtures: one node per text and area, in a font whose line fits the area's height.
class Items
{
public:
    Items()
    {
        for (int a = 0; a < AreaCount; ++a) {
            m_fixtures[a] = std::make_unique<NodeFixture>(Areas[a]);
            for (int t = 0; t < TextCount; ++t) {
                RAnimationTextNode *node = m_fixtures[a]->AddNode();
                NodeFixture::SetText(node, Texts[t], NodeFixture::TestFont(Areas[a].height() * 5 / 8));
                node->SetAttribute(Attr::CheckNeonBg, 0, false);
                m_nodes[a][t] = node;
            }
        }
    }

    RAnimationTextNode *Node(int area, int text) const { return m_nodes[area][text]; }

private:
    std::unique_ptr<NodeFixture> m_fixtures[AreaCount];
    RAnimationTextNode *m_nodes[AreaCount][TextCount] = {};
};

int formulaDuration(RAnimationTextNode *node)
{
    return PlayDurationCalculator(node->PlayValue()).FormulaDuration();
}

void setUp(RAnimationTextNode *node, int effectType, int effect, int speed, int holdTenths, int plays)
{
    node->SetAttribute(Attr::EffectType, effectType, false);
    if (effectType == 0) {
        node->SetAttribute(Attr::AnimationEffect, effect, false);
        node->SetAttribute(Attr::AnimationSpeed, speed, false);
    } else {
        node->SetAttribute(Attr::ContinueStyle, effect, false);
        node->SetAttribute(Attr::ContinueSpeed, speed, false);
    }
    node->SetAttribute(Attr::HoldTime, holdTenths, false);
    node->SetAttribute(Attr::PlayTimes, plays, false);
    // The items are shared by the rows: each starts left-aligned.
    node->SetAttribute(Attr::TextAlign, 0, false);
}

} // namespace

// The play duration against what the engine really plays, over a table of items: every entrance
// effect and continuous motion at every speed, with and without a hold, played once and twice,
// on texts of 1 to 40 characters in areas from 32x16 to 512x128.
class tst_PlayLength : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void coversThePlayedLength_data();
    void coversThePlayedLength();
    void paintedRunsCountTheSame_data();
    void paintedRunsCountTheSame();
    void reportedCases_data();
    void reportedCases();

private:
    std::unique_ptr<Items> m_items;
};

void tst_PlayLength::initTestCase()
{
    m_items = std::make_unique<Items>();
}

void tst_PlayLength::coversThePlayedLength_data()
{
    QTest::addColumn<int>("effectType");
    QTest::addColumn<int>("effect");
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("hold");
    QTest::addColumn<int>("plays");
    QTest::addColumn<int>("area");
    QTest::addColumn<int>("text");
    QTest::addColumn<int>("align"); ///< "TextAlign"
    // Each effect meets every text in every area over its 36 rows.
    int row = 0;
    for (int type = 0; type <= 1; ++type) {
        for (int effect = 0; effect < (type == 0 ? 30 : 4); ++effect) {
            for (int speed = 1; speed <= 9; ++speed) {
                for (int hold : {0, 10}) {
                    for (int plays : {1, 2}) {
                        const int item = (row++ * 7) % (AreaCount * TextCount);
                        const int area = item / TextCount;
                        const int text = item % TextCount;
                        QTest::addRow("%s %d, speed %d, hold %d, plays %d, %dx%d, %d characters",
                                      type == 0 ? "effect" : "motion", effect, speed, hold, plays,
                                      Areas[area].width(), Areas[area].height(), int(Texts[text].size()))
                            << type << effect << speed << hold << plays << area << text << 0;
                        // An aligned line rests elsewhere, so the characters that travel to it
                        // take other numbers of steps: the entrance effects once played, centred
                        // and right-aligned.
                        if (type != 0 || plays != 1)
                            continue;
                        for (int align : {1, 2})
                            QTest::addRow("effect %d, speed %d, hold %d, %dx%d, %d characters, align %d",
                                          effect, speed, hold, Areas[area].width(), Areas[area].height(),
                                          int(Texts[text].size()), align)
                                << type << effect << speed << hold << plays << area << text << align;
                    }
                }
            }
        }
    }
}

void tst_PlayLength::coversThePlayedLength()
{
    QFETCH(int, effectType);
    QFETCH(int, effect);
    QFETCH(int, speed);
    QFETCH(int, hold);
    QFETCH(int, plays);
    QFETCH(int, area);
    QFETCH(int, text);
    QFETCH(int, align);
    RAnimationTextNode *node = m_items->Node(area, text);
    setUp(node, effectType, effect, speed, hold, plays);
    node->SetAttribute(Attr::TextAlign, align, false);

    const Played played = playedLength(node, false);
    QVERIFY2(played.ticks > 0, "the engine never finished its plays");
    const int duration = node->PlayDuration();
    const int formula = formulaDuration(node);
    const QByteArray figures = QStringLiteral("duration %1 ms, formula %2 ms, played %3 ms")
                                   .arg(duration)
                                   .arg(formula)
                                   .arg(played.Ms())
                                   .toUtf8();
    QVERIFY2(duration >= played.Ms(), figures.constData());
    if (formula >= played.Ms())
        QVERIFY2(duration == formula, figures.constData());
    else
        QVERIFY2(duration - played.Ms() < played.tickMs, figures.constData());
}

void tst_PlayLength::paintedRunsCountTheSame_data()
{
    QTest::addColumn<int>("effectType");
    QTest::addColumn<int>("effect");
    for (int effect = 0; effect < 30; ++effect)
        QTest::addRow("effect %d", effect) << 0 << effect;
    for (int style = 0; style < 4; ++style)
        QTest::addRow("motion %d", style) << 1 << style;
}

void tst_PlayLength::paintedRunsCountTheSame()
{
    // The table above runs the engine without painting; painting changes no step.
    QFETCH(int, effectType);
    QFETCH(int, effect);
    RAnimationTextNode *node = m_items->Node(2, 3); // 18 characters in 128x32: two pages
    setUp(node, effectType, effect, 7, 5, 1);
    const Played painted = playedLength(node, true);
    QVERIFY(painted.ticks > 0);
    QCOMPARE(painted.ticks, playedLength(node, false).ticks);
    QVERIFY(node->PlayDuration() >= painted.Ms());
}

void tst_PlayLength::reportedCases_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("effect");
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("formula");
    // Seen short: the formula ended "Flying in from left" a third early, "Flying in from right"
    // at a tenth, and "Word for word output" before its last character.
    QTest::newRow("Welcome, flying in from left") << QStringLiteral("Welcome") << 0 << 5 << -1;
    QTest::newRow("HI, flying in from right, speed 5") << QStringLiteral("HI") << 1 << 9 << -1;
    QTest::newRow("ABC, word for word") << QStringLiteral("ABC") << 4 << 5 << 990;
}

void tst_PlayLength::reportedCases()
{
    QFETCH(QString, text);
    QFETCH(int, effect);
    QFETCH(int, speed);
    QFETCH(int, formula);
    NodeFixture fixture(QSize(128, 32));
    RAnimationTextNode *node = fixture.AddNode();
    NodeFixture::SetText(node, text, NodeFixture::TestFont(20));
    setUp(node, 0, effect, speed, 0, 1);
    const Played played = playedLength(node, false);
    QVERIFY(formulaDuration(node) < played.Ms());
    if (formula >= 0)
        QCOMPARE(formulaDuration(node), formula);
    QCOMPARE(node->PlayDuration(), played.Ms());
}

QTEST_MAIN(tst_PlayLength)
#include "tst_playLength.moc"
