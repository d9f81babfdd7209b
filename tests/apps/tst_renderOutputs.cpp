#include "RenderRun.h"

#include "LedLook.h"

#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <webp/demux.h>

#include <cmath>

#include <unistd.h>

// The outputs to share, read back by decoders that are not ours: animated WebP by Qt's image
// reader (or libwebp's demuxer where Qt has no WebP plug-in), MP4 and WebM by FFmpeg's ffprobe and
// ffmpeg. Each is compared with the PNG frames of the same command: frame count, the time of every
// frame, and the pixels.
class tst_RenderOutputs : public QObject
{
    Q_OBJECT

    // What a video's lossy coding leaves of the brightness of LED dots, measured: about 3 dB above.
    static constexpr double MinimumLumaPsnr = 30;

    struct Animation
    {
        QSize size;
        QVector<QImage> frames;
        QVector<int> durations; ///< milliseconds
    };

private slots:
    void initTestCase();
    void formatsDecodeBack_data();
    void formatsDecodeBack();
    void videoZoomKeepsColourSharp_data();
    void videoZoomKeepsColourSharp();
    void oddSidesGetABlackEdge();
    void ledLookIsTheEditorsRoutine();
    void lookOptionsAreChecked_data();
    void lookOptionsAreChecked();
    void aFullDiskIsToldAndLeavesNothing_data();
    void aFullDiskIsToldAndLeavesNothing();
    void missingDirectoriesAreMadeForEveryFormat_data();
    void missingDirectoriesAreMadeForEveryFormat();
    void sharedGifShowsEveryTickInEveryReader_data();
    void sharedGifShowsEveryTickInEveryReader();

private:
    RenderRun::Result Run(const QStringList &arguments) const
    {
        return RenderRun::Run(arguments, m_dir.path());
    }
    static Animation ReadWebp(const QString &path);
    Animation ReadVideo(const QString &path) const;
    static double LumaPsnr(const QImage &a, const QImage &b);
    /// Whether \a a and \a b have the same size and the same RGB in every pixel, whatever their
    /// formats and colour spaces say.
    static bool SamePixels(const QImage &a, const QImage &b);
    /// Red as the letters are drawn (an LED dot lightens the black to the unlit dot's grey).
    static bool Red(QRgb p) { return qRed(p) > 200 && qGreen(p) < 64 && qBlue(p) < 64; }

    QTemporaryDir m_dir;
    QString m_ffprobe;
    QString m_ffmpeg;
};

bool tst_RenderOutputs::SamePixels(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if ((a.pixel(x, y) & 0xffffffu) != (b.pixel(x, y) & 0xffffffu))
                return false;
    return true;
}

void tst_RenderOutputs::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_ffprobe = QStandardPaths::findExecutable(QStringLiteral("ffprobe"));
    m_ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (!QImageReader::supportedImageFormats().contains("webp"))
        qInfo("Qt has no WebP plug-in here: WebP files are read with libwebp's demuxer");
}

tst_RenderOutputs::Animation tst_RenderOutputs::ReadWebp(const QString &path)
{
    Animation animation;
    if (QImageReader::supportedImageFormats().contains("webp")) {
        QImageReader reader(path, "webp");
        animation.size = reader.size();
        for (;;) {
            const QImage frame = reader.read();
            if (frame.isNull())
                break;
            animation.frames << frame.convertToFormat(QImage::Format_RGB32);
            animation.durations << reader.nextImageDelay();
        }
        return animation;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return animation;
    const QByteArray bytes = file.readAll();
    WebPData data{reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size())};
    WebPAnimDecoderOptions options;
    WebPAnimDecoderOptionsInit(&options);
    options.color_mode = MODE_BGRA;
    WebPAnimDecoder *decoder = WebPAnimDecoderNew(&data, &options);
    WebPAnimInfo info;
    if (!decoder || !WebPAnimDecoderGetInfo(decoder, &info)) {
        WebPAnimDecoderDelete(decoder);
        return animation;
    }
    animation.size = QSize(int(info.canvas_width), int(info.canvas_height));
    int previous = 0;
    while (WebPAnimDecoderHasMoreFrames(decoder)) {
        uint8_t *pixels = nullptr;
        int timestamp = 0; // when the frame ends
        if (!WebPAnimDecoderGetNext(decoder, &pixels, &timestamp))
            break;
        const QImage frame(pixels, animation.size.width(), animation.size.height(), QImage::Format_ARGB32);
        animation.frames << frame.convertToFormat(QImage::Format_RGB32);
        animation.durations << timestamp - previous;
        previous = timestamp;
    }
    WebPAnimDecoderDelete(decoder);
    return animation;
}

