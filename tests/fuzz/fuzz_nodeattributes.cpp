// The node's stored attributes, any values of any keys and any per-character lists, driving the
// engine through an entrance effect or a continuous motion for as many ticks as the input says: no
// crash, no hang, no start past its budget, no read outside a table, and a frame of the area's size after
// every tick.
#include "FuzzSupport.h"
#include "NodeFixture.h"

#include "AttributeKeys.h"
#include "EffectSteps.h"
#include "Timing.h"
#include "animationRealization.h"

#include <DrawNeonBg.h>
#include <RNeonNodeBase.h>

#include <QElapsedTimer>

using namespace Ro::RNodeAnimationText;

namespace {
constexpr qint64 StartBudgetMs = 20000;
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzSupport::EnsureApplication();
    // Neon backgrounds advance with the ticks played here, not with a wall-clock timer.
    Ro::DrawNeonBg::SetVirtualClock(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TestSupport::NodeFixture fixture;
    auto *node = new RAnimationTextNode;
    fixture.Model().AddNode(0, fixture.Model().IndexFromNode(fixture.Area()), node);
    const FuzzSupport::PlaySettings settings = FuzzSupport::ApplyAttributeText(
        node, QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size)));
    fixture.Area()->SetRect(QRect(QPoint(0, 0), settings.area));
    // Files are the picture target's business: these stay fixed, so that no input reads a device
    // or makes the node scale a neon GIF into its output directory.
    node->SetFillImage(QStringLiteral(":/images/picture100.jpg"));
    node->SetNeonGifPath(QStringLiteral(ANIMATION_NEON_GIF));

    animationRealization engine{EffectSteps::Table()};
    QElapsedTimer clock;
    clock.start();
    if (!engine.InitFromNode(node))
        FuzzSupport::Fail("the engine refused a node");
    engine.Start();
    // Every glyph's decoration is bounded; a start that is not, whatever the text, is a finding. The
    // limit is far above what the longest text costs, even under the sanitizers.
    if (clock.elapsed() > StartBudgetMs)
        FuzzSupport::Fail("the start ran past its budget",
                          QString::number(clock.elapsed()) + QLatin1String(" ms"));
    for (int tick = 0; tick < settings.ticks; ++tick) {
        engine.Advance();
        Ro::DrawNeonBg::AdvanceVirtualClock(Timing::TickMs);
        if (!engine.frame.isNull() && engine.frame.size() != settings.area)
            FuzzSupport::Fail("the frame lost the area's size");
    }
    engine.CompletedPasses();
    FuzzSupport::FinishInput();
    return 0;
}
