#include "TextFit.h"

#include "PageBreaks.h"
#include "StoredValues.h"

#include <IAnimationItemSettings.h>

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// A line's height and descent in whole pixels, each rounded up as the font engine grid-fits them:
// what the plug-in records for every character, whichever Qt built it (Qt 6 reports the unrounded
// design values).
struct LineMetrics
{
    explicit LineMetrics(const QFont &font)
    {
        const QFontMetricsF metrics(font);
        descent = int(std::ceil(metrics.descent()));
        height = int(std::ceil(metrics.ascent())) + descent;
    }

    int height = 0;
    int descent = 0;
};

} // namespace

QFont TextFit::Font(const Request &request, int points)
{
    // Built as the panel builds the font of its records: without a family, the default font (not
    // QFont(""), which is the font database's first family).
    QFont font = request.family.isEmpty() ? QFont() : QFont(request.family);
    font.setPointSize(points);
    font.setWeight(request.bold ? QFont::Bold : QFont::Normal);
    font.setItalic(request.italic);
    font.setUnderline(request.underline);
    return font;
}

QVector<int> TextFit::Widths(const Request &request, int points)
{
    const QFont font = Font(request, points);
    const QFontMetrics metrics(font);
    QVector<int> widths;
    widths.reserve(request.text.size());
    for (const QChar c : request.text) {
        int width = metrics.horizontalAdvance(c);
        // The panel counts a slanted letter half as wide again.
        if (font.style() != QFont::StyleNormal)
            width += width / 2;
        widths << width;
    }
    // The panel drops a spacing that would leave its narrowest character no width.
    if (!widths.isEmpty() && request.interval + *std::min_element(widths.cbegin(), widths.cend()) > 0) {
        for (int &width : widths)
            width += request.interval;
    }
    return widths;
}

bool TextFit::FitsHeight(const Request &request, int points)
{
    if (!request.plugin)
        return false;
    const QFont font = Font(request, points);
    const LineMetrics line(font);
    const QFontMetricsF inkMetrics(font);
    const int lineHeight = line.height;
    const int areaHeight = request.area.height();
    const QVector<int> widths = Widths(request, points);
    QSet<QChar> seen;
    for (int i = 0; i < request.text.size(); ++i) {
        const QChar c = request.text.at(i);
        if (seen.contains(c))
            continue;
        seen.insert(c);
        const IAnimationItemSettings::Letter letter{inkMetrics.boundingRect(c), widths.at(i), line.descent};
        const QPair<double, double> reach =
            request.continuous >= 0
                ? request.plugin->MotionReach(request.continuous, letter, lineHeight, areaHeight)
                : request.plugin->EntranceReach(request.effect, letter, lineHeight, areaHeight);
        if (reach.first < 0 || reach.second > areaHeight)
            return false;
    }
    return lineHeight <= areaHeight;
}

bool TextFit::FitsColumn(const Request &request, int points)
{
    const QVector<int> widths = Widths(request, points);
    const int widest = widths.isEmpty() ? 0 : *std::max_element(widths.cbegin(), widths.cend());
    return widest <= request.area.width() &&
           LineMetrics(Font(request, points)).height <= request.area.height();
}

TextFit::Result TextFit::Choose(const Request &request)
{
    Result result;
    if (request.text.isEmpty() || request.area.isEmpty() || !request.plugin)
        return result;

    if (request.continuous >= 0) {
        result.rule = Rule::Height;
        for (int points = MaximumPoints; points > MinimumPoints; --points) {
            const bool fits = Ro::RNodeAnimationText::ContinueStyle::Sideways(request.continuous)
                                  ? FitsHeight(request, points)
                                  : FitsColumn(request, points);
            if (fits) {
                result.points = points;
                break;
            }
        }
        return result;
    }

    int tallest = MinimumPoints; // the largest size whose line fits the height
    bool tallestFound = false;
    for (int points = MaximumPoints; points >= MinimumPoints; --points) {
        if (!FitsHeight(request, points))
            continue;
        if (!tallestFound) {
            tallest = points;
            tallestFound = true;
        }
        const QVector<int> widths = Widths(request, points);
        if (std::accumulate(widths.cbegin(), widths.cend(), qint64(0)) <= request.area.width()) {
            result.points = points;
            result.rule = Rule::OnePage;
            return result;
        }
    }

    // Several pages: among the sizes that fit the height, the fewest words cut by a page break,
    // then the largest size.
    result.rule = Rule::Height;
    int fewest = -1;
    for (int points = tallest; points >= MinimumPoints; --points) {
        const QVector<int> starts =
            request.plugin->PageStarts(Widths(request, points), request.area.width(), request.effect);
        const int cut = PageBreaks::InsideWords(request.text, starts);
        if (fewest < 0 || cut < fewest) {
            fewest = cut;
            result.points = points;
            result.pageStarts = starts;
        }
        if (cut == 0)
            break;
    }
    return result;
}
