/*
 * Keeps sign profiles as JSON files, one per profile name, under a signs subdirectory of one base
 * directory. Load and Save check the name before building a path, so PathOf only receives names
 * without slashes or a leading dot. LoadFile accepts any path and turns the file into a
 * SignProfile through SignProfile::FromJson. Save validates the profile before writing it. Each
 * failure returns false with one line in error.
 */
#include "ProfileStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSaveFile>
#include <QStandardPaths>

ProfileStore::ProfileStore(const QString &directory)
    : m_directory(directory)
{}

QString ProfileStore::DefaultDirectory()
{
    // systemd names the service's state directories, colon-separated; the first is ours.
    const QString state = qEnvironmentVariable("STATE_DIRECTORY").section(QLatin1Char(':'), 0, 0);
    // An unset variable gives an empty section, and the per-user configuration location is used
    // instead.
    if (!state.isEmpty())
        return state;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/AnimationText");
}

QString ProfileStore::PathOf(const QString &name) const
{
    // Example: directory /srv/state and name front give /srv/state/signs/front.json.
    return m_directory + QStringLiteral("/signs/") + name + QStringLiteral(".json");
}

bool ProfileStore::ValidName(const QString &name)
{
    // A leading dot rules out "." and ".." and hidden files. Since only letters, digits (Unicode
    // ones included), '-', '_' and '.' pass, no separator can reach PathOf.
    if (name.isEmpty() || name.size() > 100 || name.startsWith(QLatin1Char('.')))
        return false;
    for (QChar c : name) {
        if (!(c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_') ||
              c == QLatin1Char('.')))
            return false;
    }
    return true;
}

bool ProfileStore::Load(const QString &name, SignProfile *profile, QString *error) const
{
    if (!ValidName(name)) {
        *error =
            QStringLiteral("\"%1\" is not a sign profile's name (letters, digits, '-', '_', '.')").arg(name);
        return false;
    }
    return LoadFile(PathOf(name), profile, error);
}

bool ProfileStore::LoadFile(const QString &path, SignProfile *profile, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read the sign profile %1: %2").arg(path, file.errorString());
        return false;
    }
    // The size is checked before reading, and the read is also capped at MaxFileSize + 1 bytes, so
    // a file that grows in between is still bounded.
    if (file.size() > MaxFileSize) {
        *error = QStringLiteral("the sign profile %1 is larger than a profile can be").arg(path);
        return false;
    }
    const QByteArray data = file.read(MaxFileSize + 1);
    QJsonParseError parse{};
    const QJsonDocument document = QJsonDocument::fromJson(data, &parse);
    if (parse.error != QJsonParseError::NoError) {
        *error = QStringLiteral("the sign profile %1 is damaged: %2 at byte %3")
                     .arg(path, parse.errorString())
                     .arg(parse.offset);
        return false;
    }
    if (!document.isObject()) {
        *error = QStringLiteral("the sign profile %1 is damaged: it holds no JSON object").arg(path);
        return false;
    }
    QString why;
    // FromJson gives its reason in why, and the path is added so the message names the file.
    if (!SignProfile::FromJson(document.object(), profile, &why)) {
        *error = QStringLiteral("the sign profile %1 is refused: %2").arg(path, why);
        return false;
    }
    return true;
}

bool ProfileStore::Save(const QString &name, const SignProfile &profile, QString *error) const
{
    if (!ValidName(name)) {
        *error =
            QStringLiteral("\"%1\" is not a sign profile's name (letters, digits, '-', '_', '.')").arg(name);
        return false;
    }
    QString why;
    // Validating first means an invalid profile never replaces a good file on disk.
    if (!profile.Validate(&why)) {
        *error = QStringLiteral("the sign profile %1 is not saved: %2").arg(name, why);
        return false;
    }
    const QString path = PathOf(name);
    // mkpath also returns true when the directory already exists.
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        *error = QStringLiteral("cannot make the directory %1").arg(QFileInfo(path).absolutePath());
        return false;
    }
    // Written aside and renamed, so an interrupted save leaves the old profile whole.
    QSaveFile file(path);
    // commit() runs only if open and write succeeded. An uncommitted QSaveFile is discarded,
    // leaving any existing profile as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(profile.ToJson()).toJson()) < 0 ||
        !file.commit()) {
        *error = QStringLiteral("cannot write the sign profile %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}
