/*
 * Runs the animtext-render command end to end and checks what it writes. Each test builds an
 * argument list and passes it to Run, which forwards to RenderRun::Run with m_dir and m_working.
 * The test then checks the exit code, the captured output and error text, and the files written
 * under m_dir. Saved programs are read back as text, edited with regular expressions or plain
 * replacements, written out again and played with -p. Files snapshots a tree as relative path to
 * size and time, so two snapshots taken around a batch of runs show any file that was added or
 * rewritten.
 */
#include "RenderRun.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

// What animtext-render leaves behind and how its items keep apart: every run works in a
// directory of its own under the per-user working directory and removes it at exit; items
// saved with one number play as distinct items with files of their own; a saved program plays
// again exactly; a stored number outside its table is played as stored, with one warning line.
class tst_RenderSession : public QObject
{
    Q_OBJECT

    using Result = RenderRun::Result;

private slots:
    void initTestCase();
    void savedDemoPlaysTheSameGif();
    void tenItemsWithOneIdPlayAsTenItems();
    void outOfRangeNumbersPlayWithAWarning_data();
    void outOfRangeNumbersPlayWithAWarning();
    void rendersLeaveNoWorkingFiles();

private:
    /// Runs the command in the suite's directory, with the per-user working directory at
    /// m_working.
    Result Run(const QStringList &arguments) const;
    // Every input and output of the tests is placed inside m_dir, so all of it is removed with the
    // temporary directory when the suite ends.
    QString Path(const QString &name) const { return m_dir.filePath(name); }
    /// The files below \a dir, recursively, with their size and modification time.
    static QMap<QString, QString> Files(const QString &dir, const QStringList &skipped = {});
    // Returns an empty array when the file cannot be opened, so a missing output shows up as a
    // failed size or content comparison.
    static QByteArray Read(const QString &path);
    static void Write(const QString &path, const QByteArray &bytes);

    // Holds every program, GIF, frame directory and export the tests write; the command also runs
    // here.
    QTemporaryDir m_dir;
    // Passed to each run as the per-user working directory; rendersLeaveNoWorkingFiles requires it
    // to hold no file after a hundred runs.
    QTemporaryDir m_working;
};

void tst_RenderSession::initTestCase()
{
    // When initTestCase fails, QtTest skips every other test, so no run is attempted without both
    // directories.
    QVERIFY(m_dir.isValid() && m_working.isValid());
    // The failure message is the path itself, so a build that did not produce the executable is
    // named directly.
    QVERIFY2(QFileInfo(QStringLiteral(ANIMTEXT_RENDER_PATH)).isExecutable(), ANIMTEXT_RENDER_PATH);
}

tst_RenderSession::Result tst_RenderSession::Run(const QStringList &arguments) const
{
    return RenderRun::Run(arguments, m_dir.path(), m_working.path());
}

QMap<QString, QString> tst_RenderSession::Files(const QString &dir, const QStringList &skipped)
{
    QMap<QString, QString> files;
    // Hidden and System also count dot files and special files a render might leave; QDir::Files
    // leaves out directories, so an empty directory left behind goes unnoticed.
    QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(dir).relativeFilePath(path);
        // A file is skipped only when its relative path begins with a skipped name followed by a
        // slash, so "tests/a.txt" is skipped but "testsuite/a.txt" and a top-level file named
        // "tests" are kept.
        if (std::any_of(skipped.begin(), skipped.end(),
                        [&relative](const QString &s) { return relative.startsWith(s + QLatin1Char('/')); }))
            continue;
        const QFileInfo info = it.fileInfo();
        // The value joins size and modification time in milliseconds, so a 2048-byte file reads
        // "2048 <msecs>"; a rewrite with the same size is caught only if its time changes.
        files.insert(relative,
                     QStringLiteral("%1 %2").arg(info.size()).arg(info.lastModified().toMSecsSinceEpoch()));
    }
    return files;
}

QByteArray tst_RenderSession::Read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void tst_RenderSession::Write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A failing QVERIFY returns only from this helper; the calling test goes on but is already
    // marked failed.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

