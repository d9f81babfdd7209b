/*
 * Base for content nodes, which have no geometry of their own: their size and position are those
 * of the area that is their parent, or zero when the parent is not an area.
 */
#include "RContentNode.h"

#include "RAreaNode.h"

namespace Ro {

RContentNode::RContentNode(QObject *parent)
    : RNode(parent)
{}

RContentNode::~RContentNode() = default;

RLevel RContentNode::Level()
{
    return RLevelContent;
}

QSize RContentNode::Size()
{
    if (auto *area = qobject_cast<RAreaNode *>(Parent()))
        return area->Size();
    return QSize(0, 0);
}

QPoint RContentNode::Pos()
{
    if (auto *area = qobject_cast<RAreaNode *>(Parent()))
        return area->Pos();
    return QPoint(0, 0);
}

} // namespace Ro
