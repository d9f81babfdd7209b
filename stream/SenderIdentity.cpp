/*
 * Keeps the E1.31 CID as one line of text in the file stream-cid of a given directory:
 * LoadOrCreate reads an existing file, or makes a random UUID and writes it through QSaveFile.
 * LoadForTargets calls it only when some target is E1.31.
 */
#include "SenderIdentity.h"

#include "StreamTarget.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

QString SenderIdentity::PathIn(const QString &directory)
{
    return directory + QStringLiteral("/stream-cid");
}

bool SenderIdentity::LoadForTargets(const QString &directory, const QVector<StreamTarget> &targets,
                                    QUuid *cid, QString *error)
{
    for (const StreamTarget &target : targets) {
        // The first E1.31 target decides; the file is read at most once however many there are.
        if (target.protocol == StreamTarget::Protocol::E131)
            return LoadOrCreate(directory, cid, error);
    }
    return true;
}

bool SenderIdentity::LoadOrCreate(const QString &directory, QUuid *cid, QString *error)
{
    const QString path = PathIn(directory);
    QFile file(path);
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly)) {
            *error = QStringLiteral("cannot read the sender's CID %1: %2").arg(path, file.errorString());
            return false;
        }
        // At most 100 bytes are read and trimmed, so the newline written below is ignored; text
        // that is not a UUID gives a null QUuid.
        const QUuid stored(QString::fromLatin1(file.read(100).trimmed()));
        if (stored.isNull()) {
            *error = QStringLiteral("the sender's CID %1 is damaged; remove it to make a new one").arg(path);
            return false;
        }
        *cid = stored;
        return true;
    }
    const QUuid made = QUuid::createUuid();
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves no half-written CID.
    QSaveFile out(path);
    // The directory may not exist yet on a first run, so it is made before the file is opened; the
    // chain stops at the first step that fails.
    if (!QDir().mkpath(directory) || !out.open(QIODevice::WriteOnly) ||
        out.write(made.toString(QUuid::WithoutBraces).toLatin1() + '\n') < 0 || !out.commit()) {
        *error = QStringLiteral("cannot keep the sender's CID in %1: %2").arg(path, out.errorString());
        return false;
    }
    *cid = made;
    return true;
}
