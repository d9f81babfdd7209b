// The background of every frame: transparent, or the neon animator's picture; and the preparation
// of the neon GIF for the backgrounds that play one.
#include "NodeFixture.h"

#include "AttributeKeys.h"
#include "EffectSteps.h"
#include "NeonFrameCopy.h"
#include "animationRealization.h"

#include <DrawNeonBg.h>

#include <QFile>
#include <QLoggingCategory>
#include <QPainter>
#include <QtTest>

using namespace Ro::RNodeAnimationText;
using TestSupport::NodeFixture;

class tst_neonBackground : public QObject
{
    Q_OBJECT

private slots:
    void neonOffLeavesTransparentOutsideTheGlyphs();
    void neonOnCarriesTheAnimatorsPixels();
    void neonPictureOfAnotherShape_data();
    void neonPictureOfAnotherShape();
    void convertedPictureFollowsTheAnimator();
    void neonFlagOtherThanOne();
    void areaOfSizeZero();
    void pauseStopsTheAnimator();
    void gifPreparation_data();
    void gifPreparation();
    void preparedGifIsKept();
    void gifPictureFromTheFirstFrame_data();
    void gifPictureFromTheFirstFrame();
};

namespace {

QImage Transparent(const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(0);
    return image;
}

// Pixels of \a frame outside \a path's bounding box (grown by the 1-pixel pen), as a set of
// distinct values.
QSet<QRgb> PixelsOutside(const QImage &frame, const QPainterPath &path)
{
    const QRect glyphs = path.boundingRect().toAlignedRect().adjusted(-2, -2, 2, 2);
    QSet<QRgb> values;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            if (!glyphs.contains(x, y))
                values.insert(frame.pixel(x, y));
    return values;
}

// Whether every pixel of \a frame outside \a path's bounding box (grown by the pen) is the pixel
// of \a neon at the same place.
bool MatchesOutside(const QImage &frame, const QImage &neon, const QPainterPath &path)
{
    const QRect glyphs = path.boundingRect().toAlignedRect().adjusted(-2, -2, 2, 2);
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            if (!glyphs.contains(x, y) && frame.pixel(x, y) != neon.pixel(x, y))
                return false;
    return true;
}

// Collects the node's debug lines (the neon GIF scaler reports through them), whatever the
// environment's logging rules say.
class LogCapture
{
public:
    LogCapture()
    {
        lines().clear();
        previousFilter() = QLoggingCategory::installFilter(nullptr);
        QLoggingCategory::installFilter([](QLoggingCategory *category) {
            previousFilter()(category);
            if (qstrcmp(category->categoryName(), "ro.animationtext.node") == 0)
                category->setEnabled(QtDebugMsg, true);
        });
        m_previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &, const QString &message) { lines().append(message); });
    }
    ~LogCapture()
    {
        qInstallMessageHandler(m_previous);
        QLoggingCategory::installFilter(previousFilter());
    }
    static QStringList &lines()
    {
        static QStringList captured;
        return captured;
    }

private:
    static QLoggingCategory::CategoryFilter &previousFilter()
    {
        static QLoggingCategory::CategoryFilter filter = nullptr;
        return filter;
    }
    QtMessageHandler m_previous;
};

} // namespace

void tst_neonBackground::neonOffLeavesTransparentOutsideTheGlyphs()
{
    NodeFixture fixture(QSize(128, 32));
    auto *node = fixture.AddNode();
    NodeFixture::SetText(node, QStringLiteral("Hi"));
    node->SetAttribute(Attr::CheckNeonBg, 0);
    node->SetAttribute(Attr::CheckDazzle, 0);
    animationRealization engine{EffectSteps::Table()};
    engine.InitFromNode(node);
    engine.Start();
    engine.frame.fill(qRgba(1, 2, 3, 4)); // whatever was there before
    QMetaObject::invokeMethod(&engine, "UpdateStayImage", Qt::DirectConnection);
    QCOMPARE(PixelsOutside(engine.frame, engine.framePath), QSet<QRgb>{0});
    QVERIFY(engine.frame != Transparent(engine.frame.size()));

    // Frames of a motion drawn in one path too.
    engine.effectType = 1;
    engine.continueStyle = 0;
    for (int t = 0; t < 150; ++t) {
        engine.Advance();
        QCOMPARE(PixelsOutside(engine.frame, engine.framePath), QSet<QRgb>{0});
    }
}

