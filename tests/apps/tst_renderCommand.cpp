/*
 * Runs animtext-render as a separate process with real arguments and checks what it leaves behind:
 * the exit code and the two streams, GIFs decoded by Qt and, when ImageMagick's identify is on the
 * PATH, measured again by it, directories of PNG frames, and saved program XML read back into
 * key/value maps. initTestCase has to pass first: it checks the shared temporary directory that
 * Run uses as the default working directory and looks up identify once for all later tests. The
 * pixel helpers turn frames into positions and counts (leftmost lit column, ink per column, ink
 * centre), so timing and motion rules become comparisons of numbers. Several tests reuse file
 * names in that shared directory and remove or overwrite them before reading.
 */
#include "RenderRun.h"

#include <QCryptographicHash>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <cmath>
#include <numeric>

#if defined(Q_OS_UNIX)
#include <signal.h>
#endif

// animtext-render run as a user runs it, its output read back by independent readers: Qt's GIF
// decoder and, where it is installed, ImageMagick's identify.
class tst_RenderCommand : public QObject
{
    Q_OBJECT

    using Result = RenderRun::Result;
    // A decoded GIF: frames and delays are parallel, entry i of delays being how long frame i
    // shows.
    struct Gif
    {
        // The canvas size from the reader's header, read before any frame.
        QSize size;
        QVector<QImage> frames;
        QVector<int> delays; ///< milliseconds, as Qt reads them
    };

private slots:
    void initTestCase();
    void entranceEffectPlaysItsDuration_data();
    void entranceEffectPlaysItsDuration();
    void aDefaultRenderShowsTheWholePlay();
    void framesFollowTheFlyIn();
    void neonBackgroundOnAndOff();
    void horizontalMotionTicksOnTheSharedClock();
    void secondsCutTheLastFrame();
    void pngFramesEqualTheGif();
    void optionsReachTheItem_data();
    void optionsReachTheItem();
    void defaultSizeIsTheLargestThatFits_data();
    void defaultSizeIsTheLargestThatFits();
    void defaultTextPlaysOnOnePageInside_data();
    void defaultTextPlaysOnOnePageInside();
    void aLongTextToldItsPages();
    void listEffectsDescribesEveryChoice();
    void descriptionsNameTheDirectionOfTheMotion_data();
    void descriptionsNameTheDirectionOfTheMotion();
    void errorsLeaveNothingBehind_data();
    void errorsLeaveNothingBehind();
    void interruptionDropsTheOutput();
    void interruptionEndsALongStart();
    void areaSizesAsFilesTakeThem_data();
    void areaSizesAsFilesTakeThem();
    void exportListsHashNamedCopies();
    void savedProgramPlaysTheSame();
    void alignedLineRestsWhereAsked_data();
    void alignedLineRestsWhereAsked();
    void demoWithoutArguments();

private:
    // Runs the renderer with m_dir as working directory when none is given, so relative outputs
    // such as the default out/ land there.
    Result Run(const QStringList &arguments, const QString &workingDirectory = QString()) const;
    static Gif ReadGif(const QString &path);
    /// identify's "%T %W %H" per frame (delay, canvas size); empty when identify is not installed.
    QStringList Identify(const QString &path) const;
    /// The first item of a saved program: its attributes, its file entries (first path) and the
    /// fields of the first record of each list ("TextAttribute.bold"), in one map.
    static QMap<QString, QString> SavedItem(const QString &path);
    // First column holding any pixel brighter than grey 40, or -1 for a frame with none; its
    // threshold differs from LitPixels, which counts any non-black pixel.
    static int LeftmostLit(const QImage &frame);
    // Counts pixels whose RGB is not pure black inside rect, its edges included; alpha is ignored.
    static int LitPixels(const QImage &frame, const QRect &rect);
    /// Lit pixels in each column of \a frame.
    static QVector<int> ColumnInk(const QImage &frame);
    /// The centre of the lit pixels of \a frame.
    static QPointF InkCentre(const QImage &frame);
    /// The saved item's per-character widths and heights.
    static QPair<QVector<int>, QVector<int>> SavedMetrics(const QString &path);

    // Shared by every test that doesn't make its own directory; it lives as long as the test
    // object, so files of one test are still there for the next.
    QTemporaryDir m_dir;
    // Full path of identify, or empty when it isn't installed, in which case Identify returns
    // nothing and the tests skip the identify checks.
    QString m_identify;
};

void tst_RenderCommand::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY2(QFileInfo(QStringLiteral(ANIMTEXT_RENDER_PATH)).isExecutable(), ANIMTEXT_RENDER_PATH);
    // findExecutable searches the PATH; a missing identify is reported once and the tests still
    // run with Qt's reader alone.
    m_identify = QStandardPaths::findExecutable(QStringLiteral("identify"));
    if (m_identify.isEmpty())
        qInfo("ImageMagick's identify is not installed: the GIFs are read by Qt only");
}

tst_RenderCommand::Result tst_RenderCommand::Run(const QStringList &arguments,
                                                 const QString &workingDirectory) const
{
    return RenderRun::Run(arguments, workingDirectory.isEmpty() ? m_dir.path() : workingDirectory);
}

tst_RenderCommand::Gif tst_RenderCommand::ReadGif(const QString &path)
{
    Gif gif;
    // The format is forced to GIF, so the file is read as one whatever its extension.
    QImageReader reader(path, "gif");
    gif.size = reader.size();
    for (;;) {
        const QImage frame = reader.read();
        // A null image ends the loop both at the end of the file and on a frame that fails to
        // decode, so a damaged file yields fewer frames rather than an error.
        if (frame.isNull())
            break;
        // Converting to RGB32 lets frames be compared with == against each other and against PNG
        // frames converted the same way, whatever format the decoder gave.
        gif.frames << frame.convertToFormat(QImage::Format_RGB32);
        // Taken right after the read, the delay belongs to the frame just read; GIF stores delays
        // in centiseconds, so the milliseconds Qt reports come in steps of 10.
        gif.delays << reader.nextImageDelay();
    }
    return gif;
}

QStringList tst_RenderCommand::Identify(const QString &path) const
{
    if (m_identify.isEmpty())
        return {};
    QProcess process;
    // "\\n" passes a backslash and an n, which identify expands itself, giving one line per frame:
    // delay in centiseconds, canvas width, canvas height.
    process.start(m_identify, {QStringLiteral("-format"), QStringLiteral("%T %W %H\\n"), path});
    // A hung identify gives one line no check accepts, so the frame count comparison fails instead
    // of passing quietly.
    if (!process.waitForFinished(60000))
        return {QStringLiteral("identify did not finish")};
    // SkipEmptyParts drops the empty piece after the final newline.
    return QString::fromLocal8Bit(process.readAllStandardOutput())
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QMap<QString, QString> tst_RenderCommand::SavedItem(const QString &path)
{
    QMap<QString, QString> item;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return item;
    QXmlStreamReader xml(&file);
    // Set by the first node element of the item's type; every element before it is skipped.
    bool inItem = false;
    QString list;
    QString fileKey;
    int records = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        const auto name = xml.name();
        // Any node start after the item was entered ends the walk, whether it is nested inside the
        // item or is the next item.
        if (name == QLatin1String("node")) {
            if (inItem)
                break; // only the first item
            // Program and Area nodes before the item leave inItem false.
            inItem = a.value(QLatin1String("type")) == QLatin1String("RO_animationText_Plugin");
        } else if (!inItem) {
            continue;
        } else if (name == QLatin1String("attribute")) {
            // Attributes are stored under their key as text; a key seen twice keeps its later
            // value.
            item.insert(a.value(QLatin1String("key")).toString(), a.value(QLatin1String("value")).toString());
        } else if (name == QLatin1String("list")) {
            list = a.value(QLatin1String("key")).toString();
            records = 0;
        } else if (name == QLatin1String("item")) {
            ++records;
        } else if (name == QLatin1String("field") && records == 1) {
            item.insert(list + QLatin1Char('.') + a.value(QLatin1String("key")).toString(),
                        a.value(QLatin1String("value")).toString());
        } else if (name == QLatin1String("file")) {
            // A file element sets the key under which its first entry's path is stored; later
            // entries are ignored once that key is present.
            fileKey = a.value(QLatin1String("key")).toString();
        } else if (name == QLatin1String("entry") && !item.contains(fileKey)) {
            item.insert(fileKey, a.value(QLatin1String("path")).toString());
        }
    }
    return item;
}

// Columns outer and rows inner, so the first hit is in the leftmost lit column, whatever its row.
int tst_RenderCommand::LeftmostLit(const QImage &frame)
{
    for (int x = 0; x < frame.width(); ++x) {
        for (int y = 0; y < frame.height(); ++y) {
            if (qGray(frame.pixel(x, y)) > 40)
                return x;
        }
    }
    return -1;
}