void tst_RenderSession::savedDemoPlaysTheSameGif()
{
    // With no -t the command renders its default demo; --save-program also stores that program,
    // and -q quiets the normal output.
    const Result first = Run({"-q", "--save-program", Path("demo.xml"), "-o", Path("demo1.gif")});
    QCOMPARE(first.exitCode, 0);
    // Playing the saved program must give back the first GIF byte for byte.
    const Result again = Run({"-q", "-p", Path("demo.xml"), "-o", Path("demo2.gif")});
    QCOMPARE(again.exitCode, 0);
    const QByteArray gif = Read(Path("demo1.gif"));
    // Two failed reads would both be empty and compare equal, so the size floor keeps the equality
    // from passing on nothing.
    QVERIFY(gif.size() > 1000);
    QVERIFY(gif == Read(Path("demo2.gif")));

    // The saved items carry six different numbers.
    const QString saved = QString::fromUtf8(Read(Path("demo.xml")));
    QSet<QString> ids;
    // Every Id value is collected into a set, which drops repeats, so the size is the number of
    // distinct ids.
    QRegularExpressionMatchIterator it =
        QRegularExpression(QStringLiteral("key=\"Id\" value=\"(\\d+)\"")).globalMatch(saved);
    while (it.hasNext())
        ids.insert(it.next().captured(1));
    QCOMPARE(ids.size(), 6);
}

void tst_RenderSession::tenItemsWithOneIdPlayAsTenItems()
{
    // One saved item, copied ten times into one area, each copy another letter on another picture
    // background, all with the same "Id".
    const Result saved = Run({"-t", "A", "-a", "64x32", "-e", "word for word", "--speed", "5", "--hold", "0",
                              "--neon", "29", "--save-program", Path("one.xml")});
    QCOMPARE(saved.exitCode, 0);
    const QString one = QString::fromUtf8(Read(Path("one.xml")));
    // Captures one item node with its leading spaces and trailing newline; DotMatchesEverything
    // lets the match span lines, and the lazy .*? ends it at the first </node> after the opening
    // tag.
    const QRegularExpressionMatch item =
        QRegularExpression(QStringLiteral("( *<node type=\"RO_animationText_Plugin\".*?</node>\\n)"),
                           QRegularExpression::DotMatchesEverythingOption)
            .match(one);
    QVERIFY(item.hasMatch());
    QVERIFY(item.captured(1).contains(QStringLiteral("key=\"Id\"")));
    // Builds copy i with neon number 29 + i and letter 'A' + i, both in the Text value and inside
    // the escaped rich-text span; i = 3 gives NeonEffect 32 and letter D. The Id is left
    // untouched, so all ten copies share it.
    const auto copy = [&](int i) {
        QString node = item.captured(1);
        node.replace(QStringLiteral("key=\"NeonEffect\" value=\"29\""),
                     QStringLiteral("key=\"NeonEffect\" value=\"%1\"").arg(29 + i));
        node.replace(QStringLiteral("key=\"Text\" value=\"A\""),
                     QStringLiteral("key=\"Text\" value=\"%1\"").arg(QChar('A' + i)));
        node.replace(QStringLiteral("&gt;A&lt;/span"), QStringLiteral("&gt;%1&lt;/span").arg(QChar('A' + i)));
        return node;
    };
    // ten gets all ten copies in place of the one node; each single<i>.xml holds only copy i, for
    // the frame comparison below.
    QString ten = one;
    QString nodes;
    for (int i = 0; i < 10; ++i) {
        nodes += copy(i);
        QString single = one;
        Write(Path(QStringLiteral("single%1.xml").arg(i)),
              single.replace(item.captured(1), copy(i)).toUtf8());
    }
    Write(Path("ten.xml"), ten.replace(item.captured(1), nodes).toUtf8());

    // -o with a trailing slash yields a directory of numbered PNG frames, read below as
    // ten/frame_NNNN.png; saving the played program again lets the ids it ends up with be counted.
    const Result played = Run({"-q", "-p", Path("ten.xml"), "-o", Path("ten/"), "--export", Path("export"),
                               "--save-program", Path("ten-again.xml")});
    QCOMPARE(played.exitCode, 0);

    // Ten numbers, ten neon GIFs, ten sets of outline files.
    const QString again = QString::fromUtf8(Read(Path("ten-again.xml")));
    QSet<QString> ids;
    QRegularExpressionMatchIterator it =
        QRegularExpression(QStringLiteral("key=\"Id\" value=\"(\\d+)\"")).globalMatch(again);
    while (it.hasNext())
        ids.insert(it.next().captured(1));
    // Ten distinct ids show that the shared Id did not merge the copies into one item.
    QCOMPARE(ids.size(), 10);
    QMap<QString, QSet<QString>> exported; // kind -> paths
    // Only output lines with exactly three tab-separated fields count as export reports: field 1
    // is the kind, field 2 the path. The sets count distinct paths per kind.
    const QStringList lines = played.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() == 3)
            exported[fields.at(1)].insert(fields.at(2));
    }
    QCOMPARE(exported.value(QStringLiteral("neon GIF")).size(), 10);
    QCOMPARE(exported.value(QStringLiteral("outlines")).size(), 10);
    QCOMPARE(exported.value(QStringLiteral("descents")).size(), 1); // one font: the same descents

    // Each item's turn shows what the item shows alone, its own background from the first frame.
    for (int i = 0; i < 10; ++i) {
        const QString dir = Path(QStringLiteral("single%1/").arg(i));
        QCOMPARE(Run({"-q", "-p", Path(QStringLiteral("single%1.xml").arg(i)), "-o", dir}).exitCode, 0);
        // Sorting by name puts the frames in play order, so frame f lines up with the combined
        // run.
        const QStringList frames = QDir(dir).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
        QCOMPARE(frames.size(), 2); // a step without a character, then the letter
        for (int f = 0; f < frames.size(); ++f) {
            const QImage alone(dir + frames.at(f));
            // Each item plays two frames, so item i's frames are 2i and 2i + 1 in the combined
            // run, padded to four digits; item 3, frame 1 is frame_0007.png.
            const QImage inTurn(
                Path(QStringLiteral("ten/frame_%1.png").arg(2 * i + f, 4, 10, QLatin1Char('0'))));
            QVERIFY2(!alone.isNull() && alone == inTurn,
                     qPrintable(QStringLiteral("item %1, frame %2").arg(i).arg(f)));
        }
        const QImage first(dir + frames.first());
        // Counts pixels with any non-zero RGB and ignores alpha; a first frame with none means the
        // item's background was not drawn from the start.
        int lit = 0;
        for (int y = 0; y < first.height(); ++y)
            for (int x = 0; x < first.width(); ++x)
                lit += (first.pixel(x, y) & 0xFFFFFF) != 0;
        QVERIFY2(lit > 0, qPrintable(QStringLiteral("item %1 starts black").arg(i)));
    }
}

