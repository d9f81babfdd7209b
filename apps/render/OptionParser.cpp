/*
 * Turns the command line of animtext-render into RenderOptions. Options() declares every switch.
 * Parse() runs Qt's parser, checks which options may combine, and copies a locally filled
 * RenderOptions out only when every check passes. ReadItem(), ReadFill() and ReadShadow() fill the
 * single item's ItemSettings, resolving effect, motion and neon names through the NameCatalog
 * given at construction. Every failure goes through Fail(), which stores the message and returns
 * false, so the first problem found ends parsing. Usage() assembles the help text from translated
 * sections.
 */
#include "OptionParser.h"

#include "Counts.h"
#include "LedLook.h"
#include "NameCatalog.h"
#include "ProgramLanguage.h"

#include <RAreaNode.h>
#include <RProgramFile.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QImageReader>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// Caps --text, counted in QString characters, at the length the shared item code defines.
constexpr int MaximumTextLength = Ro::RNodeAnimationText::Counts::TextLength; // what the panel's editor keeps
// These are the upper bounds for --frames, --zoom and --seconds. Each lower bound sits at its own
// check in Parse().
constexpr int MaximumFrames = 1000000;
constexpr int MaximumZoom = 64;
constexpr double MaximumSeconds = 3600;

// A label's position here is the speedIndex stored in ItemSettings: "1/5" is 0, "1" is 4 and "5"
// is 8. --speed must equal a label after trimming, so "1.0" or "0.5" is refused.
const QStringList SpeedLabels = {QStringLiteral("1/5"), QStringLiteral("1/4"), QStringLiteral("1/3"),
                                 QStringLiteral("1/2"), QStringLiteral("1"),   QStringLiteral("2"),
                                 QStringLiteral("3"),   QStringLiteral("4"),   QStringLiteral("5")};

// Options that shape the one item; they need --text or --html and do not mix with --program.
const char *const ItemOptions[] = {"font",     "font-size", "bold",       "italic", "underline", "color",
                                   "interval", "effect",    "continuous", "speed",  "hold",      "times",
                                   "align",    "gradient",  "picture",    "plain",  "hollow",    "stroke",
                                   "shadow",   "neon",      "no-neon"};

// The shadow styles as the panel's list names them, in the order of their numbers.
const char *const ShadowNames[] = {"Parallel Projection", "Ahead Shadow", "Back shadow", "Stereo Effect",
                                   "Reflection"};
// The panel's texts are translated under its form's context.
const char *const PanelContext = "animationtext_client";

// Declares every name that Parse() and ReadItem() ask about. A name queried with isSet() but
// missing here would never count as set. Descriptions stay empty because Usage() writes the whole
// help text. The second argument of valued() only names the value.
QList<QCommandLineOption> Options()
{
    auto valued = [](const QStringList &names, const char *valueName) {
        return QCommandLineOption(names, QString(), QLatin1String(valueName));
    };
    auto flag = [](const QStringList &names) { return QCommandLineOption(names); };
    const auto n = [](const char *s) { return QString::fromLatin1(s); };
    return {valued({n("t"), n("text")}, "text"),
            valued({n("html")}, "html"),
            valued({n("f"), n("font")}, "family"),
            valued({n("font-size")}, "points"),
            flag({n("b"), n("bold")}),
            flag({n("i"), n("italic")}),
            flag({n("u"), n("underline")}),
            valued({n("c"), n("color")}, "color"),
            valued({n("interval")}, "pixels"),
            valued({n("e"), n("effect")}, "effect"),
            valued({n("continuous")}, "direction"),
            valued({n("speed")}, "speed"),
            valued({n("hold")}, "seconds"),
            valued({n("times")}, "count"),
            valued({n("align")}, "side"),
            valued({n("gradient")}, "kind"),
            valued({n("picture")}, "picture"),
            flag({n("plain")}),
            flag({n("hollow")}),
            valued({n("stroke")}, "color"),
            valued({n("shadow")}, "style"),
            valued({n("n"), n("neon")}, "neon"),
            flag({n("no-neon")}),
            valued({n("a"), n("area")}, "size"),
            valued({n("o"), n("out")}, "path"),
            valued({n("frames")}, "count"),
            valued({n("seconds")}, "seconds"),
            valued({n("zoom")}, "factor"),
            flag({n("led-look")}),
            valued({n("gif-size")}, "size"),
            valued({n("p"), n("program")}, "file"),
            valued({n("save-program")}, "file"),
            valued({n("export")}, "dir"),
            flag({n("print-duration")}),
            flag({n("list-effects")}),
            flag({n("list-neon")}),
            flag({n("q"), n("quiet")}),
            flag({n("v"), n("verbose")}),
            valued({n("lang")}, "code"),
            flag({n("h"), n("help")})};
}