QVector<int> tst_RenderCommand::ColumnInk(const QImage &frame)
{
    // One count per column, using RenderRun::Lit, the same test of lit that InkCentre uses.
    QVector<int> ink(frame.width(), 0);
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x)
            ink[x] += RenderRun::Lit(frame.pixel(x, y)) ? 1 : 0;
    }
    return ink;
}

QPointF tst_RenderCommand::InkCentre(const QImage &frame)
{
    double sx = 0;
    double sy = 0;
    int lit = 0;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            if (RenderRun::Lit(frame.pixel(x, y))) {
                sx += x;
                sy += y;
                ++lit;
            }
        }
    }
    // A frame with no lit pixel gives (0, 0), indistinguishable from ink at the corner;
    // descriptionsNameTheDirectionOfTheMotion only passes frames in which LitPixels finds ink.
    return lit > 0 ? QPointF(sx / lit, sy / lit) : QPointF();
}

// Collects every text_width and text_height field in document order, across the whole file rather
// than only the first item, one value per record.
QPair<QVector<int>, QVector<int>> tst_RenderCommand::SavedMetrics(const QString &path)
{
    QPair<QVector<int>, QVector<int>> metrics;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return metrics;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || xml.name() != QLatin1String("field"))
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (a.value(QLatin1String("key")) == QLatin1String("text_width"))
            metrics.first << a.value(QLatin1String("value")).toInt();
        else if (a.value(QLatin1String("key")) == QLatin1String("text_height"))
            metrics.second << a.value(QLatin1String("value")).toInt();
    }
    return metrics;
}

int tst_RenderCommand::LitPixels(const QImage &frame, const QRect &rect)
{
    int lit = 0;
    // Edges included: QRect(0, 0, 100, 32) covers x 0 to 99, since right() is left + width - 1;
    // masking off alpha makes any non-black colour count, however faint.
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x)
            lit += (frame.pixel(x, y) & 0xFFFFFF) != 0 ? 1 : 0;
    }
    return lit;
}

// Each row gives the options as typed and the duration in milliseconds that --print-duration must
// report for them.
void tst_RenderCommand::entranceEffectPlaysItsDuration_data()
{
    QTest::addColumn<QString>("speed");
    QTest::addColumn<QString>("hold");
    QTest::addColumn<QString>("times");
    QTest::addColumn<int>("duration");

    // "Word for word output" of 3 characters on one page plays 1 + 3 steps of (10 - s) ticks of
    // 66 ms, then holds for the fewest whole steps that cover the hold time, each time; s is the
    // panel's speed index plus 1.
    QTest::newRow("speed 1, hold 1 s") << "1"
                                       << "1"
                                       << "1" << (4 + 4) * 5 * 66; // 4 x 330 ms >= 1 s
    // Traced: speed 1 takes 5 ticks a step, 330 ms, and a 1 s hold 4 steps, so 8 x 330 = 2640 ms;
    // speed 1/2 takes 6 ticks, 396 ms, and 0.5 s needs 2 steps, so one play is 6 x 396 = 2376 ms
    // and two are 4752 ms.
    QTest::newRow("speed 1/2, hold 0.5 s, twice") << "1/2"
                                                  << "0.5"
                                                  << "2" << 2 * (4 + 2) * 6 * 66; // 2 x 396 ms >= 0.5 s
    // Speed 5 takes one tick a step, and 2000 / 66 = 30.3 rounds up to 31 steps: 35 x 66 = 2310
    // ms.
    QTest::newRow("speed 5, hold 2 s") << "5"
                                       << "2"
                                       << "1" << (4 + 31) * 66; // 31 x 66 ms >= 2 s
}

void tst_RenderCommand::entranceEffectPlaysItsDuration()
{
    QFETCH(QString, speed);
    QFETCH(QString, hold);
    QFETCH(QString, times);
    QFETCH(int, duration);
    const QString out = m_dir.filePath(QStringLiteral("word.gif"));
    // The effect is named in full, the area is 128x32, and neon and the fill are off.
    const Result result =
        Run({"--text", "ABC", "--effect", "word for word output", "--speed", speed, "--hold", hold, "--times",
             times, "--area", "128x32", "--no-neon", "--plain", "--print-duration", "--out", out});
    QCOMPARE(result.exitCode, 0);
    // The duration line is the item's name, Animation1 for the one item a --text makes, then the
    // milliseconds.
    QVERIFY2(result.out.contains(QStringLiteral("Animation1: %1 ms").arg(duration)), qPrintable(result.out));

    // One frame per 66 ms tick begun, a frame that shows what the one before showed merged into
    // it: the GIF's delays end on ticks, the last one on what is left of the duration, which is
    // added to the frame before when it is shorter than the 20 ms that decoders show.
    const int ticks = duration % 66 != 0 && duration % 66 < 20 ? duration / 66 : (duration + 65) / 66;
    const Gif gif = ReadGif(out);
    QCOMPARE(gif.size, QSize(128, 32));
    QVERIFY(gif.frames.size() > 1 && gif.frames.size() < ticks); // in one colour the hold is one frame
    int elapsed = 0;
    for (int i = 0; i < gif.frames.size(); ++i) {
        elapsed += gif.delays.at(i);
        // Rounds the running total to the nearest 66 ms tick; every frame but the last must end
        // within 5 ms of it, the room centisecond delays need: three ticks end at 198 ms, stored
        // as 200.
        const int tick = (elapsed + 33) / 66;
        const int expected = i + 1 < gif.frames.size() ? tick * 66 : duration;
        QVERIFY2(std::abs(elapsed - expected) <= 5, qPrintable(QString::number(i)));
        QVERIFY(gif.delays.at(i) >= 20);
        // Neighbouring frames must differ, since frames showing the same picture were merged.
        if (i > 0)
            QVERIFY2(gif.frames.at(i) != gif.frames.at(i - 1), qPrintable(QString::number(i)));
    }

    const QStringList identified = Identify(out);
    if (!m_identify.isEmpty()) {
        // identify must count as many frames as Qt and see a 128x32 canvas on each.
        QCOMPARE(identified.size(), int(gif.frames.size()));
        int centiseconds = 0;
        for (const QString &line : identified) {
            const QStringList fields = line.split(QLatin1Char(' '));
            QCOMPARE(fields.size(), 3);
            QCOMPARE(fields.at(1), QStringLiteral("128"));
            QCOMPARE(fields.at(2), QStringLiteral("32"));
            centiseconds += fields.at(0).toInt();
        }
        // The centiseconds add up to the duration rounded: 2640 ms gives 264.
        QCOMPARE(centiseconds, (duration + 5) / 10);
    }
}

// At the default speed "Hello LED" arrives letter by letter for longer than a minute: a render
// without --frames or --seconds shows the whole play, and says how long it is before it starts.
void tst_RenderCommand::aDefaultRenderShowsTheWholePlay()
{
    const QString out = m_dir.filePath(QStringLiteral("whole.gif"));
    // Effect 0 at the default speed, with neither --frames nor --seconds.
    const Result result = Run({"-t", "Hello LED", "-e", "0", "--no-neon", "--print-duration", "-o", out});
    QCOMPARE(result.exitCode, 0);
    const QRegularExpressionMatch printed =
        QRegularExpression(QStringLiteral("Animation1: (\\d+) ms")).match(result.out);
    QVERIFY2(printed.hasMatch(), qPrintable(result.out));
    const int duration = printed.captured(1).toInt();
    QVERIFY(duration > 60000);
    // The first line of standard error gives the duration in seconds with two decimals before
    // rendering starts: 61234 ms would read 61.23.
    QVERIFY2(
        result.err.startsWith(QStringLiteral("animtext-render: rendering %1 s, the program's first full play")
                                  .arg(duration / 1000.0, 0, 'f', 2)),
        qPrintable(result.err));
    const Gif gif = ReadGif(out);
    // The delays, milliseconds taken from centiseconds, add up to the printed duration rounded to
    // centiseconds: the whole play is in the file.
    QCOMPARE(std::accumulate(gif.delays.cbegin(), gif.delays.cend(), 0) / 10, (duration + 5) / 10);
}

void tst_RenderCommand::framesFollowTheFlyIn()
{
    // "Flying in from left" at speed 5 (step 5 pixels): the first character enters at the right
    // edge, x = 128 - 5k in frame k, and the frame before shows nothing yet.
    const QString out = m_dir.filePath(QStringLiteral("fly.gif"));
    // Speed 5 and white text with no neon, so the lit pixels are the letters alone.
    const Result result = Run({"-t", "AB", "-e", "0", "--speed", "5", "-c", "white", "--no-neon", "-a",
                               "128x32", "--frames", "12", "-o", out});
    QCOMPARE(result.exitCode, 0);
    const Gif gif = ReadGif(out);
    QCOMPARE(gif.frames.size(), 12);
    // Frame 0 is at time 0, before the first step, so nothing is lit yet.
    QCOMPARE(LeftmostLit(gif.frames.at(0)), -1);
    for (int k = 1; k < 12; ++k) {
        const int left = LeftmostLit(gif.frames.at(k));
        // Frame k should start at 128 - 5k; one pixel before and three after are allowed for the
        // glyph's side bearing and the brightness threshold: in frame 4 that is 107 to 111.
        QVERIFY2(left >= 128 - 5 * k - 1 && left <= 128 - 5 * k + 3, qPrintable(QString::number(left)));
        if (k > 1 && k < 11) // the same glyph, 5 pixels further on
            QCOMPARE(LeftmostLit(gif.frames.at(k + 1)), left - 5);
    }
    QVERIFY(gif.frames.at(2) != gif.frames.at(10));
    // More than 20 lit pixels in frame 10: a letter is drawn, not a few stray pixels over the
    // threshold.
    QVERIFY(LitPixels(gif.frames.at(10), QRect(0, 0, 128, 32)) > 20);
}

