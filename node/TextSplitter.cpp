#include "node/TextSplitter.h"

namespace Ro::RNodeAnimationText {

void TextSplitter::SplitForward(int count, int areaWidth, const std::function<int(int)> &width,
                                const std::function<int(int)> &offset, int totalWidth, QList<int> *starts,
                                QList<int> *offsets)
{
    starts->append(0);
    offsets->append(0);
    qint64 acc = 0;
    int lastBreak = 0;
    for (int j = 1; j <= count; ++j) {
        acc += width(j - 1);
        if (acc <= areaWidth)
            continue;
        if (j - lastBreak == 1) {
            // A character wider than the area makes a run of its own.
            starts->append(j);
            offsets->append(offset(j));
            lastBreak = j;
        } else {
            starts->append(j - 1);
            offsets->append(offset(j - 1));
            lastBreak = j - 1;
            --j; // character j - 1 opens the next run
        }
        acc = 0;
    }
    // The total width closes the last run, also when the last break fell exactly on the end.
    if (!starts->contains(count)) {
        starts->append(count);
        offsets->append(totalWidth);
    } else {
        offsets->last() = totalWidth;
    }
}

} // namespace Ro::RNodeAnimationText
