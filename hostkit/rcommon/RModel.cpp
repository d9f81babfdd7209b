/*
 * Presents a tree of RNode as a one-column Qt item model. A hidden TopNode is the root, and its
 * children are the top-level rows. An index's internal pointer is its node, and NodeFromIndex maps
 * invalid or foreign indexes to the top. Adding, removing and replacing nodes are wrapped in the
 * matching begin/end calls, and adding or replacing re-runs the id claims through RAppConfig.
 * Views show and edit each node's name.
 */
#include "RModel.h"

#include "RAppConfig.h"
#include "RNode.h"

namespace Ro {

namespace {

// The invisible top of the tree.
class TopNode : public RNode
{
public:
    QString type() override { return QStringLiteral("Top"); }
    RLevel Level() override { return RLevelRoot; }
};

} // namespace

RModel::RModel(QObject *parent)
    : QAbstractItemModel(parent)
    , m_top(new TopNode)
{}

RModel::~RModel()
{
    delete m_top;
}

void RModel::AddNode(int row, const QModelIndex &parent, RNode *node)
{
    if (!node)
        return;
    RNode *parentNode = NodeFromIndex(parent);
    // An out-of-range row appends: with 3 children, row 7 or -1 becomes 3.
    if (row < 0 || row > parentNode->ChildCount())
        row = parentNode->ChildCount();
    beginInsertRows(parent, row, row);
    parentNode->InsertChild(row, node);
    endInsertRows();
    // A node added (created, pasted, duplicated) with another live node's file number gets its own.
    RAppConfig::instance()->ClaimNodeIds(node);
}

void RModel::RemoveNode(const QModelIndex &index)
{
    RNode *node = NodeFromIndex(index);
    // NodeFromIndex maps an invalid index to the top, so that case must be refused here.
    if (!index.isValid() || node == m_top)
        return;
    beginRemoveRows(index.parent(), index.row(), index.row());
    // The node's destructor detaches it from its parent and deletes its subtree, so the row is
    // gone before endRemoveRows.
    delete node;
    endRemoveRows();
}

void RModel::ReplaceTree(RNode *newTop)
{
    beginResetModel();
    // Deleting a child takes it out of m_top, so Child(0) is the next one each time round.
    while (m_top->ChildCount() > 0)
        delete m_top->Child(0);
    if (newTop) {
        // InsertChild takes each child away from newTop, which ends the loop; newTop itself stays
        // with the caller, now empty.
        while (newTop->ChildCount() > 0)
            m_top->InsertChild(m_top->ChildCount(), newTop->Child(0));
    }
    // The old tree is gone: a loaded node keeps its file number unless another node in the process
    // holds it.
    RAppConfig::instance()->ClaimNodeIds(m_top);
    endResetModel();
}

void RModel::Clear()
{
    ReplaceTree(nullptr);
}

RNode *RModel::NodeFromIndex(const QModelIndex &index) const
{
    // Checking model() keeps an index from another model from being cast to a node.
    if (index.isValid() && index.model() == this)
        return static_cast<RNode *>(index.internalPointer());
    return m_top;
}

QModelIndex RModel::IndexFromNode(RNode *node) const
{
    // Top-level nodes have m_top as their parent, so they pass this check; a node with no parent
    // at all gets an invalid index.
    if (!node || node == m_top || !node->Parent())
        return QModelIndex();
    return createIndex(node->Row(), 0, node);
}

QModelIndex RModel::index(int row, int column, const QModelIndex &parent) const
{
    if (column != 0)
        return QModelIndex();
    // Child gives null for a row out of range, which yields an invalid index.
    RNode *child = NodeFromIndex(parent)->Child(row);
    return child ? createIndex(row, 0, child) : QModelIndex();
}

QModelIndex RModel::parent(const QModelIndex &child) const
{
    if (!child.isValid())
        return QModelIndex();
    RNode *parentNode = NodeFromIndex(child)->Parent();
    // A top-level row's parent is the invisible top, which views see as the invalid root index.
    if (!parentNode || parentNode == m_top)
        return QModelIndex();
    return createIndex(parentNode->Row(), 0, parentNode);
}

int RModel::rowCount(const QModelIndex &parent) const
{
    // Only column 0 has children.
    if (parent.column() > 0)
        return 0;
    return NodeFromIndex(parent)->ChildCount();
}

int RModel::columnCount(const QModelIndex &) const
{
    return 1;
}

QVariant RModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    RNode *node = NodeFromIndex(index);
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return node->name();
    return QVariant();
}

bool RModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    const QString name = value.toString().trimmed();
    // A name that is empty or only whitespace is refused, and the old name stays.
    if (name.isEmpty())
        return false;
    NodeFromIndex(index)->set_name(name);
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

Qt::ItemFlags RModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

} // namespace Ro
