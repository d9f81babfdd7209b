#pragma once

#include <QMainWindow>
#include <QRect>
#include <QStringList>
#include <QTimer>
#include <QVector>

class EditorActions;
class EffectHints;
class FileCommands;
class INodePlugin;
class LedDisplayWidget;
class ProgramDocument;
class ProgramPlayer;
class PropertyPanelHost;
class SignPlayback;
class TextAutoFit;
class QDockWidget;
class QActionGroup;
class QLabel;
class QTreeView;

namespace Ro {
class RNode;
class RPluginRegistry;
} // namespace Ro

// The editor's main window: the program tree docked on the left, the live screen of the selected
// program in the centre and the selected item's property panel docked on the right. Content items
// come from the loaded plug-ins and are used only through the host interfaces.
class EditorWindow : public QMainWindow
{
    Q_OBJECT

public:
    /// The type of the item a new document starts with.
    static const char *const SampleItemType;

    explicit EditorWindow(Ro::RPluginRegistry &plugins, QWidget *parent = nullptr);
    ~EditorWindow() override;

    /// A new document: one program with one 128 × 32 area and one item showing a short text.
    void NewDocument();
    /// Opens \a path and selects its first item; a failure is shown with its reason.
    bool OpenFile(const QString &path);
    /// Plug-ins that could not be loaded; told to the user once the window shows.
    void SetPluginErrors(const QStringList &errors);
    /// Unattended (a picture for a script): no dialog waits for an answer; failures are kept for
    /// the caller (FileCommands::ErrorString()).
    void SetInteractive(bool on);

    ProgramDocument *Document() const { return document; }
    ProgramPlayer *Player() const { return player; }
    LedDisplayWidget *Display() const { return display; }
    PropertyPanelHost *PanelHost() const { return panelHost; }
    QTreeView *Tree() const { return tree; }
    EditorActions *Actions() const { return actions; }
    FileCommands *Files() const { return files; }
    TextAutoFit *AutoFit() const { return autoFit; }
    SignPlayback *Sign() const { return signPlayback; }

    /// Where the sign profiles are kept (signs/NAME.json) and the E1.31 identity: the
    /// configuration directory the player reads (ProfileStore::DefaultDirectory()) unless set.
    void SetSignDirectory(const QString &directory);
    QString SignDirectory() const { return signDirectory; }
    /// The sign "Play on Sign" sends to; remembered in the editor's settings.
    QString ChosenSign() const;
    void ChooseSign(const QString &name);

    /// Gives the window \a size and the docks their first widths within it: the tree at most a
    /// fifth, the panel its natural width but at most two fifths, so that the screen stays in view.
    void PlaceDocks(const QSize &size);

    Ro::RNode *CurrentNode() const;
    void SelectNode(Ro::RNode *node);
    /// Adds an item of \a plugin's type after the selected item, or at the end of the selected
    /// area, and selects it.
    Ro::RNode *AddItem(INodePlugin *plugin);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void CreateDocks();
    void CreateStatusBar();
    void ConnectActions();
    void ConnectDocument();
    void PlaceInitially();
    void TypeSampleText();
    void ShowPluginErrors();

    void OnAddProgram();
    void OnAddArea();
    /// The rectangles of \a program's areas (none without a program), all but \a except.
    static QVector<QRect> AreasOf(Ro::RNode *program, const Ro::RNode *except);
    void OnAreaProperties();
    void OnRemove();
    void OnCurrentChanged();
    void OnTreeStructureChanged();
    QList<Ro::RNode *> ProgramItems() const;

    void OnFrame(const QImage &frame);
    void FillSignChoice();
    void OnPlayOnSign(bool on);
    void OnDefineSigns();
    void RefuseSign(const QString &line);
    void ZoomBy(int step);
    void OnAbout();

    void UpdateTitle();
    void UpdateActions();
    void UpdatePlayState();
    void UpdateDuration();
    void UpdatePages();
    void UpdateStateLabels();
    /// Once edits settle: the fitted text's size, the duration and the pages.
    void OnEditsSettled();

    Ro::RPluginRegistry &plugins;
    ProgramDocument *document;
    ProgramPlayer *player;
    LedDisplayWidget *display;
    EditorActions *actions;
    FileCommands *files;
    QTreeView *tree = nullptr;
    PropertyPanelHost *panelHost = nullptr;
    QDockWidget *treeDock = nullptr;
    QDockWidget *panelDock = nullptr;
    TextAutoFit *autoFit = nullptr;
    EffectHints *hints = nullptr;
    QStringList pluginErrors;
    bool placed = false;
    bool interactive = true;

    QLabel *pagesLabel = nullptr;
    QLabel *durationLabel = nullptr;
    QLabel *itemStateLabel = nullptr;
    QLabel *screenLabel = nullptr;
    QLabel *stateLabel = nullptr;
    QLabel *signLabel = nullptr;
    SignPlayback *signPlayback = nullptr;
    QActionGroup *signGroup = nullptr;
    QString signDirectory;
    // Sizes, durations and pages are worked out once edits settle, not on every keystroke.
    QTimer durationRefresh;
};