// Quotes show where a value starts and ends in a message. An empty value reads '' and a padded one
// reads ' 8 '.
QString Quoted(const QString &text)
{
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

} // namespace

OptionParser::OptionParser(const NameCatalog &names)
    : m_names(names)
{}

// Always false, so every check can end with return Fail(...). Parsing stops there, so m_error
// holds the first failure found.
bool OptionParser::Fail(const QString &message)
{
    m_error = message;
    return false;
}

// Scans the raw words without parsing, skipping the program name at index 0. Help is therefore
// found even on a command line that Parse() would refuse. The single-dash "-help" is matched as a
// whole word too.
bool OptionParser::WantsHelp(const QStringList &arguments)
{
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &a = arguments.at(i);
        if (a == QLatin1String("-h") || a == QLatin1String("--help") || a == QLatin1String("-help"))
            return true;
    }
    return false;
}

// Surrounding spaces are accepted (" 8 " reads 8), and both bounds are inclusive. \a value is
// written only on success. For example, --zoom 65 against 1..64 gives "--zoom: expected a whole
// number from 1 to 64, got '65'".
bool OptionParser::ReadInt(const QString &option, const QString &text, int low, int high, int *value)
{
    bool ok = false;
    const int number = text.trimmed().toInt(&ok);
    if (!ok || number < low || number > high)
        return Fail(tr("--%1: expected a whole number from %2 to %3, got %4")
                        .arg(option)
                        .arg(low)
                        .arg(high)
                        .arg(Quoted(text)));
    *value = number;
    return true;
}