tst_RenderOutputs::Animation tst_RenderOutputs::ReadVideo(const QString &path) const
{
    Animation video;
    QProcess probe;
    probe.start(m_ffprobe, {"-v", "error", "-select_streams", "v:0", "-show_entries",
                            "stream=width,height,time_base:frame=pts:format=duration", "-of", "json", path});
    if (!probe.waitForFinished(60000) || probe.exitCode() != 0)
        return video;
    const QJsonObject json = QJsonDocument::fromJson(probe.readAllStandardOutput()).object();
    const QJsonObject stream = json.value(QLatin1String("streams")).toArray().first().toObject();
    video.size =
        QSize(stream.value(QLatin1String("width")).toInt(), stream.value(QLatin1String("height")).toInt());
    const QStringList timeBase = stream.value(QLatin1String("time_base")).toString().split(QLatin1Char('/'));
    const double unitMs = 1000.0 * timeBase.value(0).toDouble() / qMax(1.0, timeBase.value(1).toDouble());
    QVector<qint64> starts;
    for (const QJsonValue &frame : json.value(QLatin1String("frames")).toArray())
        starts << std::llround(frame.toObject().value(QLatin1String("pts")).toDouble() * unitMs);
    const qint64 end = std::llround(json.value(QLatin1String("format"))
                                        .toObject()
                                        .value(QLatin1String("duration"))
                                        .toString()
                                        .toDouble() *
                                    1000);
    for (int i = 0; i < starts.size(); ++i)
        video.durations << int((i + 1 < starts.size() ? starts.at(i + 1) : end) - starts.at(i));

    QProcess decode;
    decode.start(m_ffmpeg, {"-v", "error", "-i", path, "-f", "rawvideo", "-pix_fmt", "rgb24", "-"});
    if (!decode.waitForFinished(120000) || decode.exitCode() != 0)
        return video;
    const QByteArray raw = decode.readAllStandardOutput();
    const int frameBytes = video.size.width() * video.size.height() * 3;
    for (int offset = 0; frameBytes > 0 && offset + frameBytes <= raw.size(); offset += frameBytes) {
        const QImage frame(reinterpret_cast<const uchar *>(raw.constData()) + offset, video.size.width(),
                           video.size.height(), video.size.width() * 3, QImage::Format_RGB888);
        video.frames << frame.convertToFormat(QImage::Format_RGB32);
    }
    return video;
}

// Brightness is kept at full resolution in a video, colour at half: the brightness of every pixel
// is what must come back close.
double tst_RenderOutputs::LumaPsnr(const QImage &a, const QImage &b)
{
    const auto luma = [](QRgb p) { return 0.2126 * qRed(p) + 0.7152 * qGreen(p) + 0.0722 * qBlue(p); };
    double squares = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const double d = luma(a.pixel(x, y)) - luma(b.pixel(x, y));
            squares += d * d;
        }
    }
    const double mse = squares / (double(a.width()) * a.height());
    return mse == 0 ? 99.0 : 10.0 * std::log10(255.0 * 255.0 / mse);
}

void tst_RenderOutputs::formatsDecodeBack_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QStringList>("item");
    QTest::addColumn<int>("tick");

    // 2.5 s: whole ticks and a shorter last frame, 58 ms after 37 ticks of 66 ms, 25 ms after 75
    // ticks of 33 ms.
    const QStringList wave = {"-t", "OPEN 24/7", "-c", "red", "-e", "wave", "-a", "128x32"};
    const QStringList shift = {"-t", "News ticker", "--continuous", "left", "--neon", "7", "-a", "96x24"};
    for (const char *suffix : {"webp", "mp4", "webm"}) {
        QTest::addRow("%s, 66 ms ticks", suffix) << QString::fromLatin1(suffix) << wave << 66;
        QTest::addRow("%s, 33 ms ticks", suffix) << QString::fromLatin1(suffix) << shift << 33;
    }
}

