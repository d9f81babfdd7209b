#pragma once

#include <QByteArray>
#include <QImage>
#include <QVector>

#include <vector>

namespace Ro {

// Reduces an ARGB32 picture to at most 256 palette entries for a GIF frame. A picture with few
// enough colours gets them exactly; a richer one gets a palette from a variance-driven median cut
// of a 6-bit-per-channel histogram, refined by weighted k-means. Pixels whose alpha is below half
// map to a transparent entry, which exists only when the picture has such pixels.
//
// The histogram buffers are kept between calls, so one quantizer serves a whole animation cheaply.
class ColorQuantizer
{
public:
    struct Frame
    {
        QVector<QRgb> palette;     ///< opaque colours, then the transparent entry if any
        int transparentIndex = -1; ///< -1 when no pixel is transparent
        QByteArray indices;        ///< one palette index per pixel, rows top first
    };

    /// \a image must be Format_ARGB32 (or RGB32) and not null.
    Frame Quantize(const QImage &image);

    /// One palette of at most \a colours (up to 256) for all of \a images (ARGB32 or RGB32), from
    /// their pixels together: a few distinct colours exactly, else a median cut refined by k-means.
    QVector<QRgb> SharedPalette(const QVector<QImage> &images, int colours);
    /// \a image in \a palette (from SharedPalette): every opaque pixel as its nearest entry (its
    /// own colour when the palette has it), remembered while the palette stays the same. A picture with
    /// transparent pixels is quantized on its own instead (Quantize), as the palette has no entry for them.
    Frame Map(const QImage &image, const QVector<QRgb> &palette);

    /// Gives \a frame a transparent entry that no pixel uses, merging its two closest colours when
    /// the palette is full. Does nothing when it has one already.
    static void ReserveTransparentIndex(Frame &frame);

private:
    struct Point
    {
        float c[3];
        quint32 weight;
        int bin;
    };

    bool QuantizeExact(const QImage &image, Frame &frame);
    void QuantizeHistogram(const QImage &image, Frame &frame);
    void BuildHistogram(const QImage &image, bool &hasTransparent);
    /// Empties the histogram for the next picture.
    void ClearHistogram();
    void MedianCut(int colours, std::vector<QRgb> &palette);
    void Refine(std::vector<QRgb> &palette, int iterations);
    void AssignNearest(const std::vector<QRgb> &palette);

    std::vector<quint32> m_count;   // per 18-bit bin
    std::vector<quint64> m_sum;     // three sums per bin
    std::vector<quint8> m_binIndex; // palette index per bin
    std::vector<int> m_usedBins;
    std::vector<Point> m_points;
    std::vector<int> m_assign; // palette index per point
    // Map()'s palette and the entries it chose for the colours seen, by a hash of the colour.
    struct MapEntry
    {
        QRgb key;
        quint8 index;
    };
    static constexpr int MapCacheBits = 16;
    static constexpr int MapCacheSize = 1 << MapCacheBits;
    QVector<QRgb> m_mapPalette;
    std::vector<MapEntry> m_mapCache;
};

} // namespace Ro
