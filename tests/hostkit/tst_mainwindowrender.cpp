/*
 * Exercises the MainWindowRender C API for render windows, textures and picture sessions through a
 * Qt Test class. Handles come from the Create functions, and UpdateTextureData fills a texture
 * with pixels. A picture session binds a texture to a target rectangle, and AddPictureSession
 * attaches it to a window. ComposeRenderWindow then returns the window's picture as a QImage,
 * where unknown handles give a null image and uncovered pixels are opaque black. Most tests build
 * their objects, check composed pixels or live counts, then free sessions and textures and destroy
 * the window. GeteffectDuration's tick arithmetic is checked on its own, apart from any window.
 */
#include <MainWindowRender.h>

#include <QSet>
#include <QtTest>

namespace {

// Parameter array shared by every CreatePictureSession call in this file; only its last entry is
// non-zero, and no test varies it.
const int NoParams[6] = {0, 0, 0, 0, 0, 66};

// A texture filled with one colour (ARGB32, uploaded like a renderer does).
quint32 Texture(const QSize &size, QRgb colour)
{
    const quint32 texture = CreateTexture(size.width(), size.height());
    // ARGB32 rows are whole 32-bit pixels with no padding, so passing constBits with only width
    // and height describes the buffer exactly.
    QImage pixels(size, QImage::Format_ARGB32);
    pixels.fill(colour);
    UpdateTextureData(texture, pixels.constBits(), pixels.width(), pixels.height());
    return texture;
}

// The rectangle array is the target x, y, width and height in window coordinates, then a source
// rectangle at 0,0 covering the whole texture. For example, Session(t, QRect(10, 5, 10, 10),
// QSize(4, 4)) passes {10, 5, 10, 10, 0, 0, 4, 4}.
quint32 Session(quint32 texture, const QRect &target, const QSize &source)
{
    const int rect[8] = {target.x(), target.y(), target.width(), target.height(),
                         0,          0,          source.width(), source.height()};
    // The texture handle goes in by pointer, so the address of the local parameter is passed;
    // invalidSessionsGiveZero checks that a null pointer there gives 0.
    return CreatePictureSession(MWR_SESSION_TEXTURE_PICTURE, &texture, MWR_BYTES_PER_PIXEL, NoParams, rect,
                                MWR_FORMAT_ARGB32);
}

} // namespace

class tst_MainWindowRender : public QObject
{
    Q_OBJECT

private slots:
    void handlesAreNeverReused();
    void unknownHandlesAreIgnored();
    void invalidSessionsGiveZero_data();
    void invalidSessionsGiveZero();
    void composeDrawsSessionsInOrder();
    void textureDataOfAnotherSizeIsScaled();
    void keepAspectFitsTheTextureInside();
    void freedTextureShowsNothing();
    void windowAtAnOriginShowsOnlyItsPart();
    void sessionsLeaveWindows();
    void effectDuration_data();
    void effectDuration();
};

// Twenty create-and-free rounds must each yield handles never seen before, so a freed texture or
// session handle is not handed out again within these rounds.
void tst_MainWindowRender::handlesAreNeverReused()
{
    QSet<quint32> seen;
    const quint32 window = CreateRenderWindow(16, 16);
    QVERIFY(window != 0);
    seen.insert(window);
    for (int round = 0; round < 20; ++round) {
        const quint32 texture = CreateTexture(4, 4);
        const quint32 session = Session(texture, QRect(0, 0, 4, 4), QSize(4, 4));
        QVERIFY(texture != 0 && session != 0);
        // Textures and sessions are also compared with each other and with the window, which
        // checks that all three kinds draw from one handle space.
        QVERIFY(!seen.contains(texture) && !seen.contains(session) && texture != session);
        seen.insert(texture);
        seen.insert(session);
        FreePictureSession(session);
        FreeTexture(texture);
    }
    DestroyRenderWindow(window);
    // Destroying the window must not make its handle, or any earlier one, available to the next
    // window.
    QVERIFY(!seen.contains(CreateRenderWindow(16, 16)));
    // A zero or negative side gives handle 0, for textures and windows alike.
    QCOMPARE(CreateTexture(0, 5), 0u);
    QCOMPARE(CreateTexture(5, -1), 0u);
    QCOMPARE(CreateRenderWindow(0, 0), 0u);
}

