#include "NodeFixture.h"

#include "node/AttributeKeys.h"

#include <RAppConfig.h>
#include <RList.h>
#include <RProgramNode.h>

#include <QFontMetrics>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

using namespace Ro;
using namespace Ro::RNodeAnimationText;

namespace TestSupport {

NodeFixture::NodeFixture(const QSize &areaSize)
{
    auto *program = new RProgramNode;
    program->set_name(QStringLiteral("Program1"));
    m_model.AddNode(0, QModelIndex(), program);
    m_area = new RAreaNode(QRect(QPoint(0, 0), areaSize));
    m_area->set_name(QStringLiteral("Area1"));
    m_model.AddNode(0, m_model.IndexFromNode(program), m_area);
}

RAnimationTextNode *NodeFixture::AddNode()
{
    auto *node = new RAnimationTextNode;
    node->InitAttributes();
    m_model.AddNode(m_area->ChildCount(), m_model.IndexFromNode(m_area), node);
    node->set_name(RAppConfig::instance()->GetNodeIdentifier(m_area, QStringLiteral("Animation")));
    return node;
}

QFont NodeFixture::TestFont(int pixelSize)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    return font;
}

void NodeFixture::SetText(RAnimationTextNode *node, const QString &text, const QFont &font, const QColor &color,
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
        record->insert(Attr::Field::Bold, font.bold() ? QStringLiteral("1") : QStringLiteral("0"));
        record->insert(Attr::Field::Italic, font.italic() ? QStringLiteral("1") : QStringLiteral("0"));
        record->insert(Attr::Field::Underline, font.underline() ? QStringLiteral("1") : QStringLiteral("0"));
        record->insert(Attr::Field::Color, QString::number(RAppConfig::ColorToInt(color)));
        record->insert(Attr::Field::Index, QString::number(i));
        widths->AddItem()->insert(Attr::Field::TextWidth,
                                  QString::number(metrics.horizontalAdvance(text.at(i)) + interval));
        heights->AddItem()->insert(Attr::Field::TextHeight, QString::number(metrics.height()));
    }
    node->SetList(Attr::TextAttribute, attributes);
    node->SetList(Attr::TextWidth, widths);
    node->SetList(Attr::TextHeight, heights);
    node->SetAttribute(Attr::IntervalSpace, interval, false);
    node->SetText(text);
    node->SetHtmlString(document.toHtml());
}

void NodeFixture::SetMetrics(RAnimationTextNode *node, const QString &text, const QVector<int> &widths,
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

} // namespace TestSupport
