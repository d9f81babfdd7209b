#include "GifWriter.h"

#include "ColorQuantizer.h"

#include <QRect>
#include <QSaveFile>

#include <gif_lib.h>

#include <algorithm>
#include <deque>
#include <iterator>
#include <limits>
#include <map>
#include <system_error>
#include <thread>
#include <vector>

namespace Ro {

namespace {

constexpr int MaxDelayCs = 0xFFFF;
constexpr int MaxLoopCount = 0xFFFF;
// The frames whose colours choose the file's colour table: the first ones, up to a count and a
// number of pixels, so that no render holds more than that whatever its length or size.
constexpr int SampleFrames = 48;
constexpr qint64 SamplePixels = 8 << 20;
// From this many pixels on, the ways to write an image are compressed on threads of their own.
constexpr qint64 ParallelPixels = 16384;

int WriteToFile(GifFileType *gif, const GifByteType *data, int length)
{
    auto *file = static_cast<QSaveFile *>(gif->UserData);
    return file->write(reinterpret_cast<const char *>(data), length) == length ? length : 0;
}

// Why a write to \a file failed. A failed buffered write leaves Qt's message empty ("Unknown
// error"); the flush that follows reports the system's reason ("No space left on device").
QString WriteFailure(QSaveFile &file)
{
    file.flush();
    return file.errorString();
}

QString GifError(int code)
{
    const char *text = GifErrorString(code);
    return text ? QString::fromLatin1(text) : QStringLiteral("GIF error %1").arg(code);
}

} // namespace

struct GifWriter::Private
{
    // A quantized frame waits until the next one arrives: its disposal depends on whether the
    // next frame has transparent pixels, which must reveal nothing of this one. The first frames
    // of a file of changes wait longer: their colours choose the file's colour table.
    struct Pending
    {
        ColorQuantizer::Frame frame;
        int delayCs = 0;
        QRect rect;           ///< what is written of it: the whole frame, or what changed
        QByteArray unchanged; ///< changes only: 1 for a pixel of rect that shows what showed before
    };

    QSaveFile file;
    GifFileType *gif = nullptr;
    QSize size;
    int loopCount = 0;
    bool headerWritten = false;
    /// Changes only: the colours of the first frames, written as the file's colour table, and a
    /// free entry of it for unchanged pixels (-1 when the table is full). A frame whose colours
    /// are all in it needs no table of its own, where leaving that out makes it smaller.
    QVector<QRgb> global;
    int globalClear = -1;
    ColorQuantizer quantizer;
    std::deque<Pending> waiting;
    qint64 waitingPixels = 0;
    bool changesOnly = false;
    /// Changes only, smaller: one colour table for every frame, chosen from the first frames.
    bool small = false;
    QVector<QRgb> smallPalette;
    bool smallChosen = false;
    /// Smaller: the first frames, as pictures, until they have chosen the colour table.
    struct Raw
    {
        QImage image;
        int delayCs = 0;
    };
    std::deque<Raw> raw;
    qint64 rawPixels = 0;
    int quantized = 0;   ///< frames quantized so far
    bool deltas = false; ///< writing the changes of this file: every frame so far was opaque
    QVector<QRgb> shown; ///< deltas: what a decoder shows once the pending frame is drawn
    QVector<QRgb> drawn; ///< deltas: what it shows after the frame being added; kept for its memory
    bool firstHasTransparency = false;
    qint64 elapsedMs = 0;
    int frames = 0;
    bool failed = false;
    QString error;

