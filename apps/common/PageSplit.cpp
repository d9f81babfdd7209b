/*
 * Splits an Animation item's text into pages the way lines are laid out, from per-character widths
 * and the area's width, and shows the breaks to the user. OfItem reads the text, its width records
 * and the effect from the item and hands the widths to Starts; BreaksInsideWords and Marked then
 * work on the text with those starts.
 */
#include "PageSplit.h"

#include "AttributeKeys.h"
#include "EffectTable.h"
#include "StoredValues.h"

#include <RList.h>
#include <RNode.h>

namespace Attr = Ro::RNodeAnimationText::Attr;

QVector<int> PageSplit::Starts(const QVector<int> &widths, int areaWidth, bool fromEnd)
{
    const int count = int(widths.size());
    QVector<int> starts;
    if (count == 0)
        return starts;
    if (!fromEnd) {
        // A line takes characters while their widths add up to no more than the area; one that
        // alone is wider stands on a line of its own.
        starts << 0;
        // 64 bits so that many wide characters cannot overflow the running width.
        qint64 sum = 0;
        for (int i = 0; i < count; ++i) {
            sum += widths.at(i);
            if (sum <= areaWidth)
                continue;
            // The overflowing character opens its line, so it alone is wider than the area: it
            // keeps the line to itself and the next line starts after it. Example, widths {9, 2}
            // in area 5: starts {0, 1}.
            if (i == starts.last()) {
                if (i + 1 < count)
                    starts << i + 1;
                sum = 0;
            } else {
                starts << i;
                // The new line begins with this character's width; if that alone is too wide it
                // gets a line of its own, so {2, 9, 2} in area 5 gives {0, 1, 2}.
                sum = widths.at(i);
                if (sum > areaWidth && i + 1 < count) {
                    starts << i + 1;
                    sum = 0;
                }
            }
        }
        return starts;
    }
    // From the end: a line ends where the next character to the left no longer fits.
    QVector<int> ends; // exclusive ends, from the last line backwards
    qint64 sum = 0;
    for (int i = count - 1; i >= 0; --i) {
        sum += widths.at(i);
        // Lines fill from the right, so the short leftover line comes first: widths {3, 3, 3} in
        // area 7 give {0, 1} here but {0, 2} forward.
        if (sum > areaWidth) {
            // No end is recorded after the last character, which already ends the text.
            if (i < count - 1 && (ends.isEmpty() || ends.last() != i + 1))
                ends << i + 1;
            sum = widths.at(i);
        }
    }
    starts << 0;
    // ends runs right to left; walking it backwards gives ascending starts, and only starts past
    // the previous one are kept.
    for (int i = int(ends.size()) - 1; i >= 0; --i) {
        if (ends.at(i) > starts.last())
            starts << ends.at(i);
    }
    return starts;
}

QVector<int> PageSplit::OfItem(Ro::RNode *item)
{
    if (!item)
        return {};
    const QString text = item->GetAttribute(QLatin1String(Attr::Text));
    const Ro::RList *list = item->GetList(QLatin1String(Attr::TextWidth));
    // The width list must hold exactly one record per character; otherwise no starts are given.
    if (text.isEmpty() || !list || list->Count() != text.size())
        return {};
    QVector<int> widths;
    widths.reserve(list->Count());
    for (const Ro::RList::Item *record : list->Items())
        widths << record->value(QLatin1String(Attr::Field::TextWidth)).toInt();
    // Only entrance effects with a reverse layout cut from the end; every other effect type cuts
    // from the start.
    const bool fromEnd = item->GetAttributeToInt(QLatin1String(Attr::EffectType)) ==
                             Ro::RNodeAnimationText::EffectType::Entrance &&
                         Ro::RNodeAnimationText::EffectTable::IsReverseLayout(
                             item->GetAttributeToInt(QLatin1String(Attr::AnimationEffect)));
    return Starts(widths, item->Size().width(), fromEnd);
}

// A start counts when the characters on both sides of it are not spaces, so "bre|ad" counts and
// "and |cakes" does not.
int PageSplit::BreaksInsideWords(const QString &text, const QVector<int> &starts)
{
    int inside = 0;
    for (int start : starts) {
        if (start <= 0 || start >= text.size())
            continue;
        if (!text.at(start - 1).isSpace() && !text.at(start).isSpace())
            ++inside;
    }
    return inside;
}

// Starts of 0, past the end or not beyond the previous used one add no mark, so {0, 9, 16} on
// "Fresh bread and cakes" gives "Fresh bre|ad and |cakes".
QString PageSplit::Marked(const QString &text, const QVector<int> &starts)
{
    QString marked;
    int from = 0;
    for (int start : starts) {
        if (start <= from || start >= text.size())
            continue;
        marked += text.mid(from, start - from) + QLatin1Char('|');
        from = start;
    }
    return marked + text.mid(from);
}
