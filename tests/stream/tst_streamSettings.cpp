// What the user names and keeps: the target URLs, the sign profiles in the configuration
// directory (and what a damaged one gets), the sender's CID, the warnings before sending and the
// pacing of frames.
#include "FramePacer.h"
#include "ProfileStore.h"
#include "SenderIdentity.h"
#include "SignProfile.h"
#include "StreamTarget.h"
#include "StreamWarnings.h"

#include <QTemporaryDir>
#include <QtTest>

using Protocol = StreamTarget::Protocol;
// QTest::addColumn needs a metatype for each column type, so this lets the Protocol enum be a data
// column in targets_data and come back through QFETCH.
Q_DECLARE_METATYPE(StreamTarget::Protocol)

namespace {

// Returns true only when the file opened and its write returned the full size, so a short write
// fails the caller's QVERIFY. Empty data writes zero bytes, which equals its size, so the empty
// damaged-profile row still gets its file.
bool WriteFile(const QString &path, const QByteArray &data)
{
    // Makes the parent folders first, since the store's signs folder and the identity file's
    // folder do not exist yet in a fresh temporary directory.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

} // namespace

// The slots need no network. Slots that use files make their own QTemporaryDir, and
// defaultDirectory puts back the environment variables it changes.
class tst_streamSettings : public QObject
{
    Q_OBJECT

private slots:
    void targets_data();
    void targets();
    void badTargets_data();
    void badTargets();
    void targetUniversesMustFit();

    void profileRoundTrip();
    void damagedProfile_data();
    void damagedProfile();
    void invalidValuesAreNamed_data();
    void invalidValuesAreNamed();
    void profileMustFitScreen();
    void profileNames_data();
    void profileNames();
    void defaultDirectory();

    void cidIsKept();
    void damagedCidIsRefused();

    void warnings_data();
    void warnings();

    void pacerDeadlinesAreAbsolute();
    void pacerSkipsInsteadOfBursting();
    void pacerMaxFps_data();
    void pacerMaxFps();
};

void tst_streamSettings::targets_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<Protocol>("protocol");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<int>("firstUniverse"); // with the profile's start universe 5
    QTest::addColumn<bool>("multicast");
    // Parsed only, nothing is sent; the addresses are loopback ones all the same.
    QTest::newRow("ddp") << "ddp://sign.local" << Protocol::Ddp << "sign.local" << 4048 << 5 << false;
    // A port in the URL replaces the default that the port-less rows show.
    QTest::newRow("ddp with port") << "ddp://127.0.0.7:4049" << Protocol::Ddp << "127.0.0.7" << 4049 << 5
                                   << false;
    // The scheme is matched without regard to case, and a bare trailing slash is not read as a
    // universe. The text field still holds the URL as typed, capitals included, because targets()
    // compares it with url.
    QTest::newRow("ddp trailing slash")
        << "DDP://127.0.0.7/" << Protocol::Ddp << "127.0.0.7" << 4048 << 5 << false;
    // When the path names a universe, FirstUniverse returns it and ignores the profile's 5 passed
    // in.
    QTest::newRow("e131") << "e131://127.0.0.8/1" << Protocol::E131 << "127.0.0.8" << 5568 << 1 << false;
    QTest::newRow("e131 port and universe")
        << "e131://127.0.0.8:6000/63999" << Protocol::E131 << "127.0.0.8" << 6000 << 63999 << false;
    // With no path, FirstUniverse falls back to the profile's start universe it is given, here 5.
    QTest::newRow("e131 profile's universe")
        << "e131://127.0.0.8" << Protocol::E131 << "127.0.0.8" << 5568 << 5 << false;
    // The host word multicast is kept as the host text and sets the flag; this is the only row
    // where it is true.
    QTest::newRow("e131 multicast") << "e131://multicast/7" << Protocol::E131 << "multicast" << 5568 << 7
                                    << true;
    QTest::newRow("artnet") << "artnet://127.0.0.9/0" << Protocol::ArtNet << "127.0.0.9" << 6454 << 0
                            << false;
    // 32767 is the top of the Art-Net range that badTargets refuses to pass.
    QTest::newRow("artnet top port-address")
        << "artnet://127.0.0.9:6455/32767" << Protocol::ArtNet << "127.0.0.9" << 6455 << 32767 << false;
    // Art-Net counts from 0, the profile's universes from 1.
    QTest::newRow("artnet profile's universe")
        << "artnet://node" << Protocol::ArtNet << "node" << 6454 << 4 << false;
    // Brackets are removed from an IPv6 literal, so host holds ::1 alone.
    QTest::newRow("ipv6") << "ddp://[::1]:4048" << Protocol::Ddp << "::1" << 4048 << 5 << false;
}

