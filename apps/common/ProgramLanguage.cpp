/*
 * Chooses the program's language from a command-line code or the system's preferences and installs
 * the matching translators in the application. Load decides between the source texts and a
 * catalogue; LoadCatalogues finds the programs' catalogue first and only then replaces what is
 * installed, taking the language from the file it found, so that Qt's and the plug-in's catalogues
 * follow the same language. Unload takes the installed translators out, and the destructor calls
 * it.
 */
#include "ProgramLanguage.h"

#include <RTranslation.h>

#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// Base names of the catalogue files, which are named base, '_', language code and ".qm".
const char *const ProgramsCatalogue = "animtext";
const char *const PluginCatalogue = "animationtext";
const char *const QtCatalogue = "qtbase";

QString QtTranslationsPath()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#else
    return QLibraryInfo::location(QLibraryInfo::TranslationsPath);
#endif
}

bool IsSourceLanguage(const QLocale &locale)
{
    return locale.language() == QLocale::English;
}

} // namespace

ProgramLanguage::ProgramLanguage() = default;

ProgramLanguage::~ProgramLanguage()
{
    Unload();
}

// The directory beside the program comes first, then the macro's path taken relative to the
// program's directory and cleaned of "..".
QStringList ProgramLanguage::CatalogueDirectories()
{
    const QString appDir = QCoreApplication::applicationDirPath();
    return {appDir + QLatin1String("/translations"),
            QDir::cleanPath(appDir + QLatin1Char('/') + QLatin1String(ANIMATION_TRANSLATIONS_FROM_BINDIR))};
}

QStringList ProgramLanguage::Available()
{
    QStringList languages{QStringLiteral("en")};
    const QString prefix = QLatin1String(ProgramsCatalogue) + QLatin1Char('_');
    for (const QString &directory : CatalogueDirectories()) {
        const QStringList files = QDir(directory).entryList({prefix + QLatin1String("*.qm")}, QDir::Files);
        for (const QString &file : files) {
            // For "animtext_zh_CN.qm" the complete base name is "animtext_zh_CN" and the code
            // after the prefix is "zh_CN"; a code found in both directories is listed once.
            const QString code = QFileInfo(file).completeBaseName().mid(prefix.size());
            if (!languages.contains(code))
                languages << code;
        }
    }
    languages.sort();
    return languages;
}

QString ProgramLanguage::Requested(const QStringList &arguments)
{
    const QString option = QStringLiteral("--lang");
    QString code;
    // Starts at 1 to skip the program name and stops at "--"; the last --lang wins, and a "--lang"
    // with nothing after it is ignored.
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("--"))
            break;
        if (argument == option && i + 1 < arguments.size())
            code = arguments.at(++i);
        else if (argument.startsWith(option + QLatin1Char('=')))
            code = argument.mid(option.size() + 1);
    }
    return code.trimmed();
}

bool ProgramLanguage::Load(const QString &code, QString *error)
{
    if (code.isEmpty()) {
        // The system's languages in the user's order: English, or the first with a catalogue.
        const QStringList preferred = QLocale::system().uiLanguages();
        for (const QString &tag : preferred) {
            const QLocale locale(tag);
            // An English entry ends the search even when later entries have catalogues, since
            // English is the language of the source texts.
            if (IsSourceLanguage(locale))
                break;
            if (locale != QLocale::c() && LoadCatalogues(locale))
                return true;
        }
        // Without a code the default locale stays as it is and the call never fails.
        UseSourceTexts();
        return true;
    }

    const QLocale locale(code);
    // QLocale gives the C locale for a code it does not recognize, so only the literal "C" may
    // stand for it; any other unrecognized code ends in the error.
    const bool known = locale != QLocale::c() || code == QLatin1String("C");
    // Any English locale, such as "en_GB", uses the source texts.
    if (known && (IsSourceLanguage(locale) || locale == QLocale::c())) {
        UseSourceTexts();
        QLocale::setDefault(locale);
        return true;
    }
    if (known && LoadCatalogues(locale)) {
        QLocale::setDefault(locale);
        return true;
    }
    *error = tr("--lang: no translation for '%1'; the languages are %2")
                 .arg(code, Available().join(QLatin1String(", ")));
    return false;
}

bool ProgramLanguage::LoadCatalogues(const QLocale &locale)
{
    auto programs = std::make_unique<QTranslator>();
    const QString prefix = QLatin1String(ProgramsCatalogue) + QLatin1Char('_');
    bool found = false;
    for (const QString &directory : CatalogueDirectories()) {
        // QTranslator::load tries the locale's UI languages and shorter forms of them, so "de_AT"
        // can find animtext_de.qm; the first directory with a match wins.
        if (programs->load(locale, QLatin1String(ProgramsCatalogue), QStringLiteral("_"), directory)) {
            found = true;
            break;
        }
    }
    if (!found)
        return false;

    // Nothing is unloaded before a catalogue is found, so a failed switch leaves the current texts
    // in place.
    Unload();
    const QFileInfo file(programs->filePath());
    // The code comes from the file actually loaded: "de_AT" read from animtext_de.qm gives "de",
    // and Qt's and the plug-in's catalogues are then asked for "de".
    m_language = file.completeBaseName().mid(prefix.size());
    m_programs = std::move(programs);
    QCoreApplication::installTranslator(m_programs.get());
    // Qt's catalogue is optional: without it the standard buttons stay in English.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QLocale(m_language), QLatin1String(QtCatalogue), QStringLiteral("_"),
                 QtTranslationsPath())) {
        m_qt = std::move(qt);
        QCoreApplication::installTranslator(m_qt.get());
    }
    // The plug-in's catalogue of the same language lies beside the programs' one.
    Ro::RTranslation::instance()->SwitchLanguage(file.dir().filePath(
        QLatin1String(PluginCatalogue) + QLatin1Char('_') + m_language + QLatin1String(".qm")));
    return true;
}

void ProgramLanguage::UseSourceTexts()
{
    Unload();
    m_language = QStringLiteral("en");
    Ro::RTranslation::instance()->SwitchLanguage(QString());
}

void ProgramLanguage::Unload()
{
    // Each translator is removed from the application before it is deleted, so the application
    // never keeps a pointer to a freed one.
    for (std::unique_ptr<QTranslator> *translator : {&m_programs, &m_qt}) {
        if (*translator) {
            QCoreApplication::removeTranslator(translator->get());
            translator->reset();
        }
    }
}
