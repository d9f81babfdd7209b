/*
 * Computes how long one pass of an entrance effect plays in the editor, from Inputs holding the
 * speed, the layout's per-character measures, the page split and the area size. Pace splits speeds
 * into fast ones, which divide by q, and slow ones, which multiply by r. Each formula then sums a
 * tick count over characters or pages and scales it by TickMs. Some terms are summed in integers
 * and others in doubles, truncated after each addition. The templates are instantiated here for
 * the bounds the table uses.
 */
#include "EntranceFormula.h"

#include "PlayLayout.h"
#include "Timing.h"

namespace Ro::RNodeAnimationText {

namespace {

// Each formula multiplies its tick count by this constant to give the duration.
constexpr int TickMs = Timing::TickMs;
constexpr double TickMsF = Timing::TickMs; // the editor's formulas count in floating point

// The editor divides by q = speed - 4 at speeds 5 and above, and multiplies by r = 6 - speed
// below them.
struct Pace
{
    // Speed 5 is the first fast speed, with q = 1; speed 6 gives q = 2; speed 3 is slow, with r =
    // 3.
    explicit Pace(int speed)
        : fast(speed >= 5)
        , q(speed - 4)
        , r(6 - speed)
    {}
    bool fast;
    qint64 q; // only used when fast
    qint64 r; // only used when slow
};

// S = trunc(S + term) for the terms computed in double precision.
qint64 addTruncated(qint64 sum, double term)
{
    // The conversion truncates toward zero after each term, so 10 + 2.7 gives 12 and no fraction
    // carries into the next term.
    return qint64(double(sum) + term);
}

// The sum over the pages of the integer term k + extra(p), k the page's length.
template<typename Extra>
qint64 pageSum(const EntranceFormula::Inputs &in, Extra &&extra)
{
    const Pace pace(in.speed);
    qint64 S = 0;
    for (int p = 1; p <= in.PageCount(); ++p) {
        const qint64 k = in.PageLength(p);
        const qint64 e = extra(p);
        // Fast pace uses integer division: with q = 2, k = 10 and e = 5, (20 + 5) / 2 gives 12
        // ticks.
        S += pace.fast ? ((pace.q * k + e) / pace.q) * TickMs : pace.r * (k + e) * TickMs;
    }
    return S;
}

} // namespace

int EntranceFormula::Inputs::PageDescent(int p) const
{
    // Reads the descent at pageStarts[p] - 1; an index outside descents, such as one from
    // pageStarts[p] = 0, counts as 0.
    const int index = pageStarts.at(p) - 1;
    return index >= 0 && index < descents.size() ? descents.at(index) : 0;
}

qint64 EntranceFormula::CharacterOffsets(const Inputs &in)
{
    const Pace pace(in.speed);
    qint64 S = 0;
    // o_i = GetTextOffset(i), the layout's x offset of character i.
    for (int i = 0; i < in.layout.CharCount(); ++i) {
        // Offsets are measured from pageOffsets[0], so the first page's start counts as zero.
        const qint64 o = in.layout.xs.value(i) - in.pageOffsets.value(0);
        // Fast pace truncates each character's o / q on its own: o = 7 with q = 2 gives 3 ticks.
        S += pace.fast ? (o / pace.q) * TickMs : pace.r * o * TickMs;
    }
    return S;
}

qint64 EntranceFormula::CharacterHeights(const Inputs &in)
{
    const Pace pace(in.speed);
    qint64 S = 0;
    for (int i = 0; i < in.layout.CharCount(); ++i) {
        const double h = in.layout.heights.value(i);
        // At speed 3, a 20-pixel glyph in a 100-pixel area adds (10 + 50) * 3 = 180 ticks.
        S = addTruncated(S, pace.fast ? (0.5 * h + 0.5 * double(in.height)) / double(pace.q) * TickMsF
                                      : (0.5 * h + 0.5 * double(in.height)) * TickMsF * double(pace.r));
    }
    return S;
}

template<int Ticks>
qint64 EntranceFormula::SlowTicksPerCharacter(const Inputs &in)
{
    // With speed 7, Ticks = 5 and 4 characters, this gives 3 * 4 * 5 = 60 ticks.
    return (10 - in.speed) * qint64(in.layout.CharCount()) * Ticks * TickMs;
}

template<int Ticks>
qint64 EntranceFormula::SlowTicksPerPage(const Inputs &in)
{
    return (10 - in.speed) * qint64(in.PageCount()) * Ticks * TickMs;
}

template<int Bound>
qint64 EntranceFormula::BoundPerCharacter(const Inputs &in)
{
    const Pace pace(in.speed);
    const qint64 n = in.layout.CharCount();
    // Bound / q truncates first: Bound 45 at speed 6 gives 22 ticks per character.
    return pace.fast ? (Bound / pace.q) * n * TickMs : pace.r * n * Bound * TickMs;
}

template<int Bound>
qint64 EntranceFormula::BoundPerPage(const Inputs &in)
{
    const Pace pace(in.speed);
    const qint64 P = in.PageCount();
    // With Bound 360, speed 3 and two pages, this gives 3 * 2 * 360 = 2160 ticks.
    return pace.fast ? (Bound / pace.q) * P * TickMs : pace.r * P * Bound * TickMs;
}

// The templates are defined only in this file, so each Ticks or Bound value a row uses needs its
// line here, or linking fails.
template qint64 EntranceFormula::SlowTicksPerCharacter<1>(const Inputs &);
template qint64 EntranceFormula::SlowTicksPerCharacter<5>(const Inputs &);
template qint64 EntranceFormula::SlowTicksPerPage<60>(const Inputs &);
template qint64 EntranceFormula::BoundPerCharacter<45>(const Inputs &);
template qint64 EntranceFormula::BoundPerPage<41>(const Inputs &);
template qint64 EntranceFormula::BoundPerPage<100>(const Inputs &);
template qint64 EntranceFormula::BoundPerPage<200>(const Inputs &);
template qint64 EntranceFormula::BoundPerPage<240>(const Inputs &);
template qint64 EntranceFormula::BoundPerPage<360>(const Inputs &);

qint64 EntranceFormula::WidthPerPage(const Inputs &in)
{
    const Pace pace(in.speed);
    const qint64 P = in.PageCount();
    const qint64 W = in.width;
    return pace.fast ? (W / pace.q) * P * TickMs : pace.r * P * W * TickMs;
}

qint64 EntranceFormula::WidestCharacterPerPage(const Inputs &in)
{
    const Pace pace(in.speed);
    const qint64 P = in.PageCount();
    const qint64 Wmax = in.layout.maxCharWidth;
    return pace.fast ? (Wmax / pace.q) * P * TickMs : pace.r * P * Wmax * TickMs;
}

qint64 EntranceFormula::ThirdTurnPerPage(const Inputs &in)
{
    const Pace pace(in.speed);
    const qint64 P = in.PageCount();
    // A third of a turn per page: 120 * r ticks when slow, and 360 / (3q) when fast, which gives
    // 60 at speed 6.
    return pace.fast ? (360 / (3 * pace.q)) * P * TickMs : pace.r * P * 120 * TickMs;
}

qint64 EntranceFormula::WavePages(const Inputs &in)
{
    const Pace pace(in.speed);
    qint64 S = 0;
    for (int p = 1; p <= in.PageCount(); ++p) {
        const double k = in.PageLength(p);
        // Each page costs its length plus 103 / q ticks when fast.
        S = addTruncated(S, pace.fast ? (double(pace.q) * k + 103) / double(pace.q) * TickMsF
                                      : (k + 103) * TickMsF * double(pace.r));
    }
    return S;
}

qint64 EntranceFormula::FlipPages(const Inputs &in)
{
    return pageSum(in, [](int) { return qint64(180); });
}

qint64 EntranceFormula::DropPages(const Inputs &in)
{
    const qint64 M = in.layout.maxCharHeight;
    const qint64 H = in.height;
    // The extra per page is half the tallest glyph plus half the area height, less the page's
    // descent.
    return pageSum(in, [&](int p) { return M / 2 + H / 2 - in.PageDescent(p); });
}

qint64 EntranceFormula::TiltedDropPages(const Inputs &in)
{
    const Pace pace(in.speed);
    const qint64 M = in.layout.maxCharHeight;
    const qint64 H = in.height;
    qint64 S = 0;
    for (int p = 1; p <= in.PageCount(); ++p) {
        const double k = in.PageLength(p);
        const double e = double(M / 2 + H / 2 - in.PageDescent(p));
        // The drop term is scaled by 2.2 in double precision before the sum is truncated.
        S = addTruncated(S, pace.fast ? (double(pace.q) * k + 2.2 * e) / double(pace.q) * TickMsF
                                      : (k + 2.2 * e) * TickMsF * double(pace.r));
    }
    return S;
}

qint64 EntranceFormula::AmplifierPages(const Inputs &in)
{
    const Pace pace(in.speed);
    const qint64 W = in.width;
    qint64 S = 0;
    for (int p = 1; p <= in.PageCount(); ++p) {
        const qint64 k = in.PageLength(p);
        // Fast pace divides the whole sum by 3q; slow pace divides by 3 before it multiplies by r.
        S += pace.fast ? ((pace.q * k + W) / (3 * pace.q)) * TickMs : ((k + W) / 3) * pace.r * TickMs;
    }
    return S;
}

qint64 EntranceFormula::DiagonalPages(const Inputs &in)
{
    const qint64 W = in.width;
    // Each page adds the area width to its length.
    return pageSum(in, [W](int) { return W; });
}

qint64 EntranceFormula::BothSidesPages(const Inputs &in)
{
    const Pace pace(in.speed);
    const qint64 Wmax = in.layout.maxCharWidth;
    qint64 S = 0;
    for (int p = 1; p <= in.PageCount(); ++p) {
        const qint64 k = in.PageLength(p);
        // Each page counts twice, matching the row's effect, which plays twice.
        S += pace.fast ? ((pace.q * k + Wmax) / pace.q) * 2 * TickMs : pace.r * (k + Wmax) * 2 * TickMs;
    }
    return S;
}

} // namespace Ro::RNodeAnimationText
