/*
 * Checks PlaySchedule's parsing and lookups using a shop's sign schedule in Berlin time. Parse
 * takes the text, a directory that program names resolve against, the schedule to fill and an
 * error string. At gives the program and brightness for an instant, and NextChange gives the next
 * instant at which that answer differs. Errors must start with line:column, and a refused parse or
 * load must leave the earlier schedule in place. Load reads a file, and the tests also cover line
 * endings, binary content and size.
 */
#include <PlaySchedule.h>

#include <QTemporaryDir>
#include <QtTest>

namespace {

// A shop: open on weekdays and Saturday mornings, dimmed at night across midnight, a fallback
// otherwise.
const char *const Shop = "# the shop's sign\n"
                         "mon-fri  08:00 20:00 open.xml\n"
                         "sat      09:00 13:00 open.xml 90%\n"
                         "daily    22:00 06:00 \"night light.xml\" 30\n"
                         "fallback closed.xml 60\n";

// Berlin: summer time from 2026-03-29 02:00 (to 03:00) to 2026-10-25 03:00 (back to 02:00).
const QTimeZone Berlin("Europe/Berlin");

QDateTime Local(const char *text)
{
    // Keeps the instant given by the text's offset and shows it in Berlin time;
    // "2026-07-06T06:00:00Z", for example, becomes 08:00 summer time.
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate).toTimeZone(Berlin);
}

PlaySchedule ShopSchedule()
{
    PlaySchedule schedule;
    schedule.SetTimeZone(Berlin);
    QString error;
    if (!PlaySchedule::Parse(QString::fromLatin1(Shop), QStringLiteral("/signs"), &schedule, &error))
        qFatal("%s", qPrintable(error));
    return schedule;
}

} // namespace

class tst_PlaySchedule : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void faultsNameTheirLineAndColumn_data();
    void faultsNameTheirLineAndColumn();
    void whatPlaysWhen_data();
    void whatPlaysWhen();
    void nextChange_data();
    void nextChange();
    void filesAreReadSafely();
};

void tst_PlaySchedule::initTestCase()
{
    // Berlin is built once before any test; without zone data every case would use an invalid
    // zone, so the whole suite is skipped instead.
    if (!Berlin.isValid())
        QSKIP("the zone database has no Europe/Berlin");
}

void tst_PlaySchedule::faultsNameTheirLineAndColumn_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error");
    const auto row = [](const char *name, const char *text, const char *error) {
        QTest::newRow(name) << QString::fromUtf8(text) << QString::fromUtf8(error);
    };
    // Lines and columns count from 1, and a column points at the offending word. In "daily 08:00
    // 25:00 a.xml", for example, 25:00 starts at column 13; with two leading spaces, 08:60 starts
    // at column 9.
    row("unknown day", "\nmon-fir 08:00 20:00 a.xml\n", "2:1: unknown days 'mon-fir'");
    row("hour 25", "daily 08:00 25:00 a.xml", "1:13: time '25:00'");
    row("minutes 60", "  daily 08:60 20:00 a.xml", "1:9: time '08:60'");
    row("a start at 24:00", "daily 24:00 08:00 a.xml", "1:7: a window cannot start at 24:00");
    row("no program", "daily 08:00 20:00 # open", "1:18: the program is missing");
    // Column 12 is one past the end of the 11-character line, where the missing word would begin.
    row("too few words", "daily 08:00", "1:12: expected DAYS FROM TO PROGRAM");
    row("brightness 101", "daily 08:00 20:00 a.xml 101%", "1:25: brightness '101%'");
    // Fallback takes a program and a brightness; a fourth word is refused at its column, 19.
    row("a word too many", "fallback a.xml 50 loud", "1:19: unexpected 'loud'");
    row("two fallbacks", "fallback a.xml\nfallback b.xml", "2:1: a second fallback");
    row("open quote", "daily 08:00 20:00 \"a.xml", "1:19: a quote that is not closed");
    row("empty program", "daily 08:00 20:00 \"\"", "1:19: the program is empty");
}

