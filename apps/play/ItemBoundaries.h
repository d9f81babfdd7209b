#pragma once

#include <QVector>

namespace Ro {
class RNode;
}

// When an item of a program ends on the program's time line, as OfflinePlayer plays it: every
// area shows its items one after the other, each for its play duration, round and round. The
// player switches to a program read again only there, so no item is cut off in the middle.
class ItemBoundaries
{
public:
    explicit ItemBoundaries(Ro::RNode *program);

    /// Whether an item ends after \a fromMs and at or before \a toMs; always true for a program
    /// that has no items.
    bool Between(qint64 fromMs, qint64 toMs) const;

private:
    /// How many items have ended at or before \a ms in the area with \a ends (cumulative).
    static qint64 EndedBy(const QVector<qint64> &ends, qint64 ms);

    QVector<QVector<qint64>> m_areas; ///< each area's item ends within one round of it
};