void tst_RenderCommand::neonBackgroundOnAndOff()
{
    // For six frames the letters stay right of x = 100: what shows left of it is background.
    const QRect background(0, 0, 100, 32);
    // Both runs share the item and six frames at speed 5, so only the neon option differs between
    // the two GIFs.
    const QStringList common = {"-t", "AB",    "-e", "0",      "--speed",  "5",
                                "-c", "white", "-a", "128x32", "--frames", "6"};
    const QString on = m_dir.filePath(QStringLiteral("neon-on.gif"));
    const QString off = m_dir.filePath(QStringLiteral("neon-off.gif"));
    // "Circular Array" names a neon background by its stored name.
    QCOMPARE(Run(common + QStringList{"--neon", "Circular Array", "-o", on}).exitCode, 0);
    QCOMPARE(Run(common + QStringList{"--neon", "off", "-o", off}).exitCode, 0);

    const Gif withNeon = ReadGif(on);
    const Gif without = ReadGif(off);
    QCOMPARE(withNeon.frames.size(), 6);
    QCOMPARE(without.frames.size(), 6);
    for (int i = 0; i < 6; ++i) {
        // Without neon the strip left of x = 100 is pure black in every frame.
        QCOMPARE(LitPixels(without.frames.at(i), background), 0);
        // With neon more than a tenth of its 100 x 32 = 3200 pixels, so over 320, must be lit in
        // every frame.
        QVERIFY(LitPixels(withNeon.frames.at(i), background) > 100 * 32 / 10);
    }
    // The neon moves: the strip of the first frame differs from that of the last.
    QVERIFY(withNeon.frames.first().copy(background) != withNeon.frames.last().copy(background));
}

void tst_RenderCommand::horizontalMotionTicksOnTheSharedClock()
{
    const QString out = m_dir.filePath(QStringLiteral("shift.gif"));
    // A continuous left shift at the default speed, on a 96x24 area.
    const Result result = Run({"-t", "Moving text", "--continuous", "left", "-c", "white", "--no-neon", "-a",
                               "96x24", "--frames", "12", "-o", out});
    QCOMPARE(result.exitCode, 0);
    const Gif gif = ReadGif(out);
    // Every frame ends on a 33 ms tick (frames that show the same picture merged into one), twelve
    // ticks in all, and the text moves.
    QVERIFY(gif.frames.size() > 6 && gif.frames.size() <= 12);
    int elapsed = 0;
    for (int i = 0; i < gif.frames.size(); ++i) {
        elapsed += gif.delays.at(i);
        // Each running total must lie within 5 ms of a multiple of 33: at 70 ms, (70 + 16) / 33 =
        // 2 gives 66, 4 ms away.
        QVERIFY2(std::abs(elapsed - (elapsed + 16) / 33 * 33) <= 5, qPrintable(QString::number(elapsed)));
    }
    // The frames add up to 12 ticks, 396 ms.
    QVERIFY(std::abs(elapsed - 12 * 33) <= 5);
    // The frame a third of the way in differs from the last, so the text did move.
    QVERIFY(gif.frames.at(gif.frames.size() / 3) != gif.frames.last());
    const QStringList identified = Identify(out);
    if (!m_identify.isEmpty()) {
        QCOMPARE(identified.size(), int(gif.frames.size()));
        int centiseconds = 0;
        for (const QString &line : identified)
            centiseconds += line.section(QLatin1Char(' '), 0, 0).toInt();
        // identify's centiseconds total 40, the 396 ms rounded.
        QCOMPARE(centiseconds, (12 * 33 + 5) / 10);
    }
}

void tst_RenderCommand::secondsCutTheLastFrame()
{
    const QString out = m_dir.filePath(QStringLiteral("second.gif"));
    // 1.1 s: 16 ticks of 66 ms and 44 ms of the 17th.
    QCOMPARE(Run({"-t", "AB", "-e", "0", "--seconds", "1.1", "-o", out}).exitCode, 0);
    const Gif longer = ReadGif(out);
    // The 44 ms left is at least 20 ms, so it gets a frame of its own: 17.
    QCOMPARE(longer.frames.size(), 17);
    QCOMPARE(longer.delays.last(), 40); // 110 cs in all, 106 before it

    // 1 s: 15 ticks leave 10 ms, too short a frame to show; they go to the 15th.
    QCOMPARE(Run({"-t", "AB", "-e", "0", "--seconds", "1", "-o", out}).exitCode, 0);
    const Gif gif = ReadGif(out);
    // The 10 ms left is under 20 ms, so no 16th frame: 15.
    QCOMPARE(gif.frames.size(), 15);
    // 14 ticks end at 924 ms, stored as 92 cs, so the last frame gets 100 - 92 = 8 cs: its own 66
    // ms plus the 10 ms left, rounded.
    QCOMPARE(gif.delays.last(), 80);
    int total = 0;
    for (int delay : gif.delays)
        total += delay;
    // The delays add up to exactly 1000 ms.
    QCOMPARE(total, 1000);
}

void tst_RenderCommand::pngFramesEqualTheGif()
{
    // Nine frames of one item, rendered once as a GIF and once as PNGs, so the two outputs can be
    // compared frame by frame.
    const QStringList item = {"-t",    "AB",        "-e", "0",     "--speed",  "5", "-c",
                              "white", "--no-neon", "-a", "64x24", "--frames", "9"};
    const QString gifPath = m_dir.filePath(QStringLiteral("frames.gif"));
    // A trailing slash asks for a directory of PNG frames; neither png/ nor frames/ exists yet,
    // and the run has to make them.
    const QString pngDir = m_dir.filePath(QStringLiteral("png/frames/"));
    QCOMPARE(Run(item + QStringList{"-o", gifPath}).exitCode, 0);
    const Result result = Run(item + QStringList{"-o", pngDir});
    QCOMPARE(result.exitCode, 0);

    const QDir dir(pngDir);
    // Hidden entries are listed too, so a staging directory left behind, hidden or not, would make
    // the list differ.
    const QStringList names =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    QStringList expected;
    for (int i = 0; i < 9; ++i)
        expected << QStringLiteral("frame_%1.png").arg(i, 4, 10, QLatin1Char('0'));
    QCOMPARE(names, expected); // and no staging directory left behind
    const Gif gif = ReadGif(gifPath);
    QCOMPARE(gif.frames.size(), 9);
    // Each PNG equals its GIF frame pixel for pixel after the same conversion.
    for (int i = 0; i < 9; ++i)
        QCOMPARE(QImage(dir.filePath(names.at(i))).convertToFormat(QImage::Format_RGB32), gif.frames.at(i));

    // A pattern names the files itself.
    const QString pattern = m_dir.filePath(QStringLiteral("png/shot-%03d.png"));
    // %03d takes the frame index in three digits: shot-000.png to shot-008.png, and nothing for a
    // tenth frame.
    QCOMPARE(Run(item + QStringList{"-o", pattern}).exitCode, 0);
    QVERIFY(QFileInfo::exists(m_dir.filePath(QStringLiteral("png/shot-000.png"))));
    QVERIFY(QFileInfo::exists(m_dir.filePath(QStringLiteral("png/shot-008.png"))));
    QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("png/shot-009.png"))));
}

