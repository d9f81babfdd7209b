#include "apps/editor/AreaSequencer.h"
#include "apps/editor/EditorActions.h"
#include "apps/editor/EditorWindow.h"
#include "apps/editor/FileCommands.h"
#include "apps/editor/LedDisplayWidget.h"
#include "apps/editor/ProgramDocument.h"
#include "apps/editor/ProgramPlayer.h"
#include "apps/editor/PropertyPanelHost.h"

#include <INodeClient.h>
#include <INodePlugin.h>
#include <MainWindowRender.h>
#include <RAreaNode.h>
#include <RModel.h>
#include <RPluginRegistry.h>

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMessageBox>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTreeView>
#include <QtTest>

using namespace Ro;

namespace {
int litPixels(const QImage &image)
{
    int lit = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            lit += qGray(line[x]) > 40;
    }
    return lit;
}
} // namespace

// The editor window as a user meets it, with the real plug-in loaded from its module: the sample
// document, the panel and the live screen, play control, files and removal.
class tst_Editor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void startsWithALiveSample();
    void typingInThePanelShowsOnTheDisplay();
    void theScreenIsTheRectangleAroundTheAreas();
    void pauseHoldsTheFrameAndStopClearsTheScreen();
    void anEditWhilePausedShowsItsFirstFrame();
    void theItemsOfAnAreaPlayInTurn();
    void savedProgramsOpenAgain();
    void aDamagedFileIsRefusedWithItsReason();
    void removingWhatIsOnScreen();
    void deleteRemovesFromTheTreeButNotWhileTyping();
    void aLaterWindowGetsThePanelBack();

private:
    QTextEdit *PanelEdit() const;
    QImage Screen() const { return window->Display()->Image(); }
    RNode *Sample() const;
    /// Closes the next message box once it shows and hands back its texts.
    void AnswerNextMessageBox(QString *texts);

    RPluginRegistry registry;
    INodePlugin *plugin = nullptr;
    EditorWindow *window = nullptr;
    QTemporaryDir dir;
};

void tst_Editor::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true); // remembered directories go to a test location
    QString error;
    plugin = registry.Load(QStringLiteral(ANIMATION_PLUGIN_PATH), &error);
    QVERIFY2(plugin, qPrintable(error));
    QVERIFY(dir.isValid());
}

void tst_Editor::init()
{
    window = new EditorWindow(registry);
    window->NewDocument();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
}

void tst_Editor::cleanup()
{
    window->Document()->SetModified(false);
    delete window;
    window = nullptr;
}

QTextEdit *tst_Editor::PanelEdit() const
{
    QWidget *panel = window->PanelHost()->CurrentPanel();
    return panel ? panel->findChild<QTextEdit *>(QStringLiteral("textEdit")) : nullptr;
}

RNode *tst_Editor::Sample() const
{
    RNode *program = window->Document()->Model()->Top()->Child(0);
    RNode *area = program ? program->Child(0) : nullptr;
    return area ? area->Child(0) : nullptr;
}

void tst_Editor::AnswerNextMessageBox(QString *texts)
{
    auto *poll = new QTimer(this);
    connect(poll, &QTimer::timeout, this, [poll, texts] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            *texts = box->windowTitle() + QLatin1Char('\n') + box->text();
            box->done(QMessageBox::Ok);
            poll->deleteLater();
        }
    });
    poll->start(10);
}

