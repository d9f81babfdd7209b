// The entrances that bring a line's characters in one at a time: the fly-ins from the right, top and
// bottom, word for word, the verbatim scalings and the leap-frogs. How many steps a line takes, where
// the characters stand in chosen steps, how lines follow each other and when the pass is counted.
#include "EffectPlayer.h"

#include "CharacterEntrances.h"
#include "EffectFrame.h"

#include <QPainter>
#include <QtTest>

#include <cmath>

using namespace Ro::RNodeAnimationText;

using IntVector = QVector<int>;

class tst_characterEntrances : public QObject
{
    Q_OBJECT

private slots:
    void stepsOfALine_data();
    void stepsOfALine();
    void slowPaceCountsStepsNotTicks_data();
    void slowPaceCountsStepsNotTicks();
    void flyInFromRightArrivesLastToFirst_data();
    void flyInFromRightArrivesLastToFirst();
    void flyInFromRightLinesAreRightAligned();
    void flyInVertically_data();
    void flyInVertically();
    void wordForWordShowsOneMoreCharacterPerStep();
    void wordForWordNextLineStartsWithItsFirstCharacter();
    void verbatimScale_data();
    void verbatimScale();
    void leapFrogFrames_data();
    void leapFrogFrames();
    void linesHeldInTurn_data();
    void linesHeldInTurn();
};

namespace {

enum Effect {
    FromLeft = 0,
    FromRight = 1,
    FromTop = 2,
    FromBottom = 3,
    WordForWord = 4,
    Amplification = 9,
    Narrow = 10,
    LeapFrog = 19,
    LeapFrogCompression = 20
};

// The frog's squash of its character, by frog frame.
const float FrogSquash[5] = {1.0f, 0.8f, 0.6f, 0.4f, 0.1f};

// The frame as the effect must paint it: plain white paths, one drawPath per batch.
QImage Painted(const QSize &size, const QVector<QPainterPath> &batches)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(0);
    QPainter painter(&image);
    painter.setPen(Qt::white);
    painter.setBrush(Qt::white);
    for (const QPainterPath &batch : batches)
        painter.drawPath(batch);
    return image;
}

QString Describe(const QPainterPath &path)
{
    const QRectF r = path.boundingRect();
    return QStringLiteral("path of %1 elements in (%2, %3, %4 x %5)")
        .arg(path.elementCount())
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height());
}

} // namespace

void tst_characterEntrances::stepsOfALine_data()
{
    QTest::addColumn<int>("effect");
    QTest::addColumn<IntVector>("widths");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("steps");

    // "abc" with widths 10, 20, 30 (resting x 0, 10, 30) in 128 x 32, every height 16: M = 16.
    const IntVector abc{10, 20, 30};
    // From the left: a character arrives once W - progress is below its resting x.
    QTest::newRow("from left, step 1") << int(FromLeft) << abc << 1 << 129 + 119 + 99;
    QTest::newRow("from left, step 5") << int(FromLeft) << abc << 5 << 26 + 24 + 20;
    // From the right, right-aligned at 68, 78, 98: arrives once progress passes its resting x.
    QTest::newRow("from right, step 1") << int(FromRight) << abc << 1 << 99 + 79 + 69;
    QTest::newRow("from right, step 5") << int(FromRight) << abc << 5 << 20 + 16 + 14;
    QTest::newRow("from right, one character wider than the area")
        << int(FromRight) << IntVector{200} << 1 << 1;
    // From below: arrives when drawn above (H + M)/2 = 24 pixels up, the next character starts one
    // step in.
    QTest::newRow("from top, step 1") << int(FromTop) << abc << 1 << 26 + 25 + 25;
    QTest::newRow("from top, step 5") << int(FromTop) << abc << 5 << 6 + 5 + 5;
    // From the top edge: arrives when drawn below restY exact = 24 - 4 (DejaVu Sans 16 px).
    QTest::newRow("from bottom, step 1") << int(FromBottom) << abc << 1 << 22 + 21 + 21;
    QTest::newRow("from bottom, step 5") << int(FromBottom) << abc << 5 << 6 + 5 + 5;
    // Three characters show 0, 1, 2, 3; the fourth step ends the line and counts the pass.
    QTest::newRow("word for word") << int(WordForWord) << abc << 1 << 4;
    QTest::newRow("word for word, step 5") << int(WordForWord) << abc << 5 << 4;
    // A character is complete once progress passes 45.
    QTest::newRow("verbatim amplification, step 1") << int(Amplification) << abc << 1 << 3 * 46;
    QTest::newRow("verbatim amplification, step 5") << int(Amplification) << abc << 5 << 3 * 10;
    QTest::newRow("verbatim narrow, step 1") << int(Narrow) << abc << 1 << 3 * 46;
    QTest::newRow("verbatim narrow, step 4") << int(Narrow) << abc << 4 << 3 * 12;
    // Five frog frames per character, whatever the step.
    QTest::newRow("leap-frog, step 1") << int(LeapFrog) << abc << 1 << 15;
    QTest::newRow("leap-frog, step 5") << int(LeapFrog) << abc << 5 << 15;
    QTest::newRow("leapfrog compression, step 9") << int(LeapFrogCompression) << abc << 9 << 15;
}

