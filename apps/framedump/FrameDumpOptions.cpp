/*
 * Reads the framedump command line into a FrameDumpOptions. Parse() declares every option on a
 * QCommandLineParser and parses without letting Qt exit, apart from --help-all. It then checks, in
 * order: help, the single output directory, the area size, the ranged numbers, the combinations
 * that exclude each other, the colours, the fill name, and finally the plain strings. Members keep
 * their defaults when an option is absent. On a failure, the members set before that point stay
 * changed, and error holds one line of explanation.
 */
#include "FrameDumpOptions.h"

#include "Counts.h"
#include "StoredValues.h"

#include <QCommandLineParser>

#include <limits>

namespace Counts = Ro::RNodeAnimationText::Counts;
namespace Speed = Ro::RNodeAnimationText::Speed;

namespace {

// Parses a decimal int and accepts it only within the inclusive range low..high. Text such as
// "12x", or a value out of range, returns false and leaves *value untouched, so a default survives
// a rejected value.
bool ToInt(const QString &text, int low, int high, int *value)
{
    bool ok = false;
    const int v = text.toInt(&ok);
    if (!ok || v < low || v > high)
        return false;
    *value = v;
    return true;
}

} // namespace

// Parse() writes straight into this object. A caller should treat the object as unusable after a
// false return, unless helpRequested is set.
bool FrameDumpOptions::Parse(const QStringList &arguments, QString *error)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Plays an Animation item in memory and writes its frames as PNG files, composited on black."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("output-dir"), QStringLiteral("Directory of the PNG files."));
    const QCommandLineOption size(QStringLiteral("size"), QStringLiteral("Area size (128x32)."),
                                  QStringLiteral("WxH"));
    const QCommandLineOption text(QStringLiteral("text"), QStringLiteral("The text."),
                                  QStringLiteral("text"));
    const QCommandLineOption font(QStringLiteral("font"), QStringLiteral("Font family (DejaVu Sans)."),
                                  QStringLiteral("family"));
    const QCommandLineOption pixel(QStringLiteral("pixel-size"),
                                   QStringLiteral("Font pixel size (3/4 of the area height)."),
                                   QStringLiteral("n"));
    const QCommandLineOption bold(QStringLiteral("bold"), QStringLiteral("Bold text."));
    const QCommandLineOption italic(QStringLiteral("italic"), QStringLiteral("Italic text."));
    const QCommandLineOption colour(QStringLiteral("color"), QStringLiteral("Character colour (white)."),
                                    QStringLiteral("color"));
    const QCommandLineOption interval(QStringLiteral("interval"), QStringLiteral("Extra spacing (0)."),
                                      QStringLiteral("n"));
    const QCommandLineOption effect(QStringLiteral("effect"), QStringLiteral("Entrance effect 0..29 (0)."),
                                    QStringLiteral("n"));
    const QCommandLineOption continuous(
        QStringLiteral("continuous"), QStringLiteral("Continuous motion 0..3 instead of an entrance effect."),
        QStringLiteral("n"));
    const QCommandLineOption speed(QStringLiteral("speed"), QStringLiteral("Speed 1..9 (5)."),
                                   QStringLiteral("n"));
    const QCommandLineOption hold(QStringLiteral("hold"), QStringLiteral("Hold time in 0.1 s (0)."),
                                  QStringLiteral("n"));
    const QCommandLineOption playTimes(QStringLiteral("play-times"), QStringLiteral("Number of plays (1)."),
                                       QStringLiteral("n"));
    const QCommandLineOption fill(
        QStringLiteral("fill"),
        QStringLiteral("plain, linear, radial, conical, picture or dazzle (fill effects "
                       "on with neither choice) (plain)."),
        QStringLiteral("fill"));
    const QCommandLineOption picture(QStringLiteral("picture"),
                                     QStringLiteral("Picture of the picture fill."), QStringLiteral("path"));
    const QCommandLineOption hollow(QStringLiteral("hollow"), QStringLiteral("Hollow characters."));
    const QCommandLineOption stroke(QStringLiteral("stroke"), QStringLiteral("Stroke in this colour (none)."),
                                    QStringLiteral("color"));
    const QCommandLineOption shadow(QStringLiteral("shadow"), QStringLiteral("Shadow style 0..4 (none)."),
                                    QStringLiteral("n"));
    const QCommandLineOption wordColours(
        QStringLiteral("word-colors"),
        QStringLiteral("Comma-separated colours: word k of the text takes colour k, repeating."),
        QStringLiteral("colors"));
    const QCommandLineOption decorationSheet(
        QStringLiteral("decoration-sheet"),
        QStringLiteral(
            "Write decoration.png: one row each for the word colours (red, green, blue by default), "
            "the stroke (blue by default), and the five shadow styles, frames spread over the "
            "effect's first line."));
    const QCommandLineOption zoom(QStringLiteral("zoom"),
                                  QStringLiteral("Enlarge the decoration sheet's pixels n times (1)."),
                                  QStringLiteral("n"));
    const QCommandLineOption neon(QStringLiteral("neon"), QStringLiteral("Neon background 1..48 (off)."),
                                  QStringLiteral("n"));
    const QCommandLineOption frames(QStringLiteral("frames"), QStringLiteral("Number of frames (8)."),
                                    QStringLiteral("n"));
    const QCommandLineOption spread(
        QStringLiteral("spread"), QStringLiteral("Spread the frames over the first line (the first pass of a "
                                                 "continuous motion) instead of the first ticks."));
    const QCommandLineOption every(QStringLiteral("every"), QStringLiteral("Write every n-th tick (1)."),
                                   QStringLiteral("n"));
    const QCommandLineOption seed(QStringLiteral("seed"), QStringLiteral("Seed of the random effects (1)."),
                                  QStringLiteral("n"));
    const QCommandLineOption prefix(QStringLiteral("prefix"), QStringLiteral("File name prefix (frame)."),
                                    QStringLiteral("name"));
    const QCommandLineOption sheet(QStringLiteral("sheet"),
                                   QStringLiteral("Also write the frames side by side into one PNG."),
                                   QStringLiteral("file"));
    const QCommandLineOption contactSheets(
        QStringLiteral("contact-sheets"),
        QStringLiteral("Write one sheet per entrance effect, effect-00.png to effect-29.png, each with "
                       "the frames spread over the effect's first line, instead of the frames of one item."));
    // Read before the application exists (ProgramMessages); listed here for the help text.
    const QCommandLineOption verbose({QStringLiteral("v"), QStringLiteral("verbose")},
                                     QStringLiteral("Show the libraries' diagnostic messages."));
    // The options are registered in two calls, both before parse(). The order of registration is
    // the order the help text lists them in.
    parser.addOptions({size,       text,  font, pixel,     bold,  italic,        colour, interval, effect,
                       continuous, speed, hold, playTimes, fill,  picture,       hollow, neon,     frames,
                       spread,     every, seed, prefix,    sheet, contactSheets, verbose});
    parser.addOptions({stroke, shadow, wordColours, decorationSheet, zoom});
    // parse() is used instead of process(), so a bad command line comes back as text rather than
    // ending the program. Unknown options and missing option values fail here.
    if (!parser.parse(arguments)) {
        *error = parser.errorText();
        return false;
    }
    // The usage with Qt's own options is only to be had from process(), which prints it and
    // exits with 0 once the command line parsed.
    if (parser.isSet(QStringLiteral("help-all")))
        parser.process(arguments);
    // helpRequested lets the caller tell the usage text apart from an error, although both return
    // false.
    if (parser.isSet(QStringLiteral("help"))) {
        helpRequested = true;
        *error = parser.helpText();
        return false;
    }
    // Exactly one positional argument is accepted; none, or two or more, fail with the usage
    // appended.
    if (parser.positionalArguments().size() != 1) {
        *error = QStringLiteral("one output directory is needed\n\n") + parser.helpText();
        return false;
    }
    outputDir = parser.positionalArguments().constFirst();

    // An absent option is accepted and keeps its default. A bad value names the option's first
    // name, e.g. "--frames must be a number from 1 to 100000".
    const auto intOption = [&](const QCommandLineOption &option, int low, int high, int *value) {
        if (!parser.isSet(option) || ToInt(parser.value(option), low, high, value))
            return true;
        *error = QStringLiteral("--%1 must be a number from %2 to %3")
                     .arg(option.names().constFirst())
                     .arg(low)
                     .arg(high);
        return false;
    };
    if (parser.isSet(size)) {
        // The size is split on a lower-case 'x'. "128x32" gives 128 and 32; "128X32" and
        // "128x32x1" are rejected, and so is any side outside 1..8192.
        const QStringList parts = parser.value(size).split(QLatin1Char('x'));
        int w = 0;
        int h = 0;
        if (parts.size() != 2 || !ToInt(parts.at(0), 1, 8192, &w) || !ToInt(parts.at(1), 1, 8192, &h)) {
            *error = QStringLiteral("--size must look like 128x32");
            return false;
        }
        areaSize = QSize(w, h);
    }
    // The seed passes through an int because ToInt() writes an int. That limits it to 0..INT_MAX,
    // although the member is a quint32; the current value is used as the default when --seed is
    // absent.
    int seedValue = int(this->seed);
    // The checks run left to right and stop at the first bad option. The options before it have
    // already been stored in the members.
    if (!intOption(pixel, 1, 4096, &pixelSize) || !intOption(interval, -99, 99, &this->interval) ||
        !intOption(effect, 0, Counts::Effects - 1, &this->effect) ||
        !intOption(continuous, 0, Counts::Motions - 1, &continuousStyle) ||
        !intOption(speed, Speed::Slowest, Speed::Fastest, &this->speed) ||
        !intOption(hold, 0, 1000, &holdTime) || !intOption(playTimes, 1, 99, &this->playTimes) ||
        !intOption(neon, 1, Counts::NeonBackgrounds, &this->neon) ||
        !intOption(frames, 1, 100000, &this->frames) || !intOption(every, 1, 100000, &this->every) ||
        !intOption(seed, 0, std::numeric_limits<int>::max(), &seedValue) ||
        !intOption(shadow, 0, Counts::ShadowStyles - 1, &this->shadow) ||
        !intOption(zoom, 1, 16, &this->zoom))
        return false;
    this->seed = quint32(seedValue);

    if (parser.isSet(text))
        this->text = parser.value(text);
    if (parser.isSet(font))
        fontFamily = parser.value(font);
    // These flags are true exactly when the option is present; absence resets them to false even
    // if the object was set before.
    this->bold = parser.isSet(bold);
    this->italic = parser.isSet(italic);
    this->hollow = parser.isSet(hollow);
    this->spread = parser.isSet(spread);
    this->contactSheets = parser.isSet(contactSheets);
    // --contact-sheets picks every effect and the frames itself, so the options that choose an
    // effect or where frames go are refused with it.
    if (this->contactSheets &&
        (parser.isSet(effect) || parser.isSet(continuous) || parser.isSet(every) || parser.isSet(sheet))) {
        *error = QStringLiteral("--contact-sheets plays every entrance effect over its first line: "
                                "--effect, --continuous, --every and --sheet do not apply");
        return false;
    }
    this->decorationSheet = parser.isSet(decorationSheet);
    // A decoration sheet plays one entrance effect over its first line, so it cannot be combined
    // with the per-effect sheets, a continuous motion or a separate frame sheet.
    if (this->decorationSheet && (this->contactSheets || parser.isSet(continuous) || parser.isSet(sheet))) {
        *error = QStringLiteral("--decoration-sheet plays one entrance effect over its first line: "
                                "--contact-sheets, --continuous and --sheet do not apply");
        return false;
    }
    if (parser.isSet(stroke)) {
        // QColor's string constructor accepts colour names such as "red" and "#rrggbb" forms;
        // anything else gives an invalid colour and is refused.
        this->stroke = QColor(parser.value(stroke));
        if (!this->stroke.isValid()) {
            *error = QStringLiteral("--stroke is not a colour");
            return false;
        }
    }
    if (parser.isSet(wordColours)) {
        // "red, #00ff00" gives two colours, because each entry is trimmed. An empty entry, as in
        // "red,,blue", makes an invalid colour and fails. The colours are appended to the list,
        // which is empty by default.
        for (const QString &name : parser.value(wordColours).split(QLatin1Char(','))) {
            const QColor word(name.trimmed());
            if (!word.isValid()) {
                *error = QStringLiteral("--word-colors: %1 is not a colour").arg(name);
                return false;
            }
            this->wordColours.append(word);
        }
    }
    if (parser.isSet(colour)) {
        this->colour = QColor(parser.value(colour));
        if (!this->colour.isValid()) {
            *error = QStringLiteral("--color is not a colour");
            return false;
        }
    }
    if (parser.isSet(fill)) {
        const QStringList names = {QStringLiteral("plain"),   QStringLiteral("linear"),
                                   QStringLiteral("radial"),  QStringLiteral("conical"),
                                   QStringLiteral("picture"), QStringLiteral("dazzle")};
        // The position in names is cast straight to Fill, so this list must stay in the enum's
        // order, Plain to Dazzle.
        const int index = names.indexOf(parser.value(fill));
        if (index < 0) {
            *error = QStringLiteral("--fill must be one of ") + names.join(QStringLiteral(", "));
            return false;
        }
        this->fill = Fill(index);
    }
    // The picture path, the prefix and the sheet file are taken as given; nothing here checks that
    // they exist or can be written.
    if (parser.isSet(picture))
        this->picture = parser.value(picture);
    if (parser.isSet(prefix))
        this->prefix = parser.value(prefix);
    if (parser.isSet(sheet))
        this->sheet = parser.value(sheet);
    return true;
}
