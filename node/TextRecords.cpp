#include "TextRecords.h"

#include "AttributeKeys.h"
#include "RAnimationTextNode.h"

#include <RAppConfig.h>
#include <RList.h>

#include <QFontMetrics>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace Ro::RNodeAnimationText {

namespace {

QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

void TextRecords::Write(RAnimationTextNode *node, const QString &text, const QFont &font, const QColor &color,
                        int interval)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    QTextCharFormat format;
    format.setFont(font);
    format.setForeground(color);
    cursor.insertText(text, format);

    auto *attributes = new RList(QLatin1String(Attr::TextAttribute));
    auto *widths = new RList(QLatin1String(Attr::TextWidth));
    auto *heights = new RList(QLatin1String(Attr::TextHeight));
    const QFontMetrics metrics(font);
    for (int i = 0; i < text.size(); ++i) {
        RList::Item *record = attributes->AddItem();
        record->insert(Attr::Field::FontName, font.family());
        record->insert(Attr::Field::FontSize, QString::number(int(font.pointSizeF())));
        record->insert(Attr::Field::Bold, flag(font.weight() != QFont::Normal));
        record->insert(Attr::Field::Italic, flag(font.italic()));
        record->insert(Attr::Field::Underline, flag(font.underline()));
        record->insert(Attr::Field::Color, QString::number(RAppConfig::ColorToInt(color)));
        record->insert(Attr::Field::Index, QString::number(i));
        int width = metrics.horizontalAdvance(text.at(i));
        if (font.style() != QFont::StyleNormal)
            width += width / 2;
        widths->AddItem()->insert(Attr::Field::TextWidth, QString::number(width + interval));
        heights->AddItem()->insert(Attr::Field::TextHeight, QString::number(metrics.height()));
    }
    node->SetList(Attr::TextAttribute, attributes);
    node->SetList(Attr::TextWidth, widths);
    node->SetList(Attr::TextHeight, heights);
    node->SetAttribute(Attr::IntervalSpace, interval, false);
    node->SetText(text);
    node->SetHtmlString(document.toHtml());
}

void TextRecords::WriteMetrics(RAnimationTextNode *node, const QString &text, const QVector<int> &widths,
                               const QVector<int> &heights)
{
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
