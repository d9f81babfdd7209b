// The four continuous motions: where the first characters go, the wrap, the pass count.
#include "NodeFixture.h"
#include "PathProbe.h"

#include "AttributeKeys.h"
#include "ContinuousMotion.h"
#include "EffectFrame.h"
#include "EffectSteps.h"
#include "animationRealization.h"

#include <DrawNeonBg.h>

#include <QPainter>
#include <QtTest>

using namespace Ro::RNodeAnimationText;
using TestSupport::At;
using TestSupport::NodeFixture;
using TestSupport::Points;

class tst_continuousMotion : public QObject
{
    Q_OBJECT

private slots:
    void leftShiftFirstSteps();
    void leftShiftBandRepeatsWithoutGap();
    void rightShiftFirstStepsAndShift();
    void upShiftFirstSteps();
    void upShiftSpacesByTheLowerCharacter();
    void downShiftStartsEmpty();
    void wrap_data();
    void wrap();
    void passes_data();
    void passes();
    void zeroWidthTextDrawsOnlyTheBackground_data();
    void zeroWidthTextDrawsOnlyTheBackground();
};

namespace {

struct Motion
{
    Motion(int style, const QString &text, int speed = 5, QSize area = QSize(128, 32), int neon = 0)
        : fixture(area)
    {
        node = fixture.AddNode();
        NodeFixture::SetText(node, text);
        node->SetAttribute(Attr::EffectType, 1);
        node->SetAttribute(Attr::ContinueStyle, style);
        node->SetAttribute(Attr::ContinueSpeed, speed);
        node->SetAttribute(Attr::CheckNeonBg, neon);
        node->SetAttribute(Attr::CheckDazzle, 0);
        engine.InitFromNode(node);
        engine.Start();
        engine.neonDrawer->StopTimerDraw(); // a still neon picture
    }
    NodeFixture fixture;
    RAnimationTextNode *node = nullptr;
    animationRealization engine{EffectSteps::Table()};
};

QImage Rendered(const QSize &size, const QPainterPath &path, QPointF offset = QPointF())
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(0);
    QPainter painter(&image);
    painter.setPen(Qt::white);
    painter.setBrush(Qt::white);
    painter.translate(offset);
    painter.drawPath(path);
    return image;
}

} // namespace

void tst_continuousMotion::leftShiftFirstSteps()
{
    Motion m(0, QStringLiteral("Hello"));
    animationRealization &e = m.engine;
    const int restY = 16 + e.maxCharHeight / 2 - e.descents.at(0);
    // The first character enters at x = W and moves one pixel per step at speed 5.
    for (int t = 0; t < 3; ++t) {
        e.Advance();
        QCOMPARE(Points(e.framePath), Points(At(e, 0, 128 - t, restY)));
        QCOMPARE(e.currentChar, t + 1);
        QCOMPARE(e.scrollOffset, float(t + 1));
    }
    // The second character follows once the first has moved its width.
    const int w0 = e.charWidths.at(0);
    e.currentChar = w0;
    e.Advance();
    QPainterPath expected = At(e, 0, 128 - w0, restY);
    expected.addPath(At(e, 1, 128, 16 + e.maxCharHeight / 2 - e.descents.at(1)));
    QCOMPARE(Points(e.framePath), Points(expected));
    QCOMPARE(e.frame, Rendered(e.frame.size(), e.framePath));
}

void tst_continuousMotion::leftShiftBandRepeatsWithoutGap()
{
    Motion m(0, QStringLiteral("ab"));
    animationRealization &e = m.engine;
    const int total = e.totalTextWidth;
    const int w0 = e.charWidths.at(0);
    QVERIFY(total < 128);
    // Scrolled by the frame width: the text stands at x = 0 and repeats every total pixels, the
    // last repetition starting at the right edge at the latest.
    e.currentChar = 128;
    e.Advance();
    QPainterPath expected;
    for (int start = 0; start <= 128; start += total) {
        expected.addPath(At(e, 0, start, 16 + e.maxCharHeight / 2 - e.descents.at(0)));
        if (start + w0 <= 128)
            expected.addPath(At(e, 1, start + w0, 16 + e.maxCharHeight / 2 - e.descents.at(1)));
    }
    QCOMPARE(Points(e.framePath), Points(expected));
}