bool OptionParser::Parse(const QStringList &arguments, RenderOptions *options)
{
    // Clears the message so a failure from an earlier call does not survive into this one.
    m_error.clear();
    QCommandLineParser parser;
    parser.addOptions(Options());
    // parse() only reports the error, unlike process(), which would print and exit. The message
    // then goes through Fail() like every other.
    if (!parser.parse(arguments)) {
        // Qt's own sentence ("Unknown option 'bogus'.") in the programs' style: lower case, no
        // full stop, as every other line after "animtext-render: ".
        QString error = parser.errorText();
        if (error.endsWith(QLatin1Char('.')))
            error.chop(1);
        // The second letter must be lower case, so a message that opens with a word in capitals
        // keeps it. With the chop above, "Unknown option 'bogus'." becomes "unknown option
        // 'bogus'".
        if (error.size() > 1 && error.at(0).isUpper() && error.at(1).isLower())
            error[0] = error.at(0).toLower();
        return Fail(error);
    }
    // Every argument must belong to an option. Only the first stray word is named.
    if (!parser.positionalArguments().isEmpty())
        return Fail(tr("unexpected argument %1").arg(Quoted(parser.positionalArguments().first())));

    // Fills a local copy and assigns it to \a options only at the end, so a failed parse leaves
    // the caller's options as they were.
    RenderOptions o;
    o.quiet = parser.isSet(QStringLiteral("quiet"));
    o.verbose = parser.isSet(QStringLiteral("verbose"));
    o.listEffects = parser.isSet(QStringLiteral("list-effects"));
    o.listNeon = parser.isSet(QStringLiteral("list-neon"));
    o.printDuration = parser.isSet(QStringLiteral("print-duration"));
    o.program = parser.value(QStringLiteral("program"));
    o.saveProgram = parser.value(QStringLiteral("save-program"));
    o.exportDir = parser.value(QStringLiteral("export"));
    o.out = parser.value(QStringLiteral("out"));
    // isSet() is true for an option given an empty value, as in --program "". Refusing that here
    // lets the code below treat an empty string as an option not given.
    if (parser.isSet(QStringLiteral("program")) && o.program.isEmpty())
        return Fail(tr("--program: empty file name"));
    if (parser.isSet(QStringLiteral("save-program")) && o.saveProgram.isEmpty())
        return Fail(tr("--save-program: empty file name"));
    if (parser.isSet(QStringLiteral("export")) && o.exportDir.isEmpty())
        return Fail(tr("--export: empty directory name"));
    if (parser.isSet(QStringLiteral("out")) && o.out.isEmpty())
        return Fail(tr("--out: empty path"));

    const bool text = parser.isSet(QStringLiteral("text"));
    const bool html = parser.isSet(QStringLiteral("html"));
    if (text && html)
        return Fail(tr("--text and --html exclude each other"));
    o.hasItem = text || html;
    // Refuses item options when there is no text, naming the first in ItemOptions order. For
    // example, --bold --neon 3 alone reports "--bold needs --text or --html".
    if (!o.hasItem) {
        for (const char *name : ItemOptions) {
            if (parser.isSet(QLatin1String(name)))
                return Fail(tr("--%1 needs --text or --html").arg(QLatin1String(name)));
        }
    }
    // A saved program brings its own items and areas. Item options without a text were already
    // refused above, so refusing --text, --html and --area here is enough.
    if (!o.program.isEmpty()) {
        if (o.hasItem)
            return Fail(tr("--program plays a saved program: --text and --html do not apply"));
        if (parser.isSet(QStringLiteral("area")))
            return Fail(tr("--program plays a saved program: --area does not apply"));
    }
    // ReadItem() sets its own message on failure, so false passes straight through.
    if (o.hasItem && !ReadItem(parser, &o.item))
        return false;

    if (parser.isSet(QStringLiteral("area"))) {
        const QString value = parser.value(QStringLiteral("area"));
        // Takes WIDTHxHEIGHT with x, X or * between the numbers and optional spaces, as in " 256 x
        // 64 ". At most five digits per side keeps toInt() in range. Whether the size is allowed
        // is left to AreaSizeError().
        static const QRegularExpression pattern(
            QStringLiteral("^\\s*(\\d{1,5})\\s*[xX*]\\s*(\\d{1,5})\\s*$"));
        const QRegularExpressionMatch m = pattern.match(value);
        if (!m.hasMatch())
            return Fail(tr("--area: expected WIDTHxHEIGHT, each 1 to %1 pixels, got %2")
                            .arg(Ro::RAreaNode::MaxSide)
                            .arg(Quoted(value)));
        // The same sizes as a program file takes, refused for the same reason.
        const QSize size(m.captured(1).toInt(), m.captured(2).toInt());
        // An empty string from AreaSizeError() means the size is accepted.
        const QString sizeError = Ro::RProgramFile::AreaSizeError(size);
        if (!sizeError.isEmpty())
            return Fail(QStringLiteral("--area: ") + sizeError);
        o.area = size;
    }

    const bool frames = parser.isSet(QStringLiteral("frames"));
    const bool seconds = parser.isSet(QStringLiteral("seconds"));
    if (frames && seconds)
        return Fail(tr("--frames and --seconds exclude each other"));
    if (frames && !ReadInt(QStringLiteral("frames"), parser.value(QStringLiteral("frames")), 1, MaximumFrames,
                           &o.frames))
        return false;
    if (seconds) {
        const QString value = parser.value(QStringLiteral("seconds"));
        bool ok = false;
        const double s = value.trimmed().toDouble(&ok);
        // A non-number or non-finite value becomes 0 ms. Otherwise the seconds are rounded to the
        // nearest millisecond: 2.5 gives 2500 and 0.0004 gives 0.
        const int ms = ok && std::isfinite(s) ? int(std::lround(s * 1000)) : 0;
        // A result below 1 ms catches zero, negative, unreadable and too-small values alike. The
        // upper limit is tested on the seconds themselves.
        if (ms < 1 || s > MaximumSeconds)
            return Fail(tr("--seconds: expected a duration above 0 and up to %1 seconds, got %2")
                            .arg(MaximumSeconds)
                            .arg(Quoted(value)));
        o.durationMs = ms;
    }
    o.ledLook = parser.isSet(QStringLiteral("led-look"));
    if (parser.isSet(QStringLiteral("gif-size"))) {
        const QString size = parser.value(QStringLiteral("gif-size"));
        // Both words are compared exactly and case-sensitively, so "Small" is refused.
        if (size != QLatin1String("normal") && size != QLatin1String("small"))
            return Fail(tr("--gif-size: expected normal or small, got %1").arg(Quoted(size)));
        o.smallGif = size == QLatin1String("small");
        // This runs after the fields above are filled, since OutputPath() is asked of the same o.
        // The .gif suffix may be in any case.
        if (o.smallGif && !o.OutputPath().endsWith(QLatin1String(".gif"), Qt::CaseInsensitive))
            return Fail(tr("--gif-size small makes GIF files; the output is %1").arg(o.OutputPath()));
    }
    // With --zoom, the value must be 1 to 64. Without it, o.zoom keeps whatever RenderOptions
    // starts with.
    if (parser.isSet(QStringLiteral("zoom")) &&
        !ReadInt(QStringLiteral("zoom"), parser.value(QStringLiteral("zoom")), 1, MaximumZoom, &o.zoom))
        return false;
    // Only a positive zoom is compared, so a zero zoom passes this check. A given zoom below
    // MinimumDotZoom is refused with both numbers in the message.
    if (o.ledLook && o.zoom > 0 && o.zoom < LedLook::MinimumDotZoom)
        return Fail(tr("--led-look draws its dots from --zoom %1 on, got --zoom %2")
                        .arg(LedLook::MinimumDotZoom)
                        .arg(o.zoom));
    *options = o;
    return true;
}

