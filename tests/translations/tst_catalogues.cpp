// The translation catalogues as committed: every message translated and finished, with the
// source's placeholders and accelerator, the right number of plural forms, Arabic marked right to
// left, no English left where the language has its own words, and the same messages as lupdate
// finds in the code today.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// One message of a .ts catalogue, as Read collects it.
struct Message
{
    QString context;
    QString source;
    QString comment;
    // Set from numerus="yes"; such messages keep their forms in numerusform elements.
    bool numerus = false;
    QString type;             ///< "unfinished", "vanished", "obsolete" or empty when finished
    QStringList translations; ///< one text, or the plural forms
    // Context, source and comment joined with '|'. cataloguesFollowTheSources compares sets of
    // these keys, so two messages differing only in comment stay distinct.
    QString Key() const { return context + QLatin1Char('|') + source + QLatin1Char('|') + comment; }
};

struct Catalogue
{
    QString language;
    QVector<Message> messages;
};

// Walks the XML start elements in order, so it relies on the usual .ts layout. The context name
// comes before its messages, and source and comment come before translation. An unreadable file
// gives an empty catalogue with no language.
Catalogue Read(const QString &path)
{
    Catalogue catalogue;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return catalogue;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("TS")) {
            catalogue.language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // Reset per message so a missing comment or translation does not carry over from the
            // previous one.
            message = Message();
            message.context = context;
            message.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            message.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            // The message is stored when its translation element starts. Vanished and obsolete
            // entries are kept too, with their type.
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            // A plural message's forms follow as elements of their own.
            if (!message.numerus)
                message.translations << xml.readElementText();
            catalogue.messages << message;
        } else if (name == QLatin1String("numerusform")) {
            // Plural forms are appended to the copy already stored, not to the local message.
            catalogue.messages.last().translations << xml.readElementText();
        }
    }
    return catalogue;
}

// The catalogues the build compiles, with the sources lupdate reads for them.
struct Manifest
{
    QStringList tsFiles;
    QStringList sources;
    QString alias; ///< "function+=alias" for -tr-function-alias, or empty
};

// Each line of the ANIMATION_CATALOGUES file reads "ts,ts|source,source|alias". Lines that do not
// split into exactly three fields are skipped. A missing file gives no manifests, which makes
// initTestCase fail.
QVector<Manifest> Manifests()
{
    QVector<Manifest> manifests;
    QFile file(QStringLiteral(ANIMATION_CATALOGUES));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return manifests;
    for (const QString &line :
         QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList parts = line.split(QLatin1Char('|'));
        if (parts.size() == 3)
            manifests.append(
                {parts.at(0).split(QLatin1Char(',')), parts.at(1).split(QLatin1Char(',')), parts.at(2)});
    }
    return manifests;
}

// "de" from ".../animtext_de.ts", "zh_CN" from ".../animationtext_zh_CN.ts".
QString LanguageOf(const QString &tsFile)
{
    const QString base = QFileInfo(tsFile).completeBaseName();
    // Everything after the first underscore. With no underscore, indexOf gives -1, so the whole
    // base name is returned.
    return base.mid(base.indexOf(QLatin1Char('_')) + 1);
}

QStringList Placeholders(const QString &text)
{
    // Matches %1 to %99. In "%10" the greedy group takes both digits, so it is not read as %1.
    static const QRegularExpression marker(QStringLiteral("%([1-9][0-9]?)"));
    QStringList found;
    auto it = marker.globalMatch(text);
    while (it.hasNext())
        found << it.next().captured(0);
    // Sorting and dropping duplicates means a translation may reorder or repeat placeholders,
    // provided it uses the same set.
    found.sort();
    found.removeDuplicates();
    return found;
}

// Accelerator marks: "&" before a character other than "&" and space ("&&" is a literal "&").
int Accelerators(const QString &text)
{
    int count = 0;
    // Stops one short of the end, so a trailing '&' with nothing after it is not counted. For
    // "&&Save &As", the "&&" is skipped as a pair and only "&A" counts, giving 1.
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (text.at(i + 1) == QLatin1Char('&'))
            ++i;
        else if (!text.at(i + 1).isSpace())
            ++count;
    }
    return count;
}

