// The brush and pen of the characters, read back from the painter and from frame pixels.
#include "NodeFixture.h"

#include "AttributeKeys.h"
#include "CharacterFill.h"
#include "EffectSteps.h"
#include "animationRealization.h"

#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

using namespace Ro::RNodeAnimationText;
using TestSupport::NodeFixture;

// Each slot builds a FillFixture, calls ApplyCharacterPaint for a character, then reads the pen
// and brush back from the begun painter or samples pixels of the drawn frame.
class tst_characterFill : public QObject
{
    Q_OBJECT

private slots:
    void plainColour_data();
    void plainColour();
    void coloursAreThePlayValues();
    void gradientStops_data();
    void gradientStops();
    void gradientPen();
    void hollowGradient();
    void pictureIsCentredVertically_data();
    void pictureIsCentredVertically();
    void hollowPicture();
    void priority_data();
    void priority();
    void dazzleWithoutChoiceDrawsThinBlackOutlines();
    void missingPictureDrawsNothing();
    void inactivePainterIsLeftAlone();
};

namespace {

// These flags are written to the node by FillFixture. The defaults give dazzle on with no
// gradient, picture or hollow.
struct Fill
{
    int dazzle = 1;
    int gradient = 0;
    // Gradient shape: 0 linear, 1 radial, 2 conical, as gradientStops_data shows. priority_data
    // shows that 3, 5 and -1 select no gradient.
    int kind = 0;
    int picture = 0;
    int hollow = 0;
};

// A node with the text "I" (a plain bar, easy to sample) and the given fill, played by an engine
// whose painter is begun on its frame.
class FillFixture
{
public:
    // The engine is initialised and started in the constructor, so the picture and paint settings
    // are in place before any test reads them. The painter is only begun by Begin.
    explicit FillFixture(const Fill &fill, const QString &picturePath = QString(), QSize area = QSize(64, 64))
        : fixture(area)
    {
        node = fixture.AddNode();
        NodeFixture::SetText(node, QStringLiteral("I"), NodeFixture::TestFont(48), QColor(10, 200, 30));
        node->SetAttribute(Attr::CheckNeonBg, 0);
        node->SetAttribute(Attr::CheckDazzle, fill.dazzle);
        node->SetAttribute(Attr::CheckColorGradient, fill.gradient);
        node->SetAttribute(Attr::ColorGradient, fill.kind);
        node->SetAttribute(Attr::CheckPictureFills, fill.picture);
        node->SetAttribute(Attr::Hollow, fill.hollow);
        // A null path leaves the node without a fill image. A path to a file that does not exist
        // is still passed to the node.
        if (!picturePath.isNull())
            node->SetFillImage(picturePath);
        engine.InitFromNode(node);
        engine.Start();
    }
    // Ends a painter that a test left begun on the frame, so the frame is no longer painted on
    // when the fixture goes away.
    ~FillFixture()
    {
        if (engine.painter->isActive())
            engine.painter->end();
    }
    QPainter &Begin()
    {
        // Begins the engine's own painter on its frame and returns it. The pen and brush that
        // ApplyCharacterPaint sets can then be read back from the reference.
        engine.painter->begin(&engine.frame);
        return *engine.painter;
    }
    /// The held line drawn once (the whole text at rest in the paint of character 0).
    void DrawHeldLine() { QMetaObject::invokeMethod(&engine, "UpdateStayImage", Qt::DirectConnection); }

    NodeFixture fixture;
    RAnimationTextNode *node = nullptr;
    // The engine is declared after fixture and node, so it is built after them; the constructor
    // body then points it at node.
    animationRealization engine{EffectSteps::Table()};
};

QString WriteStripedPicture(const QTemporaryDir &dir, int height)
{
    // Row y has red = y * 2: a sampled colour tells which picture row shows.
    QImage picture(20, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(y * 2, 100, 50));
    // The file lives inside dir, so the caller must keep the QTemporaryDir alive while the path is
    // in use. With heights up to 90, y * 2 stays within one byte.
    const QString path = dir.filePath(QStringLiteral("stripes.png"));
    picture.save(path);
    return path;
}

} // namespace

void tst_characterFill::plainColour_data()
{
    QTest::addColumn<int>("hollow");
    QTest::newRow("filled") << 0;
    QTest::newRow("hollow") << 1;
}

