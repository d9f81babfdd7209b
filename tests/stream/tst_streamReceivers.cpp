// The streams as receivers that are not ours read them: E1.31 and Art-Net recorded by OLA's olad
// and ola_recorder, E1.31 by multicast to the npm sacn receiver, sent by the session itself and by
// animtext-play end to end. The suite runs in network and
// process namespaces of its own (in-namespace.sh): it sets up loopback there, sends only there,
// and the daemons it starts end with it. Without the namespace, or without a receiver installed
// (scripts/install-deps.sh --test installs them), the cases skip and say why.
#include "PlayRun.h"
#include "StreamFixture.h"
#include "StreamSession.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkDatagram>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <QtTest>

#include <csignal>

namespace {

// Runs \a program to its end (at most 20 s); its exit status, -1 when it did not run or end.
int Run(const QString &program, const QStringList &arguments, QByteArray *output = nullptr)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished(5000);
        return -1;
    }
    if (output)
        *output = process.readAll();
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

bool Installed(const QString &program)
{
    return !QStandardPaths::findExecutable(program).isEmpty();
}

// The npm modules the test command installs (scripts/install-deps.sh --test), or ANIMATION_NPM_DIR.
QString NpmModules()
{
    QString dir = qEnvironmentVariable("ANIMATION_NPM_DIR");
    if (dir.isEmpty()) {
        const QString cache = qEnvironmentVariableIsEmpty("XDG_CACHE_HOME")
                                  ? QDir::homePath() + QStringLiteral("/.cache")
                                  : qEnvironmentVariable("XDG_CACHE_HOME");
        dir = cache + QStringLiteral("/animation-tests/npm");
    }
    return dir + QStringLiteral("/node_modules");
}

// An OLA show file: for each universe, the values of every record in order.
QMap<int, QVector<QByteArray>> ReadShow(const QString &path)
{
    QMap<int, QVector<QByteArray>> records;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return records;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const int space = line.indexOf(' ');
        if (space < 0)
            continue; // the delay lines
        QByteArray values;
        for (const QByteArray &v : line.mid(space + 1).split(','))
            values += char(v.toInt());
        records[line.left(space).toInt()].append(values);
    }
    return records;
}

// The npm sacn receiver on universes 1 and 2: one JSON line a packet or event, "ready" once it
// listens; it ends by itself after 20 s.
const char SacnScript[] = R"(
const { Receiver } = require('sacn');
const receiver = new Receiver({ universes: [1, 2], reuseAddr: true });
const say = (o) => process.stdout.write(JSON.stringify(o) + '\n');
receiver.on('packet', (p) => say({ event: 'packet', universe: p.universe, sequence: p.sequence,
    priority: p.priority, sourceName: p.sourceName, options: p.options,
    payload: Buffer.from(p.payloadAsBuffer || []).toString('hex') }));
receiver.on('PacketOutOfOrder', (e) => say({ event: 'outOfOrder', message: String(e) }));
receiver.on('PacketCorruption', (e) => say({ event: 'corruption', message: String(e) }));
receiver.on('error', (e) => say({ event: 'error', message: String(e) }));
setTimeout(() => say({ event: 'ready' }), 500);
setTimeout(() => process.exit(0), 20000);
process.on('SIGTERM', () => process.exit(0));
)";

// What animtext-play plays here: a text moving left over a neon background, on the fixture's sign.
const QStringList PlayedItem{QStringLiteral("-t"),           QStringLiteral("Hi there"),
                             QStringLiteral("--area"),       QStringLiteral("18x10"),
                             QStringLiteral("--continuous"), QStringLiteral("left"),
                             QStringLiteral("--neon"),       QStringLiteral("1")};

} // namespace

class tst_streamReceivers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void olaRecordsE131AndArtNet_data();
    void olaRecordsE131AndArtNet();
    void sacnSeesSequencesPriorityAndEnd_data();
    void sacnSeesSequencesPriorityAndEnd();
    void failuresDoNotStopTheOthers();
    void failuresDoNotStopThePlayer();

