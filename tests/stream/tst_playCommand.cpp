// animtext-play run as a user runs it, its streams caught on loopback sockets of the suite's own
// and decoded here from the protocols' byte layouts: what it refuses before sending anything, the
// frames it sends against those animtext-render draws for the same item, the keep-alive of a
// picture that stands still, the end of each protocol's stream, and what it tells.
#include "PlayRun.h"
#include "SignProfile.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkDatagram>
#include <QProcess>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Datagrams arriving at a loopback port of the suite's own, with the time each came in.
class Catcher
{
public:
    // Binding to port 0 lets the system pick a free loopback port, which Port() reads back. The
    // clock starts with the socket, so each time is in milliseconds since the Catcher was made and
    // sits at the same index as its datagram.
    Catcher()
    {
        m_socket.bind(QHostAddress(QHostAddress::LocalHost), 0);
        m_clock.start();
        // The handler drains every pending datagram on each readyRead. It only runs while
        // something handles events, which is why PlayRun::Finish, Wait and Drain keep the event
        // loop turning.
        QObject::connect(&m_socket, &QUdpSocket::readyRead, [this] {
            while (m_socket.hasPendingDatagrams()) {
                datagrams << m_socket.receiveDatagram().data();
                times << m_clock.elapsed();
            }
        });
    }
    quint16 Port() const { return m_socket.localPort(); }
    /// Whatever is still queued.
    void Drain()
    {
        // This pass delivers what is already queued; the 100 ms wait, which also handles events,
        // catches datagrams still on their way after the sender ended.
        QCoreApplication::processEvents();
        QTest::qWait(100);
    }

    // Filled only by the readyRead handler; the two vectors grow together, so an index into one is
    // valid in the other.
    QVector<QByteArray> datagrams;
    QVector<qint64> times;

private:
    QUdpSocket m_socket;
    QElapsedTimer m_clock;
};

// Reads bytes bytes from at onward as a big-endian unsigned number: 0x01 0x02 with bytes 2 gives
// 258. Callers check the datagram's length before calling.
quint32 Big(const QByteArray &d, int at, int bytes)
{
    quint32 value = 0;
    for (int i = 0; i < bytes; ++i)
        value = value << 8 | quint8(d.at(at + i));
    return value;
}

// DDP: the frames completed by a packet with the push flag, each with the time of that packet.
QVector<QByteArray> DdpFrames(const Catcher &c, int pixels, QVector<qint64> *times = nullptr)
{
    // frame holds the picture assembled so far. A packet overwrites only its own range, so bytes
    // from earlier packets carry into later frames, and a copy is taken only at a push.
    QVector<QByteArray> frames;
    QByteArray frame(pixels * 3, '\0');
    for (int i = 0; i < c.datagrams.size(); ++i) {
        const QByteArray &d = c.datagrams[i];
        // Shorter than the 10-byte header, or the top two bits of the first byte not 01: the
        // datagram is skipped.
        if (d.size() < 10 || (quint8(d.at(0)) & 0xc0) != 0x40)
            continue;
        // Offset and length in the header are big-endian; the payload starts at byte 10.
        const int offset = int(Big(d, 4, 4));
        const int length = int(Big(d, 8, 2));
        // A packet that would write past the frame, or claims more payload than it carries, is
        // skipped rather than resizing the frame; with 128 pixels (384 bytes), offset 300 and
        // length 100 are dropped.
        if (offset + length > frame.size() || 10 + length > d.size())
            continue;
        frame.replace(offset, length, d.mid(10, length));
        // The push flag closes a frame: the current picture is copied out, and its arrival time is
        // taken from the catcher at the same index.
        if (quint8(d.at(0)) & 0x01) {
            frames << frame;
            if (times)
                *times << c.times[i];
        }
    }
    return frames;
}

// One universe's slice of an E1.31 or Art-Net datagram: its universe number, the E1.31 options
// byte (0 for Art-Net) and the channel values.
struct DmxPacket
{
    int universe;
    int options; ///< E1.31 only
    // For E1.31, all bytes from 126 on; for Art-Net, exactly the length its header gives.
    QByteArray values;
};

QVector<DmxPacket> E131Packets(const Catcher &c)
{
    QVector<DmxPacket> packets;
    for (const QByteArray &d : c.datagrams) {
        // A datagram is kept only if it has at least 126 bytes, the ACN identifier at byte 4, and
        // the framing-layer vector at byte 40 equal to 2. Anything else arriving on the socket is
        // ignored.
        if (d.size() < 126 || d.mid(4, 9) != QByteArray("ASC-E1.17") || Big(d, 40, 4) != 2)
            continue;
        // The options byte is at 112 and the big-endian universe at 113 and 114; the values start
        // at 126, one past the DMX start code.
        packets.append({int(Big(d, 113, 2)), quint8(d.at(112)), d.mid(126)});
    }
    return packets;
}

QVector<DmxPacket> ArtNetPackets(const Catcher &c)
{
    QVector<DmxPacket> packets;
    for (const QByteArray &d : c.datagrams) {
        // The header must hold the eight-byte id with its terminating zero, then opcode 0x5000
        // stored low byte first at bytes 8 and 9.
        if (d.size() < 18 || !d.startsWith(QByteArray("Art-Net\0", 8)) || quint8(d.at(8)) != 0x00 ||
            quint8(d.at(9)) != 0x50)
            continue;
        // The universe is two bytes, low byte first, at 14 and 15, while the data length at 16 and
        // 17 is big-endian. If the length claims more than the datagram holds, mid clips to what
        // is there.
        packets.append({quint8(d.at(14)) | quint8(d.at(15)) << 8, 0, d.mid(18, int(Big(d, 16, 2)))});
    }
    return packets;
}

// The item the suites play: a text moving left over a neon background, small enough to read.
const QStringList Item{QStringLiteral("-t"),           QStringLiteral("Hi there"),
                       QStringLiteral("--area"),       QStringLiteral("24x8"),
                       QStringLiteral("--continuous"), QStringLiteral("left"),
                       QStringLiteral("--neon"),       QStringLiteral("1")};

} // namespace

// Each slot runs the real player from ANIMTEXT_PLAY_PATH through PlayRun, then checks its exit
// code, its output and the datagrams a Catcher received; m_config is a fresh configuration home
// made by init.
class tst_playCommand : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void refusesBeforeSending_data();
    void refusesBeforeSending();
    void sendsTheRenderersFrames_data();
    void sendsTheRenderersFrames();
    void keepsAStillPictureAlive();
    void endsEachStream_data();
    void endsEachStream();
    void tellsTargetsAndStatus_data();
    void tellsTargetsAndStatus();
    void windowAlonePlaysInRealTime();
    void tellsSystemdItRuns();
    void playsToTheSavedSignsControllers_data();
    void playsToTheSavedSignsControllers();
    void readsAConfigFile_data();
    void readsAConfigFile();
    void checksASchedule_data();
    void checksASchedule();
    void playsWhatTheScheduleSays();
    void reloadsAProgramSavedAnew_data();
    void reloadsAProgramSavedAnew();

