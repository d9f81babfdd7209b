/*
 * Stores the data every node carries: a name, string attributes, named lists and, under each key,
 * a list of file entries (path, name, size). Integer attributes are kept as text and parsed on
 * read. The object owns its lists: it deletes them when one is replaced and when it is destroyed.
 */
#include "RData.h"

#include "RList.h"

#include <limits>

namespace Ro {

RData::RData(QObject *parent)
    : QObject(parent)
{}

RData::~RData()
{
    qDeleteAll(m_lists);
}

void RData::SetAttribute(const QString &key, const QString &value, bool notify)
{
    // Insert overwrites any earlier value under the key. AttributeChanged is emitted only when
    // notify is true, and the loader passes false.
    m_attributes.insert(key, value);
    if (notify)
        emit AttributeChanged(key);
}

void RData::SetAttribute(const QString &key, int value, bool notify)
{
    SetAttribute(key, QString::number(value), notify);
}

QString RData::GetAttribute(const QString &key) const
{
    return m_attributes.value(key);
}

int RData::GetAttributeToInt(const QString &key) const
{
    // A hand-edited program may hold anything here: text that is no number reads as 0, a number
    // beyond the int range is clamped rather than wrapped.
    bool ok = false;
    const qlonglong value = m_attributes.value(key).trimmed().toLongLong(&ok);
    if (!ok)
        return 0;
    // Examples: " 5000000000 " gives 2147483647, "-7" gives -7, and "abc" or a missing key gives
    // 0.
    return int(qBound(qlonglong(std::numeric_limits<int>::min()), value,
                      qlonglong(std::numeric_limits<int>::max())));
}

bool RData::HasAttribute(const QString &key) const
{
    return m_attributes.contains(key);
}

void RData::RemoveAttribute(const QString &key)
{
    m_attributes.remove(key);
}

QStringList RData::AttributeKeys() const
{
    return m_attributes.keys();
}

void RData::SetList(const QString &key, RList *list)
{
    // SetList takes ownership of the list. Passing the list already stored does nothing; any other
    // value deletes the previous list, and null also removes the key.
    RList *previous = m_lists.value(key);
    if (previous == list)
        return;
    delete previous;
    if (list)
        m_lists.insert(key, list);
    else
        m_lists.remove(key);
}

RList *RData::GetList(const QString &key) const
{
    return m_lists.value(key);
}

QStringList RData::ListKeys() const
{
    return m_lists.keys();
}

void RData::SetFilePath(const QString &key, const QStringList &paths, const QStringList &names,
                        const QList<qint64> &sizes)
{
    QList<FileEntry> entries;
    // When names or sizes are shorter than paths, the missing entries get an empty name and size
    // -1.
    for (int i = 0; i < paths.size(); ++i)
        entries.append(FileEntry{paths.at(i), names.value(i), sizes.value(i, -1)});
    m_files.insert(key, entries);
}

void RData::SetFilePath(const QString &key, const QString &path, const QString &name, qint64 size)
{
    // Replaces every entry under the key with this single one.
    m_files.insert(key, {FileEntry{path, name, size}});
}

QString RData::GetFirstFile(const QString &key) const
{
    const QList<FileEntry> entries = m_files.value(key);
    return entries.isEmpty() ? QString() : entries.first().path;
}

QList<RData::FileEntry> RData::GetFiles(const QString &key) const
{
    return m_files.value(key);
}

QStringList RData::FileKeys() const
{
    return m_files.keys();
}

void RData::set_name(const QString &name)
{
    m_name = name;
}

QString RData::name() const
{
    return m_name;
}

} // namespace Ro