void tst_characterFill::plainColour()
{
    QFETCH(int, hollow);
    // Dazzle is off while the gradient and picture flags are set, so the plain text colour wins
    // over both whenever dazzle is off.
    FillFixture f(Fill{0, 1, 0, 1, hollow});
    QPainter &painter = f.Begin();
    f.engine.ApplyCharacterPaint(0);
    QCOMPARE(painter.pen().color(), QColor(10, 200, 30));
    QCOMPARE(painter.pen().style(), Qt::SolidLine);
    QCOMPARE(painter.brush().style(), hollow ? Qt::NoBrush : Qt::SolidPattern);
    if (!hollow)
        QCOMPARE(painter.brush().color(), QColor(10, 200, 30));
    // Beyond the attribute list the colour is opaque red.
    f.engine.ApplyCharacterPaint(5);
    QCOMPARE(painter.pen().color(), QColor(255, 0, 0, 255));
    painter.end();

    // In the frame: the middle of the bar is filled, or empty when hollow.
    f.DrawHeldLine();
    // framePath is the outline that DrawHeldLine last drew, and its aligned bounding box locates
    // the bar of "I".
    const QRect bar = f.engine.framePath.boundingRect().toAlignedRect();
    const QRgb centre = f.engine.frame.pixel(bar.center());
    // The bar's centre is transparent when hollow and opaque when filled.
    QCOMPARE(qAlpha(centre), hollow ? 0 : 255);
    // The bar's left edge carries the text colour in both cases, drawn by the pen.
    QCOMPARE(QColor::fromRgba(f.engine.frame.pixel(bar.left(), bar.center().y())), QColor(10, 200, 30));
}

void tst_characterFill::coloursAreThePlayValues()
{
    // The fill paints the colours of the value the engine took; a change of the node's records
    // shows once the engine takes the node's value again.
    FillFixture f(Fill{0, 1, 0, 1, 0});
    // The node's colour changes after the engine was initialised, so the next paint still uses the
    // old green.
    NodeFixture::SetText(f.node, QStringLiteral("I"), NodeFixture::TestFont(48), QColor(200, 20, 140));
    QPainter &painter = f.Begin();
    f.engine.ApplyCharacterPaint(0);
    QCOMPARE(painter.pen().color(), QColor(10, 200, 30));
    painter.end();
    // Running InitFromNode and Start again takes the new value. The painter reference stays valid
    // because Begin always returns the engine's same painter.
    QVERIFY(f.engine.InitFromNode(f.node));
    f.engine.Start();
    f.Begin();
    f.engine.ApplyCharacterPaint(0);
    QCOMPARE(painter.pen().color(), QColor(200, 20, 140));
    QCOMPARE(painter.brush().color(), QColor(200, 20, 140));
    painter.end();
}

void tst_characterFill::gradientStops_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("stops");
    QTest::newRow("linear") << 0 << int(QGradient::LinearGradient) << 30;
    QTest::newRow("radial") << 1 << int(QGradient::RadialGradient) << 30;
    QTest::newRow("conical") << 2 << int(QGradient::ConicalGradient) << 15;
}

void tst_characterFill::gradientStops()
{
    QFETCH(int, kind);
    QFETCH(int, type);
    QFETCH(int, stops);
    FillFixture f(Fill{1, 1, kind, 0, 0});
    QPainter &painter = f.Begin();
    // Phases 31 and 45 pass the end of the 31-entry ring and wrap around. For phase 45 and k = 0,
    // the entry is 14, which is hue 168.
    for (int phase : {0, 1, 31, 45}) {
        f.engine.colourPhase = phase;
        f.engine.ApplyCharacterPaint(0);
        const QGradient *gradient = painter.brush().gradient();
        QVERIFY(gradient);
        QCOMPARE(int(gradient->type()), type);
        const QGradientStops got = gradient->stops();
        QCOMPARE(got.size(), stops);
        for (int k = 0; k < stops; ++k) {
            // Stops sit at k / 30, so the 15 conical stops reach only 14 / 30 rather than 1.
            QCOMPARE(got.at(k).first, k / 30.0);
            // Stop k shows hue 12 * ((phase + k) mod 31), where ring entry 30 repeats hue 0.
            const int entry = (phase + k) % 31;
            QCOMPARE(got.at(k).second, QColor::fromHsv(entry == 30 ? 0 : entry * 12, 207, 255, 255));
        }
    }
    f.engine.colourPhase = 1;
    f.engine.ApplyCharacterPaint(0);
    const QGradientStops atOne = painter.brush().gradient()->stops();
    // At phase 1 the first stop has hue 12. With 30 stops, the last is k = 29: (1 + 29) % 31 = 30,
    // the entry that repeats hue 0.
    QCOMPARE(atOne.first().second.hsvHue(), 12);
    if (stops == 30)
        QCOMPARE(atOne.last().second.hsvHue(), 0);
}

