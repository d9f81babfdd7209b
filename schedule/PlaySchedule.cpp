/*
 * Turns schedule text into ordered windows and one fallback slot, then answers which slot plays at
 * an instant and when that next changes. Load checks the file's size and bytes and hands its text
 * to Parse with the file's folder. Parse tokenizes and checks each line, building a local schedule
 * that replaces the caller's only when every line is good. At reads the instant on the zone's wall
 * clock and takes the first window that holds it, else the fallback; NextChange calls At minute by
 * minute.
 */
#include "PlaySchedule.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace {

constexpr int MinutesPerDay = 24 * 60;
const char *const DayNames[] = {"mon", "tue", "wed", "thu", "fri", "sat", "sun"};

// A word of a line and the column (from 1) it starts at.
struct Token
{
    QString text;
    int column = 0;
};

// Splits \a line into words: spaces part them, double quotes keep spaces in one (a program's
// path), '#' outside quotes ends the line. False with the column of an unclosed quote.
bool Tokenize(const QString &line, QVector<Token> *tokens, int *badColumn)
{
    // A closing quote ends a token without needing a space, so "a"b gives the tokens a and b,
    // while a quote inside an unquoted word stays part of it; a quoted empty pair is an empty
    // token that Parse rejects. Columns count from 1: a word after two spaces starts at column 3.
    int k = 0;
    while (k < line.size()) {
        if (line.at(k).isSpace()) {
            ++k;
            continue;
        }
        if (line.at(k) == QLatin1Char('#'))
            break;
        Token token;
        token.column = k + 1;
        if (line.at(k) == QLatin1Char('"')) {
            const int end = int(line.indexOf(QLatin1Char('"'), k + 1));
            if (end < 0) {
                *badColumn = k + 1;
                return false;
            }
            token.text = line.mid(k + 1, end - k - 1);
            k = end + 1;
        } else {
            const int start = k;
            while (k < line.size() && !line.at(k).isSpace() && line.at(k) != QLatin1Char('#'))
                ++k;
            token.text = line.mid(start, k - start);
        }
        tokens->append(token);
    }
    return true;
}

int DayIndex(const QString &name)
{
    for (int d = 0; d < 7; ++d) {
        if (name.compare(QLatin1String(DayNames[d]), Qt::CaseInsensitive) == 0)
            return d;
    }
    return -1;
}

// "mon-fri", "sat,sun", "fri-mon", "daily": the days as bits, Monday first; 0 when not days.
quint8 ParseDays(const QString &text, QString *why)
{
    if (text.compare(QLatin1String("daily"), Qt::CaseInsensitive) == 0)
        return 0x7f;
    quint8 days = 0;
    // Every part needs a known day, so the empty part after "mon," fails, and so does a part with
    // two dashes.
    for (const QString &part : text.split(QLatin1Char(','))) {
        const QStringList ends = part.split(QLatin1Char('-'));
        const int first = DayIndex(ends.first());
        const int last = ends.size() == 2 ? DayIndex(ends.last()) : first;
        if (ends.size() > 2 || first < 0 || last < 0) {
            *why = QStringLiteral("unknown days '%1': use mon tue wed thu fri sat sun, ranges such as "
                                  "mon-fri, lists such as sat,sun, or daily")
                       .arg(part);
            return 0;
        }
        // The range walks forward and wraps after Sunday: fri-mon sets bits 4, 5, 6 and 0 (0x71),
        // and mon-mon sets Monday only.
        for (int d = first;; d = (d + 1) % 7) {
            days |= quint8(1u << d);
            if (d == last)
                break;
        }
    }
    // A successful part always sets a bit, so 0 only ever means failure, which Parse relies on.
    return days;
}