private:
    // Writes json as signs/<name>.json inside an AnimationText folder in the configuration home
    // that the player gets as XDG_CONFIG_HOME. Returns false if making the folder, opening the
    // file or writing all of it fails.
    bool WriteProfile(const QString &name, const QByteArray &json);

    // Replaced in init before each test runs, so profiles and state written by one test never
    // reach the next; the old directory goes when the pointer lets go of it.
    std::unique_ptr<QTemporaryDir> m_config;
};

void tst_playCommand::init()
{
    m_config = std::make_unique<QTemporaryDir>();
    QVERIFY(m_config->isValid());
}

bool tst_playCommand::WriteProfile(const QString &name, const QByteArray &json)
{
    const QString dir = m_config->path() + QStringLiteral("/AnimationText/signs");
    QFile file(dir + QLatin1Char('/') + name + QStringLiteral(".json"));
    return QDir().mkpath(dir) && file.open(QIODevice::WriteOnly) && file.write(json) == json.size();
}

// Each row adds arguments after a valid DDP target; the player must reject them with exit code 2
// before sending anything. message is a piece of the single error line, and a non-empty profile is
// written as bad.json first so that --sign bad finds it.
void tst_playCommand::refusesBeforeSending_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("profile"); ///< saved as signs/bad.json
    QTest::addColumn<QString>("message");
    // The good target of every row is %1, the suite's own loopback port.
    QTest::newRow("scheme") << QStringList{QStringLiteral("--send"), QStringLiteral("ftp://127.0.0.1")}
                            << QString() << QStringLiteral("--send: bad target");
    QTest::newRow("port") << QStringList{QStringLiteral("--send"), QStringLiteral("ddp://127.0.0.1:70000")}
                          << QString() << QStringLiteral("ddp://127.0.0.1:70000");
    QTest::newRow("universe") << QStringList{QStringLiteral("--send"), QStringLiteral("e131://127.0.0.1/0")}
                              << QString() << QStringLiteral("e131://127.0.0.1/0");
    QTest::newRow("last universe beyond")
        << QStringList{QStringLiteral("--send"), QStringLiteral("e131://127.0.0.1/63999"),
                       QStringLiteral("--pixels-per-universe"), QStringLiteral("10")}
        << QString() << QStringLiteral("63999");
    QTest::newRow("port-address") << QStringList{QStringLiteral("--send"),
                                                 QStringLiteral("artnet://127.0.0.1/32768")}
                                  << QString() << QStringLiteral("artnet://127.0.0.1/32768");
    // Three profile rows: cut-off JSON, a gamma of the wrong type, and a width that contradicts
    // --area; each is written to bad.json before the run.
    QTest::newRow("damaged profile") << QStringList{QStringLiteral("--sign"), QStringLiteral("bad")}
                                     << QStringLiteral("{\"width\": 24, \"height\": ")
                                     << QStringLiteral("--sign bad");
    QTest::newRow("profile value") << QStringList{QStringLiteral("--sign"), QStringLiteral("bad")}
                                   << QStringLiteral("{\"width\": 24, \"height\": 8, \"gamma\": \"x\"}")
                                   << QStringLiteral("gamma");
    QTest::newRow("profile size") << QStringList{QStringLiteral("--sign"), QStringLiteral("bad"),
                                                 QStringLiteral("--area"), QStringLiteral("24x8")}
                                  << QStringLiteral("{\"width\": 32, \"height\": 8}")
                                  << QStringLiteral("the sign is 32x8 pixels");
    QTest::newRow("no profile") << QStringList{QStringLiteral("--sign"), QStringLiteral("missing")}
                                << QString() << QStringLiteral("--sign missing");
    QTest::newRow("panels") << QStringList{QStringLiteral("--panels"), QStringLiteral("5x1")} << QString()
                            << QStringLiteral("5x1 panels");
    QTest::newRow("colour order") << QStringList{QStringLiteral("--color-order"), QStringLiteral("RGX")}
                                  << QString() << QStringLiteral("--color-order");
    QTest::newRow("gamma") << QStringList{QStringLiteral("--gamma"), QStringLiteral("9")} << QString()
                           << QStringLiteral("--gamma");
    QTest::newRow("corner") << QStringList{QStringLiteral("--start-corner"), QStringLiteral("middle")}
                            << QString() << QStringLiteral("--start-corner");
    // --out belongs to animtext-render; the player must refuse it as an error.
    QTest::newRow("renderer's option") << QStringList{QStringLiteral("--out"), QStringLiteral("x.gif")}
                                       << QString() << QStringLiteral("--out");
    QTest::newRow("item option") << QStringList{QStringLiteral("--effect"), QStringLiteral("no such effect")}
                                 << QString() << QStringLiteral("--effect");
}

void tst_playCommand::refusesBeforeSending()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, profile);
    QFETCH(QString, message);
    if (!profile.isEmpty())
        QVERIFY(WriteProfile(QStringLiteral("bad"), profile.toUtf8()));
    // The catcher is the valid target in every run, so any datagram it gets means the player sent
    // something before refusing.
    Catcher catcher;
    QProcess play;
    PlayRun::Start(&play,
                   QStringList{QStringLiteral("-t"), QStringLiteral("AB"), QStringLiteral("--seconds"),
                               QStringLiteral("1"), QStringLiteral("--send"),
                               QStringLiteral("ddp://127.0.0.1:%1").arg(catcher.Port())} +
                       arguments,
                   m_config->path());
    // A refused run still has to end by itself within a minute; Finish returning false would mean
    // it hung.
    QVERIFY(PlayRun::Finish(&play, 60000));
    const QString err = QString::fromLocal8Bit(play.readAllStandardError());
    QCOMPARE(play.exitCode(), 2);
    // Exactly one newline: the whole refusal is a single line.
    QCOMPARE(err.count(QLatin1Char('\n')), 1);
    // The line must start with the program's prefix; message only has to appear somewhere in it.
    QVERIFY2(err.startsWith(QLatin1String("animtext-play: ")) && err.contains(message), qPrintable(err));
    // Drained after the exit, so a datagram sent late still counts against the zero below.
    catcher.Drain();
    QCOMPARE(catcher.datagrams.size(), 0);
}

