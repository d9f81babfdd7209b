#pragma once

#include "PlayInput.h"

namespace Ro {
class RNeonNodeBase;
}

namespace Ro::RNodeAnimationText {

// What the engine plays an item from: the item's play value, and the two things of the item a
// playing engine still drives, its neon background and the GIF that background plays. The node
// is one; the engine knows no more of it than this.
class PlaySource
{
public:
    virtual ~PlaySource() = default;

    /// The item's play value as its attributes stand now, outlines and colours included.
    virtual PlayInput PlayValue() = 0;
    /// The node the neon background animator follows (DrawNeonBg::InitData).
    virtual Ro::RNeonNodeBase *NeonNode() = 0;
    /// Makes the editor's neon GIF number \a fileNumber (-1: none) the item's current neon GIF,
    /// scaled to the area, unless a current GIF is there already.
    virtual void PrepareNeonGif(int fileNumber) = 0;

protected:
    PlaySource() = default;
    PlaySource(const PlaySource &) = default;
    PlaySource &operator=(const PlaySource &) = default;
};

} // namespace Ro::RNodeAnimationText
