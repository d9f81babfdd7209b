/*
 * Checks, converts and saves sign profiles. FromJson reads each key onto a default-built profile
 * through ReadInt and ReadReal, which leave absent keys at their defaults and reject wrong types
 * and out-of-range values, then runs Validate for the rules that tie values together and copies
 * the result out only if all passes. ToJson writes the same keys back, with the colour order as a
 * name such as "GRB" and the panel grid and wirings under "panels". ParseColourOrder and
 * ColourOrderName convert between that name and the index array.
 */
#include "SignProfile.h"

#include "StreamTarget.h"

#include <QJsonArray>
#include <QJsonValue>

#include <algorithm>
#include <cmath>

namespace {

// A whole number in [low, high] under \a key, or the key absent (\a value keeps its default).
bool ReadInt(const QJsonObject &object, const char *key, int low, int high, int *value, QString *error)
{
    // An absent key returns true with \a value untouched, so the field keeps its default.
    const QJsonValue v = object.value(QLatin1String(key));
    if (v.isUndefined())
        return true;
    // A non-number becomes NaN, and the checks reject strings, NaN, fractions and out-of-range
    // values: with 1 to 4096, 2.5 and 4097 fail while 4096.0 passes and is cast to 4096.
    const double d = v.toDouble(std::nan(""));
    if (!v.isDouble() || !std::isfinite(d) || d != std::floor(d) || d < low || d > high) {
        *error = QStringLiteral("\"%1\" is a whole number from %2 to %3")
                     .arg(QLatin1String(key))
                     .arg(low)
                     .arg(high);
        return false;
    }
    *value = static_cast<int>(d);
    return true;
}

bool ReadReal(const QJsonObject &object, const char *key, double low, double high, double *value,
              QString *error)
{
    const QJsonValue v = object.value(QLatin1String(key));
    if (v.isUndefined())
        return true;
    // As ReadInt without the whole-number test: 2.2 is kept as it is.
    const double d = v.toDouble(std::nan(""));
    if (!v.isDouble() || !std::isfinite(d) || d < low || d > high) {
        *error =
            QStringLiteral("\"%1\" is a number from %2 to %3").arg(QLatin1String(key)).arg(low).arg(high);
        return false;
    }
    *value = d;
    return true;
}

} // namespace

SignProfile SignProfile::Plain(int width, int height)
{
    // Only the size is set; everything else keeps its default, such as one default wiring and RGB
    // order.
    SignProfile profile;
    profile.width = width;
    profile.height = height;
    return profile;
}

QString SignProfile::ColourOrderName() const
{
    QString name;
    // Each index picks a letter of "RGB": {1, 0, 2} gives "GRB". The indexes must be 0 to 2, which
    // Validate checks before calling this.
    for (int channel : colourOrder)
        name += QLatin1Char("RGB"[channel]);
    return name;
}

bool SignProfile::ParseColourOrder(const QString &name, std::array<int, 3> *order)
{
    if (name.size() != 3)
        return false;
    std::array<int, 3> parsed{};
    int seen = 0;
    for (int i = 0; i < 3; ++i) {
        // Upper-cased first, so "grb" reads like "GRB".
        const int channel = QStringLiteral("RGB").indexOf(name.at(i).toUpper());
        // The bitmask rejects a channel named twice: in "RRG" the second R finds bit 0 already
        // set.
        if (channel < 0 || (seen & (1 << channel)))
            return false;
        seen |= 1 << channel;
        parsed[static_cast<size_t>(i)] = channel;
    }
    *order = parsed;
    return true;
}

