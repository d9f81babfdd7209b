#pragma once

#include "NameCatalog.h"
#include "RenderOptions.h"

#include <RModel.h>
#include <RPluginRegistry.h>

#include <QStringList>
#include <QTextStream>

class FrameSink;
class INodePlugin;
class OfflinePlayer;

// One run of animtext-render: loads the Animation plug-in like the editor does, builds or loads
// the program, and does what the options ask (save, export, print durations, render).
class RenderCommand
{
public:
    RenderCommand();

    /// Runs the command line \a arguments; returns the exit status (0, or 2 after an error line on
    /// stderr).
    int Run(const QStringList &arguments);

private:
    int Fail(const QString &message);
    bool LoadPlugin(QString *error);
    bool BuildProgram(QString *error);
    bool Export(QString *error);
    void PrintDuration();
    void PrintLists();
    void PrintList(const QStringList &names, int first);
    /// Plays the program into the begun \a sink and completes it; the exit status.
    int Render(OfflinePlayer &player, FrameSink *sink);
    int Interrupted(FrameSink *sink);

    QTextStream m_out;
    QTextStream m_err;
    RenderOptions m_options;
    Ro::RPluginRegistry m_plugins;
    INodePlugin *m_plugin = nullptr;
    NameCatalog m_names;
    Ro::RModel m_model;
    Ro::RNode *m_program = nullptr;
};
