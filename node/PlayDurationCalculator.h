#pragma once

#include <QList>
#include <QVector>

namespace Ro::RNodeAnimationText {

class RAnimationTextNode;

// How long an Animation item plays, in milliseconds, from its settings alone: every play of the
// chosen entrance effect or continuous motion, with the hold time of every page. The engine ticks
// every 66 ms and the hold time counts 100 ms per unit.
class PlayDurationCalculator
{
public:
    /// \a pageStarts and \a pageOffsets are the node's page split; \a descents its glyph descents.
    PlayDurationCalculator(RAnimationTextNode &node, const QList<int> &pageStarts,
                           const QList<int> &pageOffsets, const QVector<int> &descents);

    int Duration() const;

    /// The sum S of one pass of entrance effect \a effect, without hold times; -1 for an effect
    /// outside 0..29.
    qint64 EntranceSum(int effect) const;

private:
    int PageCount() const { return m_pageStarts.size() - 1; }
    int PageLength(int p) const { return m_pageStarts.at(p) - m_pageStarts.at(p - 1); }
    int PageDescent(int p) const;
    int ContinuousDuration() const;

    RAnimationTextNode &m_node;
    const QList<int> &m_pageStarts;
    const QList<int> &m_pageOffsets;
    const QVector<int> &m_descents;
    int m_speed;         // s, "AnimationSpeed" clamped to 1..9
    int m_continueSpeed; // c, "ContinueSpeed" clamped to 1..9
    int m_width;
    int m_height;
};

} // namespace Ro::RNodeAnimationText