// Whether \a source holds words to translate once placeholders, markup, product and format
// names, units and key names are set aside.
bool HasWords(QString source)
{
    // After removal, "%1 px" leaves only spaces, so it has no words and may be left as it is.
    static const QRegularExpression aside(QStringLiteral(
        "%[0-9n]+|<[^>]*>|Animation Editor|animtext-render|Ctrl|Shift|LED|GIF|WebP|PNG|MP4|WebM|px"));
    source.remove(aside);
    // Three or more ASCII letters in a row count as a word. "OK" or "x2" alone does not.
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{3,}"));
    return source.contains(word);
}

// Translations that equal their source because the language uses the same word, by language. The
// Arabic sample text stays Latin: the engine draws each character's own outline from left to right,
// so Arabic letters would play unjoined and reversed on the sign.
const QMap<QString, QStringList> &SameWords()
{
    static const QMap<QString, QStringList> words = {
        {QStringLiteral("ar"), {QStringLiteral("Hello LED!")}},
        {QStringLiteral("de"),
         {QStringLiteral("Text"), QStringLiteral("Animation"), QStringLiteral("Pause"),
          QStringLiteral("&Pause")}},
        {QStringLiteral("fr"),
         {QStringLiteral("Animation"), QStringLiteral("Pause"), QStringLiteral("&Pause"),
          QStringLiteral("1 page"), QStringLiteral("%n pages")}},
    };
    return words;
}

// Counts of plural forms per language. Any language not named here is expected to have two.
int PluralForms(const QString &language)
{
    if (language == QLatin1String("zh_CN"))
        return 1;
    if (language == QLatin1String("ar"))
        return 6;
    return 2;
}

} // namespace

class TestCatalogues : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyMessageTranslated_data();
    void everyMessageTranslated();
    void cataloguesFollowTheSources_data();
    void cataloguesFollowTheSources();
};

void TestCatalogues::initTestCase()
{
    const QVector<Manifest> manifests = Manifests();
    // The plug-in's catalogues and the programs', five languages each.
    QCOMPARE(manifests.size(), 2);
    for (const Manifest &manifest : manifests)
        QCOMPARE(manifest.tsFiles.size(), 5);
}

void TestCatalogues::everyMessageTranslated_data()
{
    QTest::addColumn<QString>("tsFile");
    for (const Manifest &manifest : Manifests()) {
        for (const QString &ts : manifest.tsFiles)
            QTest::newRow(qPrintable(QFileInfo(ts).fileName())) << ts;
    }
}

