// From the program's screen to the sign's LEDs: the chain through each wiring and panel grid, the
// colour order, the universes the chain is cut into, and the correction for LEDs.
#include "ColourCorrector.h"
#include "E131Encoder.h"
#include "PixelMapper.h"
#include "SignProfile.h"
#include "UniverseLayout.h"

#include <QtTest>

using Wiring = PanelWiring;
using IndexList = QVector<int>;
using WiringList = QVector<PanelWiring>;
// Registers the vector of wirings as a metatype so that QTest::addColumn<WiringList> and QFETCH
// can carry it as a column of chain_data.
Q_DECLARE_METATYPE(WiringList)

namespace {

// Sets only the three wiring fields that the chain cases vary; any other member of PanelWiring
// keeps its default.
PanelWiring Wire(Wiring::Direction direction, Wiring::Corner start, bool serpentine)
{
    PanelWiring w;
    w.direction = direction;
    w.start = start;
    w.serpentine = serpentine;
    return w;
}

// A frame whose pixel at index i (y * width + x) is (i, 2i, 255 - i): every pixel tells where
// it came from.
QImage NumberedFrame(int width, int height)
{
    // Format_RGB32 has no alpha, so the numbered colours reach the mapper without any blending.
    QImage frame(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int i = y * width + x;
            // For example, i = 5 gives (5, 10, 250). Red wraps at 256, so a pixel names its source
            // uniquely only on signs under 256 pixels; the chain cases have at most 16.
            frame.setPixel(x, y, qRgb(i % 256, (2 * i) % 256, 255 - i % 256));
        }
    }
    return frame;
}

} // namespace

// Each slot is a Qt Test function. A slot ending in _data supplies the rows that the slot of the
// same name runs once each.
class tst_streamMapping : public QObject
{
    Q_OBJECT

private slots:
    void chain_data();
    void chain();
    void colourOrder_data();
    void colourOrder();
    void frameOfOtherSizeIsRefused();
    void transparentShowsAsBlack_data();
    void transparentShowsAsBlack();
    void paddedRowsAreSkipped();

    void universes_data();
    void universes();
    void twoUniversesLeaveLastChannelsUnused();

    void correction_data();
    void correction();
    void budgetScalesWholeFrame();
    void frameInsideBudgetIsKept();
    void correctionInTheMappingPass();
};

