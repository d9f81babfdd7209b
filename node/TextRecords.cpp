/*
 * Fills a node's text attributes without the property panel. Write lays the text out in a private
 * QTextDocument and lets CharacterRecords derive the per-character records from it, then stores
 * the interval, the plain text and the document's HTML. WriteMetrics stores given numbers as they
 * are.
 */
#include "TextRecords.h"

#include "AttributeKeys.h"
#include "CharacterRecords.h"
#include "RAnimationTextNode.h"

#include <RList.h>

#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace Ro::RNodeAnimationText {

void TextRecords::Write(RAnimationTextNode *node, const QString &text, const QFont &font, const QColor &color,
                        int interval)
{
    // The document lives only for this call; what is kept of it is its HTML in "HtmlString" and
    // the records CharacterRecords writes from it.
    QTextDocument document;
    QTextCursor cursor(&document);
    QTextCharFormat format;
    format.setFont(font);
    format.setForeground(color);
    cursor.insertText(text, format);

    const QVector<int> widths = CharacterRecords::Write(&document, node, CharacterRecords::Reading::AsStored);
    CharacterRecords::AddInterval(node, widths, interval);
    node->SetAttribute(Attr::IntervalSpace, interval, false);
    node->SetText(text);
    node->SetHtmlString(document.toHtml());
}

void TextRecords::WriteMetrics(RAnimationTextNode *node, const QString &text, const QVector<int> &widths,
                               const QVector<int> &heights)
{
    // One item per value, each stored as a decimal string. The two vectors are not checked against
    // each other or against the text's length, and "HtmlString" is left as it was.
    auto *widthList = new RList(QLatin1String(Attr::TextWidth));
    for (int w : widths)
        widthList->AddItem()->insert(Attr::Field::TextWidth, QString::number(w));
    auto *heightList = new RList(QLatin1String(Attr::TextHeight));
    for (int h : heights)
        heightList->AddItem()->insert(Attr::Field::TextHeight, QString::number(h));
    node->SetList(Attr::TextWidth, widthList);
    node->SetList(Attr::TextHeight, heightList);
    node->SetText(text);
}

} // namespace Ro::RNodeAnimationText