void tst_RenderSession::outOfRangeNumbersPlayWithAWarning_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    // Each row first saves a program from these options, then overwrites the stored value of its
    // key.
    const QStringList entrance{"-t", "Hi", "-a", "64x32", "--hold", "0"};
    QTest::newRow("effect 77") << entrance << "AnimationEffect"
                               << "77";
    QTest::newRow("effect -1") << entrance << "AnimationEffect"
                               << "-1";
    // This row passes --continuous up instead of the entrance options, and its key is
    // ContinueStyle.
    QTest::newRow("motion 4") << QStringList{"-t", "Hi", "-a", "64x32", "--continuous", "up"}
                              << "ContinueStyle"
                              << "4";
    QTest::newRow("neon 49") << entrance << "NeonEffect"
                             << "49";
    QTest::newRow("effect type 2") << entrance << "EffectType"
                                   << "2";
}

void tst_RenderSession::outOfRangeNumbersPlayWithAWarning()
{
    QFETCH(QStringList, options);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QCOMPARE(Run(options + QStringList{"--save-program", Path("range.xml")}).exitCode, 0);
    QString program = QString::fromUtf8(Read(Path("range.xml")));
    // The key goes into the pattern unescaped, which holds for these names made only of letters;
    // the value may be anything but a quote.
    const QRegularExpression stored(QStringLiteral("key=\"%1\" value=\"[^\"]*\"").arg(key));
    QVERIFY(program.contains(stored));
    // QString::replace with a regular expression rewrites every matching occurrence.
    program.replace(stored, QStringLiteral("key=\"%1\" value=\"%2\"").arg(key, value));
    Write(Path("range.xml"), program.toUtf8());

    // Not -q: that leaves out warnings too.
    const Result played = Run({"-p", Path("range.xml"), "--frames", "3", "-o", Path("range.gif")});
    QCOMPARE(played.exitCode, 0);
    // Only error lines containing "warning:" are kept. Exactly one must remain, naming the item,
    // the key and the value as stored, for example: warning: Animation1: "NeonEffect" is 49,
    const QStringList lines =
        played.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts).filter(QStringLiteral("warning:"));
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().contains(QStringLiteral("warning: Animation1: \"%1\" is %2,").arg(key, value)),
             qPrintable(lines.first()));
    // The out-of-range number must not stop the render: the GIF is written and not empty.
    QVERIFY(QFileInfo(Path("range.gif")).size() > 0);
}