void tst_Editor::startsWithALiveSample()
{
    RModel *model = window->Document()->Model();
    QCOMPARE(model->rowCount(), 1);
    RNode *program = model->Top()->Child(0);
    QCOMPARE(program->ChildCount(), 1);
    auto *area = qobject_cast<RAreaNode *>(program->Child(0));
    QVERIFY(area);
    QCOMPARE(area->Rect(), QRect(0, 0, 128, 32));
    RNode *sample = Sample();
    QVERIFY(sample);
    QCOMPARE(sample->type(), plugin->type());
    QCOMPARE(sample->GetAttribute(QStringLiteral("Text")), QStringLiteral("Hello LED!"));

    QCOMPARE(window->windowTitle(), QStringLiteral("Untitled[*] — Animation Editor"));
    QVERIFY(!window->isWindowModified());
    QCOMPARE(window->CurrentNode(), sample);
    QCOMPARE(window->PanelHost()->CurrentClient(), plugin->GetClient());
    QCOMPARE(PanelEdit()->toPlainText(), QStringLiteral("Hello LED!"));

    QCOMPARE(window->Player()->GetState(), ProgramPlayer::State::Playing);
    QCOMPARE(window->Player()->ScreenSize(), QSize(128, 32));
    QTRY_VERIFY(litPixels(Screen()) > 0);
    QCOMPARE(Screen().size(), QSize(128, 32));
    const QImage first = Screen();
    QTRY_VERIFY(Screen() != first); // it moves
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("play_state_label"))->text(),
             QStringLiteral("Playing"));
    QVERIFY(window->findChild<QLabel *>(QStringLiteral("duration_label"))
                ->text()
                .startsWith(QStringLiteral("Plays ")));
}

void tst_Editor::theScreenIsTheRectangleAroundTheAreas()
{
    // An area far out on a large screen: what is composed is the area, not the way to it.
    RNode *program = window->Document()->Model()->Top()->Child(0);
    auto *area = qobject_cast<RAreaNode *>(program->Child(0));
    QVERIFY(area);
    window->Document()->SetAreaRect(area, QRect(16383, 16383, 40, 10));
    QCOMPARE(window->Player()->ScreenSize(), QSize(40, 10));
    QTRY_COMPARE(Screen().size(), QSize(40, 10));
    QTRY_VERIFY(litPixels(Screen()) > 0);
    window->Document()->AddArea(program, QRect(16383, 16393, 8, 8));
    QCOMPARE(window->Player()->ScreenSize(), QSize(40, 18));
}

void tst_Editor::typingInThePanelShowsOnTheDisplay()
{
    QTRY_VERIFY(litPixels(Screen()) > 0);
    QCOMPARE(window->Actions()->addItem.size(), 1);
    window->Actions()->addItem.constFirst()->trigger();
    RNode *item = window->CurrentNode();
    QVERIFY(item != Sample());
    QCOMPARE(item->Parent(), Sample()->Parent());
    QCOMPARE(item->Row(), 1);
    QCOMPARE(window->PanelHost()->CurrentClient(), plugin->GetClient());
    QTextEdit *edit = PanelEdit();
    QVERIFY(edit->toPlainText().isEmpty());
    // The new, empty item is what its area shows while it is selected: nothing.
    QTRY_COMPARE(litPixels(Screen()), 0);

    auto *motion =
        window->PanelHost()->CurrentPanel()->findChild<QAbstractButton *>(QStringLiteral("continue_effects"));
    QTest::mouseClick(motion, Qt::LeftButton);
    QTest::keyClicks(edit, QStringLiteral("Hi LED"));
    QCOMPARE(item->GetAttribute(QStringLiteral("Text")), QStringLiteral("Hi LED"));
    QVERIFY(window->isWindowModified());
    // After the renderer's redraw delay and a few frames the text and its background show.
    QTRY_VERIFY_WITH_TIMEOUT(litPixels(Screen()) > 0, 3000);
    const QImage shown = Screen();
    QTRY_VERIFY(Screen() != shown);
    QCOMPARE(window->Player()->PlayStateOf(item), 1);
}

void tst_Editor::pauseHoldsTheFrameAndStopClearsTheScreen()
{
    ProgramPlayer *player = window->Player();
    EditorActions *actions = window->Actions();
    QTRY_VERIFY(litPixels(Screen()) > 0);

    actions->play->trigger();
    QCOMPARE(player->GetState(), ProgramPlayer::State::Paused);
    QCOMPARE(actions->play->text(), QStringLiteral("&Play"));
    const QImage held = ComposeRenderWindow(player->WindowId());
    QTest::qWait(300);
    QCOMPARE(ComposeRenderWindow(player->WindowId()), held);
    QCOMPARE(Screen(), held);

    actions->play->trigger();
    QCOMPARE(player->GetState(), ProgramPlayer::State::Playing);
    QCOMPARE(actions->play->text(), QStringLiteral("&Pause"));
    QTRY_VERIFY(Screen() != held);

    actions->stop->trigger();
    QCOMPARE(player->GetState(), ProgramPlayer::State::Stopped);
    QCOMPARE(litPixels(Screen()), 0);
    QCOMPARE(WindowSessionCount(player->WindowId()), 0);
    QVERIFY(!actions->stop->isEnabled());

    actions->play->trigger();
    QTRY_VERIFY(litPixels(Screen()) > 0);
    QCOMPARE(WindowSessionCount(player->WindowId()), 1);
}

