// Programs written elsewhere, by hand or damaged: whatever the per-character lists, the outlines,
// the area and the speed hold, the entrance effects and the continuous motions neither crash, hang,
// divide by zero nor read outside their tables.
#include "NodeFixture.h"

#include "AttributeKeys.h"
#include "ContinuousMotion.h"
#include "EffectFrame.h"
#include "EffectSteps.h"
#include "EffectTable.h"
#include "TextRecords.h"
#include "animationRealization.h"

#include <DrawNeonBg.h>

#include <QPainter>

#include <QtTest>

using namespace Ro::RNodeAnimationText;
using TestSupport::NodeFixture;

using IntVector = QVector<int>;

class tst_damagedPrograms : public QObject
{
    Q_OBJECT

private slots:
    void playsThrough_data();
    void playsThrough();
    void bandWithoutLengthInItsOutlinesIsCutOff_data();
    void bandWithoutLengthInItsOutlinesIsCutOff();
};

namespace {

// How the node is damaged.
struct Damage
{
    // The default arguments let a row name only the typed text, and they give Q_DECLARE_METATYPE
    // the default constructor it needs.
    Damage(const QString &typed = QString(), const QString &html = QString(), const QString &text = QString(),
           const IntVector &widths = IntVector(), const IntVector &heights = IntVector())
        : typed(typed)
        , html(html)
        , text(text)
        , widths(widths)
        , heights(heights)
    {}
    QString typed; ///< text typed in the editor (outlines come from it); empty: none
    QString html;  ///< rich text replacing the typed one; empty: keep
    QString text;  ///< "Text" and the width and height lists; empty: as typed
    // The width and height lists are applied only together with a non-empty text.
    IntVector widths;
    IntVector heights;
};

// Applies the fields in the same order as the entrance test: typed outlines first, then rich text,
// then the metrics text with its lists. An empty field leaves that step out.
void Apply(RAnimationTextNode *node, const Damage &d)
{
    if (!d.typed.isEmpty())
        NodeFixture::SetText(node, d.typed);
    if (!d.html.isEmpty())
        node->SetHtmlString(d.html);
    if (!d.text.isEmpty())
        NodeFixture::SetMetrics(node, d.text, d.widths, d.heights);
}

// No division by zero or overflow reaches the frame's path.
bool PathIsFinite(const QPainterPath &path)
{
    // Walks every element of the path and returns false at the first NaN or infinite coordinate.
    // An empty path counts as finite.
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        if (!qIsFinite(element.x) || !qIsFinite(element.y))
            return false;
    }
    return true;
}

// Holds at every tick. Only the lower bound of the held line is checked here, and any non-finite
// point in the frame's path fails.
void CheckInvariants(const animationRealization &e, const QSize &area)
{
    QCOMPARE(e.frame.size(), area.isEmpty() ? QSize(0, 0) : area);
    QCOMPARE(e.lineStarts.size(), e.lineX.size());
    QVERIFY(e.currentLine >= 1);
    QVERIFY(e.currentLine <= qMax(1, e.lineX.size() - 1));
    QVERIFY(e.heldLine >= 1);
    QVERIFY(!e.painter->isActive());
    QVERIFY(PathIsFinite(e.framePath));
}

} // namespace

// Needed so that addColumn<Damage> and QFETCH can carry the struct through QVariant.
Q_DECLARE_METATYPE(Damage)

