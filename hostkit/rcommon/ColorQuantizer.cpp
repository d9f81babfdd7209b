/*
 * Turns an ARGB32 picture into palette indices. Quantize first tries to collect every distinct
 * colour exactly. If there are too many, it bins pixels into a histogram, splits the bins into
 * boxes by median cut, refines the box colours with weighted k-means, and maps each pixel through
 * its bin. SharedPalette runs the same histogram pipeline over several pictures at once, and Map
 * then maps pictures onto that palette through a colour cache. The histogram vectors are member
 * state: BuildHistogram adds to them and ClearHistogram resets them, so every use must end with
 * ClearHistogram.
 */
#include "ColorQuantizer.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

#include <QSet>

namespace Ro {

namespace {

// 256 colours keeps every palette index within a quint8.
constexpr int MaxColours = 256;
// Each channel keeps its top 6 bits, which gives 2^18 = 262144 bins.
constexpr int BinBits = 6;
constexpr int BinCount = 1 << (3 * BinBits);
constexpr int KMeansIterations = 3;

inline bool IsTransparent(QRgb pixel)
{
    // Alpha 128 or more counts as opaque, and that alpha is then dropped.
    return qAlpha(pixel) < 128;
}

inline int BinOf(QRgb pixel)
{
    // For example, with Shift 2, the pixel (255, 128, 3) becomes (63, 32, 0), which is bin 63 *
    // 4096 + 32 * 64 = 260096.
    constexpr int Shift = 8 - BinBits;
    return ((qRed(pixel) >> Shift) << (2 * BinBits)) | ((qGreen(pixel) >> Shift) << BinBits) |
           (qBlue(pixel) >> Shift);
}

// Squared distance without a square root is enough, because it is only compared.
inline float Distance(const float *a, const float *b)
{
    const float dr = a[0] - b[0];
    const float dg = a[1] - b[1];
    const float db = a[2] - b[2];
    return dr * dr + dg * dg + db * db;
}

inline int Clamp8(float v)
{
    return qBound(0, int(v + 0.5f), 255);
}

// A box of the median cut: a range of histogram points and its weighted spread.
struct Box
{
    // begin and end form a half-open range into m_points, whose order MedianCut rearranges.
    int begin;
    int end;
    double sse;     // weighted squared error around the box mean, all channels
    int widestAxis; // channel with the largest spread
    float mean[3];
};

// Weighted sums over a run of points, from which mean and squared error follow.
struct Moments
{
    double w = 0;
    double s[3] = {0, 0, 0};
    double q[3] = {0, 0, 0};

