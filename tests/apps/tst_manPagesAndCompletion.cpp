// The programs' manual pages and animtext-render's bash completion, against the programs
// themselves: the pages format without a warning and cover every option of --help; completing in
// bash offers every option, and effect, motion and neon names the renderer takes back as they are.
#include "RenderRun.h"

#include "NameCatalog.h"

#include <INodePlugin.h>
#include <RPluginRegistry.h>

#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using Run = RenderRun::Result;

// Runs the program in the test's current directory and hands the map of environment entries on to
// RenderRun::Start.
Run Start(const QString &program, const QStringList &arguments,
          const QMap<QString, QString> &environment = {})
{
    return RenderRun::Start(program, arguments, QDir::currentPath(), environment);
}

// Every option a usage text names: "-t", "--text", ...
QSet<QString> Options(const QString &usage)
{
    // The lookbehind refuses a dash that follows a letter, digit, underscore or dash, so
    // "--list-neon" yields only itself and never "-list" or "-neon". Digits are outside the class,
    // so a spelling such as "--x2" would be caught as "--x".
    static const QRegularExpression option(QStringLiteral("(?<![\\w-])--?[a-z][a-z-]*"));
    QSet<QString> options;
    auto it = option.globalMatch(usage);
    while (it.hasNext())
        options.insert(it.next().captured(0));
    return options;
}

// What bash completes for the words \a words of an animtext-render command line, the last one
// being completed, with the completion loaded as a user's shell loads it.
QStringList Complete(const QStringList &words)
{
    // Each word is put in single quotes, with any inner quote written as '\'' so bash reads it
    // back unchanged; for example it's becomes 'it'\''s'.
    QStringList quoted;
    for (const QString &word : words)
        quoted << QLatin1Char('\'') + QString(word).replace(QLatin1Char('\''), QLatin1String("'\\''")) +
                      QLatin1Char('\'');
    // The script sources the completion file, exiting 3 if that fails. It fills COMP_WORDS with
    // the words, points COMP_CWORD at the last one and COMP_POINT at the end of COMP_LINE, calls
    // _animtext_render, and prints each COMPREPLY entry on its own line.
    const QString script = QStringLiteral("source '%1' || exit 3\n"
                                          "COMP_WORDS=(%2)\n"
                                          "COMP_CWORD=$((${#COMP_WORDS[@]} - 1))\n"
                                          "COMP_LINE=\"${COMP_WORDS[*]}\"\n"
                                          "COMP_POINT=${#COMP_LINE}\n"
                                          "_animtext_render\n"
                                          "printf '%s\\n' \"${COMPREPLY[@]}\"\n")
                               .arg(QStringLiteral(ANIMATION_SOURCE_DIR "/apps/render/animtext-render.bash"),
                                    quoted.join(QLatin1Char(' ')));
    const Run run = Start(QStringLiteral("bash"), {QStringLiteral("-c"), script});
    // A failure comes back as a single entry holding bash's stderr, so any comparison of the
    // result fails and shows why.
    if (run.exitCode != 0)
        return {QStringLiteral("bash failed: ") + run.err};
    // With an empty COMPREPLY, printf still prints one empty line; skipping empty parts turns that
    // into an empty list, which the -t check relies on.
    return run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Comparing as sets ignores the order of the offered words, and repeated entries collapse into
// one.
QSet<QString> Set(const QStringList &list)
{
    return QSet<QString>(list.cbegin(), list.cend());
}

const QString Render = QStringLiteral(ANIMTEXT_RENDER_PATH);

} // namespace

class TestManPagesAndCompletion : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void manPages_data();
    void manPages();
    void completesEveryOption();
    void completesNamesTheRendererTakes_data();
    void completesNamesTheRendererTakes();
    void completesValuesAndFiles();

private:
    Ro::RPluginRegistry m_registry;
    NameCatalog m_names;
};

// Loads the plug-in once for all tests and builds the name catalogue from the metadata the
// registry holds for it. The run stops here unless bash and groff are found, while mandoc and man
// are used below only where present.
void TestManPagesAndCompletion::initTestCase()
{
    QString error;
    INodePlugin *plugin = m_registry.Load(QStringLiteral(ANIMATION_PLUGIN_PATH), &error);
    QVERIFY2(plugin, qPrintable(error));
    m_names = NameCatalog(m_registry.MetaData(plugin->type()));
    QVERIFY(!QStandardPaths::findExecutable(QStringLiteral("bash")).isEmpty());
    QVERIFY(!QStandardPaths::findExecutable(QStringLiteral("groff")).isEmpty());
}

