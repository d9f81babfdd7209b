#pragma once

#include <QString>
#include <QVector>

// Where an Animation item's pages break, as the programs tell it the user. The pages themselves
// come from the plug-in (IAnimationItemSettings::PageStarts): the first character of every page.
class PageBreaks
{
public:
    /// How many breaks between pages cut a word: neither side of the break is a space.
    static int InsideWords(const QString &text, const QVector<int> &starts);
    /// \a text with a '|' where each page break falls: "Fresh bre|ad and |cakes".
    static QString Marked(const QString &text, const QVector<int> &starts);
};
