/*
 * Keeps process-wide host settings and bookkeeping in one object handed out by instance(). It
 * packs colours into ints and picks the next free numbered child name. It remembers the last
 * chosen directory per key in QSettings, resolves a working directory and finds the installed data
 * directory. It also keeps a table from node id numbers to live node objects: ClaimNodeIds walks a
 * tree, and each node whose Id another live node already holds is told to RenewId.
 */
#include "RAppConfig.h"

#include "InstalledPlaces.h"
#include "RNode.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>

namespace Ro {

namespace {
// QSettings group holding the last chosen directories, one value under each caller's key.
const char *const LastPathGroup = "LastChosenPaths";
}

const char *const RAppConfig::WorkingDirectoryVariable = "RO_WORKING_DIR";

RAppConfig::RAppConfig() = default;

RAppConfig *RAppConfig::instance()
{
    static RAppConfig config;
    return &config;
}

int RAppConfig::ColorToInt(const QColor &color)
{
    // The ARGB bits are reinterpreted as a signed int, so any colour with alpha of 0x80 or more is
    // negative: opaque red 0xFFFF0000 gives -65536, and IntToColor turns that back into the same
    // colour.
    return int(color.rgba());
}

QColor RAppConfig::IntToColor(int value)
{
    return QColor::fromRgba(QRgb(quint32(value)));
}

QString RAppConfig::GetNodeIdentifier(RNode *link, const QString &base) const
{
    QSet<int> used;
    if (link) {
        // The base is escaped so its characters match literally, and only names that are the base
        // followed by digits alone count. With base "Area" and children "Area1", "Area3" and "Area
        // x", used is {1, 3}.
        const QRegularExpression pattern(QLatin1Char('^') + QRegularExpression::escape(base) +
                                         QLatin1String("(\\d+)$"));
        for (RNode *child : link->Children()) {
            const QRegularExpressionMatch match = pattern.match(child->name());
            if (match.hasMatch())
                used.insert(match.captured(1).toInt());
        }
    }
    // Smallest positive number not used: the example above gives "Area2", and with no link the
    // result is base + "1".
    int number = 1;
    while (used.contains(number))
        ++number;
    return base + QString::number(number);
}

QString RAppConfig::GetFileLastChosePath(const QString &key) const
{
    QSettings settings;
    settings.beginGroup(QLatin1String(LastPathGroup));
    const QString path = settings.value(key).toString();
    // A stored path that is gone or is no longer a directory falls back to the home directory, as
    // does a key never stored.
    if (!path.isEmpty() && QFileInfo(path).isDir())
        return path;
    return QDir::homePath();
}

void RAppConfig::SetFileLastChosePath(const QString &key, const QString &path)
{
    const QFileInfo info(path);
    // A file path is stored as the directory that contains it, so the next file dialog opens where
    // that file was.
    const QString directory = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
    QSettings settings;
    settings.beginGroup(QLatin1String(LastPathGroup));
    settings.setValue(key, directory);
}

QString RAppConfig::WorkingDirectory() const
{
    // Precedence: a directory set through SetWorkingDirectory, then the environment variable, then
    // the cache location, then a per-user name under the temporary directory. The directory is
    // created on every call, and a failing mkpath is not reported.
    QString path = m_workingDirectory;
    if (path.isEmpty())
        path = qEnvironmentVariable(WorkingDirectoryVariable);
    if (path.isEmpty())
        path = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (path.isEmpty()) // no home directory: a directory of this user's in the temporary one
        path = QDir::tempPath() + QStringLiteral("/ro-working-") + qEnvironmentVariable("USER");
    path = QDir::cleanPath(QDir(path).absolutePath());
    QDir().mkpath(path);
    return path;
}

void RAppConfig::SetWorkingDirectory(const QString &path)
{
    m_workingDirectory = path;
}

QString RAppConfig::InstallationDataDirectory()
{
    // The candidates are tried in the order InstalledPlaces gives them. The first one holding a
    // neon_gif_background directory wins; if none does, the first candidate is returned anyway.
    const QStringList candidates = InstalledPlaces::Candidates(
        QString(), QStringLiteral(ANIMATION_DATA_FROM_BINDIR), QStringLiteral(ANIMATION_DATA_FROM_LIBDIR));
    for (const QString &dir : candidates) {
        if (QFileInfo(dir + QLatin1String("/neon_gif_background")).isDir())
            return dir;
    }
    return candidates.first();
}

bool RAppConfig::ClaimNodeId(int id, QObject *node)
{
    if (!node)
        return false;
    // A node claiming a number it already holds succeeds without touching the table.
    QObject *holder = NodeHoldingId(id);
    if (holder == node)
        return true;
    if (holder)
        return false;
    // The number the node held before, and the numbers of nodes that are gone, become free.
    for (auto it = m_nodeIds.begin(); it != m_nodeIds.end();) {
        // Entries whose node is null are dropped, as is the number this node held before, so a
        // node holds at most one number.
        if (it.value().isNull() || it.value() == node)
            it = m_nodeIds.erase(it);
        else
            ++it;
    }
    m_nodeIds.insert(id, node);
    return true;
}

QObject *RAppConfig::NodeHoldingId(int id) const
{
    return m_nodeIds.value(id).data();
}

void RAppConfig::ClaimNodeIds(RNode *root)
{
    if (!root)
        return;
    const QString key = QLatin1String(RNode::IdKey);
    // A node whose Id another live node holds is asked to RenewId. Children are visited whether or
    // not the parent had an Id.
    if (root->HasAttribute(key) && !ClaimNodeId(root->GetAttributeToInt(key), root))
        root->RenewId();
    for (RNode *child : root->Children())
        ClaimNodeIds(child);
}

} // namespace Ro
