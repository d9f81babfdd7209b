/*
 * Runs scripts/demo.sh from a fresh temporary directory and checks what it prints and what it
 * writes. The child gets the offscreen Qt platform, plus this build's directory and type, through
 * its environment. It must exit 0 with an empty stderr and exactly two non-empty stdout lines, the
 * first starting "build: ". It must also leave a three-frame x.gif inside the temporary directory.
 */
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// scripts/demo.sh as a user calls it from a directory of their own, on this build.
class tst_DemoScript : public QObject
{
    Q_OBJECT

private slots:
    void writesWhereItIsCalledFromAfterOneLine();
};

void tst_DemoScript::writesWhereItIsCalledFromAfterOneLine()
{
    QTemporaryDir caller;
    QVERIFY(caller.isValid());
    QProcess demo;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // This build, configured as it is: nothing to build.
    environment.insert(QStringLiteral("BUILD_DIR"), QStringLiteral(ANIMATION_BUILD_DIR));
    environment.insert(QStringLiteral("BUILD_TYPE"), QStringLiteral(ANIMATION_BUILD_TYPE));
    demo.setProcessEnvironment(environment);
    // The relative x.gif resolves against this directory, which is where the image reader below
    // looks for it.
    demo.setWorkingDirectory(caller.path());
    demo.start(QStringLiteral(ANIMATION_SOURCE_DIR "/scripts/demo.sh"), {"--frames", "3", "-o", "x.gif"});
    QVERIFY(demo.waitForFinished(600000));
    const QString out = QString::fromLocal8Bit(demo.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(demo.readAllStandardError());
    QCOMPARE(demo.exitCode(), 0);

    const QStringList lines = out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines.first().startsWith(QLatin1String("build: ")), qPrintable(out));
    QCOMPARE(lines.last(), QStringLiteral("x.gif: 3 frames of 256x80, 0.10 s"));
    QVERIFY2(err.isEmpty(), qPrintable(err));
    QImageReader gif(caller.filePath(QStringLiteral("x.gif")));
    QCOMPARE(gif.imageCount(), 3);
}

QTEST_MAIN(tst_DemoScript)
#include "tst_demoScript.moc"
