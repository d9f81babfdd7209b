#pragma once

#include "rcommon_global.h"

#include <QObject>
#include <QString>

class QTranslator;

namespace Ro {

// The editor's language switch. Loading a catalogue replaces the previous one in the application
// and tells every listener through LanguageChanged().
class RCOMMON_EXPORT RTranslation : public QObject
{
    Q_OBJECT

public:
    static RTranslation *instance();
    ~RTranslation() override;

    /// Switches to the catalogue at \a qmFile (a compiled Qt translation). An empty path switches
    /// back to the source texts. Emits LanguageChanged() in both cases; returns false (and still
    /// switches to the source texts) when the catalogue cannot be loaded.
    bool SwitchLanguage(const QString &qmFile);
    QString CurrentCatalogue() const { return m_catalogue; }

signals:
    void LanguageChanged();

private:
    RTranslation();
    QTranslator *m_translator = nullptr;
    QString m_catalogue;
};

} // namespace Ro
