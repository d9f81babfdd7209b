// The programs' languages from outside: animtext-render and animtext-editor load the catalogues
// that --lang or the system's language choose, names are taken in English and in the language,
// and a language without a catalogue is refused.
#include "RenderRun.h"

#include <QFile>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <clocale>
#include <cwchar>

namespace {

using Run = RenderRun::Result;

// \a program run in \a directory, with the system's language set by \a language (LANGUAGE, as a
// desktop session sets it; empty for none).
Run Start(const QString &program, const QStringList &arguments, const QString &directory,
          const QString &language = QString())
{
    // Every run passes LANGUAGE as its one extra environment entry, with an empty value when the
    // caller gives none; the renderer and the editor both go through this wrapper, so each test
    // sets the system's language the same way.
    return RenderRun::Start(program, arguments, directory, {{QStringLiteral("LANGUAGE"), language}});
}

} // namespace

// Each test starts a program as a separate process and reads its exit code and its two streams;
// the programs run in m_dir, which some tests also use for the files they ask a program to write.
class TestProgramLanguages : public QObject
{
    Q_OBJECT

private slots:
    void rendererLists_data();
    void rendererLists();
    void namesInEitherLanguage();
    void messagesInTheLanguage();
    void unknownLanguageRefused_data();
    void unknownLanguageRefused();
    void editorHelp();

private:
    // Working directory of every run here; namesInEitherLanguage keeps saved.xml in it and deletes
    // it before each save, so a save that fails can't be judged on the call before.
    QTemporaryDir m_dir;
};

// Each row gives the arguments, a LANGUAGE value (empty for none), lines that must all appear on
// standard output and one text that must not; the absent text catches a list printed in the wrong
// language or in two.
void TestProgramLanguages::rendererLists_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("systemLanguage");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("absent");
    const QStringList effects{QStringLiteral("--list-effects")};
    // The English heading is the absent text of every row in another language, so a catalogue that
    // leaves the heading untranslated fails its row.
    const QString english = QStringLiteral("Entrance effects (--effect):");
    QTest::newRow("de") << QStringList{"--lang", "de"} + effects << QString()
                        << QStringList{QStringLiteral("Einstiegseffekte (--effect):"),
                                       QStringLiteral("  5  Welle"),
                                       QStringLiteral("Die ganze Zeile wippt auf und ab")}
                        << english;
    // French sets no-break spaces inside guillemets and before the colon.
    QTest::newRow("fr, --lang=") << QStringList{"--lang=fr", "--list-neon"} << QString()
                                 << QStringList{QStringLiteral("Fonds néon (--neon)\u00a0:"),
                                                QStringLiteral(" 34  Feux d’artifice")}
                                 << QStringLiteral("Neon backgrounds");
    QTest::newRow("es") << QStringList{"--lang", "es"} + effects << QString()
                        << QStringList{QStringLiteral("Efectos de entrada (--effect):"),
                                       QStringLiteral("  5  Ola"),
                                       QStringLiteral("Movimientos continuos (--continuous):")}
                        << english;
    QTest::newRow("zh_CN") << QStringList{"--lang", "zh_CN"} + effects << QString()
                           << QStringList{QStringLiteral("入场效果（--effect）："),
                                          QStringLiteral("  5  波浪")}
                           << english;
    QTest::newRow("ar") << QStringList{"--lang", "ar"} + effects << QString()
                        << QStringList{QStringLiteral("تأثيرات الدخول (--effect):"),
                                       QStringLiteral("  5  موجة")}
                        << english;
    // de_AT has no catalogue of its own, yet the German heading must appear: the variant falls
    // back to its base language.
    QTest::newRow("a regional variant")
        << QStringList{"--lang", "de_AT"} + effects << QString()
        << QStringList{QStringLiteral("Einstiegseffekte (--effect):")} << english;
    // No --lang here: the language comes from LANGUAGE alone.
    QTest::newRow("the system's language")
        << effects << QStringLiteral("fr") << QStringList{QStringLiteral("Effets d’entrée (--effect)\u00a0:")}
        << english;
    // Portuguese has no catalogue (unknownLanguageRefused refuses it), so the next entry of the
    // list that has one, Spanish, is taken, and German after it is never reached.
    QTest::newRow("the first the system prefers")
        << effects << QStringLiteral("pt:es:de") << QStringList{QStringLiteral("Efectos de entrada")}
        << english;
    // --lang en wins over a German system: the English lines appear and the German heading must
    // not.
    QTest::newRow("en over the system")
        << QStringList{"--lang", "en"} + effects << QStringLiteral("de")
        << QStringList{english, QStringLiteral("  5  wave")} << QStringLiteral("Einstiegseffekte");
    // en_GB comes before de in the list and counts as found, so the walk stops at English and
    // German is never chosen.
    QTest::newRow("a system in English") << effects << QStringLiteral("en_GB:de") << QStringList{english}
                                         << QStringLiteral("Einstiegseffekte");
}

