#pragma once

#include "RNode.h"

namespace Ro {

// A node that plays inside an area: its size and position are those of the area it sits in.
class RCOMMON_EXPORT RContentNode : public RNode
{
    Q_OBJECT

public:
    explicit RContentNode(QObject *parent = nullptr);
    ~RContentNode() override;

    RLevel Level() override;
    /// The enclosing area's size, or an empty size while the node sits in no area.
    QSize Size() override;
    /// The enclosing area's position, or (0, 0).
    QPoint Pos() override;
};

} // namespace Ro
