/*
 * Drives the editor window the way a user would, with the real animation-text plug-in loaded once
 * for the whole run. Each test gets a new window holding the sample document, which is one program
 * with one 128 x 32 area and one "Hello LED!" item. The tests check the model, the property panel,
 * the player state and the composed screen, which litPixels reduces to a count. They also cover
 * saving and opening files, removal, text auto-fit, tooltips, shortcuts and the area dialog's
 * limits. The last tests start the editor as a child process in screenshot mode. The registry, the
 * plug-in and the temporary directory are shared across tests; the window is not.
 */
#include "AreaDialog.h"
#include "AreaSequencer.h"
#include "EditorActions.h"
#include "EditorWindow.h"
#include "FileCommands.h"
#include "LedDisplayWidget.h"
#include "PanelObjectNames.h"
#include "ProgramDocument.h"
#include "ProgramPlayer.h"
#include "PropertyPanelHost.h"
#include "TextAutoFit.h"

#include <INodeClient.h>
#include <INodePlugin.h>
#include <MainWindowRender.h>
#include <RAreaNode.h>
#include <RList.h>
#include <RModel.h>
#include <RPluginRegistry.h>
#include <RProgramFile.h>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTreeView>
#include <QtTest>

using namespace Ro;
namespace PanelObjectName = Ro::RNodeAnimationText::PanelObjectName;

namespace {
// Counts the pixels brighter than grey level 40, so near-black pixels count as off and an
// all-black or empty image gives 0. Each scan line is read as 32-bit QRgb values, so the image
// must be in a 32-bit format.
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
    void areaDialogTakesWhatFilesTake_data();
    void areaDialogTakesWhatFilesTake();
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
    void aNewItemsTextKeepsFitting();
    void theSizeBoxShowsTheSelectedItemsSize();
    void effectToolTipsDescribeTheMotion();
    void viewMenuAndShortcuts();
    void aScreenshotRunNeverWaitsForAnAnswer_data();
    void aScreenshotRunNeverWaitsForAnAnswer();

private:
    QTextEdit *PanelEdit() const;
    // The image the display widget currently shows, which is the player's composed screen.
    QImage Screen() const { return window->Display()->Image(); }
    // The first item of the first area of the first program. It is null if any of those levels is
    // empty, for example after removal.
    RNode *Sample() const;
    template<typename T>
    T *PanelChild(const char *name) const
    {
        // When no client is selected there is no panel, and the helper returns null instead of
        // searching.
        QWidget *panel = window->PanelHost()->CurrentPanel();
        return panel ? panel->findChild<T *>(QLatin1String(name)) : nullptr;
    }
    /// The point sizes of \a item's characters, as its records keep them.
    static QSet<int> Sizes(RNode *item);
    /// Closes the next message box once it shows and hands back its texts.
    void AnswerNextMessageBox(QString *texts);

    // Outlives every window, so the loaded plug-in and its panel persist from one test to the
    // next.
    RPluginRegistry registry;
    INodePlugin *plugin = nullptr;
    EditorWindow *window = nullptr;
    // Holds the files that the save, open and damaged-file tests write.
    QTemporaryDir dir;
};

void tst_Editor::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true); // remembered directories go to a test location
    QString error;
    // The build defines the module path. On failure, error carries the loader's reason into the
    // test message.
    plugin = registry.Load(QStringLiteral(ANIMATION_PLUGIN_PATH), &error);
    QVERIFY2(plugin, qPrintable(error));
    QVERIFY(dir.isValid());
}

void tst_Editor::init()
{
    // Waiting until the window is exposed lets the display render frames and makes focus and key
    // events work.
    window = new EditorWindow(registry);
    window->NewDocument();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
}

void tst_Editor::cleanup()
{
    // Clears the modified mark, which the tests set by typing, before the window is deleted.
    window->Document()->SetModified(false);
    delete window;
    window = nullptr;
}

QTextEdit *tst_Editor::PanelEdit() const
{
    QWidget *panel = window->PanelHost()->CurrentPanel();
    return panel ? panel->findChild<QTextEdit *>(QLatin1String(PanelObjectName::TextEdit)) : nullptr;
}