void tst_streamMapping::chain_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("panelColumns");
    QTest::addColumn<int>("panelRows");
    QTest::addColumn<WiringList>("panels");
    QTest::addColumn<IndexList>("chain");

    using D = Wiring::Direction;
    using C = Wiring::Corner;
    // A 3x2 sign:   0 1 2
    //               3 4 5
    struct Case
    {
        const char *name;
        D direction;
        C corner;
        bool serpentine;
        IndexList chain;
    };
    // Trace of "columns top-left serpentine": column 0 runs down (0, 3), column 1 runs back up (4,
    // 1), and column 2 runs down again (2, 5).
    const Case cases[] = {
        {"rows top-left", D::Rows, C::TopLeft, false, {0, 1, 2, 3, 4, 5}},
        {"rows top-left serpentine", D::Rows, C::TopLeft, true, {0, 1, 2, 5, 4, 3}},
        {"rows top-right", D::Rows, C::TopRight, false, {2, 1, 0, 5, 4, 3}},
        {"rows top-right serpentine", D::Rows, C::TopRight, true, {2, 1, 0, 3, 4, 5}},
        {"rows bottom-left", D::Rows, C::BottomLeft, false, {3, 4, 5, 0, 1, 2}},
        {"rows bottom-left serpentine", D::Rows, C::BottomLeft, true, {3, 4, 5, 2, 1, 0}},
        {"rows bottom-right", D::Rows, C::BottomRight, false, {5, 4, 3, 2, 1, 0}},
        {"rows bottom-right serpentine", D::Rows, C::BottomRight, true, {5, 4, 3, 0, 1, 2}},
        {"columns top-left", D::Columns, C::TopLeft, false, {0, 3, 1, 4, 2, 5}},
        {"columns top-left serpentine", D::Columns, C::TopLeft, true, {0, 3, 4, 1, 2, 5}},
        {"columns top-right", D::Columns, C::TopRight, false, {2, 5, 1, 4, 0, 3}},
        {"columns top-right serpentine", D::Columns, C::TopRight, true, {2, 5, 4, 1, 0, 3}},
        {"columns bottom-left", D::Columns, C::BottomLeft, false, {3, 0, 4, 1, 5, 2}},
        {"columns bottom-left serpentine", D::Columns, C::BottomLeft, true, {3, 0, 1, 4, 5, 2}},
        {"columns bottom-right", D::Columns, C::BottomRight, false, {5, 2, 4, 1, 3, 0}},
        {"columns bottom-right serpentine", D::Columns, C::BottomRight, true, {5, 2, 1, 4, 3, 0}},
    };
    // Each single-panel case runs on the 3x2 sign as a 1x1 panel grid. In the multi-panel rows
    // below, each panel is walked in its own corner and direction, and panels follow one another
    // row by row. In the 2x1 case the second panel (picture columns 2 and 3), wired as serpentine
    // columns, gives 2, 6, then 7, 3.
    for (const Case &c : cases)
        QTest::newRow(c.name) << 3 << 2 << 1 << 1 << WiringList{Wire(c.direction, c.corner, c.serpentine)}
                              << c.chain;

    // Two 2x2 panels side by side on a 4x2 sign:   0 1 | 2 3
    //                                              4 5 | 6 7
    QTest::newRow("2x1 panels, rows then serpentine columns")
        << 4 << 2 << 2 << 1
        << WiringList{Wire(D::Rows, C::TopLeft, false), Wire(D::Columns, C::TopLeft, true)}
        << IndexList{0, 1, 4, 5, 2, 6, 7, 3};
    // Four 2x2 panels on a 4x4 sign, chained row by row from the top left.
    //    0  1 |  2  3
    //    4  5 |  6  7
    //   ------+------
    //    8  9 | 10 11
    //   12 13 | 14 15
    QTest::newRow("2x2 panels, each wired its own way")
        << 4 << 4 << 2 << 2
        << WiringList{Wire(D::Rows, C::TopLeft, false), Wire(D::Rows, C::BottomRight, false),
                      Wire(D::Columns, C::TopLeft, false), Wire(D::Rows, C::TopLeft, true)}
        << IndexList{0, 1, 4, 5, 7, 6, 3, 2, 8, 12, 9, 13, 10, 11, 15, 14};
    // A panel grid of one row of columns-wired strips, as tall signs are built.
    QTest::newRow("1x2 panels, columns from the bottom")
        << 2 << 4 << 1 << 2
        << WiringList{Wire(D::Columns, C::BottomLeft, false), Wire(D::Columns, C::BottomLeft, false)}
        << IndexList{2, 0, 3, 1, 6, 4, 7, 5};
}

// Builds a profile from the grid and the wirings, then checks it two ways. SourceOf(i) must name
// the expected picture pixel for LED i. The mapped bytes must agree, because the triple at LED i
// carries the numbered colour of the pixel it came from.
void tst_streamMapping::chain()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, panelColumns);
    QFETCH(int, panelRows);
    QFETCH(WiringList, panels);
    QFETCH(IndexList, chain);

    SignProfile profile = SignProfile::Plain(width, height);
    profile.panelColumns = panelColumns;
    profile.panelRows = panelRows;
    profile.panels = panels;
    QString error;
    // The profile has to pass Validate before a mapper is built from it; QVERIFY2 prints the
    // refusal text if it fails.
    QVERIFY2(profile.Validate(&error), qPrintable(error));
    const PixelMapper mapper(profile);
    // One LED per picture pixel, so the count equals width * height.
    QCOMPARE(mapper.PixelCount(), chain.size());

    QByteArray pixels;
    QVERIFY(mapper.Map(NumberedFrame(width, height), &pixels, &error));
    QCOMPARE(pixels.size(), chain.size() * 3);
    for (int i = 0; i < chain.size(); ++i) {
        QCOMPARE(mapper.SourceOf(i), chain[i]);
        // The uchar casts mirror the % 256 in NumberedFrame; with at most 16 pixels here no value
        // wraps.
        QCOMPARE(static_cast<uchar>(pixels[3 * i]), uchar(chain[i]));
        QCOMPARE(static_cast<uchar>(pixels[3 * i + 1]), uchar(2 * chain[i]));
        QCOMPARE(static_cast<uchar>(pixels[3 * i + 2]), uchar(255 - chain[i]));
    }
}

