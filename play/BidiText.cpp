#include "BidiText.h"

#include <fribidi.h>

#include <algorithm>

namespace Ro::RNodeAnimationText {

namespace {

// Below Hebrew every character is left to right or neutral, and neutrals in a paragraph without
// a right-to-left character stay at level 0: the common Latin text skips the algorithm.
constexpr ushort FirstRightToLeftBlock = 0x0590;

} // namespace

BidiText::BidiText(const QString &paragraph)
{
    const bool mayHaveRightToLeft = std::any_of(paragraph.begin(), paragraph.end(),
                                                [](QChar c) { return c.unicode() >= FirstRightToLeftBlock; });
    if (!mayHaveRightToLeft)
        return;

    m_codePointAt.resize(paragraph.size());
    for (int i = 0; i < paragraph.size(); ++i) {
        const QChar c = paragraph.at(i);
        m_codePointAt[i] = m_codePoints.size();
        m_firstUnit.append(i);
        if (c.isHighSurrogate() && i + 1 < paragraph.size() && paragraph.at(i + 1).isLowSurrogate()) {
            m_codePoints.append(QChar::surrogateToUcs4(c, paragraph.at(i + 1)));
            m_codePointAt[++i] = m_codePoints.size() - 1;
        } else {
            m_codePoints.append(c.unicode());
        }
    }
    const int count = m_codePoints.size();
    m_types.resize(count);
    fribidi_get_bidi_types(m_codePoints.constData(), count, m_types.data());
    QVector<FriBidiBracketType> brackets(count);
    fribidi_get_bracket_types(m_codePoints.constData(), count, m_types.constData(), brackets.data());
    FriBidiParType direction = FRIBIDI_PAR_ON;
    QVector<FriBidiLevel> levels(count);
    if (fribidi_get_par_embedding_levels_ex(m_types.constData(), brackets.constData(), count, &direction,
                                            levels.data()) == 0)
        return; // out of memory: the text shows left to right
    m_baseDirection = int(direction);
    m_levels.resize(count);
    for (int i = 0; i < count; ++i) {
        m_levels[i] = quint8(qMax<int>(0, levels.at(i)));
        m_rightToLeft = m_rightToLeft || (m_levels.at(i) & 1);
    }
}

int BidiText::Level(int unit) const
{
    if (!m_rightToLeft || unit < 0 || unit >= m_codePointAt.size())
        return 0;
    return m_levels.at(m_codePointAt.at(unit));
}

QVector<int> BidiText::VisualOrder(int from, int to) const
{
    from = qMax(0, from);
    QVector<int> order;
    if (!m_rightToLeft) {
        for (int i = from; i < to; ++i)
            order.append(i);
        return order;
    }
    to = qMin(to, int(m_codePointAt.size()));
    if (from >= to)
        return order;
    // The line's code points: a line cut inside a surrogate pair keeps the whole pair.
    const int first = m_codePointAt.at(from);
    const int end = m_codePointAt.at(to - 1) + 1;
    QVector<FriBidiLevel> levels(m_levels.size());
    std::copy(m_levels.begin(), m_levels.end(), levels.begin());
    QVector<FriBidiStrIndex> map(m_codePoints.size());
    for (int i = 0; i < map.size(); ++i)
        map[i] = i;
    // A failure leaves the map as it was made: the line then shows in text order.
    [[maybe_unused]] const FriBidiLevel maxLevel =
        fribidi_reorder_line(0, m_types.constData(), end - first, first, FriBidiParType(m_baseDirection),
                             levels.data(), nullptr, map.data());
    for (int v = first; v < end; ++v) {
        const int codePoint = map.at(v);
        if (codePoint < 0 || codePoint >= m_firstUnit.size())
            continue;
        const int unit = m_firstUnit.at(codePoint);
        for (int u = unit; u < to && m_codePointAt.at(u) == codePoint; ++u) {
            if (u >= from)
                order.append(u);
        }
    }
    return order;
}

} // namespace Ro::RNodeAnimationText
