#include "EditorActions.h"
#include "EditorWindow.h"
#include "LedDisplayWidget.h"
#include "PixelMapper.h"
#include "ProfileStore.h"
#include "ProgramPlayer.h"
#include "SignPlayback.h"
#include "SignProfileDialog.h"
#include "SignTestPattern.h"

#include <RPluginRegistry.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSettings>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <QtEndian>
#include <QtTest>

using namespace Ro;

namespace {

// A DDP receiver on loopback: puts the packets of each frame together at their offsets and keeps
// the frames whose last packet carried the push flag.
class DdpReceiver
{
public:
    explicit DdpReceiver(int pixels)
        : building(pixels * 3, '\0')
    {
        bound = socket.bind(QHostAddress::LocalHost, 0);
    }

    bool Bound() const { return bound; }
    QString Url() const { return QStringLiteral("ddp://127.0.0.1:%1").arg(socket.localPort()); }

    /// Reads what has arrived; false when a packet is not what DDP allows.
    bool Drain()
    {
        while (socket.hasPendingDatagrams()) {
            QByteArray packet(int(socket.pendingDatagramSize()), '\0');
            socket.readDatagram(packet.data(), packet.size());
            ++datagrams;
            if (packet.size() < 10 || (uchar(packet.at(0)) & 0xc0) != 0x40)
                return false;
            const quint32 offset = qFromBigEndian<quint32>(packet.constData() + 4);
            const quint16 length = qFromBigEndian<quint16>(packet.constData() + 8);
            if (packet.size() != 10 + length || offset + length > quint32(building.size()))
                return false;
            std::copy(packet.constBegin() + 10, packet.constEnd(), building.begin() + offset);
            if (uchar(packet.at(0)) & 0x01)
                frames << building;
        }
        return true;
    }

    QUdpSocket socket;
    QByteArray building;
    QList<QByteArray> frames;
    int datagrams = 0;
    bool bound = false;
};

bool AllZero(const QByteArray &bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return c == 0; });
}

QRgb LedColour(const QByteArray &frame, int led)
{
    return qRgb(uchar(frame.at(led * 3)), uchar(frame.at(led * 3 + 1)), uchar(frame.at(led * 3 + 2)));
}

} // namespace

// The editor's Sign menu against loopback receivers: profiles made in the dialog are the ones the
// player reads, refused values write nothing, the screen goes to the sign as the sign's wiring
// takes it and is let go with the protocol's stop, a sign of another size is refused, and the
// test pattern shows the corners and the wiring.
class tst_EditorSign : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void theSignMenuOffersItsCommands();
    void theDialogSavesWhatThePlayerReads();
    void aRefusedValueWritesNothing_data();
    void aRefusedValueWritesNothing();
    void playOnSignSendsTheScreenAndStops();
    void aSignOfAnotherSizeIsRefused();
    void theTestPatternShowsCornersAndWiring();

private:
    /// A valid profile of \a width x \a height saved as \a name, sending to \a url.
    void SaveSign(const QString &name, int width, int height, const QString &url);
    /// A sign whose wiring and colour order move every byte: a mapping left out shows.
    static SignProfile Twisted(int width, int height);

    RPluginRegistry registry;
    QScopedPointer<QTemporaryDir> config;
};

void tst_EditorSign::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("AnimationTextTest"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_editorSign"));
    QString error;
    QVERIFY2(registry.Load(QStringLiteral(ANIMATION_PLUGIN_PATH), &error), qPrintable(error));
}

void tst_EditorSign::init()
{
    config.reset(new QTemporaryDir);
    QVERIFY(config->isValid());
    // The editor's settings (the chosen sign) go to the test's own directory too.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config->path());
}

void tst_EditorSign::cleanup()
{
    config.reset();
}

