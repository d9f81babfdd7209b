/*
 * Tests GifWriter by writing frames into GIF files in temporary directories and reading them back
 * with QImageReader, or with giflib for the colour-table layout, then comparing pixels, delays,
 * loop counts and file sizes. The helpers in the anonymous namespace build test pictures, measure
 * PSNR, and read frames together with their delays. Timeline expands frames into one picture per
 * centisecond, so a file whose identical frames were merged can be compared with a file of whole
 * frames. Write is the common path: Open, AddFrame for each frame, then Close, returning false at
 * the first failing step.
 */
#include <GifWriter.h>

#include <QDir>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <gif_lib.h>

#include <cmath>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

using Ro::GifWriter;

namespace {

QImage Solid(const QSize &size, QRgb colour)
{
    // ARGB32 is not premultiplied, so a colour with partial alpha keeps its exact RGB values.
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// A picture with exactly \a colours distinct opaque colours, spread over its pixels.
QImage DistinctColours(const QSize &size, int colours)
{
    QImage image(size, QImage::Format_ARGB32);
    // The fixed seed gives the same picture on every run, so the rows that use this helper stay
    // reproducible.
    QRandomGenerator random(7);
    QVector<QRgb> palette;
    // Red equals i, so the entries are distinct only while colours is at most 256; qRgb keeps just
    // the low byte of each channel.
    for (int i = 0; i < colours; ++i)
        palette.append(qRgb(i, 255 - i, (i * 97) % 256));
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const int i = y * size.width() + x;
            // In row-major order the first `colours` pixels take each palette entry once, and the
            // rest are random picks. Every colour therefore appears only when width times height
            // is at least colours; for example, 64x32 gives 2048 pixels for 256 colours.
            image.setPixel(x, y, palette[i < colours ? i : int(random.bounded(colours))]);
        }
    }
    return image;
}

// Rainbow text on glowing rings: far more than 256 colours, as LED frames with gradients have.
QImage RichFrame(const QSize &size, int n)
{
    // The image is premultiplied for painting and is converted back at the end.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 5; ++i) {
        // The hue moves 9 degrees per step of n, so frames built with different n differ in colour
        // everywhere.
        const QColor c = QColor::fromHsv((i * 70 + n * 9) % 360, 255, 255);
        // Five glows are centred at 10%, 30%, 50%, 70% and 90% of the width, each with a radius of
        // half the height.
        QRadialGradient glow(QPointF(size.width() * (0.1 + 0.2 * i), size.height() / 2.0),
                             size.height() / 2.0);
        glow.setColorAt(0, c);
        // Each glow fades to transparent black, so the rings blend into the black fill and produce
        // many intermediate colours.
        glow.setColorAt(1, QColor(0, 0, 0, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(QPointF(size.width() * (0.1 + 0.2 * i), size.height() / 2.0), size.height() / 2.0,
                      size.height() / 2.0);
    }
    QLinearGradient rainbow(0, 0, size.width(), 0);
    for (int i = 0; i <= 6; ++i)
        rainbow.setColorAt(i / 6.0, QColor::fromHsv((i * 60 + n * 10) % 360, 255, 255));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(size.height() * 2 / 3);
    font.setBold(true);
    QPainterPath text;
    // The text moves one pixel to the right per step of n.
    text.addText(4 + n, size.height() * 0.75, font, QStringLiteral("Happy LED"));
    p.fillPath(text, rainbow);
    p.end();
    // Returns ARGB32, the format ReadFrames also produces, so equality and PSNR compare like with
    // like.
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Only the RGB channels are compared; alpha is ignored. Both images are read over the size of a.
double Psnr(const QImage &a, const QImage &b)
{
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row);
            const QRgb q = y.pixel(col, row);
            const int dr = qRed(p) - qRed(q), dg = qGreen(p) - qGreen(q), db = qBlue(p) - qBlue(q);
            sum += dr * dr + dg * dg + db * db;
        }
    }
    // The mean squared error is taken over three channels for every pixel.
    const double mse = sum / (3.0 * x.width() * x.height());
    // Identical images give an mse of 0, which has no finite log, so 99 is returned instead. For
    // example, an mse of 16 gives 10 * log10(65025 / 16), about 36.1 dB, just above the threshold
    // richFramesQuantizeWell uses.
    return mse == 0 ? 99 : 10 * std::log10(255.0 * 255.0 / mse);
}