    template<class P>
    void Add(const P &p)
    {
        w += p.weight;
        for (int c = 0; c < 3; ++c) {
            s[c] += double(p.weight) * p.c[c];
            q[c] += double(p.weight) * p.c[c] * p.c[c];
        }
    }
    // Per channel, the error is sum w*x^2 - (sum w*x)^2 / w. For example, weights 1 at values 0
    // and 10 give 100 - 100 / 2 = 50, which matches (0-5)^2 + (10-5)^2.
    double ChannelSse(int c) const { return w > 0 ? q[c] - s[c] * s[c] / w : 0; }
    double Sse() const { return ChannelSse(0) + ChannelSse(1) + ChannelSse(2); }
    // Subtracting prefix moments gives the moments of the rest of a range without summing it
    // again.
    Moments Minus(const Moments &o) const
    {
        Moments m;
        m.w = w - o.w;
        for (int c = 0; c < 3; ++c) {
            m.s[c] = s[c] - o.s[c];
            m.q[c] = q[c] - o.q[c];
        }
        return m;
    }
};

void FillBox(Box &box, const Moments &m)
{
    // Floating-point cancellation can leave a tiny negative value, so it is clamped to zero.
    box.sse = std::max(0.0, m.Sse());
    box.widestAxis = 0;
    for (int c = 1; c < 3; ++c) {
        // The strict comparison makes ties keep the earlier channel: red, then green, then blue.
        if (m.ChannelSse(c) > m.ChannelSse(box.widestAxis))
            box.widestAxis = c;
    }
    for (int c = 0; c < 3; ++c)
        box.mean[c] = m.w > 0 ? float(m.s[c] / m.w) : 0.f;
}

} // namespace

ColorQuantizer::Frame ColorQuantizer::Quantize(const QImage &image)
{
    Frame frame;
    // One byte per pixel, whichever path fills it.
    frame.indices.resize(image.width() * image.height());
    // The histogram path overwrites every index that the abandoned exact pass had already written.
    if (!QuantizeExact(image, frame))
        QuantizeHistogram(image, frame);
    return frame;
}

// Collects the distinct colours in a small hash table and gives up as soon as there are more
// than a palette holds; LED pictures very often pass, and then lose nothing.
bool ColorQuantizer::QuantizeExact(const QImage &image, Frame &frame)
{
    // The table has four times as many slots as there can be colours, so it stays at most a
    // quarter full. The power of two lets the probe wrap with a mask, and the hash's top 10 bits
    // address exactly 1024 slots.
    constexpr int Slots = 1024;
    constexpr quint32 TransparentKey = 1; // opaque keys carry alpha 0xFF, 0 marks an empty slot
    std::array<quint32, Slots> keys{};
    std::array<quint8, Slots> slotIndex{};
    QVector<QRgb> palette;
    palette.reserve(MaxColours);

    auto *out = reinterpret_cast<quint8 *>(frame.indices.data());
    quint32 lastKey = 0;
    quint8 lastIndex = 0;
    int transparentIndex = -1;
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = line[x];
            // Every transparent pixel shares one key. Forcing alpha to 0xFF merges opaque pixels
            // that differ only in alpha, and means no opaque key can equal 0 or 1.
            const quint32 key = IsTransparent(pixel) ? TransparentKey : (pixel | 0xFF000000u);
            // A run of equal pixels skips the lookup. lastKey starts at 0, which no key equals, so
            // the first pixel always looks up.
            if (key != lastKey) {
                quint32 slot = (key * 0x9E3779B1u) >> 22;
                // Linear probing: the next slot, wrapping at the end.
                while (keys[slot] != 0 && keys[slot] != key)
                    slot = (slot + 1) & (Slots - 1);
                if (keys[slot] == 0) {
                    // The next new colour would be the 257th, so the exact path gives up.
                    if (palette.size() == MaxColours)
                        return false;
                    keys[slot] = key;
                    slotIndex[slot] = quint8(palette.size());
                    if (key == TransparentKey)
                        transparentIndex = palette.size();
                    // The transparent entry takes the position where the first transparent pixel
                    // appears in scan order.
                    palette.append(key == TransparentKey ? qRgba(0, 0, 0, 0) : key);
                }
                lastKey = key;
                lastIndex = slotIndex[slot];
            }
            *out++ = lastIndex;
        }
    }
    frame.palette = palette;
    frame.transparentIndex = transparentIndex;
    return true;
}

void ColorQuantizer::QuantizeHistogram(const QImage &image, Frame &frame)
{
    bool hasTransparent = false;
    BuildHistogram(image, hasTransparent);
    // One entry is kept back for transparency, which leaves 255 for opaque colours.
    const int colours = MaxColours - (hasTransparent ? 1 : 0);

    std::vector<QRgb> palette;
    MedianCut(colours, palette);
    Refine(palette, KMeansIterations);

    // Copying each point's colour to its bin makes each pixel's lookup a single table read.
    for (size_t i = 0; i < m_points.size(); ++i)
        m_binIndex[m_points[i].bin] = quint8(m_assign[i]);

    frame.palette = QVector<QRgb>(palette.begin(), palette.end());
    frame.transparentIndex = -1;
    quint8 transparentIndex = 0;
    if (hasTransparent) {
        // Here the transparent entry always comes last, after the opaque colours.
        frame.transparentIndex = frame.palette.size();
        transparentIndex = quint8(frame.transparentIndex);
        frame.palette.append(qRgba(0, 0, 0, 0));
    }

    auto *out = reinterpret_cast<quint8 *>(frame.indices.data());
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = line[x];
            *out++ = IsTransparent(pixel) ? transparentIndex : m_binIndex[BinOf(pixel)];
        }
    }

    // m_binIndex is not reset; only bins used by this picture are read, and this picture has just
    // set them.
    ClearHistogram();
}

void ColorQuantizer::ClearHistogram()
{
    // Touching only the bins that were used: most pictures use few of them.
    for (int bin : m_usedBins) {
        // The cost follows the number of bins used instead of all 262144.
        m_count[bin] = 0;
        m_sum[3 * bin] = m_sum[3 * bin + 1] = m_sum[3 * bin + 2] = 0;
    }
    m_usedBins.clear();
}