void tst_characterEntrances::stepsOfALine()
{
    QFETCH(int, effect);
    QFETCH(IntVector, widths);
    QFETCH(int, step);
    QFETCH(int, steps);
    EffectPlayer p(effect, QStringLiteral("abc").left(widths.size()), QSize(128, 32), widths);
    animationRealization &e = p.engine;
    QCOMPARE(e.lineX.size(), 2);
    if (effect == FromBottom)
        QCOMPARE(e.descents.value(0), 4);

    QCOMPARE(p.StepsOfLine(step), steps);
    // A text of one line: its end is the end of the pass.
    QCOMPARE(e.passes, 1);
    QVERIFY(e.passEnded);
    QVERIFY(e.finished);
    QCOMPARE(e.heldLine, 1);
    QCOMPARE(e.currentLine, 1);
    QCOMPARE(e.currentChar, 0);
    QCOMPARE(e.reverseChar, widths.size());
    QCOMPARE(e.progress, 0);
    QVERIFY(e.moving); // no hold time
    QCOMPARE(e.colourPhase, (effect == WordForWord ? 2 : 1) * steps);

    // The next pass plays the same.
    QCOMPARE(p.StepsOfLine(step), steps);
    QCOMPARE(e.passes, 2);
}

void tst_characterEntrances::slowPaceCountsStepsNotTicks_data()
{
    QTest::addColumn<int>("effect");
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("steps");

    for (int speed : {1, 5, 9}) {
        QTest::addRow("word for word, speed %d", speed) << int(WordForWord) << speed << 4;
        QTest::addRow("leap-frog, speed %d", speed) << int(LeapFrog) << speed << 15;
        QTest::addRow("leapfrog compression, speed %d", speed) << int(LeapFrogCompression) << speed << 15;
    }
}

void tst_characterEntrances::slowPaceCountsStepsNotTicks()
{
    // These step every 10 - speed ticks with a step of 10 - speed; the frogs still take five frames
    // per character and word for word one character per step.
    QFETCH(int, effect);
    QFETCH(int, speed);
    QFETCH(int, steps);
    EffectPlayer p(effect, QStringLiteral("abc"), QSize(128, 32), {}, 0, speed);
    animationRealization &e = p.engine;
    const int period = 10 - speed;
    const int lastTick = 1 + (steps - 1) * period;
    for (int tick = 1; tick < lastTick; ++tick) {
        e.Advance();
        QCOMPARE(e.passes, 0);
        QVERIFY(e.progress <= 4);
    }
    e.Advance();
    QCOMPARE(e.passes, 1);
    QCOMPARE(e.colourPhase, (effect == WordForWord ? 2 : 1) * steps);
}