void tst_RenderCommand::optionsReachTheItem_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("expected"); // "key=value" of the saved item

    // row() adds a row; expected holds "key=value" strings keyed as SavedItem keys them.
    auto row = [](const char *name, const QStringList &arguments, const QStringList &expected) {
        QTest::newRow(name) << arguments << expected;
    };
    const QStringList text = {"--text", "Ab"};
    // Only --text given: these are the values of a new item; Color -1 is the signed 32-bit form of
    // 0xFFFFFFFF, opaque white.
    row("defaults of a new item", text,
        {"EffectType=0", "AnimationEffect=5", "AnimationSpeed=5", "HoldTime=50", "PlayTimes=1",
         "CheckNeonBg=1", "NeonEffect=1", "CheckDazzle=1", "CheckColorGradient=1", "Hollow=0", "Text=Ab",
         "FillImage=:/images/picture100.jpg", "TextAttribute.Color=-1",
         "TextAttribute.fontName=DejaVu Sans"});
    // "word" picks effect 4 by the start of its name; --speed 5 is stored as 9, and the 2.5 s hold
    // as 25 tenths.
    row("effect, speed, hold and plays",
        text + QStringList{"-e", "word", "--speed", "5", "--hold", "2.5", "--times", "3"},
        {"EffectType=0", "AnimationEffect=4", "AnimationSpeed=9", "HoldTime=25", "PlayTimes=3"});
    // A motion sets EffectType 1; "1/5" sets the motion's own speed to 1, while AnimationSpeed
    // keeps its default 5.
    row("continuous motion", text + QStringList{"--continuous", "Down", "--speed", "1/5"},
        {"EffectType=1", "ContinueStyle=3", "ContinueSpeed=1", "AnimationSpeed=5"});
    row("hollow", text + QStringList{"--hollow"}, {"Hollow=1"});
    // Gradient and picture fills exclude each other: choosing one clears the other's check.
    row("circular gradient", text + QStringList{"--gradient", "circular"},
        {"CheckDazzle=1", "CheckColorGradient=1", "CheckPictureFills=0", "ColorGradient=1"});
    row("built-in picture", text + QStringList{"--picture", "3"},
        {"CheckDazzle=1", "CheckPictureFills=1", "CheckColorGradient=0",
         "FillImage=:/images/picture300.jpg"});
    row("plain", text + QStringList{"--plain"}, {"CheckDazzle=0"});
    // A plain colour turns the fill off; red, 0xFFFF0000, is stored as the signed -65536.
    row("a colour shows plain", text + QStringList{"-c", "red"},
        {"CheckDazzle=0", "TextAttribute.Color=-65536"});
    // Under a gradient the colour is still stored, 0xFF00FF00 as -16711936, and the fill stays on.
    row("a colour under a gradient", text + QStringList{"-c", "#00ff00", "--gradient", "verbatim"},
        {"CheckDazzle=1", "ColorGradient=2", "TextAttribute.Color=-16711936"});
    // A neon given by name resolves to 29, written to both NeonEffect and NeonBox.
    row("neon by name", text + QStringList{"--neon", "lucky"},
        {"CheckNeonBg=1", "NeonEffect=29", "NeonBox=29"});
    row("no neon", text + QStringList{"--no-neon"}, {"CheckNeonBg=0"});
    // The family is matched whatever its case and stored in the family's own spelling.
    row("character format",
        text + QStringList{"-f", "dejavu serif", "--font-size", "20", "-b", "-i", "-u", "--interval", "3"},
        {"TextAttribute.fontName=DejaVu Serif", "TextAttribute.fontSize=20", "TextAttribute.bold=1",
         "TextAttribute.italic=1", "TextAttribute.underline=1", "IntervalSpace=3"});
    // The <b> markup leaves the plain text and reaches the first TextAttribute record, the one
    // SavedItem reads.
    row("rich text", {"--html", "<b>Bold</b> text", "--font-size", "12"},
        {"Text=Bold text", "TextAttribute.bold=1", "TextAttribute.fontSize=12"});
    // A colour from the markup turns the fill off just as -c red does.
    row("rich text shows its own colours", {"--html", "<span style=\"color:#ff0000\">R</span>G"},
        {"CheckDazzle=0", "TextAttribute.Color=-65536"});
    row("rich text keeps its own size", {"--html", "<span style=\"font-size:13pt\">Ab</span>"},
        {"TextAttribute.fontSize=13"});
    // The newline is dropped, not turned into a space.
    row("line breaks are taken out", {"--text", "two\nlines"}, {"Text=twolines"});
    // Left is the layout of a program without the key: it stays unwritten.
    row("aligned left", text + QStringList{"--align", "left"}, {"TextAlign="});
    row("centred", text + QStringList{"--align", "center"}, {"TextAlign=1"});
    row("aligned right", text + QStringList{"--align", "Right"}, {"TextAlign=2"});
    // Twelve points are sixteen pixels with either Qt: a W of DejaVu Sans 16 wide, its line 15 + 4.
    row("points at 96 per inch", {"--text", "W", "-f", "DejaVu Sans", "--font-size", "12"},
        {"TextWidth.text_width=16", "TextHeight.text_height=19"});
}

void tst_RenderCommand::optionsReachTheItem()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, expected);
    const QString program = m_dir.filePath(QStringLiteral("options.xml"));
    // Removing the previous row's file keeps SavedItem from reading an old program if this save
    // fails.
    QFile::remove(program);
    const Result result = Run(arguments + QStringList{"--save-program", program});
    QCOMPARE(result.exitCode, 0);
    // Standard output stays empty, so no render summary was printed.
    QVERIFY(result.out.isEmpty()); // saving alone renders nothing
    const QMap<QString, QString> item = SavedItem(program);
    for (const QString &pair : qAsConst(expected)) {
        const QString key = pair.section(QLatin1Char('='), 0, 0);
        // Comparing the whole "key=value" puts the key, the expected value and the saved one into
        // a failure message.
        QCOMPARE(key + QLatin1Char('=') + item.value(key), pair);
    }
}

void tst_RenderCommand::defaultSizeIsTheLargestThatFits_data()
{
    QTest::addColumn<QStringList>("item");
    QTest::addColumn<bool>("wide"); // the width bounds the size, else the height

    // A short text grows until its line no longer fits the height; a longer one until it would
    // need a second page. (The sizes come from the command, whose screen decides pixels.)
    QTest::newRow("short text, wave") << QStringList{"-t", "Ab", "-a", "160x40"} << false;
    // No -a: the area is the default 256x64, which the parsing below assumes.
    QTest::newRow("Hello LED, word for word")
        << QStringList{"-t", "Hello LED", "-e", "word for word"} << true;
    QTest::newRow("OPEN 24/7, wave") << QStringList{"-t", "OPEN 24/7", "-e", "wave", "-a", "128x32"} << true;
    // Rich text that sizes none of its characters is fitted as plain text is.
    QTest::newRow("rich text, wave") << QStringList{"--html",
                                                    "<span style=\"color:#ff0000\">Plain</span> words", "-a",
                                                    "128x32"}
                                     << true;
}

void tst_RenderCommand::defaultSizeIsTheLargestThatFits()
{
    QFETCH(QStringList, item);
    QFETCH(bool, wide);
    const QString program = m_dir.filePath(QStringLiteral("size.xml"));
    // No --font-size: the command picks the size and reports it on standard error.
    const Result fitted = Run(item + QStringList{"--save-program", program});
    QCOMPARE(fitted.exitCode, 0);
    // The points are read back from the first character record and must match the note.
    const int points = SavedItem(program).value(QStringLiteral("TextAttribute.fontSize")).toInt();
    QVERIFY(points > 9 && points < 100);
    QVERIFY2(fitted.err.contains(
                 QStringLiteral("the text plays on 1 page at %1 points, the largest size").arg(points)),
             qPrintable(fitted.err));
    // Width and height come from the -a value, "160x40" giving 160 and 40, or from the default
    // 256x64.
    const int areaWidth =
        item.contains(QLatin1String("-a"))
            ? item.at(item.indexOf(QLatin1String("-a")) + 1).section(QLatin1Char('x'), 0, 0).toInt()
            : 256;
    const int areaHeight =
        item.contains(QLatin1String("-a"))
            ? item.at(item.indexOf(QLatin1String("-a")) + 1).section(QLatin1Char('x'), 1, 1).toInt()
            : 64;
    QPair<QVector<int>, QVector<int>> metrics = SavedMetrics(program);
    // At the chosen size the characters' widths add up to no more than the area's width, and the
    // first line's height fits its height.
    QVERIFY(std::accumulate(metrics.first.cbegin(), metrics.first.cend(), 0) <= areaWidth);
    QVERIFY(metrics.second.first() <= areaHeight);

    // One point more must break the bound that set the size: for a wide row the width, with a
    // second page, otherwise the height.
    const Result larger =
        Run(item + QStringList{"--font-size", QString::number(points + 1), "--save-program", program});
    QCOMPARE(larger.exitCode, 0);
    metrics = SavedMetrics(program);
    if (wide) {
        QVERIFY(std::accumulate(metrics.first.cbegin(), metrics.first.cend(), 0) > areaWidth);
        QVERIFY2(larger.err.contains(QLatin1String("the text plays on 2 pages")), qPrintable(larger.err));
    } else {
        QVERIFY(metrics.second.first() > areaHeight);
    }
}

void tst_RenderCommand::defaultTextPlaysOnOnePageInside_data()
{
    QTest::addColumn<QStringList>("item");
    QTest::addColumn<QSize>("area");

    QTest::newRow("Hello LED, word for word")
        << QStringList{"-t", "Hello LED", "-e", "word for word"} << QSize(256, 64);
    QTest::newRow("OPEN 24/7, red, wave")
        << QStringList{"-t", "OPEN 24/7", "-c", "red", "-e", "wave", "-a", "128x32"} << QSize(128, 32);
}