void tst_Editor::anEditWhilePausedShowsItsFirstFrame()
{
    ProgramPlayer *player = window->Player();
    QTRY_VERIFY(litPixels(Screen()) > 0);
    QTest::qWait(500); // well into the marquee, away from its first frame
    player->Pause();
    const QImage held = Screen();

    QTextEdit *edit = PanelEdit();
    edit->moveCursor(QTextCursor::End);
    QTest::keyClicks(edit, QStringLiteral(" now"));
    QCOMPARE(Sample()->GetAttribute(QStringLiteral("Text")), QStringLiteral("Hello LED! now"));
    // The item starts again with the new text and holds its first frame, still paused.
    QTRY_VERIFY(Screen() != held);
    QVERIFY(litPixels(Screen()) > 0);
    QCOMPARE(player->GetState(), ProgramPlayer::State::Paused);
    const QImage first = ComposeRenderWindow(player->WindowId());
    QCOMPARE(Screen(), first);
    QTest::qWait(200);
    QCOMPARE(ComposeRenderWindow(player->WindowId()), first);
}

void tst_Editor::theItemsOfAnAreaPlayInTurn()
{
    RNode *sample = Sample();
    RNode *area = sample->Parent();
    window->Actions()->addItem.constFirst()->trigger();
    RNode *shortItem = window->CurrentNode();
    QWidget *panel = window->PanelHost()->CurrentPanel();
    panel->findChild<QSpinBox *>(QStringLiteral("staytime"))->setValue(0);
    QTest::keyClicks(PanelEdit(), QStringLiteral("B"));
    const int duration = shortItem->PlayDuration();
    QVERIFY2(duration > 0 && duration < sample->PlayDuration(), qPrintable(QString::number(duration)));

    AreaSequencer *sequencer = window->Player()->SequencerFor(area);
    QVERIFY(sequencer);
    // While selected the item repeats; with its area selected the area runs on to the next item.
    QTRY_COMPARE(sequencer->CurrentItem(), shortItem);
    QElapsedTimer clock;
    clock.start();
    window->SelectNode(area);
    QCOMPARE(sequencer->CurrentItem(), shortItem);
    QTRY_COMPARE_WITH_TIMEOUT(sequencer->CurrentItem(), sample, duration + 3000);
    QVERIFY(clock.elapsed() <= duration + 1000);
    QTRY_VERIFY(litPixels(Screen()) > 0);
}

void tst_Editor::savedProgramsOpenAgain()
{
    QTRY_VERIFY(litPixels(Screen()) > 0);
    const QString path = dir.filePath(QStringLiteral("sample.roprog"));
    QVERIFY(window->Files()->SaveFile(path));
    QCOMPARE(window->windowTitle(), QStringLiteral("sample.roprog[*] — Animation Editor"));
    QVERIFY(!window->isWindowModified());
    const QString html = Sample()->GetAttribute(QStringLiteral("HtmlString"));

    window->NewDocument();
    QCOMPARE(window->windowTitle(), QStringLiteral("Untitled[*] — Animation Editor"));
    PanelEdit()->selectAll();
    QTest::keyClicks(PanelEdit(), QStringLiteral("Other"));
    window->Document()->SetModified(false);

    QVERIFY(window->OpenFile(path));
    QCOMPARE(window->Document()->FilePath(), QFileInfo(path).absoluteFilePath());
    QVERIFY(!window->isWindowModified());
    RNode *item = Sample();
    QVERIFY(item);
    QCOMPARE(item->GetAttribute(QStringLiteral("Text")), QStringLiteral("Hello LED!"));
    QCOMPARE(item->GetAttribute(QStringLiteral("HtmlString")), html);
    QCOMPARE(qobject_cast<RAreaNode *>(item->Parent())->Rect(), QRect(0, 0, 128, 32));
    // The opened item is selected, in the panel and on screen.
    QCOMPARE(window->CurrentNode(), item);
    QCOMPARE(PanelEdit()->toPlainText(), QStringLiteral("Hello LED!"));
    QTRY_VERIFY(litPixels(Screen()) > 0);
    QCOMPARE(window->Player()->PlayStateOf(item), 1);
}