void tst_streamSettings::targets()
{
    QFETCH(QString, url);
    QFETCH(Protocol, protocol);
    QFETCH(QString, host);
    QFETCH(int, port);
    QFETCH(int, firstUniverse);
    QFETCH(bool, multicast);
    StreamTarget target;
    QString error;
    // The error goes out as the failure text, so a parse that should have passed shows why it did
    // not.
    QVERIFY2(StreamTarget::Parse(url, &target, &error), qPrintable(error));
    QCOMPARE(target.protocol, protocol);
    QCOMPARE(target.host, host);
    QCOMPARE(int(target.port), port);
    QCOMPARE(target.FirstUniverse(5), firstUniverse);
    QCOMPARE(target.multicast, multicast);
    // The URL is kept as given, not rebuilt from the parsed parts.
    QCOMPARE(target.text, url);
}

// Each reason is a substring, not the whole message. badTargets checks the common prefix
// separately, so a row need only name the part that tells the cases apart.
void tst_streamSettings::badTargets_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no scheme") << "127.0.0.1"
                               << "a target is ddp://HOST";
    QTest::newRow("unknown scheme") << "http://127.0.0.1"
                                    << "the protocol \"http\" is not ddp, e131 or artnet";
    QTest::newRow("no host") << "ddp://"
                             << "no host";
    QTest::newRow("no host, port") << "ddp://:4048"
                                   << "no host";
    QTest::newRow("port 0") << "ddp://a:0"
                            << "the port \"0\" is not a number from 1 to 65535";
    // 65536 is one past the largest port. The message starts the same way as the port-0 one, so
    // only that shared part is matched.
    QTest::newRow("port too big") << "ddp://a:65536"
                                  << "the port \"65536\" is not a number";
    QTest::newRow("port not a number") << "ddp://a:http"
                                       << "the port \"http\"";
    QTest::newRow("port empty") << "ddp://a:"
                                << "the port \"\"";
    QTest::newRow("port negative") << "ddp://a:-1"
                                   << "the port \"-1\"";
    // Digits too big for any integer type are expected to be refused with the text quoted back,
    // the same as any other number out of range.
    QTest::newRow("port huge") << "ddp://a:99999999999999"
                               << "the port \"99999999999999\"";
    QTest::newRow("ddp universe") << "ddp://a/1"
                                  << "DDP takes no universe";
    QTest::newRow("e131 universe 0") << "e131://a/0"
                                     << "the universe \"0\" is not a number from 1 to 63999";
    QTest::newRow("e131 universe too big") << "e131://a/64000"
                                           << "the universe \"64000\"";
    QTest::newRow("e131 universe text") << "e131://a/one"
                                        << "the universe \"one\"";
    // A second path segment is read as part of the universe text and refused rather than ignored.
    QTest::newRow("e131 universe path") << "e131://a/1/2"
                                        << "the universe \"1/2\"";
    QTest::newRow("artnet too big") << "artnet://a/32768"
                                    << "the port-address \"32768\" is not a number from 0 to 32767";
    QTest::newRow("artnet negative") << "artnet://a/-1"
                                     << "the port-address \"-1\"";
    // The multicast host is accepted for e131 in targets_data and refused here for DDP.
    QTest::newRow("multicast ddp") << "ddp://multicast"
                                   << "only E1.31 is sent by multicast";
    QTest::newRow("user") << "ddp://me@a"
                          << "no user, query or fragment";
    QTest::newRow("query") << "e131://a/1?x"
                           << "no user, query or fragment";
    QTest::newRow("space in host") << "ddp://a b"
                                   << "holds a character";
    QTest::newRow("open bracket") << "ddp://[::1"
                                  << "no closing \"]\"";
    QTest::newRow("not ipv6") << "ddp://[sign]"
                              << "\"sign\" is not an IPv6 address";
}

