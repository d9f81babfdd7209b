// Binding the panel to a node: the load of every control and the write-back of every user change.
#include "PanelHarness.h"

#include "AttributeKeys.h"
#include "EffectTable.h"
#include "NeonTable.h"
#include "PanelObjectNames.h"
#include "RAnimationTextNode.h"

#include <RAppConfig.h>
#include <RAreaNode.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

using namespace Ro;
using namespace Ro::RNodeAnimationText;

namespace {

// The visible state of every control, for before/after comparisons.
QMap<QString, QString> controlStates(const QWidget *panel)
{
    // Entries are keyed by object name, so unnamed widgets are skipped. The qt_-prefixed children
    // Qt creates inside composite widgets are skipped too. Two widgets that share a name would
    // keep only the last one found.
    QMap<QString, QString> states;
    for (const QWidget *w : panel->findChildren<QWidget *>()) {
        // Both the empty name and the qt_ prefix would otherwise add entries that do not describe
        // any panel control.
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        // Every entry starts with the enabled and visible flags. The casts below add only the
        // properties of the kinds they match: a check box gets checked and text, and a spin box
        // gets its value.
        QString state = QStringLiteral("enabled=%1 visible=%2").arg(w->isEnabled()).arg(w->isVisible());
        if (auto *button = qobject_cast<const QAbstractButton *>(w))
            state += QStringLiteral(" checked=%1 text=%2").arg(button->isChecked()).arg(button->text());
        if (auto *combo = qobject_cast<const QComboBox *>(w))
            state += QStringLiteral(" index=%1").arg(combo->currentIndex());
        if (auto *spin = qobject_cast<const QSpinBox *>(w))
            state += QStringLiteral(" value=%1").arg(spin->value());
        // The whole HTML is compared, so a change of formatting in the editor shows as a
        // difference even when the plain text is the same.
        if (auto *edit = qobject_cast<const QTextEdit *>(w))
            state += QStringLiteral(" html=%1").arg(edit->toHtml());
        states.insert(w->objectName(), state);
    }
    return states;
}

// The node's outline file in its working directory, recorded as the node records it.
QString makeGeneratedFile(RAnimationTextNode *node)
{
    // The path is built from the node's FileId. Every call for the same node gives the same file,
    // which is why the mode test can reuse the first returned path after creating the file again.
    const QString path = RAnimationTextNode::ScratchPath(node->FileId(), RAnimationTextNode::PathDataSuffix);
    QFile file(path);
    // If the file cannot be created, an empty string comes back and the node is not touched.
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write("outline");
    file.close();
    // The single path goes in the first list, and the other two lists are left empty.
    node->SetFilePath(QLatin1String(Attr::PathData), QStringList(path), QStringList(), QList<qint64>());
    return path;
}

// A click on the box of a check box or radio button (its centre may lie beyond the label).
void clickBox(QAbstractButton *button)
{
    // The click lands eight pixels in from the left edge and halfway down the height, on the
    // indicator rather than the widget's centre.
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(8, button->height() / 2));
}

} // namespace

// Each slot builds its own PanelHarness, so nothing carries over between tests. Each _data slot
// fills the QFETCH columns of the slot of the same name that follows it.
class TestPanelSync : public QObject
{
    Q_OBJECT

private slots:
    void newPanelShowsDefaults();
    void loadShowsEveryAttributeAndWritesNothing();
    void loadWritesBackOnlyWhatTheControlsClamp_data();
    void loadWritesBackOnlyWhatTheControlsClamp();
    void loadedIntervalRecomputesTheRecordsAfterTheDelay();
    void modeOfTheLoadEnablesItsControls_data();
    void modeOfTheLoadEnablesItsControls();
    void modeButtonsSwitchAndClearGeneratedFiles();
    void effectNameFollowsTheStoredEffect_data();
    void effectNameFollowsTheStoredEffect();
    void neonNameFollowsTheStoredNumber_data();
    void neonNameFollowsTheStoredNumber();
    void fillButtonsFollowTheStoredFill_data();
    void fillButtonsFollowTheStoredFill();
    void valueControlsWriteTheirAttribute();
    void styleChecksWriteAndEnable();
    void strokeColourDialog();
    void effectAndNeonChoicesAreWritten();
    void nullOrForeignNodeChangesNoControl();
    void removedNodeIsLeftAlone();
    void missingSystemFontLeavesTheFontBox();
    void alignmentButtonsShowAndWriteTheStoredChoice_data();
    void alignmentButtonsShowAndWriteTheStoredChoice();
};