// Every entry point gets an unknown handle, a handle of the wrong kind, null data, a zero width or
// a duplicate add. Afterwards the live counts, the window's session list and its composed pixels
// must all match what they were before.
void tst_MainWindowRender::unknownHandlesAreIgnored()
{
    const int textures = LiveTextureCount();
    const int sessions = LiveSessionCount();
    const quint32 window = CreateRenderWindow(8, 8);
    const quint32 texture = Texture(QSize(8, 8), qRgb(200, 0, 0));
    const quint32 session = Session(texture, QRect(0, 0, 8, 8), QSize(8, 8));
    AddPictureSession(window, session, 0);
    const QImage before = ComposeRenderWindow(window);

    // A value never returned by any Create call here, used wherever a handle is expected.
    const quint32 unknown = 0x7FFFFFF0u;
    const uchar pixel[4] = {1, 2, 3, 4};
    UpdateTextureData(unknown, pixel, 1, 1);
    UpdateTextureData(texture, nullptr, 8, 8);
    UpdateTextureData(texture, pixel, 0, 1);
    FreeTexture(0);
    FreeTexture(unknown);
    FreeTexture(session); // a session's handle is not a texture's
    FreePictureSession(unknown);
    // A texture handle where a session handle is expected, mirroring the call above.
    FreePictureSession(texture);
    AddPictureSession(unknown, session, 0);
    AddPictureSession(window, unknown, 0);
    // The second add of the same session must not list it twice: the window's count stays 1.
    AddPictureSession(window, session, 0); // already shown
    UpdatePictureSessionFillType(window, unknown, 1);
    // A fill type outside the named constants must leave the composed image as it was.
    UpdatePictureSessionFillType(window, session, 7);
    RemovePictureSession(unknown, session);
    RemovePictureSession(window, unknown);
    DestroyRenderWindow(unknown);

    QCOMPARE(LiveTextureCount(), textures + 1);
    QCOMPARE(LiveSessionCount(), sessions + 1);
    QCOMPARE(WindowSessionCount(window), 1);
    QCOMPARE(WindowSessionCount(unknown), 0);
    // QImage equality compares every pixel, so any call above that changed the window's picture
    // would fail here.
    QCOMPARE(ComposeRenderWindow(window), before);
    // An unknown window composes to a null image, not to a black one.
    QVERIFY(ComposeRenderWindow(unknown).isNull());

    FreePictureSession(session);
    FreeTexture(texture);
    DestroyRenderWindow(window);
    // Freeing the one session and the one texture brings both counts back to the baseline.
    QCOMPARE(LiveTextureCount(), textures);
    QCOMPARE(LiveSessionCount(), sessions);
}

// Each row breaks exactly one argument while keeping the others as in the valid rows. For example,
// "bytes per pixel" keeps kind 2 and ARGB32 but passes 3.
void tst_MainWindowRender::invalidSessionsGiveZero_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("bytesPerPixel");
    QTest::addColumn<uint>("format");
    QTest::addColumn<bool>("knownTexture");
    QTest::addColumn<QRect>("target");

    const QRect target(0, 0, 10, 10);
    QTest::newRow("kind") << 1 << 4 << uint(MWR_FORMAT_ARGB32) << true << target;
    QTest::newRow("bytes per pixel") << 2 << 3 << uint(MWR_FORMAT_ARGB32) << true << target;
    QTest::newRow("format") << 2 << 4 << 0xFF010202u << true << target;
    QTest::newRow("unknown texture") << 2 << 4 << uint(MWR_FORMAT_ARGB32) << false << target;
    QTest::newRow("empty rectangle") << 2 << 4 << uint(MWR_FORMAT_ARGB32) << true << QRect(0, 0, 0, 10);
    // A negative width is rejected like a zero one, even though the height is positive.
    QTest::newRow("negative rectangle") << 2 << 4 << uint(MWR_FORMAT_ARGB32) << true << QRect(5, 5, -3, 4);
}