SignProfile tst_EditorSign::Twisted(int width, int height)
{
    SignProfile profile = SignProfile::Plain(width, height);
    profile.panels[0].direction = PanelWiring::Direction::Columns;
    profile.panels[0].start = PanelWiring::Corner::BottomRight;
    profile.panels[0].serpentine = true;
    SignProfile::ParseColourOrder(QStringLiteral("GRB"), &profile.colourOrder);
    profile.gamma = 1.0; // the bytes stay the picture's
    return profile;
}

void tst_EditorSign::SaveSign(const QString &name, int width, int height, const QString &url)
{
    SignProfile profile = Twisted(width, height);
    profile.targets = QStringList{url};
    QString error;
    QVERIFY2(ProfileStore(config->path()).Save(name, profile, &error), qPrintable(error));
}

void tst_EditorSign::theSignMenuOffersItsCommands()
{
    EditorWindow window(registry);
    window.NewDocument();
    auto *menu = window.menuBar()->findChild<QMenu *>(QStringLiteral("signMenu"));
    QVERIFY(menu);
    auto *play = window.findChild<QAction *>(QStringLiteral("playOnSignAction"));
    QVERIFY(play && play->isCheckable());
    QVERIFY(menu->actions().contains(play));
    QVERIFY(menu->actions().contains(window.Actions()->defineSigns));
    // The choice lists the saved signs and remembers the one picked.
    window.SetSignDirectory(config->path());
    SaveSign(QStringLiteral("back"), 128, 32, QStringLiteral("ddp://127.0.0.1:9"));
    SaveSign(QStringLiteral("front"), 128, 32, QStringLiteral("ddp://127.0.0.1:9"));
    QMetaObject::invokeMethod(window.Actions()->signChoice, "aboutToShow");
    QStringList names;
    for (QAction *a : window.Actions()->signChoice->actions())
        names << a->text();
    QCOMPARE(names, (QStringList{QStringLiteral("back"), QStringLiteral("front")}));
    window.Actions()->signChoice->actions().at(1)->trigger();
    QCOMPARE(window.ChosenSign(), QStringLiteral("front"));
    QCOMPARE(QSettings().value(QStringLiteral("sign/chosen")).toString(), QStringLiteral("front"));
}

