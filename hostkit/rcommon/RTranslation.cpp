/*
 * Keeps one application-wide translator: instance() creates the object on first use, parented to
 * the application, and SwitchLanguage removes the installed catalogue, installs the new one and
 * emits LanguageChanged.
 */
#include "RTranslation.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTranslator>

namespace Ro {

RTranslation::RTranslation() = default;

RTranslation::~RTranslation()
{
    delete m_translator;
}

RTranslation *RTranslation::instance()
{
    // The QPointer turns null once the object is destroyed along with its parent, so a later call
    // builds a fresh one.
    static QPointer<RTranslation> translation;
    if (!translation) {
        translation = new RTranslation;
        translation->setParent(QCoreApplication::instance());
    }
    return translation;
}

bool RTranslation::SwitchLanguage(const QString &qmFile)
{
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator);
        delete m_translator;
        m_translator = nullptr;
    }
    m_catalogue.clear();

    // An empty file name means untranslated text and counts as success; a failed load also ends
    // untranslated, and both still emit the signal.
    bool loaded = qmFile.isEmpty();
    if (!qmFile.isEmpty()) {
        auto *translator = new QTranslator;
        if (translator->load(qmFile) && QCoreApplication::installTranslator(translator)) {
            m_translator = translator;
            m_catalogue = qmFile;
            loaded = true;
        } else {
            delete translator;
        }
    }
    emit LanguageChanged();
    return loaded;
}

} // namespace Ro
