/*
 * Wraps a fixture node and its own engine for the entrance-effect suites. The constructor sets the
 * node's text, optional fixed metrics and effect attributes, then initialises and starts the
 * engine. Step drives the engine slot one step at a time. StepsOfLine counts steps until a line or
 * a pass changes. Placed, Box and RestY rebuild what a frame should hold from the engine's
 * outlines, and SamePath and SameRect compare within a tolerance. CheckLinesHeldInTurn runs the
 * shared line-by-line walk of LinesInTurn on a fourteen-character text.
 */
#include "EffectPlayer.h"

#include "AttributeKeys.h"
#include "LinesInTurn.h"

#include <QtTest>

using namespace Ro::RNodeAnimationText;
using TestSupport::NodeFixture;

EffectPlayer::EffectPlayer(int effect, const QString &text, const QSize &area, const QVector<int> &widths,
                           int holdTime, int speed)
    : fixture(area)
{
    node = fixture.AddNode();
    NodeFixture::SetText(node, text);
    // Without widths the fixture's own text metrics stay. With them, every height is fixed at 16.
    if (!widths.isEmpty())
        NodeFixture::SetMetrics(node, text, widths, QVector<int>(widths.size(), 16));
    node->SetAttribute(Attr::CheckNeonBg, 0);
    node->SetAttribute(Attr::CheckDazzle, 0);
    node->SetAttribute(Attr::EffectType, 0);
    node->SetAttribute(Attr::AnimationEffect, effect);
    node->SetAttribute(Attr::AnimationSpeed, speed);
    node->SetAttribute(Attr::HoldTime, holdTime);
    node->SetAttribute(Attr::PlayTimes, 1);
    engine.InitFromNode(node);
    engine.Start();
}

void EffectPlayer::Step(int step)
{
    engine.step = step;
    // The slot is called by name with a direct connection, so it runs synchronously within Step.
    QMetaObject::invokeMethod(&engine, "DrawAndUpdateImage", Qt::DirectConnection);
}

int EffectPlayer::StepsOfLine(int step, int limit)
{
    const int line = engine.currentLine;
    const int passes = engine.passes;
    for (int steps = 1; steps <= limit; ++steps) {
        Step(step);
        // The pass count is also watched because a one-line text keeps currentLine at 1 when its
        // line ends.
        if (engine.currentLine != line || engine.passes != passes)
            return steps;
    }
    return 0;
}

QPainterPath EffectPlayer::Placed(int i, double x, double y, const QTransform &t) const
{
    // The transform is applied at the outline's origin first, so scaling happens about the
    // baseline start, and the result is then moved to (x, y).
    return t.map(engine.glyphPaths.at(i)).translated(x, y);
}

QRectF EffectPlayer::Box(int i) const
{
    return engine.glyphPaths.at(i).boundingRect();
}

int EffectPlayer::RestY(int i) const
{
    // Integer halves truncate. With H 32, M 16 and d 4 this gives 16 + 8 - 4 = 20. An odd M of 15
    // gives 19 here against 19.5 from RestYExact.
    return engine.frame.height() / 2 + engine.maxCharHeight / 2 - engine.descents.at(i);
}

double EffectPlayer::RestYExact(int i) const
{
    return engine.frame.height() * 0.5 + engine.maxCharHeight * 0.5 - engine.descents.at(i);
}

bool EffectPlayer::SamePath(const QPainterPath &a, const QPainterPath &b, double tolerance)
{
    // A cleared path keeps one move-to; it is as empty as a new one.
    if (a.isEmpty() || b.isEmpty())
        return a.isEmpty() == b.isEmpty();
    // Element counts are compared first, so the loop can index both paths by the same i.
    if (a.elementCount() != b.elementCount())
        return false;
    for (int i = 0; i < a.elementCount(); ++i) {
        const QPainterPath::Element p = a.elementAt(i);
        const QPainterPath::Element q = b.elementAt(i);
        // Element types must match exactly. Only the coordinates get the tolerance.
        if (p.type != q.type || qAbs(p.x - q.x) > tolerance || qAbs(p.y - q.y) > tolerance)
            return false;
    }
    return true;
}

bool EffectPlayer::SameRect(const QRectF &a, const QRectF &b, double tolerance)
{
    return qAbs(a.left() - b.left()) <= tolerance && qAbs(a.top() - b.top()) <= tolerance &&
           qAbs(a.right() - b.right()) <= tolerance && qAbs(a.bottom() - b.bottom()) <= tolerance;
}

void EffectPlayer::CheckLinesHeldInTurn(int effect)
{
    EffectPlayer p(effect, QStringLiteral("ABCDEFGHIJKLMN"), QSize(64, 32), {}, 2, 9);
    animationRealization &e = p.engine;
    // lineX holds one more entry than there are lines, so it needs at least four entries for the
    // check below.
    const int lines = e.lineX.size() - 1;
    QVERIFY(lines >= 3);
    LinesInTurn::Checks checks;
    // The pass ends with the last line: the play is finished and both character counters are back.
    checks.lineEnded = [lines](const animationRealization &played, int line) {
        // Only the frame that ends the last line is checked. Earlier lines return at once.
        if (line < lines)
            return;
        QVERIFY(played.finished);
        QCOMPARE(played.currentChar, 0);
        QCOMPARE(played.reverseChar, played.text.size());
    };
    LinesInTurn::Play(e, lines, 4, checks);
    if (QTest::currentTestFailed())
        return;

    // After the last line's hold the text plays again from its first line, in the next pass.
    QCOMPARE(e.heldLine, lines);
    e.Advance();
    QCOMPARE(e.currentLine, 1);
    QCOMPARE(e.passes, 1);
    QVERIFY(!e.passEnded);
}