QVector<QImage> ReadFrames(const QString &path, QVector<int> *delays = nullptr)
{
    QImageReader reader(path);
    QVector<QImage> frames;
    // Reading stops when the reader has nothing more to read or returns a null frame, so a
    // truncated file yields the frames decoded before the break.
    while (reader.canRead()) {
        const QImage frame = reader.read();
        if (frame.isNull())
            break;
        frames.append(frame.convertToFormat(QImage::Format_ARGB32));
        // One delay in milliseconds is appended per frame, so delays[i] stays in step with
        // frames[i].
        if (delays)
            delays->append(reader.nextImageDelay());
    }
    return frames;
}

// frames must not be empty, because the file size is taken from the first frame.
bool Write(const QString &path, const QVector<QImage> &frames, const QVector<int> &delays, int loopCount = 0,
           bool changesOnly = false)
{
    GifWriter writer;
    writer.SetChangesOnly(changesOnly);
    if (!writer.Open(path, frames.first().size(), loopCount))
        return false;
    for (int i = 0; i < frames.size(); ++i) {
        // A frame without a matching delay gets 100 ms.
        if (!writer.AddFrame(frames[i], delays.value(i, 100)))
            return false;
    }
    // A failing Close also makes the whole write fail.
    return writer.Close();
}

// What a player shows in each centisecond of \a frames shown for \a delays milliseconds.
QVector<QImage> Timeline(const QVector<QImage> &frames, const QVector<int> &delays)
{
    QVector<QImage> shown;
    for (int i = 0; i < frames.size(); ++i)
        for (int cs = 0; cs < delays.value(i) / 10; ++cs)
            shown.append(frames.at(i));
    return shown;
}

// A small mark moving over a still picture, resting now and then: frames that change in a corner,
// and runs of the same frame.
QVector<QImage> MovingMark(const QImage &background, int count)
{
    QVector<QImage> frames;
    for (int k = 0; k < count; ++k) {
        // Each frame starts as a copy of the background; painting on it leaves the background
        // unchanged.
        QImage frame = background;
        QPainter p(&frame);
        // The mark's x is 2 + (k / 3) * 3, so it rests for three frames and then moves 3 pixels: k
        // = 0..2 at x = 2, k = 3..5 at x = 5. Each position therefore yields a run of three
        // identical frames.
        p.fillRect(QRect(2 + (k / 3) * 3, 4, 4, 4), QColor(255, 255, 255));
        frames.append(frame);
    }
    return frames;
}

// Which images of the GIF at \a path carry a colour table of their own; empty when giflib cannot
// read the file. \a global tells whether the file has one for every image.
QVector<bool> LocalTables(const QString &path, bool *global)
{
    int code = 0;
    // On failure giflib returns null and puts its error in code; the list then stays empty and
    // *global is left untouched.
    GifFileType *gif = DGifOpenFileName(QFile::encodeName(path).constData(), &code);
    QVector<bool> local;
    if (!gif)
        return local;
    // DGifSlurp decodes every image into SavedImages. If it fails, the list is returned empty and
    // *global is not written.
    if (DGifSlurp(gif) == GIF_OK) {
        *global = gif->SColorMap != nullptr;
        for (int i = 0; i < gif->ImageCount; ++i)
            local.append(gif->SavedImages[i].ImageDesc.ColorMap != nullptr);
    }
    // The file is closed on both the success and the failure path of DGifSlurp.
    DGifCloseFile(gif, &code);
    return local;
}

} // namespace

// QtTest runs the private slots in order and runs each test once per row that its _data slot adds.
class tst_GifWriter : public QObject
{
    Q_OBJECT

private slots:
    void delaysKeepTheirSum_data();
    void delaysKeepTheirSum();
    void loopCount_data();
    void loopCount();
    void fewColoursAreExact_data();
    void fewColoursAreExact();
    void richFramesQuantizeWell();
    void transparentPixelsShowNothingOfThePreviousFrame();
    void transparencyAfterAFullPalette();
    void framesAreScaledToTheFileSize();
    void changesOnlyShowTheSameFrames_data();
    void changesOnlyShowTheSameFrames();
    void firstFramesColoursServeAll_data();
    void firstFramesColoursServeAll();
    void smallGivesUpLittlePicture();
    void failuresLeaveNoFile();
    void writeErrorLeavesNoFile();

private:
    // Several tests reuse fixed file names here, so each one overwrites what an earlier test left.
    // The directory and its files are removed when the test object is destroyed.
    QTemporaryDir m_dir;
};

