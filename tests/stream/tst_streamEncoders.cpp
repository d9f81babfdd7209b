// The datagrams of the three protocols, byte for byte, against layouts written out here from the
// protocols' descriptions (not from the encoders): a receiver reads these offsets and nothing else.
#include "ArtNetEncoder.h"
#include "DdpEncoder.h"
#include "E131Encoder.h"

#include <QtTest>

namespace {

QByteArray Hex(const char *hex)
{
    return QByteArray::fromHex(QByteArray(hex));
}

// 3 * count bytes that differ from their neighbours, so a shifted copy shows.
QByteArray Pattern(int count)
{
    QByteArray pixels(count * 3, '\0');
    for (int i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<char>(i % 251);
    return pixels;
}

const QUuid Cid(QStringLiteral("{00112233-4455-6677-8899-aabbccddeeff}"));

// The data packet for universe 258, sequence 7, priority 150, "Shop sign", three channels.
QByteArray E131Golden(uchar options)
{
    QByteArray p;
    p += Hex("0010");                             // preamble size
    p += Hex("0000");                             // postamble size
    p += Hex("4153432d45312e3137000000");         // "ASC-E1.17" and three zeros
    p += Hex("7071");                             // flags 7, length 129 - 16
    p += Hex("00000004");                         // root vector: E1.31 data
    p += Hex("00112233445566778899aabbccddeeff"); // CID
    p += Hex("705b");                             // framing layer: flags 7, length 129 - 38
    p += Hex("00000002");                         // framing vector: data packet
    p += QByteArray("Shop sign") + QByteArray(64 - 9, '\0');
    p += Hex("96");   // priority 150
    p += Hex("0000"); // no sync universe
    p += Hex("07");   // sequence
    p += QByteArray(1, static_cast<char>(options));
    p += Hex("0102"); // universe 258
    p += Hex("700e"); // DMP layer: flags 7, length 129 - 115
    p += Hex("02");   // set property
    p += Hex("a1");   // address and data type
    p += Hex("0000"); // first property address
    p += Hex("0001"); // address increment
    p += Hex("0004"); // start code and three values
    p += Hex("00");   // start code
    p += Hex("102030");
    return p;
}

E131Encoder::Source ShopSign()
{
    E131Encoder::Source source;
    source.cid = Cid;
    source.name = QByteArray("Shop sign");
    source.priority = 150;
    return source;
}

} // namespace

class tst_streamEncoders : public QObject
{
    Q_OBJECT

private slots:
    void ddpFrameIsCutAtByteOffsets();
    void ddpSequenceRunsOneToFifteen();
    void ddpSmallFrameIsOnePushedPacket();

    void e131DataPacket_data();
    void e131DataPacket();
    void e131FullUniverse();
    void e131SourceNameCutOnCharacter();
    void e131SyncPacket();
    void e131MulticastGroup_data();
    void e131MulticastGroup();

