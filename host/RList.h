#pragma once

#include "rcommon_global.h"

#include <QHash>
#include <QList>
#include <QString>

namespace Ro {

// A named list of records, each a map from field names to decimal text. The list owns its records.
class RCOMMON_EXPORT RList
{
public:
    using Item = QHash<QString, QString>;

    explicit RList(const QString &name);
    ~RList();
    RList(const RList &) = delete;
    RList &operator=(const RList &) = delete;

    QString Name() const { return m_name; }

    /// Appends a new empty record and returns it; the list keeps ownership.
    Item *AddItem();
    /// The records in order. Callers may read and edit them; use Clear() to remove them.
    QList<Item *> *items() { return &m_items; }
    const QList<Item *> &Items() const { return m_items; }
    int Count() const { return m_items.size(); }
    /// Deletes every record.
    void Clear();

private:
    QString m_name;
    QList<Item *> m_items;
};

} // namespace Ro
