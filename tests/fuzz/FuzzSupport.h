#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace Ro::RNodeAnimationText {
class RAnimationTextNode;
}

// What the fuzz targets share: the application they run in, a scratch directory, and a small text
// form of a node's stored attributes that seeds and regression files are written in:
//
//   # a comment
//   AnimationEffect=7                 an attribute, stored as text like a program file stores it
//   @TextWidth=12,9,-3                the list "TextWidth", one record per value ("text_width")
//   @TextHeight=16,16                 the list "TextHeight" ("text_height")
//   @TextAttribute.fontSize=9,100     the field of the "TextAttribute" records, one per value
//   !area=64x16                       the area, each side 1 to 256
//   !ticks=300                        ticks to play, 0 to 400 (12 unless an input says)
namespace FuzzSupport {

/// Ends the run with a message on stderr: a fuzz target's finding. Sanitizers and libFuzzer treat
/// the abort as a crash; the replay runner as a failure.
[[noreturn]] void Fail(const char *what, const QString &detail = QString());

/// The offscreen application the plug-in's code needs (its node defaults use a font box).
void EnsureApplication();

/// Ends one input as an event loop would: objects deleted later go now, and caches that trim
/// themselves on timers get the chance. Without it memory would grow from input to input.
void FinishInput();

/// A directory of this process for the targets' files, removed at exit.
QString ScratchDirectory();

/// Writes \a data to the file \a name in the scratch directory and returns its path.
QString WriteScratchFile(const QString &name, const uint8_t *data, size_t size);

struct PlaySettings
{
    QSize area{64, 16};
    // A few by default, so that the search goes wide; seeds that need the long effects say more.
    int ticks = 12;
};

/// Applies the text form above to \a node; lines it cannot read are skipped.
PlaySettings ApplyAttributeText(Ro::RNodeAnimationText::RAnimationTextNode *node, const QByteArray &text);

} // namespace FuzzSupport