private:
    /// animtext-play to olad's E1.31 and Art-Net ports, recorded by \a recorder into \a show,
    /// against the frames animtext-render draws.
    void PlayerRecorded(const QString &dir, QProcess *recorder, const QString &show);

    bool m_namespace = false;
    StreamSession::Options m_options;
};

namespace {

// A loopback address that initTestCase() makes unreachable in the suite's own network namespace:
// a target there fails every send with "no route", and nothing leaves the machine.
const char *const UnroutedHost = "127.9.9.9";

} // namespace

void tst_streamReceivers::initTestCase()
{
    m_options.cid = QUuid(QStringLiteral("{5a1e5a1e-0000-4000-8000-0000000c1d01}"));
    m_options.sourceName = QStringLiteral("tst_streamReceivers");
    m_namespace = qEnvironmentVariableIsSet("ANIMATION_STREAM_NAMESPACE");
    if (!m_namespace)
        return;
    // Inside the namespace only: loopback with multicast, and a veth pair for olad's E1.31
    // plugin, which will not take loopback as its interface.
    const QList<QStringList> commands{
        {QStringLiteral("link"), QStringLiteral("set"), QStringLiteral("lo"), QStringLiteral("up")},
        {QStringLiteral("link"), QStringLiteral("set"), QStringLiteral("lo"), QStringLiteral("multicast"),
         QStringLiteral("on")},
        // The E1.31 multicast groups go to loopback, in this test's own network namespace.
        {QStringLiteral("route"), QStringLiteral("add"), QStringLiteral("239.255.0.0/16"),
         QStringLiteral("dev"), QStringLiteral("lo")},
        {QStringLiteral("link"), QStringLiteral("add"), QStringLiteral("ola0"), QStringLiteral("type"),
         QStringLiteral("veth"), QStringLiteral("peer"), QStringLiteral("name"), QStringLiteral("ola1")},
        {QStringLiteral("addr"), QStringLiteral("add"), QStringLiteral("127.1.0.1/32"), QStringLiteral("dev"),
         QStringLiteral("ola0")},
        {QStringLiteral("link"), QStringLiteral("set"), QStringLiteral("ola0"), QStringLiteral("up")},
        {QStringLiteral("link"), QStringLiteral("set"), QStringLiteral("ola1"), QStringLiteral("up")},
        // Sends to UnroutedHost fail with "no route", as to a controller the network lost.
        {QStringLiteral("route"), QStringLiteral("add"), QStringLiteral("unreachable"),
         QString::fromLatin1(UnroutedHost) + QStringLiteral("/32"), QStringLiteral("table"),
         QStringLiteral("local")}};
    for (const QStringList &arguments : commands) {
        QByteArray output;
        QVERIFY2(Run(QStringLiteral("ip"), arguments, &output) == 0,
                 qPrintable(QStringLiteral("ip %1: %2")
                                .arg(arguments.join(QLatin1Char(' ')), QString::fromLocal8Bit(output))));
    }
}

void tst_streamReceivers::olaRecordsE131AndArtNet_data()
{
    QTest::addColumn<bool>("player");
    QTest::newRow("session") << false;
    QTest::newRow("animtext-play") << true;
}