void TestCatalogues::everyMessageTranslated()
{
    QFETCH(QString, tsFile);
    const QString language = LanguageOf(tsFile);
    const Catalogue catalogue = Read(tsFile);
    // A near-empty result means the file could not be read or parsed, so this guards the
    // per-message checks from passing vacuously.
    QVERIFY2(catalogue.messages.size() > 100, qPrintable(tsFile));

    QStringList faults;
    // Faults are collected, not asserted one by one, so a single run reports every bad message of
    // a catalogue.
    const auto fault = [&](const Message &m, const QString &what) {
        faults << QStringLiteral("%1 \"%2\": %3").arg(m.context, m.source, what);
    };
    bool layoutDirection = false;
    for (const Message &m : catalogue.messages) {
        // Any type at all ("unfinished", "vanished", "obsolete") is a fault, so only finished
        // messages pass.
        if (!m.type.isEmpty())
            fault(m, m.type);
        if (m.numerus && m.translations.size() != PluralForms(language))
            fault(m, QStringLiteral("%1 plural forms").arg(m.translations.size()));
        // The forms are joined before the check, so it is enough that at least one form contains
        // %n.
        if (m.numerus && !m.translations.join(QString()).contains(QLatin1String("%n")))
            fault(m, QStringLiteral("no form shows the number"));
        for (const QString &text : m.translations) {
            if (text.trimmed().isEmpty()) {
                fault(m, QStringLiteral("empty"));
                // An empty text skips its placeholder, accelerator and English checks, which would
                // only repeat the fault.
                continue;
            }
            if (Placeholders(text) != Placeholders(m.source))
                fault(m, QStringLiteral("placeholders %1").arg(Placeholders(text).join(QLatin1Char(' '))));
            if (Accelerators(text) != Accelerators(m.source))
                fault(m, QStringLiteral("%1 accelerators in \"%2\"").arg(Accelerators(text)).arg(text));
            // Text equal to its source is allowed when the source has no words, or when the
            // language lists it in SameWords.
            if (text == m.source && HasWords(m.source) && !SameWords().value(language).contains(text))
                fault(m, QStringLiteral("left in English"));
        }
        // This message's translation gives the layout direction. Only "ar" may say RTL, and it
        // must be the sole translation.
        if (m.context == QLatin1String("QGuiApplication") &&
            m.source == QLatin1String("QT_LAYOUT_DIRECTION")) {
            layoutDirection = true;
            const QString expected =
                language == QLatin1String("ar") ? QStringLiteral("RTL") : QStringLiteral("LTR");
            if (m.translations != QStringList{expected})
                fault(m, QStringLiteral("the layout direction is %1").arg(m.translations.join(QString())));
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    // The plug-in's catalogues carry the layout direction; the programs load them too.
    if (tsFile.contains(QLatin1String("/plugin/")))
        QVERIFY(layoutDirection);
}

void TestCatalogues::cataloguesFollowTheSources_data()
{
    QTest::addColumn<QStringList>("tsFiles");
    QTest::addColumn<QStringList>("sources");
    QTest::addColumn<QString>("alias");
    // The row is named after the first catalogue's base name up to its first underscore, for
    // example "animtext".
    for (const Manifest &manifest : Manifests())
        QTest::newRow(qPrintable(
            QFileInfo(manifest.tsFiles.first()).completeBaseName().section(QLatin1Char('_'), 0, 0)))
            << manifest.tsFiles << manifest.sources << manifest.alias;
}

void TestCatalogues::cataloguesFollowTheSources()
{
    QFETCH(QStringList, tsFiles);
    QFETCH(QStringList, sources);
    QFETCH(QString, alias);
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    // lupdate writes a fresh catalogue into a scratch directory, so the committed files are never
    // touched.
    const QString fresh = scratch.filePath(QStringLiteral("fresh_de.ts"));
    const QStringList aliasOptions =
        alias.isEmpty() ? QStringList() : QStringList{QStringLiteral("-tr-function-alias"), alias};
    QProcess lupdate;
    // Runs from the source directory with ANIMATION_SOURCE_DIR and its host directory on the
    // include path. The sources come from the manifest.
    lupdate.setWorkingDirectory(QStringLiteral(ANIMATION_SOURCE_DIR));
    lupdate.start(QStringLiteral(ANIMATION_LUPDATE),
                  QStringList{QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                              QStringLiteral("-extensions"), QStringLiteral("cpp,h"), QStringLiteral("-I"),
                              QStringLiteral(ANIMATION_SOURCE_DIR), QStringLiteral("-I"),
                              QStringLiteral(ANIMATION_SOURCE_DIR "/host")} +
                      aliasOptions + sources + QStringList{QStringLiteral("-ts"), fresh});
    // Waits up to two minutes. A timeout fails the row before the exit code is read.
    QVERIFY(lupdate.waitForFinished(120000));
    QCOMPARE(lupdate.exitCode(), 0);

    QSet<QString> inCode;
    for (const Message &m : Read(fresh).messages)
        inCode.insert(m.Key());
    QVERIFY(inCode.size() > 100);
    // Each committed catalogue must hold exactly the keys lupdate found. Because Read keeps
    // vanished and obsolete entries, these also show up as stale.
    for (const QString &ts : qAsConst(tsFiles)) {
        QSet<QString> inCatalogue;
        for (const Message &m : Read(ts).messages)
            inCatalogue.insert(m.Key());
        // Sorted so the failure message lists keys in a stable order.
        QStringList missing = (inCode - inCatalogue).values();
        QStringList stale = (inCatalogue - inCode).values();
        missing.sort();
        stale.sort();
        QVERIFY2(missing.isEmpty() && stale.isEmpty(),
                 qPrintable(QStringLiteral("%1 (cmake --build build --target update-translations)\n"
                                           "not in the catalogue:\n%2\nno longer in the code:\n%3")
                                .arg(ts, missing.join(QLatin1Char('\n')), stale.join(QLatin1Char('\n')))));
    }
}

QTEST_MAIN(TestCatalogues)
#include "tst_catalogues.moc"
