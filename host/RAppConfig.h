#pragma once

#include "rcommon_global.h"

#include <QColor>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

namespace Ro {

class RNode;

// Application-wide configuration of the editor: colour encoding, node naming, remembered directories
// (kept in the application's QSettings), the per-user working directory, and the file numbers of
// the live nodes. It is the one place that holds state for the whole process.
class RCOMMON_EXPORT RAppConfig : public QObject
{
    Q_OBJECT

public:
    static RAppConfig *instance();

    /// Encodes a colour as one int, alpha in the top byte: 0xAARRGGBB.
    static int ColorToInt(const QColor &color);
    /// The exact inverse of ColorToInt().
    static QColor IntToColor(int value);

    /// A display name for a new node under \a link: \a base followed by the smallest number from 1
    /// that no child of \a link uses with that base yet ("Animation1", "Animation2", ...).
    QString GetNodeIdentifier(RNode *link, const QString &base) const;

    /// The directory a file dialog for \a key should start in: the one last chosen, or the home
    /// directory.
    QString GetFileLastChosePath(const QString &key) const;
    /// Remembers the directory of \a path (a file or a directory) for \a key.
    void SetFileLastChosePath(const QString &key, const QString &path);

    /// "RO_WORKING_DIR": when set, the working directory is this path instead (tests, CI).
    static const char *const WorkingDirectoryVariable;
    /// A writable per-user directory for the working files of the nodes, files that can always be
    /// made again: $RO_WORKING_DIR when set, else Qt's cache location of the application. Nothing
    /// is written next to the executable. The directory is created when missing.
    QString WorkingDirectory() const;
    /// Puts the working directory at \a path for the rest of the process; an empty path returns to
    /// the default. A player that removes its files at exit keeps them in a directory of its own.
    void SetWorkingDirectory(const QString &path);

    /// The directory of the editor installation's data files ("neon_gif_background/"): the
    /// application directory where it holds them (an editor installation, the build tree), else the
    /// installed data directory (share/animationtext) found from the executable's place or the host
    /// kit library's; the application directory when none holds them.
    static QString InstallationDataDirectory();

    // File numbers. A content node names its generated files by the number in its "Id"
    // (RNode::IdKey), so no two live nodes of the process may hold the same number. A node holds
    // one number at a time; a destroyed node holds none.

    /// Makes \a id the number of \a node unless another live node holds it; true when \a node
    /// holds it afterwards. A number \a node held before is given up.
    bool ClaimNodeId(int id, QObject *node);
    /// The live node that holds \a id, or null.
    QObject *NodeHoldingId(int id) const;
    /// Makes the numbers of \a root and of every node below it unique: a node whose number another
    /// live node holds gets a new one (RNode::RenewId), the others hold theirs. The model calls it
    /// for every node it takes in, created, loaded or pasted.
    void ClaimNodeIds(RNode *root);

private:
    RAppConfig();

    QString m_workingDirectory;
    QHash<int, QPointer<QObject>> m_nodeIds; // number -> the node that holds it
};

} // namespace Ro
