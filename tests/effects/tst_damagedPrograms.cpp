// Programs written elsewhere, by hand or damaged: whatever the per-character lists and outlines
// hold, the reference effect and the continuous motions neither crash, hang nor read outside their
// tables.
#include "NodeFixture.h"

#include "effects/ContinuousMotion.h"
#include "effects/EffectFrame.h"
#include "engine/animationRealization.h"
#include "node/AttributeKeys.h"
#include "node/TextRecords.h"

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
    IntVector widths;
    IntVector heights;
};

void Apply(RAnimationTextNode *node, const Damage &d)
{
    if (!d.typed.isEmpty())
        NodeFixture::SetText(node, d.typed);
    if (!d.html.isEmpty())
        node->SetHtmlString(d.html);
    if (!d.text.isEmpty())
        NodeFixture::SetMetrics(node, d.text, d.widths, d.heights);
}

void CheckInvariants(const animationRealization &e, const QSize &area)
{
    QCOMPARE(e.frame.size(), area.isEmpty() ? QSize(0, 0) : area);
    QCOMPARE(e.lineStarts.size(), e.lineX.size());
    QVERIFY(e.currentLine >= 1);
    QVERIFY(e.currentLine <= qMax(1, e.lineX.size() - 1));
    QVERIFY(e.heldLine >= 1);
    QVERIFY(!e.painter->isActive());
}

} // namespace

Q_DECLARE_METATYPE(Damage)

void tst_damagedPrograms::playsThrough_data()
{
    QTest::addColumn<Damage>("damage");
    QTest::addColumn<QSize>("area");
    const QSize area(128, 32);

    QTest::newRow("two paragraphs") << Damage{QStringLiteral("Hello"), QStringLiteral("<p>He</p><p>llo</p>")}
                                    << area;
    QTest::newRow("no outlines") << Damage{QString(), QString(), QStringLiteral("Hello"), IntVector(5, 10),
                                           IntVector(5, 16)}
                                 << area;
    QTest::newRow("more outlines than text")
        << Damage{QStringLiteral("Hello wide world"), QString(), QStringLiteral("Hi"), {10, 10}, {16, 16}}
        << area;
    QTest::newRow("negative and zero metrics") << Damage{QStringLiteral("Hello"),
                                                         QString(),
                                                         QStringLiteral("Hello"),
                                                         {-10, 5, -30, 0, 7},
                                                         {16, -5, 0, 20, 16}}
                                               << area;
    QTest::newRow("all negative") << Damage{QStringLiteral("Hello"), QString(), QStringLiteral("Hello"),
                                            IntVector(5, -12), IntVector(5, -16)}
                                  << area;
    QTest::newRow("lists shorter than the text")
        << Damage{QStringLiteral("Hello"), QString(), QStringLiteral("Hello"), {12}, {16}} << area;
    QTest::newRow("empty lists")
        << Damage{QStringLiteral("Hello"), QString(), QStringLiteral("Hello"), {}, {}} << area;
    QTest::newRow("huge metrics") << Damage{QStringLiteral("Hello"), QString(), QStringLiteral("Hello"),
                                            IntVector(5, 2000000000), IntVector(5, 2000000000)}
                                  << area;
    QTest::newRow("emoji and surrogate pairs") << Damage{QStringLiteral("a\U0001F600b\U00010348c")} << area;
    QTest::newRow("area of size 0") << Damage{QStringLiteral("Hello")} << QSize(0, 0);
    QTest::newRow("area of one pixel") << Damage{QStringLiteral("Hello")} << QSize(1, 1);
    QTest::newRow("area one pixel high") << Damage{QStringLiteral("Hello")} << QSize(300, 1);
}

void tst_damagedPrograms::playsThrough()
{
    QFETCH(Damage, damage);
    QFETCH(QSize, area);
    NodeFixture fixture(area);
    auto *node = fixture.AddNode();
    Apply(node, damage);
    node->SetAttribute(Attr::CheckNeonBg, 1);

    // The reference effect and the four motions, at the slowest and the fastest speed, through a
    // hold time.
    const struct
    {
        int type, style;
    } plays[] = {{0, 0}, {1, 0}, {1, 1}, {1, 2}, {1, 3}};
    for (const auto &play : plays) {
        for (int speed : {1, 9}) {
            node->SetAttribute(Attr::EffectType, play.type);
            node->SetAttribute(Attr::AnimationEffect, 0);
            node->SetAttribute(Attr::ContinueStyle, play.style);
            node->SetAttribute(Attr::AnimationSpeed, speed);
            node->SetAttribute(Attr::ContinueSpeed, speed);
            node->SetAttribute(Attr::HoldTime, 1);
            animationRealization engine;
            QVERIFY(engine.InitFromNode(node));
            engine.Start();
            engine.neonDrawer->StopTimerDraw();
            CheckInvariants(engine, area);
            for (int t = 0; t < 1500; ++t) {
                engine.Advance();
                CheckInvariants(engine, area);
            }
            QVERIFY(engine.colourPhase > 0);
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
    NodeFixture::SetMetrics(node, QString(metrics.size(), QLatin1Char('x')), metrics, metrics);
    node->SetAttribute(Attr::EffectType, 1);
    node->SetAttribute(Attr::ContinueStyle, style);
    node->SetAttribute(Attr::ContinueSpeed, 9);
    node->SetAttribute(Attr::CheckNeonBg, 0);
    animationRealization engine;
    engine.InitFromNode(node);
    engine.Start();
    QCOMPARE(engine.glyphPaths.size(), typed.size());
    QVERIFY((style < 2 ? engine.totalTextWidth : engine.totalTextHeight) > 0);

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
