#pragma once

#include "RContentNode.h"

namespace Ro {

// A content node with entrance effects and a hold time.
class RCOMMON_EXPORT REffectNode : public RContentNode
{
    Q_OBJECT

public:
    explicit REffectNode(QObject *parent = nullptr);
    ~REffectNode() override;

    /// The stored "HoldTime", in units of 0.1 s.
    int GetHoldTime() const;
};

} // namespace Ro