void tst_streamReceivers::olaRecordsE131AndArtNet()
{
    QFETCH(bool, player);
    if (!m_namespace)
        QSKIP("needs a network namespace of its own: run as root, with unshare");
    for (const char *tool : {"olad", "ola_dev_info", "ola_patch", "ola_recorder", "runuser"}) {
        if (!Installed(QLatin1String(tool)))
            QSKIP(
                qPrintable(QStringLiteral("%1 is not installed (the ola package)").arg(QLatin1String(tool))));
    }
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString config = dir.filePath(QStringLiteral("ola"));
    QVERIFY(QDir().mkpath(config));
    // Every plugin off but E1.31 and Art-Net, which only listen.
    const QStringList others{
        QStringLiteral("dummy"),      QStringLiteral("espnet"),   QStringLiteral("ftdidmx"),
        QStringLiteral("gpio"),       QStringLiteral("karate"),   QStringLiteral("kinet"),
        QStringLiteral("milinst"),    QStringLiteral("opendmx"),  QStringLiteral("openpixelcontrol"),
        QStringLiteral("osc"),        QStringLiteral("pathport"), QStringLiteral("renard"),
        QStringLiteral("sandnet"),    QStringLiteral("shownet"),  QStringLiteral("spi"),
        QStringLiteral("stageprofi"), QStringLiteral("uartdmx"),  QStringLiteral("usbdmx"),
        QStringLiteral("usbserial")};
    const auto write = [&](const QString &name, const QByteArray &text) {
        QFile file(config + QStringLiteral("/ola-%1.conf").arg(name));
        return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
    };
    for (const QString &plugin : others)
        QVERIFY(write(plugin, "enabled = false\n"));
    QVERIFY(write(QStringLiteral("e131"),
                  "enabled = true\nip = ola0\ninput_ports = 2\noutput_ports = 0\nignore_preview = true\n"));
    QVERIFY(write(QStringLiteral("artnet"),
                  "enabled = true\nip = 127.0.0.1\nuse_loopback = true\noutput_ports = 0\n"));
    // olad refuses to run as root: it runs as its own user, which must own its configuration.
    QCOMPARE(Run(QStringLiteral("chown"), {QStringLiteral("-R"), QStringLiteral("olad"), dir.path()}), 0);

    QProcess olad;
    olad.setProcessChannelMode(QProcess::MergedChannels);
    olad.start(QStringLiteral("runuser"),
               {QStringLiteral("-u"), QStringLiteral("olad"), QStringLiteral("--"), QStringLiteral("olad"),
                QStringLiteral("-c"), config, QStringLiteral("--no-http"),
                QStringLiteral("--no-register-with-dns-sd")});
    QVERIFY(olad.waitForStarted(10000));
    const auto stopOlad = qScopeGuard([&olad] {
        olad.terminate();
        if (!olad.waitForFinished(5000)) {
            olad.kill();
            olad.waitForFinished(5000);
        }
    });
    QByteArray devices;
    for (int i = 0; i < 60 && Run(QStringLiteral("ola_dev_info"), {}, &devices) != 0; ++i)
        QTest::qWait(250);
    // "Device 2: E1.31 (DMX over ACN) [127.1.0.1]", "Device 1: ArtNet [127.0.0.1]"
    QString e131Device;
    QString artnetDevice;
    for (const QByteArray &line : devices.split('\n')) {
        const QString text = QString::fromLocal8Bit(line);
        if (!text.startsWith(QLatin1String("Device ")))
            continue;
        const QString id = text.mid(7).section(QLatin1Char(':'), 0, 0);
        if (text.contains(QLatin1String("E1.31")))
            e131Device = id;
        else if (text.contains(QLatin1String("ArtNet")))
            artnetDevice = id;
    }
    QVERIFY2(!e131Device.isEmpty() && !artnetDevice.isEmpty(),
             qPrintable(QString::fromLocal8Bit(devices + olad.readAll())));
    // E1.31 universes 1 and 2 into OLA's 1 and 2; Art-Net port-addresses 10 and 11 into 10 and 11
    // (OLA listens on the port-address of its universe modulo 16).
    const QList<QStringList> patches{{e131Device, QStringLiteral("0"), QStringLiteral("1")},
                                     {e131Device, QStringLiteral("1"), QStringLiteral("2")},
                                     {artnetDevice, QStringLiteral("0"), QStringLiteral("10")},
                                     {artnetDevice, QStringLiteral("1"), QStringLiteral("11")}};
    for (const QStringList &p : patches) {
        QByteArray output;
        QVERIFY2(Run(QStringLiteral("ola_patch"),
                     {QStringLiteral("-d"), p[0], QStringLiteral("-p"), p[1], QStringLiteral("-i"),
                      QStringLiteral("-u"), p[2]},
                     &output) == 0,
                 output.constData());
    }

    const QString show = dir.filePath(QStringLiteral("stream.show"));
    QProcess recorder;
    recorder.setProcessChannelMode(QProcess::MergedChannels);
    recorder.start(QStringLiteral("ola_recorder"),
                   {QStringLiteral("-r"), show, QStringLiteral("-u"), QStringLiteral("1,2,10,11"),
                    QStringLiteral("--duration"), player ? QStringLiteral("40") : QStringLiteral("6")});
    QVERIFY(recorder.waitForStarted(10000));
    QTest::qWait(1000); // registered with olad
    if (player) {
        PlayerRecorded(dir.path(), &recorder, show);
        return;
    }

    StreamSession session(StreamFixture::Sign(),
                          {StreamFixture::Target(QStringLiteral("e131://127.0.0.1/1")),
                           StreamFixture::Target(QStringLiteral("artnet://127.0.0.1/10"))},
                          m_options);
    QString error;
    QVERIFY2(session.Start(&error), qPrintable(error));
    const int frames = 5;
    for (int i = 0; i < frames; ++i) {
        QVERIFY(session.SendFrame(StreamFixture::Frame(i), &error));
        QTest::qWait(200);
    }
    session.Stop();
    QTest::qWait(500);
    // The recorder writes its show when interrupted, as after Control-C.
    ::kill(static_cast<pid_t>(recorder.processId()), SIGINT);
    QVERIFY2(recorder.waitForFinished(20000), "ola_recorder did not end on SIGINT");
    QCOMPARE(session.SendErrors(), quint64(0));

    const QMap<int, QVector<QByteArray>> records = ReadShow(show);
    const auto universeOf = [](const QImage &frame, int u) {
        return StreamFixture::Bytes(frame).mid(u * 510, 510);
    };
    for (int universe : {1, 2, 10, 11}) {
        const int u = universe == 1 || universe == 10 ? 0 : 1;
        const QVector<QByteArray> got = records.value(universe);
        // Each frame sent shows up, in order, as the receiver holds it (padded to 512 or not).
        int next = 0;
        for (const QByteArray &values : got) {
            if (next < frames && values.startsWith(universeOf(StreamFixture::Frame(next), u)))
                ++next;
        }
        QVERIFY2(next == frames,
                 qPrintable(QStringLiteral("universe %1: %2 of %3 frames recorded in order (%4 records)\n%5")
                                .arg(universe)
                                .arg(next)
                                .arg(frames)
                                .arg(got.size())
                                .arg(QString::fromLocal8Bit(recorder.readAll()))));
    }
    // Art-Net has no end of stream: the sign is left black.
    for (int universe : {10, 11}) {
        const QByteArray last = records.value(universe).value(records.value(universe).size() - 1);
        QVERIFY(!last.isEmpty());
        QCOMPARE(last.count('\0'), last.size());
    }
}