    bool Fail(const QString &message)
    {
        if (!failed)
            error = message;
        failed = true;
        return false;
    }
    bool WriteLoopBlock(int loopCount);
    /// The screen descriptor, with \a global as the file's colour table (none when empty), and the
    /// loop block.
    bool WriteHeader(const QVector<QRgb> &global);
    bool WritePending(bool nextHasTransparency);
    /// Quantizes \a frame, shown for \a delayCs centiseconds, and adds it to the waiting ones.
    bool Add(const QImage &frame, int delayCs);
    /// Smaller: the colour table from the frames that waited for it, then those frames.
    bool ChooseSmallPalette();
    /// Writes the waiting frames that need wait no longer (all of them when \a closing).
    bool WriteWaiting(bool closing);
    /// The colours the waiting frames use most, as the file's colour table.
    void ChooseColourTable();
    /// The changed rectangle of \a p in the file's colour table: false when a colour is not in it.
    bool InGlobalColours(const Pending &p, const QByteArray &rectangle, bool seeThrough,
                         QByteArray *pixels) const;
    /// The smallest way found to write one image: its bytes, and its transparent entry (-1: none).
    struct Choice
    {
        QByteArray bytes;
        int clear = -1;
    };
    /// One way to write an image: \a colours (none when empty: the file's table), \a pixels,
    /// and its transparent entry (-1: none).
    struct Candidate
    {
        QVector<QRgb> colours;
        QByteArray pixels;
        int clear = -1;
    };
    /// Compresses \a rect in every one of \a candidates and keeps the smallest in \a choice (the
    /// first of equal sizes), so that the file does not depend on how they were compressed.
    void ChooseSmallest(const QRect &rect, const std::vector<Candidate> &candidates, Choice *choice) const;
    /// Writes an image of \a rect with \a palette (none when empty: the file's colour table serves)
    /// and \a indices (rows of rect) to \a target.
    static bool PutImage(GifFileType *target, const QRect &rect, const QVector<QRgb> &palette,
                         const QByteArray &indices);
    /// Adds \a frame to the last waiting one when the changes of this file are written; false when it
    /// must follow it as a frame of its own.
    bool MergedIntoPending(Pending &next);
    void Discard();
};

namespace {

// A colour table for giflib, padded to the power of two a GIF needs; null for no colours.
ColorMapObject *MakeColourMap(const QVector<QRgb> &palette)
{
    if (palette.isEmpty())
        return nullptr;
    const int entries = qMax(2, 1 << GifBitSize(palette.size()));
    ColorMapObject *map = GifMakeMapObject(entries, nullptr);
    if (!map)
        return nullptr;
    for (int i = 0; i < entries; ++i) {
        const QRgb c = i < palette.size() ? palette[i] : 0;
        map->Colors[i] = {GifByteType(qRed(c)), GifByteType(qGreen(c)), GifByteType(qBlue(c))};
    }
    return map;
}

} // namespace

bool GifWriter::Private::PutImage(GifFileType *target, const QRect &rect, const QVector<QRgb> &palette,
                                  const QByteArray &indices)
{
    ColorMapObject *map = MakeColourMap(palette);
    if (!map && !palette.isEmpty())
        return false;
    const bool ok =
        EGifPutImageDesc(target, rect.x(), rect.y(), rect.width(), rect.height(), false, map) != GIF_ERROR &&
        EGifPutLine(target, reinterpret_cast<GifPixelType *>(const_cast<char *>(indices.constData())),
                    indices.size()) != GIF_ERROR;
    GifFreeMapObject(map);
    return ok;
}

namespace {

int AppendToArray(GifFileType *gif, const GifByteType *data, int length)
{
    static_cast<QByteArray *>(gif->UserData)->append(reinterpret_cast<const char *>(data), length);
    return length;
}

// The width of the codes an image with a table of \a colours compresses to: the LZW stream of
// two renumberings of the same pixels is as long at the same width.
int CodeBits(int colours)
{
    return qMax(2, GifBitSize(qMax(1, colours)));
}

// One image as giflib writes it, local palette (none when empty) and compressed pixels, in a file
// whose colour table is \a global; empty when giflib fails.
QByteArray EncodedImage(const QSize &screen, const QVector<QRgb> &global, const QRect &rect,
                        const QVector<QRgb> &palette, const QByteArray &indices,
                        bool (*put)(GifFileType *, const QRect &, const QVector<QRgb> &, const QByteArray &))
{
    QByteArray bytes;
    int code = 0;
    GifFileType *encoder = EGifOpen(&bytes, AppendToArray, &code);
    if (!encoder)
        return {};
    ColorMapObject *map = MakeColourMap(global);
    const bool described =
        (map || global.isEmpty()) &&
        EGifPutScreenDesc(encoder, screen.width(), screen.height(), 8, 0, map) != GIF_ERROR;
    GifFreeMapObject(map);
    const int header = int(bytes.size());
    const bool ok = described && put(encoder, rect, palette, indices);
    const int end = int(bytes.size());
    EGifCloseFile(encoder, &code);
    return ok ? bytes.mid(header, end - header) : QByteArray();
}

// The colours a decoder shows for \a frame, pixel by pixel, into \a colours (whose memory is
// reused from frame to frame: a picture of a large area is worth neither a new allocation nor
// clearing first).
void Shown(const ColorQuantizer::Frame &frame, QVector<QRgb> *colours)
{
    QRgb table[256];
    for (int i = 0; i < 256; ++i)
        table[i] = frame.palette.value(i) | 0xff000000u;
    colours->resize(frame.indices.size());
    const uchar *index = reinterpret_cast<const uchar *>(frame.indices.constData());
    QRgb *out = colours->data();
    for (qsizetype k = 0, n = colours->size(); k < n; ++k)
        out[k] = table[index[k]];
}

} // namespace

bool GifWriter::Private::MergedIntoPending(Pending &next)
{
    Shown(next.frame, &drawn);
    const QVector<QRgb> &colours = drawn;
    if (waiting.empty()) {
        shown.swap(drawn);
        return false;
    }
    const int width = size.width();
    int left = width, top = size.height(), right = -1, bottom = -1;
    for (int y = 0; y < size.height(); ++y) {
        const QRgb *now = colours.constData() + y * width;
        const QRgb *before = shown.constData() + y * width;
        if (std::equal(now, now + width, before))
            continue;
        int first = 0;
        while (now[first] == before[first])
            ++first;
        int last = width - 1;
        while (now[last] == before[last])
            --last;
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y;
    }
    // The same picture again: it stays longer, up to the longest delay a frame can have.
    if (right < 0 && waiting.back().delayCs + next.delayCs <= MaxDelayCs) {
        waiting.back().delayCs += next.delayCs;
        return true;
    }
    next.rect = right < 0 ? QRect(0, 0, 1, 1) : QRect(left, top, right - left + 1, bottom - top + 1);
    next.unchanged.resize(next.rect.width() * next.rect.height());
    char *mark = next.unchanged.data();
    for (int y = next.rect.top(); y <= next.rect.bottom(); ++y)
        for (int x = next.rect.left(); x <= next.rect.right(); ++x)
            *mark++ = colours[y * width + x] == shown[y * width + x];
    shown.swap(drawn);
    return false;
}

bool GifWriter::Private::WriteLoopBlock(int loopCount)
{
    const int count = qMin(loopCount, MaxLoopCount);
    const GifByteType data[3] = {1, GifByteType(count & 0xFF), GifByteType((count >> 8) & 0xFF)};
    if (EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_ERROR ||
        EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0") == GIF_ERROR ||
        EGifPutExtensionBlock(gif, 3, data) == GIF_ERROR || EGifPutExtensionTrailer(gif) == GIF_ERROR)
        return Fail(GifError(gif->Error));
    return true;
}

bool GifWriter::Private::WriteHeader(const QVector<QRgb> &colours)
{
    ColorMapObject *map = MakeColourMap(colours);
    const bool ok = (map || colours.isEmpty()) &&
                    EGifPutScreenDesc(gif, size.width(), size.height(), 8, 0, map) != GIF_ERROR;
    GifFreeMapObject(map);
    if (!ok)
        return Fail(GifError(gif->Error));
    headerWritten = true;
    return loopCount < 0 || WriteLoopBlock(loopCount);
}

void GifWriter::Private::ChooseSmallest(const QRect &rect, const std::vector<Candidate> &candidates,
                                        Choice *choice) const
{
    if (candidates.empty())
        return;
    std::vector<QByteArray> encoded(candidates.size());
    const auto encode = [&](size_t i) {
        encoded[i] = EncodedImage(size, global, rect, candidates[i].colours, candidates[i].pixels, PutImage);
    };
    // Compressing is most of the writer's time on a screen full of motion: the ways of a large
    // image are compressed side by side, each by its own encoder.
    std::vector<std::thread> helpers;
    if (qint64(rect.width()) * rect.height() >= ParallelPixels) {
        for (size_t i = 1; i < candidates.size(); ++i) {
            try {
                helpers.emplace_back(encode, i);
            } catch (const std::system_error &) {
                break; // no thread to be had: the rest are compressed below
            }
        }
    }
    encode(0);
    for (size_t i = helpers.size() + 1; i < candidates.size(); ++i)
        encode(i);
    for (std::thread &helper : helpers)
        helper.join();
    for (size_t i = 0; i < candidates.size(); ++i) {
        if (!encoded[i].isEmpty() && (choice->bytes.isEmpty() || encoded[i].size() < choice->bytes.size())) {
            choice->bytes = std::move(encoded[i]);
            choice->clear = candidates[i].clear;
        }
    }
}

bool GifWriter::Private::InGlobalColours(const Pending &p, const QByteArray &rectangle, bool seeThrough,
                                         QByteArray *pixels) const
{
    int inGlobal[256];
    std::fill(std::begin(inGlobal), std::end(inGlobal), -2);
    pixels->resize(rectangle.size());
    const auto *from = reinterpret_cast<const uchar *>(rectangle.constData());
    const char *unchanged = p.unchanged.constData();
    auto *to = reinterpret_cast<uchar *>(pixels->data());
    for (qsizetype k = 0, n = rectangle.size(); k < n; ++k) {
        if (seeThrough && unchanged[k]) {
            to[k] = uchar(globalClear);
            continue;
        }
        const uchar index = from[k];
        if (inGlobal[index] == -2)
            inGlobal[index] = int(global.indexOf(p.frame.palette.value(index)));
        if (inGlobal[index] < 0)
            return false;
        to[k] = uchar(inGlobal[index]);
    }
    return true;
}

void GifWriter::Private::ChooseColourTable()
{
    if (!smallPalette.isEmpty()) {
        if (!waiting.empty() && waiting.front().frame.transparentIndex < 0) {
            global = smallPalette;
            globalClear = global.size() < 256 ? int(global.size()) : -1;
            if (globalClear >= 0)
                global.append(0);
        }
        return;
    }
    // Opaque frames only: once a frame has transparent pixels, whole frames follow, each with
    // its own colours.
    std::map<QRgb, int> frames; // colour -> how many of the frames use it
    QVector<QRgb> order;        // the colours in the order they first appear
    for (const Pending &p : waiting) {
        if (p.frame.transparentIndex >= 0)
            break;
        for (const QRgb colour : p.frame.palette) {
            if (frames[colour]++ == 0)
                order.append(colour);
        }
    }
    if (order.isEmpty())
        return;
    std::stable_sort(order.begin(), order.end(), [&](QRgb a, QRgb b) { return frames.at(a) > frames.at(b); });
    // With one entry to spare for unchanged pixels, where it makes the table, and the codes of
    // every frame that uses it, no wider.
    const int colours = int(qMin<qsizetype>(order.size(), 256));
    const bool spare =
        colours < 256 && (GifBitSize(colours + 1) == GifBitSize(colours) || GifBitSize(colours + 1) <= 2);
    global = order.mid(0, colours);
    globalClear = spare ? colours : -1;
    if (spare)
        global.append(0);
}

bool GifWriter::Private::WriteWaiting(bool closing)
{
    while (!waiting.empty()) {
        const bool sampled =
            !deltas || waiting.size() > size_t(SampleFrames) || waitingPixels >= SamplePixels;
        if (!headerWritten) {
            if (!closing && !sampled)
                return true;
            ChooseColourTable();
            if (!WriteHeader(global))
                return false;
        }
        if (waiting.size() == 1 && !closing)
            return true;
        // The last frame is followed by the first one when the animation loops.
        const bool nextHasTransparency =
            waiting.size() > 1 ? waiting[1].frame.transparentIndex >= 0 : firstHasTransparency;
        if (!WritePending(nextHasTransparency))
            return false;
    }
    return true;
}

bool GifWriter::Private::WritePending(bool nextHasTransparency)
{
    Pending p = std::move(waiting.front());
    waiting.pop_front();
    waitingPixels -= p.frame.indices.size();
    GraphicsControlBlock gcb;
    gcb.UserInputFlag = false;
    gcb.DelayTime = p.delayCs;
    gcb.DisposalMode = DISPOSE_DO_NOT;
    gcb.TransparentColor = NO_TRANSPARENT_COLOR;
    QVector<QRgb> palette;
    QByteArray indices;
    Choice choice;
    if (!p.unchanged.isEmpty()) {
        // What changed, on what showed before: the rectangle alone, in the colours it uses, and
        // its unchanged pixels transparent where that compresses better (they then repeat as one
        // index of their own).
        const int width = size.width();
        QByteArray rectangle;
        rectangle.reserve(p.rect.width() * p.rect.height());
        for (int y = p.rect.top(); y <= p.rect.bottom(); ++y)
            rectangle.append(p.frame.indices.constData() + y * width + p.rect.left(), p.rect.width());
        const auto compact = [&](bool seeThrough, QVector<QRgb> *colours, QByteArray *pixels) {
            // The frame's colours renumbered in the order the pixels first use them.
            int renumbered[256];
            std::fill(std::begin(renumbered), std::end(renumbered), -1);
            colours->clear();
            pixels->resize(rectangle.size());
            const auto *from = reinterpret_cast<const uchar *>(rectangle.constData());
            const char *unchanged = p.unchanged.constData();
            auto *to = reinterpret_cast<uchar *>(pixels->data());
            int clear = -1;
            for (qsizetype k = 0, n = rectangle.size(); k < n; ++k) {
                if (seeThrough && unchanged[k]) {
                    if (clear < 0) {
                        clear = int(colours->size());
                        colours->append(0);
                    }
                    to[k] = uchar(clear);
                    continue;
                }
                const uchar index = from[k];
                if (renumbered[index] < 0) {
                    renumbered[index] = int(colours->size());
                    colours->append(p.frame.palette.value(index));
                }
                to[k] = uchar(renumbered[index]);
            }
            return clear;
        };
        const int clear = compact(false, &palette, &indices);
        QVector<QRgb> clearPalette;
        QByteArray clearIndices;
        const int clearIndex = compact(true, &clearPalette, &clearIndices);
        // The smallest of the ways to write it: its own colours, or the file's, each with or
        // without the unchanged pixels transparent. Each is compressed in memory and the smallest
        // copied to the file. In the file's colours it is smaller whenever its own need codes as
        // wide: then only that way is tried.
        std::vector<Candidate> candidates;
        QByteArray globalIndices;
        const bool opaqueInGlobal = !global.isEmpty() && InGlobalColours(p, rectangle, false, &globalIndices);
        if (opaqueInGlobal)
            candidates.push_back({{}, std::move(globalIndices), -1});
        if (!opaqueInGlobal || CodeBits(int(palette.size())) < CodeBits(int(global.size())))
            candidates.push_back({std::move(palette), std::move(indices), clear});
        if (clearIndex >= 0) {
            const bool inGlobal = globalClear >= 0 && InGlobalColours(p, rectangle, true, &globalIndices);
            if (inGlobal)
                candidates.push_back({{}, std::move(globalIndices), globalClear});
            if (clearPalette.size() <= 256 &&
                (!inGlobal || CodeBits(int(clearPalette.size())) < CodeBits(int(global.size()))))
                candidates.push_back({std::move(clearPalette), std::move(clearIndices), clearIndex});
        }
        ChooseSmallest(p.rect, candidates, &choice);
        if (choice.clear >= 0)
            gcb.TransparentColor = choice.clear;
    } else {
        // Full frames: each one covers the last, except where the next one is transparent; then
        // this frame must be cleared away first, which decoders do only with a transparent entry.
        if (nextHasTransparency) {
            ColorQuantizer::ReserveTransparentIndex(p.frame);
            gcb.DisposalMode = DISPOSE_BACKGROUND;
        }
        gcb.TransparentColor =
            p.frame.transparentIndex >= 0 ? p.frame.transparentIndex : NO_TRANSPARENT_COLOR;
        // In the file's colours, where they hold the frame's and that is smaller.
        QByteArray globalIndices;
        if (!global.isEmpty() && gcb.TransparentColor == NO_TRANSPARENT_COLOR &&
            InGlobalColours(p, p.frame.indices, false, &globalIndices)) {
            std::vector<Candidate> candidates;
            candidates.push_back({{}, std::move(globalIndices), -1});
            if (CodeBits(int(p.frame.palette.size())) < CodeBits(int(global.size())))
                candidates.push_back({std::move(p.frame.palette), std::move(p.frame.indices), -1});
            ChooseSmallest(p.rect, candidates, &choice);
        } else {
            palette = std::move(p.frame.palette);
            indices = std::move(p.frame.indices);
        }
    }
    if (choice.bytes.isEmpty() && indices.isEmpty())
        return Fail(QStringLiteral("cannot compress a frame"));
    GifByteType extension[4];
    EGifGCBToExtension(&gcb, extension);
    // giflib has written everything it was given when a call returns, so the chosen image's
    // bytes can follow its extension straight into the file.
    const bool ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension) != GIF_ERROR &&
                    (choice.bytes.isEmpty() ? PutImage(gif, p.rect, palette, indices)
                                            : file.write(choice.bytes) == choice.bytes.size());
    if (!ok)
        return Fail(file.error() != QFileDevice::NoError ? WriteFailure(file) : GifError(gif->Error));
    return true;
}

