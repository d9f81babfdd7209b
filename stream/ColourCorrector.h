#pragma once

#include "SignProfile.h"

#include <QByteArray>

#include <array>

// Turns the picture's values into LED duty: gamma and brightness in one table, then the power
// supply's budget. A frame whose estimated current is above the budget is dimmed as a whole, as
// the controllers' own limiters do, so colours keep their balance instead of clipping.
class ColourCorrector
{
public:
    explicit ColourCorrector(const SignProfile &profile);

    /// The output value of \a value before the budget.
    uchar Corrected(uchar value) const { return m_table[value]; }
    /// The current \a pixels (corrected channel bytes) draw, in mA.
    double EstimateMilliamps(const QByteArray &pixels) const;

    /// Gamma and brightness as a table of the 256 values (for PixelMapper::Map).
    const std::array<uchar, 256> &Table() const { return m_table; }

    /// Corrects \a pixels in place; returns the factor the budget scaled the frame by (1: none).
    double Apply(QByteArray *pixels) const;
    /// Keeps \a pixels, already through Table() with \a sum the sum of their bytes, inside the
    /// budget; returns the factor they were scaled by (1: none).
    double Limit(QByteArray *pixels, quint64 sum) const;

private:
    std::array<uchar, 256> m_table{};
    double m_milliampsPerChannel;
    double m_budgetMilliamps;
};