void tst_characterFill::gradientPen()
{
    FillFixture f(Fill{1, 1, 0, 0, 0});
    QPainter &painter = f.Begin();
    f.engine.ApplyCharacterPaint(0);
    const QPen pen = painter.pen();
    // The pen is 1 wide with square caps and bevel joins, and it is stroked with the same gradient
    // stops as the brush.
    QCOMPARE(pen.widthF(), 1.0);
    QCOMPARE(pen.style(), Qt::SolidLine);
    QCOMPARE(pen.capStyle(), Qt::SquareCap);
    QCOMPARE(pen.joinStyle(), Qt::BevelJoin);
    QVERIFY(pen.brush().gradient());
    QCOMPARE(pen.brush().gradient()->stops(), painter.brush().gradient()->stops());
    const auto *linear = static_cast<const QLinearGradient *>(painter.brush().gradient());
    QCOMPARE(linear->start(), QPointF(0, 0));
    // The linear gradient runs across the full 64-wide area at y 0.
    QCOMPARE(linear->finalStop(), QPointF(64, 0));
}

void tst_characterFill::hollowGradient()
{
    FillFixture f(Fill{1, 1, 1, 0, 1});
    QPainter &painter = f.Begin();
    f.engine.ApplyCharacterPaint(0);
    QCOMPARE(painter.brush().style(), Qt::NoBrush);
    QVERIFY(painter.pen().brush().gradient());
    QCOMPARE(painter.pen().brush().gradient()->type(), QGradient::RadialGradient);
    // The engine keeps the hollow outline's pen in fillPen, with the same gradient brush the
    // painter received.
    QCOMPARE(f.engine.fillPen.brush(), painter.pen().brush());
    painter.end();

    f.DrawHeldLine();
    const QRect bar = f.engine.framePath.boundingRect().toAlignedRect();
    // Hollow radial fill leaves the bar's centre transparent while its edge is drawn opaque.
    QCOMPARE(qAlpha(f.engine.frame.pixel(bar.center())), 0);
    QCOMPARE(qAlpha(f.engine.frame.pixel(bar.left(), bar.center().y())), 255);
}

void tst_characterFill::pictureIsCentredVertically_data()
{
    QTest::addColumn<int>("pictureHeight");
    QTest::addColumn<int>("dy");
    // The vertical shift is half the area height minus half the picture height, each half
    // truncated: 32 - 10 / 2 = 27.
    QTest::newRow("shorter than the area") << 10 << 27;
    // With an odd height, 32 - 13 / 2 = 32 - 6 = 26.
    QTest::newRow("odd height") << 13 << 26;
    QTest::newRow("taller than the area") << 61 << 2;
    // A picture much taller than the area gives a negative shift: 32 - 45 = -13.
    QTest::newRow("much taller than the area") << 90 << -13;
}

void tst_characterFill::pictureIsCentredVertically()
{
    QFETCH(int, pictureHeight);
    QFETCH(int, dy);
    QTemporaryDir dir;
    FillFixture f(Fill{1, 0, 0, 1, 0}, WriteStripedPicture(dir, pictureHeight));
    // pictureSize is read from the file at init: 20 wide and pictureHeight high.
    QCOMPARE(f.engine.pictureSize, QSize(20, pictureHeight));
    QPainter &painter = f.Begin();
    f.engine.ApplyCharacterPaint(0);
    QCOMPARE(painter.brush().style(), Qt::TexturePattern);
    QCOMPARE(painter.brush().transform(), QTransform(1, 0, 0, 1, 0, dy));
    QCOMPARE(painter.pen().brush().transform(), QTransform(1, 0, 0, 1, 0, dy));
    QCOMPARE(f.engine.fillPen.brush().transform(), QTransform(1, 0, 0, 1, 0, dy));
    QCOMPARE(painter.pen().capStyle(), Qt::SquareCap);
    QCOMPARE(painter.pen().joinStyle(), Qt::BevelJoin);

    // Painted with that brush, frame row y shows picture row (y - dy) mod height.
    painter.fillRect(f.engine.frame.rect(), painter.brush());
    painter.end();
    for (int y : {0, 5, 16, 31, 63}) {
        // The double modulo keeps the row within 0..height - 1 when y - dy is negative. For height
        // 10 and dy 27, frame row 5 gives -22, then -2, then 8, whose red is 16.
        const int row = ((y - dy) % pictureHeight + pictureHeight) % pictureHeight;
        QCOMPARE(qRed(f.engine.frame.pixel(3, y)), row * 2);
    }
}

