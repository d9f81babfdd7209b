#include "NodeFixture.h"

#include "AttributeKeys.h"
#include "PlayDurationCalculator.h"
#include "RAnimationTextNode.h"

#include <MainWindowRender.h>

#include <QtTest>

using namespace Ro::RNodeAnimationText;
using TestSupport::NodeFixture;

namespace {

// The editor's formulas alone, without the engine's length (tst_playLength compares the two).
int formula(RAnimationTextNode *node)
{
    node->PlayDuration(); // splits the node's pages, which the cases read as well
    return PlayDurationCalculator(node->PlayValue()).FormulaDuration();
}

} // namespace

// How long an item plays: the formulas of every entrance effect at speeds below and above normal,
// the continuous motions and the fallbacks, and where the engine's own length replaces them.
class tst_Duration : public QObject
{
    Q_OBJECT

private slots:
    void entranceEffects_data();
    void entranceEffects();
    void speedBoundary_data();
    void speedBoundary();
    void workedExample();
    void characterWiderThanTheArea();
    void emptyText();
    void fallbacks_data();
    void fallbacks();
    void twoPlaysDouble();
    void continuousMotion_data();
    void continuousMotion();
    void descentOutsideTheOutlinesCountsAsZero();
    void shortFormulaGivesTheEngineLength();
    void coveringFormulaIsKept();

private:
    // Three characters of 40 x 20 pixels in an area of 100 x 32: pages "ab" and "c", hold 5 s.
    RAnimationTextNode *threeCharacters(NodeFixture &fixture);
};

RAnimationTextNode *tst_Duration::threeCharacters(NodeFixture &fixture)
{
    RAnimationTextNode *node = fixture.AddNode();
    NodeFixture::SetMetrics(node, QStringLiteral("abc"), {40, 40, 40}, {20, 20, 20});
    return node;
}

void tst_Duration::entranceEffects_data()
{
    QTest::addColumn<int>("effect");
    QTest::addColumn<int>("slow"); // speed 3 ("1/3")
    QTest::addColumn<int>("fast"); // speed 7 ("3")
    // Worked out by hand from the formulas, with the 10000 ms of holding two pages.
    const struct
    {
        int effect, slow, fast;
    } rows[] = {{0, 33760, 12574},   {1, 33760, 12574},   {2, 25444, 11716},  {3, 25444, 11716},
                {4, 11386, 10594},   {5, 51382, 14730},   {6, 152560, 25840}, {7, 152560, 25840},
                {8, 65440, 33760},   {9, 36730, 12970},   {10, 36730, 12970}, {11, 152560, 25840},
                {12, 49600, 14356},  {13, 152560, 25840}, {14, 81874, 18118}, {15, 89200, 18712},
                {16, 20890, 11254},  {17, 33244, 12714},  {18, 23266, 11452}, {19, 16930, 12970},
                {20, 16930, 12970},  {21, 25840, 11716},  {22, 50194, 14554}, {23, 49600, 14356},
                {24, 42868, 13828},  {25, 26236, 11716},  {26, 57520, 15280}, {27, 152560, 25840},
                {28, 105040, 20560}, {29, 152560, 25840}};
    for (const auto &row : rows)
        QTest::addRow("effect %d", row.effect) << row.effect << row.slow << row.fast;
}

void tst_Duration::entranceEffects()
{
    QFETCH(int, effect);
    QFETCH(int, slow);
    QFETCH(int, fast);
    NodeFixture fixture(QSize(100, 32));
    RAnimationTextNode *node = threeCharacters(fixture);
    node->SetAttribute(Attr::AnimationEffect, effect, false);
    node->SetAttribute(Attr::AnimationSpeed, 3, false);
    QCOMPARE(formula(node), slow);
    QVERIFY(node->PlayDuration() >= slow);
    node->SetAttribute(Attr::AnimationSpeed, 7, false);
    QCOMPARE(formula(node), fast);
    QVERIFY(node->PlayDuration() >= fast);
}

void tst_Duration::speedBoundary_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("duration");
    // "Rotating roll": the area width per page, times 5, 2 or 1, or divided by 5.
    QTest::newRow("1/5") << 1 << 66000 + 10000;
    QTest::newRow("1/2") << 4 << 26400 + 10000;
    QTest::newRow("1") << 5 << 13200 + 10000;
    QTest::newRow("5") << 9 << 2640 + 10000;
    QTest::newRow("stored 0 reads as 1/5") << 0 << 66000 + 10000;
    QTest::newRow("stored 12 reads as 5") << 12 << 2640 + 10000;
}

