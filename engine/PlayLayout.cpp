#include "PlayLayout.h"

#include "AttributeKeys.h"
#include "BidiText.h"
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
    ShowInVisualOrder(node.GetText(), reverse, layout.widths, layout.lineStarts, layout.lineX, &layout.xs);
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

void PlayLayout::ShowInVisualOrder(const QString &text, bool reverse, const QVector<int> &widths,
                                   const QList<int> &starts, const QList<int> &lineX, QVector<int> *xs)
{
    const BidiText bidi(text);
    if (!bidi.HasRightToLeft())
        return;
    const int count = qMin(widths.size(), xs->size());
    for (int line = 1; line < starts.size(); ++line) {
        // The forward layout's line runs from its first character up, the reverse layout's from
        // its last character down; both keep the line's place (lineX) in the text.
        const int first = qBound(0, reverse ? starts.at(line) + 1 : starts.at(line - 1), count);
        const int end = qBound(first, reverse ? starts.at(line - 1) + 1 : starts.at(line), count);
        if (first >= end)
            continue;
        const QVector<int> order = bidi.VisualOrder(first, end);
        qint64 x = lineX.value(line - 1, 0);
        if (reverse) {
            // Right-aligned at the line's last character: the line ends where that one ends.
            qint64 lineWidth = 0;
            for (int k : order)
                lineWidth += widths.at(k);
            x += widths.at(end - 1) - lineWidth;
        }
        for (int k : order) {
            (*xs)[k] = ClampedSum(x);
            x += widths.at(k);
        }
    }
}

QVector<int> PlayLayout::VisualOrder(const QString &text)
{
    const BidiText bidi(text);
    return bidi.HasRightToLeft() ? bidi.VisualOrder(0, text.size()) : QVector<int>();
}

int PlayLayout::ReverseRestX(int i, int line) const
{
    // The line ends at x offset lineX + width of its last character (see ShowInVisualOrder).
    const int last = LineStart(line - 1, -1);
    return frameWidth - Width(last) - (lineX.value(line - 1, 0) - xs.value(i, 0));
}

LineFacts PlayLayout::Facts(int line, int step) const
{
    return {LineLength(line), step, frameWidth, maxCharWidth, RestY(LineEnd(line) - 1)};
}

} // namespace Ro::RNodeAnimationText
