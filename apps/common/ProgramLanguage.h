#pragma once

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <memory>

class QTranslator;

// The language of a program's texts. It loads three catalogues: the programs' own ("animtext_"),
// the plug-in's ("animationtext_"), which goes through the host kit's translation switch so that
// the plug-in's panel follows, and Qt's own for the standard dialogs and messages where the system
// has it. The catalogues are looked for in "translations" next to the program (the build tree) and
// in the data directory of an installation.
class ProgramLanguage
{
    Q_DECLARE_TR_FUNCTIONS(ProgramLanguage)

public:
    ProgramLanguage();
    /// Takes the programs' and Qt's catalogues out of the application again.
    ~ProgramLanguage();
    ProgramLanguage(const ProgramLanguage &) = delete;
    ProgramLanguage &operator=(const ProgramLanguage &) = delete;

    /// Where the catalogues are looked for, in order.
    static QStringList CatalogueDirectories();
    /// The languages there are catalogues for ("de", "zh_CN", ...) and "en" for the source texts,
    /// sorted.
    static QStringList Available();
    /// The value of "--lang CODE" or "--lang=CODE" among \a arguments (the program name first);
    /// empty without one.
    static QString Requested(const QStringList &arguments);

    /// Switches to language \a code ("de", "de_AT", "zh_CN", "en" for the source texts), or with an
    /// empty code to the first of the system's preferred languages that has a catalogue, English
    /// where none has. A code asked for also sets the default locale, for numbers and dates. Returns
    /// false with the reason in \a error when \a code names no language with a catalogue; the texts
    /// then stay as they were.
    bool Load(const QString &code, QString *error);
    /// The language of the loaded catalogues ("de"), "en" for the source texts.
    QString Language() const { return m_language; }

private:
    /// Loads the programs' and the plug-in's catalogue for \a locale; false when there is none.
    bool LoadCatalogues(const QLocale &locale);
    void UseSourceTexts();
    void Unload();

    std::unique_ptr<QTranslator> m_programs;
    std::unique_ptr<QTranslator> m_qt;
    QString m_language = QStringLiteral("en");
};
