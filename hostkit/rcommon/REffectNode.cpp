/*
 * Content node whose hold time is read from its "HoldTime" attribute, as 0 when that attribute is
 * absent or is not a number.
 */
#include "REffectNode.h"

namespace Ro {

REffectNode::REffectNode(QObject *parent)
    : RContentNode(parent)
{}

REffectNode::~REffectNode() = default;

int REffectNode::GetHoldTime() const
{
    return GetAttributeToInt(QStringLiteral("HoldTime"));
}

} // namespace Ro