void tst_streamMapping::colourOrder_data()
{
    QTest::addColumn<QString>("order");
    QTest::addColumn<QByteArray>("bytes");
    // The picture's (10, 20, 30) as each order sends it.
    QTest::newRow("RGB") << "RGB" << QByteArray("\x0a\x14\x1e");
    QTest::newRow("GRB") << "GRB" << QByteArray("\x14\x0a\x1e");
    QTest::newRow("BRG") << "BRG" << QByteArray("\x1e\x0a\x14");
    QTest::newRow("RBG") << "RBG" << QByteArray("\x0a\x1e\x14");
    QTest::newRow("GBR") << "GBR" << QByteArray("\x14\x1e\x0a");
    QTest::newRow("BGR") << "BGR" << QByteArray("\x1e\x14\x0a");
}

void tst_streamMapping::colourOrder()
{
    QFETCH(QString, order);
    QFETCH(QByteArray, bytes);
    SignProfile profile = SignProfile::Plain(2, 1);
    // ParseColourOrder writes into profile.colourOrder and reports whether it knew the text.
    // ColourOrderName must give the same text back, so parsing and naming round-trip.
    QVERIFY(SignProfile::ParseColourOrder(order, &profile.colourOrder));
    QCOMPARE(profile.ColourOrderName(), order);
    QImage frame(2, 1, QImage::Format_RGB32);
    frame.fill(qRgb(10, 20, 30));
    QByteArray pixels;
    QString error;
    QVERIFY(PixelMapper(profile).Map(frame, &pixels, &error));
    // The sign is two pixels of the same colour, so the chain is the three ordered bytes twice.
    QCOMPARE(pixels, bytes + bytes);
}

void tst_streamMapping::frameOfOtherSizeIsRefused()
{
    const PixelMapper mapper(SignProfile::Plain(64, 32));
    QByteArray pixels;
    QString error;
    // A frame that differs from the sign in size is refused, and the error names the frame's size
    // first, then the sign's.
    QVERIFY(!mapper.Map(QImage(128, 32, QImage::Format_RGB32), &pixels, &error));
    QCOMPARE(error, QStringLiteral("the frame is 128x32 pixels, the sign 64x32"));
    // A null image counts as a frame of the wrong size too; only the false result is checked here,
    // not the text.
    QVERIFY(!mapper.Map(QImage(), &pixels, &error));
}

void tst_streamMapping::transparentShowsAsBlack_data()
{
    QTest::addColumn<QImage::Format>("format");
    QTest::newRow("ARGB32, the engine's") << QImage::Format_ARGB32;
    QTest::newRow("premultiplied") << QImage::Format_ARGB32_Premultiplied;
    QTest::newRow("RGBA8888") << QImage::Format_RGBA8888;
    QTest::newRow("RGBA64") << QImage::Format_RGBA64;
}

void tst_streamMapping::transparentShowsAsBlack()
{
    QFETCH(QImage::Format, format);
    // The pixels are drawn in ARGB32 and only then converted, so every format starts from the same
    // colours and alphas.
    QImage frame(3, 1, QImage::Format_ARGB32);
    frame.setPixel(0, 0, qRgba(200, 100, 50, 0));
    frame.setPixel(1, 0, qRgba(200, 100, 50, 255));
    frame.setPixel(2, 0, qRgba(200, 100, 50, 51)); // a fifth
    frame = frame.convertToFormat(format);
    QByteArray pixels;
    QString error;
    QVERIFY(PixelMapper(SignProfile::Plain(3, 1)).Map(frame, &pixels, &error));
    // Alpha 0 gives black whatever colour is stored under it, and alpha 255 passes (200, 100, 50)
    // unchanged.
    QCOMPARE(pixels.left(6), QByteArray("\0\0\0\xc8\x64\x32", 6));
    // Alpha 51 is a fifth of 255, so blending against black gives 200 / 5 = 40, 20 and 10. One
    // step of rounding is allowed, since the conversions to premultiplied and 16-bit formats can
    // introduce it.
    QVERIFY(qAbs(int(uchar(pixels[6])) - 40) <= 1);
    QVERIFY(qAbs(int(uchar(pixels[7])) - 20) <= 1);
    QVERIFY(qAbs(int(uchar(pixels[8])) - 10) <= 1);
}

