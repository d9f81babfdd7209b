#include "RProgramNode.h"

namespace Ro {

const char *const RProgramNode::TypeName = "Program";

RProgramNode::RProgramNode(QObject *parent)
    : RNode(parent)
{}

RProgramNode::~RProgramNode() = default;

QString RProgramNode::type()
{
    return QLatin1String(TypeName);
}

RLevel RProgramNode::Level()
{
    return RLevelProgram;
}

int RProgramNode::PlayDuration()
{
    // The areas of a program play side by side: the program lasts as long as its longest area.
    int longest = 0;
    for (RNode *area : Children())
        longest = qMax(longest, area->PlayDuration());
    return longest;
}

} // namespace Ro
