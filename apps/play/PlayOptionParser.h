#pragma once

#include "PlayOptions.h"

#include <QString>
#include <QStringList>

class NameCatalog;

// Reads animtext-play's command line: its own options (targets, the sign, pacing) here, the item
// or program options through animtext-render's parser, so that both programs take them alike.
class PlayOptionParser
{
public:
    explicit PlayOptionParser(const NameCatalog &names);

    /// Parses \a arguments (the program name first); false with one line in ErrorString().
    bool Parse(const QStringList &arguments, PlayOptions *options);
    QString ErrorString() const { return m_error; }

    static bool WantsHelp(const QStringList &arguments);
    static QString Usage();

private:
    bool Fail(const QString &message);
    /// Takes one of the player's own options with its \a value; false with the error set.
    bool Take(const QString &name, const QString &value, PlayOptions *options);
    bool ReadNumber(const QString &name, const QString &text, double low, double high, double *value);
    /// Reads the configuration file \a path: the player's options into \a options, the program
    /// as arguments onto \a rest; false with "PATH:LINE: why" set.
    bool ReadConfig(const QString &path, PlayOptions *options, QStringList *rest);

    const NameCatalog &m_names;
    QString m_error;
};
