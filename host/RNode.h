#pragma once

#include "FileInfo.h"
#include "RData.h"
#include "RLevel.h"

#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>

class QDomElement;

namespace Ro {

// A node of the editor's tree: top > program > area > content node. A node owns its children; a
// child knows its parent (the "link" the framework keeps in it). The virtual operations are the
// editor's contract with every node type and keep their order.
class RCOMMON_EXPORT RNode : public RData
{
    Q_OBJECT

public:
    /// The attribute that holds a content node's file number: "Id".
    static const char *const IdKey;

    explicit RNode(QObject *parent = nullptr);
    ~RNode() override;

    virtual QString type();
    virtual RLevel Level();
    virtual bool UpdateNode(QDomElement &element, QList<FileInfo> &files);
    virtual void RenewId();
    virtual void RemoveFiles();
    virtual void Close(bool save);
    virtual void ExportFiles(QString dir, QList<FileInfo> *files);
    virtual void RenewIdFor(QString reference);
    virtual void Import(QString path);
    virtual bool QueryFlag();
    virtual void ControllerChange();
    virtual void InitAttributes();
    virtual int SDKInitData(void *data);
    virtual void ReloadAtrrbute(RNode *source);
    /// How long the node plays, in milliseconds.
    virtual int PlayDuration();
    /// Size of the area the node plays in.
    virtual QSize Size();
    virtual int FrameHeight();
    /// Position of the area the node plays in, on the screen.
    virtual QPoint Pos();
    virtual void Refresh(quintptr first, quintptr second);

    // The tree.
    RNode *Parent() const { return m_parent; }
    const QList<RNode *> &Children() const { return m_children; }
    int ChildCount() const { return m_children.size(); }
    RNode *Child(int row) const;
    int Row() const;
    /// Inserts \a child at \a row (clamped to the valid range) and takes ownership of it.
    void InsertChild(int row, RNode *child);
    /// Removes \a child from this node without deleting it; the caller owns it afterwards.
    void TakeChild(RNode *child);

private:
    RNode *m_parent = nullptr;
    QList<RNode *> m_children;
};

} // namespace Ro
