#pragma once

#include <QVector>

class QTextDocument;

namespace Ro::RNodeAnimationText {

class RAnimationTextNode;

// The per-character records of the panel's text: for every character of the editor's document one
// item in each of the node's "TextAttribute", "TextWidth" and "TextHeight" lists, describing the
// character as the editor shows it when the cursor stands right behind it.
class CharacterRecords
{
public:
    enum class Reading {
        /// The formats as stored in the document.
        AsStored,
        /// As the cursor handler shows them: point sizes below 9 as 9, black as white.
        AsShown,
    };

    /// The smallest point size the panel offers; also the size of a character that carries none.
    static constexpr int MinimumPointSize = 9;

    /// Replaces the three lists of \a node with the records of \a document and returns the widths
    /// written ("text_width" before any interval is added).
    static QVector<int> Write(QTextDocument *document, RAnimationTextNode *node, Reading reading);
};

} // namespace Ro::RNodeAnimationText
