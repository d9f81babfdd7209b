/*
 * Runs the render program as a child process against damaged PNGs, cut GIFs, a named pipe and
 * hostile program XML, and checks its exit code, its standard-error lines and whether an output
 * file appears. All fixtures and outputs live in one temporary directory, which is also each run's
 * working directory. Run gathers standard error as non-empty lines, and Write stores a fixture and
 * returns its path, or an empty string. Program wraps an area's attributes and an item body in a
 * fixed program skeleton. SavedProgramWith has the renderer save a real program from m_goodPng,
 * which initTestCase writes first, then rewrites that program's picture and neon paths.
 */
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

// animtext-render fed damaged and hostile files: one line of its own for each problem, never a
// raw line of a library, and the work either refused cleanly or played as far as it can be.
class tst_DamagedInputs : public QObject
{
    Q_OBJECT

    struct Result
    {
        // Stays -1 when the child timed out or did not exit normally, so every exit-code
        // comparison then fails.
        int exitCode = -1;
        QString out;
        // Standard error split into lines with empty lines dropped; the tests count these lines.
        QStringList errLines;
    };

private slots:
    void initTestCase();
    void damagedPictureOptionGivesOneLine_data();
    void damagedPictureOptionGivesOneLine();
    void damagedFilesInAProgramWarnOnceAndPlay_data();
    void damagedFilesInAProgramWarnOnceAndPlay();
    void aPipeAsFillPictureDoesNotBlock();
    void hostileProgramFilesAreRefused_data();
    void hostileProgramFilesAreRefused();
    void smallAreaFarOutComposesOnlyItself();

private:
    Result Run(const QStringList &arguments) const;
    QString Write(const QString &name, const QByteArray &contents) const;
    static QByteArray Program(const QByteArray &area, const QByteArray &itemBody);
    /// A program saved by the command with a picture fill and a GIF background, then pointed at
    /// \a picture and \a neonGif.
    QString SavedProgramWith(const QString &picture, const QString &neonGif) const;

    // Shared by every test: it holds the fixtures and is each run's working directory and runtime
    // directory.
    QTemporaryDir m_dir;
    QString m_goodPng;
};

void tst_DamagedInputs::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // A 32x16 yellow PNG that every saved program starts from.
    QImage picture(32, 16, QImage::Format_RGB32);
    picture.fill(Qt::yellow);
    m_goodPng = m_dir.filePath(QStringLiteral("good.png"));
    QVERIFY(picture.save(m_goodPng));
}

tst_DamagedInputs::Result tst_DamagedInputs::Run(const QStringList &arguments) const
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Points the per-user runtime directory at the test's directory for each run.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(m_dir.path());
    process.start(QStringLiteral(ANIMTEXT_RENDER_PATH), arguments);
    Result result;
    // A run that outlasts 120 s or crashes returns the default Result.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.exitCode = process.exitCode();
    result.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    result.errLines =
        QString::fromLocal8Bit(process.readAllStandardError()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return result;
}

QString tst_DamagedInputs::Write(const QString &name, const QByteArray &contents) const
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    // Returns an empty path when the file cannot be opened or is written short.
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
        return QString();
    return path;
}

QByteArray tst_DamagedInputs::Program(const QByteArray &area, const QByteArray &itemBody)
{
    // Only the area's attributes and the item's body vary; the program, area and item nodes are
    // fixed.
    return "<?xml version=\"1.0\"?><RoProgramFile version=\"1\"><node type=\"Program\" name=\"P\">"
           "<node type=\"Area\" name=\"A\" " +
           area + "><node type=\"RO_animationText_Plugin\" name=\"Animation1\">" + itemBody +
           "</node></node></node></RoProgramFile>";
}

QString tst_DamagedInputs::SavedProgramWith(const QString &picture, const QString &neonGif) const
{
    const QString saved = m_dir.filePath(QStringLiteral("saved.xml"));
    // A real one-frame render with --save-program, so the XML holds whatever keys the renderer
    // writes; an empty string is returned if the render or the read fails.
    const Result result = Run({"--text", "Damaged", "--picture", m_goodPng, "--neon", "30", "--save-program",
                               saved, "--frames", "1", "--out", m_dir.filePath(QStringLiteral("first.gif"))});
    QFile file(saved);
    if (result.exitCode != 0 || !file.open(QIODevice::ReadOnly))
        return QString();
    QString xml = QString::fromUtf8(file.readAll());
    // The picture path is swapped by plain text, and the NeonCurrentGif value is replaced whatever
    // it held.
    xml.replace(m_goodPng, picture);
    xml.replace(QRegularExpression(QStringLiteral("key=\"NeonCurrentGif\" value=\"[^\"]*\"")),
                QStringLiteral("key=\"NeonCurrentGif\" value=\"%1\"").arg(neonGif));
    return Write(QStringLiteral("damaged.xml"), xml.toUtf8());
}