// Reads the item options into \a item in a fixed order and stops at the first bad value. Flags are
// written whether or not they were given, so absent ones end false. Parse() has already ensured
// that exactly one of --text and --html is set.
bool OptionParser::ReadItem(const QCommandLineParser &parser, ItemSettings *item)
{
    if (parser.isSet(QStringLiteral("text"))) {
        item->text = parser.value(QStringLiteral("text"));
        // A text of only spaces counts as empty. The length limit counts the untrimmed text.
        if (item->text.trimmed().isEmpty())
            return Fail(tr("--text: the text is empty"));
        // %n takes its plural form from the count in the third argument, and %1 then receives the
        // limit.
        if (item->text.size() > MaximumTextLength)
            return Fail(
                tr("--text: %n characters, the editor keeps at most %1", nullptr, int(item->text.size()))
                    .arg(MaximumTextLength));
    } else {
        item->html = parser.value(QStringLiteral("html"));
        if (item->html.trimmed().isEmpty())
            return Fail(tr("--html: the text is empty"));
    }

    if (parser.isSet(QStringLiteral("font"))) {
        const QString wanted = parser.value(QStringLiteral("font")).trimmed();
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
        // families() is static from Qt 6 on; Qt 5 needs a QFontDatabase object.
        const QStringList families = QFontDatabase::families();
#else
        const QStringList families = QFontDatabase().families();
#endif
        // Matches a family ignoring case and stores the system's own spelling. If that family is
        // installed, "dejavu sans" becomes "DejaVu Sans".
        const auto found = std::find_if(families.cbegin(), families.cend(), [&](const QString &family) {
            return family.compare(wanted, Qt::CaseInsensitive) == 0;
        });
        if (found == families.cend())
            return Fail(tr("--font: no font family %1 on this system").arg(Quoted(wanted)));
        item->fontFamily = *found;
    }
    // Without this option, fontSize stays 0.
    if (parser.isSet(QStringLiteral("font-size")) &&
        !ReadInt(QStringLiteral("font-size"), parser.value(QStringLiteral("font-size")), 9, 100,
                 &item->fontSize))
        return false;
    item->bold = parser.isSet(QStringLiteral("bold"));
    item->italic = parser.isSet(QStringLiteral("italic"));
    item->underline = parser.isSet(QStringLiteral("underline"));
    // isValidColor() accepts the colour names Qt knows and # forms such as #rrggbb. QColor then
    // parses the same trimmed text.
    if (parser.isSet(QStringLiteral("color"))) {
        const QString value = parser.value(QStringLiteral("color")).trimmed();
        if (!QColor::isValidColor(value))
            return Fail(
                tr("--color: unknown colour %1 (a name such as yellow, or #rrggbb)").arg(Quoted(value)));
        item->color = QColor(value);
    }
    if (parser.isSet(QStringLiteral("interval")) &&
        !ReadInt(QStringLiteral("interval"), parser.value(QStringLiteral("interval")), -99, 99,
                 &item->interval))
        return false;

    // One error string serves the three catalogue lookups. Each lookup signals failure with a
    // negative result and leaves its reason here.
    QString error;
    if (parser.isSet(QStringLiteral("effect")) && parser.isSet(QStringLiteral("continuous")))
        return Fail(tr("--effect and --continuous exclude each other"));
    if (parser.isSet(QStringLiteral("effect"))) {
        item->effect = m_names.FindEffect(parser.value(QStringLiteral("effect")), &error);
        if (item->effect < 0)
            return Fail(QStringLiteral("--effect: ") + error);
    }
    if (parser.isSet(QStringLiteral("continuous"))) {
        item->continuous = m_names.FindMotion(parser.value(QStringLiteral("continuous")), &error);
        if (item->continuous < 0)
            return Fail(QStringLiteral("--continuous: ") + error);
    }
    if (parser.isSet(QStringLiteral("speed"))) {
        const QString value = parser.value(QStringLiteral("speed")).trimmed();
        // indexOf() gives -1 when nothing matches, which the next test turns into the failure.
        item->speedIndex = int(SpeedLabels.indexOf(value));
        if (item->speedIndex < 0)
            return Fail(tr("--speed: expected one of %1, got %2")
                            .arg(SpeedLabels.join(QLatin1String(", ")), Quoted(value)));
    }
    if (parser.isSet(QStringLiteral("hold"))) {
        const QString value = parser.value(QStringLiteral("hold"));
        bool ok = false;
        const double seconds = value.trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(seconds) || seconds < 0 || seconds > 100)
            return Fail(tr("--hold: expected seconds from 0 to 100, got %1").arg(Quoted(value)));
        // Seconds become tenths, rounded to nearest. For example, 2.34 gives 23, 0.06 gives 1, and
        // 100 gives 1000, the top of the ItemSettings range.
        item->holdTenths = int(std::lround(seconds * 10));
    }
    if (parser.isSet(QStringLiteral("times")) &&
        !ReadInt(QStringLiteral("times"), parser.value(QStringLiteral("times")), 1, 99, &item->playTimes))
        return false;

    if (parser.isSet(QStringLiteral("align"))) {
        const QString value = parser.value(QStringLiteral("align")).trimmed();
        // "centre" and the stored numbers 0 to 2 are accepted beside the English words.
        const QString key = NameCatalog::Normalized(value);
        // The stored numbers, in the order of the panel's buttons.
        const QStringList sides[] = {
            {QStringLiteral("left"), QStringLiteral("0")},
            {QStringLiteral("center"), QStringLiteral("centre"), QStringLiteral("1")},
            {QStringLiteral("right"), QStringLiteral("2")}};
        // Starts at -1 to mark no match. The three lists share no word, so at most one side sets
        // it.
        item->align = -1;
        for (int side = 0; side < 3; ++side) {
            if (sides[side].contains(key))
                item->align = side;
        }
        if (item->align < 0)
            return Fail(tr("--align: expected left, center or right, got %1").arg(Quoted(value)));
    }

    // ReadFill() also checks whether --color was given, and chooses a plain fill from that when no
    // other fill is named.
    if (!ReadFill(parser, item))
        return false;
    item->hollow = parser.isSet(QStringLiteral("hollow"));
    if (parser.isSet(QStringLiteral("stroke"))) {
        const QString value = parser.value(QStringLiteral("stroke")).trimmed();
        if (!QColor::isValidColor(value))
            return Fail(
                tr("--stroke: unknown colour %1 (a name such as yellow, or #rrggbb)").arg(Quoted(value)));
        item->stroke = QColor(value);
    }
    if (parser.isSet(QStringLiteral("shadow")) && !ReadShadow(parser.value(QStringLiteral("shadow")), item))
        return false;

    // --no-neon stores 0, which ItemSettings uses for off, while --neon looks its value up in the
    // catalogue. Giving both is refused before either is applied.
    const bool neon = parser.isSet(QStringLiteral("neon"));
    if (neon && parser.isSet(QStringLiteral("no-neon")))
        return Fail(tr("--neon and --no-neon exclude each other"));
    if (parser.isSet(QStringLiteral("no-neon")))
        item->neon = 0;
    if (neon) {
        item->neon = m_names.FindNeon(parser.value(QStringLiteral("neon")), &error);
        if (item->neon < 0)
            return Fail(QStringLiteral("--neon: ") + error);
    }
    return true;
}