void TestManPagesAndCompletion::manPages_data()
{
    // The third column decides both whether --help is called with "--lang en" and whether --help
    // must name --lang.
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("translated"); // takes --lang
    QTest::newRow("animtext-render") << QStringLiteral(ANIMATION_SOURCE_DIR "/apps/render/animtext-render.1")
                                     << Render << true;
    QTest::newRow("animtext-editor") << QStringLiteral(ANIMATION_SOURCE_DIR "/apps/editor/animtext-editor.1")
                                     << QStringLiteral(ANIMTEXT_EDITOR_PATH) << true;
    QTest::newRow("animtext-play") << QStringLiteral(ANIMATION_SOURCE_DIR "/apps/play/animtext-play.1")
                                   << QStringLiteral(ANIMTEXT_PLAY_PATH) << true;
    QTest::newRow("animtext-framedump")
        << QStringLiteral(ANIMATION_SOURCE_DIR "/apps/framedump/animtext-framedump.1")
        << QStringLiteral(ANIMTEXT_FRAMEDUMP_PATH) << false;
}

void TestManPagesAndCompletion::manPages()
{
    QFETCH(QString, page);
    QFETCH(QString, program);
    QFETCH(bool, translated);
    // Every warning groff knows of, and mandoc's own checker where it is installed.
    const Run groff = Start(QStringLiteral("groff"), {"-man", "-Tutf8", "-ww", "-z", page});
    // "-ww" turns every warning on and "-z" discards the formatted output, so anything left on
    // stderr is a warning and fails the row.
    QCOMPARE(groff.exitCode, 0);
    QVERIFY2(groff.err.isEmpty(), qPrintable(groff.err));
    if (!QStandardPaths::findExecutable(QStringLiteral("mandoc")).isEmpty()) {
        const Run lint = Start(QStringLiteral("mandoc"), {"-Tlint", page});
        QVERIFY2(lint.exitCode == 0 && lint.out.isEmpty() && lint.err.isEmpty(),
                 qPrintable(lint.out + lint.err));
    }

    // man -l formats the page file itself, and MANWIDTH fixes the width at 80 columns; the page
    // must show a SYNOPSIS heading with nothing on stderr.
    if (!QStandardPaths::findExecutable(QStringLiteral("man")).isEmpty()) {
        const Run man =
            Start(QStringLiteral("man"), {"-l", page}, {{QStringLiteral("MANWIDTH"), QStringLiteral("80")}});
        QVERIFY2(man.exitCode == 0 && man.err.isEmpty() && man.out.contains(QLatin1String("SYNOPSIS")),
                 qPrintable(man.err));
    }

    // The page as man shows it, plain: every option --help names is described.
    const Run man = Start(QStringLiteral("groff"), {"-man", "-Tascii", "-P", "-cbou", page});
    // grotty's -c, -b, -o and -u leave plain text without bold or underline overstriking, so
    // headings and option names can be matched as ordinary strings.
    QCOMPARE(man.exitCode, 0);
    // Each heading must stand alone on its own line, so a section name merely mentioned in running
    // text does not count.
    for (const char *section : {"NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "EXIT STATUS", "ENVIRONMENT",
                                "FILES", "EXAMPLES", "SEE ALSO"})
        QVERIFY2(man.out.contains(QLatin1String("\n") + QLatin1String(section) + QLatin1Char('\n')), section);
    const Run help =
        Start(program, translated ? QStringList{"--lang", "en", "--help"} : QStringList{"--help"});
    QCOMPARE(help.exitCode, 0);
    const QSet<QString> options = Options(help.out);
    QVERIFY(options.contains(QStringLiteral("--help")));
    QCOMPARE(options.contains(QStringLiteral("--lang")), translated);
    QStringList undocumented;
    for (const QString &option : options) {
        // The lookahead stops a shorter option from counting as described inside a longer one:
        // "--list" is not found in a page that only has "--list-neon".
        const QRegularExpression described(QRegularExpression::escape(option) + QStringLiteral("(?![\\w-])"));
        if (!man.out.contains(described))
            undocumented << option;
    }
    QVERIFY2(undocumented.isEmpty(), qPrintable(undocumented.join(QLatin1Char(' '))));
}