RNode *tst_Editor::Sample() const
{
    RNode *program = window->Document()->Model()->Top()->Child(0);
    RNode *area = program ? program->Child(0) : nullptr;
    return area ? area->Child(0) : nullptr;
}

QSet<int> tst_Editor::Sizes(RNode *item)
{
    QSet<int> sizes;
    // An item without TextAttribute records gives an empty set. Because it is a set, one element
    // means every character has the same point size.
    if (const RList *records = item->GetList(QStringLiteral("TextAttribute"))) {
        for (const RList::Item *record : records->Items())
            sizes.insert(record->value(QStringLiteral("fontSize")).toInt());
    }
    return sizes;
}

void tst_Editor::AnswerNextMessageBox(QString *texts)
{
    // The message box runs its own modal loop and blocks the caller, so a 10 ms timer does the
    // answering from inside that loop. It takes the title, a newline and the text, closes the box
    // with Ok and then deletes itself, so only the first box is answered. If no box appears, the
    // timer keeps polling until the test object goes.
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

    // "[*]" is Qt's placeholder for the modified marker in a window title.
    QCOMPARE(window->windowTitle(), QStringLiteral("Untitled[*] — Animation Editor"));
    QVERIFY(!window->isWindowModified());
    QCOMPARE(window->CurrentNode(), sample);
    QCOMPARE(window->PanelHost()->CurrentClient(), plugin->GetClient());
    QCOMPARE(PanelEdit()->toPlainText(), QStringLiteral("Hello LED!"));

    QCOMPARE(window->Player()->GetState(), ProgramPlayer::State::Playing);
    QCOMPARE(window->Player()->ScreenSize(), QSize(128, 32));
    // Frames are composed over time, so the screen is polled rather than read once.
    QTRY_VERIFY(litPixels(Screen()) > 0);
    QCOMPARE(Screen().size(), QSize(128, 32));
    const QImage first = Screen();
    // A changed image proves the sample is animating, not just drawn once.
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
    // Placed at 16383, the area would need a screen 16423 wide if the offset counted. The expected
    // size is just the area's 40 x 10.
    window->Document()->SetAreaRect(area, QRect(16383, 16383, 40, 10));
    QCOMPARE(window->Player()->ScreenSize(), QSize(40, 10));
    QTRY_COMPARE(Screen().size(), QSize(40, 10));
    QTRY_VERIFY(litPixels(Screen()) > 0);
    // The bounding rectangle runs from x 16383 to 16423 and from y 16383 to 16401, which gives 40
    // x 18.
    window->Document()->AddArea(program, QRect(16383, 16393, 8, 8));
    QCOMPARE(window->Player()->ScreenSize(), QSize(40, 18));
}

void tst_Editor::typingInThePanelShowsOnTheDisplay()
{
    QTRY_VERIFY(litPixels(Screen()) > 0);
    // One registered plug-in gives exactly one add-item action.
    QCOMPARE(window->Actions()->addItem.size(), 1);
    window->Actions()->addItem.constFirst()->trigger();
    RNode *item = window->CurrentNode();
    QVERIFY(item != Sample());
    QCOMPARE(item->Parent(), Sample()->Parent());
    // The new item goes after the sample in the same area, at row 1, and becomes the current node.
    QCOMPARE(item->Row(), 1);
    QCOMPARE(window->PanelHost()->CurrentClient(), plugin->GetClient());
    QTextEdit *edit = PanelEdit();
    QVERIFY(edit->toPlainText().isEmpty());
    // The new, empty item is what its area shows while it is selected: nothing.
    QTRY_COMPARE(litPixels(Screen()), 0);

    auto *motion = window->PanelHost()->CurrentPanel()->findChild<QAbstractButton *>(
        QLatin1String(PanelObjectName::ContinueEffects));
    QTest::mouseClick(motion, Qt::LeftButton);
    QTest::keyClicks(edit, QStringLiteral("Hi LED"));
    QCOMPARE(item->GetAttribute(QStringLiteral("Text")), QStringLiteral("Hi LED"));
    QVERIFY(window->isWindowModified());
    // After the renderer's redraw delay and a few frames the text and its background show.
    QTRY_VERIFY_WITH_TIMEOUT(litPixels(Screen()) > 0, 3000);
    const QImage shown = Screen();
    QTRY_VERIFY(Screen() != shown);
    // 1 is the playing state, the value renderers report while their content runs.
    QCOMPARE(window->Player()->PlayStateOf(item), 1);
}

