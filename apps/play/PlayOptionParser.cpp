/*
 * Splits animtext-play's command line into two parts. The player's own options, which Take checks
 * and stores in PlayOptions, and everything else, which is handed to animtext-render's
 * OptionParser in its original order. A --config file is read at its place in the line through the
 * same Take, and its program key becomes a --program argument, so options after it override it.
 * Once the renderer has parsed the rest, Parse refuses the renderer's output-only options and
 * conflicting combinations. It writes to \a options only when everything succeeds.
 */
#include "PlayOptionParser.h"

#include "OptionParser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cmath>
#include <cstring>

namespace {

// The player's own options; true: it takes a value.
const std::pair<const char *, bool> PlayerOptions[] = {
    {"send", true},         {"sign", true},        {"wiring", true},      {"serpentine", false},
    {"start-corner", true}, {"panels", true},      {"color-order", true}, {"pixels-per-universe", true},
    {"gamma", true},        {"brightness", true},  {"max-current", true}, {"ma-per-channel", true},
    {"window", false},      {"max-fps", true},     {"time-scale", true},  {"stop-frame", true},
    {"priority", true},     {"source-name", true}, {"watch", false},      {"sign-file", true},
    {"schedule", true}};

// A configuration file's keys besides the player's own options, and the options' keys whose
// value is a file: those are relative to the file's folder.
const char *const PathKeys[] = {"program", "sign-file", "schedule"};
const char *const FlagKeys[] = {"watch", "serpentine"};
// The options a configuration file may not set: it describes a sign, not a desktop window.
const char *const NotInConfig[] = {"window"};

// A configuration file is a few lines: anything longer is not one.
constexpr qint64 MaxConfigSize = 64 * 1024;

// The renderer's options that write files or list names: the player has no use for them.
const char *const RenderOnly[] = {"out",       "save-program", "export",   "print-duration", "list-effects",
                                  "list-neon", "zoom",         "led-look", "frames"};

// Wraps the text in single quotes for error messages: x gives 'x'.
QString Quoted(const QString &text)
{
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

} // namespace

// The name catalog is kept for the renderer's OptionParser, which Parse creates at its end.
PlayOptionParser::PlayOptionParser(const NameCatalog &names)
    : m_names(names)
{}

// Stores the message and returns false, so callers can end with return Fail(...).
bool PlayOptionParser::Fail(const QString &message)
{
    m_error = message;
    return false;
}

bool PlayOptionParser::WantsHelp(const QStringList &arguments)
{
    return OptionParser::WantsHelp(arguments);
}

// Rejects text that is not a number, infinities and NaN, and values outside the closed range [low,
// high]; on failure \a value is untouched. For example, --gamma 7 fails with "expected a number
// from 0.1 to 5, got '7'".
bool PlayOptionParser::ReadNumber(const QString &name, const QString &text, double low, double high,
                                  double *value)
{
    bool ok = false;
    const double number = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(number) || number < low || number > high)
        return Fail(QStringLiteral("--%1: expected a number from %2 to %3, got %4")
                        .arg(name)
                        .arg(low)
                        .arg(high)
                        .arg(Quoted(text)));
    *value = number;
    return true;
}

