#pragma once

#include "RAnimationTextNode.h"

#include <RAreaNode.h>
#include <RModel.h>

#include <QColor>
#include <QFont>
#include <QSize>
#include <QVector>

namespace TestSupport {

// A program tree (top > program > area) for tests, with helpers that give an Animation node its
// text the way the property panel does.
class NodeFixture
{
public:
    explicit NodeFixture(const QSize &areaSize = QSize(128, 32));

    Ro::RModel &Model() { return m_model; }
    Ro::RAreaNode *Area() const { return m_area; }

    /// A node with every default, inserted into the area (the plug-in's AddFile without a plug-in).
    /// \a fontFamily is its "SystemFontName"; empty for the node's own default.
    Ro::RNodeAnimationText::RAnimationTextNode *AddNode(const QString &fontFamily = QString());

    /// The font the tests type in: DejaVu Sans at a pixel size.
    static QFont TestFont(int pixelSize = 16);
    /// Writes "Text", "HtmlString" and the three per-character lists for \a text in one font and
    /// colour, widths plus \a interval, as the panel computes them.
    static void SetText(Ro::RNodeAnimationText::RAnimationTextNode *node, const QString &text,
                        const QFont &font = TestFont(), const QColor &color = Qt::white, int interval = 0);
    /// Writes "Text" and the width and height lists only, from explicit numbers (no outlines are
    /// behind them unless "HtmlString" is set too).
    static void SetMetrics(Ro::RNodeAnimationText::RAnimationTextNode *node, const QString &text,
                           const QVector<int> &widths, const QVector<int> &heights);

private:
    Ro::RModel m_model;
    Ro::RAreaNode *m_area;
};

} // namespace TestSupport