void TestPanelSync::newPanelShowsDefaults()
{
    // Nothing is bound here, so every control shows the panel's built-in default: speeds and size
    // as combo texts, hold time 50, one play, no interval, and empty chooser buttons.
    PanelHarness h(false);
    QCOMPARE(h.Widget<QComboBox>(PanelObjectName::AnimationSpeed)->currentText(), QStringLiteral("1"));
    QCOMPARE(h.Widget<QComboBox>(PanelObjectName::ContinueSpeed)->currentText(), QStringLiteral("1"));
    QCOMPARE(h.Widget<QComboBox>(PanelObjectName::Fontsize)->currentText(), QStringLiteral("9"));
    QCOMPARE(h.Widget<QSpinBox>(PanelObjectName::Staytime)->value(), 50);
    QCOMPARE(h.Widget<QSpinBox>(PanelObjectName::Playtimes)->value(), 1);
    QCOMPARE(h.Widget<QSpinBox>(PanelObjectName::IntervalSpace)->value(), 0);
    QCOMPARE(h.Widget<QPushButton>(PanelObjectName::CheckEffectButton)->text(), QString());
    QCOMPARE(h.Widget<QPushButton>(PanelObjectName::NeonBox)->text(), QString());
    // The name lists are checked by their count against the tables and by their first and last
    // entries, which pins both ends of their order.
    QCOMPARE(h.panel->EffectNames().size(), EffectTable::Count);
    QCOMPARE(h.panel->EffectNames().first(), QStringLiteral("Flying in from left"));
    QCOMPARE(h.panel->EffectNames().last(), QStringLiteral("Shake"));
    QCOMPARE(h.panel->NeonNames().size(), NeonTable::Count);
    QCOMPARE(h.panel->NeonNames().first(), QStringLiteral("Horizontal Stiching"));
    QCOMPARE(h.panel->NeonNames().last(), QStringLiteral("Clouds Fly"));
    // The stroke and shadow controls show, as working controls.
    for (const char *name : {"check_shadow_effect", "text_shadow_box", "Stroke", "StrokeColor"}) {
        QWidget *w = h.Widget<QWidget>(name);
        QVERIFY2(!w->isHidden(), name);
        // A control with a zero maximum width or height is not shown even though isHidden is
        // false, so both checks are needed.
        QVERIFY2(w->maximumWidth() > 0 && w->maximumHeight() > 0, name);
    }
}

void TestPanelSync::loadShowsEveryAttributeAndWritesNothing()
{
    // Constructed with false, the harness's node reaches the panel only through the SetNode call
    // below, after every attribute has been stored.
    PanelHarness h(false);
    RAnimationTextNode *n = h.node;
    // The trailing 4 is the interval that the IntervalSpace spin box must show after the load.
    TestSupport::NodeFixture::SetText(n, QStringLiteral("Load me"), TestSupport::NodeFixture::TestFont(16),
                                      Qt::red, 4);
    // Effect 29 is the last entry of the effect list, so the button must read Shake.
    n->SetAttribute(Attr::AnimationEffect, 29);
    n->SetAttribute(Attr::ContinueStyle, 2);
    n->SetAttribute(Attr::PlayTimes, 7);
    n->SetAttribute(Attr::HoldTime, 120);
    // Speeds are stored as numbers that are not the item texts: 3 and 8 are expected to show as
    // the items "1/3" and "4".
    n->SetAttribute(Attr::AnimationSpeed, 3);
    n->SetAttribute(Attr::ContinueSpeed, 8);
    n->SetAttribute(Attr::Hollow, 1);
    n->SetAttribute(Attr::Stroke, 1);
    n->SetAttribute(Attr::StrokeColor, RAppConfig::ColorToInt(QColor(10, 20, 30)));
    // With dazzle off, both fill radio buttons are disabled. The stored picture fill still checks
    // its radio and enables the picture button, so the fill state loads independently of the
    // dazzle switch.
    n->SetAttribute(Attr::CheckDazzle, 0);
    n->SetAttribute(Attr::CheckColorGradient, 0);
    n->SetAttribute(Attr::CheckPictureFills, 1);
    n->SetAttribute(Attr::CheckShadowEffect, 1);
    n->SetAttribute(Attr::TextShadowBox, 3);
    // Neon background off disables the neon chooser, yet the stored neon number 30 still names
    // table entry 29 on it. A stored number n shows entry n-1.
    n->SetAttribute(Attr::CheckNeonBg, 0);
    n->SetNeonEffect(30);
    // This snapshot of the node's attributes is compared right after the load. Any attribute the
    // load wrote back would make the comparison fail.
    const auto before = h.Snapshot();

    h.panel->SetNode(n);

    QCOMPARE(h.Snapshot(), before);
    QCOMPARE(h.Widget<QPushButton>(PanelObjectName::CheckEffectButton)->text(), QStringLiteral("Shake"));
    QCOMPARE(h.Widget<QComboBox>(PanelObjectName::ContinueEffectsBox)->currentText(),
             QStringLiteral("Up Shift"));
    QCOMPARE(h.Widget<QSpinBox>(PanelObjectName::Playtimes)->value(), 7);
    QCOMPARE(h.Widget<QSpinBox>(PanelObjectName::Staytime)->value(), 120);
    QCOMPARE(h.Widget<QComboBox>(PanelObjectName::AnimationSpeed)->currentText(), QStringLiteral("1/3"));
    QCOMPARE(h.Widget<QComboBox>(PanelObjectName::ContinueSpeed)->currentText(), QStringLiteral("4"));
    QVERIFY(h.Widget<QCheckBox>(PanelObjectName::Hollow)->isChecked());
    QVERIFY(h.Widget<QCheckBox>(PanelObjectName::Stroke)->isChecked());
    QVERIFY(h.Widget<QPushButton>(PanelObjectName::StrokeColor)->isEnabled());
    QVERIFY(!h.Widget<QCheckBox>(PanelObjectName::Stroke)->isHidden());
    QVERIFY(!h.Widget<QPushButton>(PanelObjectName::StrokeColor)->isHidden());
    // The stroke colour button shows its colour through a filled, flat button background, so the
    // palette, autoFillBackground and flat state are all checked.
    QCOMPARE(h.Widget<QPushButton>(PanelObjectName::StrokeColor)->palette().color(QPalette::Button),
             QColor(10, 20, 30));
    QVERIFY(h.Widget<QPushButton>(PanelObjectName::StrokeColor)->autoFillBackground());
    QVERIFY(h.Widget<QPushButton>(PanelObjectName::StrokeColor)->isFlat());
    QCOMPARE(h.Widget<QSpinBox>(PanelObjectName::IntervalSpace)->value(), 4);
    QCOMPARE(h.Edit()->toPlainText(), QStringLiteral("Load me"));
    QCOMPARE(h.Edit()->textColor(), QColor(Qt::white)); // the typing format, reset by the load
    QVERIFY(!h.Widget<QCheckBox>(PanelObjectName::CheckDazzle)->isChecked());
    QVERIFY(!h.Widget<QRadioButton>(PanelObjectName::CheckColorGradient)->isEnabled());
    QVERIFY(!h.Widget<QRadioButton>(PanelObjectName::CheckPictureFills)->isEnabled());
    QVERIFY(h.Widget<QRadioButton>(PanelObjectName::CheckPictureFills)->isChecked());
    QVERIFY(h.Widget<QPushButton>(PanelObjectName::FillPictureButton)->isEnabled());
    QVERIFY(!h.Widget<QPushButton>(PanelObjectName::ColorGradientButton)->isEnabled());
    QVERIFY(h.Widget<QCheckBox>(PanelObjectName::CheckShadowEffect)->isChecked());
    QCOMPARE(h.Widget<QComboBox>(PanelObjectName::TextShadowBox)->currentIndex(), 3);
    QVERIFY(h.Widget<QComboBox>(PanelObjectName::TextShadowBox)->isEnabled());
    QVERIFY(!h.Widget<QCheckBox>(PanelObjectName::CheckNeonBg)->isChecked());
    QVERIFY(!h.Widget<QPushButton>(PanelObjectName::NeonBox)->isEnabled());
    QCOMPARE(h.Widget<QPushButton>(PanelObjectName::NeonBox)->text(), NeonTable::Name(29));
    // Index 0 is the 9-point item, because the size list counts up from 9. The fixture's font does
    // not move the size box.
    QCOMPARE(h.Widget<QComboBox>(PanelObjectName::Fontsize)->currentIndex(), 0);
    // The font box shows the node's system font name, not a family taken from the stored text.
    QCOMPARE(h.Widget<QComboBox>(PanelObjectName::FontComboBox)->currentText(), n->GetSystemFontName());
}