// "HH:MM" from 00:00 to 24:00, as minutes after midnight; -1 when it is not such a time.
int ParseTime(const QString &text)
{
    // Hours may have one or two digits, minutes exactly two: 8:00 passes, 08:0 does not; 24:00
    // gives 1440 and 24:01 fails.
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() != 2 || parts.at(0).isEmpty() || parts.at(0).size() > 2 || parts.at(1).size() != 2)
        return -1;
    bool okHours = false, okMinutes = false;
    const int hours = parts.at(0).toInt(&okHours);
    const int minutes = parts.at(1).toInt(&okMinutes);
    if (!okHours || !okMinutes || hours < 0 || minutes < 0 || minutes > 59 ||
        hours * 60 + minutes > MinutesPerDay)
        return -1;
    return hours * 60 + minutes;
}

// "30" or "30%", 0 to 100; -1 otherwise.
int ParseBrightness(QString text)
{
    if (text.endsWith(QLatin1Char('%')))
        text.chop(1);
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && value >= 0 && value <= 100 ? value : -1;
}

} // namespace

bool PlaySchedule::Parse(const QString &text, const QString &folder, PlaySchedule *schedule, QString *error)
{
    PlaySchedule parsed;
    // The zone is carried over because *schedule is overwritten whole on success; every failure
    // returns before that, leaving *schedule untouched.
    parsed.m_zone = schedule->m_zone;
    bool hasFallback = false;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int n = 0; n < lines.size(); ++n) {
        const auto fail = [&](int column, const QString &why) {
            *error = QStringLiteral("%1:%2: %3").arg(n + 1).arg(column).arg(why);
            return false;
        };
        QString line = lines.at(n);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        QVector<Token> tokens;
        int badColumn = 0;
        if (!Tokenize(line, &tokens, &badColumn))
            return fail(badColumn, QStringLiteral("a quote that is not closed"));
        if (tokens.isEmpty())
            continue;
        const bool fallback =
            tokens.first().text.compare(QLatin1String("fallback"), Qt::CaseInsensitive) == 0;
        const int programAt = fallback ? 1 : 3;
        // The column points just past the last token: "mon 08:00" ends at column 10.
        if (!fallback && tokens.size() < 3)
            return fail(tokens.last().column + int(tokens.last().text.size()),
                        QStringLiteral("expected DAYS FROM TO PROGRAM [BRIGHTNESS%]"));
        if (tokens.size() <= programAt)
            return fail(tokens.last().column + int(tokens.last().text.size()),
                        QStringLiteral("the program is missing"));
        if (tokens.size() > programAt + 2)
            return fail(tokens.at(programAt + 2).column,
                        QStringLiteral("unexpected '%1'").arg(tokens.at(programAt + 2).text));
        Slot slot;
        slot.line = n + 1;
        const QString program = tokens.at(programAt).text;
        if (program.isEmpty())
            return fail(tokens.at(programAt).column, QStringLiteral("the program is empty"));
        // Relative paths are resolved against the schedule's folder and absolute ones kept, then
        // cleaned: "../a.xml" in /signs/s becomes /signs/a.xml.
        slot.program = QDir::cleanPath(QDir(folder).absoluteFilePath(program));
        if (tokens.size() == programAt + 2) {
            slot.brightness = ParseBrightness(tokens.at(programAt + 1).text);
            if (slot.brightness < 0)
                return fail(tokens.at(programAt + 1).column,
                            QStringLiteral("brightness '%1': expected a percentage from 0 to 100")
                                .arg(tokens.at(programAt + 1).text));
        }
        // The fallback keeps its line number, so At reports which line chose it; a second fallback
        // line is an error, not an override.
        if (fallback) {
            if (hasFallback)
                return fail(tokens.first().column, QStringLiteral("a second fallback"));
            hasFallback = true;
            parsed.m_fallback = slot;
            continue;
        }
        if (parsed.m_windows.size() >= MaxWindows)
            return fail(1, QStringLiteral("more than %1 windows").arg(MaxWindows));
        Window window;
        window.slot = slot;
        QString why;
        window.days = ParseDays(tokens.at(0).text, &why);
        if (!window.days)
            return fail(tokens.at(0).column, why);
        window.from = ParseTime(tokens.at(1).text);
        window.to = ParseTime(tokens.at(2).text);
        for (int k : {1, 2}) {
            if ((k == 1 ? window.from : window.to) < 0)
                return fail(
                    tokens.at(k).column,
                    QStringLiteral("time '%1': expected HH:MM from 00:00 to 24:00").arg(tokens.at(k).text));
        }
        // A window may end at 24:00 but not start there; a window whose end equals its start takes
        // At's wrapping branch and lasts a whole day.
        if (window.from == MinutesPerDay)
            return fail(tokens.at(1).column, QStringLiteral("a window cannot start at 24:00"));
        parsed.m_windows.append(window);
    }
    *schedule = parsed;
    return true;
}

