/*
 * Loads node plug-ins from shared libraries and indexes them by content type. Load keeps the
 * QPluginLoader of each plug-in that loads, registers the plug-in under its type and stores the
 * "MetaData" object of its JSON metadata. A later plug-in with the same type replaces the earlier
 * one in the lookup. LoadDirectory tries each readable library file in name order and collects one
 * message for each file that fails.
 */
#include "RPluginRegistry.h"

#include "INodePlugin.h"
#include "InstalledPlaces.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonValue>
#include <QLibrary>
#include <QLoggingCategory>
#include <QPluginLoader>

// Warnings go to this category, so they can be switched on or off through Qt's logging rules.
Q_LOGGING_CATEGORY(lcPlugins, "ro.host.plugins")

namespace Ro {

RPluginRegistry::RPluginRegistry() = default;

RPluginRegistry::~RPluginRegistry()
{
    // The loaders keep the libraries loaded for the host's lifetime; the root objects belong to
    // Qt's plug-in loader.
    qDeleteAll(m_loaders);
}

INodePlugin *RPluginRegistry::Load(const QString &path, QString *error)
{
    auto *loader = new QPluginLoader(path);
    // instance() loads the library and creates its root object; null means either step failed.
    QObject *root = loader->instance();
    if (!root) {
        const QString reason = loader->errorString();
        qCWarning(lcPlugins) << "cannot load" << path << ":" << reason;
        if (error)
            *error = reason;
        delete loader;
        return nullptr;
    }
    auto *plugin = qobject_cast<INodePlugin *>(root);
    if (!plugin) {
        const QString reason =
            QCoreApplication::translate("RPluginRegistry", "%1 is a Qt plug-in but offers no %2")
                .arg(path, QLatin1String(INodePlugin_iid));
        qCWarning(lcPlugins).noquote() << reason;
        if (error)
            *error = reason;
        delete loader;
        return nullptr;
    }
    m_loaders.append(loader);
    Register(plugin);
    // "MetaData" is the part of the plug-in's metadata that holds the JSON the plug-in was built
    // with.
    m_metaData.insert(plugin->type(), loader->metaData().value(QLatin1String("MetaData")).toObject());
    return plugin;
}

int RPluginRegistry::LoadDirectory(const QString &directory, QStringList *errors)
{
    int loaded = 0;
    const QDir dir(directory);
    // Sorting by name makes the load order, and so which plug-in wins a duplicated type, the same
    // on every run.
    const QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::Readable, QDir::Name);
    for (const QFileInfo &file : files) {
        // Files whose names do not look like shared libraries on this platform are skipped without
        // an error.
        if (!QLibrary::isLibrary(file.fileName()))
            continue;
        QString error;
        if (Load(file.absoluteFilePath(), &error))
            ++loaded;
        else if (errors)
            errors->append(file.fileName() + QLatin1String(": ") + error);
    }
    return loaded;
}

void RPluginRegistry::Register(INodePlugin *plugin)
{
    if (plugin)
        m_byType.insert(plugin->type(), plugin);
}

INodePlugin *RPluginRegistry::Plugin(const QString &type) const
{
    return m_byType.value(type, nullptr);
}

QList<INodePlugin *> RPluginRegistry::Plugins() const
{
    return m_byType.values();
}

QJsonObject RPluginRegistry::MetaData(const QString &type) const
{
    return m_metaData.value(type);
}

QStringList RPluginRegistry::DefaultDirectories()
{
    return InstalledPlaces::Candidates(QStringLiteral("plugins"),
                                       QStringLiteral(ANIMATION_PLUGINS_FROM_BINDIR),
                                       QStringLiteral(ANIMATION_PLUGINS_FROM_LIBDIR));
}

} // namespace Ro
