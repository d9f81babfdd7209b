// The build's check of the plug-in's metadata against the effects' and neon backgrounds' rows: it
// passes the committed file, and it refuses a copy in which one list differs from its rows, naming
// the list and the entry.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Reads the JSON file at ANIMATION_METADATA_JSON; an unreadable file gives an empty object, which
// committedFilePasses then rejects because "Effects" is not an array.
QJsonObject Committed()
{
    QFile file(QStringLiteral(ANIMATION_METADATA_JSON));
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

// Result of one checker run. The -1 default stays when writing the file fails or the run takes
// longer than 30 seconds, and it matches neither expected code, 0 or 1.
struct Run
{
    int exitCode = -1;
    QString err;
};

// Writes metaData under the name RNodeAnimationText.json in the scratch directory and runs
// ANIMATION_METADATA_CHECK with that path as its only argument. It returns the exit code and
// stderr decoded as UTF-8.
Run Check(const QJsonObject &metaData, const QTemporaryDir &scratch)
{
    const QString path = scratch.filePath(QStringLiteral("RNodeAnimationText.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(metaData).toJson()) < 0)
        return {};
    // Closing flushes the written JSON before the checker opens the file.
    file.close();
    QProcess check;
    check.start(QStringLiteral(ANIMATION_METADATA_CHECK), {path});
    if (!check.waitForFinished(30000))
        return {};
    return {check.exitCode(), QString::fromUtf8(check.readAllStandardError())};
}

} // namespace

class TestMetadataCheck : public QObject
{
    Q_OBJECT

private slots:
    void committedFilePasses();
    void differenceRefused_data();
    void differenceRefused();
};

void TestMetadataCheck::committedFilePasses()
{
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QJsonObject metaData = Committed();
    QVERIFY(metaData.value(QLatin1String("Effects")).isArray());
    const Run run = Check(metaData, scratch);
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
}

void TestMetadataCheck::differenceRefused_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("entry");
    QTest::addColumn<bool>("removed"); // the entry taken out rather than renamed

    // A rename appends " again", so entry 6 of "Effects" becomes its old name plus " again".
    QTest::newRow("effect renamed") << QStringLiteral("Effects") << 6 << false;
    QTest::newRow("last effect missing") << QStringLiteral("Effects") << 29 << true;
    QTest::newRow("description changed") << QStringLiteral("EffectDescriptions") << 0 << false;
    QTest::newRow("motion renamed") << QStringLiteral("ContinuousMotions") << 3 << false;
    QTest::newRow("motion description missing") << QStringLiteral("MotionDescriptions") << 3 << true;
    QTest::newRow("neon renamed") << QStringLiteral("NeonBackgrounds") << 47 << false;
}

void TestMetadataCheck::differenceRefused()
{
    QFETCH(QString, key);
    QFETCH(int, entry);
    QFETCH(bool, removed);
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    QJsonObject metaData = Committed();
    QJsonArray list = metaData.value(key).toArray();
    // Fails here if the committed list has shrunk below the row's index, instead of editing past
    // its end.
    QVERIFY(entry < list.size());
    if (removed)
        list.removeAt(entry);
    else
        list[entry] = list.at(entry).toString() + QStringLiteral(" again");
    metaData.insert(key, list);

    const Run run = Check(metaData, scratch);
    QCOMPARE(run.exitCode, 1);
    // For "effect renamed" the text must contain "Effects" in quotes followed by " entry 6 ", and
    // the trailing space stops entry 6 from matching entry 60.
    QVERIFY2(run.err.contains(QStringLiteral("\"%1\" entry %2 ").arg(key).arg(entry)), qPrintable(run.err));
    // A single newline means the checker reports one line for the single difference.
    QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
}

QTEST_GUILESS_MAIN(TestMetadataCheck)
#include "tst_metadataCheck.moc"