void GifWriter::Private::Discard()
{
    if (gif) {
        int code = 0;
        EGifCloseFile(gif, &code);
        gif = nullptr;
    }
    if (file.isOpen()) {
        // Cancelled, the commit removes the temporary file and leaves the target as it was.
        file.cancelWriting();
        file.commit();
    }
    waiting.clear();
    waitingPixels = 0;
    raw.clear();
    rawPixels = 0;
}

bool GifWriter::Private::Add(const QImage &frame, int delayCs)
{
    Pending next{small && changesOnly ? quantizer.Map(frame, smallPalette) : quantizer.Quantize(frame),
                 delayCs,
                 QRect(QPoint(0, 0), size),
                 {}};
    const bool hasTransparency = next.frame.transparentIndex >= 0;
    if (quantized++ == 0)
        firstHasTransparency = hasTransparency;
    if (deltas && hasTransparency) {
        // Transparent pixels show what lies under them: from here on, whole frames as before, the
        // one waiting too, so that clearing it clears everything.
        deltas = false;
        shown.clear();
        if (!waiting.empty()) {
            waiting.back().rect = QRect(QPoint(0, 0), size);
            waiting.back().unchanged.clear();
        }
    }
    if (deltas && MergedIntoPending(next))
        return true;
    // Whole frames, once a file has transparent pixels: the same frame again stays longer too.
    Pending *last = waiting.empty() ? nullptr : &waiting.back();
    if (changesOnly && !deltas && last && last->delayCs + delayCs <= MaxDelayCs &&
        last->frame.indices == next.frame.indices && last->frame.palette == next.frame.palette &&
        last->frame.transparentIndex == next.frame.transparentIndex) {
        last->delayCs += delayCs;
        return true;
    }
    waitingPixels += next.frame.indices.size();
    waiting.push_back(std::move(next));
    return WriteWaiting(false);
}