void tst_MainWindowRender::invalidSessionsGiveZero()
{
    QFETCH(int, kind);
    QFETCH(int, bytesPerPixel);
    QFETCH(uint, format);
    QFETCH(bool, knownTexture);
    QFETCH(QRect, target);
    const int sessions = LiveSessionCount();
    // For the unknown-texture row the handle is created and freed at once, so it is a real handle
    // that no longer names a texture.
    quint32 texture = CreateTexture(4, 4);
    if (!knownTexture)
        FreeTexture(texture);
    // The source rectangle always covers the whole 4 x 4 texture, so only the target varies.
    const int rect[8] = {target.x(), target.y(), target.width(), target.height(), 0, 0, 4, 4};
    QCOMPARE(CreatePictureSession(kind, &texture, bytesPerPixel, NoParams, rect, format), 0u);
    // A null texture pointer or a null rectangle gives 0 in every row, independent of the broken
    // argument.
    QCOMPARE(CreatePictureSession(MWR_SESSION_TEXTURE_PICTURE, nullptr, 4, NoParams, rect, MWR_FORMAT_ARGB32),
             0u);
    QCOMPARE(
        CreatePictureSession(MWR_SESSION_TEXTURE_PICTURE, &texture, 4, NoParams, nullptr, MWR_FORMAT_ARGB32),
        0u);
    // No failed call may leave a session counted as live.
    QCOMPARE(LiveSessionCount(), sessions);
    FreeTexture(texture);
}

// Later sessions draw over earlier ones. Red is stretched over the left 20 x 20 and blue over
// (10,5) to (19,14). A never-filled texture covers the whole window last, and being transparent it
// leaves both colours visible.
void tst_MainWindowRender::composeDrawsSessionsInOrder()
{
    const quint32 window = CreateRenderWindow(40, 20);
    const quint32 red = Texture(QSize(10, 10), qRgb(255, 0, 0));
    const quint32 blue = Texture(QSize(4, 4), qRgb(0, 0, 255));
    const quint32 clear = CreateTexture(6, 6); // transparent until filled
    const quint32 below = Session(red, QRect(0, 0, 20, 20), QSize(10, 10));
    const quint32 above = Session(blue, QRect(10, 5, 10, 10), QSize(4, 4));
    const quint32 glass = Session(clear, QRect(0, 0, 40, 20), QSize(6, 6));
    AddPictureSession(window, below, 0);
    AddPictureSession(window, above, 0);
    AddPictureSession(window, glass, 0);
    QCOMPARE(WindowSessionCount(window), 3);

    QImage image = ComposeRenderWindow(window);
    QCOMPARE(image.size(), QSize(40, 20));
    QCOMPARE(image.pixel(0, 0), qRgb(255, 0, 0));
    QCOMPARE(image.pixel(19, 19), qRgb(255, 0, 0));
    // (10,5) lies inside both targets; blue shows because it was added after red.
    QCOMPARE(image.pixel(10, 5), qRgb(0, 0, 255));
    QCOMPARE(image.pixel(19, 14), qRgb(0, 0, 255));
    QCOMPARE(image.pixel(20, 10), qRgb(0, 0, 0)); // outside both: opaque black
    QCOMPARE(image.pixel(39, 0), qRgb(0, 0, 0));

    // The texture shows the pixels uploaded last, top row first.
    QImage pixels(4, 4, QImage::Format_ARGB32);
    // Only the top row of the upload is yellow. Blue's 10-pixel-tall target gives each of the 4
    // source rows about 2.5 window rows. Window row 5 is therefore yellow and row 12 green.
    pixels.fill(qRgb(0, 255, 0));
    for (int x = 0; x < 4; ++x)
        pixels.setPixel(x, 0, qRgb(255, 255, 0));
    UpdateTextureData(blue, pixels.constBits(), 4, 4);
    image = ComposeRenderWindow(window);
    QCOMPARE(image.pixel(12, 5), qRgb(255, 255, 0));
    QCOMPARE(image.pixel(12, 12), qRgb(0, 255, 0));

    for (quint32 session : {below, above, glass})
        FreePictureSession(session);
    for (quint32 texture : {red, blue, clear})
        FreeTexture(texture);
    DestroyRenderWindow(window);
}

// The texture was created 10 x 10, and its session's source rectangle says 10 x 10. Uploading 2 x
// 1 pixels still fills the whole target, with the left half red and the right half blue in every
// row.
void tst_MainWindowRender::textureDataOfAnotherSizeIsScaled()
{
    const quint32 window = CreateRenderWindow(10, 10);
    const quint32 texture = Texture(QSize(10, 10), qRgb(255, 255, 255));
    const quint32 session = Session(texture, QRect(0, 0, 10, 10), QSize(10, 10));
    AddPictureSession(window, session, 0);
    QImage half(2, 1, QImage::Format_ARGB32);
    half.setPixel(0, 0, qRgb(255, 0, 0));
    half.setPixel(1, 0, qRgb(0, 0, 255));
    UpdateTextureData(texture, half.constBits(), 2, 1);
    const QImage image = ComposeRenderWindow(window);
    QCOMPARE(image.pixel(0, 0), qRgb(255, 0, 0));
    QCOMPARE(image.pixel(0, 9), qRgb(255, 0, 0));
    QCOMPARE(image.pixel(9, 9), qRgb(0, 0, 255));
    FreePictureSession(session);
    FreeTexture(texture);
    DestroyRenderWindow(window);
}

