// The frame-dump tool's contact sheets: one PNG per entrance effect with the frames spread over the
// effect's first line.
#include "ContactSheets.h"
#include "FrameDumpOptions.h"

#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

class tst_contactSheets : public QObject
{
    Q_OBJECT

private slots:
    void options_data();
    void options();
    void oneSheetPerEffect();
};

// The rows expect --contact-sheets with an output directory to parse, alone or with --size and
// --frames, and expect it to be refused when combined with --effect or --continuous.
void tst_contactSheets::options_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("valid");

    QTest::newRow("contact sheets") << QStringList{QStringLiteral("--contact-sheets"), QStringLiteral("out")}
                                    << true;
    QTest::newRow("with a node's settings")
        << QStringList{QStringLiteral("--contact-sheets"), QStringLiteral("--size"), QStringLiteral("64x16"),
                       QStringLiteral("--frames"),         QStringLiteral("4"),      QStringLiteral("out")}
        << true;
    QTest::newRow("one effect") << QStringList{QStringLiteral("--contact-sheets"), QStringLiteral("--effect"),
                                               QStringLiteral("3"), QStringLiteral("out")}
                                << false;
    QTest::newRow("a continuous motion")
        << QStringList{QStringLiteral("--contact-sheets"), QStringLiteral("--continuous"),
                       QStringLiteral("1"), QStringLiteral("out")}
        << false;
}

void tst_contactSheets::options()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, valid);
    FrameDumpOptions options;
    QString error;
    // Parse is given a whole argument list with the program name first.
    arguments.prepend(QStringLiteral("animtext-framedump"));
    QCOMPARE(options.Parse(arguments, &error), valid);
    // The error text is empty exactly when parsing succeeds: a refusal must always explain itself.
    QCOMPARE(error.isEmpty(), valid);
    if (valid)
        QVERIFY(options.contactSheets);
}

void tst_contactSheets::oneSheetPerEffect()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    FrameDumpOptions options;
    options.areaSize = QSize(64, 16);
    options.text = QStringLiteral("Hi");
    QString error;
    const QStringList written = ContactSheets::Write(options, QDir(dir.path()), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // One sheet for each of 30 effects, returned in effect order with the paths that FileName
    // gives.
    QCOMPARE(written.size(), 30);
    for (int effect = 0; effect < 30; ++effect) {
        const QString path = QDir(dir.path()).filePath(ContactSheets::FileName(effect));
        QCOMPARE(written.at(effect), path);
        const QImage sheet(path);
        // Eight frames side by side, two pixels apart.
        QCOMPARE(sheet.size(), QSize(8 * 64 + 7 * 2, 16));
    }
    // Effect numbers are padded to two digits.
    QCOMPARE(ContactSheets::FileName(7), QStringLiteral("effect-07.png"));

    // The sheet of an effect shows it moving: the last frame (the line complete) differs from the first.
    const QImage sheet(QDir(dir.path()).filePath(ContactSheets::FileName(26)));
    const QImage first = sheet.copy(0, 0, 64, 16);
    // Frame k starts at x = 66k (64 pixels plus a 2-pixel gap), so the eighth frame starts at 462.
    const QImage last = sheet.copy(7 * 66, 0, 64, 16);
    QVERIFY(first != last);
    QImage black(last.size(), last.format());
    black.fill(Qt::black);
    // The last frame must also show something, not just differ from the first.
    QVERIFY(last != black);

    // A directory that cannot be written.
    QString failure;
    // A subdirectory that does not exist: Write returns no paths and names the first file it could
    // not write.
    const QStringList none =
        ContactSheets::Write(options, QDir(dir.filePath(QStringLiteral("missing"))), &failure);
    QVERIFY(none.isEmpty());
    QVERIFY(failure.contains(QStringLiteral("effect-00.png")));
}

QTEST_MAIN(tst_contactSheets)
#include "tst_contactSheets.moc"
