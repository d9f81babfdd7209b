/*
 * Keeps each area's cumulative item ends and tells whether any area has an item end within a span,
 * by counting the ends up to both bounds.
 */
#include "ItemBoundaries.h"

#include <RAreaNode.h>
#include <RNode.h>

#include <algorithm>

ItemBoundaries::ItemBoundaries(Ro::RNode *program)
{
    for (Ro::RNode *child : program->Children()) {
        if (!dynamic_cast<Ro::RAreaNode *>(child))
            continue;
        QVector<qint64> ends;
        qint64 end = 0;
        for (Ro::RNode *item : child->Children()) {
            const int duration = item->PlayDuration();
            // Items without a positive duration add no end; an area with none is left out, so
            // ends.last() is never zero.
            if (duration <= 0)
                continue;
            end += duration;
            ends << end;
        }
        if (!ends.isEmpty())
            m_areas << ends;
    }
}

qint64 ItemBoundaries::EndedBy(const QVector<qint64> &ends, qint64 ms)
{
    if (ms <= 0)
        return 0;
    const qint64 round = ends.last();
    const qint64 within = ms % round;
    // With ends {3000, 5000} and ms 13000: two whole rounds give 4 items, and upper_bound finds 1
    // end at or before 3000, so 5; an end exactly at ms counts.
    return ms / round * ends.size() + (std::upper_bound(ends.begin(), ends.end(), within) - ends.begin());
}

bool ItemBoundaries::Between(qint64 fromMs, qint64 toMs) const
{
    if (m_areas.isEmpty())
        return true;
    for (const QVector<qint64> &ends : m_areas) {
        if (EndedBy(ends, toMs) > EndedBy(ends, fromMs))
            return true;
    }
    return false;
}
