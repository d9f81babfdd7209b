// A session sending to receivers of its own on loopback (127.0.0.1, ports the system picks): what
// arrives for each protocol, the sequence numbers, the keep-alive of a still picture and the end of
// a stream. The deadlines are asserted with margins wide enough for a loaded 2-core machine, and
// the suite runs alone (RUN_SERIAL). Every send here is bounded: a handful of frames, a few
// seconds of keep-alive at most.
#include "ArtNetEncoder.h"
#include "DatagramSender.h"
#include "DdpEncoder.h"
#include "E131Encoder.h"
#include "StreamFixture.h"
#include "StreamPlayer.h"
#include "StreamSession.h"

#include <QElapsedTimer>
#include <QNetworkDatagram>
#include <QThread>
#include <QUdpSocket>
#include <QtTest>

namespace {

// Datagrams arriving on a loopback port, with the time they arrived.
class Receiver
{
public:
    struct Packet
    {
        QByteArray data;
        qint64 atMs;
    };

    explicit Receiver(const QElapsedTimer &clock)
        : m_clock(clock)
    {
        m_socket.bind(QHostAddress(QHostAddress::LocalHost), 0);
        QObject::connect(&m_socket, &QUdpSocket::readyRead, [this] {
            while (m_socket.hasPendingDatagrams())
                packets.append({m_socket.receiveDatagram().data(), m_clock.elapsed()});
        });
    }

    quint16 Port() const { return m_socket.localPort(); }

    QVector<Packet> packets;

private:
    const QElapsedTimer &m_clock;
    QUdpSocket m_socket;
};

// DDP read back by its layout: the frames completed by a push, each put together from the
// packets' offsets.
QVector<QByteArray> DdpFrames(const QVector<Receiver::Packet> &packets)
{
    QVector<QByteArray> frames;
    QByteArray frame;
    for (const Receiver::Packet &p : packets) {
        const auto *d = reinterpret_cast<const uchar *>(p.data.constData());
        if (p.data.size() < 10 || (d[0] & 0xC0) != 0x40 || d[2] != 0x0B)
            continue;
        const int offset = (d[4] << 24) | (d[5] << 16) | (d[6] << 8) | d[7];
        const int length = (d[8] << 8) | d[9];
        if (frame.size() < offset + length)
            frame.resize(offset + length);
        frame.replace(offset, length, p.data.mid(10, length));
        if (d[0] & 0x01) {
            frames.append(frame);
            frame.clear();
        }
    }
    return frames;
}

int E131Universe(const QByteArray &p)
{
    return (uchar(p[113]) << 8) | uchar(p[114]);
}

bool IsE131Data(const QByteArray &p)
{
    return p.size() >= 126 && p.mid(18, 4) == QByteArray("\0\0\0\x04", 4);
}

int ArtPortAddress(const QByteArray &p)
{
    return (uchar(p[15]) << 8) | uchar(p[14]);
}

} // namespace

class tst_streamSession : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void framesReachEachProtocol();
    void sequencesRunPerUniverse();
    void syncFollowsEveryFrame();
    void stillPictureIsKeptAlive();
    void stop_data();
    void stop();
    void wrongFrameSizeIsRefused();
    void sendErrorsAreCountedAndSendingGoesOn();
    void largeSignGoesOutWhole();
    void playerKeepsDeadlines_data();
    void playerKeepsDeadlines();
    void playerSkipsWhenLate();

private:
    QElapsedTimer m_clock;
    StreamSession::Options m_options;
};

void tst_streamSession::init()
{
    m_clock.start();
    m_options = StreamSession::Options();
    m_options.cid = QUuid(QStringLiteral("{5a1e5a1e-0000-4000-8000-00000000c1d0}"));
    m_options.sourceName = QStringLiteral("tst_streamSession");
    m_options.priority = 120;
}

