#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QVector>

namespace Ro::RNodeAnimationText {

class RAnimationTextNode;

// Gives a node a text in one font and colour without the property panel: "Text", "HtmlString",
// "IntervalSpace" and the three per-character lists, computed by the panel's own algorithm
// (CharacterRecords). For tools that script the plug-in, benches and tests.
class TextRecords
{
public:
    /// Writes \a text in \a font and \a color; every width is the character's advance (one half
    /// more when italic) plus \a interval, whatever the narrowest width.
    static void Write(RAnimationTextNode *node, const QString &text, const QFont &font, const QColor &color,
                      int interval = 0);
    /// Writes "Text" and the width and height lists only, from explicit numbers.
    static void WriteMetrics(RAnimationTextNode *node, const QString &text, const QVector<int> &widths,
                             const QVector<int> &heights);
};

} // namespace Ro::RNodeAnimationText