void tst_continuousMotion::rightShiftFirstStepsAndShift()
{
    Motion m(1, QStringLiteral("Hey"));
    animationRealization &e = m.engine;
    const int last = 2;
    const double y = 16 + e.maxCharHeight * 0.5 - e.descents.at(last);
    // The last character enters first, at x = 0 in the layout, drawn one first-character width
    // further left.
    for (int t = 0; t < 3; ++t) {
        e.Advance();
        QCOMPARE(Points(e.framePath), Points(At(e, last, t, y)));
        QCOMPARE(e.frame, Rendered(e.frame.size(), e.framePath, QPointF(-e.charWidths.at(0), 0)));
    }
    // Nothing is drawn left of x = -w(0): the character whose left edge passed 0 ends the layout.
    e.currentChar = 100;
    e.Advance();
    QVERIFY(e.framePath.boundingRect().left() >= -2); // a glyph's own left bearing at most
    QVERIFY(e.framePath.boundingRect().right() <= 128 + e.maxCharWidth + 1);
}

void tst_continuousMotion::upShiftFirstSteps()
{
    Motion m(2, QStringLiteral("Hi"));
    animationRealization &e = m.engine;
    const double x = 64 - e.maxCharWidth * 0.5;
    const int h0 = e.charHeights.at(0);
    const int d0 = e.descents.at(0);
    for (int t = 0; t < 3; ++t) {
        e.Advance();
        QCOMPARE(Points(e.framePath), Points(At(e, 0, x, 32 - t - d0 + h0)));
    }
}

void tst_continuousMotion::upShiftSpacesByTheLowerCharacter()
{
    Motion m(2, QStringLiteral("ab"));
    animationRealization &e = m.engine;
    // Give the second character its own height: it is spaced below the first by that height.
    e.charHeights[1] = 30;
    e.totalTextHeight = e.charHeights.at(0) + 30;
    e.currentChar = 40;
    e.Advance();
    const double x = 64 - e.maxCharWidth * 0.5;
    QPainterPath expected = At(e, 0, x, 32 - 40 - e.descents.at(0) + e.charHeights.at(0));
    expected.addPath(At(e, 1, x, 32 - 40 + 30 - e.descents.at(1) + 30));
    QCOMPARE(Points(e.framePath), Points(expected));
}

void tst_continuousMotion::downShiftStartsEmpty()
{
    Motion m(3, QStringLiteral("Hi"));
    animationRealization &e = m.engine;
    e.frame.fill(qRgba(7, 7, 7, 7));
    e.Advance();
    QVERIFY(e.framePath.isEmpty());
    QImage transparent(e.frame.size(), QImage::Format_ARGB32);
    transparent.fill(0);
    QCOMPARE(e.frame, transparent);
    // Then the last character comes down from the top, its baseline at y = 1, 2 ...
    const double x = 64 - e.maxCharWidth * 0.5;
    for (int t = 1; t < 4; ++t) {
        e.Advance();
        QCOMPARE(Points(e.framePath), Points(At(e, 1, x, t)));
    }
}

void tst_continuousMotion::wrap_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("speed");
    QTest::newRow("left, step 1") << 0 << 5;
    QTest::newRow("left, step 5") << 0 << 9;
    QTest::newRow("right, step 3") << 1 << 7;
    QTest::newRow("up, step 1") << 2 << 5;
    QTest::newRow("down, step 2") << 3 << 6;
}