void tst_streamReceivers::sacnSeesSequencesPriorityAndEnd_data()
{
    QTest::addColumn<bool>("player");
    QTest::newRow("session") << false;
    QTest::newRow("animtext-play") << true;
}

void tst_streamReceivers::sacnSeesSequencesPriorityAndEnd()
{
    QFETCH(bool, player);
    if (!m_namespace)
        QSKIP("needs a network namespace of its own: run as root, with unshare");
    if (!Installed(QStringLiteral("node")))
        QSKIP("node is not installed (the nodejs package)");
    const QString modules = NpmModules();
    if (!QFile::exists(modules + QStringLiteral("/sacn/package.json")))
        QSKIP(qPrintable(QStringLiteral("the npm sacn receiver is not in %1 (scripts/install-deps.sh --test)")
                             .arg(modules)));

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString script = dir.filePath(QStringLiteral("receive.js"));
    {
        QFile file(script);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(SacnScript);
    }
    QProcess node;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("NODE_PATH"), modules);
    node.setProcessEnvironment(environment);
    node.start(QStringLiteral("node"), {script});
    QVERIFY(node.waitForStarted(10000));
    const auto stopNode = qScopeGuard([&node] {
        node.terminate();
        if (!node.waitForFinished(5000)) {
            node.kill();
            node.waitForFinished(5000);
        }
    });
    QVector<QJsonObject> events;
    const auto read = [&] {
        while (node.canReadLine())
            events.append(QJsonDocument::fromJson(node.readLine()).object());
        return events.size();
    };
    QTRY_VERIFY_WITH_TIMEOUT(read() > 0, 10000);
    QCOMPARE(events.first().value(QLatin1String("event")).toString(), QStringLiteral("ready"));

    m_options.priority = 150;
    const int frames = 30;
    QTemporaryDir config;
    QProcess play;
    if (player) {
        // 239.255.0.1 and 239.255.0.2, routed to loopback in this test's own network namespace.
        PlayRun::Start(&play,
                       PlayedItem + QStringList{QStringLiteral("--gamma"), QStringLiteral("1"),
                                                QStringLiteral("--priority"), QStringLiteral("150"),
                                                QStringLiteral("--source-name"), m_options.sourceName,
                                                QStringLiteral("--send"),
                                                QStringLiteral("e131://multicast/1")},
                       config.path());
        QVERIFY(play.waitForStarted(10000));
        const auto packets = [&] {
            read();
            return events.size();
        };
        QTRY_VERIFY_WITH_TIMEOUT(packets() > 2 * frames, 30000);
        ::kill(static_cast<pid_t>(play.processId()), SIGTERM);
        QVERIFY(PlayRun::Finish(&play, 10000));
        QCOMPARE(play.exitCode(), 0);
    } else {
        // 239.255.0.1, routed to loopback in this test's own network namespace.
        StreamSession session(StreamFixture::Sign(),
                              {StreamFixture::Target(QStringLiteral("e131://multicast/1"))}, m_options);
        QString error;
        QVERIFY2(session.Start(&error), qPrintable(error));
        for (int i = 0; i < frames; ++i) {
            QVERIFY(session.SendFrame(StreamFixture::Frame(i), &error));
            QTest::qWait(33);
        }
        session.Stop();
    }
    const auto terminated = [&] {
        read();
        int count = 0;
        for (const QJsonObject &e : events)
            count += (e.value(QLatin1String("options")).toInt() & 0x40) ? 1 : 0;
        return count;
    };
    QTRY_COMPARE_WITH_TIMEOUT(terminated(), 6, 10000);
    QTest::qWait(200);
    read();

    QMap<int, QVector<QJsonObject>> perUniverse;
    for (const QJsonObject &e : events.mid(1)) {
        const QString kind = e.value(QLatin1String("event")).toString();
        QVERIFY2(kind == QLatin1String("packet"), qPrintable(QString::fromUtf8(QJsonDocument(e).toJson())));
        QCOMPARE(e.value(QLatin1String("priority")).toInt(), 150);
        QCOMPARE(e.value(QLatin1String("sourceName")).toString(), QStringLiteral("tst_streamReceivers"));
        perUniverse[e.value(QLatin1String("universe")).toInt()].append(e);
    }
    QCOMPARE(perUniverse.keys(), QList<int>({1, 2}));
    const QByteArray last = StreamFixture::Bytes(StreamFixture::Frame(frames - 1));
    for (int universe : {1, 2}) {
        const QVector<QJsonObject> &packets = perUniverse[universe];
        // Every frame (a keep-alive may add one) and the three that end the stream.
        QVERIFY2(packets.size() >= frames + 3, qPrintable(QString::number(packets.size())));
        for (int i = 1; i < packets.size(); ++i) {
            QCOMPARE(packets[i].value(QLatin1String("sequence")).toInt(),
                     (packets[i - 1].value(QLatin1String("sequence")).toInt() + 1) % 256);
        }
        for (int i = 0; i < packets.size(); ++i) {
            const bool end = (packets[i].value(QLatin1String("options")).toInt() & 0x40) != 0;
            QCOMPARE(end, i >= packets.size() - 3);
        }
        const auto payload = [&](int i) {
            return QByteArray::fromHex(packets[i].value(QLatin1String("payload")).toString().toLatin1())
                .left(universe == 1 ? 510 : 30);
        };
        // The stream ends on the picture it showed last.
        QCOMPARE(payload(packets.size() - 1), payload(packets.size() - 4));
        if (!player)
            QCOMPARE(payload(packets.size() - 4), last.mid((universe - 1) * 510, universe == 1 ? 510 : 30));
    }
}

