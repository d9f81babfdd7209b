#pragma once

#include <QFont>
#include <QSize>
#include <QString>
#include <QVector>

class IAnimationItemSettings;

// Chooses the point size of an Animation item's plain text when the user gives none: the largest
// size of the panel's list at which the whole text plays on one page and every letter stays inside
// the area while the effect moves it up and down. When even the smallest legible size (9 points)
// needs more than one page, the text takes a size at which its line fits the area's height,
// preferring one at which the pages break between words, then the largest. Continuous motions
// have no pages: sideways the line fits the height, up and down the widest letter fits the width.
// The pages and how far the effect moves the letters are the plug-in's answers.
class TextFit
{
public:
    /// The panel's size list runs from 9 to 100 points.
    static constexpr int MinimumPoints = 9;
    static constexpr int MaximumPoints = 100;

    struct Request
    {
        QString text;
        QString family;
        bool bold = false;
        bool italic = false;
        bool underline = false;
        int interval = 0; ///< extra pixels after every character
        QSize area;
        int effect = 0;      ///< entrance effect 0..29, when \a continuous is negative
        int continuous = -1; ///< continuous motion 0..3 instead of an entrance effect
        /// The plug-in that plays the text; without one, nothing fits.
        const IAnimationItemSettings *plugin = nullptr;
    };

    enum class Rule {
        OnePage, ///< the whole text on one page
        Height,  ///< the line fits the area's height; the text may take several pages
    };

    struct Result
    {
        int points = MinimumPoints;
        Rule rule = Rule::OnePage;
        QVector<int> pageStarts{0}; ///< where the pages begin at that size
    };

    static Result Choose(const Request &request);

    /// The widths the panel records for the characters of the request's text at \a points.
    static QVector<int> Widths(const Request &request, int points);
    /// Whether every letter stays within the area's height at \a points while the motion plays.
    static bool FitsHeight(const Request &request, int points);

private:
    static QFont Font(const Request &request, int points);
    static bool FitsColumn(const Request &request, int points);
};