void tst_continuousMotion::wrap()
{
    QFETCH(int, style);
    QFETCH(int, speed);
    Motion m(style, QStringLiteral("Hello"), speed);
    animationRealization &e = m.engine;
    const bool horizontal = style < 2;
    const int extent = horizontal ? 128 : 32;
    const int band = horizontal ? e.totalTextWidth : e.totalTextHeight;
    QVERIFY(band > 0);
    // The offset never reaches extent + band: it goes back to the extent.
    int wraps = 0;
    for (int t = 0; t < 3 * (extent + band); ++t) {
        const int before = e.currentChar;
        e.Advance();
        QVERIFY(e.currentChar < extent + band);
        if (e.currentChar < before) {
            QCOMPARE(e.currentChar, extent);
            QVERIFY(before + e.step >= extent + band);
            ++wraps;
        }
    }
    QVERIFY(wraps >= 2);

    // The picture continues without a jump: the band at offset c + band looks as at c.
    e.currentChar = extent;
    e.Advance();
    const QImage atExtent = e.frame.copy();
    e.currentChar = extent + band;
    e.Advance();
    if (style == 1) {
        // The right shift lays out from its head at x = offset and draws everything w(0) further
        // left: at offset W the strip right of the head stays empty, where one period later the
        // tail of the previous repetition still shows.
        const int head = e.charWidths.constLast() - e.charWidths.constFirst();
        const QRect left(0, 0, 128 + qMin(0, head), 32);
        QCOMPARE(e.frame.copy(left), atExtent.copy(left));
    } else {
        QCOMPARE(e.frame, atExtent);
    }
}

void tst_continuousMotion::passes_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("speed");
    QTest::newRow("left, step 1") << 0 << 5;
    QTest::newRow("right, step 4") << 1 << 8;
    QTest::newRow("up, step 5") << 2 << 9;
    QTest::newRow("down, paced every 2 ticks") << 3 << 4;
}

void tst_continuousMotion::passes()
{
    QFETCH(int, style);
    QFETCH(int, speed);
    Motion m(style, QStringLiteral("Hello"), speed);
    animationRealization &e = m.engine;
    e.playTimes = 2;
    const int band = style < 2 ? e.totalTextWidth : e.totalTextHeight;
    QVector<int> passSteps;
    int stepCount = 0;
    for (int t = 0; t < 10000 && passSteps.size() < 3; ++t) {
        const int phase = e.colourPhase;
        e.Advance();
        if (e.colourPhase == phase)
            continue; // a paced tick without a step
        ++stepCount;
        QVERIFY(e.moving); // no hold stage
        if (e.passEnded) {
            passSteps.append(stepCount);
            QCOMPARE(e.scrollOffset, 0.0f);
            QCOMPARE(e.finished, e.passes >= 2);
            QCOMPARE(e.CompletedPasses(), e.passes);
        }
    }
    // A pass every ceil(band / step) steps: the band has moved its own length.
    const int perPass = (band + e.step - 1) / e.step;
    QCOMPARE(passSteps, QVector<int>({perPass, 2 * perPass, 3 * perPass}));
    QCOMPARE(e.passes, 3);
}

void tst_continuousMotion::zeroWidthTextDrawsOnlyTheBackground_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("neon");
    for (int style = 0; style < 4; ++style) {
        QTest::addRow("style %d", style) << style << 0;
        QTest::addRow("style %d on neon", style) << style << 1;
    }
}

void tst_continuousMotion::zeroWidthTextDrawsOnlyTheBackground()
{
    QFETCH(int, style);
    QFETCH(int, neon);
    Motion m(style, QStringLiteral("Hello"), 5, QSize(128, 32), neon);
    animationRealization &e = m.engine;
    // Outlines are there, but every width (or height) is 0.
    NodeFixture::SetMetrics(m.node, QStringLiteral("Hello"), QVector<int>(5, style < 2 ? 0 : 10),
                            QVector<int>(5, style < 2 ? 10 : 0));
    e.InitFromNode(m.node);
    e.Start();
    e.neonDrawer->StopTimerDraw();
    QCOMPARE(e.glyphPaths.size(), 5);
    QImage background(e.frame.size(), QImage::Format_ARGB32);
    background.fill(0);
    if (neon)
        background = e.neonDrawer->GetNeonImage().convertToFormat(QImage::Format_ARGB32);
    for (int t = 0; t < 200; ++t) {
        e.Advance();
        QCOMPARE(e.frame, background);
        QVERIFY(e.framePath.isEmpty());
    }
    // The tail still runs: every step is a whole pass of a band of length 0.
    QCOMPARE(e.passes, 200);
    QCOMPARE(e.currentChar, style < 2 ? 128 : 32);
}

QTEST_MAIN(tst_continuousMotion)
#include "tst_continuousMotion.moc"
