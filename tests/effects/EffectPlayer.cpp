#include "EffectPlayer.h"

#include "AttributeKeys.h"

#include <QtTest>

using namespace Ro::RNodeAnimationText;
using TestSupport::NodeFixture;

EffectPlayer::EffectPlayer(int effect, const QString &text, const QSize &area, const QVector<int> &widths,
                           int holdTime, int speed)
    : fixture(area)
{
    node = fixture.AddNode();
    NodeFixture::SetText(node, text);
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
    QMetaObject::invokeMethod(&engine, "DrawAndUpdateImage", Qt::DirectConnection);
}

int EffectPlayer::StepsOfLine(int step, int limit)
{
    const int line = engine.currentLine;
    const int passes = engine.passes;
    for (int steps = 1; steps <= limit; ++steps) {
        Step(step);
        if (engine.currentLine != line || engine.passes != passes)
            return steps;
    }
    return 0;
}

QPainterPath EffectPlayer::Placed(int i, double x, double y, const QTransform &t) const
{
    return t.map(engine.glyphPaths.at(i)).translated(x, y);
}

QRectF EffectPlayer::Box(int i) const
{
    return engine.glyphPaths.at(i).boundingRect();
}

int EffectPlayer::RestY(int i) const
{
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
    if (a.elementCount() != b.elementCount())
        return false;
    for (int i = 0; i < a.elementCount(); ++i) {
        const QPainterPath::Element p = a.elementAt(i);
        const QPainterPath::Element q = b.elementAt(i);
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
    const int lines = e.lineX.size() - 1;
    QVERIFY(lines >= 3);
    int linesDone = 0;
    int holdFrames = 0;
    for (int t = 0; t < 100000 && e.passes == 0; ++t) {
        const bool holding = !e.moving;
        const int line = e.currentLine;
        e.Advance();
        if (holding) {
            ++holdFrames;
            QCOMPARE(e.currentLine, line); // nothing plays while a line is held
            QCOMPARE(e.CompletedPasses(), 0);
        } else if (!e.moving) {
            ++linesDone;
            QCOMPARE(e.heldLine, line);
            QCOMPARE(e.heldLine, linesDone);
            QCOMPARE(e.currentLine, linesDone % lines + 1);
            QCOMPARE(e.passes, linesDone == lines ? 1 : 0);
            QCOMPARE(e.passEnded, linesDone == lines);
        }
    }
    QCOMPARE(linesDone, lines);
    QCOMPARE(holdFrames, 4 * (lines - 1));
    QCOMPARE(e.passes, 1);
    QVERIFY(e.finished);
    QCOMPARE(e.currentChar, 0);
    QCOMPARE(e.reverseChar, e.text.size());

    // The last line is held at rest after the pass; then the text plays again from its first line.
    for (int frame = 0; frame < 4; ++frame) {
        QVERIFY(!e.moving);
        e.Advance();
    }
    QVERIFY(e.moving);
    QCOMPARE(e.heldLine, lines);
    e.Advance();
    QCOMPARE(e.currentLine, 1);
    QCOMPARE(e.passes, 1);
    QVERIFY(!e.passEnded);
}