void tst_streamMapping::paddedRowsAreSkipped()
{
    // A frame wrapped around a buffer whose rows are longer than the picture.
    QVector<QRgb> buffer(5 * 2, qRgb(9, 9, 9));
    buffer[0] = qRgb(1, 1, 1);
    buffer[2] = qRgb(2, 2, 2);
    buffer[5] = qRgb(3, 3, 3);
    buffer[7] = qRgb(4, 4, 4);
    // The image wraps the vector without copying it, with 20 bytes per line (5 pixels of 4 bytes)
    // and a width of 3. Row 1 therefore begins at buffer[5], and buffer[3], [4], [8] and [9] are
    // padding the mapper must step over.
    const QImage frame(reinterpret_cast<const uchar *>(buffer.constData()), 3, 2, 5 * 4,
                       QImage::Format_RGB32);
    QByteArray pixels;
    QString error;
    QVERIFY(PixelMapper(SignProfile::Plain(3, 2)).Map(frame, &pixels, &error));
    // Row 0 reads buffer[0..2] as 1, 9, 2 and row 1 reads buffer[5..7] as 3, 9, 4. A mapper that
    // stepped by width instead of bytesPerLine would read the padding 9s.
    QCOMPARE(pixels, QByteArray("\x01\x01\x01\x09\x09\x09\x02\x02\x02\x03\x03\x03\x09\x09\x09\x04\x04\x04"));
}

void tst_streamMapping::universes_data()
{
    QTest::addColumn<int>("pixels");
    QTest::addColumn<int>("startChannel");
    QTest::addColumn<int>("perUniverse");
    QTest::addColumn<IndexList>("pixelsIn"); // pixels in each universe
    // 170 pixels fill 510 of a universe's 512 channels; one pixel more would need 513.
    QTest::newRow("170: one full universe") << 170 << 1 << 170 << IndexList{170};
    QTest::newRow("171: the last pixel in the next") << 171 << 1 << 170 << IndexList{170, 1};
    QTest::newRow("512 pixels") << 512 << 1 << 170 << IndexList{170, 170, 170, 2};
    // Start channel 4 leaves channels 1 to 3 empty, so (512 - 3) / 3 = 169 pixels fit. Later
    // universes begin at channel 1 and hold the full 170.
    QTest::newRow("start channel 4: 169 fit") << 340 << 4 << 170 << IndexList{169, 170, 1};
    // Channels 510 to 512 hold exactly one pixel, and the other four go on to universe 1.
    QTest::newRow("start channel 510: one fits") << 5 << 510 << 170 << IndexList{1, 4};
    // A per-universe count below 170 caps each universe even though more would fit.
    QTest::newRow("100 a universe") << 250 << 1 << 100 << IndexList{100, 100, 50};
}

void tst_streamMapping::universes()
{
    QFETCH(int, pixels);
    QFETCH(int, startChannel);
    QFETCH(int, perUniverse);
    QFETCH(IndexList, pixelsIn);
    // A single-row profile, so the pixel count is simply the width.
    SignProfile profile = SignProfile::Plain(pixels, 1);
    profile.startChannel = startChannel;
    profile.pixelsPerUniverse = perUniverse;
    const UniverseLayout layout(profile);
    QCOMPARE(layout.UniverseCount(), pixelsIn.size());
    // The pixels are filled with 0x55 so that the zero bytes before the start channel stand apart
    // from pixel data.
    const QByteArray chain(pixels * 3, '\x55');
    const QVector<UniverseLayout::Universe> universes = layout.Split(chain);
    int first = 0;
    for (int u = 0; u < pixelsIn.size(); ++u) {
        QCOMPARE(layout.FirstPixel(u), first);
        QCOMPARE(layout.PixelsIn(u), pixelsIn[u]);
        // Only universe 0 is prefixed with startChannel - 1 zero bytes; every later universe
        // starts at its channel 1.
        const int offset = u == 0 ? startChannel - 1 : 0;
        QCOMPARE(universes[u].index, u);
        QCOMPARE(universes[u].channels, QByteArray(offset, '\0') + QByteArray(pixelsIn[u] * 3, '\x55'));
        QVERIFY(universes[u].channels.size() <= 512);
        first += pixelsIn[u];
    }
}

