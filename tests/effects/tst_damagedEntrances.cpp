// Programs written elsewhere, by hand or damaged, played with the character-by-character entrances
// and the line-wide motions: whatever the per-character lists, the outlines, the area and the speed
// hold, the effects neither crash, hang, read outside their tables nor place a character at a
// position that is not a number, and wherever the distances are finite the lines still end.
#include "NodeFixture.h"

#include "AttributeKeys.h"
#include "EffectFrame.h"
#include "EffectSteps.h"
#include "animationRealization.h"

#include <DrawNeonBg.h>

#include <QPainter>
#include <QtTest>

#include <limits>

using namespace Ro::RNodeAnimationText;
using TestSupport::NodeFixture;

using IntVector = QVector<int>;

class tst_damagedEntrances : public QObject
{
    Q_OBJECT

private slots:
    void playsThrough_data();
    void playsThrough();
};

namespace {

// Used by the metric rows to push widths and heights to the largest int. Summing five such values
// overflows int, so those rows are marked as never ending.
constexpr int IntMax = std::numeric_limits<int>::max();

// These are the entrance effect numbers played for each row. Each one runs at two speeds and two
// hold times, which gives 12 × 2 × 2 = 48 fresh engines per row.
const int Effects[] = {1, 2, 3, 4, 9, 10, 12, 19, 20, 25, 26, 27};

// Called after Start and after every Advance, so each check holds at every tick and not only at
// the end of a play.
void CheckInvariants(const animationRealization &e, const QSize &area)
{
    // QString::size counts UTF-16 code units, so the surrogate-pair row gives n = 7 for its five
    // code points. Character indices are bounded by that count.
    const int n = e.text.size();
    // QSize::isEmpty is true when either side is 0 or less, so a 0×0 area expects a 0×0 frame. A
    // 300×1 area keeps its own size.
    QCOMPARE(e.frame.size(), area.isEmpty() ? QSize(0, 0) : area);
    // The painter must be ended by the time Advance returns; a painter left active on the frame
    // fails here.
    QVERIFY(!e.painter->isActive());
    QCOMPARE(e.lineStarts.size(), e.lineX.size());
    QVERIFY(e.currentLine >= 1);
    // Line indices start at 1. With fewer than two entries in lineX the qMax keeps the upper bound
    // at 1, so an empty layout still accepts index 1.
    QVERIFY(e.currentLine <= qMax(1, e.lineX.size() - 1));
    QVERIFY(e.heldLine >= 1);
    QVERIFY(e.heldLine <= qMax(1, e.lineX.size() - 1));
    QVERIFY(e.currentChar >= 0);
    QVERIFY(e.currentChar <= n);
    QVERIFY(e.reverseChar >= 0);
    QVERIFY(e.reverseChar <= n);
    QVERIFY(e.progress >= 0);
    QVERIFY(e.turnProgress >= 0);
    // The scroll offset has to stay within -360 to 0 inclusive, whatever metrics the row supplies.
    QVERIFY(e.scrollOffset <= 0.0f);
    QVERIFY(e.scrollOffset >= -360.0f);
    const QRectF box = e.framePath.boundingRect();
    // Checks that all four values of the path's bounding rect are finite numbers.
    QVERIFY(qIsFinite(box.x()) && qIsFinite(box.y()) && qIsFinite(box.width()) && qIsFinite(box.height()));
}

} // namespace