void tst_characterEntrances::flyInFromRightArrivesLastToFirst_data()
{
    QTest::addColumn<int>("step");
    QTest::newRow("step 1") << 1;
    QTest::newRow("step 5") << 5;
}

void tst_characterEntrances::flyInFromRightArrivesLastToFirst()
{
    QFETCH(int, step);
    EffectPlayer p(FromRight, QStringLiteral("abc"), QSize(128, 32), {10, 20, 30});
    animationRealization &e = p.engine;
    const int restX[3] = {68, 78, 98}; // right-aligned: c ends at 128
    QVector<int> arrivals;
    int previous = -1;
    while (e.passes == 0) {
        const int c = e.reverseChar - 1;
        const int x = e.progress;
        p.Step(step);
        // The moving character is the second batch, entering at the left edge.
        QVERIFY2(EffectPlayer::SamePath(e.framePath, p.Placed(c, x, p.RestY(c)), 0),
                 qPrintable(Describe(e.framePath)));
        if (c != previous) {
            QCOMPARE(x, 0);
            previous = c;
        }
        QVERIFY(x <= restX[c]); // never drawn right of its resting place
        if (e.reverseChar - 1 != c || e.passes) {
            arrivals << c;
            QVERIFY(x > restX[c] - step);
        }
    }
    QCOMPARE(arrivals, (QVector<int>{2, 1, 0}));
    QCOMPARE(e.reverseChar, 3);
}

void tst_characterEntrances::flyInFromRightLinesAreRightAligned()
{
    // Lines are formed from the end of the text: here "LMN", then "HIJK" ... each ending at x = 64.
    EffectPlayer p(FromRight, QStringLiteral("ABCDEFGHIJKLMN"), QSize(64, 32));
    animationRealization &e = p.engine;
    QVERIFY(e.lineStarts.size() >= 3);
    for (int line = 1; line <= 2; ++line) {
        const int last = e.lineStarts.at(line - 1);
        QCOMPARE(e.currentLine, line);
        QCOMPARE(e.reverseChar - 1, last);
        while (e.reverseChar - 1 == last)
            p.Step(3);
        // The line's last character rests with its right edge at W, the next one comes in at x = 0.
        p.Step(3);
        const int right = 64 - e.charWidths.at(last);
        const QPainterPath resting = p.Placed(last, right, p.RestY(last));
        const QPainterPath moving = p.Placed(last - 1, 0, p.RestY(last - 1));
        QCOMPARE(e.frame, Painted(e.frame.size(), {resting, moving}));
        // Then the one before it rests against it.
        while (e.reverseChar - 1 == last - 1)
            p.Step(3);
        p.Step(3);
        QPainterPath two = resting;
        two.addPath(p.Placed(last - 1, right - e.charWidths.at(last - 1), p.RestY(last - 1)));
        QCOMPARE(e.frame, Painted(e.frame.size(), {two, p.Placed(last - 2, 0, p.RestY(last - 2))}));
        while (e.currentLine == line)
            p.Step(3);
        QCOMPARE(e.reverseChar - 1, e.lineStarts.at(line));
    }
}

void tst_characterEntrances::flyInVertically_data()
{
    QTest::addColumn<int>("effect");
    QTest::addColumn<int>("step");
    QTest::newRow("from top, step 1") << int(FromTop) << 1;
    QTest::newRow("from top, step 5") << int(FromTop) << 5;
    QTest::newRow("from bottom, step 1") << int(FromBottom) << 1;
    QTest::newRow("from bottom, step 4") << int(FromBottom) << 4;
}

