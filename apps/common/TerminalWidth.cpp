/*
 * Counts the terminal columns a string takes by walking its code points: non-spacing and enclosing
 * marks and format characters add nothing, code points in the wide table add two, and every other
 * adds one. Padded appends spaces up to a requested width.
 */
#include "TerminalWidth.h"

#include <QVector>

namespace {

// The East Asian Wide and Fullwidth blocks, as terminals draw them.
bool IsWide(uint c)
{
    struct Range
    {
        uint first, last;
    };
    static constexpr Range Wide[] = {
        {0x1100, 0x115F}, {0x2E80, 0x303E},   {0x3041, 0x33FF},   {0x3400, 0x4DBF},   {0x4E00, 0x9FFF},
        {0xA000, 0xA4CF}, {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},   {0xFE30, 0xFE4F},   {0xFF00, 0xFF60},
        {0xFFE0, 0xFFE6}, {0x1F300, 0x1F64F}, {0x1F900, 0x1F9FF}, {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD}};
    for (const Range &range : Wide) {
        if (c >= range.first && c <= range.last)
            return true;
    }
    return false;
}

} // namespace

int TerminalWidth::Columns(const QString &text)
{
    int columns = 0;
    // toUcs4 joins surrogate pairs, so a code point above 0xFFFF is looked up once and counts as
    // one character, not two halves.
    for (const uint c : text.toUcs4()) {
        switch (QChar::category(c)) {
        case QChar::Mark_NonSpacing:
        case QChar::Mark_Enclosing:
        case QChar::Other_Format:
            break;
        default:
            columns += IsWide(c) ? 2 : 1;
        }
    }
    return columns;
}

QString TerminalWidth::Padded(const QString &text, int columns)
{
    // qMax keeps the count of spaces at zero for a text that is already wider, which comes back
    // unchanged.
    return text + QString(qMax(0, columns - Columns(text)), QLatin1Char(' '));
}
