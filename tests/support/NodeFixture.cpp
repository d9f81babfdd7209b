/*
 * Builds a model with a program node at the top and an area of the given size beneath it, then
 * appends animation text nodes to that area. Text and metrics are written through TextRecords, so
 * every test fills a node the same way.
 */
#include "NodeFixture.h"

#include "TextRecords.h"

#include <RAppConfig.h>
#include <RProgramNode.h>

using namespace Ro;
using namespace Ro::RNodeAnimationText;

namespace TestSupport {

NodeFixture::NodeFixture(const QSize &areaSize)
{
    // The program goes in under the root first, so that IndexFromNode(program) gives a valid
    // parent for the area.
    auto *program = new RProgramNode;
    program->set_name(QStringLiteral("Program1"));
    m_model.AddNode(0, QModelIndex(), program);
    m_area = new RAreaNode(QRect(QPoint(0, 0), areaSize));
    m_area->set_name(QStringLiteral("Area1"));
    m_model.AddNode(0, m_model.IndexFromNode(program), m_area);
}

RAnimationTextNode *NodeFixture::AddNode(const QString &fontFamily)
{
    auto *node = new RAnimationTextNode;
    if (fontFamily.isEmpty())
        node->InitAttributes();
    else
        node->InitAttributes(fontFamily);
    // Inserting at ChildCount() appends the node after the area's existing children. The name is
    // then asked of RAppConfig with the area, once the node is among its children.
    m_model.AddNode(m_area->ChildCount(), m_model.IndexFromNode(m_area), node);
    node->set_name(RAppConfig::instance()->GetNodeIdentifier(m_area, QStringLiteral("Animation")));
    return node;
}

QFont NodeFixture::TestFont(int pixelSize)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    // Pixel size rather than point size, so glyph sizes do not depend on the screen's DPI.
    font.setPixelSize(pixelSize);
    return font;
}

void NodeFixture::SetText(RAnimationTextNode *node, const QString &text, const QFont &font,
                          const QColor &color, int interval)
{
    TextRecords::Write(node, text, font, color, interval);
}

void NodeFixture::SetMetrics(RAnimationTextNode *node, const QString &text, const QVector<int> &widths,
                             const QVector<int> &heights)
{
    TextRecords::WriteMetrics(node, text, widths, heights);
}

} // namespace TestSupport