void tst_Editor::aDamagedFileIsRefusedWithItsReason()
{
    const QString path = dir.filePath(QStringLiteral("damaged.roprog"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(
        "<RoProgramFile version=\"1\"><node type=\"Program\" name=\"P\"><node type=\"Area\" width=\"-3\"");
    file.close();
    RNode *before = Sample();

    QString shown;
    AnswerNextMessageBox(&shown);
    QVERIFY(!window->OpenFile(path));
    QVERIFY2(shown.contains(QDir::toNativeSeparators(path)), qPrintable(shown));
    QVERIFY2(shown.count(QLatin1Char('\n')) >= 3, qPrintable(shown)); // the reason follows
    QCOMPARE(Sample(), before);
    QVERIFY(window->Document()->FilePath().isEmpty());
    QCOMPARE(window->Player()->GetState(), ProgramPlayer::State::Playing);

    AnswerNextMessageBox(&shown);
    QVERIFY(!window->Files()->SaveFile(dir.filePath(QStringLiteral("no/such/dir/x.roprog"))));
    QVERIFY2(shown.contains(QStringLiteral("could not be saved")), qPrintable(shown));
}

void tst_Editor::removingWhatIsOnScreen()
{
    ProgramPlayer *player = window->Player();
    QTRY_VERIFY(litPixels(Screen()) > 0);
    RNode *area = Sample()->Parent();
    RNode *program = area->Parent();

    window->Actions()->remove->trigger();
    QCOMPARE(area->ChildCount(), 0);
    QVERIFY(!window->PanelHost()->CurrentClient());
    QCOMPARE(player->GetState(), ProgramPlayer::State::Playing);
    QTRY_COMPARE(litPixels(Screen()), 0);
    QCOMPARE(WindowSessionCount(player->WindowId()), 0);

    window->Document()->Remove(program);
    QCOMPARE(window->Document()->Model()->rowCount(), 0);
    QVERIFY(!player->Program());
    QTest::qWait(100);
    QVERIFY(Screen().isNull());
    QCOMPARE(LiveSessionCount(), 0);
    QCOMPARE(LiveTextureCount(), 0);
}

void tst_Editor::deleteRemovesFromTheTreeButNotWhileTyping()
{
    QVERIFY(QTest::qWaitForWindowActive(window));
    RNode *sample = Sample();
    QTextEdit *edit = PanelEdit();
    edit->setFocus();
    edit->moveCursor(QTextCursor::Start);
    QTest::keyClick(edit, Qt::Key_Delete);
    QCOMPARE(Sample(), sample);
    QCOMPARE(sample->GetAttribute(QStringLiteral("Text")), QStringLiteral("ello LED!"));

    window->Tree()->setFocus();
    QTest::keyClick(window->Tree(), Qt::Key_Delete);
    QVERIFY(!Sample());
    QCOMPARE(window->Document()->Model()->rowCount(), 1);
}

void tst_Editor::aLaterWindowGetsThePanelBack()
{
    QPointer<QWidget> panel = plugin->GetClient()->Widget();
    QCOMPARE(panel->window(), window);
    delete window;
    window = nullptr;
    // The panel belongs to the plug-in for the whole process: it survives the window.
    QVERIFY(panel);
    QVERIFY(!panel->parent());

    window = new EditorWindow(registry);
    window->NewDocument();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(panel->window(), window);
    QCOMPARE(PanelEdit()->toPlainText(), QStringLiteral("Hello LED!"));
    QTest::keyClicks(PanelEdit(), QStringLiteral("!"));
    QCOMPARE(Sample()->GetAttribute(QStringLiteral("Text")), QStringLiteral("Hello LED!!"));
    QTRY_VERIFY(litPixels(Screen()) > 0);
}

QTEST_MAIN(tst_Editor)
#include "tst_editor.moc"