// expected is the profile the test maps the renderer's PNGs with, so the player's command line or
// saved sign must produce the same mapping. In the options row, the one set of --wiring,
// --start-corner and --serpentine appears once for each panel of the 2x1 layout.
void tst_playCommand::sendsTheRenderersFrames_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("profile");  ///< saved as signs/sign.json
    QTest::addColumn<QString>("expected"); ///< the profile the frames are mapped with, as JSON

    QTest::newRow("plain") << QStringList{QStringLiteral("--gamma"), QStringLiteral("1")} << QString()
                           << QStringLiteral("{\"width\": 24, \"height\": 8, \"gamma\": 1}");
    QTest::newRow("options")
        << QStringList{QStringLiteral("--wiring"),
                       QStringLiteral("columns"),
                       QStringLiteral("--serpentine"),
                       QStringLiteral("--start-corner"),
                       QStringLiteral("bottom-right"),
                       QStringLiteral("--panels"),
                       QStringLiteral("2x1"),
                       QStringLiteral("--color-order"),
                       QStringLiteral("GRB"),
                       QStringLiteral("--brightness"),
                       QStringLiteral("50")}
        << QString()
        << QStringLiteral("{\"width\": 24, \"height\": 8, \"colourOrder\": \"GRB\", \"brightness\": 50,"
                          " \"panels\": {\"columns\": 2, \"rows\": 1, \"wiring\": ["
                          "{\"wiring\": \"columns\", \"start\": \"bottom-right\", \"serpentine\": true},"
                          "{\"wiring\": \"columns\", \"start\": \"bottom-right\", \"serpentine\": true}]}}");
    // The saved profile is both the sign file and the mapping profile, so the BRG order, gamma
    // 2.2, the two stacked row-wired panels and the current figures all have to be applied alike
    // by both programs.
    const QString saved =
        QStringLiteral("{\"width\": 24, \"height\": 8, \"colourOrder\": \"BRG\", \"gamma\": 2.2,"
                       " \"milliampsPerChannel\": 20, \"supplyAmps\": 1,"
                       " \"panels\": {\"columns\": 1, \"rows\": 2, \"wiring\": ["
                       "{\"wiring\": \"rows\", \"start\": \"top-right\", \"serpentine\": true},"
                       "{\"wiring\": \"rows\", \"start\": \"top-right\", \"serpentine\": true}]}}");
    // The saved sign's size is the item's area when none is named; its current budget dims.
    QTest::newRow("saved sign") << QStringList{QStringLiteral("--sign"), QStringLiteral("sign")} << saved
                                << saved;
}

void tst_playCommand::sendsTheRenderersFrames()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, profile);
    QFETCH(QString, expected);
    if (!profile.isEmpty())
        QVERIFY(WriteProfile(QStringLiteral("sign"), profile.toUtf8()));
    SignProfile sign;
    QString error;
    // A profile string that does not parse fails here, with FromJson's error as the message.
    QVERIFY2(SignProfile::FromJson(QJsonDocument::fromJson(expected.toUtf8()).object(), &sign, &error),
             qPrintable(error));
    const QStringList seconds{QStringLiteral("--seconds"), QStringLiteral("3")};
    // Three seconds of the item. More than 20 distinct pictures are required so the frame-by-frame
    // comparison below means something; an empty list carries the renderer's error.
    const QVector<QByteArray> reference = PlayRun::RendererFrames(Item + seconds, sign, &error);
    QVERIFY2(reference.size() > 20, qPrintable(error));

    Catcher catcher;
    QProcess play;
    // Half speed: a loaded machine still makes every frame in time.
    // With a saved sign the item takes the sign's size: no --area.
    const QStringList played =
        profile.isEmpty() ? Item : QStringList{Item[0], Item[1], Item[4], Item[5], Item[6], Item[7]};
    PlayRun::Start(&play,
                   played + seconds + arguments +
                       QStringList{QStringLiteral("--time-scale"), QStringLiteral("2"),
                                   QStringLiteral("--send"),
                                   QStringLiteral("ddp://127.0.0.1:%1").arg(catcher.Port())},
                   m_config->path());
    QVERIFY(PlayRun::Finish(&play, 60000));
    QCOMPARE(play.exitCode(), 0);
    catcher.Drain();
    // Frames are assembled at the mapped profile's pixel count, the same size the reference frames
    // have.
    QVector<QByteArray> frames = DdpFrames(catcher, sign.PixelCount());
    QVERIFY(!frames.isEmpty());
    // The stream ends black.
    QCOMPARE(frames.last(), QByteArray(sign.PixelCount() * 3, '\0'));
    // Once the black end is removed, repeated sends of one picture collapse under Distinct, and
    // the count and order must equal the renderer's distinct pictures.
    frames.removeLast();
    const QVector<QByteArray> distinct = PlayRun::Distinct(frames);
    QCOMPARE(distinct.size(), reference.size());
    for (int i = 0; i < distinct.size(); ++i)
        QVERIFY2(distinct[i] == reference[i],
                 qPrintable(QStringLiteral("frame %1 of %2").arg(i).arg(distinct.size())));
}

void tst_playCommand::keepsAStillPictureAlive()
{
    // The entrance is over in a moment; then the text holds still for seconds, and the picture
    // goes out again and again all the same.
    Catcher catcher;
    QProcess play;
    PlayRun::Start(&play,
                   {QStringLiteral("-t"), QStringLiteral("AB"), QStringLiteral("--area"),
                    QStringLiteral("16x8"), QStringLiteral("--effect"), QStringLiteral("0"),
                    QStringLiteral("--speed"), QStringLiteral("5"), QStringLiteral("--plain"),
                    QStringLiteral("--no-neon"), QStringLiteral("--hold"), QStringLiteral("10"),
                    QStringLiteral("--seconds"), QStringLiteral("4"), QStringLiteral("--send"),
                    QStringLiteral("ddp://127.0.0.1:%1").arg(catcher.Port())},
                   m_config->path());
    QVERIFY(PlayRun::Finish(&play, 60000));
    QCOMPARE(play.exitCode(), 0);
    catcher.Drain();
    QVector<qint64> times;
    // times gets the arrival time of each pushed frame, in the same order as frames.
    const QVector<QByteArray> frames = DdpFrames(catcher, 16 * 8, &times);
    QVERIFY(frames.size() > 4);
    // The still picture: the last before the black end, and the run of frames equal to it.
    int first = frames.size() - 2;
    while (first > 0 && frames[first - 1] == frames[frames.size() - 2])
        --first;
    // still is how long that run lasted on the catcher's clock; with --hold 10 and --seconds 4,
    // more than two seconds must remain after the entrance.
    const qint64 still = times[frames.size() - 2] - times[first];
    QVERIFY2(still > 2000, qPrintable(QString::number(still)));
    // Resent every 400 ms; controllers give up after 1 s at the earliest, which a loaded machine
    // still keeps well inside of.
    for (int i = first + 1; i < frames.size(); ++i)
        QVERIFY2(times[i] - times[i - 1] < 900,
                 qPrintable(QStringLiteral("%1 ms without a frame").arg(times[i] - times[i - 1])));
    // At one send per 400 ms, a still run of 2800 ms gives int(2800 / 400) = 7; the check accepts
    // one fewer, so 6 frames after first are enough.
    const int expected = int(still / 400);
    QVERIFY2(frames.size() - 1 - first >= expected - 1,
             qPrintable(QString::number(frames.size() - 1 - first)));
}