// A 10 x 10 texture in a 40 x 20 target. Keeping the aspect fits a 20 x 20 square centred at
// columns 10 to 29. Columns 2 and 37 become black bars, while (11,0) and (28,19) stay green.
void tst_MainWindowRender::keepAspectFitsTheTextureInside()
{
    const quint32 window = CreateRenderWindow(40, 20);
    const quint32 texture = Texture(QSize(10, 10), qRgb(0, 200, 0));
    const quint32 session = Session(texture, QRect(0, 0, 40, 20), QSize(10, 10));
    AddPictureSession(window, session, 0);
    // Before any fill type is set, the texture is stretched over the full target, so column 2 is
    // green.
    QCOMPARE(ComposeRenderWindow(window).pixel(2, 10), qRgb(0, 200, 0)); // stretched by default

    UpdatePictureSessionFillType(window, session, MWR_FILL_KEEP_ASPECT);
    QImage image = ComposeRenderWindow(window);
    QCOMPARE(image.pixel(2, 10), qRgb(0, 0, 0));
    QCOMPARE(image.pixel(37, 10), qRgb(0, 0, 0));
    QCOMPARE(image.pixel(11, 0), qRgb(0, 200, 0));
    QCOMPARE(image.pixel(28, 19), qRgb(0, 200, 0));

    // Switching back to stretch fills the bars again.
    UpdatePictureSessionFillType(window, session, MWR_FILL_STRETCH);
    QCOMPARE(ComposeRenderWindow(window).pixel(2, 10), qRgb(0, 200, 0));
    FreePictureSession(session);
    FreeTexture(texture);
    DestroyRenderWindow(window);
}

// After its texture is freed, the session stays attached and the window keeps its size, but the
// session draws nothing and leaves opaque black.
void tst_MainWindowRender::freedTextureShowsNothing()
{
    const quint32 window = CreateRenderWindow(8, 8);
    const quint32 texture = Texture(QSize(8, 8), qRgb(9, 99, 199));
    const quint32 session = Session(texture, QRect(0, 0, 8, 8), QSize(8, 8));
    AddPictureSession(window, session, 0);
    FreeTexture(texture);
    const QImage image = ComposeRenderWindow(window);
    QCOMPARE(image.size(), QSize(8, 8));
    QCOMPARE(image.pixel(4, 4), qRgb(0, 0, 0));
    QCOMPARE(WindowSessionCount(window), 1);
    FreePictureSession(session);
    DestroyRenderWindow(window);
}

// The window covers screen x 16383 to 16385 and y 16383 to 16384. Session a, at the window's
// origin and 2 x 1, fills image (0,0) and (1,0). Session b starts one row lower and one column
// left, so only image row 1 falls inside it. That leaves (2,0) covered by neither and black.
void tst_MainWindowRender::windowAtAnOriginShowsOnlyItsPart()
{
    // A far corner of a large screen: the window is as small as the part it shows.
    const quint32 window = CreateRenderWindowAt(16383, 16383, 3, 2);
    const quint32 inside = Texture(QSize(2, 1), qRgb(255, 0, 0));
    const quint32 across = Texture(QSize(4, 4), qRgb(0, 0, 255));
    const quint32 a = Session(inside, QRect(16383, 16383, 2, 1), QSize(2, 1));
    const quint32 b = Session(across, QRect(16382, 16384, 4, 4), QSize(4, 4));
    AddPictureSession(window, a, 0);
    AddPictureSession(window, b, 0);
    const QImage image = ComposeRenderWindow(window);
    QCOMPARE(image.size(), QSize(3, 2));
    QCOMPARE(image.pixel(0, 0), qRgb(255, 0, 0));
    QCOMPARE(image.pixel(1, 0), qRgb(255, 0, 0));
    QCOMPARE(image.pixel(2, 0), qRgb(0, 0, 0));
    QCOMPARE(image.pixel(0, 1), qRgb(0, 0, 255));
    QCOMPARE(image.pixel(2, 1), qRgb(0, 0, 255));
    FreePictureSession(a);
    FreePictureSession(b);
    FreeTexture(inside);
    FreeTexture(across);
    DestroyRenderWindow(window);
    // A zero width gives 0 even when an origin is given.
    QCOMPARE(CreateRenderWindowAt(5, 5, 0, 3), 0u);
}