void tst_EditorSign::theDialogSavesWhatThePlayerReads()
{
    SignProfileDialog dialog(config->path(), QSize(128, 32));
    // A new sign starts as the program's screen.
    QCOMPARE(dialog.findChild<QSpinBox *>(QStringLiteral("signWidth"))->value(), 128);
    QCOMPARE(dialog.findChild<QSpinBox *>(QStringLiteral("signHeight"))->value(), 32);

    dialog.findChild<QLineEdit *>(QStringLiteral("signName"))->setText(QStringLiteral("front"));
    dialog.findChild<QSpinBox *>(QStringLiteral("signWidth"))->setValue(64);
    dialog.findChild<QSpinBox *>(QStringLiteral("signHeight"))->setValue(16);
    dialog.findChild<QPlainTextEdit *>(QStringLiteral("signTargets"))
        ->setPlainText(QStringLiteral("ddp://127.0.0.1:4048\n\n e131://127.0.0.1/5 \nartnet://127.0.0.1/2"));
    auto *wiring = dialog.findChild<QComboBox *>(QStringLiteral("signWiring"));
    wiring->setCurrentIndex(wiring->findData(int(PanelWiring::Direction::Columns)));
    auto *corner = dialog.findChild<QComboBox *>(QStringLiteral("signStartCorner"));
    corner->setCurrentIndex(corner->findData(int(PanelWiring::Corner::BottomRight)));
    dialog.findChild<QCheckBox *>(QStringLiteral("signSerpentine"))->setChecked(true);
    dialog.findChild<QSpinBox *>(QStringLiteral("signPanelColumns"))->setValue(2);
    dialog.findChild<QComboBox *>(QStringLiteral("signColourOrder"))->setCurrentText(QStringLiteral("GRB"));
    dialog.findChild<QSpinBox *>(QStringLiteral("signPixelsPerUniverse"))->setValue(160);
    dialog.findChild<QSpinBox *>(QStringLiteral("signStartUniverse"))->setValue(3);
    dialog.findChild<QDoubleSpinBox *>(QStringLiteral("signGamma"))->setValue(2.8);
    dialog.findChild<QSpinBox *>(QStringLiteral("signBrightness"))->setValue(60);
    dialog.findChild<QDoubleSpinBox *>(QStringLiteral("signMaxCurrent"))->setValue(10);
    dialog.findChild<QDoubleSpinBox *>(QStringLiteral("signMilliamps"))->setValue(18);
    QSignalSpy changed(&dialog, &SignProfileDialog::ProfilesChanged);
    QVERIFY2(dialog.Save(), qPrintable(dialog.Message()));
    QCOMPARE(changed.count(), 1);

    SignProfile expected = SignProfile::Plain(64, 16);
    expected.panelColumns = 2;
    PanelWiring w;
    w.direction = PanelWiring::Direction::Columns;
    w.start = PanelWiring::Corner::BottomRight;
    w.serpentine = true;
    expected.panels = {w, w};
    SignProfile::ParseColourOrder(QStringLiteral("GRB"), &expected.colourOrder);
    expected.pixelsPerUniverse = 160;
    expected.startUniverse = 3;
    expected.gamma = 2.8;
    expected.brightnessPercent = 60;
    expected.supplyAmps = 10;
    expected.milliampsPerChannel = 18;
    expected.targets =
        QStringList{QStringLiteral("ddp://127.0.0.1:4048"), QStringLiteral("e131://127.0.0.1/5"),
                    QStringLiteral("artnet://127.0.0.1/2")};
    // Read back by the player's own store and parser.
    SignProfile read;
    QString error;
    QVERIFY2(ProfileStore(config->path()).Load(QStringLiteral("front"), &read, &error), qPrintable(error));
    QCOMPARE(read.ToJson(), expected.ToJson());

    // Opened again, the dialog shows it as saved, and saving it unchanged changes nothing.
    SignProfileDialog again(config->path(), QSize(128, 32));
    again.Select(QStringLiteral("front"));
    SignProfile shown;
    QVERIFY(again.FieldsProfile(&shown, &error));
    QCOMPARE(shown.ToJson(), expected.ToJson());
}

void tst_EditorSign::aRefusedValueWritesNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("panelColumns");
    QTest::addColumn<QString>("targets");
    QTest::addColumn<QString>("told");

    QTest::newRow("panels that do not divide") << "front" << 64 << 3 << "ddp://127.0.0.1"
                                               << "divide";
    QTest::newRow("a target without a host") << "front" << 64 << 1 << "ddp://"
                                             << "ddp://";
    QTest::newRow("a universe out of range") << "front" << 64 << 1 << "e131://127.0.0.1/0"
                                             << "universe";
    QTest::newRow("an unknown protocol") << "front" << 64 << 1 << "http://127.0.0.1"
                                         << "http://";
    QTest::newRow("a name that is a path") << "../front" << 64 << 1 << "ddp://127.0.0.1"
                                           << "name";
    QTest::newRow("no name") << "" << 64 << 1 << "ddp://127.0.0.1"
                             << "name";
    QTest::newRow("too many pixels") << "front" << 4096 << 1 << "ddp://127.0.0.1"
                                     << "pixels";
}

