#pragma once

#include <QString>
#include <QVector>

class QTextCharFormat;
class QTextDocument;

namespace Ro::RNodeAnimationText {

class RAnimationTextNode;

// The per-character records of a rich text: for every character of the document one item in each
// of the node's "TextAttribute", "TextWidth" and "TextHeight" lists, describing the character as
// the panel's editor shows it when the cursor stands right behind it. The one algorithm behind the
// records: the panel writes them after every edit, and TextRecords for a text in one font.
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
    /// Adds \a interval to every "text_width" record, given the \a widths Write returned. The rest of
    /// a cluster (width 0: a mark, the second half of a surrogate pair, the alef of a lam-alef)
    /// takes none: the spacing falls between characters as they show.
    static void AddInterval(RAnimationTextNode *node, const QVector<int> &widths, int interval);
    /// The font family a character format names, empty when it names none. Qt 5 keeps one name,
    /// Qt 6 a list of which the first counts.
    static QString FontFamily(const QTextCharFormat &format);
    /// The smallest of the \a widths that take the interval; 0 when none does.
    static int Narrowest(const QVector<int> &widths);
};

} // namespace Ro::RNodeAnimationText