void tst_streamSettings::badTargets()
{
    QFETCH(QString, url);
    QFETCH(QString, reason);
    StreamTarget target;
    // Seeded so the last check can show that a failed Parse leaves the output target as it was.
    target.host = QStringLiteral("untouched");
    QString error;
    QVERIFY(!StreamTarget::Parse(url, &target, &error));
    // Each row's message begins with bad target and the quoted URL, whatever the reason after it.
    QVERIFY2(error.startsWith(QStringLiteral("bad target \"%1\": ").arg(url)), qPrintable(error));
    QVERIFY2(error.contains(reason), qPrintable(error));
    // Messages stay on one line, so each one prints as a single line of output.
    QVERIFY(!error.contains(QLatin1Char('\n')));
    QCOMPARE(target.host, QStringLiteral("untouched"));
}

void tst_streamSettings::targetUniversesMustFit()
{
    StreamTarget e131;
    StreamTarget artnet;
    StreamTarget ddp;
    QString error;
    QVERIFY(StreamTarget::Parse(QStringLiteral("e131://a/63990"), &e131, &error));
    QVERIFY(StreamTarget::Parse(QStringLiteral("artnet://a/32760"), &artnet, &error));
    QVERIFY(StreamTarget::Parse(QStringLiteral("ddp://a"), &ddp, &error));
    // From 63990, 10 universes end at 63999 and fit. An 11th would be 64000, so the refusal names
    // both the count and the start.
    QVERIFY(e131.Fits(1, 10, &error));
    QVERIFY(!e131.Fits(1, 11, &error));
    QCOMPARE(error,
             QStringLiteral(
                 "bad target \"e131://a/63990\": the sign needs 11 universes from 63990, beyond 63999"));
    // From 32760, 8 port-addresses end at 32767; a 9th would be 32768, one past the Art-Net top.
    QVERIFY(artnet.Fits(1, 8, &error));
    QVERIFY(!artnet.Fits(1, 9, &error));
    // A DDP target has no universe range to run out of, so even a million passes.
    QVERIFY(ddp.Fits(1, 1000000, &error));
}

void tst_streamSettings::profileRoundTrip()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Each field below is given a value other than its default, so a field that is not written or
    // not read back changes the JSON comparison.
    SignProfile profile = SignProfile::Plain(64, 32);
    profile.panelColumns = 2;
    profile.panelRows = 1;
    profile.panels = {PanelWiring(), PanelWiring()};
    profile.panels[1].direction = PanelWiring::Direction::Columns;
    profile.panels[1].start = PanelWiring::Corner::BottomRight;
    profile.panels[1].serpentine = true;
    QVERIFY(SignProfile::ParseColourOrder(QStringLiteral("GRB"), &profile.colourOrder));
    profile.startUniverse = 3;
    profile.startChannel = 4;
    profile.pixelsPerUniverse = 128;
    profile.gamma = 2.5;
    profile.brightnessPercent = 40;
    profile.milliampsPerChannel = 12.5;
    profile.supplyAmps = 10;
    // Profiles without targets are written as before the editor kept them.
    QVERIFY(!profile.ToJson().contains(QLatin1String("targets")));
    profile.targets =
        QStringList{QStringLiteral("ddp://127.0.0.1"), QStringLiteral("e131://127.0.0.1:5569/3")};

    // The store keeps each profile as signs/NAME.json under the directory it is given, as the
    // exists check confirms.
    const ProfileStore store(dir.path());
    QString error;
    QVERIFY2(store.Save(QStringLiteral("shop-front"), profile, &error), qPrintable(error));
    QVERIFY(QFile::exists(dir.path() + QStringLiteral("/signs/shop-front.json")));
    SignProfile loaded;
    QVERIFY2(store.Load(QStringLiteral("shop-front"), &loaded, &error), qPrintable(error));
    // The JSON text covers every field the profile writes. Panels and colour order are also
    // compared as values.
    QCOMPARE(loaded.ToJson(), profile.ToJson());
    QCOMPARE(loaded.panels, profile.panels);
    QCOMPARE(loaded.colourOrder, profile.colourOrder);

    // A hand-written profile with one wiring for the sign and the defaults for the rest.
    QVERIFY(WriteFile(
        store.PathOf(QStringLiteral("plain")),
        R"({"width": 32, "height": 8, "wiring": "columns", "serpentine": true, "start": "bottom-left"})"));
    // The top-level wiring, serpentine and start keys make one panel wiring for the whole sign.
    // Keys left out take the defaults checked below: 170 pixels a universe, gamma 2.2, start
    // universe 1 and RGB.
    QVERIFY2(store.Load(QStringLiteral("plain"), &loaded, &error), qPrintable(error));
    QCOMPARE(loaded.panels.size(), 1);
    QCOMPARE(loaded.panels[0].direction, PanelWiring::Direction::Columns);
    QCOMPARE(loaded.panels[0].start, PanelWiring::Corner::BottomLeft);
    QVERIFY(loaded.panels[0].serpentine);
    QCOMPARE(loaded.pixelsPerUniverse, 170);
    QCOMPARE(loaded.gamma, 2.2);
    QCOMPARE(loaded.startUniverse, 1);
    QCOMPARE(loaded.ColourOrderName(), QStringLiteral("RGB"));
}

