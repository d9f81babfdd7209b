/*
 * Checks that RGifEdit reads the GIF at its input path, scales every frame to the set size and
 * writes the result to its output path when ScaledSize is called. Fixtures are written with
 * GifWriter as solid frames cycling red, green and blue. The output is read back with QImageReader
 * to compare frame count, size, delays, loop count and corner colours. The failure cases expect
 * ScaledSize to return false with a non-empty ErrorString, and they check that it leaves the
 * directory's files, or an earlier output file, as they were. Every test sets the size and both
 * paths before calling ScaledSize.
 */
#include <GifWriter.h>
#include <RGifEdit.h>

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>

using Ro::GifWriter;
using Ro::RGifEdit;

namespace {

// Frame i of every fixture is Colours[i % 3]; the checks use the same indexing.
const QRgb Colours[] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)};

// A fixture GIF of solid frames in the three colours.
bool WriteFixture(const QString &path, const QSize &size, const QVector<int> &delays, int loopCount)
{
    GifWriter writer;
    if (!writer.Open(path, size, loopCount))
        return false;
    for (int i = 0; i < delays.size(); ++i) {
        QImage frame(size, QImage::Format_ARGB32);
        frame.fill(Colours[i % 3]);
        if (!writer.AddFrame(frame, delays[i]))
            return false;
    }
    return writer.Close();
}

QByteArray Contents(const QString &path)
{
    QFile file(path);
    // An unreadable or missing file gives an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class tst_RGifEdit : public QObject
{
    Q_OBJECT

private slots:
    void scalesEveryFrameKeepingDelaysAndLoops_data();
    void scalesEveryFrameKeepingDelaysAndLoops();
    void badInputWritesNothing_data();
    void badInputWritesNothing();
    void failureKeepsTheEarlierOutput();

private:
    // One directory for the whole object, so each data row overwrites the same in.gif and out.gif.
    QTemporaryDir m_dir;
};

void tst_RGifEdit::scalesEveryFrameKeepingDelaysAndLoops_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QVector<int>>("delays");
    QTest::addColumn<int>("loopCount");   // as written into the fixture
    QTest::addColumn<int>("readerLoops"); // as QImageReader reports it

    // QImageReader reports an endless loop as -1, so the 0 written into the fixture reads back as
    // -1; the other rows give 2 for 2 and 0 for -1.
    QTest::newRow("up, for ever") << QSize(96, 48) << QVector<int>{100, 200, 300} << 0 << -1;
    QTest::newRow("down, twice more") << QSize(8, 3) << QVector<int>{70, 70} << 2 << 2;
    QTest::newRow("wide area, once") << QSize(320, 16) << QVector<int>{500, 40, 40, 40} << -1 << 0;
}

void tst_RGifEdit::scalesEveryFrameKeepingDelaysAndLoops()
{
    QFETCH(QSize, size);
    QFETCH(QVector<int>, delays);
    QFETCH(int, loopCount);
    QFETCH(int, readerLoops);
    const QString in = m_dir.filePath(QStringLiteral("in.gif"));
    const QString out = m_dir.filePath(QStringLiteral("out.gif"));
    // The fixture is always 40 x 20, so the rows cover enlarging, shrinking and a change of aspect
    // ratio.
    QVERIFY(WriteFixture(in, QSize(40, 20), delays, loopCount));

    RGifEdit edit;
    edit.SetSize(size);
    edit.SetGifPathIn(in);
    edit.SetGifPathOut(out);
    QVERIFY2(edit.ScaledSize(), qPrintable(edit.ErrorString()));

    QImageReader reader(out);
    QCOMPARE(reader.loopCount(), readerLoops);
    QCOMPARE(reader.imageCount(), delays.size());
    for (int i = 0; i < delays.size(); ++i) {
        const QImage frame = reader.read();
        QCOMPARE(frame.size(), size);
        QCOMPARE(reader.nextImageDelay(), delays[i]);
        QCOMPARE(frame.pixel(0, 0), Colours[i % 3]);
        // Checking opposite corners shows that the scaled frame fills the whole new size with its
        // own colour.
        QCOMPARE(frame.pixel(size.width() - 1, size.height() - 1), Colours[i % 3]);
    }
}

void tst_RGifEdit::badInputWritesNothing_data()
{
    QTest::addColumn<QString>("input"); // "fixture" for a good GIF
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("output"); // relative to the test directory

    QTest::newRow("missing input") << "missing.gif" << QSize(10, 10) << "out.gif";
    QTest::newRow("not a GIF") << "garbage.gif" << QSize(10, 10) << "out.gif";
    // Only the signature and two more bytes, which ends inside the header.
    QTest::newRow("truncated header") << "truncated.gif" << QSize(10, 10) << "out.gif";
    QTest::newRow("empty size") << "fixture" << QSize(0, 10) << "out.gif";
    QTest::newRow("negative size") << "fixture" << QSize(-4, -4) << "out.gif";
    // The output's directory does not exist under the temporary directory.
    QTest::newRow("unwritable output") << "fixture" << QSize(10, 10) << "no/such/dir/out.gif";
}

void tst_RGifEdit::badInputWritesNothing()
{
    QFETCH(QString, input);
    QFETCH(QSize, size);
    QFETCH(QString, output);
    // A fresh directory per row, so the listing below holds only this row's input.
    QTemporaryDir dir;
    // For "missing.gif" nothing is written, so the path names no file.
    QString in = dir.filePath(input);
    if (input == QLatin1String("fixture")) {
        in = dir.filePath(QStringLiteral("fixture.gif"));
        QVERIFY(WriteFixture(in, QSize(20, 10), {100, 100}, 0));
    } else if (input == QLatin1String("garbage.gif")) {
        QFile file(in);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(300, 'x'));
    } else if (input == QLatin1String("truncated.gif")) {
        QFile file(in);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("GIF89a\x10\x00");
    }
    const QString out = dir.filePath(output);
    // Taken after the input exists, so any output or leftover temporary file written by a failing
    // ScaledSize would change the listing.
    const QStringList before = QDir(dir.path()).entryList(QDir::Files);

    RGifEdit edit;
    edit.SetSize(size);
    edit.SetGifPathIn(in);
    edit.SetGifPathOut(out);
    QVERIFY(!edit.ScaledSize());
    QVERIFY(!edit.ErrorString().isEmpty());
    QVERIFY(!QFile::exists(out));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), before);
}

// A valid GIF already at the output path must keep its exact bytes when the input turns out not to
// be a GIF.
void tst_RGifEdit::failureKeepsTheEarlierOutput()
{
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("in.gif"));
    const QString out = dir.filePath(QStringLiteral("out.gif"));
    QVERIFY(WriteFixture(out, QSize(20, 10), {100}, 0));
    const QByteArray earlier = Contents(out);
    QFile garbage(in);
    QVERIFY(garbage.open(QIODevice::WriteOnly));
    garbage.write("GIF89a not really");
    garbage.close();

    RGifEdit edit;
    edit.SetSize(QSize(40, 20));
    edit.SetGifPathIn(in);
    edit.SetGifPathOut(out);
    QVERIFY(!edit.ScaledSize());
    QCOMPARE(Contents(out), earlier);
}

QTEST_MAIN(tst_RGifEdit)
#include "tst_rgifedit.moc"