void tst_Editor::pauseHoldsTheFrameAndStopClearsTheScreen()
{
    ProgramPlayer *player = window->Player();
    EditorActions *actions = window->Actions();
    QTRY_VERIFY(litPixels(Screen()) > 0);

    // Play is a toggle: triggered while playing, it pauses and relabels itself "&Play".
    actions->play->trigger();
    QCOMPARE(player->GetState(), ProgramPlayer::State::Paused);
    QCOMPARE(actions->play->text(), QStringLiteral("&Play"));
    // Composes the render window directly, so the held frame is checked at its source as well as
    // in the widget, 300 ms apart.
    const QImage held = ComposeRenderWindow(player->WindowId());
    QTest::qWait(300);
    QCOMPARE(ComposeRenderWindow(player->WindowId()), held);
    QCOMPARE(Screen(), held);

    actions->play->trigger();
    QCOMPARE(player->GetState(), ProgramPlayer::State::Playing);
    QCOMPARE(actions->play->text(), QStringLiteral("&Pause"));
    QTRY_VERIFY(Screen() != held);

    // Stop blanks the screen, leaves no render session for the window and disables itself until
    // play starts again.
    actions->stop->trigger();
    QCOMPARE(player->GetState(), ProgramPlayer::State::Stopped);
    QCOMPARE(litPixels(Screen()), 0);
    QCOMPARE(WindowSessionCount(player->WindowId()), 0);
    QVERIFY(!actions->stop->isEnabled());

    actions->play->trigger();
    QTRY_VERIFY(litPixels(Screen()) > 0);
    // Playing after a stop opens exactly one new session.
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
    // Moves to the end so the keystrokes append " now" instead of inserting at the start.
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
    // An identical composition 200 ms later shows the restarted item is held, not running.
    QCOMPARE(ComposeRenderWindow(player->WindowId()), first);
}

