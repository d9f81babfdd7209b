/*
 * Keeps a named list of records. AddItem creates each record, and the list owns it until Clear or
 * the destructor deletes them all.
 */
#include "RList.h"

namespace Ro {

RList::RList(const QString &name)
    : m_name(name)
{}

RList::~RList()
{
    Clear();
}

RList::Item *RList::AddItem()
{
    auto *item = new Item;
    m_items.append(item);
    return item;
}

void RList::Clear()
{
    qDeleteAll(m_items);
    m_items.clear();
}

} // namespace Ro
