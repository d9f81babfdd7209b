/*
 * Tests DrawNeonBg, which draws a node's neon background into an ARGB32 image the size of the
 * node's area. Each test builds a node in a NodeFixture, picks a background number with
 * SetNeonEffect, and steps a drawer with InitData and then Advance or its timers. The tests check
 * that the size follows the area, that the drawn backgrounds move and differ from one another, and
 * that out-of-range numbers draw background 1. They also check repeatable runs, GIF files played
 * scaled or left transparent when damaged, and timer control. GIFs are written with GifWriter into
 * a temporary directory shared by every test.
 */
#include "NodeFixture.h"

#include <DrawNeonBg.h>
#include <GifWriter.h>

#include <QTemporaryDir>
#include <QtTest>

using Ro::DrawNeonBg;
using Ro::RNodeAnimationText::RAnimationTextNode;
using TestSupport::NodeFixture;

namespace {

// Three distinct fills, so a uniform frame shows which GIF frame is on screen.
const QRgb GifColours[] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)};

// Writes one uniformly filled frame per colour, each with delay 100, and returns false at the
// first step that fails. The default 16x8 size differs from every test area, so drawing has to
// scale.
bool WriteGif(const QString &path, const QVector<QRgb> &colours, const QSize &size = QSize(16, 8))
{
    Ro::GifWriter writer;
    if (!writer.Open(path, size))
        return false;
    for (QRgb colour : colours) {
        QImage frame(size, QImage::Format_ARGB32);
        frame.fill(colour);
        if (!writer.AddFrame(frame, 100))
            return false;
    }
    return writer.Close();
}

// Uses a fresh drawer for each call, so every picture starts from InitData and depends only on the
// number and the advance count.
QImage Draw(RAnimationTextNode *node, int number, int advances)
{
    node->SetNeonEffect(number);
    DrawNeonBg drawer;
    drawer.InitData(node);
    for (int i = 0; i < advances; ++i)
        drawer.Advance();
    return drawer.GetNeonImage();
}

bool AllOpaque(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 255)
                return false;
        }
    }
    return true;
}

// A pixel counts as lit when its gray value is above 40, which separates neon from near-black.
// Example: drawnBackgroundsMove requires more than 128*48/50 = 122 lit pixels.
int LitPixels(const QImage &image)
{
    int lit = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            lit += qGray(image.pixel(x, y)) > 40 ? 1 : 0;
    }
    return lit;
}

// Assumes both images have the same size. Example: at 128x48, a share above 0.05 means more than
// 307 of the 6144 pixels differ.
double DifferingShare(const QImage &a, const QImage &b)
{
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            differing += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    }
    return double(differing) / (a.width() * a.height());
}

// Compares the full QRgb, alpha included, so a transparent black does not match an opaque black.
bool Uniform(const QImage &image, QRgb colour)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != colour)
                return false;
        }
    }
    return true;
}

} // namespace

class tst_DrawNeonBg : public QObject
{
    Q_OBJECT

private slots:
    void imageFollowsTheArea_data();
    void imageFollowsTheArea();
    void drawnBackgroundsMove_data();
    void drawnBackgroundsMove();
    void drawnBackgroundsDifferFromEachOther();
    void unknownNumbersDrawTheFirst_data();
    void unknownNumbersDrawTheFirst();
    void runsRepeatExactly();
    void gifBackgroundPlaysItsFramesScaled();
    void gifWrittenAfterStartIsPickedUp();
    void damagedGifsWarnOnceAndStayDark_data();
    void damagedGifsWarnOnceAndStayDark();
    void gifPathChangeSwitchesFile();
    void stopTimerDrawStopsEveryTimer();

private:
    QTemporaryDir m_dir;
};

