#pragma once

#include <QString>
#include <QVector>

namespace Ro {
class RNode;
}

// The pages an Animation item's text plays in. The plug-in cuts the text into lines that each fit
// the area's width, a character wider than the area standing alone, and an entrance effect plays
// them one after the other as pages; "Flying in from right" cuts from the end of the text. The
// programs use this to tell the user where the pages break.
class PageSplit
{
public:
    /// The first character of every page in text order (the first is 0), for characters of
    /// \a widths in an area \a areaWidth wide; \a fromEnd cuts from the last character backwards.
    static QVector<int> Starts(const QVector<int> &widths, int areaWidth, bool fromEnd);
    /// The page starts of \a item's text as its records and its area give them; empty when the
    /// item has no text or its records do not match the text.
    static QVector<int> OfItem(Ro::RNode *item);

    /// How many breaks between pages cut a word: neither side of the break is a space.
    static int BreaksInsideWords(const QString &text, const QVector<int> &starts);
    /// \a text with a '|' where each page break falls: "Fresh bre|ad and |cakes".
    static QString Marked(const QString &text, const QVector<int> &starts);
};