void tst_streamReceivers::failuresDoNotStopTheOthers()
{
    if (!m_namespace)
        QSKIP("needs a network namespace of its own: run as root, with unshare");
    // In the namespace nothing but loopback and the veth pair exist: a name does not resolve (no
    // name server can be reached) and UnroutedHost has no route. The target on loopback plays on.
    QUdpSocket receiver;
    QVERIFY(receiver.bind(QHostAddress(QHostAddress::LocalHost), 0));
    int frames = 0;
    connect(&receiver, &QUdpSocket::readyRead, [&] {
        while (receiver.hasPendingDatagrams())
            frames += (receiver.receiveDatagram().data().at(0) & 0x01) ? 1 : 0;
    });
    m_options.resolveRetryMs = 1000;
    StreamSession session(
        StreamFixture::Sign(),
        {StreamFixture::Target(QStringLiteral("ddp://sign.invalid")),
         StreamFixture::Target(QStringLiteral("ddp://%1").arg(QLatin1String(UnroutedHost))),
         StreamFixture::Target(QStringLiteral("ddp://127.0.0.1:%1").arg(receiver.localPort()))},
        m_options);
    QStringList reports;
    connect(&session, &StreamSession::Report, [&](const QString &line) { reports << line; });
    QString error;
    QVERIFY2(session.Start(&error), qPrintable(error));
    QVERIFY(!session.Resolved());
    const int sent = 10;
    for (int i = 0; i < sent; ++i) {
        QVERIFY(session.SendFrame(StreamFixture::Frame(i), &error));
        QTest::qWait(100);
    }
    QTRY_COMPARE_WITH_TIMEOUT(frames, sent, 10000);
    // Retried every second, told once.
    QTRY_VERIFY_WITH_TIMEOUT(reports.filter(QStringLiteral("cannot resolve sign.invalid")).size() == 1,
                             10000);
    QTest::qWait(2500);
    QCOMPARE(reports.filter(QStringLiteral("cannot resolve")).size(), 1);
    // Every frame failed for UnroutedHost, counted, and told
    // once a minute: once so far.
    QVERIFY2(session.SendErrors() >= quint64(sent), qPrintable(QString::number(session.SendErrors())));
    const QStringList told = reports.filter(QStringLiteral("could not be sent"));
    QCOMPARE(told.size(), 1);
    QVERIFY2(told[0].contains(QStringLiteral("sending goes on")), qPrintable(told[0]));
    session.Stop();
}