void tst_Editor::theItemsOfAnAreaPlayInTurn()
{
    RNode *sample = Sample();
    RNode *area = sample->Parent();
    window->Actions()->addItem.constFirst()->trigger();
    RNode *shortItem = window->CurrentNode();
    QWidget *panel = window->PanelHost()->CurrentPanel();
    // A stay time of 0 and a single letter make this item's duration shorter than the sample's, as
    // the next check requires.
    panel->findChild<QSpinBox *>(QLatin1String(PanelObjectName::Staytime))->setValue(0);
    QTest::keyClicks(PanelEdit(), QStringLiteral("B"));
    const int duration = shortItem->PlayDuration();
    QVERIFY2(duration > 0 && duration < sample->PlayDuration(), qPrintable(QString::number(duration)));

    AreaSequencer *sequencer = window->Player()->SequencerFor(area);
    QVERIFY(sequencer);
    // While selected the item repeats; with its area selected the area runs on to the next item.
    QTRY_COMPARE(sequencer->CurrentItem(), shortItem);
    QElapsedTimer clock;
    clock.start();
    // Selecting the area stops the item from repeating. The item stays on screen until its
    // duration runs out, then the area wraps from row 1 back to the sample at row 0.
    window->SelectNode(area);
    QCOMPARE(sequencer->CurrentItem(), shortItem);
    QTRY_COMPARE_WITH_TIMEOUT(sequencer->CurrentItem(), sample, duration + 3000);
    // The clock starts before the area is selected, so the handover must come within the item's
    // duration plus one second. The wait itself allows three seconds, so a late handover fails
    // here rather than timing out.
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
    // Kept so that the reopened item can be shown to carry the same formatted text, not just the
    // same plain text.
    const QString html = Sample()->GetAttribute(QStringLiteral("HtmlString"));

    window->NewDocument();
    QCOMPARE(window->windowTitle(), QStringLiteral("Untitled[*] — Animation Editor"));
    PanelEdit()->selectAll();
    // Replaces the new document's text, so only a real load can bring "Hello LED!" back. The
    // modified mark is then cleared before opening.
    QTest::keyClicks(PanelEdit(), QStringLiteral("Other"));
    window->Document()->SetModified(false);

    QVERIFY(window->OpenFile(path));
    // The stored path is absolute even if the caller passed a relative one.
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
    // The file stops partway through an element and gives the area a negative width.
    file.write(
        "<RoProgramFile version=\"1\"><node type=\"Program\" name=\"P\"><node type=\"Area\" width=\"-3\"");
    file.close();
    RNode *before = Sample();

    QString shown;
    AnswerNextMessageBox(&shown);
    // A refused file leaves the current document as it was: the same sample object, no file path,
    // still playing.
    QVERIFY(!window->OpenFile(path));
    QVERIFY2(shown.contains(QDir::toNativeSeparators(path)), qPrintable(shown));
    // The message box reports at least three line breaks: one after the title, and more for the
    // lines that follow the path.
    QVERIFY2(shown.count(QLatin1Char('\n')) >= 3, qPrintable(shown)); // the reason follows
    QCOMPARE(Sample(), before);
    QVERIFY(window->Document()->FilePath().isEmpty());
    QCOMPARE(window->Player()->GetState(), ProgramPlayer::State::Playing);

    AnswerNextMessageBox(&shown);
    // Saving into a directory that does not exist fails and is reported in a message box, which is
    // answered again.
    QVERIFY(!window->Files()->SaveFile(dir.filePath(QStringLiteral("no/such/dir/x.roprog"))));
    QVERIFY2(shown.contains(QStringLiteral("could not be saved")), qPrintable(shown));
}

void tst_Editor::removingWhatIsOnScreen()
{
    ProgramPlayer *player = window->Player();
    QTRY_VERIFY(litPixels(Screen()) > 0);
    RNode *area = Sample()->Parent();
    RNode *program = area->Parent();

    // The remove action works on the selected item, which is the sample. The area becomes empty
    // and no panel client stays selected. The player keeps running over a blank screen with no
    // session.
    window->Actions()->remove->trigger();
    QCOMPARE(area->ChildCount(), 0);
    QVERIFY(!window->PanelHost()->CurrentClient());
    QCOMPARE(player->GetState(), ProgramPlayer::State::Playing);
    QTRY_COMPARE(litPixels(Screen()), 0);
    QCOMPARE(WindowSessionCount(player->WindowId()), 0);

    // Removing the whole program leaves the player without a program and the screen with a null
    // image. No sessions or textures remain anywhere.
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
    // Key clicks reach the focused widget only when the window is active.
    QVERIFY(QTest::qWaitForWindowActive(window));
    RNode *sample = Sample();
    QTextEdit *edit = PanelEdit();
    edit->setFocus();
    edit->moveCursor(QTextCursor::Start);
    // Delete with the cursor at the start edits the text, turning "Hello LED!" into "ello LED!",
    // and leaves the item in place.
    QTest::keyClick(edit, Qt::Key_Delete);
    QCOMPARE(Sample(), sample);
    QCOMPARE(sample->GetAttribute(QStringLiteral("Text")), QStringLiteral("ello LED!"));

    window->Tree()->setFocus();
    QTest::keyClick(window->Tree(), Qt::Key_Delete);
    QVERIFY(!Sample());
    // In the tree, Delete removes the item, but the program it belonged to stays.
    QCOMPARE(window->Document()->Model()->rowCount(), 1);
}