void tst_neonBackground::neonOnCarriesTheAnimatorsPixels()
{
    NodeFixture fixture(QSize(128, 32));
    auto *node = fixture.AddNode();
    NodeFixture::SetText(node, QStringLiteral("Hi"));
    node->SetAttribute(Attr::CheckNeonBg, 1);
    animationRealization engine{EffectSteps::Table()};
    engine.InitFromNode(node);
    engine.Start();
    const QImage &neon = engine.neonDrawer->GetNeonImage();
    QCOMPARE(neon.size(), QSize(128, 32));

    QMetaObject::invokeMethod(&engine, "UpdateStayImage", Qt::DirectConnection);
    QVERIFY(MatchesOutside(engine.frame, neon, engine.framePath));
    QVERIFY(PixelsOutside(engine.frame, engine.framePath).size() > 1); // a picture, not a clear

    // The next picture of the animator shows in the next frame.
    const QImage before = neon.copy();
    engine.neonDrawer->Advance();
    QVERIFY(neon != before);
    QMetaObject::invokeMethod(&engine, "UpdateStayImage", Qt::DirectConnection);
    QVERIFY(MatchesOutside(engine.frame, neon, engine.framePath));
    engine.SetPaused(true);
}

void tst_neonBackground::neonPictureOfAnotherShape_data()
{
    QTest::addColumn<QImage>("neon");
    QImage small(10, 5, QImage::Format_ARGB32);
    small.fill(qRgba(200, 0, 0, 255));
    QTest::newRow("smaller") << small;
    QImage wide(300, 8, QImage::Format_ARGB32);
    wide.fill(qRgba(0, 200, 0, 255));
    QTest::newRow("wider, lower") << wide;
    QImage large(400, 100, QImage::Format_ARGB32);
    large.fill(qRgba(0, 0, 200, 255));
    QTest::newRow("larger") << large;
    QImage rgb16(128, 32, QImage::Format_RGB16);
    rgb16.fill(QColor(248, 252, 0));
    QTest::newRow("16-bit") << rgb16;
    QImage premultiplied(128, 32, QImage::Format_ARGB32_Premultiplied);
    premultiplied.fill(QColor(200, 100, 50, 128));
    QTest::newRow("premultiplied") << premultiplied;
    QImage indexed(40, 40, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(1, 2, 3), qRgba(9, 8, 7, 6)});
    indexed.fill(1);
    QTest::newRow("indexed, smaller") << indexed;
    QImage mono(7, 50, QImage::Format_Mono);
    mono.fill(1);
    QTest::newRow("mono, narrow") << mono;
    QTest::newRow("null") << QImage();
}

void tst_neonBackground::neonPictureOfAnotherShape()
{
    QFETCH(QImage, neon);
    QImage frame(128, 32, QImage::Format_ARGB32);
    frame.fill(qRgba(5, 5, 5, 5));
    NeonFrameCopy copy;
    copy.CopyInto(frame, neon);

    // What both images have is the animator's picture in the frame's format; the rest is cleared.
    const QImage expected = neon.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            const bool covered = x < neon.width() && y < neon.height();
            QCOMPARE(frame.pixel(x, y), covered ? expected.pixel(x, y) : QRgb(0));
        }
    }
}

void tst_neonBackground::convertedPictureFollowsTheAnimator()
{
    QImage neon(16, 8, QImage::Format_RGB32);
    neon.fill(qRgb(10, 20, 30));
    QImage frame(16, 8, QImage::Format_ARGB32);
    NeonFrameCopy copy;
    copy.CopyInto(frame, neon);
    QCOMPARE(frame.pixel(3, 3), qRgb(10, 20, 30));
    copy.CopyInto(frame, neon);
    QCOMPARE(frame.pixel(3, 3), qRgb(10, 20, 30));
    QPainter(&neon).fillRect(0, 0, 4, 4, QColor(90, 80, 70)); // the animator draws its next picture
    copy.CopyInto(frame, neon);
    QCOMPARE(frame.pixel(3, 3), qRgb(90, 80, 70));
    QCOMPARE(frame.pixel(5, 5), qRgb(10, 20, 30));
}