void tst_RenderOutputs::formatsDecodeBack()
{
    QFETCH(QString, suffix);
    QFETCH(QStringList, item);
    QFETCH(int, tick);
    const bool video = suffix != QLatin1String("webp");
    if (video && (m_ffprobe.isEmpty() || m_ffmpeg.isEmpty()))
        QSKIP("ffprobe and ffmpeg are not installed (scripts/install-deps.sh --test)");

    const QStringList common = item + QStringList{"--seconds", "2.5", "--zoom", "4", "--led-look", "-q"};
    const QString pngDir = m_dir.filePath(QStringLiteral("png-%1-%2/").arg(suffix).arg(tick));
    const QString path = m_dir.filePath(QStringLiteral("out-%1.%2").arg(tick).arg(suffix));
    QCOMPARE(Run(common + QStringList{"-o", pngDir}).exitCode, 0);
    const RenderRun::Result result = Run(common + QStringList{"-o", path});
    QCOMPARE(result.exitCode, 0);
    QVERIFY2(result.err.isEmpty(), qPrintable(result.err));

    const QVector<QImage> expected = RenderRun::PngFrames(pngDir);
    const int frames = tick == 66 ? 38 : 76;
    QCOMPARE(expected.size(), frames);
    const QSize size = expected.first().size();
    QCOMPARE(size, item.contains(QLatin1String("96x24")) ? QSize(384, 96) : QSize(512, 128));

    QVector<int> durations(frames, tick);
    durations.last() = 2500 - (frames - 1) * tick;
    QVector<QImage> pictures = expected;
    if (!video) {
        // The WebP coder stores a frame that repeats the one before as a longer showing of it.
        for (int i = int(pictures.size()) - 1; i > 0; --i) {
            if (pictures.at(i) == pictures.at(i - 1)) {
                durations[i - 1] += durations.at(i);
                durations.removeAt(i);
                pictures.removeAt(i);
            }
        }
    }

    const Animation decoded = video ? ReadVideo(path) : ReadWebp(path);
    QCOMPARE(decoded.size, size);
    QCOMPARE(decoded.frames.size(), pictures.size());
    QCOMPARE(decoded.durations, durations);
    for (int i = 0; i < pictures.size(); ++i) {
        if (video) {
            const double psnr = LumaPsnr(decoded.frames.at(i), pictures.at(i));
            QVERIFY2(psnr > MinimumLumaPsnr, qPrintable(QStringLiteral("frame %1: %2 dB").arg(i).arg(psnr)));
        } else {
            QVERIFY2(decoded.frames.at(i) == pictures.at(i), qPrintable(QStringLiteral("frame %1").arg(i)));
        }
    }
}

void tst_RenderOutputs::videoZoomKeepsColourSharp_data()
{
    QTest::addColumn<QString>("area");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("sharp");

    // Without --zoom a video is about 1024 pixels wide, at an even zoom of at least 2, and of at
    // least 6 for LED dots; then every red pixel, or the middle of every red dot, comes back red.
    QTest::newRow("128x32: 8") << "128x32" << QStringList() << QSize(1024, 256) << true;
    QTest::newRow("100x20: 10") << "100x20" << QStringList() << QSize(1000, 200) << true;
    QTest::newRow("300x40: 3 rounds down to 2") << "300x40" << QStringList() << QSize(600, 80) << true;
    QTest::newRow("700x40: at least 2") << "700x40" << QStringList() << QSize(1400, 80) << true;
    QTest::newRow("LED dots: at least 6")
        << "300x40" << QStringList{"--led-look"} << QSize(1800, 240) << true;
    // What the rule avoids: a colour block across two pixels, or across a dot and its gap.
    QTest::newRow("asked for 3: edges lose colour")
        << "128x32" << QStringList{"--zoom", "3"} << QSize(384, 96) << false;
    QTest::newRow("LED dots asked for 4: pale")
        << "128x32" << QStringList{"--zoom", "4", "--led-look"} << QSize(512, 128) << false;
}