void tst_GifWriter::delaysKeepTheirSum_data()
{
    QTest::addColumn<QVector<int>>("delays");
    QTest::addColumn<QVector<int>>("expected"); // as read back, in ms

    // The expected values match rounding the running total to centiseconds: 66, 132 and 198 ms
    // round to 7, 13 and 20 cs, giving 70, 60 and 70 ms.
    QTest::newRow("66 ms frames") << QVector<int>(7, 66) << QVector<int>{70, 60, 70, 60, 70, 70, 60};
    QTest::newRow("whole centiseconds") << QVector<int>{100, 250, 30} << QVector<int>{100, 250, 30};
    // Running totals of 33, 66, 99, 132, 165 and 198 ms round to 3, 7, 10, 13, 17 and 20 cs; 16.5
    // rounds up.
    QTest::newRow("33 ms frames") << QVector<int>(6, 33) << QVector<int>{30, 40, 30, 30, 40, 30};
    // 1234 ms becomes 1230, and the running totals of 1259, 1284 and 1309 ms round to 126, 128 and
    // 131 cs, giving 30, 20 and 30.
    QTest::newRow("long and short") << QVector<int>{1234, 25, 25, 25} << QVector<int>{1230, 30, 20, 30};
}

void tst_GifWriter::delaysKeepTheirSum()
{
    QFETCH(QVector<int>, delays);
    QFETCH(QVector<int>, expected);
    const QString path = m_dir.filePath(QStringLiteral("delays.gif"));
    QVector<QImage> frames;
    for (int i = 0; i < delays.size(); ++i)
        frames.append(Solid(QSize(8, 4), qRgb(10 * i, 0, 0)));
    QVERIFY(Write(path, frames, delays));

    QVector<int> read;
    // The frame count must match, meaning no frame is merged away or dropped.
    QCOMPARE(ReadFrames(path, &read).size(), delays.size());
    QCOMPARE(read, expected);
    int sum = 0;
    int trueSum = 0;
    for (int i = 0; i < delays.size(); ++i) {
        sum += read[i];
        // A negative delay counts as zero in the expected total.
        trueSum += qMax(0, delays[i]);
    }
    // Per-frame rounding may shift individual delays, but the total must stay within 5 ms of what
    // was asked for.
    QVERIFY2(qAbs(sum - trueSum) <= 5, qPrintable(QStringLiteral("%1 vs %2").arg(sum).arg(trueSum)));
}

void tst_GifWriter::loopCount_data()
{
    QTest::addColumn<int>("written");
    QTest::addColumn<int>("read"); // QImageReader: -1 for ever, 0 plays once

    // Writing 0 means loop for ever, which the reader reports as -1; writing -1 leaves out the
    // loop block, so the reader reports 0 and the file plays once.
    QTest::newRow("for ever") << 0 << -1;
    QTest::newRow("three more times") << 3 << 3;
    QTest::newRow("no loop block") << -1 << 0;
}

void tst_GifWriter::loopCount()
{
    QFETCH(int, written);
    QFETCH(int, read);
    const QString path = m_dir.filePath(QStringLiteral("loop.gif"));
    QVERIFY(Write(path, {Solid(QSize(4, 4), qRgb(255, 0, 0)), Solid(QSize(4, 4), qRgb(0, 255, 0))},
                  {100, 100}, written));
    QImageReader reader(path);
    QCOMPARE(reader.imageCount(), 2);
    QCOMPARE(reader.loopCount(), read);
}

void tst_GifWriter::fewColoursAreExact_data()
{
    QTest::addColumn<int>("colours");
    QTest::newRow("one") << 1;
    QTest::newRow("three") << 3;
    QTest::newRow("200") << 200;
    QTest::newRow("256") << 256;
}