void TestProgramLanguages::rendererLists()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, systemLanguage);
    QFETCH(QStringList, expected);
    QFETCH(QString, absent);
    // ANIMTEXT_RENDER_PATH is a path fixed at build time; the run's working directory is m_dir and
    // LANGUAGE is the row's systemLanguage.
    const Run run = Start(QStringLiteral(ANIMTEXT_RENDER_PATH), arguments, m_dir.path(), systemLanguage);
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    // Only the first 600 characters of the output go into the failure message, enough to see the
    // language and the first entries.
    for (const QString &text : expected)
        QVERIFY2(run.out.contains(text), qPrintable(text + QStringLiteral(" not in:\n") + run.out.left(600)));
    QVERIFY2(!run.out.contains(absent), qPrintable(absent));

    // The descriptions of a list start in one column of the terminal, whatever width the names'
    // characters take there (as the C library counts it).
    QVERIFY(std::setlocale(LC_CTYPE, "C.UTF-8"));
    // An entry is leading spaces, a number, two spaces, a name starting with a non-space, at least
    // two spaces and the description in capture 1; the lazy name stops at the first run of two
    // spaces, so a name with single spaces stays whole, and headings and blank lines don't match.
    const QRegularExpression entry(QStringLiteral("^ *\\d+  \\S.*?  +(\\S.*)$"));
    QVector<QSet<int>> lists(1); // the description columns of each list, a heading between them
    for (const QString &line : run.out.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = entry.match(line);
        if (!match.hasMatch()) {
            // A line that is no entry closes the current list only when it has columns, so a blank
            // line followed by a heading gives one break and no empty list stands between two
            // lists.
            if (!lists.last().isEmpty())
                lists.append(QSet<int>());
            continue;
        }
        // The text before the description, widened so wcswidth can count terminal columns: with
        // the UTF-8 LC_CTYPE set above, each ideograph counts two columns, so "  5  波浪" is 9
        // columns wide though it is 7 characters long.
        const std::wstring lead = line.left(match.capturedStart(1)).toStdWString();
        lists.last().insert(::wcswidth(lead.c_str(), lead.size()));
    }
    // A second column in one list means its descriptions don't line up; the whole output goes into
    // the failure message.
    for (const QSet<int> &columns : qAsConst(lists))
        QVERIFY2(columns.size() <= 1, qPrintable(run.out));
}

void TestProgramLanguages::namesInEitherLanguage()
{
    // Saves a program with the given options to saved.xml in m_dir and returns the file's bytes;
    // when the run fails or the file can't be opened it returns standard error instead, so the
    // checks below fail showing the program's message.
    const auto saved = [this](const QStringList &arguments) {
        const QString path = m_dir.filePath(QStringLiteral("saved.xml"));
        // Removing the last save first keeps a failed run from being judged on the previous call's
        // file.
        QFile::remove(path);
        const Run run = Start(QStringLiteral(ANIMTEXT_RENDER_PATH),
                              arguments + QStringList{QStringLiteral("--save-program"), path}, m_dir.path());
        QFile file(path);
        return run.exitCode == 0 && file.open(QIODevice::ReadOnly) ? file.readAll()
                                                                   : QByteArray(run.err.toUtf8());
    };
    // "Welle" is German for the stored "wave", effect 5; "Feuerwerk" is neon 34.
    QByteArray program = saved({"--lang", "de", "-t", "Hallo", "-e", "Welle", "-n", "Feuerwerk"});
    // The effect and the neon were given by their German names, yet the saved file holds their
    // numbers.
    QVERIFY2(program.contains(R"(<attribute key="AnimationEffect" value="5"/>)"), program.constData());
    QVERIFY2(program.contains(R"(<attribute key="NeonEffect" value="34"/>)"), program.constData());
    // The stored names keep working in every language.
    program = saved({"--lang", "de", "-t", "Hallo", "-e", "Rotate into"});
    QVERIFY2(program.contains(R"(<attribute key="AnimationEffect" value="27"/>)"), program.constData());
    // "上移" is "Up Shift", motion 2.
    program = saved({"--lang", "zh_CN", "-t", "Hi", "--continuous", "上移"});
    QVERIFY2(program.contains(R"(<attribute key="ContinueStyle" value="2"/>)"), program.constData());
}