void tst_damagedPrograms::playsThrough_data()
{
    QTest::addColumn<Damage>("damage");
    QTest::addColumn<QSize>("area");
    QTest::addColumn<IntVector>("speeds");
    const QSize area(128, 32);
    // The slowest and the fastest speed, used by every row except the one with out-of-range
    // speeds.
    const IntVector speeds{1, 9};

    QTest::newRow("two paragraphs") << Damage{QStringLiteral("Hello"), QStringLiteral("<p>He</p><p>llo</p>")}
                                    << area << speeds;
    QTest::newRow("no outlines") << Damage{QString(), QString(), QStringLiteral("Hello"), IntVector(5, 10),
                                           IntVector(5, 16)}
                                 << area << speeds;
    QTest::newRow("more outlines than text")
        << Damage{QStringLiteral("Hello wide world"), QString(), QStringLiteral("Hi"), {10, 10}, {16, 16}}
        << area << speeds;
    QTest::newRow("negative and zero metrics") << Damage{QStringLiteral("Hello"),
                                                         QString(),
                                                         QStringLiteral("Hello"),
                                                         {-10, 5, -30, 0, 7},
                                                         {16, -5, 0, 20, 16}}
                                               << area << speeds;
    QTest::newRow("all negative") << Damage{QStringLiteral("Hello"), QString(), QStringLiteral("Hello"),
                                            IntVector(5, -12), IntVector(5, -16)}
                                  << area << speeds;
    QTest::newRow("lists shorter than the text")
        << Damage{QStringLiteral("Hello"), QString(), QStringLiteral("Hello"), {12}, {16}} << area << speeds;
    QTest::newRow("empty lists")
        << Damage{QStringLiteral("Hello"), QString(), QStringLiteral("Hello"), {}, {}} << area << speeds;
    QTest::newRow("huge metrics") << Damage{QStringLiteral("Hello"), QString(), QStringLiteral("Hello"),
                                            IntVector(5, 2000000000), IntVector(5, 2000000000)}
                                  << area << speeds;
    QTest::newRow("emoji and surrogate pairs")
        << Damage{QStringLiteral("a\U0001F600b\U00010348c")} << area << speeds;
    // These four areas have no width, no height or a single pixel. QSize(0, 32) counts as empty,
    // so its frame is expected to be 0×0.
    QTest::newRow("area of size 0") << Damage{QStringLiteral("Hello")} << QSize(0, 0) << speeds;
    QTest::newRow("area of one pixel") << Damage{QStringLiteral("Hello")} << QSize(1, 1) << speeds;
    QTest::newRow("area one pixel high") << Damage{QStringLiteral("Hello")} << QSize(300, 1) << speeds;
    QTest::newRow("area without width") << Damage{QStringLiteral("Hello")} << QSize(0, 32) << speeds;
    QTest::newRow("all zero metrics") << Damage{QStringLiteral("Hello"), QString(), QStringLiteral("Hello"),
                                                IntVector(5, 0), IntVector(5, 0)}
                                      << area << speeds;
    // Six list entries for a two-character text, so the lists run past the end of the text.
    QTest::newRow("lists longer than the text")
        << Damage{QStringLiteral("Hi"), QString(), QStringLiteral("Hi"), IntVector(6, 12), IntVector(6, 16)}
        << area << speeds;
    // This row replaces the speeds column with values below and above 1..9, including 0.
    QTest::newRow("speeds out of range")
        << Damage{QStringLiteral("Hello")} << area << IntVector{-3, 0, 10, 99};
}

