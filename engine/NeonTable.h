#pragma once

#include "Counts.h"

#include <QString>
#include <QStringList>

namespace Ro::RNodeAnimationText {

// The 48 neon backgrounds in index order. The neon number a node stores is the index plus 1: the
// host's animator draws the first DrawNeonBg::DrawnBackgrounds (1..28); 29..48 play the host's GIF
// files 0..19.
class NeonTable
{
public:
    static constexpr int Count = Counts::NeonBackgrounds;
    /// The translation context of the names.
    static const char *const NameContext;

    static bool IsValidIndex(int index) { return index >= 0 && index < Count; }
    /// The untranslated name of background \a index; null outside the table.
    static const char *SourceName(int index);
    /// The name in the current language; empty outside the table.
    static QString Name(int index);
    /// All 48 names in the current language, in index order.
    static QStringList Names();
    /// ":/images/neon<index>.gif".
    static QString PreviewPath(int index);
    /// The host GIF file number (0..19) of neon number \a number (29..48); -1 for a drawn one.
    static int GifFileNumber(int number);
};

} // namespace Ro::RNodeAnimationText