// black says whether the last DDP frame must be all zeros, while --stop-frame last keeps the final
// picture instead. For Art-Net and E1.31 the checks below are fixed by protocol, so black is read
// only on the DDP rows.
void tst_playCommand::endsEachStream_data()
{
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("black");
    QTest::newRow("DDP") << QStringLiteral("ddp://127.0.0.1:%1") << QStringList() << true;
    QTest::newRow("DDP, last frame") << QStringLiteral("ddp://127.0.0.1:%1")
                                     << QStringList{QStringLiteral("--stop-frame"), QStringLiteral("last")}
                                     << false;
    // Art-Net starts at port-address 3 and E1.31 at universe 7; the per-universe keys below must
    // begin there.
    QTest::newRow("Art-Net") << QStringLiteral("artnet://127.0.0.1:%1/3") << QStringList() << true;
    QTest::newRow("E1.31") << QStringLiteral("e131://127.0.0.1:%1/7") << QStringList() << false;
}

void tst_playCommand::endsEachStream()
{
    QFETCH(QString, scheme);
    QFETCH(QStringList, arguments);
    QFETCH(bool, black);
    Catcher catcher;
    QProcess play;
    // 24x8 with 60 pixels a universe: 4 universes.
    PlayRun::Start(&play,
                   Item + arguments +
                       QStringList{QStringLiteral("--pixels-per-universe"), QStringLiteral("60"),
                                   QStringLiteral("--send"), scheme.arg(catcher.Port())},
                   m_config->path());
    // No --seconds: the item plays until stopped. The test waits for more than 40 datagrams, then
    // SIGTERM must end the player normally with exit code 0.
    QVERIFY(play.waitForStarted(10000));
    QTRY_VERIFY_WITH_TIMEOUT(catcher.datagrams.size() > 40, 30000);
    ::kill(static_cast<pid_t>(play.processId()), SIGTERM);
    QVERIFY(PlayRun::Finish(&play, 10000));
    // NormalExit and code 0 mean the player handled SIGTERM and returned, rather than being ended
    // by the signal.
    QCOMPARE(play.exitStatus(), QProcess::NormalExit);
    QCOMPARE(play.exitCode(), 0);
    catcher.Drain();
    // 576 bytes: 192 pixels of three channels.
    const int bytes = 24 * 8 * 3;
    if (scheme.startsWith(QLatin1String("ddp"))) {
        const QVector<QByteArray> frames = DdpFrames(catcher, 24 * 8);
        QVERIFY(frames.size() > 2);
        if (black)
            QCOMPARE(frames.last(), QByteArray(bytes, '\0'));
        else
            QCOMPARE(frames.last(), frames[frames.size() - 2]);
        return;
    }
    const bool e131 = scheme.startsWith(QLatin1String("e131"));
    const QVector<DmxPacket> packets = e131 ? E131Packets(catcher) : ArtNetPackets(catcher);
    const int first = e131 ? 7 : 3;
    // Grouping by universe must give exactly the four consecutive numbers from the row's start,
    // for example 7, 8, 9 and 10 for E1.31; a fifth key or a gap fails.
    QMap<int, QVector<DmxPacket>> perUniverse;
    for (const DmxPacket &p : packets)
        perUniverse[p.universe] << p;
    QCOMPARE(perUniverse.keys(), QList<int>({first, first + 1, first + 2, first + 3}));
    for (const QVector<DmxPacket> &list : qAsConst(perUniverse)) {
        QVERIFY(list.size() > 4);
        if (e131) {
            // Three stream-terminated packets, the last ones, with the last picture.
            for (int i = 0; i < list.size(); ++i)
                QCOMPARE(bool(list[i].options & 0x40), i >= list.size() - 3);
            // list.size() - 4 is the last packet before the three terminated ones, so the
            // terminated packets must carry the picture shown just before them.
            QCOMPARE(list.last().values, list[list.size() - 4].values);
        } else {
            // For Art-Net, the end is checked only as a last packet whose values are all zero.
            QCOMPARE(list.last().values.count('\0'), list.last().values.size());
        }
    }
}

// rate is the frames per second each target line must print. rateWarning says whether an error
// line reports a target getting that rate, and status whether the player's frames status line
// appears on stderr.
void tst_playCommand::tellsTargetsAndStatus_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<bool>("rateWarning");
    QTest::addColumn<bool>("status");
    QTest::newRow("on a pipe") << QStringList() << QStringLiteral("30.3") << false << false;
    // Twice as fast is more than DMX-sized links show: said before sending.
    QTest::newRow("faster, verbose") << QStringList{QStringLiteral("--time-scale"), QStringLiteral("0.5"),
                                                    QStringLiteral("-v")}
                                     << QStringLiteral("60.6") << true << true;
    // --max-fps 20 caps the printed rate at 20.0, below the 30.3 of the plain row.
    QTest::newRow("at most 20") << QStringList{QStringLiteral("--max-fps"), QStringLiteral("20")}
                                << QStringLiteral("20.0") << false << false;
}

void tst_playCommand::tellsTargetsAndStatus()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, rate);
    QFETCH(bool, rateWarning);
    QFETCH(bool, status);
    Catcher catcher;
    // Every target is the suite's own loopback port.
    const QString port = QString::number(catcher.Port());
    QProcess play;
    // One player sends to three protocols on the same port. Ten pixels a universe splits the 24x8
    // area's 192 pixels into 20 universes, so E1.31 from 5 covers 5-24 and Art-Net from 1 covers
    // 1-20.
    PlayRun::Start(
        &play,
        Item + arguments +
            QStringList{QStringLiteral("--seconds"), QStringLiteral("1"),
                        QStringLiteral("--pixels-per-universe"), QStringLiteral("10"),
                        QStringLiteral("--send"), QStringLiteral("ddp://127.0.0.1:") + port,
                        QStringLiteral("--send"), QStringLiteral("e131://127.0.0.1:%1/5").arg(port),
                        QStringLiteral("--send"), QStringLiteral("artnet://127.0.0.1:%1/1").arg(port)},
        m_config->path());
    QVERIFY(PlayRun::Finish(&play, 60000));
    QCOMPARE(play.exitCode(), 0);
    // Standard output must hold exactly one line per target, in the order of the --send options.
    const QStringList out =
        QString::fromLocal8Bit(play.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QString err = QString::fromLocal8Bit(play.readAllStandardError());
    QCOMPARE(
        out,
        QStringList(
            {QStringLiteral("DDP 127.0.0.1:%1: 192 pixels in 1 packet a frame, %2 frames/s").arg(port, rate),
             QStringLiteral("E1.31 127.0.0.1:%1: universes 5-24, %2 frames/s").arg(port, rate),
             QStringLiteral("Art-Net 127.0.0.1:%1: port-addresses 1-20, %2 frames/s").arg(port, rate)}));
    // 20 universes is more than such controllers take.
    QVERIFY2(err.contains(QLatin1String("e131://127.0.0.1:%1/5 gets 20 universes").arg(port)),
             qPrintable(err));
    QVERIFY2(err.contains(QLatin1String("artnet://127.0.0.1:%1/1 gets 20 universes").arg(port)),
             qPrintable(err));
    // The rate warning must appear only on the row that plays twice as fast.
    QCOMPARE(err.contains(QStringLiteral("gets %1 frames/s").arg(rate)), rateWarning);
    // On a pipe the status only when asked.
    QCOMPARE(err.contains(QLatin1String("animtext-play: frames ")), status);
}