void TestPanelSync::loadWritesBackOnlyWhatTheControlsClamp_data()
{
    // Each row stores one value under key and names the control by object name. shown is a spin
    // box value or a combo index, with -1 meaning no item matches. written is what the attribute
    // holds after the load.
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("shown");   // value or current index
    QTest::addColumn<int>("written"); // the attribute after the load
    // Hold time is clamped to the spin box range 0..1000, and the clamped value is written back:
    // 2000 becomes 1000 and -5 becomes 0, in both the control and the node.
    QTest::newRow("hold above 1000") << Attr::HoldTime << 2000 << "staytime" << 1000 << 1000;
    QTest::newRow("hold 1000") << Attr::HoldTime << 1000 << "staytime" << 1000 << 1000;
    QTest::newRow("hold negative") << Attr::HoldTime << -5 << "staytime" << 0 << 0;
    // Continue speed 12 matches no item and is written back as 0. Speed 9 shows item 8 and stays
    // 9, so the item index is the speed minus one.
    QTest::newRow("continue speed 12") << Attr::ContinueSpeed << 12 << "continue_speed" << -1 << 0;
    QTest::newRow("continue speed 9") << Attr::ContinueSpeed << 9 << "continue_speed" << 8 << 9;
    // Animation speed outside the list shows no item, yet it keeps its stored value, unlike
    // continue speed.
    QTest::newRow("animation speed 12") << Attr::AnimationSpeed << 12 << "animation_speed" << -1 << 12;
    QTest::newRow("animation speed 0") << Attr::AnimationSpeed << 0 << "animation_speed" << -1 << 0;
    // The play-times spin box clamps to 1..99 for display only. The node keeps 0 or 500 as stored.
    QTest::newRow("play times 0") << Attr::PlayTimes << 0 << "playtimes" << 1 << 0;
    QTest::newRow("play times 500") << Attr::PlayTimes << 500 << "playtimes" << 99 << 500;
    // Continue style 9 has no item, so none is shown, and the stored 9 is left as it is.
    QTest::newRow("continue style 9") << Attr::ContinueStyle << 9 << "continue_effects_box" << -1 << 9;
}

void TestPanelSync::loadWritesBackOnlyWhatTheControlsClamp()
{
    // The key column holds attribute names as QString, so each row can target a different
    // attribute.
    QFETCH(QString, key);
    QFETCH(int, stored);
    QFETCH(QString, control);
    QFETCH(int, shown);
    QFETCH(int, written);
    // The node starts unbound, so it is the load, not a user change, that may write the attribute.
    PanelHarness h(false);
    h.node->SetAttribute(key, stored);
    // After the load, the expected snapshot is this one with only the fetched key replaced by the
    // written value.
    auto before = h.Snapshot();

    h.panel->SetNode(h.node);

    // The pointer from toLatin1().constData() lives only until the end of this full expression,
    // which covers the Widget call.
    QWidget *w = h.Widget<QWidget>(control.toLatin1().constData());
    // Every control named in the data must be a spin box or a combo box. The else branch assumes a
    // combo box without checking the cast.
    if (auto *spin = qobject_cast<QSpinBox *>(w))
        QCOMPARE(spin->value(), shown);
    else
        QCOMPARE(qobject_cast<QComboBox *>(w)->currentIndex(), shown);
    // This checks the single attribute directly. The snapshot comparison below then checks that
    // nothing else was written.
    QCOMPARE(h.node->GetAttributeToInt(key), written);
    before.insert(key, QString::number(written));
    QCOMPARE(h.Snapshot(), before);
}

