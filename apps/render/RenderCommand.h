#pragma once

#include "RenderOptions.h"

#include "NameCatalog.h"
#include "TextFit.h"

#include <RModel.h>
#include <RPluginRegistry.h>

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

#include <memory>

class FrameSink;
class INodePlugin;
class OfflinePlayer;
class QTemporaryDir;

// One run of animtext-render: loads the Animation plug-in like the editor does, builds or loads
// the program, and does what the options ask (save, export, print durations, render).
class RenderCommand
{
    Q_DECLARE_TR_FUNCTIONS(RenderCommand)

public:
    RenderCommand();
    ~RenderCommand();

    /// Runs the command line \a arguments; returns the exit status (0, or 2 after an error line on
    /// stderr).
    int Run(const QStringList &arguments);

private:
    int Fail(const QString &message);
    /// Points the host's working directory at a directory of this run's own, removed when the
    /// command ends: the items' scratch files go with it.
    bool BeginSession(QString *error);
    bool LoadPlugin(QString *error);
    bool BuildProgram(QString *error);
    bool Export(QString *error);
    /// One warning line per item whose stored effect, motion or neon number is outside its
    /// range: the item plays it as stored (which shows nothing of it).
    void WarnOutOfRange();
    /// Notes the pages the built item's text plays in, and the size chosen for it.
    void NotePages();
    /// The notes on stderr, once everything asked for is done: a failure tells only its reason.
    void PrintNotes();
    /// Wraps \a sink so that it gets the frames enlarged as the options ask.
    bool ApplyLook(std::unique_ptr<FrameSink> *sink, const QSize &window, QString *error);
    void PrintDuration();
    void PrintLists();
    /// One line per name, numbered from \a first, with its description when there is one.
    void PrintList(const QStringList &names, int first, const QStringList &descriptions);
    /// Plays the program into the begun \a sink and completes it; the exit status.
    int Render(OfflinePlayer &player, FrameSink *sink);
    int Interrupted(FrameSink *sink);

    // Declared first, removed last: after every item that wrote into it is gone.
    std::unique_ptr<QTemporaryDir> m_session;
    QTextStream m_out;
    QTextStream m_err;
    RenderOptions m_options;
    Ro::RPluginRegistry m_plugins;
    INodePlugin *m_plugin = nullptr;
    NameCatalog m_names;
    Ro::RModel m_model;
    Ro::RNode *m_program = nullptr;
    Ro::RNode *m_item = nullptr; ///< the item built from the options
    bool m_itemFitted = false;
    TextFit::Result m_itemFit;
    int m_zoom = 1;
    QStringList m_notes;
};
