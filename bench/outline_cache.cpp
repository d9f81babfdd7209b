// What the node's outlines cost the calls that ask for them while the text stays the same: the
// engine taking a node (InitFromNode), the play duration of an effect that places characters by
// their descents, and the outline request of the export. For reference, one layout of the text
// into outlines. CPU time per call, fastest of 5 rounds.
//
//   build/bin/outline_cache            (QT_QPA_PLATFORM=offscreen on a headless machine)
#include "BenchClock.h"
#include "BenchScene.h"

#include "AttributeKeys.h"
#include "EffectSteps.h"
#include "GlyphOutlineBuilder.h"
#include "RAnimationTextNode.h"
#include "TextRecords.h"
#include "animationRealization.h"

#include <QFont>
#include <QGuiApplication>
#include <QTextDocument>

#include <algorithm>
#include <cstdio>

using namespace Ro::RNodeAnimationText;

namespace {

QString Text(int length)
{
    const QString words = QStringLiteral("Grand opening sale! 50% off everything, today only. ");
    QString text;
    while (text.size() < length)
        text += words;
    return text.left(length);
}

double FastestNs(const std::function<void()> &body)
{
    body();
    const int calls = BenchClock::CallsPerRound(body);
    double fastest = BenchClock::NsPerCall(body, calls);
    for (int round = 1; round < 5; ++round)
        fastest = std::min(fastest, BenchClock::NsPerCall(body, calls));
    return fastest;
}

void Measure(const char *title, const QSize &area, const QString &text)
{
    BenchScene scene(area, false, false);
    RAnimationTextNode *node = scene.node;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(area.height() * 3 / 4);
    TextRecords::Write(node, text, font, Qt::white);
    // "Flying in from top" places its characters by their descents.
    node->SetAttribute(Attr::AnimationEffect, 2, false);

    animationRealization engine(EffectSteps::Table());
    int sink = 0;
    QTextDocument document;
    QVector<QPainterPath> outlines;
    QVector<int> descents;
    const struct
    {
        const char *name;
        std::function<void()> body;
    } rows[] = {
        {"InitFromNode", [&] { sink += engine.InitFromNode(node); }},
        {"play duration (effect 2)", [&] { sink += node->PlayDuration(); }},
        {"export's outline request",
         [&] { sink += node->GetOutlines().size() + node->GetDescents().size(); }},
        {"one layout of the text (reference)",
         [&] {
             GlyphOutlineBuilder::Build(&document, node->GetHtmlString(), &outlines, &descents);
             sink += outlines.size();
         }},
    };
    std::printf("%s\n", title);
    for (const auto &row : rows)
        std::printf("  %-40s %10.1f us\n", row.name, FastestNs(row.body) / 1000.0);
    if (sink == 42)
        std::puts("");
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    std::printf("Outline requests with the text unchanged, CPU time per call (fastest of 5 rounds)\n");
    Measure("20 characters in 256x64", QSize(256, 64), BenchScene::Line);
    Measure("256 characters in 128x32", QSize(128, 32), Text(256));
    return 0;
}
