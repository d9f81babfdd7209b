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

    /// Builds the program \a options ask for and plays it from now on; false with one line in
    /// \a error.
    bool Build(const RenderOptions &options, QString *error);
    Ro::RNode *Program() const { return m_program; }

    /// Builds the program \a options ask for beside the one playing, which stays as it is: false
    /// with one line in \a error when it cannot be read or built.
    bool Prepare(const RenderOptions &options, QString *error);
    Ro::RNode *Prepared() const { return m_prepared; }
    /// The prepared program replaces the one playing (whose players must be gone).
    void Commit();
    /// The prepared program is dropped.
    void Drop();

private:
    // Declared first, removed last: after every item that wrote into it is gone.
    std::unique_ptr<QTemporaryDir> m_session;
    Ro::RPluginRegistry m_plugins;
    INodePlugin *m_plugin = nullptr;
    NameCatalog m_names;
    std::unique_ptr<Ro::RModel> m_model;
    Ro::RNode *m_program = nullptr;
    std::unique_ptr<Ro::RModel> m_preparedModel;
    Ro::RNode *m_prepared = nullptr;
};