void tst_Editor::aLaterWindowGetsThePanelBack()
{
    // A QPointer goes null if the panel is destroyed, so it can show the panel surviving the
    // window.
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
    // The new window adopts the same panel, which then shows the new document's sample.
    QCOMPARE(panel->window(), window);
    QCOMPARE(PanelEdit()->toPlainText(), QStringLiteral("Hello LED!"));
    QTest::keyClicks(PanelEdit(), QStringLiteral("!"));
    QCOMPARE(Sample()->GetAttribute(QStringLiteral("Text")), QStringLiteral("Hello LED!!"));
    QTRY_VERIFY(litPixels(Screen()) > 0);
}

void tst_Editor::aNewItemsTextKeepsFitting()
{
    window->Actions()->addItem.constFirst()->trigger();
    RNode *item = window->CurrentNode();
    // An item created by the add action starts in auto-fit mode.
    QVERIFY(window->AutoFit()->IsFitting(item));
    QTextEdit *edit = PanelEdit();
    auto *pages = window->findChild<QLabel *>(QStringLiteral("pages_label"));

    // Typed in a new item, the text grows from the typing size to the largest size that keeps it on
    // one page of the 128 x 32 area ("wave" moves it up and down) once the typing pauses: the size
    // TextFit finds for the default font, whichever font that is on the machine.
    QTest::keyClicks(edit, QStringLiteral("Hi"));
    // Growing above MinimumPoints + 5 shows the fit has run, not just the typing size. A single
    // size means the fit applied to every character.
    QTRY_VERIFY(Sizes(item).size() == 1 && *Sizes(item).cbegin() > TextFit::MinimumPoints + 5);
    const int large = *Sizes(item).cbegin();
    // The fitted size is whatever TextFit chooses for the request built from this item and the
    // panel's current settings, so the test holds for any default font.
    QCOMPARE(large,
             TextFit::Choose(TextAutoFit::RequestFor(item, window->PanelHost()->CurrentSettings())).points);
    QCOMPARE(PanelChild<QComboBox>(PanelObjectName::Fontsize)->currentText(), QString::number(large));
    QTRY_COMPARE(pages->text(), QStringLiteral("1 page"));

    // More text: smaller, still one page, and typing goes on at the new size.
    QTest::keyClicks(edit, QStringLiteral(" there, LED"));
    QTRY_VERIFY(Sizes(item).size() == 1 && *Sizes(item).cbegin() < large);
    QCOMPARE(item->GetAttribute(QStringLiteral("Text")), QStringLiteral("Hi there, LED"));
    QTRY_COMPARE(pages->text(), QStringLiteral("1 page"));

    // A size the user picks stays.
    auto *sizes = PanelChild<QComboBox>(PanelObjectName::Fontsize);
    edit->selectAll();
    sizes->setCurrentIndex(sizes->findText(QStringLiteral("30")));
    // setCurrentIndex does not emit activated, which Qt emits only on user interaction, so the
    // test emits it as a user's pick would.
    emit sizes->activated(sizes->currentIndex());
    // A size picked by the user ends auto-fit for the item.
    QVERIFY(!window->AutoFit()->IsFitting(item));
    edit->moveCursor(QTextCursor::End);
    QTest::keyClicks(edit, QStringLiteral("!"));
    // Gives any pending fit time to run. The size staying at 30 shows that none did.
    QTest::qWait(400);
    QCOMPARE(Sizes(item), QSet<int>{30});
    // At 30 points the text needs several pages, and the status bar says where they break.
    QTRY_VERIFY(pages->text().contains(QLatin1String("pages: ")) && pages->text().contains(QLatin1Char('|')));
    QVERIFY(pages->toolTip().contains(QLatin1String("The pages break at")));
}

