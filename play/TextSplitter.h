#pragma once

#include <QList>

#include <functional>

namespace Ro::RNodeAnimationText {

// Cuts a text laid out as one line into runs that fit an area width: the lines the engine plays
// and the pages the play duration counts are the same runs.
class TextSplitter
{
public:
    /// Splits \a count characters of the given widths into runs whose widths add up to no more
    /// than \a areaWidth; a character wider than the area is a run of its own. \a starts gets the
    /// first character of every run, then \a count; \a offsets the x offset belonging to each of
    /// them (\a offset of the character), the last one being \a totalWidth.
    static void SplitForward(int count, int areaWidth, const std::function<int(int)> &width,
                             const std::function<int(int)> &offset, int totalWidth, QList<int> *starts,
                             QList<int> *offsets);
    /// The runs of the right-to-left fly-in, formed from the end of the text: \a starts gets the
    /// last character of every run, from \a count - 1 down, then -1; \a offsets the \a offset of
    /// each of them, then 0. A last character wider than the area is a run of its own.
    static void SplitReverse(int count, int areaWidth, const std::function<int(int)> &width,
                             const std::function<int(int)> &offset, QList<int> *starts, QList<int> *offsets);
};

} // namespace Ro::RNodeAnimationText