void tst_streamMapping::twoUniversesLeaveLastChannelsUnused()
{
    // 180 pixels: 170 in the first universe (channels 1 to 510), 10 in the second.
    const SignProfile profile = SignProfile::Plain(18, 10);
    // With the Plain wiring, pixel (x, y) is chain index y * 18 + x: (15, 9) is 177, (7, 9) is 169
    // and (8, 9) is 170.
    QImage frame(18, 10, QImage::Format_RGB32);
    frame.fill(Qt::black);
    frame.setPixel(15, 9, qRgb(1, 2, 3)); // pixel 177
    frame.setPixel(7, 9, qRgb(4, 5, 6));  // pixel 169: the first universe's last
    frame.setPixel(8, 9, qRgb(7, 8, 9));  // pixel 170: the second universe's first
    QByteArray chain;
    QString error;
    QVERIFY(PixelMapper(profile).Map(frame, &chain, &error));
    const QVector<UniverseLayout::Universe> universes = UniverseLayout(profile).Split(chain);
    QCOMPARE(universes.size(), 2);

    E131Encoder::Source source;
    // A default Source and no options argument; only the DMP part of each packet is inspected.
    const QByteArray first = E131Encoder::Data(source, 1, 0, universes[0].channels);
    const QByteArray second = E131Encoder::Data(source, 2, 0, universes[1].channels);
    // 510 values and the start code: channels 511 and 512 are not sent.
    QCOMPARE(first.size(), 126 + 510);
    // The property value count 0x01ff = 511 is the 510 values plus the start code.
    QCOMPARE(first.mid(123, 2), QByteArray("\x01\xff", 2));
    // Pixel 169 sits at channel offset 169 * 3 = 507, the last triple of universe 0.
    QCOMPARE(first.mid(126 + 507, 3), QByteArray("\x04\x05\x06"));
    QCOMPARE(second.size(), 126 + 30);
    QCOMPARE(second.mid(126, 3), QByteArray("\x07\x08\x09"));
    // Pixel 177 is 177 - 170 = 7 pixels into universe 1, so it starts at offset 7 * 3 = 21.
    QCOMPARE(second.mid(126 + 7 * 3, 3), QByteArray("\x01\x02\x03"));
}

void tst_streamMapping::correction_data()
{
    QTest::addColumn<double>("gamma");
    QTest::addColumn<int>("brightness");
    QTest::addColumn<int>("in");
    QTest::addColumn<int>("out");
    QTest::newRow("linear keeps values") << 1.0 << 100 << 128 << 128;
    QTest::newRow("2.2 at half") << 2.2 << 100 << 128 << 56; // 255 * (128/255)^2.2 = 55.98
    QTest::newRow("2.2 keeps full") << 2.2 << 100 << 255 << 255;
    QTest::newRow("2.2 keeps black") << 2.2 << 100 << 0 << 0;
    QTest::newRow("2.8 at half") << 2.8 << 100 << 128 << 37; // 36.6
    QTest::newRow("half brightness") << 1.0 << 50 << 128 << 64;
    // Brightness scales after gamma: 255 * 1 * 0.25 = 63.75, rounded to 64.
    QTest::newRow("2.2 and 25%") << 2.2 << 25 << 255 << 64; // 63.75
    QTest::newRow("off") << 2.2 << 0 << 255 << 0;
}

void tst_streamMapping::correction()
{
    QFETCH(double, gamma);
    QFETCH(int, brightness);
    QFETCH(int, in);
    QFETCH(int, out);
    SignProfile profile = SignProfile::Plain(1, 1);
    profile.gamma = gamma;
    profile.brightnessPercent = brightness;
    const ColourCorrector corrector(profile);
    // Corrected maps one byte. Apply corrects a buffer in place and returns the factor it dimmed
    // the frame by, which is 1.0 for this single pixel.
    QCOMPARE(int(corrector.Corrected(uchar(in))), out);
    QByteArray pixel(3, static_cast<char>(in));
    QCOMPARE(corrector.Apply(&pixel), 1.0);
    QCOMPARE(pixel, QByteArray(3, static_cast<char>(out)));
}

