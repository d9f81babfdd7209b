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
    const double ms = double(plays) * double(frames) * double(frameMs);
    return ms >= double(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max() : qint64(ms);
}

// S = trunc(S + term) for the terms computed in double precision.
qint64 addTruncated(qint64 sum, double term)
{
    return qint64(double(sum) + term);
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
    , m_layout(PlayLayout::FromNode(node, node.GetAttributeToInt(Attr::AnimationEffect) == ReverseEffect,
                                    descents))
{}

int PlayDurationCalculator::PageDescent(int p) const
{
    // The descents cover the glyphs of the first paragraph only; outside them a page's descent
    // counts as 0.
    const int index = m_pageStarts.at(p) - 1;
    return index >= 0 && index < m_descents.size() ? m_descents.at(index) : 0;
}

bool PlayDurationCalculator::NeedsDescents(RAnimationTextNode &node)
{
    if (node.GetEffectType() != EffectType::Entrance)
        return false;
    const int effect = node.GetAttributeToInt(Attr::AnimationEffect);
    return effect == 2 || effect == 3 || effect == 16 || effect == 17;
}

int PlayDurationCalculator::Duration() const
{
    const int formula = FormulaDuration();
    const qint64 engine = EngineLength();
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
    return -1;
}

qint64 PlayDurationCalculator::EntranceLength() const
{
    const int effect = m_node.GetAttributeToInt(Attr::AnimationEffect);
    const EffectLength length = EffectTable::Length(effect);
    if (!length)
        return -1;
    const qint64 plays = m_node.GetPlayTimes();
    if (plays <= 0)
        return 0;
    const animationRealization::Pace pace =
        animationRealization::PaceFor(EffectTable::IsSlowPace(effect), m_speed);
    const qint64 frameMs = qint64(pace.period) * TickMs;

    // Every line ends in the hold stage when there is a hold time.
    const int hold = m_node.GetHoldTime();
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
    if (steps < 0)
        return -1;
    const qint64 plays = qMax(0, m_node.GetPlayTimes());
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
        const qint64 across = GeteffectDuration(m_width, m_height, MWR_EFFECT_CONTINUOUS_SHIFT, c - 1);
        const qint64 band =
            GeteffectDuration(m_layout.totalTextWidth, m_height, MWR_EFFECT_CONTINUOUS_SHIFT, c - 1);
        return clampToInt(plays * (across + band));
    }
    case ContinueStyle::UpShift:
    case ContinueStyle::DownShift: {
        const qint64 totalHeight = m_layout.totalTextHeight;
        if (c >= 5)
            return clampToInt(qint64(double(plays) * (double(totalHeight) / (c - 4) * TickMsF)));
        return clampToInt(plays * (6 - c) * totalHeight * TickMs);
    }
    default:
        return FallbackMs;
    }
}

qint64 PlayDurationCalculator::EntranceSum(int effect) const
{
    const int s = m_speed;
    const bool fast = s >= 5;
    const qint64 q = s - 4; // only used when fast
    const qint64 r = 6 - s; // only used when slow
    const qint64 n = m_layout.CharCount();
    const qint64 P = PageCount();
    const qint64 W = m_width;
    const qint64 H = m_height;
    const qint64 M = m_layout.maxCharHeight;
    const qint64 Wmax = m_layout.maxCharWidth;

    qint64 S = 0;
    switch (effect) {
    case 0:
    case 1:
        // o_i = GetTextOffset(i), the layout's x offset of character i.
        for (int i = 0; i < n; ++i) {
            const qint64 o = m_layout.xs.value(i) - m_pageOffsets.value(0);
            S += fast ? (o / q) * TickMs : r * o * TickMs;
        }
        return S;
    case 2:
    case 3:
        for (int i = 0; i < n; ++i) {
            const double h = m_layout.heights.value(i);
            S = addTruncated(S, fast ? (0.5 * h + 0.5 * double(H)) / double(q) * TickMsF
                                     : (0.5 * h + 0.5 * double(H)) * TickMsF * double(r));
        }
        return S;
    case 4:
        return (10 - s) * n * TickMs;
    case 5:
        for (int p = 1; p <= P; ++p) {
            const double k = PageLength(p);
            S = addTruncated(S, fast ? (double(q) * k + 103) / double(q) * TickMsF
                                     : (k + 103) * TickMsF * double(r));
        }
        return S;
    case 6:
    case 7:
    case 11:
    case 13:
    case 27:
    case 29:
        return fast ? (360 / q) * P * TickMs : r * P * 360 * TickMs;
    case 8:
        return (10 - s) * P * 60 * TickMs;
    case 9:
    case 10:
        return fast ? (45 / q) * n * TickMs : r * n * 45 * TickMs;
    case 12:
        return fast ? (W / q) * P * TickMs : r * P * W * TickMs;
    case 14:
        for (int p = 1; p <= P; ++p) {
            const qint64 k = PageLength(p);
            S += fast ? ((q * k + 180) / q) * TickMs : r * (k + 180) * TickMs;
        }
        return S;
    case 15:
        return fast ? (200 / q) * P * TickMs : r * P * 200 * TickMs;
    case 16:
        for (int p = 1; p <= P; ++p) {
            const qint64 k = PageLength(p);
            const qint64 e = M / 2 + H / 2 - PageDescent(p);
            S += fast ? ((q * k + e) / q) * TickMs : r * (k + e) * TickMs;
        }
        return S;
    case 17:
        for (int p = 1; p <= P; ++p) {
            const double k = PageLength(p);
            const double e = double(M / 2 + H / 2 - PageDescent(p));
            S = addTruncated(S, fast ? (double(q) * k + 2.2 * e) / double(q) * TickMsF
                                     : (k + 2.2 * e) * TickMsF * double(r));
        }
        return S;
    case 18:
        for (int p = 1; p <= P; ++p) {
            const qint64 k = PageLength(p);
            S += fast ? ((q * k + W) / (3 * q)) * TickMs : ((k + W) / 3) * r * TickMs;
        }
        return S;
    case 19:
    case 20:
        return (10 - s) * n * 5 * TickMs;
    case 21:
        return fast ? (Wmax / q) * P * TickMs : r * P * Wmax * TickMs;
    case 22:
        for (int p = 1; p <= P; ++p) {
            const qint64 k = PageLength(p);
            S += fast ? ((q * k + W) / q) * TickMs : r * (k + W) * TickMs;
        }
        return S;
    case 23:
        return fast ? (100 / q) * P * TickMs : r * P * 100 * TickMs;
    case 24:
        for (int p = 1; p <= P; ++p) {
            const qint64 k = PageLength(p);
            S += fast ? ((q * k + Wmax) / q) * 2 * TickMs : r * (k + Wmax) * 2 * TickMs;
        }
        return S;
    case 25:
        return fast ? (41 / q) * P * TickMs : r * P * 41 * TickMs;
    case 26:
        return fast ? (360 / (3 * q)) * P * TickMs : r * P * 120 * TickMs;
    case 28:
        return fast ? (240 / q) * P * TickMs : r * P * 240 * TickMs;
    default:
        return -1;
    }
}

} // namespace Ro::RNodeAnimationText
