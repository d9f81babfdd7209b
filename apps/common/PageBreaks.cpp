/*
 * Counts and marks page breaks in a text from its page starts; a start at or before 0, at or past
 * the end, or, when marking, not past the previous one is passed over.
 */
#include "PageBreaks.h"

int PageBreaks::InsideWords(const QString &text, const QVector<int> &starts)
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

QString PageBreaks::Marked(const QString &text, const QVector<int> &starts)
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