void tst_Editor::theSizeBoxShowsTheSelectedItemsSize()
{
    RNode *sample = Sample();
    const int sampleSize = *Sizes(sample).cbegin();
    QVERIFY(sampleSize > 9); // the sample's text is fitted as well
    window->Actions()->addItem.constFirst()->trigger();
    RNode *item = window->CurrentNode();
    QTest::keyClicks(PanelEdit(), QStringLiteral("Two"));
    auto *sizes = PanelChild<QComboBox>(PanelObjectName::Fontsize);
    PanelEdit()->selectAll();
    // Sets 12 for the whole text through the same activated path as a user's pick.
    sizes->setCurrentIndex(sizes->findText(QStringLiteral("12")));
    emit sizes->activated(sizes->currentIndex());
    QCOMPARE(Sizes(item), QSet<int>{12});

    // Selected in the tree, with no click into the text, the box shows the item's size.
    window->SelectNode(sample);
    QCOMPARE(sizes->currentText(), QString::number(sampleSize));
    window->SelectNode(item);
    QCOMPARE(sizes->currentText(), QStringLiteral("12"));
}

void tst_Editor::effectToolTipsDescribeTheMotion()
{
    window->Actions()->addItem.constFirst()->trigger(); // an entrance effect: "wave"
    auto *button = PanelChild<QAbstractButton>(PanelObjectName::CheckEffectButton);
    QCOMPARE(button->text(), QStringLiteral("wave"));
    QCOMPARE(button->toolTip(),
             QStringLiteral(
                 "wave\nThe whole line bobs up and down on a wave that runs along it from left to right."));

    // The chooser's cells: the name, then what it looks like.
    QTest::mouseClick(button, Qt::LeftButton);
    QWidget *popup = QApplication::activePopupWidget();
    QVERIFY(popup);
    QStringList tips;
    // Exactly one cell of the chooser must have a tooltip that begins with this effect's name.
    for (const QWidget *cell : popup->findChildren<QWidget *>()) {
        if (cell->toolTip().startsWith(QLatin1String("Flying in from left\n")))
            tips << cell->toolTip();
    }
    QCOMPARE(
        tips,
        QStringList{QStringLiteral(
            "Flying in from left\nLetters enter one by one at the right edge and slide left into place.")});
    // Closed so that the popup does not take the input of later steps.
    popup->close();

    auto *motions = PanelChild<QComboBox>(PanelObjectName::ContinueEffectsBox);
    QCOMPARE(motions->itemData(3, Qt::ToolTipRole).toString(),
             QStringLiteral(
                 "The letters, stacked in one column, scroll downwards without end, entering at the top "
                 "edge."));
}

void tst_Editor::viewMenuAndShortcuts()
{
    // The docks can be closed, so the View menu's entries show and hide them.
    for (const char *name : {"program_dock", "property_dock"}) {
        auto *dock = window->findChild<QDockWidget *>(QLatin1String(name));
        QAction *toggle = dock->toggleViewAction();
        QVERIFY(toggle->isEnabled());
        toggle->trigger();
        QVERIFY(dock->isHidden());
        toggle->trigger();
        QVERIFY(!dock->isHidden());
    }
    const QKeySequence saveAs = window->Actions()->saveAs->shortcut();
    QVERIFY(!saveAs.isEmpty());
    QVERIFY(saveAs != window->Actions()->save->shortcut());
    // Some platforms have no standard Save As binding. In that case the editor is expected to use
    // Ctrl+Shift+S.
    const QList<QKeySequence> standard = QKeySequence::keyBindings(QKeySequence::SaveAs);
    QCOMPARE(saveAs, standard.isEmpty() ? QKeySequence(QStringLiteral("Ctrl+Shift+S")) : standard.first());
}

void tst_Editor::aScreenshotRunNeverWaitsForAnAnswer_data()
{
    QTest::addColumn<QByteArray>("file"); // empty: none
    QTest::addColumn<int>("status");

    // A new document exits with 0. Files that cannot be opened exit with 2.
    QTest::newRow("a new document") << QByteArray() << 0;
    QTest::newRow("a damaged file") << QByteArray("<RoProgramFile version=\"1\"><node type=\"Area\"/>") << 2;
    QTest::newRow("not a program") << QByteArray("plain text") << 2;
}

