/*
 * Owns the RModel that holds the program tree and keeps the file path and modified flag in step
 * with it. Rows inserted, removed or changed in the model set the flag. Inserted nodes and each
 * loaded tree are also walked by Watch, which connects items' ReDrawImage() signal so that plug-in
 * edits reach OnItemRedraw and go out as ItemEdited. Load and Save go through RProgramFile and,
 * only on success, take the file path and clear the flag. Programs hold areas and areas hold
 * items; the static helpers find those levels by walking parents.
 */
#include "ProgramDocument.h"

#include <INodePlugin.h>
#include <RAppConfig.h>
#include <RAreaNode.h>
#include <RModel.h>
#include <RNode.h>
#include <RPluginRegistry.h>
#include <RProgramFile.h>
#include <RProgramNode.h>

#include <QFileInfo>

using Ro::RNode;

ProgramDocument::ProgramDocument(Ro::RPluginRegistry &plugins, QObject *parent)
    : QObject(parent)
    , plugins(plugins)
    , model(new Ro::RModel(this))
{
    // Inserted nodes also need watching, so this one goes to a slot rather than a lambda.
    connect(model, &Ro::RModel::rowsInserted, this, &ProgramDocument::OnRowsInserted);
    connect(model, &Ro::RModel::rowsRemoved, this, [this] { SetModified(true); });
    connect(model, &Ro::RModel::dataChanged, this, [this] { SetModified(true); });
}

ProgramDocument::~ProgramDocument() = default;

INodePlugin *ProgramDocument::PluginFor(RNode *node) const
{
    return IsItem(node) ? plugins.Plugin(node->type()) : nullptr;
}

QString ProgramDocument::DisplayName() const
{
    // Only the name part is shown, e.g. "/data/show.roprog" gives "show.roprog".
    return filePath.isEmpty() ? tr("Untitled") : QFileInfo(filePath).fileName();
}

void ProgramDocument::SetModified(bool on)
{
    // Emits only on a real change, so listeners can rely on every signal being a flip.
    if (modified == on)
        return;
    modified = on;
    emit ModifiedChanged(on);
}

void ProgramDocument::SetFilePath(const QString &path)
{
    if (filePath == path)
        return;
    filePath = path;
    emit FilePathChanged(path);
}

void ProgramDocument::Clear()
{
    model->Clear();
    SetFilePath(QString());
    // Comes last so that change signals from clearing the model do not leave the document marked
    // modified.
    SetModified(false);
}

bool ProgramDocument::Load(const QString &path, QString *error)
{
    // Read into a tree of our own first, so that a damaged file leaves the document as it was.
    RNode staging;
    if (!Ro::RProgramFile::Load(path, &staging, plugins, error))
        return false;
    model->ReplaceTree(&staging);
    // Walks the whole new tree so every loaded item is connected. Qt::UniqueConnection in Watch
    // prevents duplicates for nodes that were already connected.
    Watch(model->Top());
    SetFilePath(QFileInfo(path).absoluteFilePath());
    // Cleared after the tree swap, whose model signals may have set the flag.
    SetModified(false);
    return true;
}

bool ProgramDocument::Save(const QString &path, QString *error)
{
    if (!Ro::RProgramFile::Save(model->Top(), path, error))
        return false;
    SetFilePath(QFileInfo(path).absoluteFilePath());
    SetModified(false);
    return true;
}

RNode *ProgramDocument::AddProgram()
{
    auto *program = new Ro::RProgramNode;
    program->set_name(Ro::RAppConfig::instance()->GetNodeIdentifier(model->Top(), tr("Program")));
    // -1 under an invalid index appends the program at the top level.
    model->AddNode(-1, QModelIndex(), program);
    return program;
}

Ro::RAreaNode *ProgramDocument::AddArea(RNode *program, const QRect &rect)
{
    // Only programs hold areas; anything else, null included, returns null and creates nothing.
    if (!qobject_cast<Ro::RProgramNode *>(program))
        return nullptr;
    auto *area = new Ro::RAreaNode(rect);
    area->set_name(Ro::RAppConfig::instance()->GetNodeIdentifier(program, tr("Area")));
    model->AddNode(-1, model->IndexFromNode(program), area);
    return area;
}

RNode *ProgramDocument::AddItem(INodePlugin *plugin, RNode *area, int row)
{
    // Items go only into areas, and only through a plug-in.
    if (!plugin || !qobject_cast<Ro::RAreaNode *>(area))
        return nullptr;
    QModelIndex parent = model->IndexFromNode(area);
    RNode *item = plugin->AddFile(model, parent, row);
    if (!item)
        return nullptr;
    // The plug-in names the item after inserting it; let the views show the name.
    const QModelIndex index = model->IndexFromNode(item);
    // Writing the name back through setData makes the model emit dataChanged for the views. An
    // empty name skips this.
    if (index.isValid() && !item->name().isEmpty())
        model->setData(index, item->name());
    return item;
}

void ProgramDocument::SetAreaRect(Ro::RAreaNode *area, const QRect &rect)
{
    if (!area || area->Rect() == rect)
        return;
    area->SetRect(rect);
    // The rectangle is changed on the node, not through the model, so the flag is set here
    // directly.
    SetModified(true);
}

void ProgramDocument::Remove(RNode *node)
{
    const QModelIndex index = model->IndexFromNode(node);
    // A node not in the model gives an invalid index and nothing is removed.
    if (index.isValid())
        model->RemoveNode(index);
}

RNode *ProgramDocument::ProgramOf(RNode *node)
{
    while (node && !qobject_cast<Ro::RProgramNode *>(node))
        node = node->Parent();
    return node;
}

Ro::RAreaNode *ProgramDocument::AreaOf(RNode *node)
{
    while (node && !qobject_cast<Ro::RAreaNode *>(node))
        node = node->Parent();
    // The cast is repeated so that a walk that runs out of parents returns null.
    return qobject_cast<Ro::RAreaNode *>(node);
}

bool ProgramDocument::IsItem(RNode *node)
{
    // An item is defined purely by its parent being an area; null, or a node without a parent, is
    // not an item.
    return node && qobject_cast<Ro::RAreaNode *>(node->Parent());
}

void ProgramDocument::OnRowsInserted(const QModelIndex &parent, int first, int last)
{
    RNode *parentNode = model->NodeFromIndex(parent);
    for (int row = first; row <= last; ++row) {
        // Each inserted row is walked with its subtree, so items added with their area are covered
        // too.
        if (RNode *node = parentNode->Child(row))
            Watch(node);
    }
    SetModified(true);
}

void ProgramDocument::Watch(RNode *node)
{
    // Items announce their edits with the plug-in's "ReDrawImage()" signal; the framework's nodes
    // have no such signal, so the connection is made by its signature.
    if (IsItem(node) && node->metaObject()->indexOfSignal("ReDrawImage()") >= 0)
        connect(node, SIGNAL(ReDrawImage()), this, SLOT(OnItemRedraw()), Qt::UniqueConnection);
    for (RNode *child : node->Children())
        Watch(child);
}

void ProgramDocument::OnItemRedraw()
{
    auto *item = qobject_cast<RNode *>(sender());
    if (!item)
        return;
    // With tracking off the edit is still relayed, so previews update, but the flag is left alone.
    if (trackingEdits)
        SetModified(true);
    emit ItemEdited(item);
}