void tst_GifWriter::fewColoursAreExact()
{
    QFETCH(int, colours);
    const QImage first = DistinctColours(QSize(64, 32), colours);
    // The horizontal mirror gives a second frame that differs from the first but uses exactly the
    // same colours.
    const QImage second = first.mirrored(true, false);
    const QString path = m_dir.filePath(QStringLiteral("exact.gif"));
    QVERIFY(Write(path, {first, second}, {100, 100}));
    const QVector<QImage> frames = ReadFrames(path);
    QCOMPARE(frames.size(), 2);
    // Equality here is exact, alpha included: with up to 256 colours, nothing may be lost to
    // quantization.
    QCOMPARE(frames[0], first);
    QCOMPARE(frames[1], second);
}

void tst_GifWriter::richFramesQuantizeWell()
{
    const QSize size(256, 64);
    QVector<QImage> source;
    for (int n = 0; n < 3; ++n)
        source.append(RichFrame(size, n * 5));
    const QString path = m_dir.filePath(QStringLiteral("rich.gif"));
    QVERIFY(Write(path, source, {66, 66, 66}));
    const QVector<QImage> frames = ReadFrames(path);
    QCOMPARE(frames.size(), source.size());
    for (int i = 0; i < source.size(); ++i) {
        const double psnr = Psnr(source[i], frames[i]);
        // Above 36 dB means the mean squared error per channel stays below about 16.
        QVERIFY2(psnr > 36, qPrintable(QStringLiteral("frame %1: %2 dB").arg(i).arg(psnr)));
    }
}

void tst_GifWriter::transparentPixelsShowNothingOfThePreviousFrame()
{
    const QSize size(20, 10);
    QImage holed = Solid(size, qRgb(0, 0, 255));
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width() / 2; ++x)
            holed.setPixel(x, y, qRgba(255, 255, 255, x % 2 ? 127 : 0)); // both below half
    }
    // Alpha 128 counts as opaque, and the pixel must be read back as opaque green.
    holed.setPixel(15, 5, qRgba(0, 255, 0, 128)); // half counts as opaque
    const QVector<QImage> source = {Solid(size, qRgb(255, 0, 0)), holed, Solid(size, qRgb(0, 255, 0))};
    const QString path = m_dir.filePath(QStringLiteral("transparent.gif"));
    QVERIFY(Write(path, source, {100, 100, 100}));

    const QVector<QImage> frames = ReadFrames(path);
    QCOMPARE(frames.size(), 3);
    QCOMPARE(frames[0].pixel(3, 3), qRgb(255, 0, 0));
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const QRgb pixel = frames[1].pixel(x, y);
            if (x < size.width() / 2)
                QCOMPARE(qAlpha(pixel), 0);
            else if (x == 15 && y == 5)
                QCOMPARE(pixel, qRgb(0, 255, 0));
            else
                QCOMPARE(pixel, qRgb(0, 0, 255));
        }
    }
    // The frame after the holed one must be fully drawn again.
    QCOMPARE(frames[2].pixel(2, 2), qRgb(0, 255, 0));
}

void tst_GifWriter::transparencyAfterAFullPalette()
{
    // The first frame uses every palette entry; the second needs it cleared away.
    const QImage full = DistinctColours(QSize(32, 16), 256);
    // The second frame is solid blue except for one transparent pixel.
    QImage holed = Solid(full.size(), qRgb(0, 0, 255));
    holed.setPixel(0, 0, qRgba(0, 0, 0, 0));
    const QString path = m_dir.filePath(QStringLiteral("full.gif"));
    QVERIFY(Write(path, {full, holed}, {100, 100}));
    const QVector<QImage> frames = ReadFrames(path);
    QCOMPARE(frames.size(), 2);
    // The first frame is checked only against a PSNR of 40 dB, not for exact equality.
    QVERIFY(Psnr(full, frames[0]) > 40);
    QCOMPARE(qAlpha(frames[1].pixel(0, 0)), 0);
    QCOMPARE(frames[1].pixel(1, 0), qRgb(0, 0, 255));
}

