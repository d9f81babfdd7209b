#include "NodeFixture.h"

#include "AttributeKeys.h"
#include "EffectSteps.h"
#include "OwnPanelSettings.h"
#include "PageBreaks.h"
#include "TextFit.h"
#include "animationRealization.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace Ro::RNodeAnimationText;
using TestSupport::NodeFixture;

// The default size of a text and the pages it plays in, held against the plug-in's own engine: the
// page split the plug-in reports to the programs is the engine's, and a fitted text keeps its
// letters inside the area while the effects move them.
class tst_TextFit : public QObject
{
    Q_OBJECT

private slots:
    void pagesAreTheEnginesLines_data();
    void pagesAreTheEnginesLines();
    void fittedLettersStayInside_data();
    void fittedLettersStayInside();
    void aLongTextFitsTheHeight_data();
    void aLongTextFitsTheHeight();
    void continuousMotionsFitTheirBand();

private:
    TextFit::Request Request(const QString &text, const QSize &area, int effect) const;

    TestSupport::OwnPanelSettings settings;
};

TextFit::Request tst_TextFit::Request(const QString &text, const QSize &area, int effect) const
{
    TextFit::Request request;
    request.plugin = &settings;
    request.text = text;
    request.family = QStringLiteral("DejaVu Sans");
    request.area = area;
    request.effect = effect;
    return request;
}

void tst_TextFit::pagesAreTheEnginesLines_data()
{
    QTest::addColumn<QVector<int>>("widths");
    QTest::addColumn<int>("areaWidth");

    QTest::newRow("fits exactly") << QVector<int>{10, 20, 30} << 60;
    QTest::newRow("one over") << QVector<int>{10, 20, 31} << 60;
    QTest::newRow("one wider than the area alone") << QVector<int>{10, 70, 10} << 60;
    QTest::newRow("the last wider") << QVector<int>{10, 10, 70} << 60;
    QTest::newRow("the first wider") << QVector<int>{70, 10, 10} << 60;
    QTest::newRow("every one wider") << QVector<int>{70, 80, 90} << 60;
    QTest::newRow("single") << QVector<int>{5} << 60;
    QRandomGenerator random(14);
    for (int row = 0; row < 40; ++row) {
        QVector<int> widths(1 + random.bounded(40));
        for (int &width : widths)
            width = random.bounded(1, 40);
        QTest::addRow("random %d", row) << widths << random.bounded(20, 120);
    }
}

void tst_TextFit::pagesAreTheEnginesLines()
{
    QFETCH(QVector<int>, widths);
    QFETCH(int, areaWidth);
    const QString text(widths.size(), QLatin1Char('x'));
    // Forward for every effect but "Flying in from right", which cuts from the end.
    for (const int effect : {0, 1}) {
        NodeFixture fixture(QSize(areaWidth, 32));
        RAnimationTextNode *node = fixture.AddNode();
        NodeFixture::SetMetrics(node, text, widths, QVector<int>(widths.size(), 16));
        node->SetAttribute(Attr::AnimationEffect, effect);
        animationRealization engine{EffectSteps::Table()};
        engine.InitFromNode(node);
        engine.Start();
        // The engine's boundaries as the first character of every line, in text order.
        QVector<int> engineStarts;
        if (effect == 0) {
            for (int start : qAsConst(engine.lineStarts)) {
                if (start < text.size())
                    engineStarts << start;
            }
        } else {
            for (int i = int(engine.lineStarts.size()) - 1; i >= 1; --i)
                engineStarts << engine.lineStarts.at(i) + 1;
        }
        QCOMPARE(settings.PageStarts(widths, areaWidth, effect), engineStarts);
        QCOMPARE(settings.PageStartsOf(node), engineStarts);
    }
}

void tst_TextFit::fittedLettersStayInside_data()
{
    QTest::addColumn<int>("effect");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("area");

    // The effects whose letters move about their resting place in the middle of the area; those
    // that enter from beyond an edge, bob down to the bottom edge or carry a frog come to rest there.
    const int effects[] = {0, 1, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 21, 24, 25, 26, 27, 28, 29};
    for (const int effect : effects) {
        QTest::addRow("%d, Hello LED, 128x32", effect)
            << effect << QStringLiteral("Hello LED") << QSize(128, 32);
        QTest::addRow("%d, Qy 24/7, 96x48", effect) << effect << QStringLiteral("Qy 24/7") << QSize(96, 48);
        QTest::addRow("%d, W, 200x40", effect) << effect << QStringLiteral("W") << QSize(200, 40);
    }
}