void tst_neonBackground::neonFlagOtherThanOne()
{
    // Any non-zero flag starts the animator, but only 1 gives it the node: its picture stays null
    // and the frames stay transparent.
    NodeFixture fixture(QSize(64, 32));
    auto *node = fixture.AddNode();
    NodeFixture::SetText(node, QStringLiteral("Hi"));
    node->SetAttribute(Attr::CheckNeonBg, 2);
    animationRealization engine{EffectSteps::Table()};
    engine.InitFromNode(node);
    engine.Start();
    QVERIFY(engine.neonDrawer->GetNeonImage().isNull());
    QMetaObject::invokeMethod(&engine, "UpdateStayImage", Qt::DirectConnection);
    QCOMPARE(PixelsOutside(engine.frame, engine.framePath), QSet<QRgb>{0});
    engine.SetPaused(true);
}

void tst_neonBackground::areaOfSizeZero()
{
    // A node that sits in no area: nothing to paint on, nothing breaks.
    RAnimationTextNode node;
    node.InitAttributes();
    NodeFixture::SetText(&node, QStringLiteral("Hello"));
    for (int neon : {0, 1}) {
        node.SetAttribute(Attr::CheckNeonBg, neon);
        for (int effectType : {0, 1}) {
            node.SetAttribute(Attr::EffectType, effectType);
            animationRealization engine{EffectSteps::Table()};
            QVERIFY(engine.InitFromNode(&node));
            engine.Start();
            QVERIFY(engine.frame.isNull());
            for (int style = 0; style < 4; ++style) {
                engine.continueStyle = style;
                for (int t = 0; t < 100; ++t)
                    engine.Advance();
            }
            engine.moving = false;
            engine.Advance();
            QMetaObject::invokeMethod(&engine, "UpdateStayImage", Qt::DirectConnection);
            engine.PrepareBackground();
            QVERIFY(!engine.painter->isActive());
            QVERIFY(engine.colourPhase > 0); // the steps ran
            engine.SetPaused(true);
        }
    }
}

void tst_neonBackground::pauseStopsTheAnimator()
{
    NodeFixture fixture(QSize(64, 32));
    auto *node = fixture.AddNode();
    NodeFixture::SetText(node, QStringLiteral("Hi"));
    animationRealization engine{EffectSteps::Table()};
    engine.InitFromNode(node);
    engine.Start();
    int frames = engine.neonDrawer->FrameNumber();
    QTRY_VERIFY(engine.neonDrawer->FrameNumber() > frames);

    engine.SetPaused(true);
    frames = engine.neonDrawer->FrameNumber();
    QTest::qWait(250);
    QCOMPARE(engine.neonDrawer->FrameNumber(), frames);

    engine.SetPaused(false);
    QTRY_VERIFY(engine.neonDrawer->FrameNumber() > frames);
    // Quick pause and resume leave one running timer: pausing stops the picture at once.
    for (int i = 0; i < 5; ++i) {
        engine.SetPaused(true);
        engine.SetPaused(false);
    }
    engine.SetPaused(true);
    frames = engine.neonDrawer->FrameNumber();
    QTest::qWait(250);
    QCOMPARE(engine.neonDrawer->FrameNumber(), frames);
}

void tst_neonBackground::gifPreparation_data()
{
    QTest::addColumn<int>("neon");
    QTest::addColumn<QString>("source");
    QTest::newRow("Lucky") << 29 << RAnimationTextNode::NeonSourceGif(0);
    QTest::newRow("Clouds Fly") << 48 << RAnimationTextNode::NeonSourceGif(19);
    QTest::newRow("Top Scattering") << 28 << QString();
    QTest::newRow("first one") << 1 << QString();
    QTest::newRow("beyond the table") << 49 << QString();
}