void tst_RenderCommand::defaultTextPlaysOnOnePageInside()
{
    QFETCH(QStringList, item);
    QFETCH(QSize, area);
    // Played as the command plays it by default (once, its whole duration), on black so that the
    // letters are what is lit.
    const QString dir = m_dir.filePath(QStringLiteral("inside-%1/").arg(QTest::currentDataTag()));
    // No --frames or --seconds, so the whole play is written as PNGs into a directory named after
    // the row.
    const Result result = Run(item + QStringList{"--no-neon", "-o", dir});
    QCOMPARE(result.exitCode, 0);
    // The note must say one page.
    QVERIFY2(result.err.contains(QLatin1String("the text plays on 1 page")), qPrintable(result.err));
    const QVector<QImage> frames = RenderRun::PngFrames(dir);
    // More than 20 frames: an animation, not a still.
    QVERIFY(frames.size() > 20);
    // The last frames hold the whole text at rest.
    const QImage &rest = frames.last();
    // The PNGs keep the area's size.
    QCOMPARE(rest.size(), area);
    const QVector<int> restInk = ColumnInk(rest);

    // The row's effect decides the check: word for word only adds letters, the wave moves them.
    if (item.contains(QLatin1String("word for word"))) {
        // Letters only come: each frame shows what the one before showed and more, so no second
        // page replaces the first, and no letter touches the top or bottom row.
        for (int i = 0; i < frames.size(); ++i) {
            const QImage &frame = frames.at(i);
            for (int y = 0; y < area.height(); ++y) {
                for (int x = 0; x < area.width(); ++x) {
                    const bool lit = RenderRun::Lit(frame.pixel(x, y));
                    // Rows 0 and height - 1 stay dark in every frame.
                    QVERIFY2(!lit || (y > 0 && y < area.height() - 1), qPrintable(QString::number(i)));
                    // A pixel lit in the frame before must stay lit: each frame only adds.
                    if (i > 0 && RenderRun::Lit(frames.at(i - 1).pixel(x, y)))
                        QVERIFY2(lit,
                                 qPrintable(QStringLiteral("frame %1 lost (%2, %3)").arg(i).arg(x).arg(y)));
                }
            }
        }
        // Eight letters, each its own run of lit columns.
        int runs = 0;
        // A run starts at a lit column after a dark one or at x = 0; "Hello LED" has eight
        // letters, and the space adds no run.
        for (int x = 0; x < area.width(); ++x)
            runs += restInk.at(x) > 0 && (x == 0 || restInk.at(x - 1) == 0) ? 1 : 0;
        QCOMPARE(runs, 8);
        return;
    }

    // The wave moves whole letters up and down: in every frame every column holds all the ink it
    // holds at rest, so every letter is there, whole. The wave's lowest point puts the baseline on
    // the bottom edge whatever the size, so a letter that hangs below its baseline ("/") dips out
    // there; its columns are left out.
    QVector<int> baselines(area.width(), -1);
    // For each column of the rest frame, its lowest lit row, or -1 when it is empty.
    for (int x = 0; x < area.width(); ++x) {
        for (int y = area.height() - 1; y >= 0 && baselines[x] < 0; --y) {
            if (RenderRun::Lit(rest.pixel(x, y)))
                baselines[x] = y;
        }
    }
    // Counts how many columns end on each row.
    QMap<int, int> bottoms;
    for (int bottom : qAsConst(baselines)) {
        if (bottom >= 0)
            ++bottoms[bottom];
    }
    // The row most columns end on is the baseline; strict > keeps the smaller row number on a tie,
    // and an empty map leaves 0.
    int baseline = 0;
    for (auto it = bottoms.cbegin(); it != bottoms.cend(); ++it) {
        if (it.value() > bottoms.value(baseline))
            baseline = it.key();
    }
    // Columns ending below it hold a descender, such as the slash of "24/7".
    int hanging = 0;
    for (int x = 0; x < area.width(); ++x)
        hanging += baselines.at(x) > baseline ? 1 : 0;
    // At 128 pixels wide, fewer than 8 such columns.
    QVERIFY(hanging < area.width() / 16); // the slash only
    for (int i = 0; i < frames.size(); ++i) {
        const QVector<int> ink = ColumnInk(frames.at(i));
        for (int x = 0; x < area.width(); ++x) {
            // Every other column, empty ones included, must hold exactly its rest ink in every
            // frame, so no ink appears where the rest frame has none and no letter is cut.
            if (baselines.at(x) <= baseline)
                QVERIFY2(ink.at(x) == restInk.at(x),
                         qPrintable(QStringLiteral("frame %1, column %2").arg(i).arg(x)));
        }
        // The top row is never lit, even at the wave's highest point.
        for (int x = 0; x < area.width(); ++x)
            QVERIFY(!RenderRun::Lit(frames.at(i).pixel(x, 0)));
    }
}

void tst_RenderCommand::aLongTextToldItsPages()
{
    // Too long for one page even at 9 points: the text keeps a size whose line fits the height,
    // and the command says where its pages break.
    const QString text =
        QStringLiteral("Fresh bread and cakes every morning from six, coffee to go, sandwiches made "
                       "to order, cakes for birthdays and weddings, and our famous apple store pie.");
    const QString program = m_dir.filePath(QStringLiteral("long.xml"));
    // Effect 0 on 128x32 with the program saved, so the size and the metrics can be read back.
    const Result result = Run({"-t", text, "-a", "128x32", "-e", "0", "--save-program", program});
    QCOMPARE(result.exitCode, 0);
    // The note ends standard error; capture 1 is the page count, 2 the points, 3 the text with a
    // bar at each break.
    const QRegularExpressionMatch told =
        QRegularExpression(
            QStringLiteral("the text plays on (\\d+) pages at (\\d+) points, a size whose line fits the "
                           "area's height.*; the pages break at \"(.*)\"\n$"))
            .match(result.err);
    QVERIFY2(told.hasMatch(), qPrintable(result.err));
    // Taking the bars out gives the text back: the breaks drop no character.
    QCOMPARE(told.captured(3).remove(QLatin1Char('|')), text);
    // One page more than bars: two bars, three pages.
    QCOMPARE(told.captured(3).count(QLatin1Char('|')) + 1, told.captured(1).toInt());
    QCOMPARE(SavedItem(program).value(QStringLiteral("TextAttribute.fontSize")), told.captured(2));
    // Each page fits the area.
    const QVector<int> widths = SavedMetrics(program).first;
    int character = 0;
    for (const QString &page : told.captured(3).split(QLatin1Char('|'))) {
        int width = 0;
        for (int i = 0; i < page.size(); ++i)
            width += widths.at(character++);
        // Each page's widths add up to no more than 128.
        QVERIFY(width <= 128);
    }
}

void tst_RenderCommand::listEffectsDescribesEveryChoice()
{
    const Result result = Run({"--list-effects"});
    QCOMPARE(result.exitCode, 0);
    const QStringList lines = result.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // One heading, the 30 entrance effects, a second heading and the 4 motions: 36 lines.
    QCOMPARE(lines.size(), 1 + 30 + 1 + 4);
    // Number, the stored name unchanged, then one sentence on what the viewer sees.
    const QRegularExpression entry(QStringLiteral("^ *(\\d+)  (.+?) {2,}([A-Z][^.]+\\.)$"));
    QStringList names;
    for (const QString &line : lines) {
        // Headings end in a colon and are skipped.
        if (line.endsWith(QLatin1Char(':')))
            continue;
        const QRegularExpressionMatch m = entry.match(line);
        QVERIFY2(m.hasMatch(), qPrintable(line));
        names << m.captured(2).trimmed();
    }
    // names holds effects 0 to 29, then the motions, so index 29 is the last effect and 30 the
    // first motion.
    QCOMPARE(names.first(), QStringLiteral("Flying in from left"));
    QCOMPARE(names.at(29), QStringLiteral("Shake"));
    QCOMPARE(names.at(30), QStringLiteral("Left Shift"));
}

void tst_RenderCommand::descriptionsNameTheDirectionOfTheMotion_data()
{
    QTest::addColumn<QStringList>("item");
    QTest::addColumn<QString>("words"); // what the description says
    QTest::addColumn<int>("dx");        // the way the lit pixels move: -1, 0 or 1; 2: not told
    QTest::addColumn<int>("dy");

    // A single letter, so the ink centre follows that letter alone.
    const QStringList letter = {"-t", "W", "--font-size", "12"};
    auto row = [&](const char *name, const QStringList &item, const char *words, int dx, int dy) {
        QTest::newRow(name) << item << QString::fromLatin1(words) << dx << dy;
    };
    row("Flying in from left", letter + QStringList{"-e", "0"}, "at the right edge and slide left", -1, 0);
    row("Flying in from right", letter + QStringList{"-e", "1"},
        "at the left edge, last letter first, and slide right", 1, 0);
    row("Flying in from top", letter + QStringList{"-e", "2"}, "rise one by one from below the bottom edge",
        0, -1);
    row("Flying in from bottom", letter + QStringList{"-e", "3"}, "drop one by one from the top edge", 0, 1);
    // A rolling letter turns about its middle, so its lit part also rises and falls.
    row("Rotating roll", letter + QStringList{"-e", "12"}, "rolls in from the right edge and moves left", -1,
        2);
    row("In turn drop", letter + QStringList{"-e", "16"}, "drop one after another from the top edge", 0, 1);
    row("Amplifier in turn falls", letter + QStringList{"-e", "18"},
        "from the top right corner, down and left", -1, 1);
    row("Diagonal panning", letter + QStringList{"-e", "22"}, "from the top right corner, down and left", -1,
        1);
    // The motions move a whole line as one band.
    const QStringList line = {"-t", "Moving text", "--font-size", "12"};
    row("Left Shift", line + QStringList{"--continuous", "left"}, "scrolls from right to left", -1, 0);
    row("Right Shift", line + QStringList{"--continuous", "right"}, "scrolls from left to right", 1, 0);
    row("Up Shift", line + QStringList{"--continuous", "up"}, "scroll upwards", 0, -1);
    row("Down Shift", line + QStringList{"--continuous", "down"}, "scroll downwards", 0, 1);
}