void tst_GifWriter::framesAreScaledToTheFileSize()
{
    const QString path = m_dir.filePath(QStringLiteral("scaled.gif"));
    GifWriter writer;
    // Open is called without a loop count here, so the writer's default is used.
    QVERIFY(writer.Open(path, QSize(30, 12)));
    // A 7x3 frame is stretched to the 30x12 file, so even the far corner shows its colour.
    QVERIFY(writer.AddFrame(Solid(QSize(7, 3), qRgb(0, 128, 255)), 100));
    // A null image is refused, but the writer stays open: the next frame is still accepted, and
    // FrameCount counts only the two accepted frames.
    QVERIFY(!writer.AddFrame(QImage(), 100)); // refused, the file goes on
    QVERIFY(writer.AddFrame(Solid(QSize(30, 12), qRgb(255, 128, 0)), 100));
    QCOMPARE(writer.FrameCount(), 2);
    QVERIFY(writer.Close());
    const QVector<QImage> frames = ReadFrames(path);
    QCOMPARE(frames.size(), 2);
    QCOMPARE(frames[0].size(), QSize(30, 12));
    QCOMPARE(frames[0].pixel(29, 11), qRgb(0, 128, 255));
}

void tst_GifWriter::changesOnlyShowTheSameFrames_data()
{
    QTest::addColumn<QVector<QImage>>("frames");
    QTest::addColumn<bool>("smaller");
    const QSize size(64, 16);
    QTest::newRow("a mark moving and resting on few colours")
        << MovingMark(DistinctColours(size, 40), 24) << true;
    QTest::newRow("a mark moving on many colours") << MovingMark(RichFrame(size, 3), 12) << true;
    QVector<QImage> rich;
    for (int n = 0; n < 8; ++n)
        rich.append(RichFrame(size, n / 2));
    QTest::newRow("rich frames changing everywhere") << rich << false;
    QVector<QImage> seeThrough = MovingMark(DistinctColours(size, 40), 9);
    // Frame 4 becomes transparent except for a red rectangle, putting transparency among opaque
    // frames; only the timeline is checked for this row.
    seeThrough[4].fill(Qt::transparent);
    QPainter(&seeThrough[4]).fillRect(QRect(10, 2, 20, 10), Qt::red);
    QTest::newRow("a transparent frame among opaque ones") << seeThrough << false;
}

void tst_GifWriter::changesOnlyShowTheSameFrames()
{
    QFETCH(QVector<QImage>, frames);
    QFETCH(bool, smaller);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVector<int> delays;
    // The delays alternate between 60 and 70 ms, both whole centiseconds, so the timelines carry
    // no rounding.
    for (int i = 0; i < frames.size(); ++i)
        delays.append(i % 2 ? 70 : 60);
    const QString whole = dir.filePath(QStringLiteral("whole.gif"));
    const QString changes = dir.filePath(QStringLiteral("changes.gif"));
    QVERIFY(Write(whole, frames, delays));
    QVERIFY(Write(changes, frames, delays, 0, true));
    QVector<int> wholeDelays;
    QVector<int> changesDelays;
    const QVector<QImage> wholeFrames = ReadFrames(whole, &wholeDelays);
    const QVector<QImage> changesFrames = ReadFrames(changes, &changesDelays);
    QCOMPARE(wholeFrames.size(), frames.size());
    // Every centisecond shows the same picture, merged frames standing for each tick they cover.
    const QVector<QImage> expected = Timeline(wholeFrames, wholeDelays);
    const QVector<QImage> shown = Timeline(changesFrames, changesDelays);
    QCOMPARE(shown.size(), expected.size());
    for (int cs = 0; cs < shown.size(); ++cs)
        QVERIFY2(shown.at(cs) == expected.at(cs), qPrintable(QStringLiteral("centisecond %1").arg(cs)));
    for (int i = 1; i < changesFrames.size(); ++i)
        QVERIFY2(changesFrames.at(i) != changesFrames.at(i - 1), qPrintable(QString::number(i)));
    if (smaller)
        QVERIFY2(QFileInfo(changes).size() < QFileInfo(whole).size() * 3 / 4,
                 qPrintable(QStringLiteral("%1 against %2 bytes")
                                .arg(QFileInfo(changes).size())
                                .arg(QFileInfo(whole).size())));
}

