#pragma once

#include "REffectNode.h"

namespace Ro {

// An effect node that can show one of the editor's 48 animated neon backgrounds. The chosen
// background and the node's current neon GIF are stored with the node's attributes.
// Deliberately without its own meta-object: node types deriving from it report REffectNode as
// their parent meta-object.
class RCOMMON_EXPORT RNeonNodeBase : public REffectNode
{
public:
    static const char *const NeonEffectKey;  ///< "NeonEffect"
    static const char *const NeonGifPathKey; ///< "NeonCurrentGif"

    explicit RNeonNodeBase(QObject *parent = nullptr);
    ~RNeonNodeBase() override;

    /// The chosen neon background, 1..48 (0 when none was chosen yet).
    void SetNeonEffect(int number);
    int GetNeonEffect() const;

    /// The node's current neon GIF, used for backgrounds 29..48.
    void SetNeonGifPath(const QString &path);
    QString GetNeonGifPath() const;

    /// Writes the base's own defaults: neon background 1 unless one is chosen already.
    void InitDataTwo();
};

} // namespace Ro