// Bash completion of "--" must offer exactly the long options --help prints, and "-" must offer
// all of them. An option added to the renderer but not to the completion file therefore fails
// here.
void TestManPagesAndCompletion::completesEveryOption()
{
    const Run help = Start(Render, {"--lang", "en", "--help"});
    QCOMPARE(help.exitCode, 0);
    const QSet<QString> options = Options(help.out);
    QVERIFY(options.size() > 40);
    QSet<QString> longOptions;
    for (const QString &option : options) {
        if (option.startsWith(QLatin1String("--")))
            longOptions.insert(option);
    }
    QCOMPARE(Set(Complete({Render, "--"})), longOptions);
    QCOMPARE(Set(Complete({Render, "-"})), options);
    QCOMPARE(Complete({Render, "-t", "Hello", "--list-n"}), QStringList{"--list-neon"});
}

// The counts are what the completion must offer: 30 effects (the same under -e), 4 motions, and
// the 48 neon backgrounds plus "off".
void TestManPagesAndCompletion::completesNamesTheRendererTakes_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("count");
    QTest::newRow("--effect") << QStringLiteral("--effect") << 30;
    QTest::newRow("-e") << QStringLiteral("-e") << 30;
    QTest::newRow("--continuous") << QStringLiteral("--continuous") << 4;
    QTest::newRow("--neon") << QStringLiteral("--neon") << 48 + 1;
}

void TestManPagesAndCompletion::completesNamesTheRendererTakes()
{
    QFETCH(QString, option);
    QFETCH(int, count);
    // In any language the completion offers the stored names; the renderer takes each for its own.
    const QStringList names = Complete({Render, "--lang", "de", option, ""});
    QCOMPARE(names.size(), count);
    QString error;
    for (int i = 0; i < names.size(); ++i) {
        const QString &name = names.at(i);
        // Names must be lower-case letters and digits in words joined by single hyphens: "ab-12"
        // passes, while "Ab" or "ab--12" do not.
        QVERIFY2(QRegularExpression(QStringLiteral("^[a-z0-9]+(-[a-z0-9]+)*$")).match(name).hasMatch(),
                 qPrintable(name));
        if (option == QLatin1String("--continuous"))
            QCOMPARE(m_names.FindMotion(name, &error), i);
        else if (option == QLatin1String("--neon"))
            QCOMPARE(m_names.FindNeon(name, &error), i); // "off" is 0, then 1 to 48
        else
            QCOMPARE(m_names.FindEffect(name, &error), i);
    }
    // Completing a beginning narrows the names.
    if (option == QLatin1String("--effect"))
        QCOMPARE(Complete({Render, option, "wa"}), QStringList{"wave"});
}

// Fixed value lists complete from their beginning, and free text after -t offers nothing. File
// options list the entries of a directory given with its trailing slash; --export offers only the
// subdirectory, and a number after --picture comes back as typed.
void TestManPagesAndCompletion::completesValuesAndFiles()
{
    QCOMPARE(Complete({Render, "--lang", ""}), (QStringList{"ar", "de", "en", "es", "fr", "zh_CN"}));
    QCOMPARE(Complete({Render, "--gradient", "c"}), QStringList{"circular"});
    QCOMPARE(Complete({Render, "--speed", "1/"}), (QStringList{"1/5", "1/4", "1/3", "1/2"}));
    QVERIFY(Complete({Render, "-t", ""}).isEmpty());

    // The directory holds one subdirectory and one empty file, so each option's answer shows
    // whether it offers files, directories or both.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("frames")));
    QFile file(dir.filePath(QStringLiteral("hello.xml")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const QString prefix = dir.path() + QLatin1Char('/');
    const QSet<QString> both{prefix + QStringLiteral("frames"), prefix + QStringLiteral("hello.xml")};
    for (const char *option : {"-o", "--out", "-p", "--program", "--save-program"})
        QCOMPARE(Set(Complete({Render, option, prefix})), both);
    // Bash splits "--out=path" at the equals sign into three words, which this call reproduces.
    QCOMPARE(Set(Complete({Render, "--out", "=", prefix})), both);
    QCOMPARE(Complete({Render, "--export", prefix}), QStringList{prefix + QStringLiteral("frames")});
    QCOMPARE(Set(Complete({Render, "--picture", prefix})), both);
    QCOMPARE(Complete({Render, "--picture", "3"}), QStringList{"3"});
}

QTEST_MAIN(TestManPagesAndCompletion)
#include "tst_manPagesAndCompletion.moc"
