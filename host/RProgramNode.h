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
    /// The most pixels of a program's screen (the rectangle around its areas) and of its areas
    /// added up: 8192 x 8192, the largest screen the editor lays out. The composed window is the
    /// screen, 256 MiB at most; overlapping areas cannot multiply the areas' own pictures.
    static constexpr qint64 MaxScreenPixels = qint64(8192) * 8192;

    explicit RProgramNode(QObject *parent = nullptr);
    ~RProgramNode() override;

    QString type() override;
    RLevel Level() override;
    int PlayDuration() override;
};

} // namespace Ro
