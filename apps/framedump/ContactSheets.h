#pragma once

#include "FrameDumpOptions.h"

#include <QString>
#include <QStringList>

class QDir;

// One contact sheet per entrance effect, for checking all of them by eye at once: the frames spread
// evenly over the effect's first line, side by side in one PNG.
class ContactSheets
{
public:
    /// "effect-07.png" for effect 7.
    static QString FileName(int effect);
    /// Writes the sheets of all entrance effects into \a dir, with the node and the number of frames
    /// of \a options. Returns the paths written; stops at the first file it cannot write, with the
    /// reason in \a error.
    static QStringList Write(const FrameDumpOptions &options, const QDir &dir, QString *error);
    /// Writes decoration.png into \a dir: the frames of the options' entrance effect spread over its
    /// first line, one row each with the words in colours (the options' or red, green and blue), with
    /// the stroke (the options' colour or blue), and with each of the five shadow styles, enlarged by the
    /// options' zoom. Returns the path, or an empty string with the reason in \a error.
    static QString WriteDecorations(const FrameDumpOptions &options, const QDir &dir, QString *error);
};