void tst_streamSettings::damagedProfile_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("reason");
    // An empty file counts as damaged like any text that is not JSON.
    QTest::newRow("empty") << QByteArray() << "is damaged";
    QTest::newRow("not JSON") << QByteArray("width=64") << "is damaged";
    QTest::newRow("cut short") << QByteArray(R"({"width": 64, "hei)") << "is damaged";
    // The text is valid JSON but a list, so the message names the wrong shape instead of calling
    // the file damaged.
    QTest::newRow("a list") << QByteArray("[64, 32]") << "holds no JSON object";
    QTest::newRow("binary") << QByteArray("\x00\xff\xfe{", 4) << "is damaged";
    // A hundred thousand unclosed brackets are expected to be reported as damaged, like any other
    // text that does not parse.
    QTest::newRow("deep nesting") << QByteArray(100000, '[') << "is damaged";
    QTest::newRow("no size") << QByteArray(R"({"wiring": "rows"})") << "names no \"width\" and \"height\"";
    QTest::newRow("width text") << QByteArray(R"({"width": "64", "height": 32})")
                                << "\"width\" is a whole number from 1 to 4096";
    // 1e300 is a valid JSON number but not a whole number in range, so it gets the same message as
    // text or a fraction.
    QTest::newRow("width huge") << QByteArray(R"({"width": 1e300, "height": 32})")
                                << "\"width\" is a whole number";
    QTest::newRow("width fraction") << QByteArray(R"({"width": 6.5, "height": 32})")
                                    << "\"width\" is a whole number";
    QTest::newRow("height negative") << QByteArray(R"({"width": 64, "height": -32})")
                                     << "\"height\" is a whole number";
    // Each side is within 1 to 4096, but 4096 by 4096 is 16777216 pixels, over the 1048576 cap.
    QTest::newRow("too many pixels") << QByteArray(R"({"width": 4096, "height": 4096})")
                                     << "at most 1048576 pixels";
    QTest::newRow("wiring") << QByteArray(R"({"width": 4, "height": 4, "wiring": "diagonal"})")
                            << "\"wiring\" is \"rows\" or \"columns\"";
    QTest::newRow("start") << QByteArray(R"({"width": 4, "height": 4, "start": "middle"})")
                           << "\"start\" is top-left";
    QTest::newRow("serpentine") << QByteArray(R"({"width": 4, "height": 4, "serpentine": "yes"})")
                                << "\"serpentine\" is true or false";
    QTest::newRow("panels a number") << QByteArray(R"({"width": 4, "height": 4, "panels": 2})")
                                     << "\"panels\" is an object";
    // Width 5 split into 2 panel columns leaves a remainder of 1, so the panels do not divide the
    // sign.
    QTest::newRow("panels do not divide")
        << QByteArray(R"({"width": 5, "height": 4, "panels": {"columns": 2, "rows": 1}})") << "do not divide";
    QTest::newRow("panels more than pixels")
        << QByteArray(R"({"width": 4, "height": 4, "panels": {"columns": 4096, "rows": 4096}})")
        << "more panels than pixels";
    // 2 columns by 1 row need 2 wirings; a list of one is refused with the count it should have.
    QTest::newRow("panel wirings short")
        << QByteArray(R"({"width": 4, "height": 4, "panels": {"columns": 2, "rows": 1, "wiring": [{}]}})")
        << "a list of 2 wirings";
    QTest::newRow("panel wiring not object")
        << QByteArray(R"({"width": 4, "height": 4, "panels": {"columns": 2, "rows": 1, "wiring": [{}, 3]}})")
        << "panel 2's wiring is not an object";
    // Errors inside a panel's wiring carry the panel's number counted from 1, so the second entry
    // is panel 2.
    QTest::newRow("panel wiring bad")
        << QByteArray(
               R"({"width": 4, "height": 4, "panels": {"columns": 2, "rows": 1, "wiring": [{}, {"start": 1}]}})")
        << "panel 2: \"start\"";
    QTest::newRow("targets not a list")
        << QByteArray(R"({"width": 4, "height": 4, "targets": "ddp://a"})") << "\"targets\" is a list";
    QTest::newRow("target not text") << QByteArray(R"({"width": 4, "height": 4, "targets": ["ddp://a", 4]})")
                                     << "\"targets\" is a list";
    // Targets in a profile are checked by StreamTarget, and its own message appears inside the
    // profile error.
    QTest::newRow("target bad") << QByteArray(R"({"width": 4, "height": 4, "targets": ["e131://a/0"]})")
                                << "bad target \"e131://a/0\"";
    QTest::newRow("colour order") << QByteArray(R"({"width": 4, "height": 4, "colourOrder": "RRB"})")
                                  << "\"colourOrder\" is R, G and B";
    QTest::newRow("colour order RGBW")
        << QByteArray(R"({"width": 4, "height": 4, "colourOrder": "RGBW"})") << "\"colourOrder\"";
    QTest::newRow("start universe 0") << QByteArray(R"({"width": 4, "height": 4, "startUniverse": 0})")
                                      << "\"startUniverse\" is a whole number from 1 to 63999";
    // 511 is refused and 510 is the highest start channel accepted.
    QTest::newRow("start channel 511") << QByteArray(R"({"width": 4, "height": 4, "startChannel": 511})")
                                       << "\"startChannel\" is a whole number from 1 to 510";
    // 170 is the top, the same value a profile gets by default in profileRoundTrip.
    QTest::newRow("171 a universe") << QByteArray(R"({"width": 4, "height": 4, "pixelsPerUniverse": 171})")
                                    << "\"pixelsPerUniverse\" is a whole number from 1 to 170";
    // 1024x1024 is 1048576 pixels. At the default 170 pixels a universe that is over 6000
    // universes, so counting from 60000 passes 63999.
    QTest::newRow("universes run out")
        << QByteArray(R"({"width": 1024, "height": 1024, "startUniverse": 60000})")
        << "need universes beyond 63999";
    QTest::newRow("gamma 0") << QByteArray(R"({"width": 4, "height": 4, "gamma": 0})")
                             << "\"gamma\" is a number from 0.1 to 5";
    QTest::newRow("gamma null") << QByteArray(R"({"width": 4, "height": 4, "gamma": null})")
                                << "\"gamma\" is a number";
    QTest::newRow("brightness 150") << QByteArray(R"({"width": 4, "height": 4, "brightness": 150})")
                                    << "\"brightness\" is a whole number from 0 to 100";
    QTest::newRow("supply negative") << QByteArray(R"({"width": 4, "height": 4, "supplyAmps": -1})")
                                     << "\"supplyAmps\" is a number";
    // 2 << 20 is 2097152 bytes of note. The JSON is valid, but the file is refused for its size,
    // as the message says.
    QTest::newRow("larger than a profile") << (QByteArray(R"({"width": 4, "height": 4, "note": ")") +
                                               QByteArray(2 << 20, 'x') + QByteArray("\"}"))
                                           << "larger than a profile can be";
}

void tst_streamSettings::damagedProfile()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const ProfileStore store(dir.path());
    const QString path = store.PathOf(QStringLiteral("sign"));
    QVERIFY(WriteFile(path, json));
    // Seeded as 7x3 so the last check can show that a failed Load leaves the output profile as it
    // was.
    SignProfile profile = SignProfile::Plain(7, 3);
    QString error;
    QVERIFY(!store.Load(QStringLiteral("sign"), &profile, &error));
    // The message names the file's path so the user can find the file at fault.
    QVERIFY2(error.contains(path), qPrintable(error));
    QVERIFY2(error.contains(reason), qPrintable(error));
    QVERIFY(!error.contains(QLatin1Char('\n')));
    QCOMPARE(profile.width, 7); // left as it was
}

void tst_streamSettings::invalidValuesAreNamed_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("reason");
    // Slot 1 of the colour order is overwritten with a value that names no colour, so the order no
    // longer names each of R, G and B once.
    QTest::newRow("colour slot beyond blue")
        << "colour" << 7 << "the colour order names each of R, G and B once";
    QTest::newRow("colour slot negative")
        << "colour" << -1 << "the colour order names each of R, G and B once";
    QTest::newRow("no pixels a universe")
        << "perUniverse" << 0 << "0 pixels to a universe is outside 1 to 170";
    QTest::newRow("start channel 0") << "startChannel" << 0 << "the start channel 0 is outside 1 to 510";
    // Zero panel columns is reported as panels that do not divide, the same message as an uneven
    // split.
    QTest::newRow("panels 0") << "panelColumns" << 0 << "panels do not divide";
}