void tst_DrawNeonBg::imageFollowsTheArea_data()
{
    QTest::addColumn<QSize>("area");
    QTest::addColumn<int>("number");
    QTest::newRow("LED module") << QSize(64, 32) << 5;
    QTest::newRow("strip") << QSize(512, 16) << 20;
    QTest::newRow("full HD") << QSize(1920, 1080) << 13;
    // Uses a GIF path that does not exist, yet the image must still have the area's size and
    // format.
    QTest::newRow("GIF background, no file yet") << QSize(100, 40) << 29;
}

void tst_DrawNeonBg::imageFollowsTheArea()
{
    QFETCH(QSize, area);
    QFETCH(int, number);
    NodeFixture fixture(area);
    RAnimationTextNode *node = fixture.AddNode();
    node->SetNeonEffect(number);
    node->SetNeonGifPath(m_dir.filePath(QStringLiteral("none.gif")));

    DrawNeonBg drawer;
    QVERIFY(drawer.GetNeonImage().isNull());
    drawer.InitData(node);
    QCOMPARE(drawer.GetNeonImage().format(), QImage::Format_ARGB32);
    QCOMPARE(drawer.GetNeonImage().size(), area);

    // The area changes after InitData; a single Advance must pick up the new size.
    fixture.Area()->SetRect(QRect(0, 0, 80, 24));
    drawer.Advance();
    QCOMPARE(drawer.GetNeonImage().format(), QImage::Format_ARGB32);
    QCOMPARE(drawer.GetNeonImage().size(), QSize(80, 24));
}

void tst_DrawNeonBg::drawnBackgroundsMove_data()
{
    QTest::addColumn<int>("number");
    for (int number = 1; number <= DrawNeonBg::DrawnBackgrounds; ++number)
        QTest::addRow("%d", number) << number;
}

void tst_DrawNeonBg::drawnBackgroundsMove()
{
    QFETCH(int, number);
    NodeFixture fixture(QSize(128, 48));
    RAnimationTextNode *node = fixture.AddNode();
    node->SetNeonEffect(number);
    DrawNeonBg drawer;
    drawer.InitData(node);
    const QImage first = drawer.GetNeonImage();
    drawer.Advance();
    drawer.Advance();
    const QImage third = drawer.GetNeonImage();
    // FrameNumber counts the advances made since InitData: two advances give 2.
    QCOMPARE(drawer.FrameNumber(), 2);
    QVERIFY(first != third);
    // Neon on black: every pixel opaque, and something lit.
    QVERIFY(AllOpaque(third));
    QVERIFY(LitPixels(third) > 128 * 48 / 50);
}

void tst_DrawNeonBg::drawnBackgroundsDifferFromEachOther()
{
    NodeFixture fixture(QSize(128, 48));
    RAnimationTextNode *node = fixture.AddNode();
    QVector<QImage> pictures;
    for (int number = 1; number <= DrawNeonBg::DrawnBackgrounds; ++number)
        pictures.append(Draw(node, number, 7));
    for (int a = 0; a < pictures.size(); ++a) {
        for (int b = a + 1; b < pictures.size(); ++b)
            QVERIFY2(DifferingShare(pictures[a], pictures[b]) > 0.05,
                     qPrintable(QStringLiteral("%1 and %2 look alike").arg(a + 1).arg(b + 1)));
    }
}

void tst_DrawNeonBg::unknownNumbersDrawTheFirst_data()
{
    QTest::addColumn<int>("number");
    QTest::newRow("none chosen") << 0;
    QTest::newRow("negative") << -7;
    QTest::newRow("past the table") << 49;
    QTest::newRow("far past") << 100000;
}

void tst_DrawNeonBg::unknownNumbersDrawTheFirst()
{
    QFETCH(int, number);
    NodeFixture fixture(QSize(64, 32));
    RAnimationTextNode *node = fixture.AddNode();
    // Both sides are drawn from scratch with 3 advances, so the images must match pixel for pixel.
    QCOMPARE(Draw(node, number, 3), Draw(node, 1, 3));
}