void TestProgramLanguages::messagesInTheLanguage()
{
    // 99 is a number beyond the range, so the refusal is about the range, not the name; refused
    // arguments give exit code 2 throughout these tests.
    Run run = Start(QStringLiteral(ANIMTEXT_RENDER_PATH), {"--lang", "de", "-t", "Hallo", "-e", "99"},
                    m_dir.path());
    QCOMPARE(run.exitCode, 2);
    // The whole trimmed line is compared, the program prefix, the option name and the range 0..29
    // of the thirty entrance effects included.
    QCOMPARE(run.err.trimmed(),
             QStringLiteral("animtext-render: --effect: Effekt 99 liegt außerhalb des Bereichs (0..29)"));
    // "fl" is refused as ambiguous in French; only the start of the message, with its no-break
    // spaces, is compared, not the candidates listed after the colon.
    run = Start(QStringLiteral(ANIMTEXT_RENDER_PATH), {"--lang", "fr", "-t", "Salut", "-e", "fl"},
                m_dir.path());
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.startsWith(
                 QStringLiteral("animtext-render: --effect: effet «\u00a0fl\u00a0» ambigu\u00a0: ")),
             qPrintable(run.err));

    // The notes and the summary of a render, with the language's plural and decimal comma.
    run = Start(
        QStringLiteral(ANIMTEXT_RENDER_PATH),
        {"--lang", "de", "-t", "Hallo", "--frames", "3", "-o", m_dir.filePath(QStringLiteral("frames/"))},
        m_dir.path());
    // The -o path ends in a slash, so the render writes PNG frames into that directory; the
    // summary goes to standard output and the notes to standard error.
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    // "3 Bilder" is the German plural for three frames, and 0,20 s is the duration with a comma
    // for the decimal point.
    QVERIFY2(run.out.contains(QStringLiteral(": 3 Bilder mit 256x64, 0,20 s")), qPrintable(run.out));
    // The note about pages is translated too and goes to standard error, not to standard output.
    QVERIFY2(run.err.contains(QStringLiteral("animtext-render: der Text läuft auf 1 Seite mit ")),
             qPrintable(run.err));
}

void TestProgramLanguages::unknownLanguageRefused_data()
{
    // Each row names a program and the prefix its own error lines carry, the prefix the platform's
    // lines are filtered by below.
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("prefix");
    QTest::newRow("renderer") << QStringLiteral(ANIMTEXT_RENDER_PATH) << QStringLiteral("animtext-render: ");
    QTest::newRow("editor") << QStringLiteral(ANIMTEXT_EDITOR_PATH) << QStringLiteral("animtext-editor: ");
}

void TestProgramLanguages::unknownLanguageRefused()
{
    QFETCH(QString, program);
    QFETCH(QString, prefix);
    // Portuguese is a language, but there is no catalogue for it; "xx" is none.
    for (const QString &code : {QStringLiteral("pt"), QStringLiteral("xx")}) {
        const Run run =
            Start(program, {QStringLiteral("--lang"), code, QStringLiteral("--help")}, m_dir.path());
        // The refusal exits with 2 even though --help alone would succeed.
        QCOMPARE(run.exitCode, 2);
        // Only the program's own line: the platform may add notes of its own.
        const QStringList lines = run.err.split(QLatin1Char('\n')).filter(prefix);
        // The message stays in English, since the asked language has no catalogue, and lists the
        // available languages in this order.
        QCOMPARE(lines.join(QLatin1Char('\n')),
                 prefix + QStringLiteral("--lang: no translation for '%1'; the languages are "
                                         "ar, de, en, es, fr, zh_CN")
                              .arg(code));
        // Nothing of the help reaches standard output once the language is refused.
        QVERIFY(run.out.isEmpty());
    }
}

void TestProgramLanguages::editorHelp()
{
    // The editor's help in German: its description and the text of its own --lang option must both
    // come from its catalogue.
    const Run german = Start(QStringLiteral(ANIMTEXT_EDITOR_PATH), {"--lang", "de", "--help"}, m_dir.path());
    QVERIFY2(german.exitCode == 0, qPrintable(german.err));
    QVERIFY2(german.out.contains(QStringLiteral("LED-Bildschirmprogramme bearbeiten und abspielen.")),
             qPrintable(german.out));
    QVERIFY(german.out.contains(QStringLiteral("Texte in der Sprache <code> zeigen")));
    // Qt's own lines come from Qt's catalogue, where the system has it.
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    const QString qtTranslations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#else
    // Qt 5 reaches the same directory through location(); the check below needs only the path.
    const QString qtTranslations = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
#endif
    // Without Qt's German catalogue Qt's own help line stays in English, so only where
    // qtbase_de.qm exists must "Displays help" be absent.
    if (QFile::exists(qtTranslations + QStringLiteral("/qtbase_de.qm")))
        QVERIFY2(!german.out.contains(QStringLiteral("Displays help")), qPrintable(german.out));

    // No --lang and LANGUAGE=en: the editor's own lines and Qt's must both be in English.
    const Run english =
        Start(QStringLiteral(ANIMTEXT_EDITOR_PATH), {"--help"}, m_dir.path(), QStringLiteral("en"));
    QVERIFY2(english.exitCode == 0, qPrintable(english.err));
    QVERIFY(english.out.contains(QStringLiteral("Edit and play LED screen programs.")));
    QVERIFY(english.out.contains(QStringLiteral("Displays help")));
}

// QTEST_MAIN supplies main(); the .moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestProgramLanguages)
#include "tst_programLanguages.moc"
