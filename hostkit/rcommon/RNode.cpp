/*
 * Implements a tree node that owns its ordered children and knows its parent. The virtual members
 * here are defaults for subclasses to override: empty type, zero size, position and duration, and
 * no-op actions. InsertChild and TakeChild keep each child in the list of its parent and nowhere
 * else.
 */
#include "RNode.h"

namespace Ro {

const char *const RNode::IdKey = "Id";

RNode::RNode(QObject *parent)
    : RData(parent)
{}

RNode::~RNode()
{
    // Detaching first keeps the parent's list from holding a pointer to a destroyed node.
    if (m_parent)
        m_parent->TakeChild(this);
    // The list is copied and cleared, and each child's parent is reset before it is deleted. The
    // child's own destructor then does not call TakeChild on the list being walked.
    const QList<RNode *> children = m_children;
    m_children.clear();
    for (RNode *child : children) {
        child->m_parent = nullptr;
        delete child;
    }
}

QString RNode::type()
{
    return QString();
}

RLevel RNode::Level()
{
    return RLevelOther;
}

bool RNode::UpdateNode(QDomElement &, QList<FileInfo> &)
{
    return false;
}

void RNode::RenewId()
{}

void RNode::RemoveFiles()
{}

void RNode::Close(bool)
{}

void RNode::ExportFiles(QString, QList<FileInfo> *)
{}

void RNode::RenewIdFor(QString)
{}

void RNode::Import(QString)
{}

bool RNode::QueryFlag()
{
    return false;
}

void RNode::ControllerChange()
{}

void RNode::InitAttributes()
{}

int RNode::SDKInitData(void *)
{
    return 0;
}

void RNode::ReloadAtrrbute(RNode *)
{}

int RNode::PlayDuration()
{
    return 0;
}

QSize RNode::Size()
{
    return QSize(0, 0);
}

int RNode::FrameHeight()
{
    return 0;
}

QPoint RNode::Pos()
{
    return QPoint(0, 0);
}

void RNode::Refresh(quintptr, quintptr)
{}

RNode *RNode::Child(int row) const
{
    return m_children.value(row, nullptr);
}

int RNode::Row() const
{
    // A node without a parent reports row 0.
    return m_parent ? m_parent->m_children.indexOf(const_cast<RNode *>(this)) : 0;
}

void RNode::InsertChild(int row, RNode *child)
{
    if (!child || child == this)
        return;
    // A child moves instead of being listed twice. Within one parent, the row counts after it is
    // taken out: with [A, B, C], InsertChild(3, A) takes A, clamps 3 to 2 and gives [B, C, A].
    if (child->m_parent)
        child->m_parent->TakeChild(child);
    if (row < 0 || row > m_children.size())
        row = m_children.size();
    m_children.insert(row, child);
    child->m_parent = this;
}

void RNode::TakeChild(RNode *child)
{
    if (m_children.removeOne(child))
        child->m_parent = nullptr;
}

} // namespace Ro