void tst_DrawNeonBg::runsRepeatExactly()
{
    NodeFixture fixture(QSize(96, 48));
    RAnimationTextNode *node = fixture.AddNode();
    node->SetNeonEffect(12); // random fireworks
    // Two drawers on the same node must give identical frames, so any randomness has to repeat
    // from run to run.
    DrawNeonBg one;
    DrawNeonBg other;
    one.InitData(node);
    const QImage start = one.GetNeonImage();
    other.InitData(node);
    for (int i = 0; i < 9; ++i) {
        one.Advance();
        other.Advance();
        QCOMPARE(one.GetNeonImage(), other.GetNeonImage());
    }
    // InitData again must reset the frame count and bring back the first image.
    one.InitData(node);
    QCOMPARE(one.FrameNumber(), 0);
    QCOMPARE(one.GetNeonImage(), start);
}

void tst_DrawNeonBg::gifBackgroundPlaysItsFramesScaled()
{
    const QString path = m_dir.filePath(QStringLiteral("three.gif"));
    QVERIFY(WriteGif(path, {GifColours[0], GifColours[1], GifColours[2]}));
    NodeFixture fixture(QSize(64, 32));
    RAnimationTextNode *node = fixture.AddNode();
    node->SetNeonEffect(48);
    node->SetNeonGifPath(path);

    DrawNeonBg drawer;
    drawer.InitData(node);
    for (int tick = 0; tick < 7; ++tick) {
        const QImage &image = drawer.GetNeonImage();
        QCOMPARE(image.size(), QSize(64, 32));
        QCOMPARE(image.format(), QImage::Format_ARGB32);
        // One GIF frame per advance, wrapping after the third: tick 3 shows frame 0 again, scaled
        // from 16x8 to 64x32.
        QVERIFY2(Uniform(image, GifColours[tick % 3]), qPrintable(QString::number(tick)));
        drawer.Advance();
    }
}

void tst_DrawNeonBg::damagedGifsWarnOnceAndStayDark_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("reason");
    QByteArray good;
    {
        const QString path = m_dir.filePath(QStringLiteral("good.gif"));
        QVERIFY(WriteGif(path, {GifColours[0], GifColours[1]}));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        good = file.readAll();
    }
    // The first 20 bytes alone are too short to read.
    QTest::newRow("cut short") << good.left(20) << QStringLiteral("cannot be read");
    // Qt's reader reports a frame of 5x1024 but allocates 65530x1024 pixels for each frame.
    QByteArray wide = good;
    // In a GIF header, bytes 6 to 9 hold the screen width and height, low byte first: 0xfffa is
    // 65530, and the height is 0.
    wide[6] = char(0xfa), wide[7] = char(0xff), wide[8] = 0, wide[9] = 0;
    QTest::newRow("screen 65530 by 0") << wide << QStringLiteral("more than 16777216");
    QByteArray large = good;
    // 0x2000 is 8192 for each side: 8192*8192 = 67108864 pixels, which is above 16777216.
    large[6] = 0, large[7] = 0x20, large[8] = 0, large[9] = 0x20;
    QTest::newRow("screen 8192 by 8192")
        << large << QStringLiteral("8192x8192 pixels are more than 16777216");
}

void tst_DrawNeonBg::damagedGifsWarnOnceAndStayDark()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, reason);
    const QString path = m_dir.filePath(QStringLiteral("damaged.gif"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size());
    file.close();
    NodeFixture fixture(QSize(64, 32));
    RAnimationTextNode *node = fixture.AddNode();
    node->SetNeonEffect(40);
    node->SetNeonGifPath(path);

    // The test fails unless a warning of this form appears, naming the node, the escaped path and
    // the reason.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^%1: the neon GIF '%2' .*%3")
                                                .arg(node->name(), QRegularExpression::escape(path),
                                                     QRegularExpression::escape(reason))));
    DrawNeonBg drawer;
    drawer.InitData(node);
    for (int tick = 0; tick < 5; ++tick) {
        QCOMPARE(drawer.GetNeonImage().size(), QSize(64, 32));
        // A damaged file leaves every pixel transparent black, tick after tick.
        QVERIFY(Uniform(drawer.GetNeonImage(), qRgba(0, 0, 0, 0)));
        drawer.Advance();
    }
}