void tst_Duration::speedBoundary()
{
    QFETCH(int, speed);
    QFETCH(int, duration);
    NodeFixture fixture(QSize(100, 32));
    RAnimationTextNode *node = threeCharacters(fixture);
    node->SetAttribute(Attr::AnimationEffect, 12, false);
    node->SetAttribute(Attr::AnimationSpeed, speed, false);
    QCOMPARE(formula(node), duration);
}

void tst_Duration::workedExample()
{
    NodeFixture fixture(QSize(100, 32));
    RAnimationTextNode *node = threeCharacters(fixture);
    node->SetAttribute(Attr::AnimationEffect, 4, false);
    QCOMPARE(formula(node), 10990);
    QCOMPARE(node->PageStarts(), (QList<int>{0, 2, 3}));
    QCOMPARE(node->PageOffsets(), (QList<int>{0, 80, 120}));
}

void tst_Duration::characterWiderThanTheArea()
{
    NodeFixture fixture(QSize(100, 32));
    RAnimationTextNode *node = fixture.AddNode();
    NodeFixture::SetMetrics(node, QStringLiteral("Wab"), {150, 30, 30}, {20, 20, 20});
    node->SetAttribute(Attr::AnimationEffect, 4, false);
    QCOMPARE(formula(node), 5 * 3 * 66 + 50 * 100 * 2);
    QCOMPARE(node->PageStarts(), (QList<int>{0, 1, 3}));
    QCOMPARE(node->PageOffsets(), (QList<int>{0, 150, 210}));
}

void tst_Duration::emptyText()
{
    NodeFixture fixture(QSize(100, 32));
    RAnimationTextNode *node = fixture.AddNode();
    for (int effect = 0; effect < 30; ++effect) {
        node->SetAttribute(Attr::AnimationEffect, effect, false);
        QCOMPARE(node->PlayDuration(), 0);
    }
    QCOMPARE(node->PageStarts(), QList<int>{0});
    QCOMPARE(node->PageOffsets(), QList<int>{0});
    node->SetAttribute(Attr::EffectType, 1, false);
    node->SetAttribute(Attr::ContinueStyle, 3, false);
    QCOMPARE(node->PlayDuration(), 0);
}

void tst_Duration::fallbacks_data()
{
    QTest::addColumn<int>("effectType");
    QTest::addColumn<int>("effect");
    QTest::addColumn<int>("style");
    QTest::newRow("effect 30") << 0 << 30 << 0;
    QTest::newRow("effect -1") << 0 << -1 << 0;
    QTest::newRow("effect type 2") << 2 << 4 << 0;
    QTest::newRow("continuous style 4") << 1 << 4 << 4;
    QTest::newRow("continuous style -1") << 1 << 4 << -1;
}

void tst_Duration::fallbacks()
{
    QFETCH(int, effectType);
    QFETCH(int, effect);
    QFETCH(int, style);
    NodeFixture fixture(QSize(100, 32));
    RAnimationTextNode *node = threeCharacters(fixture);
    node->SetAttribute(Attr::EffectType, effectType, false);
    node->SetAttribute(Attr::AnimationEffect, effect, false);
    node->SetAttribute(Attr::ContinueStyle, style, false);
    QCOMPARE(node->PlayDuration(), 6000);
}

void tst_Duration::twoPlaysDouble()
{
    NodeFixture fixture(QSize(100, 32));
    RAnimationTextNode *node = threeCharacters(fixture);
    node->SetAttribute(Attr::AnimationEffect, 4, false);
    node->SetAttribute(Attr::PlayTimes, 2, false);
    QCOMPARE(formula(node), 2 * 10990);
    node->SetAttribute(Attr::PlayTimes, 1, false);
    const int once = node->PlayDuration();
    node->SetAttribute(Attr::PlayTimes, 2, false);
    QCOMPARE(node->PlayDuration(), 2 * once);
}