void tst_DamagedInputs::damagedPictureOptionGivesOneLine_data()
{
    QTest::addColumn<QByteArray>("contents");
    QByteArray png;
    {
        QImage image(16, 16, QImage::Format_ARGB32);
        image.fill(Qt::red);
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
    }
    QByteArray badCrc = png;
    badCrc[29] = char(badCrc[29] ^ 0x55); // inside the header chunk's checksum
    // Rows: an empty file, a broken checksum, half the file, the signature alone, and a header
    // given as fixed bytes.
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("header checksum") << badCrc;
    QTest::newRow("truncated") << png.left(png.size() / 2);
    QTest::newRow("signature only") << png.left(8);
    QTest::newRow("huge header") << QByteArray::fromHex(
        "89504e470d0a1a0a0000000d494844520000ffff0000ffff0806000000");
}

void tst_DamagedInputs::damagedPictureOptionGivesOneLine()
{
    QFETCH(QByteArray, contents);
    const QString picture = Write(QStringLiteral("damaged.png"), contents);
    const QString out = m_dir.filePath(QStringLiteral("damaged.gif"));
    const Result result = Run({"--text", "AB", "--picture", picture, "--out", out});
    // Exit code 2, exactly one line with the --picture prefix that names the file, and no output
    // file.
    QCOMPARE(result.exitCode, 2);
    QVERIFY2(result.errLines.size() == 1, qPrintable(result.errLines.join(QLatin1Char('\n'))));
    QVERIFY2(result.errLines.first().startsWith(QLatin1String("animtext-render: --picture: ")),
             qPrintable(result.errLines.first()));
    QVERIFY(result.errLines.first().contains(picture));
    QVERIFY(!QFile::exists(out));
}

void tst_DamagedInputs::damagedFilesInAProgramWarnOnceAndPlay_data()
{
    QTest::addColumn<QString>("level");
    QTest::addColumn<int>("warnings");
    QTest::addColumn<bool>("libraryLines");
    // Columns: the verbosity flag, how many of the renderer's own warnings to expect, and whether
    // libpng's own lines must appear.
    QTest::newRow("normal") << QString() << 1 << false;
    QTest::newRow("quiet") << QStringLiteral("-q") << 0 << false;
    QTest::newRow("verbose") << QStringLiteral("-v") << 1 << true;
}

void tst_DamagedInputs::damagedFilesInAProgramWarnOnceAndPlay()
{
    QFETCH(QString, level);
    QFETCH(int, warnings);
    QFETCH(bool, libraryLines);

    // A picture cut short and a neon GIF cut short, recorded in a saved program. The neon GIF is a
    // working file, which the player makes again from the installation's GIF instead of trusting a
    // stored path: only the picture is read, and warned about.
    QFile good(m_goodPng);
    QVERIFY(good.open(QIODevice::ReadOnly));
    // The first 60 bytes of the good PNG.
    const QString picture = Write(QStringLiteral("cut.png"), good.readAll().left(60));
    // The GIF is taken from the neon_gif_background directory beside the render binary and cut to
    // its first 40 bytes.
    const QString gifSource = QFileInfo(QStringLiteral(ANIMTEXT_RENDER_PATH)).absolutePath() +
                              QStringLiteral("/neon_gif_background/neon_gif_1.gif");
    QFile gif(gifSource);
    QVERIFY2(gif.open(QIODevice::ReadOnly), qPrintable(gifSource));
    const QString neon = Write(QStringLiteral("cut.gif"), gif.readAll().left(40));
    const QString program = SavedProgramWith(picture, neon);
    QVERIFY(!program.isEmpty());

    const QString out = m_dir.filePath(QStringLiteral("played.gif"));
    QStringList arguments{"--program", program, "--frames", "40", "--out", out};
    if (!level.isEmpty())
        arguments << level;
    const Result result = Run(arguments);
    QCOMPARE(result.exitCode, 0);
    QImageReader played(out);
    // The program still plays all 40 frames despite the damaged files.
    QCOMPARE(played.imageCount(), 40);

    // The renderer's own warnings carry its prefix and the item name Animation1.
    const QStringList ours = result.errLines.filter(QStringLiteral("animtext-render: warning: Animation1: "));
    QCOMPARE(ours.size(), warnings);
    if (warnings > 0)
        QVERIFY(ours.filter(picture).size() == 1 && ours.filter(QStringLiteral("fill picture")).size() == 1);
    // No line may mention the cut GIF.
    QVERIFY(result.errLines.filter(neon).isEmpty());
    // The negative lookahead keeps lines that do not start with the renderer's prefix, which are
    // lines from libraries.
    const QStringList others =
        result.errLines.filter(QRegularExpression(QStringLiteral("^(?!animtext-render: )")));
    // With -v a libpng line must be present; at the other levels none may be present.
    QVERIFY2(others.filter(QStringLiteral("libpng")).isEmpty() != libraryLines,
             qPrintable(result.errLines.join(QLatin1Char('\n'))));
    // At the normal and quiet levels no foreign line of any kind may appear.
    if (!libraryLines)
        QVERIFY2(others.isEmpty(), qPrintable(others.join(QLatin1Char('\n'))));
}