void tst_RenderSession::rendersLeaveNoWorkingFiles()
{
    // The build tree apart from the suites' own directories and CTest's records: where the
    // command and its plug-in live.
    const QString buildTree =
        QFileInfo(QStringLiteral(ANIMTEXT_RENDER_PATH)).absoluteDir().absoluteFilePath(QStringLiteral(".."));
    // These names are relative to the build tree, and only the files below them are left out.
    const QStringList skipped{QStringLiteral("Testing"), QStringLiteral("tests")};
    const QMap<QString, QString> before = Files(buildTree, skipped);

    // Cycles through five kinds of run, twenty of each: plain text with neon, neon with an export,
    // continuous motion left with picture 2, an entrance effect saved to a program, and the play
    // of the program saved one run earlier.
    for (int i = 0; i < 100; ++i) {
        QStringList options{"-q", "--frames", "2"};
        // Case 4 plays a saved program and passes no -a; the area comes from the program.
        if (i % 5 != 4)
            options << "-a"
                    << "48x24";
        switch (i % 5) {
        case 0:
            // For i % 5 == 0, i % 20 is 0, 5, 10 or 15, giving neon numbers 29, 34, 39 and 44;
            // case 1 gives 30, 35, 40 and 45.
            options << "-t" << QStringLiteral("Item %1").arg(i) << "--neon" << QString::number(29 + i % 20);
            break;
        case 1:
            options << "-t"
                    << "Export"
                    << "--neon" << QString::number(29 + i % 20) << "--export"
                    << Path(QStringLiteral("exports/%1").arg(i));
            break;
        case 2:
            options << "-t"
                    << "Left"
                    << "--continuous"
                    << "left"
                    << "--picture"
                    << "2";
            break;
        case 3:
            options << "-t"
                    << "Saved"
                    << "-e" << QString::number(i % 30) << "--save-program"
                    << Path(QStringLiteral("saved%1.xml").arg(i));
            break;
        case 4:
            // i - 1 is always the case-3 run just before, so i = 99 plays saved98.xml.
            options << "-p" << Path(QStringLiteral("saved%1.xml").arg(i - 1));
            break;
        }
        options << "-o" << Path(QStringLiteral("render%1.gif").arg(i));
        const Result result = Run(options);
        // On failure, the message shows the options and the command's error output.
        QVERIFY2(result.exitCode == 0, qPrintable(options.join(' ') + '\n' + result.err));
    }

    // No file of a finished render in the working directory; what the user asked for stays.
    const QMap<QString, QString> left = Files(m_working.path());
    QVERIFY2(left.isEmpty(), qPrintable(left.keys().join(QLatin1Char('\n'))));
    // saved98.xml is the last program saved and exports/96 the last export directory; exports must
    // hold four files, the outputs the user asked for.
    QVERIFY(QFileInfo(Path("saved98.xml")).isFile());
    QCOMPARE(QDir(Path("exports/96")).entryList(QDir::Files).size(), 4);
    QVERIFY(QFileInfo(Path("render99.gif")).size() > 0);

    const QMap<QString, QString> after = Files(buildTree, skipped);
    QStringList written;
    // Only files present afterwards are checked: a new file, whose before value is empty, or one
    // with a changed size or time is listed. A file that was removed is not.
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        if (before.value(it.key()) != it.value())
            written << it.key();
    QVERIFY2(written.isEmpty(), qPrintable(written.join(QLatin1Char('\n'))));
}

QTEST_MAIN(tst_RenderSession)
#include "tst_renderSession.moc"