// Frames whose colours the first frames of the file hold between them: the file's colour table
// serves every frame, and the frames shown are those of whole frames with tables of their own.
void tst_GifWriter::firstFramesColoursServeAll_data()
{
    QTest::addColumn<QVector<QImage>>("frames");
    QImage background = DistinctColours(QSize(64, 16), 40);
    // A white square in the corner puts the mark's white into the first frame's colours.
    QPainter(&background).fillRect(QRect(60, 12, 4, 4), QColor(255, 255, 255));
    QTest::newRow("a mark moving in the first frame's colours") << MovingMark(background, 12);
    // Letters arriving one by one on an empty screen, as an entrance plays: the first frames
    // together hold the colours of all.
    QVector<QImage> arriving;
    QImage screen = Solid(QSize(64, 16), qRgb(0, 0, 0));
    for (int k = 0; k < 12; ++k) {
        // The frame is appended before painting, so the first frame is plain black and each later
        // frame adds one block in a hue 30 degrees further on.
        arriving.append(screen);
        QPainter(&screen).fillRect(QRect(2 + 5 * k, 4, 4, 8), QColor::fromHsv(k * 30, 255, 255));
    }
    QTest::newRow("letters arriving on an empty screen") << arriving;
}

void tst_GifWriter::firstFramesColoursServeAll()
{
    QFETCH(QVector<QImage>, frames);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QVector<int> delays(frames.size(), 100);
    const QString whole = dir.filePath(QStringLiteral("whole.gif"));
    const QString changes = dir.filePath(QStringLiteral("changes.gif"));
    QVERIFY(Write(whole, frames, delays));
    QVERIFY(Write(changes, frames, delays, 0, true));

    bool global = false;
    const QVector<bool> local = LocalTables(changes, &global);
    QVERIFY(!local.isEmpty());
    QVERIFY(global);
    // In the changes-only file, the global table must be present and no image may carry a table of
    // its own.
    QCOMPARE(local, QVector<bool>(local.size(), false));
    // This starts true, so the check below passes only if giflib reports no global table for the
    // whole-frame file.
    bool wholeGlobal = true;
    // In the whole-frame file, every frame has its own table.
    QCOMPARE(LocalTables(whole, &wholeGlobal), QVector<bool>(frames.size(), true));
    QVERIFY(!wholeGlobal);

    QVector<int> wholeDelays, changesDelays;
    const QVector<QImage> expected = Timeline(ReadFrames(whole, &wholeDelays), wholeDelays);
    const QVector<QImage> shown = Timeline(ReadFrames(changes, &changesDelays), changesDelays);
    QCOMPARE(shown.size(), expected.size());
    for (int cs = 0; cs < shown.size(); ++cs)
        QVERIFY2(shown.at(cs) == expected.at(cs), qPrintable(QStringLiteral("centisecond %1").arg(cs)));
}

// Rich frames in one colour table for the whole file: far smaller than in colours of their own,
// and close to them; frames of few colours keep them exactly.
void tst_GifWriter::smallGivesUpLittlePicture()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QSize size(96, 24);
    QVector<QImage> rich;
    for (int n = 0; n < 60; ++n)
        rich.append(RichFrame(size, n));
    const QVector<int> delays(rich.size(), 100);
    // ok is chained, so after the first failure no further frame is added and Close is not called.
    const auto write = [&](const QString &path, const QVector<QImage> &frames, bool small) {
        GifWriter writer;
        writer.SetChangesOnly(true);
        writer.SetSmall(small);
        bool ok = writer.Open(path, size);
        for (const QImage &frame : frames)
            ok = ok && writer.AddFrame(frame, 100);
        return ok && writer.Close();
    };
    const QString own = dir.filePath(QStringLiteral("own.gif"));
    const QString small = dir.filePath(QStringLiteral("small.gif"));
    QVERIFY(write(own, rich, false));
    QVERIFY(write(small, rich, true));
    // The single-table file must be under three quarters of the size of the file whose frames have
    // tables of their own.
    QVERIFY2(
        QFileInfo(small).size() < QFileInfo(own).size() * 3 / 4,
        qPrintable(
            QStringLiteral("%1 against %2 bytes").arg(QFileInfo(small).size()).arg(QFileInfo(own).size())));
    QVector<int> smallDelays;
    const QVector<QImage> decoded = ReadFrames(small, &smallDelays);
    const QVector<QImage> shown = Timeline(decoded, smallDelays);
    const QVector<QImage> expected = Timeline(rich, delays);
    QCOMPARE(shown.size(), expected.size());
    // Stepping 10 centiseconds checks one picture per frame, since every delay is 100 ms.
    for (int cs = 0; cs < shown.size(); cs += 10)
        QVERIFY2(Psnr(shown.at(cs), expected.at(cs)) > 30,
                 qPrintable(QStringLiteral("centisecond %1").arg(cs)));

    // Few colours between them: the same pixels, small or not.
    const QVector<QImage> mark = MovingMark(DistinctColours(size, 40), 12);
    // This overwrites small.gif with frames that share few colours.
    QVERIFY(write(small, mark, true));
    QVector<int> markDelays;
    const QVector<QImage> exact = Timeline(ReadFrames(small, &markDelays), markDelays);
    // The decoded frames are compared with the source frames themselves, and must match exactly.
    const QVector<QImage> marked = Timeline(mark, QVector<int>(mark.size(), 100));
    QCOMPARE(exact.size(), marked.size());
    for (int cs = 0; cs < exact.size(); ++cs)
        QVERIFY2(exact.at(cs) == marked.at(cs), qPrintable(QStringLiteral("centisecond %1").arg(cs)));
}