void tst_Duration::continuousMotion_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("duration");
    // Horizontal: the area width and the text width, each at the shared clock's pace.
    QTest::newRow("left, 1") << 0 << 5 << (100 + 120) * 33;
    QTest::newRow("right, 3") << 1 << 7 << (34 + 40) * 33;
    QTest::newRow("left, 1/3") << 0 << 3 << (100 + 120) * 3 * 33;
    // Vertical: the column height, 60 pixels, in engine frames.
    QTest::newRow("up, 3") << 2 << 7 << 1320;
    QTest::newRow("down, 1/3") << 3 << 3 << 3 * 60 * 66;
}

void tst_Duration::continuousMotion()
{
    QFETCH(int, style);
    QFETCH(int, speed);
    QFETCH(int, duration);
    NodeFixture fixture(QSize(100, 32));
    RAnimationTextNode *node = threeCharacters(fixture);
    node->SetAttribute(Attr::EffectType, 1, false);
    node->SetAttribute(Attr::ContinueStyle, style, false);
    node->SetAttribute(Attr::ContinueSpeed, speed, false);
    QCOMPARE(node->PlayDuration(), duration);
    if (style < 2)
        QCOMPARE(duration,
                 GeteffectDuration(100, 32, 26, speed - 1) + GeteffectDuration(120, 32, 26, speed - 1));
    node->SetAttribute(Attr::PlayTimes, 3, false);
    QCOMPARE(node->PlayDuration(), 3 * duration);
}

void tst_Duration::descentOutsideTheOutlinesCountsAsZero()
{
    // The markup's first paragraph has two characters, the text four: the second page's last
    // character has no outline and no descent.
    NodeFixture fixture(QSize(100, 32));
    RAnimationTextNode *node = fixture.AddNode();
    NodeFixture::SetMetrics(node, QStringLiteral("abcd"), {40, 40, 40, 40}, {20, 20, 20, 20});
    node->SetHtmlString(QStringLiteral("<p>ab</p><p>cd</p>"));
    node->SetAttribute(Attr::AnimationEffect, 16, false);
    node->SetAttribute(Attr::AnimationSpeed, 5, false);
    const QVector<int> descents = node->GetDescents();
    QCOMPARE(descents.size(), 2);
    const int firstPage = (2 + 10 + 16 - descents.at(1)) * 66;
    const int secondPage = (2 + 10 + 16 - 0) * 66;
    QCOMPARE(formula(node), firstPage + secondPage + 50 * 100 * 2);
}

void tst_Duration::shortFormulaGivesTheEngineLength()
{
    // "Word for word output" at speed "1" steps every 5 ticks: a step that shows nothing, then one
    // per character; each page holds 5 s in 16 frames of 5 ticks, 5280 ms (the formula counts
    // 5000 ms).
    NodeFixture fixture(QSize(100, 32));
    RAnimationTextNode *node = threeCharacters(fixture);
    node->SetAttribute(Attr::AnimationEffect, 4, false);
    QCOMPARE(formula(node), 10990);
    const int pageSteps[] = {3, 1}; // "ab" with the empty first step, then "c"
    int ticks = 0;
    for (int steps : pageSteps)
        ticks += (steps + 16) * 5;
    QCOMPARE(node->PlayDuration(), ticks * 66);
    node->SetAttribute(Attr::HoldTime, 0, false);
    QCOMPARE(formula(node), 990);
    QCOMPARE(node->PlayDuration(), 4 * 5 * 66);
}

void tst_Duration::coveringFormulaIsKept()
{
    // The leap-frogs take five steps per character, as the formula counts; with a hold of 3.3 s,
    // 10 frames of 5 ticks, the formula's hold is exact too.
    NodeFixture fixture(QSize(100, 32));
    RAnimationTextNode *node = threeCharacters(fixture);
    node->SetAttribute(Attr::AnimationEffect, 19, false);
    node->SetAttribute(Attr::HoldTime, 33, false);
    QCOMPARE(node->PlayDuration(), 5 * 3 * 330 + 3300 * 2);
    QCOMPARE(node->PlayDuration(), formula(node));
    // Continuous left shift: the area's width and the text's, where the engine counts a pass when
    // the text has moved its own width.
    node->SetAttribute(Attr::EffectType, 1, false);
    QCOMPARE(node->PlayDuration(), (100 + 120) * 33);
}

QTEST_MAIN(tst_Duration)
#include "tst_duration.moc"
