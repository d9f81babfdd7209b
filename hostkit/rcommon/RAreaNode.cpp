/*
 * Models an area: a rectangle on the program's screen whose content items play one after another.
 * Size and position come from the stored rectangle, and SetRect emits RectChanged only when the
 * rectangle really changes.
 */
#include "RAreaNode.h"

#include <limits>

namespace Ro {

const char *const RAreaNode::TypeName = "Area";

RAreaNode::RAreaNode(const QRect &rect, QObject *parent)
    : RNode(parent)
    , m_rect(rect)
{}

RAreaNode::~RAreaNode() = default;

QString RAreaNode::type()
{
    return QLatin1String(TypeName);
}

RLevel RAreaNode::Level()
{
    return RLevelArea;
}

int RAreaNode::PlayDuration()
{
    // The items of an area play one after the other.
    qint64 total = 0;
    // Negative durations count as 0, and the sum is taken in 64 bits and clamped, so many long
    // items cannot wrap to a negative int.
    for (RNode *item : Children())
        total += qMax(0, item->PlayDuration());
    return int(qMin<qint64>(total, std::numeric_limits<int>::max()));
}

QSize RAreaNode::Size()
{
    return m_rect.size();
}

QPoint RAreaNode::Pos()
{
    return m_rect.topLeft();
}

void RAreaNode::SetRect(const QRect &rect)
{
    if (rect == m_rect)
        return;
    m_rect = rect;
    emit RectChanged(rect);
}

} // namespace Ro