bool GifWriter::Private::ChooseSmallPalette()
{
    QVector<QImage> sample;
    for (const Raw &r : raw)
        sample.append(r.image);
    // One entry to spare for the unchanged pixels of the frames that follow.
    smallPalette = quantizer.SharedPalette(sample, 255);
    smallChosen = true;
    sample.clear();
    std::deque<Raw> frames;
    frames.swap(raw);
    rawPixels = 0;
    for (const Raw &r : frames) {
        if (!Add(r.image, r.delayCs))
            return false;
    }
    return true;
}

GifWriter::GifWriter()
    : d(new Private)
{}

GifWriter::~GifWriter()
{
    Abort();
}

void GifWriter::SetChangesOnly(bool on)
{
    d->changesOnly = on;
}

void GifWriter::SetSmall(bool on)
{
    d->small = on;
}

bool GifWriter::Open(const QString &path, const QSize &size, int loopCount)
{
    Abort();
    d->deltas = d->changesOnly;
    d->shown.clear();
    d->failed = false;
    d->error.clear();
    d->frames = 0;
    d->elapsedMs = 0;
    d->firstHasTransparency = false;
    d->loopCount = loopCount;
    d->headerWritten = false;
    d->global.clear();
    d->globalClear = -1;
    d->smallPalette.clear();
    d->smallChosen = false;
    d->quantized = 0;
    if (size.isEmpty() || size.width() > 0xFFFF || size.height() > 0xFFFF)
        return d->Fail(QStringLiteral("invalid GIF size %1x%2").arg(size.width()).arg(size.height()));
    d->size = size;
    d->file.setFileName(path);
    if (!d->file.open(QIODevice::WriteOnly))
        return d->Fail(QStringLiteral("cannot write %1: %2").arg(path, d->file.errorString()));

    int code = 0;
    d->gif = EGifOpen(&d->file, WriteToFile, &code);
    if (!d->gif) {
        d->Fail(GifError(code));
        d->Discard();
        return false;
    }
    EGifSetGifVersion(d->gif, true);
    // The changes of a file wait for the first frame, whose colours become the file's table.
    if (!d->changesOnly && !d->WriteHeader({})) {
        d->Discard();
        return false;
    }
    return true;
}

