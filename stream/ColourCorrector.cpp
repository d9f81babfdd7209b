/*
 * Builds one lookup table from the sign profile's gamma and brightness; Apply maps every byte
 * through it and sums the results, and Limit then scales the frame down when that sum, times the
 * current of a full channel, exceeds the supply budget.
 */
#include "ColourCorrector.h"

#include <cmath>

ColourCorrector::ColourCorrector(const SignProfile &profile)
    : m_milliampsPerChannel(profile.milliampsPerChannel)
    , m_budgetMilliamps(profile.supplyAmps * 1000.0)
{
    // With gamma 2.2 and 50 % brightness, 128 maps to 255 × 0.22 × 0.5, about 28.
    const double brightness = profile.brightnessPercent / 100.0;
    for (int v = 0; v < 256; ++v)
        m_table[static_cast<size_t>(v)] =
            static_cast<uchar>(std::lround(255.0 * std::pow(v / 255.0, profile.gamma) * brightness));
}

double ColourCorrector::EstimateMilliamps(const QByteArray &pixels) const
{
    quint64 sum = 0;
    for (char c : pixels)
        sum += static_cast<uchar>(c);
    return sum / 255.0 * m_milliampsPerChannel;
}

double ColourCorrector::Apply(QByteArray *pixels) const
{
    auto *p = reinterpret_cast<uchar *>(pixels->data());
    const int size = static_cast<int>(pixels->size());
    quint64 sum = 0;
    for (int i = 0; i < size; ++i) {
        p[i] = m_table[p[i]];
        sum += p[i];
    }
    return Limit(pixels, sum);
}

double ColourCorrector::Limit(QByteArray *pixels, quint64 sum) const
{
    // A budget or per-channel current of zero or less turns the limit off.
    if (m_budgetMilliamps <= 0 || m_milliampsPerChannel <= 0)
        return 1.0;
    const double estimate = sum / 255.0 * m_milliampsPerChannel;
    if (estimate <= m_budgetMilliamps)
        return 1.0;
    // In 1/65536 steps, rounded down, so the scaled frame stays inside the budget.
    const auto scale = static_cast<quint32>(m_budgetMilliamps / estimate * 65536.0);
    // A table of the 256 scaled values: a lookup a byte costs less than the multiplication.
    std::array<uchar, 256> scaled{};
    // With a 5000 mA estimate and a 4000 mA budget, scale is 52428 and 255 becomes 203; the value
    // returned is about 0.8.
    for (quint32 v = 0; v < 256; ++v)
        scaled[v] = static_cast<uchar>((v * scale) >> 16);
    auto *p = reinterpret_cast<uchar *>(pixels->data());
    const uchar *table = scaled.data();
    const int size = static_cast<int>(pixels->size());
    for (int i = 0; i < size; ++i)
        p[i] = table[p[i]];
    return scale / 65536.0;
}