bool OptionParser::ReadShadow(const QString &value, ItemSettings *item)
{
    // Accepts the style's number, its English name, or its name in the loaded translation. Each is
    // compared after NameCatalog::Normalized().
    const QString key = NameCatalog::Normalized(value.trimmed());
    QStringList names;
    for (int style = 0; style < int(std::size(ShadowNames)); ++style) {
        const QString english = QLatin1String(ShadowNames[style]);
        // The panel's context selects the translations made for the panel's own list.
        const QString shown = QCoreApplication::translate(PanelContext, ShadowNames[style]);
        // Builds the list for the error message as it goes. A translated name shows with the
        // English in parentheses, and an untranslated one appears once. A match returns early, so
        // the list holds all five names only when nothing matched.
        names << (shown == english ? english : shown + QStringLiteral(" (") + english + QLatin1Char(')'));
        if (key == QString::number(style) || key == NameCatalog::Normalized(english) ||
            key == NameCatalog::Normalized(shown)) {
            item->shadow = style;
            return true;
        }
    }
    return Fail(tr("--shadow: expected 0 to 4 or one of %1, got %2")
                    .arg(names.join(QLatin1String(", ")), Quoted(value)));
}

// Allows at most one of --gradient, --picture and --plain. Without any of them, --color alone
// chooses a plain fill; otherwise the fill stays Default.
bool OptionParser::ReadFill(const QCommandLineParser &parser, ItemSettings *item)
{
    const bool gradient = parser.isSet(QStringLiteral("gradient"));
    const bool picture = parser.isSet(QStringLiteral("picture"));
    const bool plain = parser.isSet(QStringLiteral("plain"));
    if (int(gradient) + int(picture) + int(plain) > 1)
        return Fail(tr("--gradient, --picture and --plain exclude each other"));

    if (gradient) {
        const QString value = parser.value(QStringLiteral("gradient")).trimmed();
        const QString key = NameCatalog::Normalized(value);
        // The index is the stored gradient kind. "radial" and "conical" are accepted as other
        // names for 1 and 2.
        const QStringList kinds[] = {
            {QStringLiteral("linear"), QStringLiteral("0")},
            {QStringLiteral("circular"), QStringLiteral("radial"), QStringLiteral("1")},
            {QStringLiteral("verbatim"), QStringLiteral("conical"), QStringLiteral("2")}};
        // Reset to -1 so that a miss shows, because ItemSettings starts the gradient at 0.
        item->gradient = -1;
        for (int k = 0; k < 3; ++k) {
            if (kinds[k].contains(key))
                item->gradient = k;
        }
        if (item->gradient < 0)
            return Fail(tr("--gradient: expected linear, circular or verbatim, got %1").arg(Quoted(value)));
        item->fill = ItemSettings::Fill::Gradient;
    } else if (picture) {
        const QString value = parser.value(QStringLiteral("picture"));
        bool builtIn = false;
        // A value that reads as a whole number names a built-in picture. Any other value is taken
        // as a file path.
        const int number = value.trimmed().toInt(&builtIn);
        if (builtIn) {
            if (number < 1 || number > 4)
                return Fail(tr("--picture: the built-in pictures are 1 to 4, got %1").arg(Quoted(value)));
            // Built-in N maps to a resource named by N times 100: 2 gives
            // ":/images/picture200.jpg".
            item->picture = QStringLiteral(":/images/picture%1.jpg").arg(number * 100);
        } else {
            const QFileInfo file(value);
            // The reader gets the untrimmed value, the same path QFileInfo checks.
            QImageReader reader(value);
            if (!file.isFile() || !file.isReadable())
                return Fail(tr("--picture: cannot read %1").arg(Quoted(value)));
            // Decodes the whole image once, so a readable file that holds no image this build can
            // decode is refused with the reader's reason.
            if (reader.read().isNull())
                return Fail(tr("--picture: %1 is not a picture this program can read (%2)")
                                .arg(Quoted(value), reader.errorString()));
            // The node keeps the path: an absolute one still works when the program is played from
            // elsewhere.
            item->picture = file.absoluteFilePath();
        }
        item->fill = ItemSettings::Fill::Picture;
    } else if (plain || parser.isSet(QStringLiteral("color"))) {
        // A colour asked for shows only without the fill effects.
        item->fill = ItemSettings::Fill::Plain;
    }
    return true;
}