void tst_neonBackground::gifPreparation()
{
    QFETCH(int, neon);
    QFETCH(QString, source);
    QVERIFY(source.isEmpty() ||
            source.endsWith(QStringLiteral("/neon_gif_background/neon_gif_%1.gif").arg(neon - 29)));
    NodeFixture fixture(QSize(64, 32));
    auto *node = fixture.AddNode();
    NodeFixture::SetText(node, QStringLiteral("Hi"));
    node->SetNeonEffect(neon);
    QFile::remove(node->GetNeonGifPath());

    LogCapture log;
    animationRealization engine{EffectSteps::Table()};
    engine.InitFromNode(node);
    engine.Start();
    engine.SetPaused(true);

    const QString scaled = node->GetNeonGifPath();
    if (source.isEmpty()) {
        QVERIFY(!QFile::exists(scaled));
        QVERIFY(LogCapture::lines().filter(QStringLiteral("neon_gif_")).isEmpty());
    } else if (QFile::exists(source)) {
        QVERIFY(QFile::exists(scaled)); // scaled from the editor's file
    } else {
        // The editor's file is not installed here: the scaler was handed it and reported it.
        QVERIFY2(!LogCapture::lines().filter(source).isEmpty(), qPrintable(LogCapture::lines().join('\n')));
    }
    QFile::remove(scaled);
}

void tst_neonBackground::preparedGifIsKept()
{
    NodeFixture fixture(QSize(64, 32));
    auto *node = fixture.AddNode();
    NodeFixture::SetText(node, QStringLiteral("Hi"));
    node->SetNeonEffect(30);
    QFile prepared(node->GetNeonGifPath());
    QVERIFY(prepared.open(QIODevice::WriteOnly));
    prepared.write("prepared before");
    prepared.close();

    LogCapture log;
    animationRealization engine{EffectSteps::Table()};
    engine.InitFromNode(node);
    engine.Start();
    engine.SetPaused(true);
    QVERIFY(LogCapture::lines().filter(QStringLiteral("neon_gif_")).isEmpty());
    QVERIFY(prepared.open(QIODevice::ReadOnly));
    QCOMPARE(prepared.readAll(), QByteArray("prepared before"));
    prepared.remove();
}

void tst_neonBackground::gifPictureFromTheFirstFrame_data()
{
    QTest::addColumn<int>("neon");
    QTest::newRow("Firecrackers (White background)") << 31;
    QTest::newRow("Bright Night Sky") << 47;
}

void tst_neonBackground::gifPictureFromTheFirstFrame()
{
    // The GIF is scaled before the animator draws its first picture: the first frame of an item,
    // and of every item that follows in the same renderer, shows the picture, never black.
    QFETCH(int, neon);
    if (!QFile::exists(RAnimationTextNode::NeonSourceGif(neon - 29)))
        QSKIP("the editor's neon GIF files are not installed next to the suite");
    NodeFixture fixture(QSize(64, 32));
    auto *node = fixture.AddNode();
    NodeFixture::SetText(node, QStringLiteral("Hi"));
    node->SetNeonEffect(neon);
    node->SetAttribute(Attr::AnimationEffect, 4, false); // its first step draws no character
    QVERIFY(!QFile::exists(node->CurrentNeonGif()));

    animationRealization engine{EffectSteps::Table()};
    for (int play = 0; play < 2; ++play) {
        engine.InitFromNode(node);
        engine.Start();
        engine.SetPaused(true); // the wall clock moves no picture on
        engine.SetPaused(false);
        engine.Advance();
        const QImage &picture = engine.neonDrawer->GetNeonImage();
        QCOMPARE(picture.size(), QSize(64, 32));
        QCOMPARE(engine.frame, picture);
        int shown = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                shown += qAlpha(picture.pixel(x, y)) == 255 && (picture.pixel(x, y) & 0xFFFFFF) != 0;
        QVERIFY2(shown > picture.width() * picture.height() / 4, qPrintable(QString::number(shown)));
        // The next item: its own GIF is not there yet either.
        QFile::remove(node->CurrentNeonGif());
    }
}

QTEST_MAIN(tst_neonBackground)
#include "tst_neonBackground.moc"