void tst_streamSettings::invalidValuesAreNamed()
{
    // Profiles made in code are checked as those read from files are.
    QFETCH(QString, key);
    QFETCH(int, value);
    QFETCH(QString, reason);
    SignProfile profile = SignProfile::Plain(16, 8);
    // Each row changes one field of an otherwise valid 16x8 profile, so the reason found belongs
    // to that field.
    if (key == QLatin1String("colour"))
        profile.colourOrder[1] = value;
    else if (key == QLatin1String("perUniverse"))
        profile.pixelsPerUniverse = value;
    else if (key == QLatin1String("startChannel"))
        profile.startChannel = value;
    else
        profile.panelColumns = value;
    QString error;
    QVERIFY(!profile.Validate(&error));
    QVERIFY2(error.contains(reason), qPrintable(error));
}

void tst_streamSettings::profileMustFitScreen()
{
    const SignProfile profile = SignProfile::Plain(128, 32);
    QString error;
    QVERIFY(profile.FitsScreen(QSize(128, 32), &error));
    // The sign must match the screen exactly. A larger screen fails, and so does the same area
    // turned sideways: 32x128 against 128x32.
    QVERIFY(!profile.FitsScreen(QSize(256, 64), &error));
    QCOMPARE(error, QStringLiteral("the sign is 128x32 pixels, the program's screen 256x64"));
    QVERIFY(!profile.FitsScreen(QSize(32, 128), &error));
}