void tst_RenderOutputs::videoZoomKeepsColourSharp()
{
    QFETCH(QString, area);
    QFETCH(QStringList, options);
    QFETCH(QSize, size);
    QFETCH(bool, sharp);
    if (m_ffprobe.isEmpty() || m_ffmpeg.isEmpty())
        QSKIP("ffprobe and ffmpeg are not installed (scripts/install-deps.sh --test)");
    // Pure red letters on black, compared with the PNG frames of the same zoom.
    const QStringList item = {"-t",      "Red", "-c", "#ff0000", "--no-neon", "-e", "word",
                              "--speed", "5",   "-a", area,      "--frames",  "3",  "-q"};
    const QString path = m_dir.filePath(QStringLiteral("zoom.mp4"));
    const QString pngDir = m_dir.filePath(QStringLiteral("zoom-%1/").arg(QTest::currentDataTag()));
    QCOMPARE(Run(item + options + QStringList{"-o", path}).exitCode, 0);
    const Animation video = ReadVideo(path);
    QCOMPARE(video.size, size);
    QCOMPARE(video.frames.size(), 3);
    const QImage &shown = video.frames.last();
    const int zoom = size.width() / area.section(QLatin1Char('x'), 0, 0).toInt();
    QStringList look = options;
    if (!look.contains(QLatin1String("--zoom")))
        look << "--zoom" << QString::number(zoom);
    QCOMPARE(Run(item + look + QStringList{"-o", pngDir}).exitCode, 0);
    const QImage expected = RenderRun::PngFrames(pngDir).value(2);
    QCOMPARE(expected.size(), size);

    // Square pixels keep their colour everywhere; a dot keeps it in its middle, while its rim
    // shares colour blocks with the dark gap around it.
    const bool dots = options.contains(QLatin1String("--led-look"));
    const int step = dots ? zoom : 1;
    const int middle = dots ? step / 2 : 0;
    int red = 0;
    int faithful = 0;
    for (int y = middle; y < size.height(); y += step) {
        for (int x = middle; x < size.width(); x += step) {
            if (!Red(expected.pixel(x, y)))
                continue;
            ++red;
            faithful += Red(shown.pixel(x, y)) ? 1 : 0;
        }
    }
    QVERIFY(red > 40);
    const QString counts = QStringLiteral("%1 of %2").arg(faithful).arg(red);
    if (sharp)
        QVERIFY2(faithful >= red * 98 / 100, qPrintable(counts));
    else
        QVERIFY2(faithful < red * 95 / 100, qPrintable(counts));
}

void tst_RenderOutputs::oddSidesGetABlackEdge()
{
    if (m_ffprobe.isEmpty() || m_ffmpeg.isEmpty())
        QSKIP("ffprobe and ffmpeg are not installed (scripts/install-deps.sh --test)");
    // H.264 in 4:2:0 needs even sides: a 65x17 picture is stored as 66x18, the extra column and
    // row black.
    const QString path = m_dir.filePath(QStringLiteral("odd.mp4"));
    const RenderRun::Result result =
        Run({"-t", "Odd", "-c", "white", "-a", "65x17", "--zoom", "1", "--frames", "2", "-o", path});
    QCOMPARE(result.exitCode, 0);
    const Animation video = ReadVideo(path);
    QCOMPARE(video.size, QSize(66, 18));
    // The summary tells the size of the file.
    QVERIFY2(result.out.contains(QLatin1String("2 frames of 66x18")), qPrintable(result.out));
    QCOMPARE(video.frames.size(), 2);
    const QImage &shown = video.frames.last();
    for (int y = 0; y < shown.height(); ++y)
        QVERIFY(qGray(shown.pixel(shown.width() - 1, y)) < 24);
    for (int x = 0; x < shown.width(); ++x)
        QVERIFY(qGray(shown.pixel(x, shown.height() - 1)) < 24);
}