void tst_RenderCommand::descriptionsNameTheDirectionOfTheMotion()
{
    QFETCH(QStringList, item);
    QFETCH(QString, words);
    QFETCH(int, dx);
    QFETCH(int, dy);
    const Result listed = Run({"--list-effects"});
    // The row's tag is the stored name, looked up in the list.
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    // The name must follow two spaces and precede two or more; escaping keeps its characters
    // literal, and MultilineOption lets $ end each line.
    const QRegularExpressionMatch described =
        QRegularExpression(QStringLiteral("  %1  +(.*)$").arg(QRegularExpression::escape(name)),
                           QRegularExpression::MultilineOption)
            .match(listed.out);
    QVERIFY2(described.hasMatch() && described.captured(1).contains(words), qPrintable(listed.out));

    // Early frames at the fastest speed, while the first letter or the band is on its way: enough
    // of them for a diagonal slope of one pixel in five to show.
    const QString dir =
        m_dir.filePath(QStringLiteral("direction-%1/").arg(name).replace(QLatin1Char(' '), QLatin1Char('-')));
    // Ten frames at speed 5, white, no neon: lit pixels are the moving text alone.
    QCOMPARE(Run(item + QStringList{"--speed", "5", "-c", "white", "--no-neon", "-a", "96x48", "--frames",
                                    "10", "-o", dir})
                 .exitCode,
             0);
    const QVector<QImage> frames = RenderRun::PngFrames(dir);
    QCOMPARE(frames.size(), 10);
    QVector<QPointF> centres;
    for (const QImage &frame : frames) {
        // Blank frames give no centre, since InkCentre would put them at (0, 0).
        if (LitPixels(frame, frame.rect()) > 0)
            centres << InkCentre(frame);
    }
    // At least three frames with ink, so the first and last centres lie apart in time.
    QVERIFY(centres.size() >= 3);
    const QPointF moved = centres.last() - centres.first();
    // A shift of more than 2 pixels counts: -7.5 gives -1, 1.2 gives 0; y grows downwards, so
    // rising is -1.
    const auto way = [](double d) { return d > 2 ? 1 : d < -2 ? -1 : 0; };
    if (dx != 2)
        QCOMPARE(way(moved.x()), dx);
    if (dy != 2)
        QCOMPARE(way(moved.y()), dy);
}

// Each row is a set of refused arguments and a text the error line must hold; @ stands for the
// row's temporary directory.
void tst_RenderCommand::errorsLeaveNothingBehind_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("named"); // what the error line must name

    const QStringList text = {"--text", "AB"};
    auto row = [](const char *name, const QStringList &arguments, const char *named) {
        QTest::newRow(name) << arguments << QString::fromUtf8(named);
    };
    row("unknown option", {"--bogus"}, "bogus");
    row("stray argument", text + QStringList{"stray"}, "stray");
    // --text comes last, with no value after it.
    row("missing value", {"--out", "@/result.gif", "--text"}, "--text");
    row("unknown effect name", text + QStringList{"--effect", "sparkle"}, "sparkle");
    row("effect out of range", text + QStringList{"--effect", "30"}, "30");
    row("ambiguous effect", text + QStringList{"--effect", "fly"}, "fly");
    row("unknown motion", text + QStringList{"--continuous", "sideways"}, "sideways");
    row("effect and motion", text + QStringList{"--effect", "1", "--continuous", "up"}, "--continuous");
    row("neon out of range", text + QStringList{"--neon", "49"}, "49");
    row("unknown neon", text + QStringList{"--neon", "disco"}, "disco");
    row("bad speed", text + QStringList{"--speed", "7/3"}, "7/3");
    row("unknown alignment", text + QStringList{"--align", "middle"}, "middle");
    row("bad area", text + QStringList{"--area", "0x32"}, "0x32");
    row("area without size", text + QStringList{"--area", "wide"}, "wide");
    row("negative hold", text + QStringList{"--hold", "-1"}, "-1");
    row("play count 100", text + QStringList{"--times", "100"}, "100");
    row("font size 8", text + QStringList{"--font-size", "8"}, "8");
    row("unknown font", text + QStringList{"--font", "No Such Family"}, "No Such Family");
    row("interval 100", text + QStringList{"--interval", "100"}, "100");
    row("unknown colour", text + QStringList{"--color", "blurple"}, "blurple");
    row("unknown gradient", text + QStringList{"--gradient", "diagonal"}, "diagonal");
    row("two fills", text + QStringList{"--gradient", "linear", "--picture", "2"}, "--picture");
    row("picture 5", text + QStringList{"--picture", "5"}, "5");
    row("missing picture", text + QStringList{"--picture", "@/missing.png"}, "missing.png");
    row("picture that is no picture", text + QStringList{"--picture", "@/notes.txt"}, "notes.txt");
    row("no frames", text + QStringList{"--frames", "0"}, "--frames");
    row("no time", text + QStringList{"--seconds", "0"}, "--seconds");
    row("frames and seconds", text + QStringList{"--frames", "3", "--seconds", "1"}, "--seconds");
    row("blank text", {"--text", "  "}, "--text");
    // 257 characters, one past the limit the message names.
    row("text too long", {"--text", QString(257, QLatin1Char('x'))}, "256");
    row("text and html", text + QStringList{"--html", "<b>AB</b>"}, "--html");
    row("item option without text", {"--effect", "4"}, "--effect");
    row("missing program", {"--program", "@/missing.xml"}, "missing.xml");
    row("damaged program", {"--program", "@/notes.txt"}, "notes.txt");
    row("program and text", text + QStringList{"--program", "@/notes.txt"}, "--program");
    // notes.txt is a file, so a path through it fails, and the message names the part that is no
    // directory.
    row("unwritable GIF", text + QStringList{"--out", "@/notes.txt/out.gif"}, "@/notes.txt: Not a directory");
    row("unwritable PNG directory", text + QStringList{"--out", "@/notes.txt/frames/"},
        "@/notes.txt/frames: Not a directory");
    row("unknown GIF size", text + QStringList{"--gif-size", "tiny"}, "tiny");
    // --gif-size small with a WebP output is refused, and the message names the output file.
    row("small GIF size for a WebP", text + QStringList{"--gif-size", "small", "--out", "@/out.webp"},
        "out.webp");
    row("unknown output format", text + QStringList{"--out", "@/out.txt"}, "out.txt");
    row("PNG without pattern", text + QStringList{"--out", "@/out.png"}, "out.png");
    row("pattern with two numbers", text + QStringList{"--out", "@/f%d-%d.png"}, "f%d-%d.png");
    row("unwritable program file", text + QStringList{"--save-program", "@/notes.txt/p.xml"}, "p.xml");
    row("unwritable export directory", text + QStringList{"--export", "@/notes.txt/export"}, "export");
}

void tst_RenderCommand::errorsLeaveNothingBehind()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, named);
    // A fresh directory per row, so anything the refused run wrote shows below.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The fixture: a text file that is neither a picture nor a program.
    QFile notes(dir.filePath(QStringLiteral("notes.txt")));
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.write("not a picture, not a program\n");
    notes.close();

    for (QString &argument : arguments)
        argument.replace(QLatin1Char('@'), dir.path());
    // Rows without --out still get one inside the directory, so output written despite the error
    // would be found.
    if (!arguments.contains(QLatin1String("--out")))
        arguments << "--out" << dir.filePath(QStringLiteral("result.gif"));
    // Run in the directory so relative paths point into it as well.
    const Result result = Run(arguments, dir.path());

    // Exit code 2, nothing on standard output and exactly one error line.
    QCOMPARE(result.exitCode, 2);
    QVERIFY(result.out.isEmpty());
    const QString line = result.err.trimmed();
    QVERIFY2(!line.isEmpty() && !line.contains(QLatin1Char('\n')), qPrintable(result.err));
    QVERIFY2(line.startsWith(QLatin1String("animtext-render: ")), qPrintable(line));
    // named may hold @ too, replaced the same way.
    QVERIFY2(line.contains(named.replace(QLatin1Char('@'), dir.path())), qPrintable(line));
    // One style for every message, Qt's own among them: lower case after the program's name, no
    // full stop.
    const QString message = line.mid(int(qstrlen("animtext-render: ")));
    QVERIFY2(!message.at(0).isUpper() && !message.endsWith(QLatin1Char('.')), qPrintable(line));
    // Nothing was written: the directory holds the fixture only.
    const QStringList left =
        QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    // Only notes.txt is left: no output, no partial file, no empty directory.
    QCOMPARE(left, QStringList{QStringLiteral("notes.txt")});
}