void tst_playCommand::windowAlonePlaysInRealTime()
{
    // The LED look on the offscreen platform, and no target: no target line, and a second of the
    // program takes a second.
    QProcess play;
    PlayRun::Start(
        &play,
        Item + QStringList{QStringLiteral("--seconds"), QStringLiteral("1"), QStringLiteral("--window")},
        m_config->path());
    // Timed from just after the start to the reaped exit; at least 1000 ms means the second of
    // play was not run faster than real time.
    QElapsedTimer clock;
    clock.start();
    QVERIFY(PlayRun::Finish(&play, 60000));
    QCOMPARE(play.exitCode(), 0);
    QVERIFY2(play.readAllStandardOutput().isEmpty(), "no target, no target line");
    QVERIFY2(play.readAllStandardError().isEmpty(), "nothing to tell");
    QVERIFY2(clock.elapsed() >= 1000, qPrintable(QString::number(clock.elapsed())));
}

namespace {

// A program of one still text, saved by animtext-render, its item short so that it ends often.
QByteArray SavedProgram(const QString &text, const QString &folder)
{
    // Uses the same offscreen environment as PlayRun's runs. The program is written to
    // folder/saved-<text>.xml and returned as bytes, empty on any failure; --hold 1 keeps the item
    // short.
    QProcess render;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    render.setProcessEnvironment(environment);
    const QString path = folder + QStringLiteral("/saved-") + text + QStringLiteral(".xml");
    render.start(QStringLiteral(ANIMTEXT_RENDER_PATH),
                 {QStringLiteral("-t"), text, QStringLiteral("--area"), QStringLiteral("16x8"),
                  QStringLiteral("--effect"), QStringLiteral("0"), QStringLiteral("--speed"),
                  QStringLiteral("5"), QStringLiteral("--plain"), QStringLiteral("--no-neon"),
                  QStringLiteral("--hold"), QStringLiteral("1"), QStringLiteral("-q"),
                  QStringLiteral("--save-program"), path});
    if (!PlayRun::Finish(&render, 60000) || render.exitCode() != 0)
        return {};
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Saves \a bytes at \a path as editors do: a new file renamed over the old one, or in place.
bool Save(const QString &path, const QByteArray &bytes, bool byRename)
{
    // With byRename, the bytes go to path.new first and std::rename then replaces path in one
    // step; otherwise path is truncated and rewritten in place.
    QFile file(byRename ? path + QStringLiteral(".new") : path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return false;
    file.close();
    // For an in-place save the rename is skipped, and success rests on the write alone.
    return !byRename || std::rename(qPrintable(path + QStringLiteral(".new")), qPrintable(path)) == 0;
}

// Waits \a ms with the suite's sockets and the player's output taken in meanwhile.
void Wait(int ms)
{
    // Events are handled in slices of at most 10 ms, so Catcher's handler keeps recording while
    // the test only waits.
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

} // namespace

void tst_playCommand::tellsSystemdItRuns()
{
    // The notification socket of a service manager, made here: a datagram socket in the suite's
    // own folder.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The path must fit in sun_path with room for its terminating zero, which the zero-initialised
    // address supplies.
    const QByteArray path = QFile::encodeName(dir.path() + QStringLiteral("/notify"));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    QVERIFY(size_t(path.size()) < sizeof address.sun_path);
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    // Non-blocking, so recv in take returns at once when nothing is queued and the loop can go on
    // handling events.
    const int notify = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    QVERIFY(notify >= 0);
    // Closed on every return, including the early return of a failed QVERIFY.
    const auto closeSocket = qScopeGuard([notify] { ::close(notify); });
    QCOMPARE(::bind(notify, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
    QStringList messages;
    // Reads for ms milliseconds and splits each datagram at newlines, since one notification may
    // carry several assignments. When nothing is pending, it handles events for up to 10 ms
    // instead.
    auto take = [&](int ms) {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < ms) {
            char buffer[4096];
            const ssize_t got = ::recv(notify, buffer, sizeof buffer, 0);
            if (got > 0)
                messages << QString::fromUtf8(buffer, int(got)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            else
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
    };

    Catcher catcher;
    QProcess play;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config->path());
    // Unlike PlayRun::Start, this run gets a STATE_DIRECTORY, which the stream-cid check below
    // relies on.
    environment.insert(QStringLiteral("STATE_DIRECTORY"), m_config->path() + QStringLiteral("/state"));
    environment.insert(QStringLiteral("NOTIFY_SOCKET"), QString::fromLocal8Bit(path));
    // A watchdog of 600 ms: the player tells it is alive every 300 ms.
    environment.insert(QStringLiteral("WATCHDOG_USEC"), QStringLiteral("600000"));
    // Removed so that an inherited value naming another process does not come into play alongside
    // the WATCHDOG_USEC above.
    environment.remove(QStringLiteral("WATCHDOG_PID"));
    play.setProcessEnvironment(environment);
    // No --seconds: the player runs until the SIGTERM below.
    play.start(QStringLiteral(ANIMTEXT_PLAY_PATH),
               {QStringLiteral("-t"), QStringLiteral("AB"), QStringLiteral("--area"), QStringLiteral("16x8"),
                QStringLiteral("--send"), QStringLiteral("e131://127.0.0.1:%1/1").arg(catcher.Port())});
    QVERIFY(play.waitForStarted());
    // Four seconds at one ping per 300 ms would give about 13 WATCHDOG=1 messages; five are
    // required, which leaves room for a slow start.
    take(4000);
    QCOMPARE(play.state(), QProcess::Running);
    // READY=1 has to be the very first message, ahead of any watchdog ping.
    QVERIFY2(messages.value(0) == QLatin1String("READY=1"), qPrintable(messages.join(QLatin1Char(' '))));
    // Two seconds and more of play: several times alive, and not yet stopping.
    QVERIFY2(messages.count(QStringLiteral("WATCHDOG=1")) >= 5, qPrintable(messages.join(QLatin1Char(' '))));
    QVERIFY(!messages.contains(QStringLiteral("STOPPING=1")));
    // The sender's identity is kept in the state directory, where a service keeps what lasts.
    QVERIFY(QFile::exists(m_config->path() + QStringLiteral("/state/stream-cid")));

    // Timed from the signal to the reaped exit.
    QElapsedTimer stopping;
    stopping.start();
    ::kill(pid_t(play.processId()), SIGTERM);
    QVERIFY(PlayRun::Finish(&play, 10000));
    // Within a second as systemd would wait; the margin is for a loaded machine.
    QVERIFY2(stopping.elapsed() < 3000, qPrintable(QString::number(stopping.elapsed())));
    QCOMPARE(play.exitStatus(), QProcess::NormalExit);
    QCOMPARE(play.exitCode(), 0);
    // A short read after the exit picks up STOPPING=1 if it was sent just before the end; over the
    // whole run there must be exactly one of it and one READY=1.
    take(200);
    QCOMPARE(messages.count(QStringLiteral("STOPPING=1")), 1);
    QCOMPARE(messages.count(QStringLiteral("READY=1")), 1);
    // The stream ended as it does on any stop: stream-terminated packets.
    catcher.Drain();
    // Any E1.31 packet with the 0x40 options bit counts.
    bool terminated = false;
    for (const DmxPacket &p : E131Packets(catcher))
        terminated = terminated || (p.options & 0x40);
    QVERIFY(terminated);
}

void tst_playCommand::playsToTheSavedSignsControllers_data()
{
    QTest::addColumn<bool>("saved");      ///< the sign names the first catcher
    QTest::addColumn<bool>("send");       ///< --send names the second
    QTest::addColumn<QString>("message"); ///< empty: it plays
    QTest::newRow("the sign's") << true << false << QString();
    QTest::newRow("--send before the sign's") << true << true << QString();
    // With no targets in the profile and no --send, the player has nowhere to send and must
    // refuse.
    QTest::newRow("none") << false << false << QStringLiteral("--sign shop names no controller");
}

void tst_playCommand::playsToTheSavedSignsControllers()
{
    QFETCH(bool, saved);
    QFETCH(bool, send);
    QFETCH(QString, message);
    Catcher signs, sends;
    // targets is spliced inside the profile's JSON object, so the saved rows write a 20x8 sign
    // with one DDP target at the signs catcher.
    const QByteArray targets =
        saved ? QStringLiteral(", \"targets\": [\"ddp://127.0.0.1:%1\"]").arg(signs.Port()).toUtf8()
              : QByteArray();
    QVERIFY(WriteProfile(QStringLiteral("shop"), "{\"width\": 20, \"height\": 8" + targets + "}"));
    QStringList arguments{QStringLiteral("-t"), QStringLiteral("AB"),     QStringLiteral("--seconds"),
                          QStringLiteral("1"),  QStringLiteral("--sign"), QStringLiteral("shop")};
    if (send)
        arguments << QStringLiteral("--send") << QStringLiteral("ddp://127.0.0.1:%1").arg(sends.Port());
    QProcess play;
    PlayRun::Start(&play, arguments, m_config->path());
    QVERIFY(PlayRun::Finish(&play, 60000));
    const QString err = QString::fromLocal8Bit(play.readAllStandardError());
    signs.Drain();
    sends.Drain();
    if (!message.isEmpty()) {
        QCOMPARE(play.exitCode(), 2);
        QVERIFY2(err.count(QLatin1Char('\n')) == 1 && err.contains(message), qPrintable(err));
        // A refusal must send nothing to either catcher.
        QCOMPARE(signs.datagrams.size() + sends.datagrams.size(), 0);
        return;
    }
    QVERIFY2(play.exitCode() == 0, qPrintable(err));
    // Only the named controllers hear from the player: --send's, else the sign's.
    QVERIFY(DdpFrames(send ? sends : signs, 20 * 8).size() > 2);
    // The other catcher must stay silent: with --send, the sign's own targets get nothing.
    QCOMPARE((send ? signs : sends).datagrams.size(), 0);
}

void tst_playCommand::readsAConfigFile_data()
{
    QTest::addColumn<QString>("config");  ///< %1: the suite's port; empty: there is no file
    QTest::addColumn<QString>("message"); ///< empty: it plays
    const QString send = QStringLiteral("send = ddp://127.0.0.1:%1\n");
    // The good file mixes a comment, a blank line, leading spaces and the send key. sign-file
    // names sign.json, which the test writes beside the configuration file, and brightness takes a
    // percent sign.
    QTest::newRow("good") << QStringLiteral("# the shop's sign\n\n  %1sign-file = sign.json\nwatch = no\n"
                                            "brightness = 50%\n")
                                 .arg(send)
                          << QString();
    QTest::newRow("line without a value")
        << send + QStringLiteral("brightness 50\n") << QStringLiteral("sign.conf:2: expected KEY = VALUE");
    QTest::newRow("bad value") << send + QStringLiteral("# dimmed at night\nbrightness = 150\n")
                               << QStringLiteral("sign.conf:3: --brightness");
    QTest::newRow("unknown key") << QStringLiteral("colour = red\n") + send
                                 << QStringLiteral("sign.conf:1: unknown key 'colour'");
    QTest::newRow("bad flag") << send + QStringLiteral("watch = sometimes\n")
                              << QStringLiteral("sign.conf:2: watch: expected yes or no");
    // An empty config means nothing is written, neither sign.conf nor sign.json, so --config names
    // a missing file.
    QTest::newRow("missing file") << QString() << QStringLiteral("sign.conf: cannot read it");
}

void tst_playCommand::readsAConfigFile()
{
    QFETCH(QString, config);
    QFETCH(QString, message);
    Catcher catcher;
    const QString path = m_config->path() + QStringLiteral("/sign.conf");
    // %1 in the file becomes the catcher's port before it is written.
    if (!config.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(config.arg(catcher.Port()).toUtf8());
        QFile sign(m_config->path() + QStringLiteral("/sign.json"));
        QVERIFY(sign.open(QIODevice::WriteOnly));
        sign.write("{\"width\": 20, \"height\": 8, \"gamma\": 1}");
    }
    QProcess play;
    PlayRun::Start(&play,
                   {QStringLiteral("-t"), QStringLiteral("AB"), QStringLiteral("--plain"),
                    QStringLiteral("--color"), QStringLiteral("#ffffff"), QStringLiteral("--seconds"),
                    QStringLiteral("1"), QStringLiteral("--config"), path},
                   m_config->path());
    QVERIFY(PlayRun::Finish(&play, 60000));
    const QString err = QString::fromLocal8Bit(play.readAllStandardError());
    catcher.Drain();
    if (!message.isEmpty()) {
        QCOMPARE(play.exitCode(), 2);
        QCOMPARE(err.count(QLatin1Char('\n')), 1);
        QVERIFY2(err.contains(message), qPrintable(err));
        QCOMPARE(catcher.datagrams.size(), 0);
        return;
    }
    QVERIFY2(play.exitCode() == 0, qPrintable(err));
    // The sign of the file beside, at half brightness: white text is sent at half its value.
    const QVector<QByteArray> frames = DdpFrames(catcher, 20 * 8);
    QVERIFY(frames.size() > 2);
    int brightest = 0;
    for (const QByteArray &frame : frames) {
        for (char c : frame)
            brightest = std::max(brightest, int(quint8(c)));
    }
    // 50% of 255 is about 127; the 100-140 window leaves room for rounding, and gamma 1 in
    // sign.json keeps the value linear.
    QVERIFY2(brightest > 100 && brightest < 140, qPrintable(QString::number(brightest)));
}

namespace {

// A time of day \a minutes from now on the local clock, as a schedule writes it.
QString FromNow(int minutes)
{
    // addSecs carries across midnight but only HH:mm is kept, so FromNow(-30) at 00:10 gives
    // 23:40.
    return QDateTime::currentDateTime().addSecs(qint64(minutes) * 60).toString(QStringLiteral("HH:mm"));
}

} // namespace

void tst_playCommand::checksASchedule_data()
{
    QTest::addColumn<QString>("schedule");
    QTest::addColumn<QStringList>("expected"); ///< patterns of the output's lines, in order
    QTest::addColumn<QString>("error");        ///< empty: it is read
    QTest::newRow("in a window")
        << QStringLiteral("daily %1 %2 a.xml 50\nfallback b.xml\n").arg(FromNow(-30), FromNow(120))
        << QStringList{QStringLiteral("^now: .*/a\\.xml at 50% \\(line 1\\)$"),
                       QStringLiteral("^next change: \\w+ [-0-9]+ %1 .*: .*/b\\.xml at 100% \\(line 2\\)$")
                           .arg(FromNow(120))}
        << QString();
    QTest::newRow("before a window")
        << QStringLiteral("# later today\ndaily %1 %2 a.xml 50\nfallback b.xml 70\n")
               .arg(FromNow(90), FromNow(150))
        << QStringList{QStringLiteral("^now: .*/b\\.xml at 70% \\(line 3\\)$"),
                       QStringLiteral("^next change: \\w+ [-0-9]+ %1 .*: .*/a\\.xml at 50% \\(line 2\\)$")
                           .arg(FromNow(90))}
        << QString();
    // With no fallback the sign is dark outside the window, and the next change starts a.xml at
    // the default 100%.
    QTest::newRow("dark outside its window")
        << QStringLiteral("daily %1 %2 a.xml\n").arg(FromNow(90), FromNow(150))
        << QStringList{QStringLiteral("^now: dark$"), QStringLiteral("^next change: .*a\\.xml at 100%")}
        << QString();
    // A fallback alone never changes; the check looks eight days ahead and reports none.
    QTest::newRow("nothing changes") << QStringLiteral("fallback b.xml\n")
                                     << QStringList{QStringLiteral("^now: .*b\\.xml"),
                                                    QStringLiteral("^next change: none within 8 days$")}
                                     << QString();
    QTest::newRow("bad time") << QStringLiteral("# shop\ndaily 08:00 25:00 a.xml\n") << QStringList()
                              << QStringLiteral("sign.schedule:2:13: ");
    QTest::newRow("bad brightness") << QStringLiteral("daily 08:00 20:00 a.xml 150\n") << QStringList()
                                    << QStringLiteral("sign.schedule:1:");
}

void tst_playCommand::checksASchedule()
{
    QFETCH(QString, schedule);
    QFETCH(QStringList, expected);
    QFETCH(QString, error);
    const QString path = m_config->path() + QStringLiteral("/sign.schedule");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(schedule.toUtf8());
    file.close();
    // The schedule names a.xml and b.xml, so empty files of those names are made beside it; the
    // expected lines only match the endings of their paths.
    for (const QString &program : {QStringLiteral("a.xml"), QStringLiteral("b.xml")}) {
        QFile touch(m_config->path() + QLatin1Char('/') + program);
        QVERIFY(touch.open(QIODevice::WriteOnly));
    }
    QProcess play;
    // No catcher here: the check prints the current and next entry and exits, and only its output
    // is examined.
    PlayRun::Start(&play, {QStringLiteral("--check-schedule"), path}, m_config->path());
    QVERIFY(PlayRun::Finish(&play, 30000));
    const QString out = QString::fromLocal8Bit(play.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(play.readAllStandardError());
    if (!error.isEmpty()) {
        QCOMPARE(play.exitCode(), 2);
        QVERIFY2(err.startsWith(QLatin1String("animtext-play: ")) && err.contains(error), qPrintable(err));
        QCOMPARE(err.count(QLatin1Char('\n')), 1);
        QVERIFY(out.isEmpty());
        return;
    }
    QVERIFY2(play.exitCode() == 0, qPrintable(err));
    const QStringList lines = out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), expected.size());
    // Each line is matched against the pattern at the same index, so order counts as well as the
    // number of lines.
    for (int i = 0; i < lines.size(); ++i)
        QVERIFY2(QRegularExpression(expected[i]).match(lines[i]).hasMatch(),
                 qPrintable(QStringLiteral("%1 against %2").arg(lines[i], expected[i])));
}

void tst_playCommand::playsWhatTheScheduleSays()
{
    // A window around now plays the first program at 60 % of the sign's brightness; the fallback,
    // the second, is not shown.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Two programs with different texts, so frames of one can be told from frames of the other.
    const QByteArray first = SavedProgram(QStringLiteral("AA"), dir.path());
    const QByteArray second = SavedProgram(QStringLiteral("BB"), dir.path());
    QVERIFY(!first.isEmpty() && !second.isEmpty());
    QVERIFY(Save(dir.path() + QStringLiteral("/open.xml"), first, false));
    QVERIFY(Save(dir.path() + QStringLiteral("/closed.xml"), second, false));
    const QString schedule = dir.path() + QStringLiteral("/sign.schedule");
    QVERIFY(Save(schedule,
                 QStringLiteral("daily %1 %2 open.xml 60\nfallback closed.xml\n")
                     .arg(FromNow(-60), FromNow(60))
                     .toUtf8(),
                 false));
    // The reference is rendered with a plain 16x8 profile at 60% brightness, the level the
    // schedule gives open.xml.
    SignProfile dimmed = SignProfile::Plain(16, 8);
    dimmed.brightnessPercent = 60;
    QString error;
    // The reference covers four seconds, one more than the player's --seconds 3.
    const QVector<QByteArray> expected =
        PlayRun::RendererFrames({QStringLiteral("--program"), dir.path() + QStringLiteral("/open.xml"),
                                 QStringLiteral("--seconds"), QStringLiteral("4")},
                                dimmed, &error);
    QVERIFY2(!expected.isEmpty(), qPrintable(error));

    Catcher catcher;
    QProcess play;
    PlayRun::Start(&play,
                   {QStringLiteral("--schedule"), schedule, QStringLiteral("--seconds"), QStringLiteral("3"),
                    QStringLiteral("--send"), QStringLiteral("ddp://127.0.0.1:%1").arg(catcher.Port())},
                   m_config->path());
    QVERIFY(PlayRun::Finish(&play, 60000));
    QVERIFY2(play.exitCode() == 0, play.readAllStandardError().constData());
    catcher.Drain();
    QVector<QByteArray> frames = DdpFrames(catcher, 16 * 8);
    QVERIFY(frames.size() > 5);
    frames.removeLast(); // the black end
    // Membership, not order: every frame sent must be one of open.xml's dimmed pictures, which
    // rules out the fallback and undimmed output.
    for (const QByteArray &frame : qAsConst(frames))
        QVERIFY(expected.contains(frame));
}

void tst_playCommand::reloadsAProgramSavedAnew_data()
{
    QTest::addColumn<bool>("watch"); ///< else SIGHUP tells the player
    QTest::addColumn<bool>("byRename");
    QTest::newRow("watched, saved by rename") << true << true;
    QTest::newRow("watched, written in place") << true << false;
    QTest::newRow("SIGHUP, saved by rename") << false << true;
}

void tst_playCommand::reloadsAProgramSavedAnew()
{
    QFETCH(bool, watch);
    QFETCH(bool, byRename);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray first = SavedProgram(QStringLiteral("AA"), dir.path());
    const QByteArray second = SavedProgram(QStringLiteral("BB"), dir.path());
    QVERIFY(!first.isEmpty() && !second.isEmpty());
    const QString program = dir.path() + QStringLiteral("/sign.xml");
    // The pictures of each program as animtext-render draws them, and those of the second only.
    QVector<QByteArray> pictures[2];
    for (int i = 0; i < 2; ++i) {
        QVERIFY(Save(program, i == 0 ? first : second, false));
        QString error;
        pictures[i] = PlayRun::RendererFrames(
            {QStringLiteral("--program"), program, QStringLiteral("--seconds"), QStringLiteral("4")},
            SignProfile::Plain(16, 8), &error);
        QVERIFY2(!pictures[i].isEmpty(), qPrintable(error));
    }
    // secondOnly holds the pictures that prove the switch, the ones the first program never shows;
    // a picture both programs share could come from either.
    QVector<QByteArray> secondOnly;
    for (const QByteArray &picture : qAsConst(pictures[1])) {
        if (!pictures[0].contains(picture))
            secondOnly << picture;
    }
    QVERIFY(!secondOnly.isEmpty());
    // The first program is put back before the player starts, so the player begins with it.
    QVERIFY(Save(program, first, false));

    Catcher catcher;
    QProcess play;
    QStringList arguments{QStringLiteral("--program"), program, QStringLiteral("--send"),
                          QStringLiteral("ddp://127.0.0.1:%1").arg(catcher.Port())};
    if (watch)
        arguments << QStringLiteral("--watch");
    PlayRun::Start(&play, arguments, m_config->path());
    QVERIFY(play.waitForStarted());
    // With --watch, the save alone must be noticed; otherwise the test sends SIGHUP after each
    // save.
    auto tell = [&] {
        if (!watch)
            ::kill(pid_t(play.processId()), SIGHUP);
    };
    // The first program plays some rounds.
    Wait(4000);
    QCOMPARE(play.state(), QProcess::Running);
    // The catcher's frames accumulate over the run, so each later stage uses mid to skip what the
    // earlier stages counted.
    const QVector<QByteArray> before = DdpFrames(catcher, 16 * 8);
    QVERIFY(before.size() > 10);
    for (const QByteArray &frame : before)
        QVERIFY(pictures[0].contains(frame));

    // The second program takes over at an item's end and plays on.
    QVERIFY(Save(program, second, byRename));
    tell();
    Wait(5000);
    QCOMPARE(play.state(), QProcess::Running);
    // at is the first frame only the second program shows; from there on every frame must belong
    // to the second program, so no picture of the first may follow the switch.
    const QVector<QByteArray> switched = DdpFrames(catcher, 16 * 8).mid(before.size());
    QVERIFY(switched.size() > 5);
    int at = 0;
    while (at < switched.size() && !secondOnly.contains(switched[at]))
        ++at;
    QVERIFY2(at < switched.size(), "the program saved anew never played");
    for (int i = at; i < switched.size(); ++i)
        QVERIFY2(pictures[1].contains(switched[i]),
                 qPrintable(QStringLiteral("frame %1 after the switch").arg(i)));

    // A damaged save: one line says so, and the second program plays on, never the first or dark.
    QVERIFY(Save(program, QByteArray("<?xml version=\"1.0\"?><program><area"), byRename));
    tell();
    Wait(4000);
    QCOMPARE(play.state(), QProcess::Running);
    // Only frames after both earlier stages count here.
    const QVector<QByteArray> damaged = DdpFrames(catcher, 16 * 8).mid(before.size() + switched.size());
    QVERIFY(damaged.size() > 5);
    int secondShown = 0;
    for (const QByteArray &frame : damaged) {
        QVERIFY2(pictures[1].contains(frame), "the sign left the last good program");
        secondShown += secondOnly.contains(frame) ? 1 : 0;
    }
    // secondShown > 0 shows the second program is still visibly playing, not merely a picture both
    // programs share.
    QVERIFY(secondShown > 0);
    ::kill(pid_t(play.processId()), SIGTERM);
    QVERIFY(PlayRun::Finish(&play, 10000));
    QCOMPARE(play.exitStatus(), QProcess::NormalExit);
    QCOMPARE(play.exitCode(), 0);
    const QStringList said = QString::fromLocal8Bit(play.readAllStandardError()).split(QLatin1Char('\n'));
    // Over the whole run, one line for the switch and one for the damaged save.
    QCOMPARE(said.filter(QStringLiteral("not reloaded")).size(), 1);
    QCOMPARE(said.filter(QStringLiteral("reloaded: ")).size(), 1);
}

// QTEST_GUILESS_MAIN makes a QCoreApplication, which is enough for the sockets, timers and child
// processes used here.
QTEST_GUILESS_MAIN(tst_playCommand)
#include "tst_playCommand.moc"