void TestPanelSync::loadedIntervalRecomputesTheRecordsAfterTheDelay()
{
    PanelHarness h(false);
    // The text is recorded with interval 6, and the widths it produces are the reference for what
    // the timer must restore.
    TestSupport::NodeFixture::SetText(h.node, QStringLiteral("Wide"), TestSupport::NodeFixture::TestFont(16),
                                      Qt::white, 6);
    // The records are then overwritten with widths and heights of 1, so they no longer match the
    // text and its interval.
    const QVector<int> stored = h.Widths();
    // Recorded widths that no longer fit the text: the timer after the load puts them right.
    TestSupport::NodeFixture::SetMetrics(h.node, QStringLiteral("Wide"), {1, 1, 1, 1}, {1, 1, 1, 1});

    h.panel->SetNode(h.node);
    // Right after SetNode the records are still the 1s: the load itself does not recompute them,
    // and the recomputation waits for a timer.
    QCOMPARE(h.Widths(), (QVector<int>{1, 1, 1, 1}));
    // QTRY_COMPARE polls, up to its default timeout, until the timer has fired and the widths
    // again include the interval of 6.
    QTRY_COMPARE(h.Widths(), stored);
    // The recomputation reuses the stored interval without changing it.
    QCOMPARE(h.node->GetAttributeToInt(Attr::IntervalSpace), 6);
}

void TestPanelSync::modeOfTheLoadEnablesItsControls_data()
{
    // Only 0 counts as entrance mode. Every other stored value, negative ones included, loads as
    // continuous motion.
    QTest::addColumn<int>("effectType");
    QTest::addColumn<bool>("entrance");
    QTest::newRow("0 entrance effect") << 0 << true;
    QTest::newRow("1 continuous motion") << 1 << false;
    QTest::newRow("2 continuous motion") << 2 << false;
    QTest::newRow("-1 continuous motion") << -1 << false;
}

void TestPanelSync::modeOfTheLoadEnablesItsControls()
{
    QFETCH(int, effectType);
    QFETCH(bool, entrance);
    PanelHarness h(false);
    // The stored effect type is the only attribute changed before the load.
    h.node->SetAttribute(Attr::EffectType, effectType);
    h.panel->SetNode(h.node);

    QCOMPARE(h.Widget<QRadioButton>(PanelObjectName::AnimationEffects)->isChecked(), entrance);
    QCOMPARE(h.Widget<QRadioButton>(PanelObjectName::ContinueEffects)->isChecked(), !entrance);
    // Entrance mode enables the effect chooser, animation speed and hold time. Continuous motion
    // enables the style list and its speed instead, so each group is enabled exactly when the
    // other is not.
    for (const char *name : {"check_effect_button", "animation_speed", "staytime"})
        QCOMPARE(h.Widget<QWidget>(name)->isEnabled(), entrance);
    for (const char *name : {"continue_effects_box", "continue_speed"})
        QCOMPARE(h.Widget<QWidget>(name)->isEnabled(), !entrance);
    // The mode is only shown, not normalised: a stored 2 or -1 stays as it was stored.
    QCOMPARE(h.node->GetAttributeToInt(Attr::EffectType), effectType);
}

void TestPanelSync::modeButtonsSwitchAndClearGeneratedFiles()
{
    PanelHarness h;
    // A generated file is created first so that each mode switch can be seen to delete it.
    const QString generated = makeGeneratedFile(h.node);
    QVERIFY(QFile::exists(generated));
    // The spy counts redraw signals from the bound node across both switches.
    QSignalSpy redraws(h.node, &RAnimationTextNode::ReDrawImage);

    // Switching to continuous motion writes effect type 1, deletes the generated file, emits
    // exactly one redraw and swaps the enabled control groups.
    clickBox(h.Widget<QRadioButton>(PanelObjectName::ContinueEffects));
    QCOMPARE(h.node->GetEffectType(), 1);
    QVERIFY(!QFile::exists(generated));
    QCOMPARE(redraws.count(), 1); // one change, one redraw
    QVERIFY(h.Widget<QWidget>(PanelObjectName::ContinueSpeed)->isEnabled());
    QVERIFY(h.Widget<QWidget>(PanelObjectName::ContinueEffectsBox)->isEnabled());
    QVERIFY(!h.Widget<QWidget>(PanelObjectName::Staytime)->isEnabled());
    QVERIFY(!h.Widget<QWidget>(PanelObjectName::CheckEffectButton)->isEnabled());

    // A fresh file is created at the same path, because the node's FileId has not changed, so the
    // second check of generated tests this new file.
    makeGeneratedFile(h.node);
    clickBox(h.Widget<QRadioButton>(PanelObjectName::AnimationEffects));
    QCOMPARE(h.node->GetEffectType(), 0);
    QVERIFY(!QFile::exists(generated));
    // The count is cumulative: one redraw for each switch.
    QCOMPARE(redraws.count(), 2);
    QVERIFY(h.Widget<QWidget>(PanelObjectName::Staytime)->isEnabled());
    QVERIFY(h.Widget<QWidget>(PanelObjectName::AnimationSpeed)->isEnabled());
    QVERIFY(!h.Widget<QWidget>(PanelObjectName::ContinueSpeed)->isEnabled());
}

