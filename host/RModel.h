#pragma once

#include "rcommon_global.h"

#include <QAbstractItemModel>

namespace Ro {

class RNode;

// The editor's tree of programs, areas and content nodes as an item model. The model owns an
// invisible top node; the programs are its children.
class RCOMMON_EXPORT RModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    explicit RModel(QObject *parent = nullptr);
    ~RModel() override;

    /// Inserts \a node at \a row under the item \a parent (the top for an invalid index) and takes
    /// ownership of it. A row outside the valid range appends. Nodes whose file number ("Id")
    /// another live node holds get new ones (RAppConfig::ClaimNodeIds).
    void AddNode(int row, const QModelIndex &parent, RNode *node);
    /// Removes and deletes the node at \a index with everything below it.
    void RemoveNode(const QModelIndex &index);
    /// Replaces the whole tree by the children of \a newTop, which the model takes over; \a newTop
    /// itself stays with the caller, empty. File numbers are made unique as AddNode makes them.
    void ReplaceTree(RNode *newTop);
    /// Deletes every program.
    void Clear();

    RNode *Top() const { return m_top; }
    RNode *NodeFromIndex(const QModelIndex &index) const;
    QModelIndex IndexFromNode(RNode *node) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    RNode *m_top;
};

} // namespace Ro