void tst_TextFit::fittedLettersStayInside()
{
    QFETCH(int, effect);
    QFETCH(QString, text);
    QFETCH(QSize, area);
    const TextFit::Result fit = TextFit::Choose(Request(text, area, effect));
    QCOMPARE(fit.rule, TextFit::Rule::OnePage);
    QVERIFY(fit.points > TextFit::MinimumPoints);

    // The effect plays in an area with a margin above and below: every placement about the middle
    // moves down by the margin, and whatever lands in the margin would be cut in the real area.
    const int margin = 24;
    NodeFixture fixture(area + QSize(0, 2 * margin));
    RAnimationTextNode *node = fixture.AddNode();
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(fit.points);
    NodeFixture::SetText(node, text, font);
    node->SetAttribute(Attr::CheckNeonBg, 0);
    node->SetAttribute(Attr::CheckDazzle, 0);
    node->SetAttribute(Attr::AnimationEffect, effect);
    node->SetAttribute(Attr::HoldTime, 0);
    animationRealization engine{EffectSteps::Table()};
    engine.InitFromNode(node);
    engine.Start();
    QCOMPARE(engine.lineStarts.size(), 2); // one page

    int steps = 0;
    int highest = area.height();
    int lowest = 0;
    while (engine.passes == 0 && steps < 5000) {
        engine.step = 1;
        QMetaObject::invokeMethod(&engine, "DrawAndUpdateImage", Qt::DirectConnection);
        ++steps;
        const QImage &frame = engine.frame;
        for (int y = 0; y < frame.height(); ++y) {
            const auto *row = reinterpret_cast<const QRgb *>(frame.constScanLine(y));
            for (int x = 0; x < frame.width(); ++x) {
                if (qAlpha(row[x]) > 0) {
                    highest = qMin(highest, y - margin);
                    lowest = qMax(lowest, y - margin);
                }
            }
        }
    }
    QVERIFY(engine.passes > 0);
    QVERIFY2(highest >= 0 && lowest < area.height(),
             qPrintable(QStringLiteral("%1 points: ink from row %2 to %3 of %4")
                            .arg(fit.points)
                            .arg(highest)
                            .arg(lowest)
                            .arg(area.height())));
}

void tst_TextFit::aLongTextFitsTheHeight_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("betweenWords");

    QTest::newRow("words") << QStringLiteral(
                                  "Fresh bread and cakes every morning from six, coffee to go, sandwiches "
                                  "made to order, cakes for birthdays and weddings, and our famous apple "
                                  "store pie. Fresh juice daily in summer.")
                           << false;
    // Letters between spaces: every break falls between words at any size.
    QTest::newRow("one-letter words")
        << QStringLiteral("a b c d e f g h i j k l m n o p q r s t u v w x y z a b c "
                          "d e f g h i j k l m n o p q r s t u v w x y z")
        << true;
}

void tst_TextFit::aLongTextFitsTheHeight()
{
    QFETCH(QString, text);
    QFETCH(bool, betweenWords);
    const TextFit::Request request = Request(text, QSize(128, 32), 0);
    const TextFit::Result fit = TextFit::Choose(request);
    QCOMPARE(fit.rule, TextFit::Rule::Height);
    QVERIFY(TextFit::FitsHeight(request, fit.points));
    QVERIFY(fit.pageStarts.size() > 1);
    QCOMPARE(fit.pageStarts, settings.PageStarts(TextFit::Widths(request, fit.points), 128, 0));

    // The largest size whose line fits the height, and the words its breaks cut.
    int tallest = TextFit::MaximumPoints;
    while (!TextFit::FitsHeight(request, tallest))
        --tallest;
    const auto cut = [&](int points) {
        return PageBreaks::InsideWords(text, settings.PageStarts(TextFit::Widths(request, points), 128, 0));
    };
    QVERIFY(fit.points <= tallest);
    QVERIFY(cut(fit.points) <= cut(tallest));
    if (betweenWords) {
        QCOMPARE(fit.points, tallest);
        QCOMPARE(cut(fit.points), 0);
    } else {
        QVERIFY(cut(fit.points) < cut(tallest));
    }
}

void tst_TextFit::continuousMotionsFitTheirBand()
{
    // Sideways the line fits the height at any length; up and down the widest letter fits the width.
    TextFit::Request request =
        Request(QStringLiteral("A long ticker text that is far wider than its area"), QSize(128, 32), 0);
    request.continuous = 0;
    const TextFit::Result sideways = TextFit::Choose(request);
    QVERIFY(TextFit::FitsHeight(request, sideways.points));
    QVERIFY(!TextFit::FitsHeight(request, sideways.points + 1));

    request.text = QStringLiteral("WIM");
    request.area = QSize(24, 200);
    request.continuous = 2;
    const TextFit::Result column = TextFit::Choose(request);
    const QVector<int> widths = TextFit::Widths(request, column.points);
    QVERIFY(*std::max_element(widths.cbegin(), widths.cend()) <= 24);
    const QVector<int> larger = TextFit::Widths(request, column.points + 1);
    QVERIFY(*std::max_element(larger.cbegin(), larger.cend()) > 24);
}

QTEST_MAIN(tst_TextFit)
#include "tst_textFit.moc"
