/*
 * Estimates how long an animation item plays, in milliseconds, in two ways: FormulaDuration from
 * the effect tables, speeds and sizes, and EngineLength from the frames the engine steps through.
 * Duration keeps the longer. Both read the node's settings on each call, while the speeds are
 * clamped once in the constructor. Products are taken in qint64 or double and saturated to the int
 * range, and -1 marks an engine length that cannot be told.
 */
#include "PlayDurationCalculator.h"

#include "AttributeKeys.h"
#include "ContinuousMotion.h"
#include "EffectTable.h"
#include "PlayLayout.h"
#include "RAnimationTextNode.h"
#include "StoredValues.h"
#include "Timing.h"
#include "animationRealization.h"

#include <MainWindowRender.h>

#include <limits>

namespace Ro::RNodeAnimationText {

namespace {

constexpr int TickMs = Timing::TickMs;
// Kept as double so the up and down shift formula divides without truncating.
constexpr double TickMsF = Timing::TickMs; // the editor's formulas count in floating point
constexpr int FallbackMs = 6000;

// Speeds are stored as the panel's choice plus 1. A program written elsewhere may hold anything:
// out-of-range values are clamped, as the engine clamps them, so no divisor can reach 0.
int clampSpeed(int speed)
{
    return qBound(int(Speed::Slowest), speed, int(Speed::Fastest));
}

int clampToInt(qint64 value)
{
    return int(qBound(qint64(0), value, qint64(std::numeric_limits<int>::max())));
}

// A length of plays x frames x milliseconds; anything beyond an int is reported as the largest int.
qint64 saturatedLength(qint64 plays, qint64 frames, qint64 frameMs)
{
    // Multiplied in double so the product cannot overflow before the test: 1000 plays × 100000
    // frames × 30 ms is 3e9, reported as the largest int.
    const double ms = double(plays) * double(frames) * double(frameMs);
    return ms >= double(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max() : qint64(ms);
}

} // namespace

PlayDurationCalculator::PlayDurationCalculator(RAnimationTextNode &node, const QList<int> &pageStarts,
                                               const QList<int> &pageOffsets, const QVector<int> &descents)
    : m_node(node)
    , m_pageStarts(pageStarts)
    , m_pageOffsets(pageOffsets)
    , m_descents(descents)
    , m_speed(clampSpeed(node.GetAnimationSpeed()))
    , m_continueSpeed(clampSpeed(node.GetContinueSpeed()))
    , m_width(node.Size().width())
    , m_height(node.Size().height())
    , m_layout(PlayLayout::FromNode(
          node, EffectTable::IsReverseLayout(node.GetAttributeToInt(Attr::AnimationEffect)), descents))
{}

bool PlayDurationCalculator::NeedsDescents(RAnimationTextNode &node)
{
    if (node.GetEffectType() != EffectType::Entrance)
        return false;
    return EffectTable::NeedsDescents(node.GetAttributeToInt(Attr::AnimationEffect));
}

int PlayDurationCalculator::Duration() const
{
    const int formula = FormulaDuration();
    const qint64 engine = EngineLength();
    // A negative or zero engine length never wins, because every formula result is at least 0;
    // ties keep the formula.
    return engine > formula ? clampToInt(engine) : formula;
}

qint64 PlayDurationCalculator::EngineLength() const
{
    if (m_node.GetText().isEmpty())
        return 0; // the engine plays nothing
    const int effectType = m_node.GetEffectType();
    if (effectType == EffectType::Entrance)
        return EntranceLength();
    if (effectType == EffectType::Continuous)
        return ContinuousLength();
    // Any other effect type has no engine length.
    return -1;
}

qint64 PlayDurationCalculator::EntranceLength() const
{
    const int effect = m_node.GetAttributeToInt(Attr::AnimationEffect);
    const EffectLength length = EffectTable::Length(effect);
    // With no length function for this effect, the formula decides.
    if (!length)
        return -1;
    const qint64 plays = m_node.GetPlayTimes();
    if (plays <= 0)
        return 0;
    const animationRealization::Pace pace =
        animationRealization::PaceFor(EffectTable::IsSlowPace(effect), m_speed);
    // One frame lasts pace.period ticks.
    const qint64 frameMs = qint64(pace.period) * TickMs;

    // Every line ends in the hold stage when there is a hold time.
    const int hold = m_node.GetHoldTime();
    // The hold frames are the count PlayLayout::StepsUntil reaches from 1, testing whether that
    // many frames of frameMs cover the hold time; no hold adds none.
    const qint64 holdFrames =
        hold >= 1
            ? PlayLayout::StepsUntil(1,
                                     [&](qint64 frames) {
                                         return animationRealization::HoldCovered(frameMs, int(frames), hold);
                                     })
            : 0;
    qint64 frames = 0;
    for (int line = 1; line <= m_layout.LineCount(); ++line)
        frames += length(m_layout, line, pace.step) + holdFrames;
    return saturatedLength(plays, frames, frameMs);
}

qint64 PlayDurationCalculator::ContinuousLength() const
{
    const int style = m_node.GetContinueStyle();
    const animationRealization::Pace pace = animationRealization::PaceFor(false, m_continueSpeed);
    const qint64 steps = ContinuousMotion::PassSteps(m_layout, style, pace.step);
    // A style PassSteps cannot measure leaves the length unknown.
    if (steps < 0)
        return -1;
    const qint64 plays = qMax(0, m_node.GetPlayTimes());
    // Sideways styles advance on the shared clock, the others on the engine tick.
    const int tickMs = ContinueStyle::Sideways(style) ? MWR_SHARED_CLOCK_MS : TickMs;
    return saturatedLength(plays, steps, qint64(pace.period) * tickMs);
}

int PlayDurationCalculator::FormulaDuration() const
{
    const int effectType = m_node.GetEffectType();
    if (effectType == EffectType::Continuous)
        return ContinuousDuration();
    if (effectType != EffectType::Entrance)
        return FallbackMs;
    const qint64 sum = EntranceSum(m_node.GetAttributeToInt(Attr::AnimationEffect));
    if (sum < 0)
        return FallbackMs;
    const qint64 plays = m_node.GetPlayTimes();
    // One hold per page: a hold of 50 over 3 pages is 150 × HoldUnitMs.
    const qint64 hold = qint64(m_node.GetHoldTime()) * Timing::HoldUnitMs * PageCount();
    return clampToInt(plays * (sum + hold));
}

int PlayDurationCalculator::ContinuousDuration() const
{
    const qint64 plays = m_node.GetPlayTimes();
    const int c = m_continueSpeed;
    switch (m_node.GetContinueStyle()) {
    case ContinueStyle::LeftShift:
    case ContinueStyle::RightShift: {
        // c - 1 turns the stored speed back into the panel's 0-based choice; across covers the
        // item's width, band the text's whole width.
        const qint64 across = GeteffectDuration(m_width, m_height, MWR_EFFECT_CONTINUOUS_SHIFT, c - 1);
        const qint64 band =
            GeteffectDuration(m_layout.totalTextWidth, m_height, MWR_EFFECT_CONTINUOUS_SHIFT, c - 1);
        return clampToInt(plays * (across + band));
    }
    case ContinueStyle::UpShift:
    case ContinueStyle::DownShift: {
        const qint64 totalHeight = m_layout.totalTextHeight;
        // Faster speeds divide the text height and slower ones multiply it: with a height of 100,
        // c = 7 gives 100 / 3 ticks per play and c = 2 gives 4 × 100 ticks.
        if (c >= 5)
            return clampToInt(qint64(double(plays) * (double(totalHeight) / (c - 4) * TickMsF)));
        return clampToInt(plays * (6 - c) * totalHeight * TickMs);
    }
    default:
        // Any other style takes the fallback length.
        return FallbackMs;
    }
}

qint64 PlayDurationCalculator::EntranceSum(int effect) const
{
    const EntranceFormula::Term term = EffectTable::Duration(effect);
    // An effect without a formula term gives -1, which FormulaDuration turns into FallbackMs.
    if (!term)
        return -1;
    return term({m_speed, m_layout, m_pageStarts, m_pageOffsets, m_descents, m_width, m_height});
}

} // namespace Ro::RNodeAnimationText
