/*
 * Plays a ten-box text that wraps into lines of 4, 4 and 2 through LinesInTurn, forwarding each
 * frame and line-end callback to the suite's checks together with the BoxLine. When asked, it also
 * checks that the character counter is zero at every line start and after the pass.
 */
#include "BoxLinesInTurn.h"

#include "LinesInTurn.h"

#include <QtTest>

using Ro::RNodeAnimationText::animationRealization;

int BoxLinesInTurn::Length(int line)
{
    // Index 0 is unused, so line numbers index directly. The counts match the line starts 0, 4, 8,
    // 10 checked in Play.
    static const int lengths[] = {0, 4, 4, 2};
    return line >= 1 && line <= 3 ? lengths[line] : 0;
}

void BoxLinesInTurn::Play(int effect, int holdFrames, const Check &frame, const Check &lineEnded,
                          bool charactersRestart)
{
    BoxLine::Layout layout;
    layout.widths = QVector<int>(10, 10);
    layout.area = QSize(40, 32);
    layout.holdTime = 2;
    BoxLine line(effect, layout);
    animationRealization &e = line.engine;
    // Four 10-wide boxes fill the 40-wide area, giving starts 0, 4 and 8 and an end at 10.
    QCOMPARE(e.lineStarts, QList<int>({0, 4, 8, 10}));

    LinesInTurn::Checks checks;
    if (charactersRestart)
        checks.lineStarts = [](const animationRealization &played, int) { QCOMPARE(played.currentChar, 0); };
    // The lambdas capture line and the checks by reference. They are valid only during the
    // LinesInTurn::Play call below.
    checks.frame = [&line, &frame](const animationRealization &, int playing) { frame(line, playing); };
    checks.lineEnded = [&line, &lineEnded](const animationRealization &, int ended) {
        lineEnded(line, ended);
    };
    LinesInTurn::Play(e, 3, holdFrames, checks);
    // After a failure Play returns early, so this final comparison would only add a second report.
    if (charactersRestart && !QTest::currentTestFailed())
        QCOMPARE(e.currentChar, 0);
}