// Each section is one tr() call. The language section fills %1 after translation, so the list of
// codes itself is never translated.
QString OptionParser::Usage()
{
    // One text per section, so that each stays a readable unit for the translators.
    const QString sections[] = {
        tr("Usage: animtext-render [options]\n"
           "Plays Animation items of an LED screen program and writes the frames as an animated GIF or\n"
           "WebP, a video, or PNG files. Without options it renders a demo program to out/demo.gif.\n"),
        tr("Text\n"
           "  -t, --text TEXT        the text: one line of at most 256 characters\n"
           "      --html HTML        rich text instead (the editor's HTML, each character in its\n"
           "                         own colour); the options below then apply to the whole text\n"
           "  -f, --font FAMILY      font family (default: the editor's default family)\n"
           "      --font-size POINTS 9 to 100. The default is the largest size at which the whole\n"
           "                         text plays on one page with room for the effect's motion\n"
           "                         up and down; when that is below 9 points, a size whose line\n"
           "                         fits the area's height: the one whose page breaks cut the\n"
           "                         fewest words, then the largest. A continuous motion left or right\n"
           "                         fits the height; up or down, the widest letter fits the\n"
           "                         width. How many pages the text plays in, and where they\n"
           "                         break, is shown on stderr.\n"
           "  -b, --bold, -i, --italic, -u, --underline\n"
           "  -c, --color COLOR      text colour: a name or #rrggbb; implies --plain unless a\n"
           "                         gradient or a picture fill is chosen\n"
           "      --interval PIXELS  extra space between characters, -99 to 99\n"),
        tr("Motion\n"
           "  -e, --effect EFFECT    entrance effect: 0 to 29 or its name (default 5, wave); names\n"
           "                         ignore case, spaces and punctuation, and a unique beginning is\n"
           "                         enough (\"word\" is \"Word for word output\"); --list-effects\n"
           "                         tells what each one looks like\n"
           "      --continuous DIR   a continuous motion instead: left, right, up, down or 0 to 3\n"
           "                         (spaces at the end of the text part a ticker's passes)\n"
           "      --speed SPEED      1/5, 1/4, 1/3, 1/2, 1, 2, 3, 4 or 5 (default 1)\n"
           "      --hold SECONDS     how long the finished text stays, 0 to 100 in steps of 0.1\n"
           "                         (default 5)\n"
           "      --times COUNT      how often the item plays, 1 to 99 (default 1)\n"),
        tr("Alignment\n"
           "      --align SIDE       where the entrance effects rest each page's line: left (the\n"
           "                         default), center or right; the continuous motions ignore it.\n"
           "                         The files exported for the display controller keep the\n"
           "                         left-aligned layout\n"),
        tr("Fill and background\n"
           "      --gradient KIND    moving rainbow fill: linear, circular or verbatim (the default\n"
           "                         fill is linear)\n"
           "      --picture PICTURE  picture fill: 1 to 4 for the built-in pictures, or an image file\n"
           "      --plain            plain colour fill\n"
           "      --hollow           outlines only\n"
           "      --stroke COLOR     outline every letter in COLOR (a name or #rrggbb), under the\n"
           "                         fill: 1 pixel wide for every 32 pixels of the area's height\n"
           "      --shadow STYLE     shadow under the letters, 0 to 4 or its name: parallel\n"
           "                         projection, ahead shadow, back shadow, stereo effect or\n"
           "                         reflection\n"
           "  -n, --neon NEON        neon background: 1 to 48 or its name (see --list-neon), or off;\n"
           "                         the default is on, background 1\n"
           "      --no-neon          no neon background\n"),
        tr("GIF files\n"
           "      --gif-size SIZE    normal: every frame in its own colours, as rendered (the\n"
           "                         default); small: for the web, one colour table for every\n"
           "                         frame, chosen from the first ones: much smaller files of\n"
           "                         neon backgrounds and gradients, a little less exact\n"),
        tr("Program\n"
           "  -a, --area WxH         area size in pixels (default 256x64): sides up to 16384,\n"
           "                         at most 16777216 pixels in all\n"
           "  -p, --program FILE     play a saved program file instead (its first program, every\n"
           "                         area in one window)\n"
           "      --save-program FILE  save the program built from the options\n"
           "      --export DIR       export each item's files for the display controller into DIR\n"
           "                         and list them\n"
           "      --print-duration   print how long every item, area and the program plays\n"
           "      --list-effects     list the entrance effects and continuous motions, each with\n"
           "                         what the viewer sees\n"
           "      --list-neon        list the neon backgrounds\n"),
        tr("Output\n"
           "  -o, --out PATH         FILE.gif: an animated GIF (default out/animtext.gif, or\n"
           "                         out/demo.gif for the demo); FILE.webp: a lossless animated\n"
           "                         WebP; FILE.mp4: an H.264 video; FILE.webm: a VP9 video;\n"
           "                         DIR/: PNG frames DIR/frame_0000.png and on; a name with %04d\n"
           "                         (or %d): PNG frames by that pattern\n"
           "      --zoom FACTOR      enlarge every pixel FACTOR times, 1 to 64, as square pixels\n"
           "                         (default 1). Videos and --led-look choose the largest zoom\n"
           "                         that keeps the output within 1024 pixels of width, at least\n"
           "                         3 for dots. A video keeps one colour for every 2x2 pixels:\n"
           "                         its zoom is even, at least 2, and at least 6 for dots, so\n"
           "                         that no pixel or dot shares its colour with its neighbour\n"
           "      --led-look         show every pixel as a round LED dot with dark gaps between,\n"
           "                         as the editor's screen does (needs a zoom of 3 or more)\n"
           "      --frames COUNT     render COUNT frames\n"
           "      --seconds SECONDS  render this long\n"
           "                         Without either, the program plays once as a controller\n"
           "                         schedules it (each item for its play duration, the areas side\n"
           "                         by side), capped at 600 seconds.\n"
           "                         One frame is one tick of the player: 66 ms, or 33 ms when an\n"
           "                         item moves left or right continuously.\n"
           "  -q, --quiet            no progress bar, notes (pages, zoom), warnings or summary line\n"
           "  -v, --verbose          show the libraries' diagnostic messages\n"
           "  -h, --help             this text\n"),
        tr("Language\n"
           "      --lang CODE        the language of the texts, one of\n"
           "                         %1\n"
           "                         (default: the system's language, English where there\n"
           "                         is no translation for it); --effect, --continuous and\n"
           "                         --neon take the names in English and in this language\n")
            .arg(ProgramLanguage::Available().join(QLatin1String(", "))),
        tr("Exit status: 0 on success; 2 after a bad argument or a failure, 130 after Ctrl-C, and then\n"
           "nothing is left half-written.\n"),
    };
    // Every section ends in a newline and the join adds another, which leaves one blank line
    // between sections.
    return QStringList(std::begin(sections), std::end(sections)).join(QLatin1Char('\n'));
}