void tst_RenderOutputs::ledLookIsTheEditorsRoutine()
{
    // The renderer's --led-look frames are the shared routine's picture of its plain frames.
    const QStringList item = {"-t",        "LED", "-e",    "word",     "--speed", "5",
                              "--no-neon", "-a",  "48x16", "--frames", "4",       "-q"};
    const QString plainDir = m_dir.filePath(QStringLiteral("plain/"));
    const QString dotsDir = m_dir.filePath(QStringLiteral("dots/"));
    QCOMPARE(Run(item + QStringList{"-o", plainDir}).exitCode, 0);
    QCOMPARE(Run(item + QStringList{"--zoom", "5", "--led-look", "-o", dotsDir}).exitCode, 0);
    const QVector<QImage> plain = RenderRun::PngFrames(plainDir);
    const QVector<QImage> dots = RenderRun::PngFrames(dotsDir);
    QCOMPARE(plain.size(), 4);
    QCOMPARE(dots.size(), 4);
    LedLook look;
    for (int i = 0; i < 4; ++i)
        QVERIFY(dots.at(i) == look.Render(plain.at(i), 5).convertToFormat(QImage::Format_RGB32));

    // What the routine draws: a gap at the corner of every cell, the pixel's colour at its middle,
    // and an unlit pixel as a faint dot.
    const QImage &frame = plain.last();
    const QImage &shown = dots.last();
    int litCells = 0;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            QCOMPARE(QColor(shown.pixel(5 * x, 5 * y)), LedLook::Gap());
            const QRgb middle = shown.pixel(5 * x + 2, 5 * y + 2);
            if (RenderRun::Lit(frame.pixel(x, y))) {
                QCOMPARE(middle, frame.pixel(x, y));
                ++litCells;
            } else {
                QCOMPARE(QColor(middle), LedLook::UnlitDot());
            }
        }
    }
    QVERIFY(litCells > 20);
}

void tst_RenderOutputs::lookOptionsAreChecked_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("named");

    QTest::newRow("zoom 0") << QStringList{"--zoom", "0"} << "--zoom";
    QTest::newRow("zoom 65") << QStringList{"--zoom", "65"} << "--zoom";
    QTest::newRow("dots need zoom 3") << QStringList{"--zoom", "2", "--led-look"} << "--led-look";
    QTest::newRow("output too large") << QStringList{"-a", "4096x64", "--zoom", "5"} << "20480x320";
    QTest::newRow("wider than WebP takes")
        << QStringList{"-a", "16384x16", "-o", "@/wide.webp"} << "at most 16383";
    QTest::newRow("wider than a video takes")
        << QStringList{"-a", "8200x16", "-o", "@/wide.mp4"} << "at most 8192";
    QTest::newRow("too large for dots") << QStringList{"-a", "4096x64", "--led-look"} << "--led-look";
    QTest::newRow("unwritable WebP") << QStringList{"-o", "@/notes.txt/out.webp"}
                                     << "notes.txt: Not a directory";
    QTest::newRow("unwritable video")
        << QStringList{"-o", "@/notes.txt/out.mp4"} << "notes.txt: Not a directory";
    QTest::newRow("unwritable PNG") << QStringList{"-o", "@/notes.txt/frames/"}
                                    << "notes.txt/frames: Not a directory";
}

void tst_RenderOutputs::lookOptionsAreChecked()
{
    QFETCH(QStringList, options);
    QFETCH(QString, named);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile notes(dir.filePath(QStringLiteral("notes.txt")));
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.close();
    for (QString &option : options)
        option.replace(QLatin1Char('@'), dir.path());
    if (!options.contains(QLatin1String("-o")))
        options << "-o" << dir.filePath(QStringLiteral("out.webp"));
    const RenderRun::Result result = RenderRun::Run(QStringList{"-t", "AB", "-q"} + options, dir.path());
    QCOMPARE(result.exitCode, 2);
    const QString line = result.err.trimmed();
    QVERIFY2(!line.contains(QLatin1Char('\n')) && line.contains(named), qPrintable(line));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("notes.txt")});
}

void tst_RenderOutputs::aFullDiskIsToldAndLeavesNothing_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("failedFile"); ///< how the message names the file, up to the reason

    QTest::newRow("GIF") << "a.gif"
                         << "a.gif";
    QTest::newRow("WebP") << "b.webp"
                          << "b.webp";
    QTest::newRow("MP4") << "c.mp4"
                         << "c.mp4";
    QTest::newRow("WebM") << "w.webm"
                          << "w.webm";
    QTest::newRow("PNG directory") << "d/"
                                   << "d/frame_0";
    QTest::newRow("PNG pattern") << "e_%04d.png"
                                 << "e_0";
    QTest::newRow("PNG in an existing directory") << "old/"
                                                  << "old/frame_0";
    QTest::newRow("GIF in new directories") << "new/er/a.gif"
                                            << "new/er/a.gif";
}