void tst_DrawNeonBg::gifWrittenAfterStartIsPickedUp()
{
    const QString path = m_dir.filePath(QStringLiteral("late.gif"));
    NodeFixture fixture(QSize(40, 20));
    RAnimationTextNode *node = fixture.AddNode();
    node->SetNeonEffect(29);
    node->SetNeonGifPath(path);

    DrawNeonBg drawer;
    drawer.InitData(node);
    // With a 10 ms timer, the 40 ms wait lets several ticks pass while the file is still missing.
    drawer.StartTimerDraw(10);
    QTest::qWait(40);
    QCOMPARE(drawer.GetNeonImage().size(), QSize(40, 20));
    QVERIFY(Uniform(drawer.GetNeonImage(), qRgba(0, 0, 0, 0)));

    QVERIFY(WriteGif(path, {GifColours[2]}));
    // QTRY_VERIFY keeps the event loop running, so the drawer's timer must notice that the file
    // now exists and load it.
    QTRY_VERIFY(Uniform(drawer.GetNeonImage(), GifColours[2]));
    drawer.StopTimerDraw();
}

void tst_DrawNeonBg::gifPathChangeSwitchesFile()
{
    const QString first = m_dir.filePath(QStringLiteral("first.gif"));
    const QString second = m_dir.filePath(QStringLiteral("second.gif"));
    QVERIFY(WriteGif(first, {GifColours[0], GifColours[0]}));
    // The second GIF is 100x100, so the switch also has to scale down, to 30x30.
    QVERIFY(WriteGif(second, {GifColours[1], GifColours[1]}, QSize(100, 100)));
    NodeFixture fixture(QSize(30, 30));
    RAnimationTextNode *node = fixture.AddNode();
    node->SetNeonEffect(35);
    node->SetNeonGifPath(first);

    DrawNeonBg drawer;
    drawer.InitData(node);
    QVERIFY(Uniform(drawer.GetNeonImage(), GifColours[0]));
    // After a path change, one Advance is enough to show the new file.
    node->SetNeonGifPath(second);
    drawer.Advance();
    QVERIFY(Uniform(drawer.GetNeonImage(), GifColours[1]));
}

void tst_DrawNeonBg::stopTimerDrawStopsEveryTimer()
{
    NodeFixture fixture(QSize(32, 16));
    RAnimationTextNode *node = fixture.AddNode();
    node->SetNeonEffect(8);
    DrawNeonBg drawer;
    drawer.InitData(node);

    // The engine resumes the animator with a plain Qt timer on it.
    drawer.startTimer(5);
    QTRY_VERIFY(drawer.FrameNumber() >= 2);
    // StopTimerDraw must also stop a timer that was started with plain startTimer; the 60 ms wait
    // spans about twelve of its periods.
    drawer.StopTimerDraw();
    int stopped = drawer.FrameNumber();
    QTest::qWait(60);
    QCOMPARE(drawer.FrameNumber(), stopped);

    // Starting the animator's own timer replaces whatever drove it before.
    drawer.startTimer(5);
    QTRY_VERIFY(drawer.FrameNumber() >= stopped + 2);
    // A period of 100000 ms replaces the 5 ms timer, so no frame may arrive during the 60 ms wait.
    drawer.StartTimerDraw(100000);
    stopped = drawer.FrameNumber();
    QTest::qWait(60);
    QCOMPARE(drawer.FrameNumber(), stopped);

    // Restarting at 5 ms must drive frames again before the final stop.
    drawer.StartTimerDraw(5);
    QTRY_VERIFY(drawer.FrameNumber() >= stopped + 2);
    drawer.StopTimerDraw();
    stopped = drawer.FrameNumber();
    QTest::qWait(60);
    QCOMPARE(drawer.FrameNumber(), stopped);
}

QTEST_MAIN(tst_DrawNeonBg)
#include "tst_drawneonbg.moc"
