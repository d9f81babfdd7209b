/*
 * Creates each editor command as a QAction through Make, which parents the action to the window
 * and sets its object name, its shortcut, and a tooltip that names that shortcut. One add action
 * per content plug-in carries the plug-in's type as data. The Fill methods put the same action
 * objects into the menu bar, the two tool bars and the tree's context menu, so enabling or
 * relabelling an action changes it in every place it appears. ShowPlaying switches between Play
 * and Pause by relabelling that single action.
 */
#include "EditorActions.h"
#include "NodeType.h"

#include <INodePlugin.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>
#include <QWidget>

namespace {
// The type of the items the editor is made for; its "add" action gets a shortcut.

// The platform's key for \a key; where it has none, \a fallback, the key most desktops use.
QKeySequence StandardKey(QKeySequence::StandardKey key, const char *fallback)
{
    // keyBindings is empty where the platform defines no binding for the key. In that case the
    // fallback text is parsed as a portable key sequence.
    const QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    return keys.isEmpty() ? QKeySequence(QString::fromLatin1(fallback)) : keys.constFirst();
}
} // namespace

EditorActions::EditorActions(const QList<INodePlugin *> &plugins, QWidget *window)
    : QObject(window)
    , window(window)
{
    // Icons come from the window's current style rather than from bundled files.
    const QStyle *s = window->style();
    newFile = Make(tr("&New"), s->standardIcon(QStyle::SP_FileIcon), QKeySequence::New, "action_new");
    newFile->setStatusTip(tr("Start a new document with one program"));
    open =
        Make(tr("&Open…"), s->standardIcon(QStyle::SP_DialogOpenButton), QKeySequence::Open, "action_open");
    open->setStatusTip(tr("Open a program file"));
    save = Make(tr("&Save"), s->standardIcon(QStyle::SP_DialogSaveButton), QKeySequence::Save, "action_save");
    save->setStatusTip(tr("Save the document"));
    saveAs =
        Make(tr("Save &As…"), QIcon(), StandardKey(QKeySequence::SaveAs, "Ctrl+Shift+S"), "action_save_as");
    saveAs->setStatusTip(tr("Save the document under another name"));
    exportItem = Make(tr("Export &Item…"), QIcon(), QKeySequence(), "action_export_item");
    exportItem->setStatusTip(tr("Write the selected item's files for the display controller"));
    exportProgram =
        Make(tr("&Export Program…"), QIcon(), QKeySequence(tr("Ctrl+E")), "action_export_program");
    exportProgram->setStatusTip(
        tr("Write the files of every item of the program for the display controller"));
    quit = Make(tr("&Quit"), QIcon(), QKeySequence::Quit, "action_quit");

    addProgram = Make(tr("Add &Program"), s->standardIcon(QStyle::SP_FileDialogNewFolder),
                      QKeySequence(tr("Ctrl+Shift+P")), "action_add_program");
    addProgram->setStatusTip(tr("Add a program with one full-screen area"));
    addArea = Make(tr("Add &Area…"), s->standardIcon(QStyle::SP_FileDialogDetailedView),
                   QKeySequence(tr("Ctrl+Shift+A")), "action_add_area");
    addArea->setStatusTip(tr("Add an area of the screen to the program"));
    for (INodePlugin *plugin : plugins) {
        // Every add action shares the object name action_add_item, so they can be told apart only
        // by their data.
        QAction *action =
            Make(tr("Add %1").arg(plugin->name()), plugin->icon(), QKeySequence(), "action_add_item");
        action->setData(plugin->type());
        action->setStatusTip(tr("Add an item of type %1 to the selected area").arg(plugin->name()));
        // The shortcut is set after Make was given an empty one, so this action's tooltip has no
        // key text, unlike the tooltips Make builds.
        if (plugin->type() == QLatin1String(Ro::RNodeAnimationText::AnimationNodeType))
            action->setShortcut(QKeySequence(tr("Ctrl+Shift+N")));
        addItem << action;
    }
    areaProperties = Make(tr("Area P&roperties…"), QIcon(), QKeySequence(), "action_area_properties");
    rename = Make(tr("Re&name"), QIcon(), QKeySequence(Qt::Key_F2), "action_rename");
    remove =
        Make(tr("&Remove"), s->standardIcon(QStyle::SP_TrashIcon), QKeySequence::Delete, "action_remove");
    // Delete acts on the tree only, never while the user types in the panel.
    remove->setShortcutContext(Qt::WidgetWithChildrenShortcut);

    play = Make(tr("&Play"), s->standardIcon(QStyle::SP_MediaPlay), QKeySequence(Qt::Key_F5), "action_play");
    // Shift+F5 pairs Stop with Play's F5.
    stop = Make(tr("&Stop"), s->standardIcon(QStyle::SP_MediaStop), QKeySequence(Qt::SHIFT | Qt::Key_F5),
                "action_stop");

    zoomIn = Make(tr("Zoom &In"), QIcon(), QKeySequence::ZoomIn, "action_zoom_in");
    zoomOut = Make(tr("Zoom &Out"), QIcon(), QKeySequence::ZoomOut, "action_zoom_out");
    zoomFit = Make(tr("&Fit to Window"), QIcon(), QKeySequence(tr("Ctrl+0")), "action_zoom_fit");
    zoomFit->setCheckable(true);
    // Fit to Window starts checked, so the view begins fitted.
    zoomFit->setChecked(true);
    ledLook = Make(tr("&LED Dots"), QIcon(), QKeySequence(tr("Ctrl+L")), "action_led_look");
    ledLook->setCheckable(true);
    ledLook->setStatusTip(tr("Show the screen as round LED dots"));

    defineSigns = Make(tr("&Define Signs…"), QIcon(), QKeySequence(), "defineSignsAction");
    defineSigns->setStatusTip(tr("Make, change and delete the profiles of real signs"));
    playOnSign = Make(tr("Play on &Sign"), QIcon(), QKeySequence(), "playOnSignAction");
    playOnSign->setCheckable(true);
    playOnSign->setStatusTip(tr("Send what the screen plays to the chosen sign, live"));
    // The submenu is parented to the window and starts empty. FillMenuBar places it inside the
    // Sign menu.
    signChoice = new QMenu(tr("&Choose Sign"), window);
    signChoice->setObjectName(QStringLiteral("signChoiceMenu"));

    about = Make(tr("&About Animation Editor"), QIcon(), QKeySequence(), "action_about");
}