// \a name comes without the dashes, and \a value is empty for options that take none. Each option
// overwrites the earlier value, except --send, which appends, so several targets can be named. A
// name that matches no branch is accepted and ignored.
bool PlayOptionParser::Take(const QString &name, const QString &value, PlayOptions *o)
{
    QString error;
    double number = 0;
    if (name == QLatin1String("send")) {
        StreamTarget target;
        if (!StreamTarget::Parse(value, &target, &error))
            return Fail(QStringLiteral("--send: ") + error);
        o->targets << target;
    } else if (name == QLatin1String("sign")) {
        o->sign = value;
    } else if (name == QLatin1String("wiring")) {
        if (value == QLatin1String("rows"))
            o->wiring = PanelWiring::Direction::Rows;
        else if (value == QLatin1String("columns"))
            o->wiring = PanelWiring::Direction::Columns;
        else
            return Fail(QStringLiteral("--wiring: expected rows or columns, got %1").arg(Quoted(value)));
    } else if (name == QLatin1String("serpentine")) {
        o->serpentine = true;
    } else if (name == QLatin1String("start-corner")) {
        PanelWiring::Corner corner;
        if (!PanelWiring::ParseCorner(value, &corner))
            return Fail(QStringLiteral("--start-corner: expected top-left, top-right, bottom-left or "
                                       "bottom-right, got %1")
                            .arg(Quoted(value)));
        o->startCorner = corner;
    } else if (name == QLatin1String("panels")) {
        // Each side takes one to four digits, with x, X or * between and spaces allowed: " 8 x 2 "
        // gives 8 by 2.
        static const QRegularExpression pattern(
            QStringLiteral("^\\s*(\\d{1,4})\\s*[xX*]\\s*(\\d{1,4})\\s*$"));
        const QRegularExpressionMatch m = pattern.match(value);
        const QSize grid = m.hasMatch() ? QSize(m.captured(1).toInt(), m.captured(2).toInt()) : QSize();
        // A failed match gives an invalid QSize, which counts as empty, as does a zero side such
        // as 0x3. Both fall into this error.
        if (grid.isEmpty() || grid.width() > SignProfile::MaxSide || grid.height() > SignProfile::MaxSide)
            return Fail(QStringLiteral("--panels: expected COLUMNSxROWS, each 1 to %1, got %2")
                            .arg(SignProfile::MaxSide)
                            .arg(Quoted(value)));
        o->panels = grid;
    } else if (name == QLatin1String("color-order")) {
        std::array<int, 3> order{};
        if (!SignProfile::ParseColourOrder(value, &order))
            return Fail(
                QStringLiteral("--color-order: expected R, G and B in some order (RGB, GRB, ...), got %1")
                    .arg(Quoted(value)));
        o->colourOrder = order;
    } else if (name == QLatin1String("pixels-per-universe")) {
        // Parse clears m_error and any failure ends parsing, so a non-empty m_error here means the
        // range check failed and its message stands. Otherwise the value was a fraction such as
        // 2.5.
        if (!ReadNumber(name, value, 1, SignProfile::DefaultPixelsPerUniverse, &number) ||
            number != std::floor(number))
            return m_error.isEmpty()
                       ? Fail(QStringLiteral("--pixels-per-universe: expected a whole number, got %1")
                                  .arg(Quoted(value)))
                       : false;
        o->pixelsPerUniverse = int(number);
    } else if (name == QLatin1String("gamma")) {
        if (!ReadNumber(name, value, 0.1, 5, &o->gamma))
            return false;
    } else if (name == QLatin1String("brightness")) {
        // One trailing '%' is allowed: "75%" reads as 75, and 33.6 rounds to 34.
        if (!ReadNumber(name, value.endsWith(QLatin1Char('%')) ? value.chopped(1) : value, 0, 100, &number))
            return false;
        o->brightnessPercent = int(std::lround(number));
    } else if (name == QLatin1String("max-current")) {
        if (!ReadNumber(name, value, 0, 100000, &o->maxCurrentAmps))
            return false;
    } else if (name == QLatin1String("ma-per-channel")) {
        if (!ReadNumber(name, value, 0.1, 1000, &o->milliampsPerChannel))
            return false;
    } else if (name == QLatin1String("window")) {
        o->window = true;
    } else if (name == QLatin1String("max-fps")) {
        if (!ReadNumber(name, value, 1, 1000, &o->maxFps))
            return false;
    } else if (name == QLatin1String("time-scale")) {
        if (!ReadNumber(name, value, 0.1, 100, &o->timeScale))
            return false;
    } else if (name == QLatin1String("stop-frame")) {
        if (value == QLatin1String("black"))
            o->stopFrame = StreamSession::StopFrame::Black;
        else if (value == QLatin1String("last"))
            o->stopFrame = StreamSession::StopFrame::Last;
        else
            return Fail(QStringLiteral("--stop-frame: expected black or last, got %1").arg(Quoted(value)));
    } else if (name == QLatin1String("priority")) {
        // The E1.31 priority is read as a number from 0 to 200 and rounded to a whole one.
        if (!ReadNumber(name, value, 0, 200, &number))
            return false;
        o->priority = int(std::lround(number));
    } else if (name == QLatin1String("watch")) {
        o->watch = true;
    } else if (name == QLatin1String("schedule")) {
        // An explicit empty name, as with --schedule=, is refused here rather than later as a
        // missing file.
        if (value.isEmpty())
            return Fail(QStringLiteral("--schedule: empty file name"));
        o->schedule = value;
    } else if (name == QLatin1String("sign-file")) {
        if (value.isEmpty())
            return Fail(QStringLiteral("--sign-file: empty file name"));
        o->signFile = value;
    } else if (name == QLatin1String("source-name")) {
        if (value.trimmed().isEmpty())
            return Fail(QStringLiteral("--source-name: empty name"));
        o->sourceName = value;
    }
    return true;
}