void tst_streamSettings::profileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");
    QTest::newRow("plain") << "shop" << true;
    // Letters, digits, dashes, underscores and inner dots are accepted.
    QTest::newRow("dashes and dots") << "shop-front_2.big" << true;
    QTest::newRow("empty") << "" << false;
    // Names holding a slash are refused, as are names starting with a dot or holding a space.
    QTest::newRow("slash") << "../etc/passwd" << false;
    QTest::newRow("hidden") << ".shop" << false;
    QTest::newRow("space") << "shop front" << false;
}

void tst_streamSettings::profileNames()
{
    QFETCH(QString, name);
    QFETCH(bool, valid);
    QCOMPARE(ProfileStore::ValidName(name), valid);
    QTemporaryDir dir;
    const ProfileStore store(dir.path());
    QString error;
    // Save succeeds for exactly the names that ValidName accepts.
    QCOMPARE(store.Save(name, SignProfile::Plain(4, 4), &error), valid);
    if (!valid) {
        QVERIFY2(error.contains(QStringLiteral("is not a sign profile's name")), qPrintable(error));
        SignProfile profile;
        // Load refuses an invalid name as well.
        QVERIFY(!store.Load(name, &profile, &error));
    }
}

void tst_streamSettings::defaultDirectory()
{
    QTemporaryDir dir;
    // Both variables are saved here and put back at the end, so later slots see the environment as
    // it was.
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    const QByteArray oldState = qgetenv("STATE_DIRECTORY");
    qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
    // STATE_DIRECTORY is removed so the path under XDG_CONFIG_HOME is the one chosen.
    qunsetenv("STATE_DIRECTORY");
    // Beside the editor's settings, which its organisation name puts in AnimationText/.
    QCOMPARE(ProfileStore::DefaultDirectory(), dir.path() + QStringLiteral("/AnimationText"));
    // When STATE_DIRECTORY is set it wins over XDG_CONFIG_HOME, and only the first of its
    // colon-separated entries is used.
    qputenv("STATE_DIRECTORY", "/var/lib/animtext-play:/var/lib/other");
    QCOMPARE(ProfileStore::DefaultDirectory(), QStringLiteral("/var/lib/animtext-play"));
    qputenv("XDG_CONFIG_HOME", oldConfig);
    // isNull tells an unset variable from one set to an empty value, so STATE_DIRECTORY is removed
    // again only when it was absent before.
    if (oldState.isNull())
        qunsetenv("STATE_DIRECTORY");
    else
        qputenv("STATE_DIRECTORY", oldState);
}