// The output goes to a small file system that fills up while it is written (a tmpfs mounted in a
// mount namespace of the run's own): one line naming the file and the system's reason, exit 2, and
// nothing of the output left, while what was there before stays.
void tst_RenderOutputs::aFullDiskIsToldAndLeavesNothing()
{
    QFETCH(QString, output);
    QFETCH(QString, failedFile);
    QTemporaryDir mountPoint;
    QVERIFY(mountPoint.isValid());
    const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
    if (unshare.isEmpty())
        QSKIP("no unshare here to make a small file system of the test's own");
    const QString script = QStringLiteral(
        "mount -t tmpfs -o size=160k tmpfs \"$1\" || exit 90\n"
        "cd \"$1\" && mkdir old && echo kept > old/keep.png && echo kept > keep.txt || exit 91\n"
        "QT_QPA_PLATFORM=offscreen \"$2\" -t \"Disk full test\" --frames 200 -q -o \"$3\"\n"
        "echo \"exit=$?\"\n"
        "find . -mindepth 1 | sort\n");
    // Mounting needs root in the namespace: root has it, anyone else gets it in a user namespace of
    // the run's own (which a chroot does not allow, so root goes without one).
    QStringList namespaces{"--mount", "--propagation", "private"};
    if (::geteuid() != 0)
        namespaces.prepend(QStringLiteral("--map-root-user"));
    QProcess run;
    run.setProcessChannelMode(QProcess::SeparateChannels);
    run.start(unshare, namespaces + QStringList{"sh", "-c", script, "sh", mountPoint.path(),
                                                QStringLiteral(ANIMTEXT_RENDER_PATH), output});
    QVERIFY(run.waitForFinished(120000));
    const QString out = QString::fromLocal8Bit(run.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(run.readAllStandardError()).trimmed();
    if (run.exitCode() == 90 || (run.exitCode() != 0 && !out.contains(QLatin1String("exit="))))
        QSKIP(qPrintable(QStringLiteral("no mount namespace for the test here: ") + err));

    QVERIFY2(out.startsWith(QLatin1String("exit=2\n")), qPrintable(out + err));
    QVERIFY2(!err.contains(QLatin1Char('\n')), qPrintable(err));
    QVERIFY2(err.startsWith(QStringLiteral("animtext-render: cannot write ") + failedFile), qPrintable(err));
    QVERIFY2(err.endsWith(QLatin1String(": No space left on device")), qPrintable(err));
    QVERIFY2(err.count(QLatin1String("cannot write")) == 1, qPrintable(err));
    QCOMPARE(out.mid(out.indexOf(QLatin1Char('\n')) + 1).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
             QStringList({"./keep.txt", "./old", "./old/keep.png"}));
}

void tst_RenderOutputs::missingDirectoriesAreMadeForEveryFormat_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("written");

    QTest::newRow("GIF") << "a/b/out.gif"
                         << "a/b/out.gif";
    QTest::newRow("WebP") << "a/b/out.webp"
                          << "a/b/out.webp";
    QTest::newRow("MP4") << "a/b/out.mp4"
                         << "a/b/out.mp4";
    QTest::newRow("PNG directory") << "a/b/"
                                   << "a/b/frame_0001.png";
    QTest::newRow("PNG pattern") << "a/b/f_%02d.png"
                                 << "a/b/f_01.png";
}

void tst_RenderOutputs::missingDirectoriesAreMadeForEveryFormat()
{
    QFETCH(QString, output);
    QFETCH(QString, written);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const RenderRun::Result result =
        RenderRun::Run({"-t", "AB", "-q", "--frames", "2", "-o", output}, dir.path());
    QVERIFY2(result.exitCode == 0, qPrintable(result.err));
    QVERIFY(QFileInfo(dir.filePath(written)).isFile());
}

// The GIF holds what changed from frame to frame and merges frames that show the same picture:
// Qt, ImageMagick and ffmpeg each decode it to the rendered frames, every tick in its place.
void tst_RenderOutputs::sharedGifShowsEveryTickInEveryReader_data()
{
    QTest::addColumn<QStringList>("item");
    QTest::addColumn<QStringList>("gifOptions");
    QTest::addColumn<bool>("exact");
    // A wave with a hold, in one colour: moving letters, then the same picture for a second.
    const QStringList wave{"-t",      "Wave",      "-e", "5",     "--hold",   "1",
                           "--plain", "--no-neon", "-a", "64x16", "--frames", "36"};
    QTest::newRow("one colour, as rendered") << wave << QStringList() << true;
    QTest::newRow("one colour, small") << wave << QStringList{"--gif-size", "small"} << true;
    // A rainbow over a neon background: thousands of colours, which the small GIF gives up.
    QTest::newRow("neon and rainbow, small")
        << QStringList{"-t", "Neon", "-e", "5", "--hold", "1", "-n", "5", "-a", "64x16", "--frames", "36"}
        << QStringList{"--gif-size", "small"} << false;
}