void tst_EditorSign::aRefusedValueWritesNothing()
{
    QFETCH(QString, name);
    QFETCH(int, width);
    QFETCH(int, panelColumns);
    QFETCH(QString, targets);
    QFETCH(QString, told);

    SignProfileDialog dialog(config->path(), QSize(128, 32));
    dialog.findChild<QLineEdit *>(QStringLiteral("signName"))->setText(name);
    dialog.findChild<QSpinBox *>(QStringLiteral("signWidth"))->setValue(width);
    dialog.findChild<QSpinBox *>(QStringLiteral("signHeight"))->setValue(width);
    dialog.findChild<QSpinBox *>(QStringLiteral("signPanelColumns"))->setValue(panelColumns);
    dialog.findChild<QPlainTextEdit *>(QStringLiteral("signTargets"))->setPlainText(targets);
    QSignalSpy changed(&dialog, &SignProfileDialog::ProfilesChanged);
    QVERIFY(!dialog.Save());
    QVERIFY2(dialog.Message().contains(told), qPrintable(dialog.Message()));
    QVERIFY(!dialog.Message().contains(QLatin1Char('\n')));
    QCOMPARE(changed.count(), 0);
    // Nothing was written, not even the directory's files.
    QDir signs(config->path() + QStringLiteral("/signs"));
    QVERIFY(!signs.exists() || signs.entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
    // Nor is a test pattern sent with such values (it needs no name: it plays the fields).
    if (!told.startsWith(QLatin1String("name"))) {
        QVERIFY(!dialog.StartTestPattern());
        QVERIFY(!dialog.TestPatternRunning());
    }
}

void tst_EditorSign::playOnSignSendsTheScreenAndStops()
{
    DdpReceiver receiver(128 * 32);
    QVERIFY(receiver.Bound());
    SaveSign(QStringLiteral("loop"), 128, 32, receiver.Url());

    EditorWindow window(registry);
    window.SetSignDirectory(config->path());
    window.NewDocument();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.ChooseSign(QStringLiteral("loop"));
    QCOMPARE(window.Player()->ScreenSize(), QSize(128, 32));

    QAction *play = window.Actions()->playOnSign;
    play->setChecked(true);
    QVERIFY(play->isChecked());
    QVERIFY(window.Sign()->Playing());
    // Frames go out while the screen plays, and the status bar names the target and the rate.
    auto *label = window.findChild<QLabel *>(QStringLiteral("sign_label"));
    QVERIFY(label);
    QTRY_VERIFY_WITH_TIMEOUT(receiver.Drain() && receiver.frames.size() >= 5, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(label->text().contains(QLatin1String("frames/s")), 5000);
    QVERIFY(label->text().contains(receiver.Url()));
    QVERIFY(label->isVisible());

    // Held still, the sign's frame is the screen's, mapped to the sign's wiring and colour order.
    window.Player()->Pause();
    auto mappedScreen = [&] {
        QByteArray bytes;
        QString error;
        if (!PixelMapper(Twisted(128, 32)).Map(window.Display()->Image(), &bytes, &error))
            return QByteArray("unmapped");
        return bytes;
    };
    QVERIFY(!AllZero(mappedScreen()));
    receiver.frames.clear();
    // The keep-alive repeats the still picture; the last frame received is the screen's.
    QTRY_VERIFY_WITH_TIMEOUT(receiver.Drain() && !receiver.frames.isEmpty() &&
                                 receiver.frames.constLast() == mappedScreen(),
                             5000);

    // Unchecking ends the stream: DDP's stop is a black frame, and then nothing more.
    receiver.frames.clear();
    play->setChecked(false);
    QVERIFY(!window.Sign()->Playing());
    QTRY_VERIFY_WITH_TIMEOUT(receiver.Drain() && !receiver.frames.isEmpty(), 5000);
    QVERIFY(AllZero(receiver.frames.constLast()));
    const int datagrams = receiver.datagrams;
    QTest::qWait(600); // longer than the keep-alive
    QVERIFY(receiver.Drain());
    QCOMPARE(receiver.datagrams, datagrams);
    QVERIFY(label->isHidden());
}

void tst_EditorSign::aSignOfAnotherSizeIsRefused()
{
    DdpReceiver receiver(64 * 16);
    QVERIFY(receiver.Bound());
    SaveSign(QStringLiteral("small"), 64, 16, receiver.Url());

    EditorWindow window(registry);
    window.SetSignDirectory(config->path());
    window.NewDocument();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.ChooseSign(QStringLiteral("small"));
    QAction *play = window.Actions()->playOnSign;
    play->setChecked(true);
    QVERIFY(!play->isChecked());
    QVERIFY(!window.Sign()->Playing());
    const QString line = window.statusBar()->currentMessage();
    QVERIFY2(line.contains(QLatin1String("64x16")) && line.contains(QLatin1String("128x32")),
             qPrintable(line));
    QTest::qWait(300);
    QVERIFY(receiver.Drain());
    QCOMPARE(receiver.datagrams, 0);

    // A sign that cannot be read is refused the same way, with its file named.
    QFile damaged(ProfileStore(config->path()).PathOf(QStringLiteral("damaged")));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write("{\"width\": 128, \"height\": -1}");
    damaged.close();
    window.ChooseSign(QStringLiteral("damaged"));
    play->setChecked(true);
    QVERIFY(!play->isChecked());
    QVERIFY2(window.statusBar()->currentMessage().contains(QLatin1String("damaged.json")),
             qPrintable(window.statusBar()->currentMessage()));
}

void tst_EditorSign::theTestPatternShowsCornersAndWiring()
{
    const int width = 8;
    const int height = 4;
    DdpReceiver receiver(width * height);
    QVERIFY(receiver.Bound());
    SaveSign(QStringLiteral("tiny"), width, height, receiver.Url());
    const SignProfile profile = [&] {
        SignProfile p = Twisted(width, height);
        p.targets = QStringList{receiver.Url()};
        return p;
    }();

    SignProfileDialog dialog(config->path(), QSize(128, 32));
    dialog.Select(QStringLiteral("tiny"));
    QVERIFY2(dialog.StartTestPattern(), qPrintable(dialog.Message()));
    QVERIFY(dialog.TestPatternRunning());
    // It ends by itself after its frames, with the protocol's stop (DDP: a black frame).
    const int bound = SignProfileDialog::TestFrames * SignProfileDialog::TestIntervalMs * 3;
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.TestPatternRunning(), bound);
    QTRY_VERIFY_WITH_TIMEOUT(
        receiver.Drain() && !receiver.frames.isEmpty() && AllZero(receiver.frames.constLast()), 5000);
    receiver.frames.removeLast();
    QVERIFY(receiver.frames.size() >= 10);

    // Which LED along the chain shows each corner of the picture.
    const PixelMapper mapper(profile);
    auto ledOf = [&](int x, int y) {
        for (int led = 0; led < mapper.PixelCount(); ++led) {
            if (mapper.SourceOf(led) == y * width + x)
                return led;
        }
        return -1;
    };
    // GRB on the wire: the receiver reads green, red, blue.
    auto wire = [](QRgb c) { return qRgb(qGreen(c), qRed(c), qBlue(c)); };
    int lastDot = -1;
    for (const QByteArray &frame : qAsConst(receiver.frames)) {
        QCOMPARE(LedColour(frame, ledOf(0, 0)), wire(SignTestPattern::TopLeft));
        QCOMPARE(LedColour(frame, ledOf(width - 1, 0)), wire(SignTestPattern::TopRight));
        QCOMPARE(LedColour(frame, ledOf(0, height - 1)), wire(SignTestPattern::BottomLeft));
        QCOMPARE(LedColour(frame, ledOf(width - 1, height - 1)), wire(SignTestPattern::BottomRight));
        // At most one dot (none while it passes a corner), and it only moves on along the chain
        // (a still frame may be repeated to keep the controller live).
        int dots = 0;
        for (int led = 0; led < width * height; ++led) {
            if (LedColour(frame, led) == wire(SignTestPattern::Dot)) {
                ++dots;
                QVERIFY2(led >= lastDot,
                         qPrintable(QStringLiteral("dot at %1 after %2").arg(led).arg(lastDot)));
                lastDot = led;
            }
        }
        QVERIFY(dots <= 1);
    }
    // It reached the chain's far end: the last LED that is not a corner.
    QCOMPARE(lastDot, width * height - 2);
}

QTEST_MAIN(tst_EditorSign)
#include "tst_editorSign.moc"