void ColorQuantizer::BuildHistogram(const QImage &image, bool &hasTransparent)
{
    // The buffers are allocated on first use and then kept for later calls.
    if (m_count.empty()) {
        m_count.assign(BinCount, 0);
        m_sum.assign(3 * BinCount, 0);
        m_binIndex.assign(BinCount, 0);
    }
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = line[x];
            if (IsTransparent(pixel)) {
                hasTransparent = true;
                continue;
            }
            const int bin = BinOf(pixel);
            // A bin enters m_usedBins only on its first hit.
            if (m_count[bin]++ == 0)
                m_usedBins.push_back(bin);
            quint64 *sum = &m_sum[3 * bin];
            sum[0] += qRed(pixel);
            sum[1] += qGreen(pixel);
            sum[2] += qBlue(pixel);
        }
    }

    // Points come from every bin counted since the last ClearHistogram, which lets SharedPalette
    // accumulate several pictures.
    m_points.clear();
    m_points.reserve(m_usedBins.size());
    for (int bin : m_usedBins) {
        const quint32 n = m_count[bin];
        const quint64 *sum = &m_sum[3 * bin];
        // A point is its bin's mean colour, weighted by its pixel count; n is at least 1 because
        // the bin was used.
        m_points.push_back({{float(sum[0]) / n, float(sum[1]) / n, float(sum[2]) / n}, n, bin});
    }
}

// Splits the colour box with the largest squared error, along its widest channel, where the two
// halves' total error is smallest, until there are enough boxes or none can be split.
void ColorQuantizer::MedianCut(int colours, std::vector<QRgb> &palette)
{
    std::vector<Box> boxes;
    boxes.reserve(colours);
    // With no opaque pixels there is no box, and the palette stays empty.
    if (!m_points.empty()) {
        Moments all;
        for (const Point &p : m_points)
            all.Add(p);
        Box box{0, int(m_points.size()), 0, 0, {0, 0, 0}};
        FillBox(box, all);
        boxes.push_back(box);
    }

    std::vector<Moments> prefix;
    while (int(boxes.size()) < colours) {
        int pick = -1;
        for (int i = 0; i < int(boxes.size()); ++i) {
            // A box can split only if it has more than one point and some error; the one with the
            // largest error wins, and the first wins on a tie.
            if (boxes[i].end - boxes[i].begin > 1 && boxes[i].sse > 0 &&
                (pick < 0 || boxes[i].sse > boxes[pick].sse))
                pick = i;
        }
        if (pick < 0)
            break;
        Box box = boxes[pick];
        const int axis = box.widestAxis;
        // Boxes cover disjoint ranges, so sorting inside one leaves the others valid.
        std::sort(m_points.begin() + box.begin, m_points.begin() + box.end,
                  [axis](const Point &a, const Point &b) { return a.c[axis] < b.c[axis]; });

        const int n = box.end - box.begin;
        // prefix[i] holds the moments of the first i points in sorted order.
        prefix.assign(n + 1, Moments());
        for (int i = 0; i < n; ++i) {
            prefix[i + 1] = prefix[i];
            prefix[i + 1].Add(m_points[box.begin + i]);
        }
        int bestSplit = 1;
        double bestSse = std::numeric_limits<double>::max();
        // For example, points at red 0, 1 and 10, each with weight 1: cutting after one gives 0 +
        // 40.5, cutting after two gives 0.5 + 0, so bestSplit is 2.
        for (int i = 1; i < n; ++i) {
            const double sse = prefix[i].Sse() + prefix[n].Minus(prefix[i]).Sse();
            if (sse < bestSse) {
                bestSse = sse;
                bestSplit = i;
            }
        }
        Box left{box.begin, box.begin + bestSplit, 0, 0, {0, 0, 0}};
        Box right{box.begin + bestSplit, box.end, 0, 0, {0, 0, 0}};
        FillBox(left, prefix[bestSplit]);
        FillBox(right, prefix[n].Minus(prefix[bestSplit]));
        // The left half replaces its parent in place and the right half is appended, which keeps
        // the ranges disjoint.
        boxes[pick] = left;
        boxes.push_back(right);
    }

    palette.clear();
    // m_assign follows the final order of m_points, which stays unchanged from here on.
    m_assign.assign(m_points.size(), 0);
    for (int b = 0; b < int(boxes.size()); ++b) {
        palette.push_back(qRgb(Clamp8(boxes[b].mean[0]), Clamp8(boxes[b].mean[1]), Clamp8(boxes[b].mean[2])));
        for (int i = boxes[b].begin; i < boxes[b].end; ++i)
            m_assign[i] = b;
    }
}