void tst_characterEntrances::flyInVertically()
{
    QFETCH(int, effect);
    QFETCH(int, step);
    const bool fromBelow = effect == FromTop;
    EffectPlayer p(effect, QStringLiteral("abc"), QSize(128, 32), {10, 20, 30});
    animationRealization &e = p.engine;
    const int restX[3] = {0, 10, 30};
    int previous = -1;
    while (e.passes == 0) {
        const int c = e.currentChar;
        // From below the frame (H + M - d) upwards, or from the top edge downwards.
        const int y = fromBelow ? 32 + 16 - e.descents.at(c) - e.progress : e.progress;
        if (c != previous) {
            // The first character starts at the edge, the next ones already one step in.
            QCOMPARE(e.progress, c == 0 ? 0 : step);
            previous = c;
        }
        p.Step(step);
        QVERIFY2(EffectPlayer::SamePath(e.framePath, p.Placed(c, restX[c], y), 0),
                 qPrintable(Describe(e.framePath)));
        // It counts as arrived in the step that draws it past its resting y.
        const bool arrived = e.currentChar != c || e.passes;
        const bool past = fromBelow ? y < p.RestYExact(c) : y > p.RestYExact(c);
        QCOMPARE(arrived, past);
    }
}

void tst_characterEntrances::wordForWordShowsOneMoreCharacterPerStep()
{
    EffectPlayer p(WordForWord, QStringLiteral("abc"));
    animationRealization &e = p.engine;
    const int shown[5] = {0, 1, 2, 3, 0};
    for (int s = 0; s < 5; ++s) {
        p.Step();
        QPainterPath expected;
        for (int i = 0; i < shown[s]; ++i)
            expected.addPath(p.Placed(i, e.charX.at(i), p.RestY(i)));
        QVERIFY2(EffectPlayer::SamePath(e.framePath, expected, 0), qPrintable(Describe(e.framePath)));
        // The step that shows the line complete ends it and counts the pass.
        QCOMPARE(e.passEnded, s == 3);
        QCOMPARE(e.passes, s >= 3 ? 1 : 0);
        QCOMPARE(e.currentChar, (s + 1) % 4);
        QCOMPARE(e.currentLine, 1);
        QCOMPARE(e.colourPhase, 2 * (s + 1));
    }
}

void tst_characterEntrances::wordForWordNextLineStartsWithItsFirstCharacter()
{
    EffectPlayer p(WordForWord, QStringLiteral("ABCDEFGHIJKLMN"), QSize(64, 32), {}, 5);
    animationRealization &e = p.engine;
    const int next = e.lineStarts.at(1);
    for (int s = 0; s < next; ++s) {
        p.Step();
        QVERIFY(e.moving);
    }
    p.Step();
    // The whole first line, and the line is over: held, no pass.
    QPainterPath line;
    for (int i = 0; i < next; ++i)
        line.addPath(p.Placed(i, e.charX.at(i), p.RestY(i)));
    QVERIFY(EffectPlayer::SamePath(e.framePath, line, 0));
    QCOMPARE(e.currentLine, 2);
    QCOMPARE(e.heldLine, 1);
    QVERIFY(!e.moving);
    QCOMPARE(e.passes, 0);
    // The first step of the second line already shows its first character, at the left edge.
    p.Step();
    QVERIFY(EffectPlayer::SamePath(e.framePath, p.Placed(next, 0, p.RestY(next)), 0));
    QCOMPARE(e.currentChar, next + 2);
}

void tst_characterEntrances::verbatimScale_data()
{
    QTest::addColumn<int>("effect");
    QTest::addColumn<int>("progress");
    QTest::addColumn<float>("scale");

    QTest::newRow("amplification starts from nothing") << int(Amplification) << 0 << 0.0f;
    QTest::newRow("amplification at 15") << int(Amplification) << 15 << float(std::sin(0.5));
    QTest::newRow("amplification ends at sin 1.5") << int(Amplification) << 45 << float(std::sin(1.5));
    QTest::newRow("narrow starts at twice the size") << int(Narrow) << 0 << 2.0f;
    QTest::newRow("narrow at 30") << int(Narrow) << 30 << float(std::abs(std::cos(1.0)) + 1);
    QTest::newRow("narrow ends near the normal size")
        << int(Narrow) << 45 << float(std::abs(std::cos(1.5)) + 1);
}