    void artDmxPacket();
    void artDmxPortAddress_data();
    void artDmxPortAddress();
    void artDmxLengthIsEvenAndBounded_data();
    void artDmxLengthIsEvenAndBounded();
    void artSyncPacket();
    void artSequenceSkipsZero();
};

void tst_streamEncoders::ddpFrameIsCutAtByteOffsets()
{
    const QByteArray pixels = Pattern(1000); // 3000 bytes: 1440 + 1440 + 120
    int sequence = 1;
    const QVector<QByteArray> packets = DdpEncoder::Encode(pixels, &sequence);
    QCOMPARE(packets.size(), 3);
    // flags (version 1, push), sequence, type RGB 8 bit, output 1, offset, length
    QCOMPARE(packets[0].left(10), Hex("40010b0100000000"
                                      "05a0"));
    QCOMPARE(packets[1].left(10), Hex("40020b01000005a0"
                                      "05a0"));
    QCOMPARE(packets[2].left(10), Hex("41030b0100000b40"
                                      "0078"));
    QCOMPARE(packets[0].mid(10), pixels.mid(0, 1440));
    QCOMPARE(packets[1].mid(10), pixels.mid(1440, 1440));
    QCOMPARE(packets[2].mid(10), pixels.mid(2880));
    QCOMPARE(sequence, 4);
}

void tst_streamEncoders::ddpSequenceRunsOneToFifteen()
{
    int sequence = 14;
    const QVector<QByteArray> packets = DdpEncoder::Encode(Pattern(1000), &sequence);
    QCOMPARE(static_cast<int>(packets[0][1]), 14);
    QCOMPARE(static_cast<int>(packets[1][1]), 15);
    QCOMPARE(static_cast<int>(packets[2][1]), 1); // 0 means "unnumbered" and is skipped
    QCOMPARE(sequence, 2);
    QCOMPARE(DdpEncoder::NextSequence(15), 1);
}

void tst_streamEncoders::ddpSmallFrameIsOnePushedPacket()
{
    int sequence = 5;
    const QVector<QByteArray> packets = DdpEncoder::Encode(Hex("ff0000"
                                                               "00ff00"),
                                                           &sequence);
    QCOMPARE(packets.size(), 1);
    QCOMPARE(packets[0], Hex("41050b0100000000"
                             "0006"
                             "ff000000ff00"));
    // Exactly 480 pixels fill one packet, which carries the push.
    const QVector<QByteArray> full = DdpEncoder::Encode(Pattern(480), &sequence);
    QCOMPARE(full.size(), 1);
    QCOMPARE(full[0].left(10), Hex("41060b0100000000"
                                   "05a0"));
}

void tst_streamEncoders::e131DataPacket_data()
{
    QTest::addColumn<int>("options");
    QTest::newRow("data") << 0;
    QTest::newRow("stream terminated") << 0x40;
    QTest::newRow("preview") << 0x80;
}

void tst_streamEncoders::e131DataPacket()
{
    QFETCH(int, options);
    const QByteArray packet =
        E131Encoder::Data(ShopSign(), 258, 7, Hex("102030"), static_cast<quint8>(options));
    QCOMPARE(packet.toHex(), E131Golden(static_cast<uchar>(options)).toHex());
}

void tst_streamEncoders::e131FullUniverse()
{
    E131Encoder::Source source = ShopSign();
    source.syncUniverse = 7001;
    source.priority = 250; // above the range: sent as the highest, 200
    const QByteArray packet = E131Encoder::Data(source, 63999, 255, Pattern(200), 0);
    QCOMPARE(packet.size(), 638);
    QCOMPARE(packet.mid(16, 2), Hex("726e")); // 638 - 16
    QCOMPARE(packet.mid(38, 2), Hex("7258")); // 638 - 38
    QCOMPARE(packet.mid(108, 7), Hex("c8"
                                     "1b59"
                                     "ff"
                                     "00"
                                     "f9ff"));
    QCOMPARE(packet.mid(115, 2), Hex("720b")); // 638 - 115
    QCOMPARE(packet.mid(123, 3), Hex("0201"
                                     "00")); // 513 values with the start code
    QCOMPARE(packet.mid(126), Pattern(200).left(512));
}

void tst_streamEncoders::e131SourceNameCutOnCharacter()
{
    E131Encoder::Source source = ShopSign();
    // 62 ASCII bytes, then a two-byte character that would end past byte 63.
    source.name = E131Encoder::SourceName(QString(62, QLatin1Char('a')) + QString::fromUtf8("\xc3\xa9"));
    const QByteArray packet = E131Encoder::Data(source, 1, 0, Hex("00"), 0);
    QCOMPARE(packet.mid(44, 64), QByteArray(62, 'a') + QByteArray(2, '\0'));
    source.name = E131Encoder::SourceName(QString::fromUtf8("Caf\xc3\xa9"));
    QCOMPARE(E131Encoder::Data(source, 1, 0, Hex("00"), 0).mid(44, 6), QByteArray("Caf\xc3\xa9\0", 6));
    // A name longer than the field is cut at 63 bytes, whoever made it: the field ends in a zero.
    source.name = QByteArray(100, 'b');
    const QByteArray cut = E131Encoder::Data(source, 1, 0, Hex("00"), 0);
    QCOMPARE(cut.mid(44, 64), QByteArray(63, 'b') + QByteArray(1, '\0'));
    QCOMPARE(int(uchar(cut[108])), 150); // the priority after it is untouched
}

void tst_streamEncoders::e131SyncPacket()
{
    QByteArray golden;
    golden += Hex("0010"
                  "0000"
                  "4153432d45312e3137000000");
    golden += Hex("7021");     // 49 - 16
    golden += Hex("00000008"); // root vector: extended
    golden += Hex("00112233445566778899aabbccddeeff");
    golden += Hex("700b");     // 49 - 38
    golden += Hex("00000001"); // synchronisation
    golden += Hex("09");       // sequence
    golden += Hex("1b59");     // sync universe 7001
    golden += Hex("0000");     // reserved
    QCOMPARE(E131Encoder::Sync(Cid, 7001, 9).toHex(), golden.toHex());
}

void tst_streamEncoders::e131MulticastGroup_data()
{
    QTest::addColumn<int>("universe");
    QTest::addColumn<QString>("group");
    // Computed only, nothing is sent to these groups.
    QTest::newRow("1") << 1 << "239.255.0.1";
    QTest::newRow("256") << 256 << "239.255.1.0";
    QTest::newRow("4660") << 0x1234 << "239.255.18.52";
    QTest::newRow("63999") << 63999 << "239.255.249.255";
}

void tst_streamEncoders::e131MulticastGroup()
{
    QFETCH(int, universe);
    QFETCH(QString, group);
    QCOMPARE(E131Encoder::MulticastGroup(universe).toString(), group);
}

void tst_streamEncoders::artDmxPacket()
{
    QByteArray golden;
    golden += QByteArray("Art-Net", 8); // with its zero
    golden += Hex("0050");              // OpDmx, low byte first
    golden += Hex("000e");              // protocol version 14
    golden += Hex("05");                // sequence
    golden += Hex("00");                // physical
    golden += Hex("23");                // SubUni: sub-net 2, universe 3
    golden += Hex("01");                // Net 1
    golden += Hex("0004");              // length, even
    golden += Hex("10203000");
    QCOMPARE(ArtNetEncoder::Dmx(ArtNetEncoder::PortAddress(1, 2, 3), 5, Hex("102030")).toHex(),
             golden.toHex());
}

void tst_streamEncoders::artDmxPortAddress_data()
{
    QTest::addColumn<int>("net");
    QTest::addColumn<int>("subNet");
    QTest::addColumn<int>("universe");
    QTest::addColumn<QByteArray>("subUniAndNet");
    QTest::newRow("0:0:0") << 0 << 0 << 0 << Hex("0000");
    QTest::newRow("0:0:15") << 0 << 0 << 15 << Hex("0f00");
    QTest::newRow("0:1:0") << 0 << 1 << 0 << Hex("1000");
    QTest::newRow("0:15:15") << 0 << 15 << 15 << Hex("ff00");
    QTest::newRow("1:0:0") << 1 << 0 << 0 << Hex("0001");
    QTest::newRow("127:15:15") << 127 << 15 << 15 << Hex("ff7f");
}

void tst_streamEncoders::artDmxPortAddress()
{
    QFETCH(int, net);
    QFETCH(int, subNet);
    QFETCH(int, universe);
    QFETCH(QByteArray, subUniAndNet);
    const int portAddress = ArtNetEncoder::PortAddress(net, subNet, universe);
    QCOMPARE(portAddress, net * 256 + subNet * 16 + universe);
    QCOMPARE(ArtNetEncoder::Dmx(portAddress, 1, Hex("00")).mid(14, 2).toHex(), subUniAndNet.toHex());
}

void tst_streamEncoders::artDmxLengthIsEvenAndBounded_data()
{
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("length");
    QTest::newRow("none: the least, 2") << 0 << 2;
    QTest::newRow("1") << 1 << 2;
    QTest::newRow("3") << 3 << 4;
    QTest::newRow("510") << 510 << 510;
    QTest::newRow("512") << 512 << 512;
    QTest::newRow("600: a universe's 512") << 600 << 512;
}

void tst_streamEncoders::artDmxLengthIsEvenAndBounded()
{
    QFETCH(int, channels);
    QFETCH(int, length);
    const QByteArray values(channels, '\x7f');
    const QByteArray packet = ArtNetEncoder::Dmx(0, 1, values);
    QCOMPARE(packet.size(), 18 + length);
    QCOMPARE((static_cast<uchar>(packet[16]) << 8) | static_cast<uchar>(packet[17]), length);
    const int sent = std::min(channels, 512);
    QCOMPARE(packet.mid(18, sent), values.left(sent));
    QCOMPARE(packet.mid(18 + sent), QByteArray(length - sent, '\0'));
}

void tst_streamEncoders::artSyncPacket()
{
    QCOMPARE(ArtNetEncoder::Sync().toHex(), (QByteArray("Art-Net", 8) + Hex("0052"
                                                                            "000e"
                                                                            "00"
                                                                            "00"))
                                                .toHex());
}

void tst_streamEncoders::artSequenceSkipsZero()
{
    QCOMPARE(ArtNetEncoder::NextSequence(1), quint8(2));
    QCOMPARE(ArtNetEncoder::NextSequence(254), quint8(255));
    QCOMPARE(ArtNetEncoder::NextSequence(255), quint8(1));
}

QTEST_APPLESS_MAIN(tst_streamEncoders)
#include "tst_streamEncoders.moc"
