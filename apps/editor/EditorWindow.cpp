/*
 * Main editor window that ties a program document, a player, an LED display widget, a program
 * tree, a property panel and sign playback together. Selecting a node in the tree reaches
 * OnCurrentChanged, which points the player at that node's program, pins the selected item and
 * binds the panel to the node. An edited item goes to the player at once, while the slower work
 * (refitting text, effect hints, duration, pages) waits for a 250 ms single-shot timer that each
 * edit restarts. Each frame the player produces goes both to the display and to the sign. The
 * constructor has to build the docks before filling the menu bar and before connecting the
 * document, because both of those steps use the tree and its docks.
 */
#include "EditorWindow.h"

#include "AreaDialog.h"
#include "EditorActions.h"
#include "EffectHints.h"
#include "FileCommands.h"
#include "LedDisplayWidget.h"
#include "ProgramDocument.h"
#include "ProgramPlayer.h"
#include "ProgramTreeDelegate.h"
#include "PropertyPanelHost.h"
#include "SignPlayback.h"
#include "SignProfileDialog.h"
#include "TextAutoFit.h"

#include "ProfileStore.h"

#include "AttributeKeys.h"
#include "NameCatalog.h"
#include "NodeType.h"
#include "PageBreaks.h"
#include "StoredValues.h"

#include <IAnimationItemSettings.h>
#include <INodePlugin.h>
#include <RAreaNode.h>
#include <RModel.h>
#include <RNode.h>
#include <RPluginRegistry.h>

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QDockWidget>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QStatusBar>
#include <QToolBar>
#include <QTreeView>
#include <QVBoxLayout>

using Ro::RNode;

// The animation text node type is used in three places: as the first item of a new document, for
// the NameCatalog behind EffectHints, and for the settings interface behind EffectHints.
const char *const EditorWindow::SampleItemType = Ro::RNodeAnimationText::AnimationNodeType;

namespace {
// A new program's screen, the most common single-module sign.
const QRect DefaultArea(0, 0, 128, 32);
// The editor's settings key of the sign "Play on Sign" sends to.
const char *const ChosenSignKey = "sign/chosen";
} // namespace

