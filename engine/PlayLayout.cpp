#include "PlayLayout.h"

#include "AttributeKeys.h"
#include "RAnimationTextNode.h"
#include "TextSplitter.h"

#include <RList.h>

namespace Ro::RNodeAnimationText {

namespace {

int ClampedSum(qint64 sum)
{
    return int(
        qBound(-qint64(std::numeric_limits<int>::max()), sum, qint64(std::numeric_limits<int>::max())));
}

} // namespace

PlayLayout PlayLayout::FromNode(RAnimationTextNode &node, bool reverse, const QVector<int> &descents)
{
    PlayLayout layout;
    const QSize area = node.Size();
    layout.frameWidth = qMax(0, area.width());
    layout.frameHeight = qMax(0, area.height());
    layout.maxCharHeight = node.GetMaxTextHeight();
    layout.maxCharWidth = node.GetMaxTextWidth();
    layout.totalTextWidth = node.GetTotalTextWidth();
    CharacterTables(&node, node.GetText().size(), &layout.widths, &layout.heights, &layout.xs);
    qint64 heights = 0;
    for (int h : qAsConst(layout.heights))
        heights += h;
    layout.totalTextHeight = ClampedSum(heights);
    layout.descents = descents;
    SplitLines(reverse, area.width(), layout.widths, layout.xs, layout.totalTextWidth, &layout.lineStarts,
               &layout.lineX);
    return layout;
}

void PlayLayout::CharacterTables(const RAnimationTextNode *node, int count, QVector<int> *widths,
                                 QVector<int> *heights, QVector<int> *xs)
{
    widths->clear();
    heights->clear();
    xs->clear();
    widths->reserve(count);
    heights->reserve(count);
    xs->reserve(count);
    // The x offset of character i is the sum of the widths before it, and 0 for a character the
    // width list does not reach (as the node's GetTextOffset gives it), summed once here.
    const RList *widthList = node ? node->GetList(Attr::TextWidth) : nullptr;
    const int listed = widthList ? widthList->Count() : 0;
    qint64 offset = 0;
    for (int i = 0; i < count; ++i) {
        const int width = node ? node->GetTextWidth(i) : 0;
        widths->append(width);
        heights->append(node ? node->GetTextHeight(i) : 0);
        xs->append(i < listed ? ClampedSum(offset) : 0);
        offset += width;
    }
}

void PlayLayout::SplitLines(bool reverse, int areaWidth, const QVector<int> &widths, const QVector<int> &xs,
                            int totalWidth, QList<int> *starts, QList<int> *lineX)
{
    const auto width = [&widths](int i) { return widths.value(i, 0); };
    const auto xOffset = [&xs](int i) { return xs.value(i, 0); };
    if (reverse)
        TextSplitter::SplitReverse(widths.size(), areaWidth, width, xOffset, starts, lineX);
    else
        TextSplitter::SplitForward(widths.size(), areaWidth, width, xOffset, totalWidth, starts, lineX);
}

int PlayLayout::ReverseRestX(int i, int line) const
{
    const int last = LineStart(line - 1, -1);
    return frameWidth - Width(last) - (xs.value(last, 0) - xs.value(i, 0));
}

LineFacts PlayLayout::Facts(int line, int step) const
{
    return {LineLength(line), step, frameWidth, maxCharWidth, RestY(LineEnd(line) - 1)};
}

} // namespace Ro::RNodeAnimationText