EditorActions::~EditorActions() = default;

QAction *EditorActions::Make(const QString &text, const QIcon &icon, const QKeySequence &shortcut,
                             const char *name)
{
    // Actions are owned by the window, not by this object, so they stay alive as long as the
    // window does.
    auto *action = new QAction(icon, text, window);
    action->setObjectName(QLatin1String(name));
    // An action without a shortcut keeps QAction's default tooltip, which is derived from its
    // text.
    if (!shortcut.isEmpty()) {
        action->setShortcut(shortcut);
        // The mnemonic ampersand and the ellipsis are removed, so "&Open…" with Ctrl+O becomes
        // "Open (Ctrl+O)". NativeText writes the key the way the platform shows it.
        action->setToolTip(tr("%1 (%2)").arg(QString(text).remove(QLatin1Char('&')).remove(QChar(0x2026)),
                                             shortcut.toString(QKeySequence::NativeText)));
    }
    return action;
}

void EditorActions::FillMenuBar(QMenuBar *bar, const QList<QAction *> &panelToggles) const
{
    QMenu *file = bar->addMenu(tr("&File"));
    file->addActions({newFile, open, save, saveAs});
    file->addSeparator();
    file->addActions({exportItem, exportProgram});
    file->addSeparator();
    file->addAction(quit);

    QMenu *edit = bar->addMenu(tr("&Edit"));
    edit->addActions({addProgram, addArea});
    // There is one add entry per plug-in, in the order the plug-in list gave them.
    edit->addActions(addItem);
    edit->addSeparator();
    edit->addActions({areaProperties, rename, remove});

    QMenu *playMenu = bar->addMenu(tr("&Play"));
    playMenu->addActions({play, stop});

    QMenu *view = bar->addMenu(tr("&View"));
    view->addActions({zoomIn, zoomOut, zoomFit});
    view->addSeparator();
    view->addAction(ledLook);
    view->addSeparator();
    // The panel toggles go last, after a separator, exactly as the caller passes them.
    view->addActions(panelToggles);

    QMenu *sign = bar->addMenu(tr("Si&gn"));
    sign->setObjectName(QStringLiteral("signMenu"));
    sign->addAction(defineSigns);
    sign->addSeparator();
    sign->addMenu(signChoice);
    sign->addAction(playOnSign);

    QMenu *help = bar->addMenu(tr("&Help"));
    help->addAction(about);
}

void EditorActions::FillToolBar(QToolBar *bar) const
{
    // The main tool bar offers only file and playback commands; the tree's tool bar holds the
    // editing ones.
    bar->addActions({newFile, open, save});
    bar->addSeparator();
    bar->addActions({play, stop});
}

void EditorActions::FillTreeToolBar(QToolBar *bar) const
{
    bar->addActions({addProgram, addArea});
    bar->addActions(addItem);
    bar->addSeparator();
    bar->addAction(remove);
}

void EditorActions::FillTreeMenu(QMenu *menu) const
{
    menu->addActions({addProgram, addArea});
    menu->addActions(addItem);
    menu->addSeparator();
    // Only the tree's menu offers Export Item besides the File menu, because it acts on the
    // selected item.
    menu->addActions({areaProperties, rename, exportItem});
    menu->addSeparator();
    menu->addAction(remove);
}

void EditorActions::ShowPlaying(bool playing, bool stopped)
{
    // The label and icon follow the state while the shortcut stays F5, so one key both plays and
    // pauses. The tooltip is set here too, because the tooltip Make set explicitly does not follow
    // setText.
    play->setText(playing ? tr("&Pause") : tr("&Play"));
    play->setToolTip(tr("%1 (%2)").arg(playing ? tr("Pause") : tr("Play"),
                                       play->shortcut().toString(QKeySequence::NativeText)));
    play->setIcon(window->style()->standardIcon(playing ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
    // Stop turns off only once playback is stopped, so a paused program can still be stopped.
    stop->setEnabled(!stopped);
}