bool PlayOptionParser::ReadConfig(const QString &path, PlayOptions *o, QStringList *rest)
{
    // Any error from this file is prefixed with its path, and errors on a line also name the
    // 1-based line number.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Fail(QStringLiteral("--config %1: cannot read it: %2").arg(path, file.errorString()));
    // The size is checked before reading, and at most MaxConfigSize + 1 bytes are read in any
    // case.
    if (file.size() > MaxConfigSize)
        return Fail(QStringLiteral("--config %1: larger than a configuration file can be").arg(path));
    const QString folder = QFileInfo(path).absolutePath();
    const QStringList lines = QString::fromUtf8(file.read(MaxConfigSize + 1)).split(QLatin1Char('\n'));
    for (int n = 0; n < lines.size(); ++n) {
        const QString where = QStringLiteral("%1:%2: ").arg(path).arg(n + 1);
        const QString line = lines.at(n).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // A line with no '=' (index -1) or with nothing before it (index 0) is malformed.
        const int equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0)
            return Fail(where + QStringLiteral("expected KEY = VALUE, got %1").arg(Quoted(line)));
        const QString key = line.left(equals).trimmed();
        QString value = line.mid(equals + 1).trimmed();
        // program is allowed even though it is not a player option; like any unknown key it takes
        // a value.
        bool known = key == QLatin1String("program");
        bool valued = true;
        for (const auto &[name, takesValue] : PlayerOptions) {
            if (key == QLatin1String(name)) {
                known = true;
                valued = takesValue;
            }
        }
        // Keys in NotInConfig are unknown here even when they are player options.
        for (const char *name : NotInConfig)
            known = known && key != QLatin1String(name);
        if (!known)
            return Fail(where + QStringLiteral("unknown key %1").arg(Quoted(key)));
        // Every key needs a value, flags included, which take yes or no.
        if (value.isEmpty())
            return Fail(where + QStringLiteral("%1 has no value").arg(key));
        // A flag set to no, false or 0 is skipped, so it leaves any earlier setting alone. Yes,
        // true or 1 clears the value, and Take then sets the flag.
        if (!valued) {
            if (value == QLatin1String("no") || value == QLatin1String("false") ||
                value == QLatin1String("0"))
                continue;
            if (value != QLatin1String("yes") && value != QLatin1String("true") &&
                value != QLatin1String("1"))
                return Fail(where + QStringLiteral("%1: expected yes or no, got %2").arg(key, Quoted(value)));
            value.clear();
        }
        // Relative paths are resolved from the configuration file's folder, and absolute ones stay
        // as they are. For example, "schedule = week.txt" in /etc/play/play.conf becomes
        // /etc/play/week.txt.
        for (const char *name : PathKeys) {
            if (key == QLatin1String(name))
                value = QDir(folder).absoluteFilePath(value);
        }
        // The program goes to the renderer as --program at this point in the argument list, so a
        // --program given later still overrides it.
        if (key == QLatin1String("program")) {
            *rest << QStringLiteral("--program") << value;
            continue;
        }
        // Take's message is prefixed with the file and line that caused it.
        if (!Take(key, value, o)) {
            m_error = where + m_error;
            return false;
        }
    }
    return true;
}

