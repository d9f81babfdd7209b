#pragma once

#include <QObject>
#include <QRect>
#include <QString>

class INodePlugin;
class QModelIndex;

namespace Ro {
class RAreaNode;
class RModel;
class RNode;
class RPluginRegistry;
} // namespace Ro

// The program tree being edited, the file it belongs to and whether it has unsaved changes. Items
// are made by their plug-ins and used only through the host framework's node API; an item tells
// that its settings changed through its "ReDrawImage()" signal, which the document relays as
// ItemEdited().
class ProgramDocument : public QObject
{
    Q_OBJECT

public:
    explicit ProgramDocument(Ro::RPluginRegistry &plugins, QObject *parent = nullptr);
    ~ProgramDocument() override;

    Ro::RModel *Model() const { return model; }
    Ro::RPluginRegistry &Plugins() const { return plugins; }
    /// The plug-in that makes items of \a node's type, or null for programs, areas and unknown types.
    INodePlugin *PluginFor(Ro::RNode *node) const;

    QString FilePath() const { return filePath; }
    /// The file name, or "Untitled" for a document never saved.
    QString DisplayName() const;
    bool IsModified() const { return modified; }
    void SetModified(bool modified);
    /// While off, item edits do not mark the document modified (a panel loading an item writes
    /// some settings back unchanged).
    void SetTrackingEdits(bool on) { trackingEdits = on; }

    /// Empties the tree and forgets the file.
    void Clear();
    /// Replaces the tree by the programs of \a path. A file that cannot be read changes nothing.
    bool Load(const QString &path, QString *error);
    bool Save(const QString &path, QString *error);

    Ro::RNode *AddProgram();
    Ro::RAreaNode *AddArea(Ro::RNode *program, const QRect &rect);
    /// Lets \a plugin create an item with its defaults at \a row of \a area (appended for -1).
    Ro::RNode *AddItem(INodePlugin *plugin, Ro::RNode *area, int row = -1);
    void SetAreaRect(Ro::RAreaNode *area, const QRect &rect);
    void Remove(Ro::RNode *node);

    /// The program \a node belongs to (itself for a program), or null.
    static Ro::RNode *ProgramOf(Ro::RNode *node);
    /// The area \a node belongs to (itself for an area), or null.
    static Ro::RAreaNode *AreaOf(Ro::RNode *node);
    static bool IsItem(Ro::RNode *node);

signals:
    void ModifiedChanged(bool modified);
    void FilePathChanged(const QString &path);
    /// An item's settings changed; its renderer replays it after its redraw delay.
    void ItemEdited(Ro::RNode *item);

private slots:
    void OnRowsInserted(const QModelIndex &parent, int first, int last);
    void OnItemRedraw();

private:
    void Watch(Ro::RNode *node);
    void SetFilePath(const QString &path);

    Ro::RPluginRegistry &plugins;
    Ro::RModel *model;
    QString filePath;
    bool modified = false;
    bool trackingEdits = true;
};