void tst_RenderCommand::interruptionDropsTheOutput()
{
#if defined(Q_OS_UNIX)
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString frames = dir.filePath(QStringLiteral("frames"));
    QProcess process;
    process.setWorkingDirectory(dir.path());
    // A ten-minute continuous render into a PNG directory, long enough to be interrupted mid-run.
    process.start(QStringLiteral(ANIMTEXT_RENDER_PATH),
                  {"-t", "A long render", "--continuous", "left", "-a", "256x64", "--seconds", "600", "-o",
                   frames + QLatin1Char('/')});
    QVERIFY(process.waitForStarted());
    // Once frames are being written, Ctrl-C.
    const auto writing = [&] {
        // The frames go first into a subdirectory of frames; once it holds a file, writing has
        // begun.
        const QFileInfoList staging =
            QDir(frames).entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
        return !staging.isEmpty() && !QDir(staging.first().filePath()).entryList(QDir::Files).isEmpty();
    };
    // Polls for that, for up to 30 s.
    QTRY_VERIFY_WITH_TIMEOUT(writing(), 30000);
    // SIGINT, the signal Ctrl-C sends in a terminal.
    QCOMPARE(::kill(pid_t(process.processId()), SIGINT), 0);
    QVERIFY(process.waitForFinished(30000));
    // NormalExit: the program catches the signal and exits itself, with 128 + the signal number,
    // 130 where SIGINT is 2.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 128 + SIGINT);
    const QString error = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    // One line on standard error.
    QVERIFY2(error.startsWith(QLatin1String("animtext-render: interrupted")) &&
                 !error.contains(QLatin1Char('\n')),
             qPrintable(error));
    // The directory it made for the frames went with them.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
#else
    QSKIP("needs POSIX signals");
#endif
}

void tst_RenderCommand::interruptionEndsALongStart()
{
#if defined(Q_OS_UNIX)
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // One area whose item starts slowly: 256 distinct dense CJK characters at 100 points, hollow,
    // with a stroke and the Stereo shadow, every one of them decorated when the item starts.
    QString text;
    // 256 consecutive code points, one character each.
    for (int k = 0; k < 256; ++k)
        text += QChar(0x9e80 + k);
    const QString single = dir.filePath(QStringLiteral("single.roprog"));
    // The single-area program is saved quietly; only its file is used.
    const RenderRun::Result saved =
        RenderRun::Run({"-t", text, "-f", "WenQuanYi Micro Hei", "--font-size", "100", "--hollow", "--stroke",
                        "yellow", "--shadow", "3", "-a", "512x256", "--save-program", single, "-q"},
                       dir.path());
    QCOMPARE(saved.exitCode, 0);
    QElapsedTimer clock;
    clock.start();
    // Rendering one frame of it times one start of the item.
    const RenderRun::Result once = RenderRun::Run(
        {"-p", single, "--frames", "1", "-o", dir.filePath(QStringLiteral("once.gif")), "-q"}, dir.path());
    QCOMPARE(once.exitCode, 0);
    const qint64 oneStartMs = clock.elapsed();

    // The same area sixteen times, one under the other: the first frame waits for sixteen such starts.
    QFile file(single);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString program = QString::fromUtf8(file.readAll());
    file.close();
    // From the first Area node to the program's closing tag: everything between is the area text
    // copied.
    const int begin = int(program.indexOf(QLatin1String("<node type=\"Area\"")));
    const int end = int(program.lastIndexOf(QLatin1String("</node>"))); // the program's own
    QVERIFY(begin > 0 && end > begin);
    const QString area = program.mid(begin, end - begin);
    QString areas;
    for (int k = 0; k < 16; ++k)
        areas += QString(area).replace(QLatin1String("y=\"0\""), QStringLiteral("y=\"%1\"").arg(256 * k));
    const QString many = dir.filePath(QStringLiteral("many.roprog"));
    QFile out(many);
    QVERIFY(out.open(QIODevice::WriteOnly));
    // The program's head, the sixteen areas, then its closing tags.
    out.write((program.left(begin) + areas + program.mid(end)).toUtf8());
    out.close();

    const QString frames = dir.filePath(QStringLiteral("frames"));
    QProcess process;
    process.setWorkingDirectory(dir.path());
    process.start(QStringLiteral(ANIMTEXT_RENDER_PATH),
                  {"-p", many, "--frames", "1", "-o", frames + QLatin1Char('/')});
    QVERIFY(process.waitForStarted());
    // The frames' directory is made just before the first start; a moment later the starts are under way.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(frames), 60000);
    // Then half of one start, at most 1 s, so the signal comes while the starts run.
    QTest::qWait(int(qMin<qint64>(oneStartMs / 2, 1000)));
    // A run already over would make the timing below meaningless.
    QVERIFY2(process.state() == QProcess::Running, "the starts ended before the signal");
    clock.restart();
    // SIGTERM this time.
    QCOMPARE(::kill(pid_t(process.processId()), SIGTERM), 0);
    QVERIFY(process.waitForFinished(120000));
    const qint64 afterSignalMs = clock.elapsed();
    // Sixteen starts take about sixteen times one; the signal ends the run within a small part of that.
    QVERIFY2(
        afterSignalMs < 4 * oneStartMs + 1000,
        qPrintable(
            QStringLiteral("%1 ms after the signal; one start %2 ms").arg(afterSignalMs).arg(oneStartMs)));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    // 128 + SIGTERM, 143 where SIGTERM is 15.
    QCOMPARE(process.exitCode(), 128 + SIGTERM);
    const QString error = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    QVERIFY2(error.startsWith(QLatin1String("animtext-render: interrupted")) &&
                 !error.contains(QLatin1Char('\n')),
             qPrintable(error));
    // The frames directory is gone.
    QVERIFY(!QFileInfo::exists(frames));
#else
    QSKIP("needs POSIX signals");
#endif
}

void tst_RenderCommand::areaSizesAsFilesTakeThem_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("reason"); // empty: taken
    // One side may reach 16384 while the area stays within 16777216 pixels.
    QTest::newRow("a long, thin ticker") << QSize(16384, 1) << QString();
    // 4097 high is taken: there is no side limit of 4096.
    QTest::newRow("1x4097") << QSize(1, 4097) << QString();
    // 4096 x 4096 is exactly 16777216 pixels, the largest taken.
    QTest::newRow("4096x4096") << QSize(4096, 4096) << QString();
    QTest::newRow("a side too long") << QSize(16385, 1) << QStringLiteral("out of range");
    // 4097 x 4096 = 16781312 pixels, over the limit though neither side passes 16384.
    QTest::newRow("too many pixels") << QSize(4097, 4096) << QStringLiteral("more than 16777216 pixels");
}

void tst_RenderCommand::areaSizesAsFilesTakeThem()
{
    QFETCH(QSize, size);
    QFETCH(QString, reason);
    const QString area = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    const QString saved = m_dir.filePath(QStringLiteral("area.roprog"));
    QFile::remove(saved);
    // The size given as -a.
    const Result option = Run({"-t", "A", "-a", area, "--save-program", saved});
    // The same size in a file, read back by --program.
    const QString file = m_dir.filePath(QStringLiteral("sized.roprog"));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // A minimal program: one empty area of the size.
    out.write(QStringLiteral(
                  "<?xml version=\"1.0\"?><RoProgramFile version=\"1\"><node type=\"Program\" name=\"P\">"
                  "<node type=\"Area\" name=\"A\" x=\"0\" y=\"0\" width=\"%1\" height=\"%2\"/>"
                  "</node></RoProgramFile>")
                  .arg(size.width())
                  .arg(size.height())
                  .toUtf8());
    out.close();
    // The same size read from a file.
    const Result program = Run({"-p", file, "--print-duration"});
    if (reason.isEmpty()) {
        // A taken size: both paths succeed, and the option's save made a file.
        QCOMPARE(option.exitCode, 0);
        QVERIFY(QFileInfo::exists(saved));
        QCOMPARE(program.exitCode, 0);
        return;
    }
    QCOMPARE(option.exitCode, 2);
    QCOMPARE(program.exitCode, 2);
    // One line each, with the same reason after what it is about.
    const QString optionLine = option.err.trimmed();
    const QString programLine = program.err.trimmed();
    // The option's line names --area; the reason after it is what the program's line is compared
    // with.
    QVERIFY2(optionLine.startsWith(QLatin1String("animtext-render: --area: ")), qPrintable(optionLine));
    const QString optionReason = optionLine.mid(int(qstrlen("animtext-render: --area: ")));
    QVERIFY2(optionReason.contains(reason), qPrintable(optionLine));
    // The program's line may name its source first, but must end with the same reason on one line.
    QVERIFY2(programLine.endsWith(QLatin1String(": ") + optionReason) &&
                 !programLine.contains(QLatin1Char('\n')),
             qPrintable(programLine));
}