void tst_GifWriter::failuresLeaveNoFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.gif"));
    {
        GifWriter writer;
        // The parent directory does not exist, so Open fails and sets an error text.
        QVERIFY(!writer.Open(dir.filePath(QStringLiteral("missing/out.gif")), QSize(4, 4)));
        QVERIFY(!writer.ErrorString().isEmpty());
        // A zero width is refused.
        QVERIFY(!writer.Open(path, QSize(0, 4)));
        QVERIFY(!writer.ErrorString().isEmpty());
    }
    {
        GifWriter writer;
        QVERIFY(writer.Open(path, QSize(4, 4)));
        // Closing with no frames fails and sets an error text.
        QVERIFY(!writer.Close()); // no frames
        QVERIFY(!writer.ErrorString().isEmpty());
    }
    {
        GifWriter writer;
        QVERIFY(writer.Open(path, QSize(4, 4)));
        QVERIFY(writer.AddFrame(Solid(QSize(4, 4), qRgb(1, 2, 3)), 100));
        // Abort leaves the writer closed.
        writer.Abort();
        QVERIFY(!writer.IsOpen());
    }
    {
        // The writer is destroyed without Close.
        GifWriter writer; // dropped unfinished
        QVERIFY(writer.Open(path, QSize(4, 4)));
        QVERIFY(writer.AddFrame(Solid(QSize(4, 4), qRgb(1, 2, 3)), 100));
    }
    // After all four cases, the directory must hold no file at all.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
}

void tst_GifWriter::writeErrorLeavesNoFile()
{
#ifdef Q_OS_UNIX
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.gif"));
    // A valid file written first is what the failing write must leave untouched.
    QVERIFY(Write(path, {Solid(QSize(4, 4), qRgb(9, 9, 9))}, {100}));
    const QByteArray before = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();

    // Files may not grow beyond 4 KB while noise frames of 64 KB each are written.
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction previous = {};
    // With SIGXFSZ ignored, writing past the size limit makes the write fail instead of ending the
    // process.
    sigaction(SIGXFSZ, &ignore, &previous);
    rlimit old = {};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    // Only the soft limit is lowered, to 4096 bytes, which lets setrlimit below restore the old
    // value.
    small.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &small);

    GifWriter writer;
    bool ok = writer.Open(path, QSize(256, 256));
    QRandomGenerator random(1);
    // The loop stops at the first frame that fails.
    for (int n = 0; ok && n < 4; ++n) {
        QImage noise(256, 256, QImage::Format_ARGB32);
        for (int y = 0; y < noise.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(noise.scanLine(y));
            for (int x = 0; x < noise.width(); ++x)
                line[x] = 0xFF000000u | random.generate();
        }
        ok = writer.AddFrame(noise, 100);
    }
    ok = ok && writer.Close();

    // The limit and the signal handler are restored before any QVERIFY, since a failing check
    // returns from the function at once.
    setrlimit(RLIMIT_FSIZE, &old);
    sigaction(SIGXFSZ, &previous, nullptr);

    QVERIFY(!ok);
    QVERIFY(!writer.ErrorString().isEmpty());
    // Only big.gif may remain, with no other file beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("big.gif")});
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before); // the earlier file is kept as it was
#else
    QSKIP("needs a file size limit");
#endif
}

// QTEST_MAIN supplies main, which runs every slot of tst_GifWriter.
QTEST_MAIN(tst_GifWriter)
#include "tst_gifwriter.moc"