bool PlayOptionParser::Parse(const QStringList &arguments, PlayOptions *options)
{
    m_error.clear();
    PlayOptions o;
    // The renderer's parser gets the program's name first, as it would on its own command line.
    QStringList rest{arguments.value(0)};
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &a = arguments.at(i);
        // "--" and everything after it go to the renderer unchanged.
        if (a == QLatin1String("--")) {
            rest << arguments.mid(i);
            break;
        }
        if (a == QLatin1String("--config") || a.startsWith(QLatin1String("--config="))) {
            // For --config=FILE the path is the text after '='; for plain --config, it is replaced
            // by the next argument.
            QString path = a.mid(int(std::strlen("--config=")));
            if (a == QLatin1String("--config")) {
                if (i + 1 >= arguments.size())
                    return Fail(QStringLiteral("missing value after '--config'"));
                path = arguments.at(++i);
            }
            if (path.isEmpty())
                return Fail(QStringLiteral("--config: empty file name"));
            if (!ReadConfig(path, &o, &rest))
                return false;
            continue;
        }
        bool mine = false;
        // Matches --name, which takes the next argument as its value when the option has one, or
        // --name=VALUE for options with a value. Anything else is left to the renderer.
        for (const auto &[name, valued] : PlayerOptions) {
            const QString option = QStringLiteral("--") + QLatin1String(name);
            QString value;
            if (a == option) {
                if (valued) {
                    if (i + 1 >= arguments.size())
                        return Fail(QStringLiteral("missing value after '%1'").arg(option));
                    value = arguments.at(++i);
                }
            } else if (valued && a.startsWith(option + QLatin1Char('='))) {
                value = a.mid(option.size() + 1);
            } else {
                continue;
            }
            mine = true;
            if (!Take(QLatin1String(name), value, &o))
                return false;
            break;
        }
        if (mine)
            continue;
        // Notes whether the user named an area (-a, -aVALUE, --area, --area=VALUE), so the item
        // fills the sign only when none was named. The argument still goes to the renderer.
        if (a == QLatin1String("-a") || a == QLatin1String("--area") ||
            a.startsWith(QLatin1String("--area=")) ||
            (a.startsWith(QLatin1String("-a")) && !a.startsWith(QLatin1String("--"))))
            o.areaGiven = true;
        rest << a;
    }
    OptionParser parser(m_names);
    if (!parser.Parse(rest, &o.render))
        return Fail(parser.ErrorString());
    const RenderOptions &r = o.render;
    // These entries must follow the order of RenderOnly: the index picks the option named in the
    // error.
    const bool renderOnly[] = {!r.out.isEmpty(),
                               !r.saveProgram.isEmpty(),
                               !r.exportDir.isEmpty(),
                               r.printDuration,
                               r.listEffects,
                               r.listNeon,
                               r.zoom > 0,
                               r.ledLook,
                               r.frames > 0};
    for (size_t i = 0; i < std::size(renderOnly); ++i) {
        if (renderOnly[i])
            return Fail(QStringLiteral("--%1 is animtext-render's: the player sends to signs (see --help)")
                            .arg(QLatin1String(RenderOnly[i])));
    }
    // A saved sign may name its controllers: the player tells once it has read it.
    if (o.targets.isEmpty() && !o.window && o.sign.isEmpty() && o.signFile.isEmpty())
        return Fail(
            QStringLiteral("nothing to play to: name a controller with --send URL, or show --window"));
    // A schedule picks the program, so neither --program nor an item option may be given with it.
    if (!o.schedule.isEmpty() && (r.hasItem || !r.program.isEmpty()))
        return Fail(QStringLiteral("--schedule chooses the program: give no --program or item with it"));
    if (!o.sign.isEmpty() && !o.signFile.isEmpty())
        return Fail(QStringLiteral("--sign and --sign-file exclude each other"));
    // A profile name with '/' is refused here; Run then checks the rest of the name against the
    // store's rules.
    if (!o.sign.isEmpty() && o.sign.contains(QLatin1Char('/')))
        return Fail(QStringLiteral("--sign: %1 is a profile's name, not a path").arg(Quoted(o.sign)));
    *options = o;
    return true;
}

