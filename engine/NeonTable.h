#pragma once

#include "Catalogue.h"
#include "Counts.h"
#include "TranslationContexts.h"

namespace Ro::RNodeAnimationText {

// The 48 neon backgrounds in index order. The neon number a node stores is the index plus 1: the
// host's animator draws the first DrawNeonBg::DrawnBackgrounds (1..28); 29..48 play the host's GIF
// files 0..19.
class NeonTable : public Catalogue<NeonTable>
{
public:
    static constexpr int Count = Counts::NeonBackgrounds;
    /// The translation context of the names.
    static constexpr const char *NameContext = TranslationContexts::PanelClass;
    static constexpr const char *PreviewPattern = ":/images/neon%1.gif";

    /// The host GIF file number (0..19) of neon number \a number (29..48); -1 for a drawn one.
    static int GifFileNumber(int number);

private:
    friend class Catalogue<NeonTable>;
    static const char *RowName(int index);
};

} // namespace Ro::RNodeAnimationText