void TestPanelSync::effectNameFollowsTheStoredEffect_data()
{
    QTest::addColumn<int>("effect");
    QTest::addColumn<QString>("shown");
    // Each row is loaded after a first load of effect 6, whose name the rows expect to be Swing.
    QTest::newRow("0") << 0 << "Flying in from left";
    QTest::newRow("5") << 5 << "wave";
    QTest::newRow("29") << 29 << "Shake";
    // An effect number outside 0..29 leaves the name from the earlier load of 6 on the button
    // instead of blanking it.
    QTest::newRow("30 keeps the previous") << 30 << "Swing";
    QTest::newRow("-1 keeps the previous") << -1 << "Swing";
}

void TestPanelSync::effectNameFollowsTheStoredEffect()
{
    QFETCH(int, effect);
    QFETCH(QString, shown);
    PanelHarness h(false);
    // The first load of effect 6 sets the name that the out-of-range rows must keep.
    h.node->SetAttribute(Attr::AnimationEffect, 6);
    h.panel->SetNode(h.node);
    // The second load binds the same node again after the stored effect has changed, so SetNode
    // must re-read it.
    h.node->SetAttribute(Attr::AnimationEffect, effect);
    h.panel->SetNode(h.node);
    QCOMPARE(h.Widget<QPushButton>(PanelObjectName::CheckEffectButton)->text(), shown);
}

void TestPanelSync::neonNameFollowsTheStoredNumber_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("shown");
    // Neon numbers count from 1: number n shows entry n-1, and 0 is treated like 1.
    QTest::newRow("0 shows the first") << 0 << "Horizontal Stiching";
    QTest::newRow("1 shows the first") << 1 << "Horizontal Stiching";
    QTest::newRow("2") << 2 << "Vertical Stiching";
    QTest::newRow("48") << 48 << "Clouds Fly";
    // Numbers outside 0..48 keep the name left by the first load of number 3.
    QTest::newRow("49 keeps the previous") << 49 << "Fixed Display";
    QTest::newRow("-4 keeps the previous") << -4 << "Fixed Display";
}

void TestPanelSync::neonNameFollowsTheStoredNumber()
{
    QFETCH(int, number);
    QFETCH(QString, shown);
    PanelHarness h(false);
    h.node->SetNeonEffect(3);
    h.panel->SetNode(h.node);
    h.node->SetNeonEffect(number);
    h.panel->SetNode(h.node);
    QCOMPARE(h.Widget<QPushButton>(PanelObjectName::NeonBox)->text(), shown);
    // The stored neon number is never corrected by the load, even when it is out of range.
    QCOMPARE(h.node->GetNeonEffect(), number);
}

void TestPanelSync::fillButtonsFollowTheStoredFill_data()
{
    QTest::addColumn<int>("gradient");
    QTest::addColumn<int>("picture");
    QTest::addColumn<bool>("gradientButton");
    QTest::addColumn<bool>("pictureButton");
    // Only the value 1 counts as set. With a gradient fill, the gradient button is enabled and the
    // picture button is not.
    QTest::newRow("gradient") << 1 << 0 << true << false;
    QTest::newRow("picture") << 0 << 1 << false << true;
    // With neither flag set, the gradient button is the one enabled.
    QTest::newRow("neither") << 0 << 0 << true << false;
    // When both flags are set, the picture flag wins, just as a single picture flag does.
    QTest::newRow("both: the picture decides") << 1 << 1 << false << true;
    // A value of 2 is treated as unset for both flags, so the result matches the neither row.
    QTest::newRow("2 is not set") << 2 << 2 << true << false;
}

void TestPanelSync::fillButtonsFollowTheStoredFill()
{
    QFETCH(int, gradient);
    QFETCH(int, picture);
    QFETCH(bool, gradientButton);
    QFETCH(bool, pictureButton);
    PanelHarness h(false);
    h.node->SetAttribute(Attr::CheckColorGradient, gradient);
    h.node->SetAttribute(Attr::CheckPictureFills, picture);
    h.panel->SetNode(h.node);
    QCOMPARE(h.Widget<QPushButton>(PanelObjectName::ColorGradientButton)->isEnabled(), gradientButton);
    QCOMPARE(h.Widget<QPushButton>(PanelObjectName::FillPictureButton)->isEnabled(), pictureButton);
    // The load never rewrites the stored fill flags, whatever their values.
    QCOMPARE(h.node->GetAttributeToInt(Attr::CheckColorGradient), gradient);
    QCOMPARE(h.node->GetAttributeToInt(Attr::CheckPictureFills), picture);
}