void tst_streamSession::framesReachEachProtocol()
{
    Receiver ddp(m_clock), e131(m_clock), artnet(m_clock);
    StreamSession session(
        StreamFixture::Sign(),
        {StreamFixture::Target(QStringLiteral("ddp://127.0.0.1:%1").arg(ddp.Port())),
         StreamFixture::Target(QStringLiteral("e131://127.0.0.1:%1/7").arg(e131.Port())),
         StreamFixture::Target(QStringLiteral("artnet://127.0.0.1:%1/16").arg(artnet.Port()))},
        m_options);
    QString error;
    QVERIFY2(session.Start(&error), qPrintable(error));
    QVERIFY(session.Resolved());
    QCOMPARE(session.UniverseCount(), 2);
    const QImage frame = StreamFixture::Frame(1);
    QVERIFY2(session.SendFrame(frame, &error), qPrintable(error));
    const QByteArray bytes = StreamFixture::Bytes(frame);

    QTRY_COMPARE_WITH_TIMEOUT(DdpFrames(ddp.packets).size(), 1, 5000);
    QCOMPARE(DdpFrames(ddp.packets).at(0), bytes);

    QTRY_COMPARE_WITH_TIMEOUT(e131.packets.size(), 2, 5000);
    const QByteArray first = e131.packets[0].data;
    const QByteArray second = e131.packets[1].data;
    QVERIFY(IsE131Data(first) && IsE131Data(second));
    QCOMPARE(E131Universe(first), 7);
    QCOMPARE(E131Universe(second), 8);
    QCOMPARE(first.mid(22, 16), m_options.cid.toRfc4122());
    QCOMPARE(first.mid(44, 18), QByteArray("tst_streamSession\0", 18));
    QCOMPARE(int(uchar(first[108])), 120);
    QCOMPARE(first.mid(126), bytes.left(510));
    QCOMPARE(second.mid(126), bytes.mid(510));

    QTRY_COMPARE_WITH_TIMEOUT(artnet.packets.size(), 2, 5000);
    QCOMPARE(ArtPortAddress(artnet.packets[0].data), 16);
    QCOMPARE(ArtPortAddress(artnet.packets[1].data), 17);
    QCOMPARE(artnet.packets[0].data.mid(18), bytes.left(510));
    QCOMPARE(artnet.packets[1].data.mid(18), bytes.mid(510));
    session.Stop();
}

