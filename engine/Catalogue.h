#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace Ro::RNodeAnimationText {

// What the effect and the neon catalogues share: Count rows in index order, each with a stored
// name that the panel translates under one context, and one preview picture per index. \a Table
// supplies Count, NameContext, PreviewPattern (with %1 for the index) and RowName(index), which
// is only asked for a valid index.
template<typename Table>
class Catalogue
{
public:
    static bool IsValid(int index) { return index >= 0 && index < Table::Count; }
    /// The untranslated name of row \a index; null outside the table.
    static const char *SourceName(int index) { return IsValid(index) ? Table::RowName(index) : nullptr; }
    /// The name in the current language; empty outside the table.
    static QString Name(int index)
    {
        return IsValid(index) ? QCoreApplication::translate(Table::NameContext, Table::RowName(index))
                              : QString();
    }
    /// All names in the current language, in index order.
    static QStringList Names()
    {
        QStringList names;
        for (int i = 0; i < Table::Count; ++i)
            names << Name(i);
        return names;
    }
    /// The chooser's preview of row \a index, a resource path.
    static QString PreviewPath(int index) { return QString::fromLatin1(Table::PreviewPattern).arg(index); }
};

} // namespace Ro::RNodeAnimationText