void TestPanelSync::valueControlsWriteTheirAttribute()
{
    PanelHarness h;
    QSignalSpy redraws(h.node, &RAnimationTextNode::ReDrawImage);
    // Bound by the default harness, every change below is written to the node at once.
    auto *playtimes = h.Widget<QSpinBox>(PanelObjectName::Playtimes);
    playtimes->setFocus();
    // The up arrow raises play times from its default 1 to 2, which writes the node and redraws
    // once.
    QTest::keyClick(playtimes, Qt::Key_Up);
    QCOMPARE(h.node->GetPlayTimes(), 2);
    QCOMPARE(redraws.count(), 1);

    auto *staytime = h.Widget<QSpinBox>(PanelObjectName::Staytime);
    staytime->setFocus();
    // Ctrl+A selects the spin box text so the typed digits replace the default 50 instead of being
    // appended to it.
    QTest::keyClick(staytime, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(staytime, QStringLiteral("5000"));
    QCOMPARE(staytime->value(), 500); // the fourth digit does not fit
    QCOMPARE(h.node->GetHoldTime(), 500);

    // Item index 0 of animation speed writes 1, and item 8 of continue speed writes 9. The
    // continue style index 3 is written unchanged.
    h.Widget<QComboBox>(PanelObjectName::AnimationSpeed)->setCurrentIndex(0);
    QCOMPARE(h.node->GetAnimationSpeed(), 1);
    h.Widget<QComboBox>(PanelObjectName::ContinueSpeed)->setCurrentIndex(8);
    QCOMPARE(h.node->GetContinueSpeed(), 9);
    h.Widget<QComboBox>(PanelObjectName::ContinueEffectsBox)->setCurrentIndex(3);
    QCOMPARE(h.node->GetContinueStyle(), 3);

    // Two clicks on hollow take the attribute from its default to 1 and back to 0.
    clickBox(h.Widget<QCheckBox>(PanelObjectName::Hollow));
    QCOMPARE(h.node->GetAttributeToInt(Attr::Hollow), 1);
    clickBox(h.Widget<QCheckBox>(PanelObjectName::Hollow));
    QCOMPARE(h.node->GetAttributeToInt(Attr::Hollow), 0);

    auto *stroke = h.Widget<QCheckBox>(PanelObjectName::Stroke);
    // QAbstractButton::click toggles the check box without a mouse position, unlike clickBox
    // above.
    stroke->click();
    QCOMPARE(h.node->GetAttributeToInt(Attr::Stroke), 1);
    QVERIFY(h.Widget<QPushButton>(PanelObjectName::StrokeColor)->isEnabled());
    stroke->click();
    QCOMPARE(h.node->GetAttributeToInt(Attr::Stroke), 0);
    // Turning stroke off disables the stroke colour button again, so the button follows the check
    // box in both directions.
    QVERIFY(!h.Widget<QPushButton>(PanelObjectName::StrokeColor)->isEnabled());
}

void TestPanelSync::styleChecksWriteAndEnable()
{
    PanelHarness h;
    QSignalSpy redraws(h.node, &RAnimationTextNode::ReDrawImage);
    auto *dazzle = h.Widget<QCheckBox>(PanelObjectName::CheckDazzle);
    auto *gradient = h.Widget<QRadioButton>(PanelObjectName::CheckColorGradient);
    auto *picture = h.Widget<QRadioButton>(PanelObjectName::CheckPictureFills);

    // In a fresh bound harness dazzle starts checked, so the first click writes 0 and disables
    // both fill radio buttons.
    clickBox(dazzle);
    QCOMPARE(h.node->GetAttributeToInt(Attr::CheckDazzle), 0);
    QVERIFY(!gradient->isEnabled() && !picture->isEnabled());
    clickBox(dazzle);
    QCOMPARE(h.node->GetAttributeToInt(Attr::CheckDazzle), 1);
    QVERIFY(gradient->isEnabled() && picture->isEnabled());
    // Each dazzle toggle produced one redraw.
    QCOMPARE(redraws.count(), 2);

    // Choosing the picture fill also clears the gradient flag, so the node never has both fill
    // flags set by a click.
    clickBox(picture);
    QCOMPARE(h.node->GetAttributeToInt(Attr::CheckPictureFills), 1);
    QCOMPARE(h.node->GetAttributeToInt(Attr::CheckColorGradient), 0);
    QVERIFY(!gradient->isChecked());
    QVERIFY(h.Widget<QPushButton>(PanelObjectName::FillPictureButton)->isEnabled());
    QVERIFY(!h.Widget<QPushButton>(PanelObjectName::ColorGradientButton)->isEnabled());
    QCOMPARE(redraws.count(), 3); // both fill choices written, one redraw

    clickBox(gradient);
    QCOMPARE(h.node->GetAttributeToInt(Attr::CheckColorGradient), 1);
    QCOMPARE(h.node->GetAttributeToInt(Attr::CheckPictureFills), 0);
    QVERIFY(h.Widget<QPushButton>(PanelObjectName::ColorGradientButton)->isEnabled());
    QVERIFY(!h.Widget<QPushButton>(PanelObjectName::FillPictureButton)->isEnabled());

    // Neon background also starts checked, so the first click writes 0 and disables the neon
    // chooser.
    auto *neon = h.Widget<QCheckBox>(PanelObjectName::CheckNeonBg);
    clickBox(neon);
    QCOMPARE(h.node->GetAttributeToInt(Attr::CheckNeonBg), 0);
    QVERIFY(!h.Widget<QPushButton>(PanelObjectName::NeonBox)->isEnabled());
    clickBox(neon);
    QCOMPARE(h.node->GetAttributeToInt(Attr::CheckNeonBg), 1);
    QVERIFY(h.Widget<QPushButton>(PanelObjectName::NeonBox)->isEnabled());

    // The shadow: its switch enables the style list, and each choice is written.
    auto *shadow = h.Widget<QCheckBox>(PanelObjectName::CheckShadowEffect);
    auto *styles = h.Widget<QComboBox>(PanelObjectName::TextShadowBox);
    // The shadow starts off, so its style list is disabled until the switch is clicked.
    QVERIFY(!styles->isEnabled());
    // Counting from here keeps the shadow checks independent of the redraws above.
    const int before = redraws.count();
    clickBox(shadow);
    QCOMPARE(h.node->GetAttributeToInt(Attr::CheckShadowEffect), 1);
    QVERIFY(styles->isEnabled());
    styles->setCurrentIndex(4);
    QCOMPARE(h.node->GetAttributeToInt(Attr::TextShadowBox), 4);
    // One redraw for the switch and one for the style choice.
    QCOMPARE(redraws.count(), before + 2);
    clickBox(shadow);
    QCOMPARE(h.node->GetAttributeToInt(Attr::CheckShadowEffect), 0);
    QVERIFY(!styles->isEnabled());

    // A stored style outside the list shows no item and stays as stored.
    h.node->SetAttribute(Attr::TextShadowBox, 99);
    h.panel->SetNode(h.node);
    QCOMPARE(styles->currentIndex(), -1);
    // The load shows no item for 99 but does not write a valid index back.
    QCOMPARE(h.node->GetAttributeToInt(Attr::TextShadowBox), 99);
}

void TestPanelSync::strokeColourDialog()
{
    PanelHarness h;
    h.node->SetAttribute(Attr::StrokeColor, RAppConfig::ColorToInt(QColor(1, 2, 3)));
    auto *button = h.Widget<QPushButton>(PanelObjectName::StrokeColor);
    // An invalid QColor makes the harness answer the next colour dialog as cancelled.
    h.AnswerColorDialogs(QColor());
    const auto before = h.Snapshot();
    button->click();
    QCOMPARE(h.colorDialogs, 1);
    // The dialog opens on the stored stroke colour, and a cancel leaves every attribute as it was.
    QCOMPARE(h.lastDialogStart, QColor(1, 2, 3));
    QCOMPARE(h.Snapshot(), before);

    QSignalSpy redraws(h.node, &RAnimationTextNode::ReDrawImage);
    // A chosen colour is stored as RAppConfig's integer form, triggers one redraw and repaints the
    // button background.
    h.AnswerColorDialogs(QColor(200, 100, 50));
    button->click();
    QCOMPARE(RAppConfig::IntToColor(h.node->GetAttributeToInt(Attr::StrokeColor)), QColor(200, 100, 50));
    QCOMPARE(redraws.count(), 1);
    // The palette's Button role carries the colour that the flat, filled button shows.
    QCOMPARE(button->palette().color(QPalette::Button), QColor(200, 100, 50));
}

void TestPanelSync::effectAndNeonChoicesAreWritten()
{
    PanelHarness h;
    const QString generated = makeGeneratedFile(h.node);
    QSignalSpy redraws(h.node, &RAnimationTextNode::ReDrawImage);

    // What the choosers report through their ChangeItem(int).
    QVERIFY(QMetaObject::invokeMethod(h.panel, "ONEffectChanged", Q_ARG(int, 7)));
    QCOMPARE(h.node->GetAttributeToInt(Attr::AnimationEffect), 7);
    QCOMPARE(h.Widget<QPushButton>(PanelObjectName::CheckEffectButton)->text(), EffectTable::Name(7));
    // An effect choice deletes the generated file, as a mode switch does.
    QVERIFY(!QFile::exists(generated));
    QCOMPARE(redraws.count(), 1); // one change, one redraw

    // The neon slot receives the chooser's zero-based item 4. It stores 5 both as the neon effect
    // and under Attr::NeonBox, and the button shows entry 4.
    QVERIFY(QMetaObject::invokeMethod(h.panel, "ONSetNeontext", Q_ARG(int, 4)));
    QCOMPARE(h.node->GetNeonEffect(), 5);
    QCOMPARE(h.node->GetAttributeToInt(Attr::NeonBox), 5);
    QCOMPARE(h.Widget<QPushButton>(PanelObjectName::NeonBox)->text(), NeonTable::Name(4));
    QCOMPARE(redraws.count(), 2);

    // Item 47, the last entry, is stored as 48, which the load test expects to read as Clouds Fly.
    QVERIFY(QMetaObject::invokeMethod(h.panel, "ONSetNeontext", Q_ARG(int, 47)));
    QCOMPARE(h.node->GetNeonEffect(), 48);
    QCOMPARE(h.Widget<QPushButton>(PanelObjectName::NeonBox)->text(), QStringLiteral("Clouds Fly"));
}

void TestPanelSync::nullOrForeignNodeChangesNoControl()
{
    PanelHarness h;
    // Play times 9 makes the control states differ from the defaults, so a reset on unbinding
    // would show in the comparison.
    h.node->SetAttribute(Attr::PlayTimes, 9);
    h.panel->SetNode(h.node);
    const auto controls = controlStates(h.panel);
    const auto before = h.Snapshot();

    // An RAreaNode stands for a node of another kind than the animation text node.
    Ro::RAreaNode area(QRect(0, 0, 64, 32));
    for (RNode *other : {static_cast<RNode *>(nullptr), static_cast<RNode *>(&area)}) {
        // The loop runs with a null node and then with the foreign node, and each must leave every
        // control as the bound node had set it.
        h.panel->SetNode(other);
        QCOMPARE(controlStates(h.panel), controls);
        // Unbound: user changes reach no node.
        clickBox(h.Widget<QCheckBox>(PanelObjectName::Hollow));
        QTest::keyClicks(h.Edit(), QStringLiteral("x"));
        QCOMPARE(h.Snapshot(), before);
        // Undoing both changes restores the check box and the editor, so the second pass starts
        // from the same control states.
        clickBox(h.Widget<QCheckBox>(PanelObjectName::Hollow));
        QTest::keyClick(h.Edit(), Qt::Key_Backspace);
    }
    // The updating flag is clear: the font controls act on the editor.
    h.Widget<QComboBox>(PanelObjectName::Fontsize)->setCurrentIndex(5);
    QCOMPARE(h.Edit()->fontPointSize(), 14.0);
}

void TestPanelSync::removedNodeIsLeftAlone()
{
    PanelHarness h;
    // The text is typed while the node is bound, so the node has content before it is removed.
    QTest::keyClicks(h.Edit(), QStringLiteral("abc"));
    h.RemoveNode();

    // Every kind of change follows the removal: typing, Return, checks, mode, spin boxes, the
    // interval timer and the effect slot.
    QTest::keyClicks(h.Edit(), QStringLiteral("d"));
    QTest::keyClick(h.Edit(), Qt::Key_Return);
    clickBox(h.Widget<QCheckBox>(PanelObjectName::Hollow));
    clickBox(h.Widget<QRadioButton>(PanelObjectName::ContinueEffects));
    h.Widget<QSpinBox>(PanelObjectName::IntervalSpace)->setValue(5);
    h.Widget<QSpinBox>(PanelObjectName::Staytime)->setValue(5);
    // The wait gives the interval timer started by setValue(5) time to fire while no node is
    // bound.
    QTest::qWait(300);
    QVERIFY(QMetaObject::invokeMethod(h.panel, "ONEffectChanged", Q_ARG(int, 2)));
    // Unbound, Return is not filtered, so the editor ends with "abcd" and a second, empty
    // paragraph.
    QCOMPARE(h.Edit()->toPlainText(), QStringLiteral("abcd\n"));
}

void TestPanelSync::missingSystemFontLeavesTheFontBox()
{
    PanelHarness h;
    auto *families = h.Widget<QComboBox>(PanelObjectName::FontComboBox);
    const QString shown = families->currentText();
    QVERIFY(!shown.isEmpty());
    // The family name matches no installed font.
    h.node->SetSystemFontName(QStringLiteral("No Such Family 1234"));

    h.panel->SetNode(h.node);

    // The font box keeps its previous item because the name matches no entry, yet the editor takes
    // the stored family as its font.
    QCOMPARE(families->currentText(), shown);
    QCOMPARE(h.Edit()->fontFamily(), QStringLiteral("No Such Family 1234"));
}

void TestPanelSync::alignmentButtonsShowAndWriteTheStoredChoice_data()
{
    QTest::addColumn<QString>("stored"); // empty: never written
    QTest::addColumn<int>("shown");
    QTest::newRow("never written") << QString() << 0;
    QTest::newRow("left") << QStringLiteral("0") << 0;
    QTest::newRow("centre") << QStringLiteral("1") << 1;
    QTest::newRow("right") << QStringLiteral("2") << 2;
    // Damaged values show left and stay as stored until a button is clicked.
    QTest::newRow("out of range") << QStringLiteral("7") << 0;
    QTest::newRow("negative") << QStringLiteral("-1") << 0;
    QTest::newRow("not a number") << QStringLiteral("middle") << 0;
}

void TestPanelSync::alignmentButtonsShowAndWriteTheStoredChoice()
{
    QFETCH(QString, stored);
    QFETCH(int, shown);
    const char *const names[] = {PanelObjectName::AlignLeftButton, PanelObjectName::AlignCenterButton,
                                 PanelObjectName::AlignRightButton};
    PanelHarness h(false);
    // An empty row stores nothing, so for the never-written row the attribute is absent, which
    // HasAttribute checks below.
    if (!stored.isEmpty())
        h.node->SetAttribute(QLatin1String(Attr::TextAlign), stored);
    const auto before = h.Snapshot();
    // Binding after the snapshot makes the comparison after the loop cover exactly what the load
    // writes.
    h.panel->SetNode(h.node);
    for (int align = 0; align < 3; ++align) {
        auto *button = h.Widget<QAbstractButton>(names[align]);
        QVERIFY(button && button->isCheckable());
        // Exactly one button is checked: the one whose number equals shown.
        QCOMPARE(button->isChecked(), align == shown);
        // Every tip says where the alignment shows, and that the controller's files are left-aligned.
        QVERIFY(button->toolTip().contains(QLatin1String("left-aligned layout only")));
    }
    // Loading does not normalise a damaged value; it stays as stored.
    QCOMPARE(h.Snapshot(), before);

    // A click stores the button's number; one on the button already showing a valid choice writes
    // nothing.
    h.Widget<QAbstractButton>(names[shown])->click();
    // For the never-written row the left button is already shown, so the click leaves the
    // attribute absent. For a stored valid value the click leaves the attribute present.
    QCOMPARE(h.node->HasAttribute(QLatin1String(Attr::TextAlign)), !stored.isEmpty());
    // The three damaged rows show left, and the click on it replaces their stored value with 0.
    if (stored == QLatin1String("7") || stored == QLatin1String("-1") || stored == QLatin1String("middle"))
        QCOMPARE(h.node->GetAttribute(QLatin1String(Attr::TextAlign)), QStringLiteral("0"));
    // Clicking right writes 2 and moves the check from left to right.
    h.Widget<QAbstractButton>(PanelObjectName::AlignRightButton)->click();
    QCOMPARE(h.node->GetAttribute(QLatin1String(Attr::TextAlign)), QStringLiteral("2"));
    QVERIFY(h.Widget<QAbstractButton>(PanelObjectName::AlignRightButton)->isChecked());
    QVERIFY(!h.Widget<QAbstractButton>(PanelObjectName::AlignLeftButton)->isChecked());
    h.Widget<QAbstractButton>(PanelObjectName::AlignCenterButton)->click();
    // The centre button's 1 reads back through GetTextAlign as an integer.
    QCOMPARE(h.node->GetTextAlign(), 1);
}

// QTEST_MAIN supplies main and creates the QApplication that the widgets need.
QTEST_MAIN(TestPanelSync)
#include "tst_panelsync.moc"
