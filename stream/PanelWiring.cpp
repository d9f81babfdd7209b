/*
 * Maps a position along a panel's LED chain to panel coordinates, and reads or writes the wiring
 * as JSON. The corner names come from CornerName alone, so ToJson and ParseCorner use the same
 * spelling.
 */
#include "PanelWiring.h"

#include <QJsonValue>

QPoint PanelWiring::PixelAt(int index, int width, int height) const
{
    const bool rows = direction == Direction::Rows;
    const int lineLength = rows ? width : height;
    const int line = index / lineLength;
    int along = index % lineLength;
    if (serpentine && line % 2 == 1)
        along = lineLength - 1 - along;
    int x = rows ? along : line;
    int y = rows ? line : along;
    // The chain starts in the corner named: mirror the top-left layout towards it.
    if (start == Corner::TopRight || start == Corner::BottomRight)
        x = width - 1 - x;
    if (start == Corner::BottomLeft || start == Corner::BottomRight)
        y = height - 1 - y;
    return {x, y};
}

QString PanelWiring::CornerName(Corner corner)
{
    switch (corner) {
    case Corner::TopLeft:
        return QStringLiteral("top-left");
    case Corner::TopRight:
        return QStringLiteral("top-right");
    case Corner::BottomLeft:
        return QStringLiteral("bottom-left");
    case Corner::BottomRight:
        return QStringLiteral("bottom-right");
    }
    // Reached only for a value outside the four enumerators.
    return {};
}

bool PanelWiring::ParseCorner(const QString &name, Corner *corner)
{
    // Matching is exact and case-sensitive, against the same names ToJson writes.
    for (Corner c : {Corner::TopLeft, Corner::TopRight, Corner::BottomLeft, Corner::BottomRight}) {
        if (name == CornerName(c)) {
            *corner = c;
            return true;
        }
    }
    return false;
}

QJsonObject PanelWiring::ToJson() const
{
    return {{QStringLiteral("wiring"),
             direction == Direction::Rows ? QStringLiteral("rows") : QStringLiteral("columns")},
            {QStringLiteral("start"), CornerName(start)},
            {QStringLiteral("serpentine"), serpentine}};
}

bool PanelWiring::ReadJson(const QJsonObject &object, QString *error)
{
    // An absent key keeps the field's current value. A non-string value converts to an empty
    // string, which matches neither name and is refused.
    const QJsonValue wiring = object.value(QLatin1String("wiring"));
    if (!wiring.isUndefined()) {
        if (wiring.toString() == QLatin1String("rows")) {
            direction = Direction::Rows;
        } else if (wiring.toString() == QLatin1String("columns")) {
            direction = Direction::Columns;
        } else {
            *error = QStringLiteral("\"wiring\" is \"rows\" or \"columns\"");
            return false;
        }
    }
    const QJsonValue corner = object.value(QLatin1String("start"));
    // When this fails, direction may already have been changed above: keys are applied one by one
    // as they pass.
    if (!corner.isUndefined() && !ParseCorner(corner.toString(), &start)) {
        *error = QStringLiteral("\"start\" is top-left, top-right, bottom-left or bottom-right");
        return false;
    }
    const QJsonValue zigzag = object.value(QLatin1String("serpentine"));
    if (!zigzag.isUndefined()) {
        // Unlike wiring and start, a non-boolean value is refused outright rather than converted.
        if (!zigzag.isBool()) {
            *error = QStringLiteral("\"serpentine\" is true or false");
            return false;
        }
        serpentine = zigzag.toBool();
    }
    return true;
}