bool PlaySchedule::Load(const QString &path, PlaySchedule *schedule, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    // The size is checked before reading and the read itself is bounded to MaxFileSize + 1 bytes;
    // a NUL byte then marks the file as not text.
    if (file.size() > MaxFileSize) {
        *error = QStringLiteral("%1: larger than %2 bytes: not a schedule").arg(path).arg(MaxFileSize);
        return false;
    }
    const QByteArray bytes = file.read(MaxFileSize + 1);
    if (bytes.contains('\0')) {
        *error = QStringLiteral("%1: not a text file").arg(path);
        return false;
    }
    QString why;
    if (!Parse(QString::fromUtf8(bytes), QFileInfo(path).absolutePath(), schedule, &why)) {
        *error = QStringLiteral("%1:%2").arg(path, why);
        return false;
    }
    return true;
}

PlaySchedule::Slot PlaySchedule::At(const QDateTime &instant) const
{
    const QDateTime local = instant.toTimeZone(m_zone);
    const int day = local.date().dayOfWeek() - 1; // 0 Monday
    const int previous = (day + 6) % 7;
    // Seconds are dropped, so an instant anywhere inside a minute belongs to that minute.
    const int minute = local.time().hour() * 60 + local.time().minute();
    for (const Window &w : m_windows) {
        const bool today = w.days & (1u << day);
        // A window whose start is before its end holds only on its own days; otherwise it holds
        // from its start to midnight on its days and before its end on the day after one of them:
        // daily 20:00 08:00 holds Tuesday 07:30 because Monday is set and 450 < 480.
        if (w.from < w.to) {
            if (today && minute >= w.from && minute < w.to)
                return w.slot;
        } else if ((today && minute >= w.from) || ((w.days & (1u << previous)) && minute < w.to)) {
            return w.slot;
        }
    }
    return m_fallback;
}

QDateTime PlaySchedule::NextChange(const QDateTime &from) const
{
    // Minute by minute: every window starts and ends on a minute of the wall clock, which is a
    // minute of UTC in every zone with whole-minute offsets, and a daylight-saving jump moves
    // the wall clock by whole minutes too. A week and a day are about 11,500 steps.
    const Slot now = At(from);
    // Integer division floors the time to its minute and +1 moves to the next one: from 10:00:30
    // the first minute tried is 10:01:00.
    const qint64 start = from.toMSecsSinceEpoch() / 60000 + 1;
    for (qint64 minute = start; minute <= start + qint64(LookAheadDays) * MinutesPerDay; ++minute) {
        const QDateTime at = QDateTime::fromMSecsSinceEpoch(minute * 60000, Qt::UTC);
        // The whole Slot is compared, line included, so two windows with the same program and
        // brightness on different lines still count as a change.
        if (At(at) != now)
            return at;
    }
    return {};
}

// Paths keep the order they first appear in, windows before the fallback, and an empty fallback (a
// dark sign) is left out.
QStringList PlaySchedule::Programs() const
{
    QStringList programs;
    for (const Window &w : m_windows) {
        if (!programs.contains(w.slot.program))
            programs.append(w.slot.program);
    }
    if (!m_fallback.program.isEmpty() && !programs.contains(m_fallback.program))
        programs.append(m_fallback.program);
    return programs;
}
