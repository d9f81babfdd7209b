#pragma once

#include "RenderOptions.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class NameCatalog;
class QCommandLineParser;

// Reads animtext-render's command line into RenderOptions, checking every value; effect, motion
// and neon names are looked up in the plug-in's catalogue.
class OptionParser
{
    Q_DECLARE_TR_FUNCTIONS(OptionParser)

public:
    explicit OptionParser(const NameCatalog &names);

    /// Parses \a arguments (the program name first). On failure returns false and ErrorString()
    /// names the culprit in one line.
    bool Parse(const QStringList &arguments, RenderOptions *options);
    QString ErrorString() const { return m_error; }

    /// Whether the command line asks for the usage text (checked before the plug-in is loaded).
    static bool WantsHelp(const QStringList &arguments);
    static QString Usage();

private:
    bool Fail(const QString &message);
    bool ReadInt(const QString &option, const QString &text, int low, int high, int *value);
    bool ReadItem(const QCommandLineParser &parser, ItemSettings *item);
    bool ReadFill(const QCommandLineParser &parser, ItemSettings *item);
    /// --shadow: a number 0 to 4 or a style's name, in English or as the panel shows it.
    bool ReadShadow(const QString &value, ItemSettings *item);

    const NameCatalog &m_names;
    QString m_error;
};
