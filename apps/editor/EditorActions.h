#pragma once

#include <QList>
#include <QObject>

class INodePlugin;
class QAction;
class QMenu;
class QMenuBar;
class QToolBar;
class QWidget;

// The editor's commands as actions, with their texts, icons from the style and the standard
// shortcuts, and the menus and tool bars that offer them. What they do is connected by the window.
class EditorActions : public QObject
{
    Q_OBJECT

public:
    EditorActions(const QList<INodePlugin *> &plugins, QWidget *window);
    ~EditorActions() override;

    void FillMenuBar(QMenuBar *bar, const QList<QAction *> &panelToggles) const;
    void FillToolBar(QToolBar *bar) const;
    void FillTreeToolBar(QToolBar *bar) const;
    void FillTreeMenu(QMenu *menu) const;
    /// Play turns into Pause while the program plays.
    void ShowPlaying(bool playing, bool stopped);

    QAction *newFile;
    QAction *open;
    QAction *save;
    QAction *saveAs;
    QAction *exportItem;
    QAction *exportProgram;
    QAction *quit;
    QAction *addProgram;
    QAction *addArea;
    /// One per content plug-in; the action's data is the plug-in's type.
    QList<QAction *> addItem;
    QAction *areaProperties;
    QAction *rename;
    QAction *remove;
    QAction *play;
    QAction *stop;
    QAction *zoomIn;
    QAction *zoomOut;
    QAction *zoomFit;
    QAction *ledLook;
    QAction *defineSigns;
    /// Checked while the screen plays on the chosen sign.
    QAction *playOnSign;
    /// The saved signs to choose from, filled by the window.
    QMenu *signChoice;
    QAction *about;

private:
    QAction *Make(const QString &text, const QIcon &icon, const QKeySequence &shortcut, const char *name);

    QWidget *window;
};