void tst_streamReceivers::PlayerRecorded(const QString &dir, QProcess *recorder, const QString &show)
{
    const QStringList seconds{QStringLiteral("--seconds"), QStringLiteral("3")};
    QString error;
    const QVector<QByteArray> reference =
        PlayRun::RendererFrames(PlayedItem + seconds, StreamFixture::Sign(), &error);
    QVERIFY2(reference.size() > 20, qPrintable(error));
    QProcess play;
    // A quarter of the speed: olad and the recorder on a loaded machine keep every frame.
    PlayRun::Start(&play,
                   PlayedItem + seconds +
                       QStringList{QStringLiteral("--gamma"), QStringLiteral("1"),
                                   QStringLiteral("--time-scale"), QStringLiteral("4"),
                                   QStringLiteral("--send"), QStringLiteral("e131://127.0.0.1/1"),
                                   QStringLiteral("--send"), QStringLiteral("artnet://127.0.0.1/10")},
                   dir);
    QVERIFY(PlayRun::Finish(&play, 60000));
    QVERIFY2(play.exitCode() == 0, play.readAllStandardError().constData());
    QTest::qWait(500);
    ::kill(static_cast<pid_t>(recorder->processId()), SIGINT);
    QVERIFY2(recorder->waitForFinished(20000), "ola_recorder did not end on SIGINT");

    const QMap<int, QVector<QByteArray>> records = ReadShow(show);
    for (int universe : {1, 2, 10, 11}) {
        const int u = universe == 1 || universe == 10 ? 0 : 1;
        const int length = u == 0 ? 510 : 30;
        QVector<QByteArray> expected;
        for (const QByteArray &frame : reference)
            expected << frame.mid(u * 510, length);
        expected = PlayRun::Distinct(expected);
        QVector<QByteArray> got;
        for (const QByteArray &values : records.value(universe))
            got << values.left(length);
        got = PlayRun::Distinct(got);
        // Art-Net is left black; olad may clear an E1.31 universe once its source ends.
        const QByteArray black(length, '\0');
        if (!got.isEmpty() && got.last() == black && expected.last() != black)
            got.removeLast();
        QVERIFY2(got.size() == expected.size(),
                 qPrintable(QStringLiteral("universe %1: %2 pictures recorded, %3 drawn")
                                .arg(universe)
                                .arg(got.size())
                                .arg(expected.size())));
        for (int i = 0; i < got.size(); ++i)
            QVERIFY2(got[i] == expected[i],
                     qPrintable(QStringLiteral("universe %1, picture %2").arg(universe).arg(i)));
    }
}