void tst_characterEntrances::verbatimScale()
{
    // The second character, scaled about the left end of its baseline, next to the first at rest.
    QFETCH(int, effect);
    QFETCH(int, progress);
    QFETCH(float, scale);
    EffectPlayer p(effect, QStringLiteral("Hey"));
    animationRealization &e = p.engine;
    for (int s = 0; s < 46 + progress; ++s)
        p.Step();
    QCOMPARE(e.currentChar, 1);
    QCOMPARE(e.progress, progress);
    p.Step();
    QPainterPath expected = p.Placed(0, 0, p.RestY(0));
    expected.addPath(p.Placed(1, e.charX.at(1), p.RestY(1), QTransform::fromScale(scale, scale)));
    QVERIFY2(EffectPlayer::SamePath(e.framePath, expected, 1e-9), qPrintable(Describe(e.framePath)));
    const QRectF box = p.Box(1);
    QVERIFY(qAbs(e.framePath.boundingRect().bottom() - (p.RestY(1) + box.bottom() * scale)) < 1e-9);
}

void tst_characterEntrances::leapFrogFrames_data()
{
    QTest::addColumn<int>("effect");
    QTest::newRow("leap-frog") << int(LeapFrog);
    QTest::newRow("leapfrog compression") << int(LeapFrogCompression);
}

void tst_characterEntrances::leapFrogFrames()
{
    // The frog squashes the second character in five frames, sitting on its squashed top. Leap-frog
    // shows the characters already squashed, compression the whole line.
    QFETCH(int, effect);
    EffectPlayer p(effect, QStringLiteral("abc"), QSize(128, 64));
    animationRealization &e = p.engine;
    for (int s = 0; s < 5; ++s)
        p.Step();
    QCOMPARE(e.currentChar, 1);
    const int w = e.charWidths.at(1);
    const int m = e.maxCharHeight;
    QImage previous;
    for (int frame = 0; frame < 5; ++frame) {
        QCOMPARE(e.progress, frame);
        p.Step(7);
        QPainterPath path = p.Placed(0, 0, p.RestY(0));
        if (effect == LeapFrogCompression)
            path.addPath(p.Placed(2, e.charX.at(2), p.RestY(2)));
        path.addPath(p.Placed(1, e.charX.at(1), p.RestY(1), QTransform::fromScale(1, FrogSquash[frame])));
        QImage expected = Painted(e.frame.size(), {path});
        const QImage frog = QImage(QStringLiteral(":/images/Frog%1.png").arg(frame))
                                .scaled(w, w, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        QVERIFY(!frog.isNull());
        const int y = int(std::trunc(64 / 2 - m * double(FrogSquash[frame]) * 0.5 - w));
        QVERIFY(y >= 0); // the whole frog is in the frame
        QPainter painter(&expected);
        painter.drawImage(QPoint(e.charX.at(1), y), frog);
        painter.end();
        QCOMPARE(e.frame, expected);
        QVERIFY(e.frame != previous);
        previous = e.frame;
    }
    QCOMPARE(e.currentChar, 2);
    QCOMPARE(e.progress, 0);
}

void tst_characterEntrances::linesHeldInTurn_data()
{
    QTest::addColumn<int>("effect");
    for (int effect : {FromLeft, FromRight, FromTop, FromBottom, WordForWord, Amplification, Narrow, LeapFrog,
                       LeapFrogCompression})
        QTest::addRow("effect %d", effect) << effect;
}

void tst_characterEntrances::linesHeldInTurn()
{
    QFETCH(int, effect);
    EffectPlayer::CheckLinesHeldInTurn(effect);
}

QTEST_MAIN(tst_characterEntrances)
#include "tst_characterEntrances.moc"