void tst_DamagedInputs::aPipeAsFillPictureDoesNotBlock()
{
    // Opening a pipe for reading waits for a writer that never comes.
    const QString pipe = m_dir.filePath(QStringLiteral("pipe.png"));
    // A FIFO readable only by its owner, used as the fill picture.
    QVERIFY(mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
    const QString program = SavedProgramWith(pipe, m_goodPng);
    QVERIFY(!program.isEmpty());
    const QString out = m_dir.filePath(QStringLiteral("pipe.gif"));
    // A run that blocked on the pipe would reach the 120 s limit and fail the exit-code
    // comparison.
    const Result result = Run({"--program", program, "--frames", "5", "--out", out});
    QCOMPARE(result.exitCode, 0);
    // Exactly one line names the pipe, and the output is still written.
    QVERIFY2(result.errLines.filter(pipe).size() == 1, qPrintable(result.errLines.join(QLatin1Char('\n'))));
    QVERIFY(QFile::exists(out));
}

void tst_DamagedInputs::hostileProgramFilesAreRefused_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("reason");
    const QByteArray text = "<attribute key=\"Text\" value=\"Hi\"/>";
    // Rows: 30000 nested nodes, an INT_MIN x or y, and a 16384x16384 area, each paired with a
    // phrase the error line must contain.
    QTest::newRow("nested 30000 deep")
        << "<?xml version=\"1.0\"?><RoProgramFile version=\"1\">" + QByteArray("<node>").repeated(30000) +
               QByteArray("</node>").repeated(30000) + "</RoProgramFile>"
        << QStringLiteral("nested deeper than");
    QTest::newRow("x INT_MIN") << Program("x=\"-2147483648\" y=\"0\" width=\"1\" height=\"16\"", text)
                               << QStringLiteral("out of range");
    QTest::newRow("y INT_MIN") << Program("x=\"0\" y=\"-2147483648\" width=\"1\" height=\"16\"", text)
                               << QStringLiteral("out of range");
    QTest::newRow("area of 16384x16384")
        << Program("x=\"16383\" y=\"16383\" width=\"16384\" height=\"16384\"", text)
        << QStringLiteral("pixels");
}

void tst_DamagedInputs::hostileProgramFilesAreRefused()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, reason);
    const QString program = Write(QStringLiteral("hostile.xml"), contents);
    const QString out = m_dir.filePath(QStringLiteral("hostile.gif"));
    const Result result = Run({"--program", program, "--out", out});
    // Exit code 2, one line that names the program file and contains the expected reason, and no
    // output file.
    QCOMPARE(result.exitCode, 2);
    QVERIFY2(result.errLines.size() == 1, qPrintable(result.errLines.join(QLatin1Char('\n'))));
    QVERIFY(result.errLines.first().contains(program));
    QVERIFY2(result.errLines.first().contains(reason), qPrintable(result.errLines.first()));
    QVERIFY(!QFile::exists(out));
}

void tst_DamagedInputs::smallAreaFarOutComposesOnlyItself()
{
    // Uses the same far-out position as the refused 16384x16384 area, but with a 2x1 area, which
    // must play.
    const QString program =
        Write(QStringLiteral("far.xml"), Program("x=\"16383\" y=\"16383\" width=\"2\" height=\"1\"",
                                                 "<attribute key=\"Text\" value=\"Hi\"/>"));
    const QString out = m_dir.filePath(QStringLiteral("far.gif"));
    const Result result = Run({"--program", program, "--frames", "3", "--out", out, "-q"});
    QCOMPARE(result.exitCode, 0);
    QVERIFY2(result.errLines.isEmpty(), qPrintable(result.errLines.join(QLatin1Char('\n'))));
    QImageReader gif(out);
    // The GIF has the area's size, not a canvas that reaches out to the area's position.
    QCOMPARE(gif.size(), QSize(2, 1));
    // Three ticks of 66 ms, frames that show the same picture merged into one.
    int elapsed = 0;
    // Sums the delay of every frame read, until read returns a null image.
    for (QImage frame = gif.read(); !frame.isNull(); frame = gif.read())
        elapsed += gif.nextImageDelay();
    // The 5 ms margin allows for GIF delays being stored in hundredths of a second.
    QVERIFY2(std::abs(elapsed - 3 * 66) <= 5, qPrintable(QString::number(elapsed)));
}

QTEST_MAIN(tst_DamagedInputs)
#include "tst_damagedInputs.moc"