void tst_streamReceivers::failuresDoNotStopThePlayer()
{
    if (!m_namespace)
        QSKIP("needs a network namespace of its own: run as root, with unshare");
    // As failuresDoNotStopTheOthers, through the program: the name does not resolve and
    // UnroutedHost has no route; the loopback target plays on.
    QUdpSocket receiver;
    QVERIFY(receiver.bind(QHostAddress(QHostAddress::LocalHost), 0));
    int frames = 0;
    connect(&receiver, &QUdpSocket::readyRead, [&] {
        while (receiver.hasPendingDatagrams())
            frames += (receiver.receiveDatagram().data().at(0) & 0x01) ? 1 : 0;
    });
    QTemporaryDir config;
    QProcess play;
    PlayRun::Start(&play,
                   PlayedItem + QStringList{QStringLiteral("--seconds"), QStringLiteral("4"),
                                            QStringLiteral("--send"), QStringLiteral("ddp://sign.invalid"),
                                            QStringLiteral("--send"),
                                            QStringLiteral("ddp://%1").arg(QLatin1String(UnroutedHost)),
                                            QStringLiteral("--send"),
                                            QStringLiteral("ddp://127.0.0.1:%1").arg(receiver.localPort())},
                   config.path());
    QVERIFY(PlayRun::Finish(&play, 60000));
    QCOMPARE(play.exitCode(), 0);
    const QString err = QString::fromLocal8Bit(play.readAllStandardError());
    // Told once, however often it was tried again.
    QVERIFY2(err.count(QLatin1String("cannot resolve sign.invalid")) == 1, qPrintable(err));
    // Told at the first failure and, at the end, what failed since: never once a frame.
    const int told = err.count(QLatin1String("could not be sent"));
    QVERIFY2(told >= 1 && told <= 2, qPrintable(err));
    QVERIFY2(err.contains(QLatin1String("sending goes on")), qPrintable(err));
    // Four seconds at 30 frames a second reached the loopback target.
    QVERIFY2(frames > 60, qPrintable(QString::number(frames)));
}

QTEST_GUILESS_MAIN(tst_streamReceivers)
#include "tst_streamReceivers.moc"
