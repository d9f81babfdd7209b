#pragma once

#include <QJsonObject>
#include <QPoint>
#include <QString>

// How the LEDs of one panel are chained: along rows or columns, from which corner, and whether
// every other row (column) runs back (serpentine), as panels are wired to save cable.
class PanelWiring
{
public:
    enum class Direction { Rows, Columns };
    enum class Corner { TopLeft, TopRight, BottomLeft, BottomRight };

    Direction direction = Direction::Rows;
    Corner start = Corner::TopLeft;
    bool serpentine = false;

    /// The position inside a \a width x \a height panel of the LED at \a index along the chain
    /// (0 <= index < width * height).
    QPoint PixelAt(int index, int width, int height) const;

    QJsonObject ToJson() const;
    /// Reads "wiring", "start" and "serpentine" of \a object over the defaults; false with one line
    /// in \a error when a key holds something else than its names allow.
    bool ReadJson(const QJsonObject &object, QString *error);

    static QString CornerName(Corner corner);
    static bool ParseCorner(const QString &name, Corner *corner);

    bool operator==(const PanelWiring &other) const
    {
        return direction == other.direction && start == other.start && serpentine == other.serpentine;
    }
};