void tst_damagedEntrances::playsThrough_data()
{
    QTest::addColumn<QString>("typed"); // the text typed in the editor: the outlines
    QTest::addColumn<QString>("html");  // rich text replacing it; empty: keep
    QTest::addColumn<QString>("text");  // "Text" with the width and height lists; empty: as typed
    QTest::addColumn<IntVector>("widths");
    QTest::addColumn<IntVector>("heights");
    QTest::addColumn<QSize>("area");
    // When false, the play need not finish a pass within the tick budget, because the distances
    // are too large to cover.
    QTest::addColumn<bool>("ends"); // the distances are finite: a pass ends at the fastest speed
    const QSize area(128, 32);
    const QString hello = QStringLiteral("Hello");
    // An empty string in a text column makes playsThrough skip that step, so the earlier content
    // is kept.
    const QString none;

    QTest::newRow("two paragraphs") << hello << QStringLiteral("<p>He</p><p>llo</p>") << none << IntVector()
                                    << IntVector() << area << true;
    QTest::newRow("no outlines") << none << none << hello << IntVector(5, 10) << IntVector(5, 16) << area
                                 << true;
    QTest::newRow("fewer outlines than text")
        << QStringLiteral("Hi") << none << hello << IntVector(5, 10) << IntVector(5, 16) << area << true;
    QTest::newRow("more outlines than text")
        << QStringLiteral("Hello wide world") << none << QStringLiteral("Hi") << IntVector{10, 10}
        << IntVector{16, 16} << area << true;
    QTest::newRow("negative and zero metrics") << hello << none << hello << IntVector{-10, 5, -30, 0, 7}
                                               << IntVector{16, -5, 0, 20, 16} << area << true;
    QTest::newRow("all negative") << hello << none << hello << IntVector(5, -12) << IntVector(5, -16) << area
                                  << true;
    // A line of no width: nothing to spread the 3D turn over, frogs of no size.
    QTest::newRow("zero widths") << hello << none << hello << IntVector(5, 0) << IntVector(5, 16) << area
                                 << true;
    QTest::newRow("lists shorter than the text")
        << hello << none << hello << IntVector{12} << IntVector{16} << area << true;
    QTest::newRow("empty lists") << hello << none << hello << IntVector() << IntVector() << area << true;
    QTest::newRow("one enormous character")
        << hello << none << hello << IntVector{1000000, 10, 10, 10, 10} << IntVector(5, 16) << area << true;
    // Five widths of 2000000000 add up to 10^10, which is beyond int, so the row expects no ended
    // pass.
    QTest::newRow("huge metrics") << hello << none << hello << IntVector(5, 2000000000)
                                  << IntVector(5, 2000000000) << area << false;
    QTest::newRow("largest metrics") << hello << none << hello << IntVector(5, IntMax) << IntVector(5, IntMax)
                                     << area << false;
    // Opposite extremes side by side: both partial sums and single values stay at the very ends of
    // the int range.
    QTest::newRow("largest and smallest widths")
        << hello << none << hello << IntVector{IntMax, -IntMax, -IntMax, IntMax, -IntMax} << IntVector(5, 16)
        << area << false;
    // No metrics are given, so the typed text with its two surrogate pairs is played as it is.
    QTest::newRow("emoji and surrogate pairs") << QStringLiteral("a\U0001F600b\U00010348c") << none << none
                                               << IntVector() << IntVector() << area << true;
    QTest::newRow("a character wider than the area") << QStringLiteral("W") << none << QStringLiteral("W")
                                                     << IntVector{500} << IntVector{16} << area << true;
    QTest::newRow("area of size 0") << hello << none << none << IntVector() << IntVector() << QSize(0, 0)
                                    << true;
    QTest::newRow("area of one pixel")
        << hello << none << none << IntVector() << IntVector() << QSize(1, 1) << true;
    QTest::newRow("area one pixel high")
        << hello << none << none << IntVector() << IntVector() << QSize(300, 1) << true;
}

void tst_damagedEntrances::playsThrough()
{
    QFETCH(QString, typed);
    QFETCH(QString, html);
    QFETCH(QString, text);
    QFETCH(IntVector, widths);
    QFETCH(IntVector, heights);
    QFETCH(QSize, area);
    QFETCH(bool, ends);
    NodeFixture fixture(area);
    auto *node = fixture.AddNode();
    // Typed text comes first to give the outlines, rich text then replaces it, and the metrics
    // text with its lists is applied last.
    if (!typed.isEmpty())
        NodeFixture::SetText(node, typed);
    if (!html.isEmpty())
        node->SetHtmlString(html);
    if (!text.isEmpty())
        NodeFixture::SetMetrics(node, text, widths, heights);
    node->SetAttribute(Attr::CheckNeonBg, 1);
    node->SetAttribute(Attr::EffectType, 0);
    node->SetAttribute(Attr::PlayTimes, 1);

    // Stored speeds outside 1..9, a negative hold time and one of 0.1 s.
    for (int effect : Effects) {
        // Both speeds lie outside 1..9, one below and one above. The hold times are one negative
        // value and 1.
        for (int speed : {-3, 99}) {
            for (int hold : {-5, 1}) {
                // This label names the combination in every failure message below.
                const QByteArray play =
                    QStringLiteral("effect %1, speed %2, hold %3").arg(effect).arg(speed).arg(hold).toUtf8();
                node->SetAttribute(Attr::AnimationEffect, effect);
                node->SetAttribute(Attr::AnimationSpeed, speed);
                node->SetAttribute(Attr::HoldTime, hold);
                // A new engine for every combination, so no playing state carries from one
                // combination to the next. Only the node and its attributes are shared.
                animationRealization engine{EffectSteps::Table()};
                // InitFromNode has to accept the damaged node; a false return fails the row at
                // once.
                QVERIFY(engine.InitFromNode(node));
                engine.Start();
                // Stops the neon drawer's timer, as the continuous-motion tests do, so only
                // Advance changes the frame.
                engine.neonDrawer->StopTimerDraw();
                CheckInvariants(engine, area);
                for (int t = 0; t < 1000; ++t) {
                    engine.Advance();
                    CheckInvariants(engine, area);
                    // A failed QCOMPARE inside CheckInvariants returns only from that helper, and
                    // the loop would go on. This check stops at the first failing tick and reports
                    // which play failed.
                    if (QTest::currentTestFailed())
                        QFAIL(play.constData());
                }
                QVERIFY2(engine.colourPhase > 0, play.constData());
                // A completed pass is required only at the speed above range and only where the
                // row's distances are finite.
                if (ends && speed > 9)
                    QVERIFY2(engine.passes > 0, play.constData());
            }
        }
    }
}

QTEST_MAIN(tst_damagedEntrances)
#include "tst_damagedEntrances.moc"
