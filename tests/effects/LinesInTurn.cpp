/*
 * Walks an engine tick by tick through one pass of a multi-line text and its holds. It tells hold
 * frames, playing frames and tick-only steps apart by whether the engine was moving and whether
 * colourPhase changed. It runs the suite's optional checks at each line start, each playing frame
 * and each line end, and stops at the first failure. At the end it checks that every line ended
 * once in order, each was held holdFrames frames, and the pass was counted once.
 */
#include "LinesInTurn.h"

#include <QList>
#include <QMap>
#include <QtTest>

using Ro::RNodeAnimationText::animationRealization;

namespace {

// Runs a suite's check; false when it failed, so that the walk stops at the first failure.
bool Passes(const LinesInTurn::Check &check, const animationRealization &e, int line)
{
    // An empty check simply passes. A failure recorded earlier in the test also counts as failing.
    if (check)
        check(e, line);
    return !QTest::currentTestFailed();
}

} // namespace

void LinesInTurn::Play(animationRealization &e, int lines, int holdFrames, const Checks &checks)
{
    QList<int> ended;
    QMap<int, int> held; // line -> hold frames
    int passEnds = 0;
    bool lineStarts = true;
    // The walk ends once the first pass is counted and the engine moves again, which is after the
    // last line's hold. It gives up after 100000 ticks.
    for (int t = 0; t < 100000 && !(e.passes == 1 && e.moving); ++t) {
        const bool wasMoving = e.moving;
        const int line = e.currentLine;
        const int phase = e.colourPhase;
        // The flag is set at the start and after each hold frame, so this runs once, just before a
        // line's first playing frame.
        if (wasMoving && lineStarts) {
            QCOMPARE(e.progress, 0);
            if (!Passes(checks.lineStarts, e, line))
                return;
            lineStarts = false;
        }
        e.Advance();
        // An unchanged colour phase means no frame was drawn in this tick.
        if (e.colourPhase == phase)
            continue; // a tick between two frames
        if (!wasMoving) {
            // A frame drawn while not moving is a hold frame, counted for the line being held.
            held[e.heldLine] += 1;
            // Nothing plays while a line is held; the next one is already chosen.
            QCOMPARE(e.currentLine, line);
            // The line after those already ended, wrapping to 1 after the last.
            QCOMPARE(e.currentLine, ended.size() % lines + 1);
            QCOMPARE(e.passes, ended.size() == lines ? 1 : 0);
            lineStarts = true;
            continue;
        }
        // passEnded is true only in the frame that counts the pass, so the sum counts how many
        // frames counted one.
        passEnds += e.passEnded;
        if (!Passes(checks.frame, e, line))
            return;
        // Moving before the tick but not after means this frame ended the line. Lines must end in
        // order 1, 2, 3, and only the last one counts the pass.
        if (!e.moving) {
            ended << line;
            QCOMPARE(e.heldLine, line);
            QCOMPARE(e.heldLine, ended.size());
            QCOMPARE(e.currentLine, line % lines + 1);
            QCOMPARE(e.passEnded, line == lines);
            QCOMPARE(e.passes, line == lines ? 1 : 0);
            if (!Passes(checks.lineEnded, e, line))
                return;
        }
    }
    QList<int> everyLine;
    QMap<int, int> everyHold;
    for (int line = 1; line <= lines; ++line) {
        everyLine << line;
        everyHold.insert(line, holdFrames);
    }
    // Each line must have ended once, in order, and been held exactly holdFrames frames.
    QCOMPARE(ended, everyLine);
    QCOMPARE(held, everyHold);
    QCOMPARE(passEnds, 1);
    QCOMPARE(e.currentLine, 1);
}
