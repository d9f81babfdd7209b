#pragma once

#include "SignProfile.h"

#include <QString>

// The sign profiles a user keeps, as signs/NAME.json in the configuration directory the editor's
// settings share (~/.config/AnimationText, after XDG_CONFIG_HOME), or in the service's state
// directory (STATE_DIRECTORY) when the player runs as a service.
class ProfileStore
{
public:
    /// Files larger than this are not profiles: refused before they are read.
    static constexpr qint64 MaxFileSize = 1 << 20;

    explicit ProfileStore(const QString &directory);

    /// Where settings of this installation live (see the class).
    static QString DefaultDirectory();

    const QString &Directory() const { return m_directory; }
    QString PathOf(const QString &name) const;
    /// A profile name: letters, digits, '-', '_' and '.', not starting with '.'.
    static bool ValidName(const QString &name);

    bool Load(const QString &name, SignProfile *profile, QString *error) const;
    bool Save(const QString &name, const SignProfile &profile, QString *error) const;
    /// Reads the profile in \a path; false with one line naming the file in \a error.
    static bool LoadFile(const QString &path, SignProfile *profile, QString *error);

private:
    QString m_directory;
};