void tst_PlaySchedule::faultsNameTheirLineAndColumn()
{
    QFETCH(QString, text);
    QFETCH(QString, error);
    PlaySchedule schedule = ShopSchedule();
    // The slot from before the refused parse; the same instant must give the same slot afterwards.
    const PlaySchedule::Slot before = schedule.At(Local("2026-12-14T09:00:00+01:00"));
    QString why;
    QVERIFY(!PlaySchedule::Parse(text, QStringLiteral("/signs"), &schedule, &why));
    // startsWith lets the message go on after the expected text.
    QVERIFY2(why.startsWith(error), qPrintable(why));
    // A refused schedule leaves the one before it as it was.
    QCOMPARE(schedule.At(Local("2026-12-14T09:00:00+01:00")), before);
}

void tst_PlaySchedule::whatPlaysWhen_data()
{
    QTest::addColumn<QDateTime>("instant");
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("brightness");
    const auto row = [](const char *name, const QDateTime &instant, const char *program, int brightness) {
        QTest::newRow(name) << instant << QString::fromUtf8(program) << brightness;
    };
    // 2026-12-14 is a Monday.
    row("Monday 07:59", Local("2026-12-14T07:59:00+01:00"), "/signs/closed.xml", 60);
    // A window includes its start minute and excludes its end minute: 07:59 and 20:00 fall back to
    // closed.xml at 60, while 08:00 and 19:59 play open.xml.
    row("Monday 08:00", Local("2026-12-14T08:00:00+01:00"), "/signs/open.xml", 100);
    // Without a brightness a line plays at 100; Saturday's "90%" gives 90.
    row("Monday 19:59", Local("2026-12-14T19:59:00+01:00"), "/signs/open.xml", 100);
    row("Monday 20:00", Local("2026-12-14T20:00:00+01:00"), "/signs/closed.xml", 60);
    row("Monday 23:30, across midnight", Local("2026-12-14T23:30:00+01:00"), "/signs/night light.xml", 30);
    // A window from 22:00 to 06:00 runs past midnight, so Tuesday 05:59 still belongs to Monday
    // night.
    row("Tuesday 05:59, the night before", Local("2026-12-15T05:59:00+01:00"), "/signs/night light.xml", 30);
    row("Saturday 12:59", Local("2026-12-19T12:59:00+01:00"), "/signs/open.xml", 90);
    row("Saturday 13:00", Local("2026-12-19T13:00:00+01:00"), "/signs/closed.xml", 60);
    // Sunday has no opening line, so noon falls back.
    row("Sunday noon", Local("2026-12-20T12:00:00+01:00"), "/signs/closed.xml", 60);
    row("Sunday night into Monday", Local("2026-12-21T01:00:00+01:00"), "/signs/night light.xml", 30);
    // The same wall-clock hours in summer time, an hour less from UTC.
    row("a summer Monday 08:00", Local("2026-07-06T06:00:00Z"), "/signs/open.xml", 100);
    row("a summer Monday 07:59", Local("2026-07-06T05:59:00Z"), "/signs/closed.xml", 60);
}

void tst_PlaySchedule::whatPlaysWhen()
{
    QFETCH(QDateTime, instant);
    QFETCH(QString, program);
    QFETCH(int, brightness);
    // Each row builds its own schedule.
    const PlaySchedule::Slot slot = ShopSchedule().At(instant);
    QCOMPARE(slot.program, program);
    QCOMPARE(slot.brightness, brightness);
}

void tst_PlaySchedule::nextChange_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDateTime>("from");
    QTest::addColumn<QDateTime>("next");
    const QString shop = QString::fromLatin1(Shop);
    QTest::newRow("Monday morning opens at 08:00")
        << shop << Local("2026-12-14T07:10:30+01:00") << Local("2026-12-14T08:00:00+01:00");
    // From Friday 20:00 the fallback is already playing, so the next change is the night window at
    // 22:00.
    QTest::newRow("Friday's close, then the night")
        << shop << Local("2026-12-18T20:00:00+01:00") << Local("2026-12-18T22:00:00+01:00");
    QTest::newRow("the night ends on Saturday, the shop opens at 09:00")
        << shop << Local("2026-12-19T06:00:00+01:00") << Local("2026-12-19T09:00:00+01:00");
    // Spring forward: 02:00 becomes 03:00 on 2026-03-29, so a window from 02:30 begins at 03:00.
    const QString early = QStringLiteral("sun 02:30 04:00 early.xml\n");
    // 02:30 does not exist on that day, so the window must begin at 03:00 summer time.
    QTest::newRow("a start in the skipped hour")
        << early << Local("2026-03-29T01:30:00+01:00") << Local("2026-03-29T03:00:00+02:00");
    // Fall back: 03:00 becomes 02:00 on 2026-10-25; 02:00 to 04:00 lasts three hours that day.
    const QString late = QStringLiteral("sun 02:00 04:00 late.xml\n");
    // Starting at the first 02:00, the window must end at 04:00 winter time, three hours later and
    // not at the second 02:00.
    QTest::newRow("the repeated hour")
        << late << Local("2026-10-25T02:00:00+02:00") << Local("2026-10-25T04:00:00+01:00");
    // A clock set back asks again from the earlier time: the change before it comes again.
    QTest::newRow("a clock set back a day")
        << shop << Local("2026-12-13T21:00:00+01:00") << Local("2026-12-13T22:00:00+01:00");
    // A window covering the whole day never changes, so NextChange must return an invalid
    // QDateTime.
    QTest::newRow("nothing changes") << QStringLiteral("daily 00:00 24:00 always.xml")
                                     << Local("2026-12-14T12:00:00+01:00") << QDateTime();
}

