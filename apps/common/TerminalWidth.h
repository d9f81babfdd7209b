#pragma once

#include <QString>

// How many columns of a terminal a text takes: Chinese, Japanese and Korean characters and the
// other East Asian wide ones take two, combining marks and format characters none, the rest one.
// Lists that line up in columns pad by it, not by the number of characters.
class TerminalWidth
{
public:
    static int Columns(const QString &text);
    /// \a text followed by the spaces that make it \a columns wide.
    static QString Padded(const QString &text, int columns);
};