void tst_streamSettings::cidIsKept()
{
    QTemporaryDir dir;
    // This folder does not exist yet, so LoadOrCreate has to create it before it can write the
    // identity.
    const QString config = dir.path() + QStringLiteral("/config/AnimationText");
    QUuid first;
    QUuid again;
    QString error;
    QVERIFY2(SenderIdentity::LoadOrCreate(config, &first, &error), qPrintable(error));
    QVERIFY(!first.isNull());
    // The second call reads the file the first one wrote and gets the same CID back.
    QVERIFY2(SenderIdentity::LoadOrCreate(config, &again, &error), qPrintable(error));
    QCOMPARE(again, first);
    QFile file(SenderIdentity::PathIn(config));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file holds the UUID as text; trimmed removes the surrounding whitespace before it is
    // parsed.
    QCOMPARE(QUuid(QString::fromLatin1(file.readAll().trimmed())), first);
    // Another installation has its own.
    QUuid other;
    QVERIFY(SenderIdentity::LoadOrCreate(dir.path() + QStringLiteral("/other"), &other, &error));
    QVERIFY(other != first);
}

void tst_streamSettings::damagedCidIsRefused()
{
    QTemporaryDir dir;
    // PathIn gives the identity file's place inside a folder, and WriteFile creates that folder
    // first.
    QVERIFY(WriteFile(SenderIdentity::PathIn(dir.path()), QByteArray("not a uuid\n")));
    QUuid cid;
    QString error;
    // A file that holds no UUID makes LoadOrCreate fail instead of replacing the file with a new
    // CID.
    QVERIFY(!SenderIdentity::LoadOrCreate(dir.path(), &cid, &error));
    QVERIFY2(error.contains(QStringLiteral("is damaged; remove it to make a new one")), qPrintable(error));
    // On failure the output CID stays null.
    QVERIFY(cid.isNull());
    // Left for the user to look at.
    QFile file(SenderIdentity::PathIn(dir.path()));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("not a uuid\n"));
}

void tst_streamSettings::warnings_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<int>("universes");
    QTest::addColumn<double>("fps");
    QTest::addColumn<QStringList>("contains");
    QTest::newRow("e131 at 30 fps, 4 universes") << "e131://a/1" << 4 << 30.3 << QStringList();
    // 40 frames a second gets no warning and 60 does, matching the at most 40 in the message.
    QTest::newRow("e131 at 40 fps") << "e131://a/1" << 4 << 40.0 << QStringList();
    QTest::newRow("e131 at 60 fps") << "e131://a/1" << 4 << 60.0
                                    << QStringList{
                                           "gets 60.0 frames/s; E1.31 controllers usually show at most 40"};
    QTest::newRow("artnet at 50 fps")
        << "artnet://a/0" << 1 << 50.0 << QStringList{"Art-Net controllers usually show at most 40"};
    // 12 universes pass, and the 13 in the next row are warned about.
    QTest::newRow("e131 12 universes") << "e131://a/1" << 12 << 15.0 << QStringList();
    QTest::newRow("e131 13 universes") << "e131://a/1" << 13 << 15.0 << QStringList{"gets 13 universes"};
    // Both warnings come out, frame rate first and then universes, because contains is checked
    // line by line in order.
    QTest::newRow("artnet both") << "artnet://a/0" << 97 << 60.0
                                 << QStringList{"frames/s", "gets 97 universes"};
    // DDP is judged by pixels. 16384 a frame gives one warning, and its 97 universes add none.
    QTest::newRow("ddp at 60 fps") << "ddp://a" << 97 << 60.0 << QStringList{"gets 16384 pixels a frame"};
}

void tst_streamSettings::warnings()
{
    QFETCH(QString, url);
    QFETCH(int, universes);
    QFETCH(double, fps);
    QFETCH(QStringList, contains);
    StreamTarget target;
    QString error;
    QVERIFY(StreamTarget::Parse(url, &target, &error));
    // Pixels are 170 a universe for E1.31 and Art-Net, so 13 universes give 2210. DDP rows get a
    // fixed 16384.
    const int pixels = target.protocol == Protocol::Ddp ? 16384 : universes * 170;
    const QStringList lines = StreamWarnings::For(target, universes, pixels, fps);
    // The counts must match exactly, so a row with an empty list shows that no warning is issued.
    QCOMPARE(lines.size(), contains.size());
    for (int i = 0; i < lines.size(); ++i) {
        // Each line starts with warning: followed by the URL as typed.
        QVERIFY2(lines[i].startsWith(QStringLiteral("warning: ") + url), qPrintable(lines[i]));
        QVERIFY2(lines[i].contains(contains[i]), qPrintable(lines[i]));
    }
}

