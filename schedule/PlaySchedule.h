#pragma once

#include <QDateTime>
#include <QString>
#include <QTimeZone>
#include <QVector>

// Which program a sign plays at which hour of the week, and how bright: a small text file the
// owner writes and the player follows by the local clock.
//
//   # one window a line: DAYS FROM TO PROGRAM [BRIGHTNESS%]
//   mon-fri  08:00 20:00 open.xml
//   sat,sun  10:00 16:00 weekend.xml 80
//   daily    20:00 08:00 night.xml   30    # to <= from: until that time the next day
//   fallback closed.xml 50                 # outside every window (else the sign is dark)
//
// Days are mon tue wed thu fri sat sun, ranges of them (fri-mon wraps), lists with commas, or
// daily. Times are HH:MM from 00:00 to 24:00, on the wall clock of the schedule's time zone, so a
// window keeps its hours across daylight-saving changes (a start in the hour that is skipped
// begins when the clock has passed it). The first window that holds an instant wins. Programs
// are paths relative to the schedule's folder, or absolute. Brightness is a percentage of the
// sign profile's, 100 when left out.
class PlaySchedule
{
public:
    /// What plays: a program and its brightness; an empty program is a dark sign.
    struct Slot
    {
        QString program;
        int brightness = 100;
        int line = 0; ///< the line that chose it; 0 when nothing did (dark)

        bool operator==(const Slot &other) const
        {
            return program == other.program && brightness == other.brightness && line == other.line;
        }
        bool operator!=(const Slot &other) const { return !(*this == other); }
    };

    static constexpr qint64 MaxFileSize = 64 * 1024;
    static constexpr int MaxWindows = 1000;
    /// The furthest NextChange() looks ahead: a week and a day, past every window's repetition.
    static constexpr int LookAheadDays = 8;

    /// Reads \a text, whose programs are relative to \a folder. False with "LINE:COLUMN: why" in
    /// \a error for the first fault; \a schedule is left as it was.
    static bool Parse(const QString &text, const QString &folder, PlaySchedule *schedule, QString *error);
    /// Reads the file at \a path. False with "PATH:LINE:COLUMN: why" (or "PATH: why") in \a error.
    static bool Load(const QString &path, PlaySchedule *schedule, QString *error);

    /// The zone whose wall clock the windows follow: the system's unless set.
    void SetTimeZone(const QTimeZone &zone) { m_zone = zone; }
    QTimeZone TimeZone() const { return m_zone; }

    /// What plays at \a instant.
    Slot At(const QDateTime &instant) const;
    /// The first minute after \a from at which something else plays; invalid when nothing changes
    /// within LookAheadDays.
    QDateTime NextChange(const QDateTime &from) const;

    /// Every program the schedule names, the fallback's too, each once.
    QStringList Programs() const;

private:
    struct Window
    {
        quint8 days = 0; ///< bit 0 Monday .. bit 6 Sunday: the days a window starts on
        int from = 0;    ///< minutes after midnight
        int to = 0;      ///< minutes after midnight; <= from: on the next day
        Slot slot;
    };

    QVector<Window> m_windows;
    Slot m_fallback;
    QTimeZone m_zone = QTimeZone::systemTimeZone();
};