bool SignProfile::Validate(QString *error) const
{
    // Each side is checked before the product, so width * height is at most 4096 * 4096 and fits
    // an int; 2048x1024 passes per side but its 2097152 pixels exceed MaxPixels.
    if (width < 1 || height < 1 || width > MaxSide || height > MaxSide || width * height > MaxPixels) {
        *error = QStringLiteral("the sign's size %1x%2 is outside 1x1 to %3x%3 (at most %4 pixels)")
                     .arg(width)
                     .arg(height)
                     .arg(MaxSide)
                     .arg(MaxPixels);
        return false;
    }
    // The counts are checked to be at least 1 before the modulo, which would otherwise divide by
    // zero.
    if (panelColumns < 1 || panelRows < 1 || width % panelColumns != 0 || height % panelRows != 0) {
        *error = QStringLiteral("%1x%2 panels do not divide the sign's %3x%4 pixels evenly")
                     .arg(panelColumns)
                     .arg(panelRows)
                     .arg(width)
                     .arg(height);
        return false;
    }
    // A wiring list that does not match the grid is refused here, before anything indexes it per
    // panel.
    if (panels.size() != panelColumns * panelRows) {
        *error = QStringLiteral("%1x%2 panels need %3 wirings, not %4")
                     .arg(panelColumns)
                     .arg(panelRows)
                     .arg(panelColumns * panelRows)
                     .arg(panels.size());
        return false;
    }
    std::array<int, 3> order{};
    const bool inRange =
        std::all_of(colourOrder.begin(), colourOrder.end(), [](int c) { return c >= 0 && c < 3; });
    // inRange must hold first because ColourOrderName indexes "RGB" with each entry; the round
    // trip then catches repeats: {0, 0, 2} names "RRB", which ParseColourOrder refuses.
    if (!inRange || !ParseColourOrder(ColourOrderName(), &order)) {
        *error = QStringLiteral("the colour order names each of R, G and B once");
        return false;
    }
    if (startUniverse < 1 || startUniverse > MaxUniverse) {
        *error =
            QStringLiteral("the start universe %1 is outside 1 to %2").arg(startUniverse).arg(MaxUniverse);
        return false;
    }
    // DefaultPixelsPerUniverse is 170, the figure the message names.
    if (pixelsPerUniverse < 1 || pixelsPerUniverse > DefaultPixelsPerUniverse) {
        *error = QStringLiteral("%1 pixels to a universe is outside 1 to 170").arg(pixelsPerUniverse);
        return false;
    }
    if (startChannel < 1 || startChannel > 510) {
        *error = QStringLiteral("the start channel %1 is outside 1 to 510").arg(startChannel);
        return false;
    }
    // Every universe after the first holds pixelsPerUniverse pixels.
    const int first = std::min(pixelsPerUniverse, (512 - (startChannel - 1)) / 3);
    // One universe for the first part, then the rest rounded up: 64x32 is 2048 pixels, 170 first,
    // 1878 left, 12 more, 13 in all; from universe 63990 they would end at 64002, beyond 63999.
    const long long universes =
        1 + (std::max(0, PixelCount() - first) + pixelsPerUniverse - 1) / pixelsPerUniverse;
    if (startUniverse + universes - 1 > MaxUniverse) {
        *error = QStringLiteral("%1 pixels from universe %2 need universes beyond %3")
                     .arg(PixelCount())
                     .arg(startUniverse)
                     .arg(MaxUniverse);
        return false;
    }
    // Written as a negated range so a NaN gamma, for which every comparison is false, is refused
    // too.
    if (!(gamma >= 0.1 && gamma <= 5.0)) {
        *error = QStringLiteral("the gamma %1 is outside 0.1 to 5").arg(gamma);
        return false;
    }
    if (brightnessPercent < 0 || brightnessPercent > 100) {
        *error = QStringLiteral("the brightness %1% is outside 0 to 100").arg(brightnessPercent);
        return false;
    }
    // Negated for the same reason: NaN fails both budgets.
    if (!(milliampsPerChannel >= 0 && milliampsPerChannel <= 1000) ||
        !(supplyAmps >= 0 && supplyAmps <= 100000)) {
        *error = QStringLiteral("the current budget is 0 to 1000 mA per channel and 0 to 100000 A");
        return false;
    }
    if (targets.size() > MaxTargets) {
        *error = QStringLiteral("a sign has at most %1 targets").arg(MaxTargets);
        return false;
    }
    // The targets are parsed only to check them; the parsed list is thrown away.
    QVector<StreamTarget> parsed;
    return ParseTargets(&parsed, error);
}

bool SignProfile::ParseTargets(QVector<StreamTarget> *parsed, QString *error) const
{
    // Cleared first; on failure \a parsed holds the targets before the bad one.
    parsed->clear();
    for (const QString &text : targets) {
        StreamTarget target;
        if (!StreamTarget::Parse(text, &target, error))
            return false;
        parsed->append(target);
    }
    return true;
}

bool SignProfile::FitsScreen(const QSize &screen, QString *error) const
{
    // Only an exact match passes: a larger screen is refused as well.
    if (screen == QSize(width, height))
        return true;
    *error = QStringLiteral("the sign is %1x%2 pixels, the program's screen %3x%4")
                 .arg(width)
                 .arg(height)
                 .arg(screen.width())
                 .arg(screen.height());
    return false;
}

QJsonObject SignProfile::ToJson() const
{
    // The brightness is saved under "brightness", the key FromJson reads back.
    QJsonObject object{{QStringLiteral("width"), width},
                       {QStringLiteral("height"), height},
                       {QStringLiteral("colourOrder"), ColourOrderName()},
                       {QStringLiteral("startUniverse"), startUniverse},
                       {QStringLiteral("startChannel"), startChannel},
                       {QStringLiteral("pixelsPerUniverse"), pixelsPerUniverse},
                       {QStringLiteral("gamma"), gamma},
                       {QStringLiteral("brightness"), brightnessPercent},
                       {QStringLiteral("milliampsPerChannel"), milliampsPerChannel},
                       {QStringLiteral("supplyAmps"), supplyAmps}};
    QJsonArray wirings;
    for (const PanelWiring &panel : panels)
        wirings.append(panel.ToJson());
    object.insert(QStringLiteral("panels"), QJsonObject{{QStringLiteral("columns"), panelColumns},
                                                        {QStringLiteral("rows"), panelRows},
                                                        {QStringLiteral("wiring"), wirings}});
    // Left out when empty, as FromJson treats a missing "targets" as none.
    if (!targets.isEmpty())
        object.insert(QStringLiteral("targets"), QJsonArray::fromStringList(targets));
    return object;
}

