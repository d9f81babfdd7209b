#include "PlayLayout.h"

#include "BidiText.h"
#include "TextSplitter.h"

#include "StoredValues.h"

namespace Ro::RNodeAnimationText {

namespace {

int ClampedSum(qint64 sum)
{
    return int(
        qBound(-qint64(std::numeric_limits<int>::max()), sum, qint64(std::numeric_limits<int>::max())));
}

} // namespace

PlayLayout PlayLayout::FromInput(const PlayInput &input, bool reverse)
{
    PlayLayout layout;
    const QSize area = input.area;
    layout.frameWidth = qMax(0, area.width());
    layout.frameHeight = qMax(0, area.height());
    layout.maxCharHeight = input.maxCharHeight;
    layout.maxCharWidth = input.maxCharWidth;
    layout.totalTextWidth = input.totalTextWidth;
    layout.widths = input.widths;
    layout.heights = input.heights;
    layout.xs = input.xs;
    layout.totalTextHeight = TotalHeight(layout.heights);
    layout.descents = input.descents;
    SplitLines(reverse, area.width(), layout.widths, layout.xs, layout.totalTextWidth, &layout.lineStarts,
               &layout.lineX);
    ShowInVisualOrder(input.text, reverse, layout.widths, layout.lineStarts, layout.lineX, &layout.xs);
    layout.lineShifts = LineShifts(input.textAlign, reverse, area.width(), layout.widths, layout.lineStarts);
    return layout;
}

int PlayLayout::TotalHeight(const QVector<int> &heights)
{
    qint64 sum = 0;
    for (int h : heights)
        sum += h;
    return ClampedSum(sum);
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
    return frameWidth - Width(last) - (lineX.value(line - 1, 0) - xs.value(i, 0)) + LineShift(line);
}

QList<int> PlayLayout::LineShifts(int align, bool reverse, int areaWidth, const QVector<int> &widths,
                                  const QList<int> &starts)
{
    align = TextAlign::FromStored(align);
    // Where the layout already rests its lines, nothing moves. The reverse layout has always
    // rested them at the right edge, and a value without an alignment (Left) must play as it did.
    if (align == TextAlign::Left || (reverse && align == TextAlign::Right))
        return {};
    const int count = widths.size();
    QList<int> shifts;
    shifts.reserve(qMax(0, starts.size() - 1));
    for (int line = 1; line < starts.size(); ++line) {
        // The characters of the line, as ShowInVisualOrder takes them.
        const int first = qBound(0, reverse ? starts.at(line) + 1 : starts.at(line - 1), count);
        const int end = qBound(first, reverse ? starts.at(line - 1) + 1 : starts.at(line), count);
        qint64 lineWidth = 0;
        for (int k = first; k < end; ++k)
            lineWidth += widths.at(k);
        // The room the line leaves; negative for a character wider than the area, which then
        // overhangs both edges when centred and the left edge when right-aligned.
        const qint64 room = qint64(qMax(0, areaWidth)) - lineWidth;
        qint64 shift = 0;
        if (align == TextAlign::Centre)
            shift = reverse ? -(room - room / 2) : room / 2;
        else
            shift = room; // right in the ordinary layout
        shifts.append(ClampedSum(shift));
    }
    return shifts;
}

LineFacts PlayLayout::Facts(int line, int step) const
{
    return {LineLength(line), step, frameWidth, maxCharWidth, RestY(LineEnd(line) - 1)};
}

} // namespace Ro::RNodeAnimationText