// Weighted k-means on the histogram points, started from the median cut.
void ColorQuantizer::Refine(std::vector<QRgb> &palette, int iterations)
{
    const int k = int(palette.size());
    // Each colour gets four sums: weighted red, green and blue, and the total weight.
    std::vector<double> sums(4 * k);
    for (int it = 0; it < iterations; ++it) {
        // The first pass uses the median-cut assignment as it stands.
        if (it > 0)
            AssignNearest(palette);
        std::fill(sums.begin(), sums.end(), 0.0);
        for (size_t i = 0; i < m_points.size(); ++i) {
            const Point &p = m_points[i];
            double *s = &sums[4 * m_assign[i]];
            s[0] += double(p.weight) * p.c[0];
            s[1] += double(p.weight) * p.c[1];
            s[2] += double(p.weight) * p.c[2];
            s[3] += p.weight;
        }
        for (int j = 0; j < k; ++j) {
            const double *s = &sums[4 * j];
            // A colour that no point chose keeps its previous value.
            if (s[3] > 0)
                palette[j] =
                    qRgb(Clamp8(float(s[0] / s[3])), Clamp8(float(s[1] / s[3])), Clamp8(float(s[2] / s[3])));
        }
    }
    // A final pass makes the assignment match the final palette.
    AssignNearest(palette);
}

// Nearest palette entry for every point. The palette is searched outwards in green order from the
// point's own green and stops once the green distance alone exceeds the best match.
void ColorQuantizer::AssignNearest(const std::vector<QRgb> &palette)
{
    const int k = int(palette.size());
    if (k == 0)
        return;
    struct Entry
    {
        float c[3];
        int index;
    };
    std::vector<Entry> sorted(k);
    for (int j = 0; j < k; ++j)
        sorted[j] = {{float(qRed(palette[j])), float(qGreen(palette[j])), float(qBlue(palette[j]))}, j};
    std::sort(sorted.begin(), sorted.end(), [](const Entry &a, const Entry &b) { return a.c[1] < b.c[1]; });
    std::vector<float> greens(k);
    for (int j = 0; j < k; ++j)
        greens[j] = sorted[j].c[1];

    for (size_t i = 0; i < m_points.size(); ++i) {
        const Point &p = m_points[i];
        // Starting from the current colour gives a tight bound at once, so the green cut-off
        // prunes early.
        const int current = qBound(0, m_assign[i], k - 1);
        const float own[3] = {float(qRed(palette[current])), float(qGreen(palette[current])),
                              float(qBlue(palette[current]))};
        int best = current;
        float bestD = Distance(p.c, own);
        // This is the first entry whose green is at least the point's; the search goes up from
        // there, then down.
        const int start = int(std::lower_bound(greens.begin(), greens.end(), p.c[1]) - greens.begin());
        for (int j = start; j < k; ++j) {
            const float dg = sorted[j].c[1] - p.c[1];
            // Entries further out differ more in green, and that difference squared already bounds
            // the distance from below.
            if (dg * dg >= bestD)
                break;
            const float d = Distance(p.c, sorted[j].c);
            if (d < bestD) {
                bestD = d;
                best = sorted[j].index;
            }
        }
        for (int j = start - 1; j >= 0; --j) {
            const float dg = p.c[1] - sorted[j].c[1];
            if (dg * dg >= bestD)
                break;
            const float d = Distance(p.c, sorted[j].c);
            if (d < bestD) {
                bestD = d;
                best = sorted[j].index;
            }
        }
        // Strict comparisons mean a tie keeps the current colour.
        m_assign[i] = best;
    }
}