void tst_damagedPrograms::playsThrough()
{
    QFETCH(Damage, damage);
    QFETCH(QSize, area);
    QFETCH(IntVector, speeds);
    NodeFixture fixture(area);
    auto *node = fixture.AddNode();
    Apply(node, damage);
    node->SetAttribute(Attr::CheckNeonBg, 1);

    // Every entrance effect and the four motions, at the slowest and the fastest speed, through a
    // hold time.
    QVector<QPair<int, int>> plays;
    // Builds pairs of (type, index): type 0 with an entrance effect index, type 1 with a motion
    // style. Each pair is played once per speed.
    for (int effect = 0; effect < EffectTable::Count; ++effect)
        plays.append({0, effect});
    for (int style = 0; style < ContinuousMotion::Count; ++style)
        plays.append({1, style});
    for (const auto &play : qAsConst(plays)) {
        for (int speed : qAsConst(speeds)) {
            node->SetAttribute(Attr::EffectType, play.first);
            // Whichever index the current type does not use is reset to 0, so a value from the
            // previous play never lingers on the shared node.
            node->SetAttribute(Attr::AnimationEffect, play.first == 0 ? play.second : 0);
            node->SetAttribute(Attr::ContinueStyle, play.first == 1 ? play.second : 0);
            node->SetAttribute(Attr::AnimationSpeed, speed);
            // Both speed attributes get the same value, so either effect type sees the speed under
            // test.
            node->SetAttribute(Attr::ContinueSpeed, speed);
            node->SetAttribute(Attr::HoldTime, 1);
            animationRealization engine{EffectSteps::Table()};
            QVERIFY(engine.InitFromNode(node));
            engine.Start();
            engine.neonDrawer->StopTimerDraw();
            CheckInvariants(engine, area);
            for (int t = 0; t < 1500; ++t) {
                engine.Advance();
                CheckInvariants(engine, area);
                // Same early stop as in the entrance test, with the tick added so the first bad
                // frame can be found.
                if (QTest::currentTestFailed())
                    QFAIL(qPrintable(QStringLiteral("type %1, index %2, speed %3, tick %4")
                                         .arg(play.first)
                                         .arg(play.second)
                                         .arg(speed)
                                         .arg(t)));
            }
            // colourPhase has to move off 0 within 1500 ticks; a play that never takes a step
            // fails here.
            QVERIFY2(engine.colourPhase > 0, qPrintable(QStringLiteral("type %1, index %2, speed %3")
                                                            .arg(play.first)
                                                            .arg(play.second)
                                                            .arg(speed)));
        }
    }
}

void tst_damagedPrograms::bandWithoutLengthInItsOutlinesIsCutOff_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<IntVector>("metrics");

    // The band cycles through the outlines; their widths (heights) add up to nothing or less while
    // the lists, longer than the outlines, give the band a length.
    for (int style = 0; style < ContinuousMotion::Count; ++style) {
        // One outline against the lists {0, 40}: the outline's width is 0 while the lists add up
        // to 40. In the second row, two outlines get -5 and 1 (sum -4) while the lists add up to
        // 96.
        QTest::addRow("style %d, zero", style) << style << QStringLiteral("a") << IntVector{0, 40};
        QTest::addRow("style %d, negative", style) << style << QStringLiteral("ab") << IntVector{-5, 1, 100};
    }
}

void tst_damagedPrograms::bandWithoutLengthInItsOutlinesIsCutOff()
{
    QFETCH(int, style);
    QFETCH(QString, typed);
    QFETCH(IntVector, metrics);
    NodeFixture fixture(QSize(128, 32));
    auto *node = fixture.AddNode();
    NodeFixture::SetText(node, typed);
    // The same list serves as widths and heights, so horizontal and vertical styles meet the same
    // damage. The text is a run of 'x' as long as the list.
    NodeFixture::SetMetrics(node, QString(metrics.size(), QLatin1Char('x')), metrics, metrics);
    node->SetAttribute(Attr::EffectType, 1);
    node->SetAttribute(Attr::ContinueStyle, style);
    node->SetAttribute(Attr::ContinueSpeed, 9);
    node->SetAttribute(Attr::CheckNeonBg, 0);
    animationRealization engine{EffectSteps::Table()};
    engine.InitFromNode(node);
    engine.Start();
    // The outline count follows the typed text, not the longer metrics text.
    QCOMPARE(engine.glyphPaths.size(), typed.size());
    QVERIFY((style < 2 ? engine.totalTextWidth : engine.totalTextHeight) > 0);

    // LayoutLimit caps how many characters a frame lays out for this extent. It has to stay small
    // here even though the outlines never cover any length.
    const int limit = ContinuousMotion::LayoutLimit(engine, style < 2 ? 128 : 32);
    QVERIFY(limit < 1000);
    // Without the limit the first frame never ends.
    for (int t = 0; t < 200; ++t) {
        engine.Advance();
        // At most one outline per visited character.
        int elements = 0;
        for (const QPainterPath &glyph : qAsConst(engine.glyphPaths))
            elements = qMax(elements, glyph.elementCount());
        QVERIFY(engine.framePath.elementCount() <= limit * elements + 1);
    }
}

QTEST_MAIN(tst_damagedPrograms)
#include "tst_damagedPrograms.moc"