void tst_streamMapping::budgetScalesWholeFrame()
{
    // Ten white pixels at 20 mA a channel draw 600 mA; the supply gives 0.3 A.
    SignProfile profile = SignProfile::Plain(11, 1);
    // Gamma 1.0 keeps correction from moving values, so only the budget changes them.
    profile.gamma = 1.0;
    profile.milliampsPerChannel = 20;
    profile.supplyAmps = 0.3;
    const ColourCorrector corrector(profile);
    QByteArray pixels = QByteArray(30, '\xff') + QByteArray("\xc8\x64\x00", 3);
    const double before = corrector.EstimateMilliamps(pixels);
    // Each channel draws milliampsPerChannel * value / 255. The ten whites draw 30 * 20 = 600 mA,
    // and the orange draws (200 + 100) / 255 * 20 ≈ 23.5 mA.
    QCOMPARE(before, 600.0 + (200 + 100) / 255.0 * 20);
    // The budget is 300 mA, so the factor is about 300 / 623.5 ≈ 0.48, which puts white near 255 *
    // 0.48 ≈ 123.
    const double factor = corrector.Apply(&pixels);
    QVERIFY(factor < 1.0);
    QVERIFY2(corrector.EstimateMilliamps(pixels) <= 300.0,
             qPrintable(QString::number(corrector.EstimateMilliamps(pixels))));
    // Not clipped at the top but dimmed as a whole: the white and the orange keep their balance.
    QVERIFY(corrector.EstimateMilliamps(pixels) > 295.0);
    const int white = static_cast<uchar>(pixels[0]);
    QVERIFY(white > 120 && white < 130);
    QCOMPARE(pixels.left(30), QByteArray(30, static_cast<char>(white)));
    const int red = static_cast<uchar>(pixels[30]);
    const int green = static_cast<uchar>(pixels[31]);
    // The orange scales to about (96, 48, 0), keeping red at twice green.
    QVERIFY(qAbs(red - 2 * green) <= 1);
    QCOMPARE(int(static_cast<uchar>(pixels[32])), 0);
}

void tst_streamMapping::frameInsideBudgetIsKept()
{
    SignProfile profile = SignProfile::Plain(10, 1);
    profile.gamma = 1.0;
    // A frame drawing exactly the budget is kept, so the limit is inclusive.
    profile.supplyAmps = 0.6; // exactly what ten white pixels draw at 20 mA
    QByteArray pixels(30, '\xff');
    QCOMPARE(ColourCorrector(profile).Apply(&pixels), 1.0);
    QCOMPARE(pixels, QByteArray(30, '\xff'));
    // No limit: a frame far above any budget is left alone.
    profile.supplyAmps = 0;
    QByteArray bright(30000, '\xff');
    QCOMPARE(ColourCorrector(profile).Apply(&bright), 1.0);
    QCOMPARE(bright, QByteArray(30000, '\xff'));
}

void tst_streamMapping::correctionInTheMappingPass()
{
    // What a session sends: mapped and corrected in one pass, then held to the budget. It must
    // equal the two steps one after the other.
    SignProfile profile = SignProfile::Plain(16, 8);
    profile.panels[0].serpentine = true;
    QVERIFY(SignProfile::ParseColourOrder(QStringLiteral("BRG"), &profile.colourOrder));
    profile.brightnessPercent = 70;
    profile.supplyAmps = 0.4;
    QImage frame(16, 8, QImage::Format_ARGB32);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 16; ++x)
            frame.setPixel(x, y, qRgba(x * 16, y * 32, (x * y * 7) % 256, (x + y) % 3 == 0 ? 128 : 255));
    }
    const PixelMapper mapper(profile);
    const ColourCorrector corrector(profile);
    QByteArray stepwise;
    QString error;
    QVERIFY(mapper.Map(frame, &stepwise, &error));
    const double factor = corrector.Apply(&stepwise);
    QVERIFY(factor < 1.0); // the budget is part of what is compared
    QByteArray fused;
    // sum starts at zero and is passed to the fused Map along with the corrector's table; Limit
    // then uses it in place of a fresh estimate.
    quint32 sum = 0;
    QVERIFY(mapper.Map(frame, &fused, &error, &corrector.Table(), &sum));
    // The fused path has to dim by exactly the factor that the stepwise Apply chose.
    QCOMPARE(corrector.Limit(&fused, sum), factor);
    QCOMPARE(fused, stepwise);
}

QTEST_APPLESS_MAIN(tst_streamMapping)
#include "tst_streamMapping.moc"
