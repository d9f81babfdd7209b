#include "PixelMapper.h"

namespace {

// One pass over the chain. The pixel kind and the row padding are template arguments so that the
// loop carries no test of them: it runs once per LED, tens of thousands of times a frame.
template<bool Straight, bool Padded>
quint32 MapChain(const QRgb *bits, int width, int stride, const int *chain, int count, const uchar *table,
                 const int shifts[3], uchar *out)
{
    const int shift0 = shifts[0];
    const int shift1 = shifts[1];
    const int shift2 = shifts[2];
    quint32 total = 0;
    for (int i = 0; i < count; ++i) {
        const int s = chain[i];
        QRgb rgb = Padded ? bits[(s / width) * stride + s % width] : bits[s];
        // Text frames are mostly fully transparent or opaque: those need no multiplication.
        if (Straight && qAlpha(rgb) != 255)
            rgb = qAlpha(rgb) == 0 ? 0 : qPremultiply(rgb);
        const uchar a = table[(rgb >> shift0) & 0xFF];
        const uchar b = table[(rgb >> shift1) & 0xFF];
        const uchar c = table[(rgb >> shift2) & 0xFF];
        out[0] = a;
        out[1] = b;
        out[2] = c;
        total += a + b + c;
        out += 3;
    }
    return total;
}

} // namespace

PixelMapper::PixelMapper(const SignProfile &profile)
    : m_width(profile.width)
    , m_height(profile.height)
    , m_order(profile.colourOrder)
{
    const int panelWidth = profile.PanelWidth();
    const int panelHeight = profile.PanelHeight();
    const int perPanel = panelWidth * panelHeight;
    m_source.reserve(profile.PixelCount());
    for (int panel = 0; panel < profile.panels.size(); ++panel) {
        const int left = (panel % profile.panelColumns) * panelWidth;
        const int top = (panel / profile.panelColumns) * panelHeight;
        const PanelWiring &wiring = profile.panels.at(panel);
        for (int i = 0; i < perPanel; ++i) {
            const QPoint p = wiring.PixelAt(i, panelWidth, panelHeight);
            m_source.append((top + p.y()) * m_width + left + p.x());
        }
    }
}

bool PixelMapper::Map(const QImage &frame, QByteArray *pixels, QString *error,
                      const std::array<uchar, 256> *table, quint32 *sum) const
{
    if (frame.width() != m_width || frame.height() != m_height) {
        *error = QStringLiteral("the frame is %1x%2 pixels, the sign %3x%4")
                     .arg(frame.width())
                     .arg(frame.height())
                     .arg(m_width)
                     .arg(m_height);
        return false;
    }
    // Premultiplied pixels are the colour over black. The engine paints ARGB32, which is
    // premultiplied pixel by pixel here rather than converted as a whole image first.
    QImage converted;
    const QImage *source = &frame;
    const QImage::Format format = frame.format();
    const bool straight = format == QImage::Format_ARGB32;
    if (!straight && format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied) {
        converted = frame.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        source = &converted;
    }
    static constexpr std::array<uchar, 256> Identity = [] {
        std::array<uchar, 256> t{};
        for (int v = 0; v < 256; ++v)
            t[static_cast<size_t>(v)] = static_cast<uchar>(v);
        return t;
    }();
    const uchar *t = (table ? *table : Identity).data();
    const int shifts[3] = {16 - 8 * m_order[0], 16 - 8 * m_order[1], 16 - 8 * m_order[2]};
    const int count = PixelCount();
    // Qt's own 32-bit images have no padding; a wrapped buffer may.
    const int stride = static_cast<int>(source->bytesPerLine() / 4);
    const auto *bits = reinterpret_cast<const QRgb *>(source->constBits());
    pixels->resize(count * 3);
    auto *out = reinterpret_cast<uchar *>(pixels->data());
    const int *chain = m_source.constData();
    const bool padded = stride != m_width;
    const quint32 total =
        straight ? (padded ? MapChain<true, true>(bits, m_width, stride, chain, count, t, shifts, out)
                           : MapChain<true, false>(bits, m_width, stride, chain, count, t, shifts, out))
                 : (padded ? MapChain<false, true>(bits, m_width, stride, chain, count, t, shifts, out)
                           : MapChain<false, false>(bits, m_width, stride, chain, count, t, shifts, out));
    if (sum)
        *sum = total;
    return true;
}
