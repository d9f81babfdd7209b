#include "PixelMapper.h"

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

bool PixelMapper::Map(const QImage &frame, QByteArray *pixels, QString *error) const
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
    // Rows may be padded; the table holds y * width + x.
    const int stride = static_cast<int>(source->bytesPerLine() / 4);
    const auto *bits = reinterpret_cast<const QRgb *>(source->constBits());
    pixels->resize(PixelCount() * 3);
    auto *out = reinterpret_cast<uchar *>(pixels->data());
    const int count = PixelCount();
    for (int i = 0; i < count; ++i) {
        const int s = m_source[i];
        // Qt's own 32-bit images have no padding; a wrapped buffer may.
        QRgb rgb = stride == m_width ? bits[s] : bits[(s / m_width) * stride + s % m_width];
        if (straight)
            rgb = qPremultiply(rgb);
        const uchar channels[3] = {static_cast<uchar>(qRed(rgb)), static_cast<uchar>(qGreen(rgb)),
                                   static_cast<uchar>(qBlue(rgb))};
        out[0] = channels[m_order[0]];
        out[1] = channels[m_order[1]];
        out[2] = channels[m_order[2]];
        out += 3;
    }
    return true;
}