// The text printed for -h and --help.
QString PlayOptionParser::Usage()
{
    return QStringLiteral(
        "Usage: animtext-play [item or program options] --send URL... [options]\n"
        "Plays Animation items of an LED screen program live on signs: every frame is mapped to the\n"
        "sign's wiring, corrected for LEDs and sent to its controllers, round and round until stopped\n"
        "(Ctrl-C, SIGTERM) or for --seconds. The item options (--text, --html, --effect, --neon, ...)\n"
        "and --program, --area, --seconds, --quiet, --verbose, --lang are animtext-render's (see\n"
        "animtext-render --help); the window is the program's screen, or the sign's size with --sign.\n"
        "\n"
        "Controllers (only those named here are contacted)\n"
        "      --send URL         ddp://HOST[:PORT], e131://HOST[:PORT]/UNIVERSE,\n"
        "                         e131://multicast/UNIVERSE (239.255.x.y), "
        "artnet://HOST[:PORT]/PORTADDRESS;\n"
        "                         as often as needed. The universe or port-address is the first one\n"
        "                         sent and overrides the profile's\n"
        "      --window           show the sign's LED look in a window, beside or instead of sending\n"
        "\n"
        "The sign\n"
        "      --sign NAME        a saved profile, signs/NAME.json in the configuration directory\n"
        "                         ($XDG_CONFIG_HOME/AnimationText, or $STATE_DIRECTORY in a\n"
        "                         service); the options below change it\n"
        "      --sign-file FILE   a sign profile saved in a file of its own, in place of --sign\n"
        "      --wiring rows|columns   how each panel's LEDs are chained (default rows)\n"
        "      --serpentine       every other row (column) runs back\n"
        "      --start-corner CORNER   top-left, top-right, bottom-left or bottom-right\n"
        "      --panels CxR       panels tiled C across and R down, chained row by row\n"
        "      --color-order ORDER     RGB, GRB, BRG, ... (default RGB)\n"
        "      --pixels-per-universe N 1 to 170 (default 170)\n"
        "      --gamma G          0.1 to 5 (default 2.2; 1: none)\n"
        "      --brightness PERCENT    0 to 100 (default 100)\n"
        "      --max-current AMPS the power supply's budget; frames above it are dimmed (0: none)\n"
        "      --ma-per-channel MA     current of one colour at full duty (default 20)\n"
        "\n"
        "Sending\n"
        "      --max-fps N        at most N frames a second go out (frames are skipped, time runs on)\n"
        "      --time-scale F     play the clock F times slower (tests, slow links; default 1)\n"
        "      --stop-frame black|last  what DDP and Art-Net signs are left showing (default black)\n"
        "      --priority N       E1.31 priority, 0 to 200 (default 100)\n"
        "      --source-name NAME E1.31 source name (default animtext-play)\n"
        "\n"
        "Running unattended\n"
        "      --schedule FILE    which program plays when, by the local clock, and how bright\n"
        "                         (see the manual page), in place of --program\n"
        "      --check-schedule FILE   tell what FILE plays now and its next change; sends nothing\n"
        "      --config FILE      options from FILE, one KEY = VALUE a line (program, sign,\n"
        "                         sign-file, schedule, send, brightness, ... as the options' names; watch\n"
        "                         and serpentine take yes or no); options after it override it\n"
        "      --watch            read the program, the sign and the schedule again when they\n"
        "                         change on disk (SIGHUP always does); the new ones play from\n"
        "                         the next item on,\n"
        "                         and a file that cannot be played is told and the last good one\n"
        "                         plays on\n"
        "  -h, --help             this text\n");
}