void tst_PlaySchedule::nextChange()
{
    QFETCH(QString, text);
    QFETCH(QDateTime, from);
    QFETCH(QDateTime, next);
    PlaySchedule schedule;
    schedule.SetTimeZone(Berlin);
    QString error;
    QVERIFY2(PlaySchedule::Parse(text, QStringLiteral("/signs"), &schedule, &error), qPrintable(error));
    const QDateTime change = schedule.NextChange(from);
    QCOMPARE(change.isValid(), next.isValid());
    if (next.isValid()) {
        // Milliseconds since the epoch are compared, so both sides only need to name the same
        // instant, whatever their offsets.
        QCOMPARE(change.toMSecsSinceEpoch(), next.toMSecsSinceEpoch());
        QVERIFY(schedule.At(change) != schedule.At(from));
        // One minute before the change the slot must still be the one at from, so no earlier
        // change was skipped.
        QCOMPARE(schedule.At(change.addSecs(-60)), schedule.At(from));
    }
}

void tst_PlaySchedule::filesAreReadSafely()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const auto write = [&](const QString &name, const QByteArray &bytes) {
        QFile file(dir.filePath(name));
        // True only when the file opens and every byte is written.
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    PlaySchedule schedule;
    QString error;
    // Shop with CRLF line ends must load exactly as it does with LF.
    QVERIFY(write(QStringLiteral("shop.txt"), QByteArray(Shop).replace('\n', "\r\n")));
    QVERIFY2(PlaySchedule::Load(dir.filePath(QStringLiteral("shop.txt")), &schedule, &error),
             qPrintable(error));
    // Programs must resolve against the file's directory and list each one once, in order of first
    // appearance; open.xml appears on two lines but only once here.
    QCOMPARE(schedule.Programs(), (QStringList{dir.filePath(QStringLiteral("open.xml")),
                                               dir.filePath(QStringLiteral("night light.xml")),
                                               dir.filePath(QStringLiteral("closed.xml"))}));
    // Twelve bytes, one of them a NUL, must be refused as not a text file.
    QVERIFY(write(QStringLiteral("binary.txt"), QByteArray("daily\0 08:00", 12)));
    QVERIFY(!PlaySchedule::Load(dir.filePath(QStringLiteral("binary.txt")), &schedule, &error));
    QVERIFY2(error.endsWith(QLatin1String("not a text file")), qPrintable(error));
    // One byte over MaxFileSize must be refused.
    QVERIFY(write(QStringLiteral("huge.txt"), QByteArray(PlaySchedule::MaxFileSize + 1, '#')));
    QVERIFY(!PlaySchedule::Load(dir.filePath(QStringLiteral("huge.txt")), &schedule, &error));
    QVERIFY(!PlaySchedule::Load(dir.filePath(QStringLiteral("missing.txt")), &schedule, &error));
    // A missing file's error must begin with its path and ": ".
    QVERIFY2(error.startsWith(dir.filePath(QStringLiteral("missing.txt")) + QLatin1String(": ")),
             qPrintable(error));
    // The schedule read first is still the one held.
    QCOMPARE(schedule.Programs().size(), 3);
}

QTEST_GUILESS_MAIN(tst_PlaySchedule)
#include "tst_playSchedule.moc"