void tst_streamSession::sequencesRunPerUniverse()
{
    Receiver ddp(m_clock), e131(m_clock), artnet(m_clock);
    StreamSession session(
        StreamFixture::Sign(),
        {StreamFixture::Target(QStringLiteral("ddp://127.0.0.1:%1").arg(ddp.Port())),
         StreamFixture::Target(QStringLiteral("e131://127.0.0.1:%1/1").arg(e131.Port())),
         StreamFixture::Target(QStringLiteral("artnet://127.0.0.1:%1/0").arg(artnet.Port()))},
        m_options);
    QString error;
    QVERIFY(session.Start(&error));
    const int frames = 20; // more than DDP's 15 numbers
    for (int i = 0; i < frames; ++i)
        QVERIFY(session.SendFrame(StreamFixture::Frame(i), &error));
    QTRY_COMPARE_WITH_TIMEOUT(e131.packets.size(), 2 * frames, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(artnet.packets.size(), 2 * frames, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(ddp.packets.size(), frames, 5000);
    session.Stop();

    // E1.31: one counter per universe, each counting frames.
    QVector<int> expected(2, 0);
    for (const Receiver::Packet &p : e131.packets.mid(0, 2 * frames)) {
        const int u = E131Universe(p.data) - 1;
        QCOMPARE(int(uchar(p.data[111])), expected[u]);
        ++expected[u];
    }
    QCOMPARE(expected, QVector<int>({frames, frames}));
    // Art-Net: one counter for the node, 1 to 255; DDP: 1 to 15 and round again.
    for (int i = 0; i < 2 * frames; ++i)
        QCOMPARE(int(uchar(artnet.packets[i].data[12])), i + 1);
    for (int i = 0; i < frames; ++i)
        QCOMPARE(int(uchar(ddp.packets[i].data[1])), i % 15 + 1);
}

void tst_streamSession::syncFollowsEveryFrame()
{
    Receiver e131(m_clock), artnet(m_clock);
    m_options.syncUniverse = 9;
    m_options.artSync = true;
    StreamSession session(
        StreamFixture::Sign(),
        {StreamFixture::Target(QStringLiteral("e131://127.0.0.1:%1/1").arg(e131.Port())),
         StreamFixture::Target(QStringLiteral("artnet://127.0.0.1:%1/0").arg(artnet.Port()))},
        m_options);
    QString error;
    QVERIFY(session.Start(&error));
    QVERIFY(session.SendFrame(StreamFixture::Frame(1), &error));
    QVERIFY(session.SendFrame(StreamFixture::Frame(2), &error));
    QTRY_COMPARE_WITH_TIMEOUT(e131.packets.size(), 6, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(artnet.packets.size(), 6, 5000);
    session.Stop();
    for (int frame = 0; frame < 2; ++frame) {
        const QByteArray data = e131.packets[3 * frame].data;
        QCOMPARE((uchar(data[109]) << 8) | uchar(data[110]), 9); // the data waits for universe 9
        QCOMPARE(e131.packets[3 * frame + 2].data, E131Encoder::Sync(m_options.cid, 9, quint8(frame)));
        QCOMPARE(artnet.packets[3 * frame + 2].data, ArtNetEncoder::Sync());
    }
}

void tst_streamSession::stillPictureIsKeptAlive()
{
    Receiver ddp(m_clock);
    m_options.keepAliveMs = 400;
    StreamSession session(StreamFixture::Sign(),
                          {StreamFixture::Target(QStringLiteral("ddp://127.0.0.1:%1").arg(ddp.Port()))},
                          m_options);
    QString error;
    QVERIFY(session.Start(&error));
    const QImage frame = StreamFixture::Frame(3);
    // The player hands over the same picture every tick: it goes out once...
    for (int i = 0; i < 5; ++i)
        QVERIFY(session.SendFrame(frame, &error));
    QTRY_COMPARE_WITH_TIMEOUT(ddp.packets.size(), 1, 5000);
    const qint64 sentAt = ddp.packets[0].atMs;
    // ...and again well inside the controllers' timeouts while it stands still.
    QTRY_VERIFY_WITH_TIMEOUT(ddp.packets.size() >= 4, 5000);
    session.Stop();
    QVERIFY(ddp.packets.size() >= 4);
    const QVector<QByteArray> frames = DdpFrames(ddp.packets);
    for (const QByteArray &f : frames.mid(0, 4))
        QCOMPARE(f, StreamFixture::Bytes(frame));
    qint64 previous = sentAt;
    for (int i = 1; i < 4; ++i) {
        const qint64 gap = ddp.packets[i].atMs - previous;
        // 400 ms asked; on a loaded machine a timer may be late, but never by a controller's
        // timeout (1 s and more). Not early either: a still picture is not flooded.
        QVERIFY2(gap >= 300 && gap <= 1000, qPrintable(QString::number(gap)));
        previous = ddp.packets[i].atMs;
    }
}

void tst_streamSession::stop_data()
{
    QTest::addColumn<bool>("lastFrame");
    QTest::newRow("black") << false;
    QTest::newRow("last frame") << true;
}

void tst_streamSession::stop()
{
    QFETCH(bool, lastFrame);
    Receiver ddp(m_clock), e131(m_clock), artnet(m_clock);
    m_options.stopFrame = lastFrame ? StreamSession::StopFrame::Last : StreamSession::StopFrame::Black;
    StreamSession session(
        StreamFixture::Sign(),
        {StreamFixture::Target(QStringLiteral("ddp://127.0.0.1:%1").arg(ddp.Port())),
         StreamFixture::Target(QStringLiteral("e131://127.0.0.1:%1/1").arg(e131.Port())),
         StreamFixture::Target(QStringLiteral("artnet://127.0.0.1:%1/0").arg(artnet.Port()))},
        m_options);
    QString error;
    QVERIFY(session.Start(&error));
    const QImage frame = StreamFixture::Frame(5);
    QVERIFY(session.SendFrame(frame, &error));
    session.Stop();
    // Nothing follows the end: later frames and the keep-alive are not sent.
    QVERIFY(session.SendFrame(StreamFixture::Frame(6), &error));
    QTest::qWait(1200);
    QCOMPARE(e131.packets.size(), 2 + 3 * 2);
    QCOMPARE(ddp.packets.size(), 2);
    QCOMPARE(artnet.packets.size(), 4);

    // E1.31: three stream-terminated packets a universe, in sequence after the data.
    QVector<int> sequence(2, 1);
    for (const Receiver::Packet &p : e131.packets.mid(2)) {
        QVERIFY(IsE131Data(p.data));
        QCOMPARE(int(uchar(p.data[112])), 0x40);
        const int u = E131Universe(p.data) - 1;
        QCOMPARE(int(uchar(p.data[111])), sequence[u]++);
    }
    QCOMPARE(sequence, QVector<int>({4, 4}));
    // DDP and Art-Net: what the sign is left showing.
    const QByteArray end = lastFrame ? StreamFixture::Bytes(frame) : QByteArray(180 * 3, '\0');
    QCOMPARE(DdpFrames(ddp.packets).at(1), end);
    QCOMPARE(artnet.packets[2].data.mid(18) + artnet.packets[3].data.mid(18), end);
}

void tst_streamSession::wrongFrameSizeIsRefused()
{
    Receiver ddp(m_clock);
    StreamSession session(StreamFixture::Sign(),
                          {StreamFixture::Target(QStringLiteral("ddp://127.0.0.1:%1").arg(ddp.Port()))},
                          m_options);
    QString error;
    QVERIFY(session.Start(&error));
    QVERIFY(!session.SendFrame(QImage(20, 10, QImage::Format_RGB32), &error));
    QCOMPARE(error, QStringLiteral("the frame is 20x10 pixels, the sign 18x10"));
    QCOMPARE(session.SentDatagrams(), quint64(0));
    session.Stop();
}

void tst_streamSession::sendErrorsAreCountedAndSendingGoesOn()
{
    Receiver receiver(m_clock);
    DatagramSender sender;
    const QHostAddress loopback(QHostAddress::LocalHost);
    // Port 0 cannot be sent to: the system refuses those datagrams, the rest go out.
    const QVector<DatagramSender::Datagram> datagrams{{QByteArray("one"), loopback, receiver.Port()},
                                                      {QByteArray("lost"), loopback, 0},
                                                      {QByteArray("two"), loopback, receiver.Port()},
                                                      {QByteArray("lost"), loopback, 0},
                                                      {QByteArray("three"), loopback, receiver.Port()}};
    QCOMPARE(sender.Send(datagrams), 3);
    QCOMPARE(sender.ErrorCount(), quint64(2));
    QCOMPARE(sender.SentCount(), quint64(3));
    QVERIFY(!sender.LastError().isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(receiver.packets.size(), 3, 5000);
    QCOMPARE(receiver.packets[0].data, QByteArray("one"));
    QCOMPARE(receiver.packets[1].data, QByteArray("two"));
    QCOMPARE(receiver.packets[2].data, QByteArray("three"));
}

void tst_streamSession::largeSignGoesOutWhole()
{
    // 512x128 pixels: 386 universes, about 240 kB a frame, more than one batch of datagrams and
    // more than a socket's default send buffer.
    Receiver e131(m_clock);
    SignProfile profile = SignProfile::Plain(512, 128);
    StreamSession session(profile,
                          {StreamFixture::Target(QStringLiteral("e131://127.0.0.1:%1/1").arg(e131.Port()))},
                          m_options);
    QString error;
    QVERIFY(session.Start(&error));
    QCOMPARE(session.UniverseCount(), 386);
    QImage frame(512, 128, QImage::Format_RGB32);
    frame.fill(qRgb(10, 20, 30));
    QVERIFY(session.SendFrame(frame, &error));
    QCOMPARE(session.SentDatagrams(), quint64(386));
    QCOMPARE(session.SendErrors(), quint64(0));
    // The receiver's own buffer may drop some on a busy machine; most arrive, the last universe too
    // when nothing is lost.
    QTRY_VERIFY_WITH_TIMEOUT(e131.packets.size() >= 100, 5000);
    session.Stop();
}

void tst_streamSession::playerKeepsDeadlines_data()
{
    QTest::addColumn<int>("tick");
    QTest::addColumn<double>("timeScale");
    QTest::addColumn<double>("maxFps");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("sent"); // frames sent when nothing is late
    QTest::newRow("33 ms") << 33 << 1.0 << 0.0 << 30 << 30;
    QTest::newRow("66 ms") << 66 << 1.0 << 0.0 << 15 << 15;
    QTest::newRow("33 ms at most 10 a second") << 33 << 1.0 << 10.0 << 30 << 10;
    QTest::newRow("33 ms played at half speed") << 33 << 2.0 << 0.0 << 15 << 15;
}

void tst_streamSession::playerKeepsDeadlines()
{
    QFETCH(int, tick);
    QFETCH(double, timeScale);
    QFETCH(double, maxFps);
    QFETCH(int, ticks);
    QFETCH(int, sent);
    Receiver ddp(m_clock);
    StreamSession session(StreamFixture::Sign(),
                          {StreamFixture::Target(QStringLiteral("ddp://127.0.0.1:%1").arg(ddp.Port()))},
                          m_options);
    QString error;
    QVERIFY(session.Start(&error));
    const FramePacer pacer(tick, timeScale, maxFps);
    QElapsedTimer clock;
    QVector<qint64> asked;     // the ticks the source was asked for
    QVector<qint64> askedAtNs; // and when, from the start
    StreamPlayer player(&session, pacer, [&](qint64 t) {
        asked.append(t);
        askedAtNs.append(clock.nsecsElapsed());
        return StreamFixture::Frame(int(t));
    });
    bool finished = false;
    connect(&player, &StreamPlayer::Finished, [&] { finished = true; });
    clock.start();
    player.Start(ticks);
    QTRY_VERIFY_WITH_TIMEOUT(finished, 20000);
    player.Stop();

    // Never early, never twice, never backwards; the last tick is played.
    QVERIFY(!asked.isEmpty());
    QCOMPARE(asked.last(), qint64(ticks - 1));
    for (int i = 0; i < asked.size(); ++i) {
        QVERIFY2(askedAtNs[i] >= pacer.DeadlineNs(asked[i]),
                 qPrintable(QStringLiteral("tick %1 at %2 ns").arg(asked[i]).arg(askedAtNs[i])));
        if (i > 0)
            QVERIFY(asked[i] > asked[i - 1]);
    }
    QCOMPARE(player.FramesShown() + player.FramesSkipped(), qint64(ticks));
    // A loaded machine may skip ticks; what is sent is never more than the rate allows.
    QVERIFY2(player.FramesSent() <= sent && player.FramesSent() >= sent / 2,
             qPrintable(QString::number(player.FramesSent())));
    QTRY_COMPARE_WITH_TIMEOUT(DdpFrames(ddp.packets).size(), int(player.FramesSent()) + 1,
                              5000); // and the stop
}

void tst_streamSession::playerSkipsWhenLate()
{
    // A source that takes 100 ms for a 33 ms tick: the player keeps the clock and skips ticks.
    Receiver ddp(m_clock);
    StreamSession session(StreamFixture::Sign(),
                          {StreamFixture::Target(QStringLiteral("ddp://127.0.0.1:%1").arg(ddp.Port()))},
                          m_options);
    QString error;
    QVERIFY(session.Start(&error));
    const FramePacer pacer(33);
    QVector<qint64> asked;
    StreamPlayer player(&session, pacer, [&](qint64 t) {
        asked.append(t);
        QThread::msleep(100);
        return StreamFixture::Frame(int(t));
    });
    bool finished = false;
    connect(&player, &StreamPlayer::Finished, [&] { finished = true; });
    QElapsedTimer clock;
    clock.start();
    player.Start(30); // 990 ms of ticks
    QTRY_VERIFY_WITH_TIMEOUT(finished, 20000);
    const qint64 tookMs = clock.elapsed();
    player.Stop();
    QVERIFY2(player.FramesSkipped() >= 15, qPrintable(QString::number(player.FramesSkipped())));
    QCOMPARE(asked.last(), qint64(29));
    // Each call is a tick later than the one before: 100 ms of work then the tick due by then, not
    // the skipped ones one after the other. The last tick asked for is played whatever comes due
    // after it, so it may follow its neighbour directly.
    for (int i = 1; i + 1 < asked.size(); ++i)
        QVERIFY2(asked[i] - asked[i - 1] >= 2,
                 qPrintable(QStringLiteral("%1 after %2").arg(asked[i]).arg(asked[i - 1])));
    // The clock was kept: the play took about its 1 s, not 30 times the source's 100 ms.
    QVERIFY2(tookMs < 2500, qPrintable(QString::number(tookMs)));
}

QTEST_GUILESS_MAIN(tst_streamSession)
#include "tst_streamSession.moc"