bool SignProfile::FromJson(const QJsonObject &object, SignProfile *profile, QString *error)
{
    // Read onto a default-built copy so a failure part way leaves \a profile untouched.
    SignProfile p;
    // A wiring at the top level is every panel's, unless a panel names its own.
    PanelWiring common;
    // The top-level object is read as a wiring too, so its wiring keys become every panel's
    // default.
    if (!ReadInt(object, "width", 1, MaxSide, &p.width, error) ||
        !ReadInt(object, "height", 1, MaxSide, &p.height, error) || !common.ReadJson(object, error))
        return false;
    // ReadInt accepts absent keys, so width and height have to be demanded here.
    if (!object.contains(QLatin1String("width")) || !object.contains(QLatin1String("height"))) {
        *error = QStringLiteral("the profile names no \"width\" and \"height\"");
        return false;
    }
    // Without "panels" the sign is one panel with the common wiring.
    p.panels = {common};
    const QJsonValue panels = object.value(QLatin1String("panels"));
    if (!panels.isUndefined()) {
        if (!panels.isObject()) {
            *error = QStringLiteral("\"panels\" is an object with \"columns\", \"rows\" and \"wiring\"");
            return false;
        }
        const QJsonObject grid = panels.toObject();
        if (!ReadInt(grid, "columns", 1, MaxSide, &p.panelColumns, error) ||
            !ReadInt(grid, "rows", 1, MaxSide, &p.panelRows, error))
            return false;
        // Each count is at most 4096, so the product fits an int; capping it at MaxPixels keeps a
        // damaged file from allocating millions of wirings below.
        const int count = p.panelColumns * p.panelRows;
        if (count > MaxPixels) {
            *error = QStringLiteral("more panels than pixels");
            return false;
        }
        // Every panel starts as the common wiring, and a panel's own entry is read onto that copy.
        p.panels = QVector<PanelWiring>(count, common);
        const QJsonValue wirings = grid.value(QLatin1String("wiring"));
        if (!wirings.isUndefined()) {
            // toArray gives an empty array for a non-array, so isArray is tested as well.
            const QJsonArray list = wirings.toArray();
            if (!wirings.isArray() || list.size() != count) {
                *error =
                    QStringLiteral("\"panels\" \"wiring\" is a list of %1 wirings, one per panel").arg(count);
                return false;
            }
            for (int i = 0; i < count; ++i) {
                if (!list.at(i).isObject()) {
                    *error = QStringLiteral("panel %1's wiring is not an object").arg(i + 1);
                    return false;
                }
                QString why;
                if (!p.panels[i].ReadJson(list.at(i).toObject(), &why)) {
                    *error = QStringLiteral("panel %1: %2").arg(i + 1).arg(why);
                    return false;
                }
            }
        }
    }
    const QJsonValue order = object.value(QLatin1String("colourOrder"));
    // A non-string reads as an empty string, which ParseColourOrder refuses by its length.
    if (!order.isUndefined() && !ParseColourOrder(order.toString(), &p.colourOrder)) {
        *error = QStringLiteral("\"colourOrder\" is R, G and B in some order, such as \"GRB\"");
        return false;
    }
    if (!ReadInt(object, "startUniverse", 1, MaxUniverse, &p.startUniverse, error) ||
        !ReadInt(object, "startChannel", 1, 510, &p.startChannel, error) ||
        !ReadInt(object, "pixelsPerUniverse", 1, DefaultPixelsPerUniverse, &p.pixelsPerUniverse, error) ||
        !ReadReal(object, "gamma", 0.1, 5.0, &p.gamma, error) ||
        !ReadInt(object, "brightness", 0, 100, &p.brightnessPercent, error) ||
        !ReadReal(object, "milliampsPerChannel", 0, 1000, &p.milliampsPerChannel, error) ||
        !ReadReal(object, "supplyAmps", 0, 100000, &p.supplyAmps, error))
        return false;
    const QJsonValue targets = object.value(QLatin1String("targets"));
    if (!targets.isUndefined()) {
        const QJsonArray list = targets.toArray();
        // all_of is true for an empty list, and a non-array reads as one, so isArray is still
        // needed.
        const bool strings =
            std::all_of(list.begin(), list.end(), [](const QJsonValue &v) { return v.isString(); });
        if (!targets.isArray() || !strings || list.size() > MaxTargets) {
            *error = QStringLiteral("\"targets\" is a list of at most %1 URLs such as \"ddp://sign.local\"")
                         .arg(MaxTargets);
            return false;
        }
        for (const QJsonValue &v : list)
            p.targets << v.toString();
    }
    // Validate catches what no single key shows, such as panels that do not divide the size or
    // universes past the last.
    if (!p.Validate(error))
        return false;
    *profile = p;
    return true;
}
