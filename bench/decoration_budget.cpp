// What decorating the hardest texts costs: each text of the table, in the area's largest test
// size, started (outlines, stroke and shadow shapes built) and played for 12 ticks, with the
// stroke, each shadow and the stroke with each shadow, at three area sizes. The start is the part
// that grows with a glyph's outline; the per-glyph figure is the start divided by the characters.
//
//   decoration_budget
#include "WorstTexts.h"

#include "AttributeKeys.h"
#include "Counts.h"
#include "EffectSteps.h"
#include "RAnimationTextNode.h"
#include "StoredValues.h"
#include "TextRecords.h"
#include "animationRealization.h"

#include <DrawNeonBg.h>
#include <RAreaNode.h>
#include <RModel.h>
#include <RProgramNode.h>

#include <QElapsedTimer>
#include <QFont>
#include <QGuiApplication>
#include <QTextStream>

#include <algorithm>

using namespace Ro::RNodeAnimationText;

namespace {

struct Decoration
{
    QString name;
    bool stroke;
    int shadow; ///< -1: none
    bool hollow;
};

QVector<Decoration> Decorations()
{
    const char *shadows[] = {"Parallel", "Ahead", "Back", "Stereo", "Reflection"};
    QVector<Decoration> list{{QStringLiteral("stroke"), true, -1, false},
                             {QStringLiteral("hollow + stroke"), true, -1, true}};
    for (int style = 0; style < Counts::ShadowStyles; ++style) {
        list.append({QLatin1String(shadows[style]), false, style, false});
        list.append({QStringLiteral("stroke + ") + QLatin1String(shadows[style]), true, style, false});
    }
    return list;
}

struct Cost
{
    double startMs;
    double playMs;
};

Cost Run(const QSize &size, const QString &text, const Decoration &d)
{
    Ro::RModel model;
    auto *program = new Ro::RProgramNode;
    model.AddNode(0, QModelIndex(), program);
    auto *area = new Ro::RAreaNode(QRect(QPoint(0, 0), size));
    model.AddNode(0, model.IndexFromNode(program), area);
    auto *node = new RAnimationTextNode;
    node->InitAttributes();
    model.AddNode(0, model.IndexFromNode(area), node);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(std::max(4, size.height() * 3 / 4));
    TextRecords::Write(node, text, font, Qt::white);
    node->SetAttribute(Attr::CheckNeonBg, 0);
    node->SetAttribute(Attr::HoldTime, 0);
    node->SetAttribute(Attr::Stroke, d.stroke ? 1 : 0);
    node->SetAttribute(Attr::Hollow, d.hollow ? 1 : 0);
    node->SetAttribute(Attr::CheckShadowEffect, d.shadow >= 0 ? 1 : 0);
    node->SetAttribute(Attr::TextShadowBox, std::max(0, d.shadow));
    node->SetAttribute(Attr::EffectType, EffectType::Continuous);
    node->SetAttribute(Attr::ContinueStyle, 0);
    animationRealization engine{EffectSteps::Table()};
    QElapsedTimer clock;
    clock.start();
    engine.InitFromNode(node);
    engine.Start();
    const qint64 started = clock.nsecsElapsed();
    engine.neonDrawer->StopTimerDraw();
    for (int tick = 0; tick < 12; ++tick)
        engine.Advance();
    return {started / 1e6, (clock.nsecsElapsed() - started) / 1e6};
}

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    out << "Start and 12 ticks of the hardest texts, slowest decoration of each (wall clock)\n\n";
    out << QStringLiteral("%1 %2 %3 %4 %5 %6\n")
               .arg(QStringLiteral("size"), -8)
               .arg(QStringLiteral("text"), -33)
               .arg(QStringLiteral("slowest decoration"), -20)
               .arg(QStringLiteral("start ms"), 9)
               .arg(QStringLiteral("12 ticks ms"), 12)
               .arg(QStringLiteral("ms/char"), 8);
    double worstPerCharacter = 0;
    QString worstCase;
    for (const QSize &size : {QSize(64, 16), QSize(128, 32), QSize(256, 64)}) {
        for (const TestSupport::WorstText &w : TestSupport::WorstTexts()) {
            Cost slowest{-1, 0};
            QString slowestName;
            for (const Decoration &d : Decorations()) {
                const Cost t = Run(size, w.text, d);
                if (t.startMs + t.playMs > slowest.startMs + slowest.playMs) {
                    slowest = t;
                    slowestName = d.name;
                }
            }
            const double perCharacter = slowest.startMs / std::max(1, int(w.text.size()));
            if (perCharacter > worstPerCharacter) {
                worstPerCharacter = perCharacter;
                worstCase = QStringLiteral("%1 at %2x%3, %4")
                                .arg(QLatin1String(w.name))
                                .arg(size.width())
                                .arg(size.height())
                                .arg(slowestName);
            }
            out << QStringLiteral("%1 %2 %3 %4 %5 %6\n")
                       .arg(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()), -8)
                       .arg(QLatin1String(w.name), -33)
                       .arg(slowestName, -20)
                       .arg(slowest.startMs, 9, 'f', 1)
                       .arg(slowest.playMs, 12, 'f', 1)
                       .arg(perCharacter, 8, 'f', 2);
            out.flush();
        }
    }
    out << "\nslowest start per character (UTF-16 unit): " << QString::number(worstPerCharacter, 'f', 2)
        << " ms, " << worstCase << "\n";
    return 0;
}
