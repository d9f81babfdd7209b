#pragma once

#include "RenderOptions.h"

#include "NameCatalog.h"

#include <RModel.h>
#include <RPluginRegistry.h>

#include <QString>

#include <memory>

class INodePlugin;
class QTemporaryDir;

// The program a run plays: the Animation plug-in loaded as the editor loads it, and the program
// read from a file, built from the item options, or the demo, with a working directory of the
// run's own for the items' scratch files.
class PlayProgram
{
public:
    PlayProgram();
    ~PlayProgram();

    /// Loads the plug-in; false with one line in \a error.
    bool LoadPlugin(QString *error);
    const NameCatalog &Names() const { return m_names; }
    INodePlugin *Plugin() const { return m_plugin; }

    /// Builds the program \a options ask for; false with one line in \a error.
    bool Build(const RenderOptions &options, QString *error);
    Ro::RNode *Program() const { return m_program; }

private:
    // Declared first, removed last: after every item that wrote into it is gone.
    std::unique_ptr<QTemporaryDir> m_session;
    Ro::RPluginRegistry m_plugins;
    INodePlugin *m_plugin = nullptr;
    NameCatalog m_names;
    Ro::RModel m_model;
    Ro::RNode *m_program = nullptr;
};