// Members are initialised in the order the header declares them, so document exists before
// FileCommands takes a reference to it.
EditorWindow::EditorWindow(Ro::RPluginRegistry &plugins, QWidget *parent)
    : QMainWindow(parent)
    , plugins(plugins)
    , document(new ProgramDocument(plugins, this))
    , player(new ProgramPlayer(plugins, this))
    , display(new LedDisplayWidget)
    , actions(new EditorActions(plugins.Plugins(), this))
    , files(new FileCommands(*document, this))
    , signPlayback(new SignPlayback(this))
    , signDirectory(ProfileStore::DefaultDirectory())
{
    setObjectName(QStringLiteral("animtext_editor"));
    display->setObjectName(QStringLiteral("display"));
    // The display sits inside a resizable scroll area with no frame, so a zoom larger than the
    // window scrolls instead of clipping.
    auto *stage = new QScrollArea;
    stage->setObjectName(QStringLiteral("stage"));
    stage->setFrameShape(QFrame::NoFrame);
    stage->setWidgetResizable(true);
    stage->setWidget(display);
    setCentralWidget(stage);

    // The docks must exist first: their toggle actions go into the View menu, and ConnectDocument
    // uses the tree's selection model.
    CreateDocks();
    actions->FillMenuBar(menuBar(), {treeDock->toggleViewAction(), panelDock->toggleViewAction()});
    QToolBar *bar = addToolBar(tr("Main"));
    bar->setObjectName(QStringLiteral("main_toolbar"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    actions->FillToolBar(bar);
    // This runs before ConnectActions connects toggled to SetLedLook, so matching the action to
    // the display's current look sends nothing back to it.
    actions->ledLook->setChecked(display->LedLook());
    CreateStatusBar();
    ConnectActions();
    ConnectDocument();

    // Every ItemEdited and structure change restarts the timer, so it fires only once 250 ms pass
    // with no new edit; edits at 0, 100 and 200 ms give one refresh at 450 ms.
    durationRefresh.setSingleShot(true);
    durationRefresh.setInterval(250);
    connect(&durationRefresh, &QTimer::timeout, this, &EditorWindow::OnEditsSettled);

    // Nothing is current yet, so the item and area actions start disabled and the labels show the
    // empty state.
    UpdateTitle();
    UpdateActions();
    UpdatePlayState();
}

EditorWindow::~EditorWindow()
{
    // The renderers go before the tree whose items they show.
    player->SetProgram(nullptr);
}

void EditorWindow::CreateDocks()
{
    tree = new QTreeView;
    tree->setObjectName(QStringLiteral("program_tree"));
    tree->setModel(document->Model());
    // The delegate is given the document itself, not only the tree's model.
    tree->setItemDelegate(new ProgramTreeDelegate(*document, tree));
    tree->setHeaderHidden(true);
    tree->setUniformRowHeights(true);
    // Renaming starts on the edit key or on clicking a row that is already selected; double-click
    // is left free for opening area properties.
    tree->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    // The menu itself is built in ConnectActions from the tree's context-menu request.
    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    tree->addAction(actions->remove);

    // The tree's own tool bar: what it holds is added and removed right above it.
    auto *treeTools = new QToolBar;
    treeTools->setObjectName(QStringLiteral("tree_toolbar"));
    treeTools->setIconSize(QSize(16, 16));
    actions->FillTreeToolBar(treeTools);
    auto *treePane = new QWidget;
    auto *treeLayout = new QVBoxLayout(treePane);
    treeLayout->setContentsMargins(0, 0, 0, 0);
    treeLayout->setSpacing(0);
    treeLayout->addWidget(treeTools);
    treeLayout->addWidget(tree);

    // Closable, so that the View menu shows and hides them.
    const auto features =
        QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable | QDockWidget::DockWidgetClosable;
    treeDock = new QDockWidget(tr("Programs"), this);
    treeDock->setObjectName(QStringLiteral("program_dock"));
    treeDock->setWidget(treePane);
    treeDock->setFeatures(features);
    addDockWidget(Qt::LeftDockWidgetArea, treeDock);

    // The panel must exist before TextAutoFit, which is built on it.
    panelHost = new PropertyPanelHost(*document);
    panelHost->setObjectName(QStringLiteral("property_host"));
    panelDock = new QDockWidget(tr("Properties"), this);
    panelDock->setObjectName(QStringLiteral("property_dock"));
    panelDock->setWidget(panelHost);
    panelDock->setFeatures(features);
    addDockWidget(Qt::RightDockWidgetArea, panelDock);

    autoFit = new TextAutoFit(*panelHost, this);
    // The hints always describe the sample item type, whatever plug-in the bound item comes from.
    hints = new EffectHints(NameCatalog(plugins.MetaData(QLatin1String(SampleItemType))),
                            IAnimationItemSettings::Of(plugins.Plugin(QLatin1String(SampleItemType))), this);
    // Each time the panel binds a node, the hints attach to that new binding.
    connect(panelHost, &PropertyPanelHost::Bound, hints, &EffectHints::Attach);
}

void EditorWindow::CreateStatusBar()
{
    pagesLabel = new QLabel;
    pagesLabel->setObjectName(QStringLiteral("pages_label"));
    // UpdatePages elides its text to this width, so this one number limits both the label and its
    // elision.
    pagesLabel->setMaximumWidth(360);
    durationLabel = new QLabel;
    durationLabel->setObjectName(QStringLiteral("duration_label"));
    itemStateLabel = new QLabel;
    itemStateLabel->setObjectName(QStringLiteral("item_state_label"));
    screenLabel = new QLabel;
    screenLabel->setObjectName(QStringLiteral("screen_label"));
    stateLabel = new QLabel;
    stateLabel->setObjectName(QStringLiteral("play_state_label"));
    signLabel = new QLabel;
    signLabel->setObjectName(QStringLiteral("sign_label"));
    // The sign label stays hidden until SignPlayback reports a non-empty status.
    signLabel->hide();
    // Permanent widgets are laid out left to right in the order they are added, so the sign status
    // comes first.
    for (QLabel *label : {signLabel, pagesLabel, durationLabel, itemStateLabel, screenLabel, stateLabel}) {
        label->setContentsMargins(8, 0, 8, 0);
        statusBar()->addPermanentWidget(label);
    }
}

void EditorWindow::ConnectActions()
{
    EditorActions *a = actions;
    // MaybeSave returning false means the user cancelled, so the current document stays as it is.
    connect(a->newFile, &QAction::triggered, this, [this] {
        if (files->MaybeSave())
            NewDocument();
    });
    connect(a->open, &QAction::triggered, this, [this] {
        if (files->MaybeSave())
            files->Open();
    });
    connect(a->save, &QAction::triggered, files, &FileCommands::Save);
    connect(a->saveAs, &QAction::triggered, files, &FileCommands::SaveAs);
    // The action is disabled for non-items as well, but the trigger still checks the current node
    // before exporting it.
    connect(a->exportItem, &QAction::triggered, this, [this] {
        if (ProgramDocument::IsItem(CurrentNode()))
            files->Export({CurrentNode()}, tr("Export Item"));
    });
    // Exports every item of every area in the current node's program as one flat list; this list
    // is empty when nothing is selected.
    connect(a->exportProgram, &QAction::triggered, this,
            [this] { files->Export(ProgramItems(), tr("Export Program")); });
    connect(a->quit, &QAction::triggered, this, &QWidget::close);

    connect(a->addProgram, &QAction::triggered, this, &EditorWindow::OnAddProgram);
    connect(a->addArea, &QAction::triggered, this, &EditorWindow::OnAddArea);
    // Each add action carries its plug-in's name in data(), and the plug-in is looked up again
    // each time the action triggers.
    for (QAction *add : qAsConst(a->addItem)) {
        connect(add, &QAction::triggered, this,
                [this, add] { AddItem(plugins.Plugin(add->data().toString())); });
    }
    connect(a->areaProperties, &QAction::triggered, this, &EditorWindow::OnAreaProperties);
    connect(a->rename, &QAction::triggered, this, [this] {
        if (tree->currentIndex().isValid())
            tree->edit(tree->currentIndex());
    });
    connect(a->remove, &QAction::triggered, this, &EditorWindow::OnRemove);

    connect(a->play, &QAction::triggered, player, &ProgramPlayer::TogglePause);
    connect(a->stop, &QAction::triggered, player, &ProgramPlayer::Stop);
    connect(a->zoomIn, &QAction::triggered, this, [this] { ZoomBy(1); });
    connect(a->zoomOut, &QAction::triggered, this, [this] { ZoomBy(-1); });
    // A zoom of 0 is passed only for fitting; ZoomBy never goes below 1, so the two never clash.
    connect(a->zoomFit, &QAction::triggered, this, [this] {
        display->SetZoom(0);
        actions->zoomFit->setChecked(true);
    });
    connect(a->ledLook, &QAction::toggled, display, &LedDisplayWidget::SetLedLook);
    connect(a->about, &QAction::triggered, this, &EditorWindow::OnAbout);

    // Being exclusive, the group keeps at most one sign checked in the menu.
    signGroup = new QActionGroup(this);
    signGroup->setExclusive(true);
    // The choice menu is rebuilt each time it is about to show, so profiles saved elsewhere in the
    // meantime appear in it.
    connect(a->signChoice, &QMenu::aboutToShow, this, &EditorWindow::FillSignChoice);
    connect(a->defineSigns, &QAction::triggered, this, &EditorWindow::OnDefineSigns);
    connect(a->playOnSign, &QAction::toggled, this, &EditorWindow::OnPlayOnSign);
    connect(signPlayback, &SignPlayback::StatusChanged, this, [this](const QString &text) {
        signLabel->setText(text);
        // An empty status hides the label rather than leaving a blank gap in the status bar.
        signLabel->setVisible(!text.isEmpty());
    });
    connect(signPlayback, &SignPlayback::Report, this,
            [this](const QString &line) { statusBar()->showMessage(line, 10000); });
    // When the sign side refuses, the Play on Sign check is cleared without calling Stop again.
    connect(signPlayback, &SignPlayback::Refused, this, &EditorWindow::RefuseSign);
    // The menu is filled once here so it holds entries even before it is first opened.
    FillSignChoice();

    connect(tree, &QWidget::customContextMenuRequested, this, [this](const QPoint &position) {
        QMenu menu(this);
        actions->FillTreeMenu(&menu);
        // The request gives the position in viewport coordinates, so it is mapped from the
        // viewport, not from the tree.
        menu.exec(tree->viewport()->mapToGlobal(position));
    });
    connect(tree, &QTreeView::doubleClicked, this, [this](const QModelIndex &index) {
        // Only areas react to a double-click; programs and items ignore it.
        if (qobject_cast<Ro::RAreaNode *>(document->Model()->NodeFromIndex(index)))
            OnAreaProperties();
    });
}

void EditorWindow::ConnectDocument()
{
    connect(document, &ProgramDocument::ModifiedChanged, this, &EditorWindow::UpdateTitle);
    connect(document, &ProgramDocument::FilePathChanged, this, &EditorWindow::UpdateTitle);
    // The player takes the edit straight away so the screen follows typing, while measuring and
    // fitting wait for the timer.
    connect(document, &ProgramDocument::ItemEdited, this, [this](RNode *item) {
        player->ItemEdited(item);
        durationRefresh.start();
    });
    Ro::RModel *model = document->Model();
    // Insertions, removals and resets all change what the player must build, so all three go to
    // the same handler.
    connect(model, &Ro::RModel::rowsInserted, this, &EditorWindow::OnTreeStructureChanged);
    connect(model, &Ro::RModel::rowsRemoved, this, &EditorWindow::OnTreeStructureChanged);
    connect(model, &Ro::RModel::modelReset, this, &EditorWindow::OnTreeStructureChanged);
    connect(tree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &EditorWindow::OnCurrentChanged);
    connect(files, &FileCommands::Message, this,
            [this](const QString &text) { statusBar()->showMessage(text, 4000); });
    connect(player, &ProgramPlayer::FrameReady, this, &EditorWindow::OnFrame);
    connect(player, &ProgramPlayer::StateChanged, this, &EditorWindow::UpdatePlayState);
    // A change of effective zoom, including one made by fitting, updates the zoom shown in the
    // screen label.
    connect(display, &LedDisplayWidget::EffectiveZoomChanged, this, &EditorWindow::UpdateStateLabels);
}

// --- Document --------------------------------------------------------------------------------

void EditorWindow::NewDocument()
{
    // Steps run in this order: clear the document, then add one program, one 128 × 32 area and one
    // sample item; if the sample plug-in gives no item, the area is selected instead.
    document->Clear();
    RNode *program = document->AddProgram();
    RNode *area = document->AddArea(program, DefaultArea);
    RNode *item = document->AddItem(plugins.Plugin(QLatin1String(SampleItemType)), area);
    // Selecting first matters: the resulting currentChanged binds the panel, and TypeSampleText
    // works through the bound panel.
    SelectNode(item ? item : area);
    if (item) {
        TypeSampleText();
        autoFit->Adopt(item);
        autoFit->Refit(item);
        UpdatePages();
    }
    tree->expandAll();
    // The sample steps mark the document modified, so it is reset last so that a fresh document
    // does not ask to be saved.
    document->SetModified(false);
    player->Play();
}

void EditorWindow::TypeSampleText()
{
    // The sample is made in the panel as a user would make it: the text typed in and the marquee an
    // LED sign is known for; its size is then fitted like that of every new item. The panel works
    // out the characters' metrics.
    IAnimationItemSettings *settings = panelHost->CurrentSettings();
    Ro::RNode *item = panelHost->BoundNode();
    if (!settings || !item)
        return;
    IAnimationItemSettings::Text text;
    text.plain = tr("Hello LED!");
    // Continuous motion is set only when SetText reports the text as typed, so a refused text
    // leaves the effect unchanged.
    if (settings->SetText(item, text, {}) == IAnimationItemSettings::TextResult::Typed)
        settings->SetContinuousMotion(item, -1);
}

// Returns false and leaves the selection and the player alone if FileCommands fails to open the
// path.
bool EditorWindow::OpenFile(const QString &path)
{
    if (!files->OpenFile(path))
        return false;
    tree->expandAll();
    // Start on the first item, so that its panel is ready for editing.
    RNode *program = document->Model()->Top()->Child(0);
    RNode *area = program ? program->Child(0) : nullptr;
    // Picks the first item of the first area; if that area is missing or empty, the program itself
    // is selected.
    SelectNode(area && area->ChildCount() > 0 ? area->Child(0) : program);
    player->Play();
    return true;
}

void EditorWindow::SetPluginErrors(const QStringList &errors)
{
    pluginErrors = errors;
}

void EditorWindow::SetInteractive(bool on)
{
    interactive = on;
    // FileCommands keeps its own copy of the flag, so both have to change together.
    files->SetInteractive(on);
}

void EditorWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // The window is placed only on its first show; later shows, such as after a minimise, keep
    // whatever place and size the user chose.
    if (!placed) {
        placed = true;
        PlaceInitially();
        // The warning is queued on the event loop so the box opens over the window once it is on
        // screen, and never in unattended runs.
        if (interactive && (!pluginErrors.isEmpty() || actions->addItem.isEmpty()))
            QTimer::singleShot(0, this, &EditorWindow::ShowPluginErrors);
    }
}

void EditorWindow::PlaceInitially()
{
    // Room for the tree, a screen at a good zoom and the panel at its natural width, within the
    // screen the window opens on.
    QSize size(1520, 900);
    if (const QScreen *screen = this->screen()) {
        const QRect available = screen->availableGeometry();
        // The window is clamped to 90% of the available area and centred; for 1366 × 768 available
        // that gives 1229 × 691 instead of 1520 × 900.
        size = size.boundedTo(available.size() * 9 / 10);
        move(available.center() - QPoint(size.width() / 2, size.height() / 2));
    }
    PlaceDocks(size);
}

void EditorWindow::PlaceDocks(const QSize &size)
{
    resize(size);
    // On a small screen the docks give way (the panel scrolls) so that the screen stays in view.
    const int panelWidth = panelHost->sizeHint().width() + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // For a 1229-pixel window the tree gets 200 pixels and the panel at most 491; for an 800-pixel
    // window the tree gets 160 and the panel at most 320.
    resizeDocks({treeDock, panelDock}, {qMin(200, size.width() / 5), qMin(panelWidth, size.width() * 2 / 5)},
                Qt::Horizontal);
}

void EditorWindow::ShowPluginErrors()
{
    // A stronger message is shown when no add-item action exists at all, even if no error string
    // was recorded.
    QMessageBox box(QMessageBox::Warning, tr("Plug-ins"),
                    actions->addItem.isEmpty()
                        ? tr("No content plug-in could be loaded, so no items can be added.")
                        : tr("Some plug-ins could not be loaded."),
                    QMessageBox::Ok, this);
    box.setInformativeText(tr("Plug-ins are looked for in:\n%1")
                               .arg(QDir::toNativeSeparators(
                                   Ro::RPluginRegistry::DefaultDirectories().join(QLatin1Char('\n')))));
    if (!pluginErrors.isEmpty())
        box.setDetailedText(pluginErrors.join(QLatin1Char('\n')));
    // The errors are cleared before the box runs, so they are never reported twice.
    pluginErrors.clear();
    box.exec();
}

void EditorWindow::closeEvent(QCloseEvent *event)
{
    if (files->MaybeSave()) {
        // The sign is let go with its stop packets when the window goes, not left on a frame.
        actions->playOnSign->setChecked(false);
        event->accept();
    } else
        event->ignore();
}

// --- Tree ------------------------------------------------------------------------------------

RNode *EditorWindow::CurrentNode() const
{
    const QModelIndex index = tree->currentIndex();
    return index.isValid() ? document->Model()->NodeFromIndex(index) : nullptr;
}

void EditorWindow::SelectNode(RNode *node)
{
    // An index that is not valid, such as one for null or for a node outside the model, changes
    // nothing; expanding the parent makes the new row visible.
    const QModelIndex index = document->Model()->IndexFromNode(node);
    if (index.isValid()) {
        tree->expand(index.parent());
        tree->setCurrentIndex(index);
    }
}

QList<RNode *> EditorWindow::ProgramItems() const
{
    QList<RNode *> items;
    if (RNode *program = ProgramDocument::ProgramOf(CurrentNode())) {
        // Items are appended area by area in the order of the program's children.
        for (RNode *area : program->Children())
            items << area->Children();
    }
    return items;
}

void EditorWindow::OnAddProgram()
{
    RNode *program = document->AddProgram();
    // A new program always gets a default area, so items can be added to it at once.
    RNode *area = document->AddArea(program, DefaultArea);
    tree->expand(document->Model()->IndexFromNode(program));
    SelectNode(area);
}

// Children that are not areas are skipped, and except keeps an area out of the list it is being
// compared against.
QVector<QRect> EditorWindow::AreasOf(RNode *program, const RNode *except)
{
    QVector<QRect> areas;
    if (!program)
        return areas;
    for (RNode *child : program->Children())
        if (auto *area = qobject_cast<Ro::RAreaNode *>(child); area && area != except)
            areas.append(area->Rect());
    return areas;
}

void EditorWindow::OnAddArea()
{
    RNode *program = ProgramDocument::ProgramOf(CurrentNode());
    AreaDialog dialog(this);
    dialog.setWindowTitle(tr("Add Area"));
    dialog.SetOtherAreas(AreasOf(program, nullptr));
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The program is created only after the dialog is accepted, so cancelling with nothing
    // selected leaves the document untouched.
    if (!program)
        program = document->AddProgram();
    SelectNode(document->AddArea(program, dialog.Rect()));
}

void EditorWindow::OnAreaProperties()
{
    Ro::RAreaNode *area = ProgramDocument::AreaOf(CurrentNode());
    if (!area)
        return;
    AreaDialog dialog(this);
    dialog.setWindowTitle(tr("Area Properties"));
    dialog.SetRect(area->Rect());
    dialog.SetOtherAreas(AreasOf(ProgramDocument::ProgramOf(area), area));
    if (dialog.exec() != QDialog::Accepted)
        return;
    document->SetAreaRect(area, dialog.Rect());
    // The tree is repainted by hand because the rectangle change does not come through as a row
    // insertion or removal.
    tree->viewport()->update();
    // The panel is rebound and the text refitted because the area's size has changed.
    panelHost->Bind(CurrentNode());
    autoFit->Refit(CurrentNode());
    UpdatePages();
    UpdateStateLabels();
}

RNode *EditorWindow::AddItem(INodePlugin *plugin)
{
    RNode *current = CurrentNode();
    RNode *area = ProgramDocument::AreaOf(current);
    if (!area || !plugin)
        return nullptr;
    // With an item selected, the new item goes right after it; with an area or program selected,
    // row -1 is passed, which appends at the end of the area.
    const int row = ProgramDocument::IsItem(current) ? current->Row() + 1 : -1;
    RNode *item = document->AddItem(plugin, area, row);
    // Its text will take the size that fits, until the user picks one.
    autoFit->Adopt(item);
    SelectNode(item);
    return item;
}

void EditorWindow::OnRemove()
{
    RNode *node = CurrentNode();
    if (!node)
        return;
    // Only nodes that have children ask for confirmation, with Cancel as the default answer; a
    // childless node is removed at once.
    if (node->ChildCount() > 0) {
        const auto answer = QMessageBox::question(
            this, tr("Remove"), tr("Remove “%1” and everything in it?").arg(node->name()),
            QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel);
        if (answer != QMessageBox::Yes)
            return;
    }
    document->Remove(node);
}

void EditorWindow::OnCurrentChanged()
{
    RNode *node = CurrentNode();
    // The player switches to the node's program, and an item is pinned, while a program or area
    // unpins; null clears both.
    player->SetProgram(ProgramDocument::ProgramOf(node));
    player->SetPinnedItem(ProgramDocument::IsItem(node) ? node : nullptr);
    panelHost->Bind(node);
    UpdateActions();
    UpdateDuration();
    UpdatePages();
    UpdateStateLabels();
}

void EditorWindow::OnTreeStructureChanged()
{
    // Areas or items came or went: the screen and the areas' sequences are built anew.
    RNode *node = CurrentNode();
    player->SetProgram(ProgramDocument::ProgramOf(node));
    // The rebuild sits between setting the program and pinning, so pinning applies to the rebuilt
    // sequences.
    player->Rebuild();
    player->SetPinnedItem(ProgramDocument::IsItem(node) ? node : nullptr);
    // An item's panel is not rebound here, so a panel the user is editing is not reset by a change
    // elsewhere in the tree.
    if (!ProgramDocument::IsItem(node))
        panelHost->Bind(node); // a program's or area's description counts what it holds
    UpdateActions();
    durationRefresh.start();
}

// --- Display ---------------------------------------------------------------------------------

void EditorWindow::OnFrame(const QImage &frame)
{
    display->SetImage(frame);
    // The same image goes to the display and to the sign, so the sign shows exactly what the
    // editor shows.
    signPlayback->SendFrame(frame);
    UpdateStateLabels();
}

// --- Sign ------------------------------------------------------------------------------------

void EditorWindow::SetSignDirectory(const QString &directory)
{
    signDirectory = directory;
    // A different directory may hold different profiles, so the menu is refilled.
    FillSignChoice();
}

QString EditorWindow::ChosenSign() const
{
    // Uses the application's default settings store; the result is empty when no sign has been
    // chosen.
    return QSettings().value(QLatin1String(ChosenSignKey)).toString();
}

void EditorWindow::ChooseSign(const QString &name)
{
    QSettings().setValue(QLatin1String(ChosenSignKey), name);
    FillSignChoice();
}

void EditorWindow::FillSignChoice()
{
    QMenu *menu = actions->signChoice;
    menu->clear();
    const QStringList names = SignProfileDialog::ProfileNames(signDirectory);
    const QString chosen = ChosenSign();
    for (const QString &name : names) {
        QAction *choice = menu->addAction(name);
        choice->setCheckable(true);
        choice->setChecked(name == chosen);
        signGroup->addAction(choice);
        // The name is captured by value because the list it comes from goes away when this method
        // returns.
        connect(choice, &QAction::triggered, this, [this, name] {
            ChooseSign(name);
            // Playing goes on to the newly chosen sign.
            if (signPlayback->Playing())
                OnPlayOnSign(true);
        });
    }
    // A disabled entry keeps an empty menu from looking broken and points to where signs are
    // defined.
    if (names.isEmpty())
        menu->addAction(tr("No signs yet: Define Signs…"))->setEnabled(false);
}

// Also called with true while already playing when a new sign is chosen, which starts playback
// again with the new profile.
void EditorWindow::OnPlayOnSign(bool on)
{
    if (!on) {
        signPlayback->Stop();
        return;
    }
    const QString name = ChosenSign();
    if (name.isEmpty()) {
        RefuseSign(tr("Choose a sign first (Sign > Choose Sign)"));
        return;
    }
    SignProfile profile;
    QString error;
    // Whichever step fails, loading the profile or starting playback, fills in error, and the
    // failure message comes from that.
    if (!ProfileStore(signDirectory).Load(name, &profile, &error) ||
        !signPlayback->Start(name, profile, player->ScreenSize(), signDirectory, &error)) {
        RefuseSign(error);
        return;
    }
    // The current frame is sent at once, so a paused or stopped player still shows its frame on
    // the sign.
    signPlayback->SendFrame(player->Frame());
}

void EditorWindow::RefuseSign(const QString &line)
{
    statusBar()->showMessage(line, 10000);
    // The blocker stops the unchecking from reaching OnPlayOnSign(false), so refusing does not
    // also call Stop.
    const QSignalBlocker blocker(actions->playOnSign);
    actions->playOnSign->setChecked(false);
}

void EditorWindow::OnDefineSigns()
{
    SignProfileDialog dialog(signDirectory, player->ScreenSize(), this);
    // The menu is refilled while the dialog is still open, each time it reports a change to the
    // profiles.
    connect(&dialog, &SignProfileDialog::ProfilesChanged, this, &EditorWindow::FillSignChoice);
    dialog.exec();
}

void EditorWindow::ZoomBy(int step)
{
    // The step starts from the effective zoom, which may come from fitting: a fitted zoom of 4
    // goes to 3 on zoom out, and a zoom of 1 stays at 1.
    display->SetZoom(qMax(1, display->EffectiveZoom() + step));
    actions->zoomFit->setChecked(false);
}

void EditorWindow::OnAbout()
{
    QStringList names;
    for (INodePlugin *plugin : plugins.Plugins())
        names << plugin->name();
    QMessageBox::about(this, tr("About Animation Editor"),
                       tr("<h3>Animation Editor %1</h3>"
                          "<p>Builds programs for LED screens from content plug-ins and plays them as the "
                          "screen would.</p><p>Plug-ins: %2</p>")
                           .arg(QCoreApplication::applicationVersion(),
                                names.isEmpty() ? tr("none") : names.join(QStringLiteral(", "))));
}

// --- State shown -----------------------------------------------------------------------------

void EditorWindow::UpdateTitle()
{
    // Qt shows its modified marker in place of [*] only while windowModified is set.
    setWindowTitle(tr("%1[*] — Animation Editor").arg(document->DisplayName()));
    setWindowModified(document->IsModified());
}

void EditorWindow::UpdateActions()
{
    RNode *node = CurrentNode();
    // An area or any item inside one both count as in an area, so new items and area properties
    // need one of them selected.
    const bool inArea = ProgramDocument::AreaOf(node) != nullptr;
    for (QAction *add : qAsConst(actions->addItem))
        add->setEnabled(inArea);
    actions->areaProperties->setEnabled(inArea);
    actions->rename->setEnabled(node != nullptr);
    actions->remove->setEnabled(node != nullptr);
    actions->exportItem->setEnabled(ProgramDocument::IsItem(node));
    actions->exportProgram->setEnabled(ProgramDocument::ProgramOf(node) != nullptr);
}

void EditorWindow::UpdatePlayState()
{
    const ProgramPlayer::State state = player->GetState();
    // Playing and stopped are passed separately; when both are false the player is paused.
    actions->ShowPlaying(state == ProgramPlayer::State::Playing, state == ProgramPlayer::State::Stopped);
    UpdateStateLabels();
}

void EditorWindow::UpdateDuration()
{
    RNode *node = CurrentNode();
    if (!node) {
        durationLabel->clear();
        return;
    }
    // A negative duration is shown as 0; for example 12345 ms becomes 12.3 s in the user's locale.
    const int ms = qMax(0, node->PlayDuration());
    durationLabel->setText(tr("Plays %1 s").arg(QLocale().toString(ms / 1000.0, 'f', 1)));
}

void EditorWindow::OnEditsSettled()
{
    RNode *node = CurrentNode();
    // Refit returns true only when it changed the size, and only then is the rule it used
    // reported.
    if (autoFit->Refit(node)) {
        const TextFit::Result &fit = autoFit->LastFit();
        statusBar()->showMessage(
            fit.rule == TextFit::Rule::OnePage
                ? tr("Text fitted at %1 points: the largest size for one page").arg(fit.points)
                : tr("Text fitted at %1 points: the line fits the area's height").arg(fit.points),
            4000);
    }
    hints->ShowChosen(node);
    UpdateDuration();
    UpdatePages();
}

void EditorWindow::UpdatePages()
{
    namespace Attr = Ro::RNodeAnimationText::Attr;
    RNode *node = CurrentNode();
    QString text;
    QString tip;
    // Items without text, and any node that is not an item, show no pages and no tooltip.
    if (ProgramDocument::IsItem(node) && node->GetAttribute(QLatin1String(Attr::Text)).size() > 0) {
        // A continuous effect has no pages; its style only decides whether it scrolls as one line
        // or as one column.
        if (node->GetAttributeToInt(QLatin1String(Attr::EffectType)) ==
            Ro::RNodeAnimationText::EffectType::Continuous) {
            const int style = node->GetAttributeToInt(QLatin1String(Attr::ContinueStyle));
            text = Ro::RNodeAnimationText::ContinueStyle::Sideways(style) ? tr("Scrolls as one line")
                                                                          : tr("Scrolls in one column");
        } else {
            // Records that do not match the text (a damaged file) tell no pages.
            IAnimationItemSettings *settings = IAnimationItemSettings::Of(document->PluginFor(node));
            const QVector<int> starts = settings ? settings->PageStartsOf(node) : QVector<int>();
            // No page starts give empty text; with more than one page, the tooltip and the label
            // both show where the text breaks.
            const int pages = int(starts.size());
            if (pages == 1)
                text = tr("1 page");
            else if (pages > 1)
                text = tr("%n pages", nullptr, pages);
            if (pages > 1) {
                tip = tr("The pages break at: %1")
                          .arg(PageBreaks::Marked(node->GetAttribute(QLatin1String(Attr::Text)), starts));
                text += QStringLiteral(": ") +
                        PageBreaks::Marked(node->GetAttribute(QLatin1String(Attr::Text)), starts);
            }
        }
    }
    pagesLabel->setToolTip(tip);
    // The text is cut with an ellipsis at the label's maximum width of 360 pixels.
    pagesLabel->setText(
        pagesLabel->fontMetrics().elidedText(text, Qt::ElideRight, pagesLabel->maximumWidth()));
}

void EditorWindow::UpdateStateLabels()
{
    // The array is indexed by the state's integer value, so its order must follow the player's
    // state enum; the names are marked for translation and translated when shown.
    static const char *const names[] = {QT_TR_NOOP("Stopped"), QT_TR_NOOP("Playing"), QT_TR_NOOP("Paused")};
    stateLabel->setText(tr(names[int(player->GetState())]));

    RNode *node = CurrentNode();
    QString itemState;
    // Item state is shown only for a selected item while the player is not stopped; codes 0, 1 and
    // 2 have their own text, and any other value reads as waiting.
    if (ProgramDocument::IsItem(node) && player->GetState() != ProgramPlayer::State::Stopped) {
        switch (player->PlayStateOf(node)) {
        case 0:
            itemState = tr("Item finished");
            break;
        case 1:
            itemState = tr("Item playing");
            break;
        case 2:
            itemState = tr("Nothing to play");
            break;
        default:
            itemState = tr("Item waiting");
            break;
        }
    }
    itemStateLabel->setText(itemState);
    const QSize screen = player->ScreenSize();
    RNode *program = player->Program();
    // The caption shows the program's name and screen size, for example "Main  ·  128 × 32".
    display->SetCaption(
        program ? tr("%1  ·  %2 × %3").arg(program->name()).arg(screen.width()).arg(screen.height())
                : tr("No program"));
    // For example, a 128 × 32 screen at zoom 4 reads "128 × 32 px · 4×".
    screenLabel->setText(
        tr("%1 × %2 px · %3×").arg(screen.width()).arg(screen.height()).arg(display->EffectiveZoom()));
}
