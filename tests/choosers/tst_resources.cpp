/*
 * Checks that the pictures and animations the plug-in refers to are compiled into the Qt resource
 * system at the sizes the code expects. Each data function builds one row per resource path. Each
 * test function loads the file for its row and compares the result. A path that is missing or
 * misspelt fails with the path in the message.
 */
#include <QImage>
#include <QMovie>
#include <QtTest>

// Every picture the plug-in names is compiled in with its stated size.
class tst_Resources : public QObject
{
    Q_OBJECT

private slots:
    void pictures_data();
    void pictures();
    void previews_data();
    void previews();
};

void tst_Resources::pictures_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    // The node icon is 32 x 32, the toolbar icons are 16 x 16, the frogs are 64 x 64 and the
    // pictures are 1024 x 768.
    QTest::newRow("node icon") << QStringLiteral(":/images/animationtext.png") << QSize(32, 32);
    for (const char *icon : {"down123", "textbold", "textitalic", "textunder", "an_text_color"})
        QTest::newRow(icon) << QStringLiteral(":/images/%1.png").arg(QLatin1String(icon)) << QSize(16, 16);
    for (int i = 0; i < 5; ++i)
        QTest::addRow("frog %d", i) << QStringLiteral(":/images/Frog%1.png").arg(i) << QSize(64, 64);
    // Row 1 gives the name "picture 100" and the path :/images/picture100.jpg, so the names run
    // 100 to 400.
    for (int i = 1; i <= 4; ++i)
        QTest::addRow("picture %d00", i)
            << QStringLiteral(":/images/picture%1.jpg").arg(i * 100) << QSize(1024, 768);
}

void tst_Resources::pictures()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    const QImage image(path);
    QVERIFY2(!image.isNull(), qPrintable(path));
    QCOMPARE(image.size(), size);
}

void tst_Resources::previews_data()
{
    QTest::addColumn<QString>("path");
    // There are 30 effect previews, movie0 to movie29, and 48 neon previews, neon0 to neon47.
    for (int i = 0; i < 30; ++i)
        QTest::addRow("effect %d", i) << QStringLiteral(":/images/movie%1.gif").arg(i);
    for (int i = 0; i < 48; ++i)
        QTest::addRow("neon %d", i) << QStringLiteral(":/images/neon%1.gif").arg(i);
}

void tst_Resources::previews()
{
    QFETCH(QString, path);
    QMovie movie(path);
    QVERIFY2(movie.isValid(), qPrintable(path));
    // A single-frame GIF would pass isValid, so the frame count is what proves the file animates.
    QVERIFY(movie.frameCount() > 1); // animated
    // Reads the first frame so that currentImage has an image whose size can be checked.
    QVERIFY(movie.jumpToFrame(0));
    QCOMPARE(movie.currentImage().size(), QSize(64, 32));
}

QTEST_MAIN(tst_Resources)
#include "tst_resources.moc"
