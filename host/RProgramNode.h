#pragma once

#include "RNode.h"

namespace Ro {

// A program: a page of areas that the screen shows together. Its play time is that of its longest
// area.
class RCOMMON_EXPORT RProgramNode : public RNode
{
    Q_OBJECT

public:
    static const char *const TypeName; ///< "Program"

    explicit RProgramNode(QObject *parent = nullptr);
    ~RProgramNode() override;

    QString type() override;
    RLevel Level() override;
    int PlayDuration() override;
};

} // namespace Ro