void tst_streamSettings::pacerDeadlinesAreAbsolute()
{
    const FramePacer pacer(66);
    // Deadlines are nanoseconds from the start of play: tick n is due at n times the tick's ms
    // times 1000000.
    QCOMPARE(pacer.DeadlineNs(0), 0);
    QCOMPARE(pacer.DeadlineNs(1), 66000000);
    // 1000 frames later the deadline has not drifted by the rounding of any single step.
    QCOMPARE(pacer.DeadlineNs(1000), qint64(66) * 1000 * 1000000);
    // A time scale of 2 doubles each tick. 33 ms plays as 66 ms, so tick 3 is due at 198 ms and
    // frames go out about 15.2 times a second.
    const FramePacer slow(33, 2.0);
    QCOMPARE(slow.DeadlineNs(3), 3 * 66000000);
    QCOMPARE(slow.SentFramesPerSecond(), 1000.0 / 66);
}

void tst_streamSettings::pacerSkipsInsteadOfBursting()
{
    const FramePacer pacer(33);
    // FrameAt gives the last tick whose deadline has passed by then: at 32999999 ns it is still
    // tick 0, and at exactly 33000000 ns it is tick 1.
    QCOMPARE(pacer.FrameAt(0), 0);
    QCOMPARE(pacer.FrameAt(32999999), 0);
    QCOMPARE(pacer.FrameAt(33000000), 1);
    QCOMPARE(pacer.FrameAt(33000001), 1);
    // Woken 200 ms late after frame 2: frame 9 is due, 3 to 8 are skipped, not sent in a burst.
    QCOMPARE(pacer.NextFrame(2, pacer.DeadlineNs(3) + 200000000), 9);
    // On time: the next frame, whose deadline the caller waits for.
    QCOMPARE(pacer.NextFrame(2, pacer.DeadlineNs(2) + 1000), 3);
    // At 99 ms, tick 3's own deadline, FrameAt is already 3. A deadline reached counts as due, and
    // the answer is the same as on time.
    QCOMPARE(pacer.NextFrame(2, pacer.DeadlineNs(3)), 3);
}

void tst_streamSettings::pacerMaxFps_data()
{
    QTest::addColumn<int>("tick");
    QTest::addColumn<double>("maxFps");
    QTest::addColumn<int>("sentInTwoSeconds");
    // With no cap, the deadlines 0, 33, ... up to 1980 ms fall under 2 s: 61 ticks, all sent.
    QTest::newRow("33 ms, no limit") << 33 << 0.0 << 61;
    // A cap of 20 a second on 33 ms ticks allows 40 in 2 s, so some ticks are dropped.
    QTest::newRow("33 ms at most 20") << 33 << 20.0 << 40;
    QTest::newRow("33 ms at most 10") << 33 << 10.0 << 20;
    // 66 ms ticks come about 15 a second, under the cap of 20, so all 31 ticks with deadlines from
    // 0 to 1980 ms are sent.
    QTest::newRow("66 ms at most 20: all") << 66 << 20.0 << 31;
    // A cap of 5 a second over 2 s allows 10.
    QTest::newRow("66 ms at most 5") << 66 << 5.0 << 10;
}

void tst_streamSettings::pacerMaxFps()
{
    QFETCH(int, tick);
    QFETCH(double, maxFps);
    QFETCH(int, sentInTwoSeconds);
    const FramePacer pacer(tick, 1.0, maxFps);
    // last starts at -1, so the first tick is judged with nothing sent before it and no gap is
    // measured.
    qint64 last = -1;
    int sent = 0;
    qint64 shortestGapNs = std::numeric_limits<qint64>::max();
    for (qint64 frame = 0; pacer.DeadlineNs(frame) < 2000000000; ++frame) {
        // Sends decides from the tick and the last one sent whether this tick goes out under the
        // cap. Skipped ticks do not change last.
        if (!pacer.Sends(frame, last))
            continue;
        if (last >= 0)
            shortestGapNs = std::min(shortestGapNs, pacer.DeadlineNs(frame) - pacer.DeadlineNs(last));
        last = frame;
        ++sent;
    }
    QCOMPARE(sent, sentInTwoSeconds);
    // Frames are dropped, the clock is not slowed: each one sent keeps its own deadline.
    if (maxFps > 0)
        QVERIFY(shortestGapNs >= tick * 1000000);
}

// Runs the slots under a core application without a GUI, since nothing here needs a display.
QTEST_GUILESS_MAIN(tst_streamSettings)
#include "tst_streamSettings.moc"