void tst_Editor::aScreenshotRunNeverWaitsForAnAnswer()
{
    QFETCH(QByteArray, file);
    QFETCH(int, status);
    // Each row has its own directory, so a screenshot from one row cannot satisfy another.
    QTemporaryDir run;
    QVERIFY(run.isValid());
    QStringList arguments{"--screenshot", run.filePath(QStringLiteral("shot.png")), "--screenshot-delay",
                          "300"};
    if (!file.isEmpty()) {
        QFile program(run.filePath(QStringLiteral("broken.roprog")));
        QVERIFY(program.open(QIODevice::WriteOnly));
        program.write(file);
        program.close();
        // The program file is passed as the last, positional argument.
        arguments << program.fileName();
    }
    QProcess editor;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the child process run without a display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    editor.setProcessEnvironment(environment);
    editor.start(QStringLiteral(ANIMTEXT_EDITOR_PATH), arguments);
    QVERIFY(editor.waitForFinished(60000)); // no dialog keeps it open
    QCOMPARE(editor.exitStatus(), QProcess::NormalExit);
    QCOMPARE(editor.exitCode(), status);
    // Only the lines carrying the editor's prefix count as its errors. On success there are none
    // and the shot is written. On failure there is exactly one line, it names the file, and no
    // shot is written.
    const QStringList errors = QString::fromLocal8Bit(editor.readAllStandardError())
                                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                   .filter(QStringLiteral("animtext-editor: "));
    if (status == 0) {
        QVERIFY(errors.isEmpty());
        QVERIFY(!QImage(run.filePath(QStringLiteral("shot.png"))).isNull());
    } else {
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.first().contains(QLatin1String("broken.roprog")), qPrintable(errors.first()));
        QVERIFY(!QFileInfo::exists(run.filePath(QStringLiteral("shot.png"))));
    }
}

void tst_Editor::areaDialogTakesWhatFilesTake_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QRect>("other"); // another area of the program; empty for none
    QTest::addColumn<bool>("takes");
    QTest::newRow("a long, thin ticker") << QRect(0, 0, 16384, 1) << QRect() << true;
    QTest::newRow("a tall column") << QRect(0, 0, 1, 16384) << QRect() << true;
    // 4096 x 4096 makes 16,777,216 pixels and is accepted. 4097 x 4096 makes 16,781,312 and is
    // refused.
    QTest::newRow("4096x4096") << QRect(0, 0, 4096, 4096) << QRect() << true;
    QTest::newRow("4097x4096") << QRect(0, 0, 4097, 4096) << QRect() << false;
    QTest::newRow("beside a ticker, within the screen")
        << QRect(0, 1, 64, 32) << QRect(0, 0, 16384, 1) << true;
    // Each area fits by itself, but together their bounding rectangle is 16384 x 16384.
    QTest::newRow("with a column, a screen too large")
        << QRect(0, 0, 16384, 1) << QRect(0, 0, 1, 16384) << false;
    // With the other area, the screen spans x from 0 to 17000.
    QTest::newRow("past the screen's longest side")
        << QRect(16000, 0, 1000, 16) << QRect(0, 0, 16, 16) << false;
}

void tst_Editor::areaDialogTakesWhatFilesTake()
{
    QFETCH(QRect, rect);
    QFETCH(QRect, other);
    QFETCH(bool, takes);
    QVector<QRect> others;
    if (!other.isEmpty())
        others << other;
    AreaDialog dialog;
    dialog.SetOtherAreas(others);
    dialog.SetRect(rect);
    // The dialog returns the rectangle unchanged even when it refuses it.
    QCOMPARE(dialog.Rect(), rect);
    const QPushButton *ok = dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
    QCOMPARE(ok->isEnabled(), takes);
    // The dialog says why, in the words a program file uses for the same rectangle.
    QString reason = Ro::RProgramFile::AreaSizeError(rect.size());
    if (reason.isEmpty())
        reason = Ro::RProgramFile::ScreenError(QVector<QRect>(others) << rect);
    QCOMPARE(reason.isEmpty(), takes);
    const auto *label = dialog.findChild<QLabel *>(QStringLiteral("area_size_error"));
    QVERIFY(label);
    QCOMPARE(label->text(), reason);
    QCOMPARE(label->isHidden(), takes);
}

QTEST_MAIN(tst_Editor)
#include "tst_editor.moc"