QVector<QRgb> ColorQuantizer::SharedPalette(const QVector<QImage> &images, int colours)
{
    colours = qBound(1, colours, MaxColours);
    // Few enough colours between them: each one exactly.
    QSet<QRgb> distinct;
    for (const QImage &image : images) {
        // The check runs per row, so the set can overshoot by up to a row's worth of colours
        // before scanning stops.
        for (int y = 0; y < image.height() && distinct.size() <= colours; ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                // Transparent pixels are skipped, so the shared palette has no transparent entry.
                if (!IsTransparent(line[x]))
                    distinct.insert(line[x] | 0xff000000u);
            }
        }
    }
    if (distinct.size() <= colours) {
        QVector<QRgb> exact(distinct.begin(), distinct.end());
        // Sorting gives a fixed order, since QSet iterates in no defined order.
        std::sort(exact.begin(), exact.end());
        return exact;
    }
    bool hasTransparent = false;
    // Each call adds to the same histogram, which is reset only after the palette is built.
    for (const QImage &image : images)
        BuildHistogram(image, hasTransparent);
    std::vector<QRgb> palette;
    MedianCut(colours, palette);
    Refine(palette, KMeansIterations);
    ClearHistogram();
    return QVector<QRgb>(palette.begin(), palette.end());
}

ColorQuantizer::Frame ColorQuantizer::Map(const QImage &image, const QVector<QRgb> &palette)
{
    // Without a palette, the picture gets its own.
    if (palette.isEmpty())
        return Quantize(image);
    // The cache lives across calls while the palette compares equal, which suits consecutive
    // frames.
    if (palette != m_mapPalette) {
        m_mapPalette = palette;
        // Zeroed entries count as empty, because every looked-up key has alpha 0xFF.
        m_mapCache.assign(MapCacheSize, {0, 0});
    }
    Frame frame;
    frame.palette = palette;
    frame.indices.resize(image.width() * image.height());
    auto *out = reinterpret_cast<quint8 *>(frame.indices.data());
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = line[x];
            if (IsTransparent(pixel))
                return Quantize(image);
            // A colour seen before costs one look in the cache; a new one, a pass over the
            // palette for its nearest entry (the cache's keys carry alpha 0xFF; 0 is empty).
            const QRgb key = pixel | 0xff000000u;
            // Direct-mapped: each hash has one entry, and a colliding colour overwrites it and is
            // searched again next time.
            MapEntry &entry = m_mapCache[(key * 2654435761u) >> (32 - MapCacheBits)];
            if (entry.key != key) {
                const float colour[3] = {float(qRed(key)), float(qGreen(key)), float(qBlue(key))};
                float best = std::numeric_limits<float>::max();
                for (int j = 0; j < palette.size(); ++j) {
                    const float candidate[3] = {float(qRed(palette[j])), float(qGreen(palette[j])),
                                                float(qBlue(palette[j]))};
                    const float d = Distance(colour, candidate);
                    // The strict comparison keeps the first nearest entry; a colour present in the
                    // palette has distance 0 and gets itself.
                    if (d < best) {
                        best = d;
                        entry.index = quint8(j);
                    }
                }
                entry.key = key;
            }
            *out++ = entry.index;
        }
    }
    return frame;
}

void ColorQuantizer::ReserveTransparentIndex(Frame &frame)
{
    if (frame.transparentIndex >= 0)
        return;
    // The appended entry is not used by any pixel yet.
    if (frame.palette.size() < MaxColours) {
        frame.transparentIndex = frame.palette.size();
        frame.palette.append(qRgba(0, 0, 0, 0));
        return;
    }
    // Full palette: the two closest colours share one entry and the other becomes transparent.
    int keep = 0;
    int drop = 1;
    int best = std::numeric_limits<int>::max();
    for (int a = 0; a < frame.palette.size(); ++a) {
        for (int b = a + 1; b < frame.palette.size(); ++b) {
            const int dr = qRed(frame.palette[a]) - qRed(frame.palette[b]);
            const int dg = qGreen(frame.palette[a]) - qGreen(frame.palette[b]);
            const int db = qBlue(frame.palette[a]) - qBlue(frame.palette[b]);
            const int d = dr * dr + dg * dg + db * db;
            if (d < best) {
                best = d;
                keep = a;
                drop = b;
            }
        }
    }
    auto *index = reinterpret_cast<quint8 *>(frame.indices.data());
    for (int i = 0; i < frame.indices.size(); ++i) {
        // Pixels on the dropped entry move to the kept one, which leaves the dropped slot unused
        // for transparency.
        if (index[i] == drop)
            index[i] = quint8(keep);
    }
    frame.palette[drop] = qRgba(0, 0, 0, 0);
    frame.transparentIndex = drop;
}

} // namespace Ro
