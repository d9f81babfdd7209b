#pragma once

#include "rcommon_global.h"

#include <QHash>
#include <QJsonObject>
#include <QString>
#include <QStringList>

class INodePlugin;
class QPluginLoader;

namespace Ro {

// The editor's content plug-ins, loaded with QPluginLoader and found by their type string.
class RCOMMON_EXPORT RPluginRegistry
{
public:
    RPluginRegistry();
    ~RPluginRegistry();
    RPluginRegistry(const RPluginRegistry &) = delete;
    RPluginRegistry &operator=(const RPluginRegistry &) = delete;

    /// Loads the plug-in library at \a path. Returns null and fills \a error when the file is not a
    /// loadable Qt plug-in or does not offer INodePlugin.
    INodePlugin *Load(const QString &path, QString *error = nullptr);
    /// Loads every plug-in of \a directory; returns how many were loaded and collects the reasons
    /// for the others in \a errors.
    int LoadDirectory(const QString &directory, QStringList *errors = nullptr);
    /// Makes a plug-in known that the caller keeps alive (a statically linked one, or one of a
    /// test).
    void Register(INodePlugin *plugin);

    INodePlugin *Plugin(const QString &type) const;
    QList<INodePlugin *> Plugins() const;
    /// The metadata the plug-in of \a type carries in its library (the object of its JSON file),
    /// readable without calling into the plug-in; empty for a plug-in registered without a library.
    QJsonObject MetaData(const QString &type) const;

    /// The directories a host looks in for plug-ins: "plugins" beside the executable (an editor
    /// installation, the build tree), then the installed plug-in directory
    /// (lib/<multiarch>/animationtext/plugins), found from the executable's place and from the
    /// host kit library's.
    static QStringList DefaultDirectories();

private:
    QHash<QString, INodePlugin *> m_byType;
    QHash<QString, QJsonObject> m_metaData;
    QList<QPluginLoader *> m_loaders;
};

} // namespace Ro
