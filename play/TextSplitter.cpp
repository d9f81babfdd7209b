#include "TextSplitter.h"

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

void TextSplitter::SplitReverse(int count, int areaWidth, const std::function<int(int)> &width,
                                const std::function<int(int)> &offset, QList<int> *starts,
                                QList<int> *offsets)
{
    starts->append(count - 1);
    offsets->append(offset(count - 1));
    qint64 acc = 0;
    for (int k = count - 1; k >= 0; --k) {
        acc += width(k);
        if (acc > areaWidth) {
            starts->append(k);
            offsets->append(offset(k));
            acc = width(k);
        }
    }
    starts->append(-1);
    offsets->append(0);
    // The last character alone wider than the area was entered twice.
    if (starts->size() > 1 && starts->at(0) == starts->at(1)) {
        starts->removeFirst();
        offsets->removeFirst();
    }
}

} // namespace Ro::RNodeAnimationText
