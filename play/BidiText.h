#pragma once

#include <QString>
#include <QVector>

namespace Ro::RNodeAnimationText {

// The Unicode bidirectional algorithm over one paragraph of text, by UTF-16 unit: the embedding
// level of every unit and the order in which the units of a line show from left to right. The
// paragraph's direction comes from its first strong character (left to right without one). The
// two units of a surrogate pair share their level and stay next to each other, high unit first.
class BidiText
{
public:
    explicit BidiText(const QString &paragraph);

    /// False for a text that shows left to right throughout: then every level is 0 and every
    /// visual order the text's own.
    bool HasRightToLeft() const { return m_rightToLeft; }
    /// The embedding level of unit \a unit (odd: right to left); 0 outside the text.
    int Level(int unit) const;
    /// The units \a from to \a to - 1 of one line, left to right as they show (clamped to the text).
    QVector<int> VisualOrder(int from, int to) const;

private:
    QVector<uint> m_codePoints;
    QVector<int> m_firstUnit;   // code point -> its first UTF-16 unit
    QVector<int> m_codePointAt; // UTF-16 unit -> its code point
    QVector<uint> m_types;      // the bidi type of every code point
    QVector<quint8> m_levels;   // by code point
    int m_baseDirection = 0;
    bool m_rightToLeft = false;
};

} // namespace Ro::RNodeAnimationText
