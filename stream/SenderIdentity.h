#pragma once

#include <QString>
#include <QUuid>
#include <QVector>

class StreamTarget;

// The E1.31 CID of this installation. Receivers tell sources apart by it and keep per-source
// sequence state, so it must outlive a run: made once and kept in the configuration directory
// (ProfileStore::DefaultDirectory) as "stream-cid".
class SenderIdentity
{
public:
    /// The CID kept in \a directory, made and saved there when there is none yet; false with one
    /// line in \a error when the file cannot be read or written, or holds something else than a
    /// UUID (it is left for the user to look at, not replaced).
    static bool LoadOrCreate(const QString &directory, QUuid *cid, QString *error);
    /// The same, only when one of \a targets is E1.31 (the one protocol that names its sender);
    /// otherwise \a cid stays as it is and nothing is read or written.
    static bool LoadForTargets(const QString &directory, const QVector<StreamTarget> &targets, QUuid *cid,
                               QString *error);
    static QString PathIn(const QString &directory);
};