void tst_RenderCommand::exportListsHashNamedCopies()
{
    const QString exportDir = m_dir.filePath(QStringLiteral("export"));
    // Picture 1 and neon 29 give files to export.
    const Result result = Run({"-t", "Export", "--picture", "1", "--neon", "29", "--export", exportDir});
    QCOMPARE(result.exitCode, 0);
    // No out directory in m_dir: the default output was not written.
    QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("out")))); // an export alone renders nothing

    const QStringList lines = result.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 4); // the two outline files, the fill picture and the neon GIF
    QStringList suffixes;
    QStringList kinds;
    for (const QString &line : lines) {
        // Item, kind and path, separated by tabs.
        const QStringList fields = line.split(QLatin1Char('\t'));
        QCOMPARE(fields.size(), 3);
        QCOMPARE(fields.at(0), QStringLiteral("Animation1"));
        kinds << fields.at(1);
        const QFileInfo file(fields.at(2));
        // Every copy lands directly in the export directory.
        QCOMPARE(file.absolutePath(), QDir(exportDir).absolutePath());
        // Every copy, the built-in picture's too, is a regular file its owner can write.
        QVERIFY(file.isFile() && !file.isSymLink());
        QVERIFY2(file.permission(QFileDevice::WriteOwner), qPrintable(file.filePath()));
        QFile content(file.filePath());
        QVERIFY(content.open(QIODevice::ReadOnly));
        const QByteArray bytes = content.readAll();
        QVERIFY(!bytes.isEmpty());
        // The base name is the MD5 of the content in hex, so the name follows from the bytes.
        QCOMPARE(file.completeBaseName(),
                 QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex()));
        suffixes << file.suffix();
    }
    // The lines come in a fixed order: outlines, descents, fill picture, neon GIF.
    QCOMPARE(suffixes, (QStringList{"bin", "bin", "jpg", "gif"}));
    QCOMPARE(kinds, (QStringList{"outlines", "descents", "fill picture", "neon GIF"}));
    // The fill picture's copy is an image Qt can read.
    QVERIFY(QImageReader(lines.at(2).section(QLatin1Char('\t'), 2)).canRead());
}

void tst_RenderCommand::savedProgramPlaysTheSame()
{
    // Random-looking neon backgrounds start from the same seed: one program, one recording.
    const QString program = m_dir.filePath(QStringLiteral("saved.xml"));
    const QString first = m_dir.filePath(QStringLiteral("first.gif"));
    const QString second = m_dir.filePath(QStringLiteral("second.gif"));
    // The program is saved and rendered in one run.
    const Result saved = Run({"-q",
                              "-t",
                              "Round trip",
                              "--continuous",
                              "right",
                              "--speed",
                              "3",
                              "--picture",
                              "3",
                              "--neon",
                              "random fireworks",
                              "-a",
                              "120x30",
                              "--seconds",
                              "1.5",
                              "--print-duration",
                              "--save-program",
                              program,
                              "-o",
                              first});
    QCOMPARE(saved.exitCode, 0);
    // The saved program played for the same time.
    const Result played = Run({"-q", "-p", program, "--seconds", "1.5", "--print-duration", "-o", second});
    QCOMPARE(played.exitCode, 0);
    // Both runs report the same durations.
    QCOMPARE(played.out, saved.out);

    QFile a(first);
    QFile b(second);
    QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    // The GIFs must be equal byte for byte, neon background included.
    QCOMPARE(a.readAll(), b.readAll());
    const Gif gif = ReadGif(second);
    QCOMPARE(gif.size, QSize(120, 30));
    QCOMPARE(gif.frames.size(), 45); // 45 ticks of 33 ms; the 15 ms left join the last one
}

void tst_RenderCommand::alignedLineRestsWhereAsked_data()
{
    QTest::addColumn<QString>("align");
    QTest::addColumn<QString>("text");
    // Three alignments, each with a left-to-right Latin line and a right-to-left Arabic one, so
    // alignment is checked apart from writing direction.
    for (const char *align : {"left", "center", "right"}) {
        QTest::addRow("Latin %s", align) << QString::fromLatin1(align) << QStringLiteral("Hi");
        QTest::addRow("Arabic %s", align) << QString::fromLatin1(align) << QStringLiteral("سلام");
    }
}

void tst_RenderCommand::alignedLineRestsWhereAsked()
{
    QFETCH(QString, align);
    QFETCH(QString, text);
    const QString program = m_dir.filePath(QStringLiteral("aligned.xml"));
    const QString frames = m_dir.filePath(QStringLiteral("aligned/"));
    const QString again = m_dir.filePath(QStringLiteral("aligned-again/"));
    // The rows share these directories, so each is cleared first.
    QDir(frames).removeRecursively();
    QDir(again).removeRecursively();
    // Word for word at speed 5 with a half-second hold, white on black, 12 points in 96x32.
    const QStringList item = {"-q",          "-t",     text,  "-e",    "word",    "--speed",
                              "5",           "--hold", "0.5", "-c",    "white",   "--no-neon",
                              "--font-size", "12",     "-a",  "96x32", "--align", align};
    QCOMPARE(Run(item + QStringList{"--save-program", program, "-o", frames}).exitCode, 0);
    const QVector<QImage> shown = RenderRun::PngFrames(frames);
    QVERIFY(!shown.isEmpty());
    // The last frame holds the line at rest.
    const QVector<int> ink = ColumnInk(shown.last());
    // left counts the blank columns before the ink, right those after it.
    int left = 0;
    while (left < ink.size() && ink.at(left) == 0)
        ++left;
    int right = 0;
    while (right < ink.size() && ink.at(ink.size() - 1 - right) == 0)
        ++right;
    // The line must have ink.
    QVERIFY(left < ink.size());
    // A side bearing of a 16 pixel letter is at most a few pixels.
    if (align == QLatin1String("left"))
        QVERIFY2(left <= 3 && right > 40, qPrintable(QStringLiteral("%1 | %2").arg(left).arg(right)));
    else if (align == QLatin1String("right"))
        QVERIFY2(right <= 3 && left > 40, qPrintable(QStringLiteral("%1 | %2").arg(left).arg(right)));
    else
        QVERIFY2(qAbs(left - right) <= 4, qPrintable(QStringLiteral("%1 | %2").arg(left).arg(right)));

    // The program file keeps the alignment: played again, the same frames.
    QCOMPARE(Run({"-q", "-p", program, "-o", again}).exitCode, 0);
    // Replaying the saved program gives the same PNG frames.
    QCOMPARE(RenderRun::PngFrames(again), shown);
}

void tst_RenderCommand::demoWithoutArguments()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // In an empty directory, --print-duration alone prints the demo program's duration.
    const Result durations = Run({"--print-duration"}, dir.path());
    QCOMPARE(durations.exitCode, 0);
    const QRegularExpressionMatch program =
        QRegularExpression(QStringLiteral("^Program1: (\\d+) ms$"), QRegularExpression::MultilineOption)
            .match(durations.out);
    QVERIFY2(program.hasMatch(), qPrintable(durations.out));
    const int duration = program.captured(1).toInt();
    // Between 5 and 60 seconds.
    QVERIFY(duration > 5000 && duration <= 60000);

    // No arguments at all: the demo renders to out/demo.gif in the working directory.
    const Result result = Run({}, dir.path());
    QCOMPARE(result.exitCode, 0);
    const QString out = dir.filePath(QStringLiteral("out/demo.gif"));
    const Gif gif = ReadGif(out);
    // The frame count is the duration over 33 ms, rounded up.
    QCOMPARE(gif.frames.size(), (duration + 32) / 33); // a ticker runs on the shared clock
    // Every area of the window shows something at some time.
    const QImage &middle = gif.frames.at(gif.frames.size() / 2);
    // Three parts of the window must show ink: the top-left 96 x 56, the rest of the top strip,
    // and everything below row 56.
    QVERIFY(LitPixels(middle, QRect(0, 0, 96, 56)) > 0);
    QVERIFY(LitPixels(middle, QRect(96, 0, gif.size.width() - 96, 56)) > 0);
    QVERIFY(LitPixels(middle, QRect(0, 56, gif.size.width(), gif.size.height() - 56)) > 0);
    // The whole window is 256 x 80.
    QCOMPARE(gif.size, QSize(256, 80));
}

// QTEST_MAIN supplies main(); the .moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(tst_RenderCommand)
#include "tst_renderCommand.moc"