void tst_RenderOutputs::sharedGifShowsEveryTickInEveryReader()
{
    QFETCH(QStringList, item);
    QFETCH(QStringList, gifOptions);
    QFETCH(bool, exact);
    const QString convert = QStandardPaths::findExecutable(QStringLiteral("convert"));
    const QString identify = QStandardPaths::findExecutable(QStringLiteral("identify"));
    if (convert.isEmpty() || identify.isEmpty() || m_ffmpeg.isEmpty())
        QSKIP("needs ImageMagick and ffmpeg");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString gif = dir.filePath(QStringLiteral("shared.gif"));
    const QString pngs = dir.filePath(QStringLiteral("ticks")) + QLatin1Char('/');
    QCOMPARE(Run(QStringList(item) << gifOptions << "-o" << gif << "-q").exitCode, 0);
    QCOMPARE(Run(QStringList(item) << "-o" << pngs << "-q").exitCode, 0);
    const QVector<QImage> ticks = RenderRun::PngFrames(pngs);
    QCOMPARE(ticks.size(), 36);

    QImageReader reader(gif, "gif");
    QVector<QImage> qt;
    QVector<int> delays;
    for (QImage frame = reader.read(); !frame.isNull(); frame = reader.read()) {
        qt << frame.convertToFormat(QImage::Format_RGB32);
        delays << reader.nextImageDelay();
    }
    if (exact)
        QVERIFY2(qt.size() < ticks.size(), "the hold is one frame");
    // Each tick shows the frame whose time it falls in: the rendered one, or, in a small GIF of
    // many colours, one close to it.
    int elapsed = 0;
    int tick = 0;
    for (int i = 0; i < qt.size(); ++i) {
        elapsed += delays.at(i);
        for (; tick < ticks.size() && tick * 66 < elapsed - 5; ++tick) {
            const QString where = QStringLiteral("frame %1, tick %2").arg(i).arg(tick);
            if (exact)
                QVERIFY2(qt.at(i) == ticks.at(tick), qPrintable(where));
            else
                QVERIFY2(LumaPsnr(qt.at(i), ticks.at(tick)) > 30, qPrintable(where));
        }
    }
    QCOMPARE(tick, ticks.size());

    QTemporaryDir decoded;
    QVERIFY(decoded.isValid());
    const auto run = [](const QString &program, const QStringList &arguments) {
        QProcess process;
        process.start(program, arguments);
        return process.waitForFinished(120000) && process.exitCode() == 0
                   ? QString::fromLocal8Bit(process.readAllStandardOutput())
                   : QStringLiteral("failed: ") + QString::fromLocal8Bit(process.readAllStandardError());
    };
    // -strip: no gamma or chromaticity chunks, which Qt 6 would read as a colour space of the picture.
    run(convert, {gif, "-coalesce", "-strip", decoded.filePath(QStringLiteral("im_%03d.png"))});
    run(m_ffmpeg,
        {"-v", "error", "-i", gif, "-vsync", "passthrough", decoded.filePath(QStringLiteral("ff_%03d.png"))});
    const QStringList imDelays =
        run(identify, {"-format", "%T\\n", gif}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(imDelays.size(), qt.size());
    for (int i = 0; i < qt.size(); ++i) {
        QCOMPARE(imDelays.at(i).toInt() * 10, delays.at(i));
        const QImage im(decoded.filePath(QStringLiteral("im_%1.png").arg(i, 3, 10, QLatin1Char('0'))));
        const QImage ff(decoded.filePath(QStringLiteral("ff_%1.png").arg(i + 1, 3, 10, QLatin1Char('0'))));
        QVERIFY2(SamePixels(im, qt.at(i)), qPrintable(QStringLiteral("ImageMagick, frame %1").arg(i)));
        QVERIFY2(SamePixels(ff, qt.at(i)), qPrintable(QStringLiteral("ffmpeg, frame %1").arg(i)));
    }
}

QTEST_MAIN(tst_RenderOutputs)
#include "tst_renderOutputs.moc"