// One session can be shown in two windows. Removing it from a window detaches it only there, while
// freeing it detaches it everywhere.
void tst_MainWindowRender::sessionsLeaveWindows()
{
    const int sessions = LiveSessionCount();
    const quint32 first = CreateRenderWindow(8, 8);
    const quint32 second = CreateRenderWindow(8, 8);
    const quint32 texture = Texture(QSize(8, 8), qRgb(255, 255, 255));
    const quint32 a = Session(texture, QRect(0, 0, 8, 8), QSize(8, 8));
    const quint32 b = Session(texture, QRect(0, 0, 4, 4), QSize(8, 8));
    AddPictureSession(first, a, 0);
    AddPictureSession(first, b, 0);
    AddPictureSession(second, b, 0);
    QCOMPARE(LiveSessionCount(), sessions + 2);

    RemovePictureSession(first, a);
    QCOMPARE(WindowSessionCount(first), 1);
    // After a is removed, only b's 4 x 4 corner is drawn, so (6,6) is black.
    QCOMPARE(ComposeRenderWindow(first).pixel(6, 6), qRgb(0, 0, 0));
    QCOMPARE(LiveSessionCount(), sessions + 2); // removed, not freed

    // Freeing b must drop it from both windows it was added to.
    FreePictureSession(b);
    QCOMPARE(WindowSessionCount(first), 0);
    QCOMPARE(WindowSessionCount(second), 0);
    QCOMPARE(LiveSessionCount(), sessions + 1);

    DestroyRenderWindow(first);
    // Adding a live session to a destroyed window's handle attaches nothing.
    AddPictureSession(first, a, 0);
    QCOMPARE(WindowSessionCount(first), 0);
    FreePictureSession(a);
    FreeTexture(texture);
    DestroyRenderWindow(second);
    // The live count starts counting before either session was made, so it checks both frees.
    QCOMPARE(LiveSessionCount(), sessions);
}

// The expected value is ticks times 33, with the ticks taken from the row name. 101 pixels at 5 a
// tick is 20.2 ticks, rounded up to 21. 10 pixels at 3 a tick rounds up to 4. Speed indexes below
// 0 or above 8 count as the nearest end. The last row's 2,000,000,000 pixels at 5 ticks each,
// times 33, far exceeds the int range, so the result is clamped to its maximum.
void tst_MainWindowRender::effectDuration_data()
{
    QTest::addColumn<int>("distance");
    QTest::addColumn<int>("effect");
    QTest::addColumn<int>("speedIndex");
    QTest::addColumn<int>("expected");

    QTest::newRow("normal speed: a pixel a tick") << 100 << 26 << 4 << 100 * 33;
    QTest::newRow("fastest: 5 pixels a tick") << 100 << 26 << 8 << 20 * 33;
    QTest::newRow("fastest, a partial last tick") << 101 << 26 << 8 << 21 * 33;
    QTest::newRow("speed 7: 3 pixels a tick") << 10 << 26 << 6 << 4 * 33;
    QTest::newRow("speed 4: a pixel every 2 ticks") << 100 << 26 << 3 << 200 * 33;
    QTest::newRow("slowest: a pixel every 5 ticks") << 100 << 26 << 0 << 500 * 33;
    QTest::newRow("below the range counts as slowest") << 100 << 26 << -6 << 500 * 33;
    QTest::newRow("above the range counts as fastest") << 100 << 26 << 40 << 20 * 33;
    QTest::newRow("no distance") << 0 << 26 << 4 << 0;
    QTest::newRow("negative distance") << -50 << 26 << 4 << 0;
    QTest::newRow("another effect") << 100 << 25 << 4 << 0;
    QTest::newRow("huge distance saturates") << 2000000000 << 26 << 0 << std::numeric_limits<int>::max();
}

void tst_MainWindowRender::effectDuration()
{
    QFETCH(int, distance);
    QFETCH(int, effect);
    QFETCH(int, speedIndex);
    QFETCH(int, expected);
    QCOMPARE(GeteffectDuration(distance, 32, effect, speedIndex), expected);
}

QTEST_MAIN(tst_MainWindowRender)
#include "tst_mainwindowrender.moc"