void tst_characterFill::hollowPicture()
{
    QTemporaryDir dir;
    FillFixture f(Fill{1, 0, 0, 1, 1}, WriteStripedPicture(dir, 10));
    QPainter &painter = f.Begin();
    f.engine.ApplyCharacterPaint(0);
    QCOMPARE(painter.brush().style(), Qt::NoBrush);
    QCOMPARE(painter.pen().brush().style(), Qt::TexturePattern);
    // A hollow picture fill moves the texture to the pen, with the same shift of 27 that a filled
    // one would use for height 10.
    QCOMPARE(painter.pen().brush().transform(), QTransform(1, 0, 0, 1, 0, 27));
}

void tst_characterFill::priority_data()
{
    QTest::addColumn<int>("gradient");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("picture");
    QTest::addColumn<int>("brushStyle");

    // A gradient with a known kind wins over the picture. The picture takes over when the kind is
    // unknown or the gradient flag is not exactly 1.
    QTest::newRow("gradient and picture: gradient") << 1 << 0 << 1 << int(Qt::LinearGradientPattern);
    QTest::newRow("unknown gradient kind: picture") << 1 << 5 << 1 << int(Qt::TexturePattern);
    QTest::newRow("negative gradient kind: picture") << 1 << -1 << 1 << int(Qt::TexturePattern);
    QTest::newRow("gradient flag 2 is not set: picture") << 2 << 0 << 1 << int(Qt::TexturePattern);
    // With neither a known gradient nor a picture, dazzle falls back to the thin black outlines
    // and sets no brush.
    QTest::newRow("unknown kind, no picture: defaults") << 1 << 3 << 0 << int(Qt::NoBrush);
}

void tst_characterFill::priority()
{
    QFETCH(int, gradient);
    QFETCH(int, kind);
    QFETCH(int, picture);
    QTemporaryDir dir;
    // The picture file is written in every row, so only the picture flag decides whether the
    // texture is used.
    FillFixture f(Fill{1, gradient, kind, picture, 0}, WriteStripedPicture(dir, 10));
    QPainter &painter = f.Begin();
    f.engine.ApplyCharacterPaint(0);
    QTEST(int(painter.brush().style()), "brushStyle");
}

void tst_characterFill::dazzleWithoutChoiceDrawsThinBlackOutlines()
{
    FillFixture f(Fill{1, 0, 0, 0, 0});
    QPainter &painter = f.Begin();
    f.engine.ApplyCharacterPaint(0);
    QCOMPARE(painter.brush().style(), Qt::NoBrush);
    QCOMPARE(painter.pen().color(), QColor(Qt::black));
    painter.end();

    f.DrawHeldLine();
    const QRect bar = f.engine.framePath.boundingRect().toAlignedRect();
    // With dazzle on but nothing chosen, the bar is only outlined: its centre is transparent and
    // its left edge is opaque black.
    QCOMPARE(qAlpha(f.engine.frame.pixel(bar.center())), 0);
    const QRgb edge = f.engine.frame.pixel(bar.left(), bar.center().y());
    QCOMPARE(edge, qRgba(0, 0, 0, 255));
}

void tst_characterFill::missingPictureDrawsNothing()
{
    FillFixture f(Fill{1, 0, 0, 1, 0}, QStringLiteral("/nonexistent/picture.png"));
    // A file that does not exist leaves pictureSize at 0 x 0.
    QCOMPARE(f.engine.pictureSize, QSize(0, 0));
    for (int t = 0; t < 300; ++t)
        f.engine.Advance();
    f.DrawHeldLine();
    // The line was laid out, since framePath is not empty, yet after 300 ticks and a held draw the
    // frame is still fully transparent.
    QVERIFY(!f.engine.framePath.isEmpty());
    QImage transparent(64, 64, QImage::Format_ARGB32);
    transparent.fill(0);
    QCOMPARE(f.engine.frame, transparent);
}

void tst_characterFill::inactivePainterIsLeftAlone()
{
    FillFixture f(Fill{0, 0, 0, 0, 0});
    QVERIFY(!f.engine.painter->isActive());
    // A captureless lambda is needed to serve as a QtMessageHandler, so the counter it updates
    // must be static, and it is reset before each run.
    static int warnings;
    warnings = 0;
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &) {
            // Only warnings are counted; debug and info messages pass without effect.
            warnings += type == QtWarningMsg;
        });
    f.engine.ApplyCharacterPaint(0);
    // The previous handler is restored right after the call, so only messages raised inside
    // ApplyCharacterPaint are counted.
    qInstallMessageHandler(previous);
    QCOMPARE(warnings, 0); // no "painter not active"
}

// QTEST_MAIN supplies main(), which runs each private slot of tst_characterFill in declaration
// order.
QTEST_MAIN(tst_characterFill)
#include "tst_characterFill.moc"