bool GifWriter::AddFrame(const QImage &image, int delayMs)
{
    if (!d->gif || d->failed)
        return false;
    if (image.isNull()) {
        d->error = QStringLiteral("null frame");
        return false;
    }
    QImage frame = image.size() == d->size
                       ? image
                       : image.scaled(d->size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (frame.format() != QImage::Format_ARGB32 && frame.format() != QImage::Format_RGB32)
        frame = frame.convertToFormat(QImage::Format_ARGB32);

    // Centiseconds are rounded on the running total so that the rounding never accumulates.
    const qint64 before = (d->elapsedMs + 5) / 10;
    d->elapsedMs += qMax(0, delayMs);
    const int delayCs = int(qMin<qint64>((d->elapsedMs + 5) / 10 - before, MaxDelayCs));

    ++d->frames;
    if (d->changesOnly && d->small && !d->smallChosen) {
        // The first frames wait, as pictures, for the colour table they choose.
        d->rawPixels += qint64(frame.width()) * frame.height();
        d->raw.push_back({frame, delayCs});
        if (d->raw.size() > size_t(SampleFrames) || d->rawPixels >= SamplePixels)
            return d->ChooseSmallPalette();
        return true;
    }
    return d->Add(frame, delayCs);
}

bool GifWriter::Close()
{
    if (!d->gif)
        return false;
    if (!d->failed && d->frames == 0)
        d->Fail(QStringLiteral("no frames"));
    if (!d->failed && !d->raw.empty())
        d->ChooseSmallPalette();
    if (!d->failed)
        d->WriteWaiting(true);
    if (d->failed) {
        d->Discard();
        return false;
    }
    int code = 0;
    const int result = EGifCloseFile(d->gif, &code);
    d->gif = nullptr;
    if (result == GIF_ERROR) {
        d->Fail(d->file.error() != QFileDevice::NoError ? WriteFailure(d->file) : GifError(code));
        d->Discard();
        return false;
    }
    // Flushed before the commit, which would forget why the last bytes did not reach the disk.
    if (!d->file.flush() || !d->file.commit()) {
        d->Fail(d->file.errorString());
        d->Discard();
        return false;
    }
    return true;
}

void GifWriter::Abort()
{
    d->Discard();
}

bool GifWriter::IsOpen() const
{
    return d->gif != nullptr;
}

int GifWriter::FrameCount() const
{
    return d->frames;
}

QString GifWriter::ErrorString() const
{
    return d->error;
}

} // namespace Ro
