// The plug-in's item settings for programs: each choice stores what the panel stores when a user
// makes the same choice with its controls, and a value the panel does not offer is refused.
#include "PanelHarness.h"

#include "AttributeKeys.h"
#include "OwnPanelSettings.h"
#include "PanelObjectNames.h"
#include "RAnimationTextNode.h"

#include <IAnimationItemSettings.h>
#include <RAppConfig.h>
#include <RAreaNode.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QSpinBox>
#include <QTest>

#include <functional>

using namespace Ro::RNodeAnimationText;
namespace Name = PanelObjectName;

namespace {

// Each kind of choice is made two ways with one int value: Apply makes it through the
// item-settings interface and Choose makes it with the panel's controls. The value means an index,
// a number, a flag or a packed colour, depending on the kind.
enum class Setting {
    Effect,
    Motion,
    Speed,
    MotionSpeed,
    Hold,
    Times,
    PlainFill,
    Gradient,
    Picture,
    Hollow,
    Stroke,
    Shadow,
    Neon,
    NeonOff,
    Text,
    SpacedText,
    RichText,
    Align,
};

// The node's store with its random Id (and the paths named after it) made alike.
QMap<QString, QString> Stored(const PanelHarness &harness)
{
    // Each node draws its own random Id, so two harnesses would differ on every value that holds
    // it; replacing it lets the snapshots of the two stores compare.
    QMap<QString, QString> all = harness.Snapshot();
    const QString id = harness.node->GetAttribute(QLatin1String(Attr::Id));
    for (QString &value : all) {
        // Only a value that is the Id itself or holds a '/' (a path) is rewritten, so other values
        // stay as stored.
        if (value == id || value.contains(QLatin1Char('/')))
            value.replace(id, QStringLiteral("<Id>"));
    }
    return all;
}

// Apply and Choose both use this one markup, so the stored text and colours can match.
const QString Html = QStringLiteral(
    "<p><span style=\"color:#ff0000;\">Re</span><span style=\"color:#00ff00;\">d</span> gy</p>");

} // namespace

// The metatype is needed before QTest columns can carry a Setting.
Q_DECLARE_METATYPE(Setting)

class tst_ItemSettings : public QObject
{
    Q_OBJECT

private slots:
    void storesWhatThePanelStores_data();
    void storesWhatThePanelStores();
    void refusesWhatThePanelDoesNotOffer_data();
    void refusesWhatThePanelDoesNotOffer();
    void typingLeavesThePanelOnItsItem();
    void pagesAndSizesFollowThePanel();

private:
    // Returns true only when the setting was accepted; for text, only when the result is Typed.
    static bool Apply(IAnimationItemSettings &settings, Ro::RNode *node, Setting setting, int value);
    /// Makes the choice in \a harness's panel as a user makes it.
    static void Choose(PanelHarness &harness, Setting setting, int value);
};

bool tst_ItemSettings::Apply(IAnimationItemSettings &settings, Ro::RNode *node, Setting setting, int value)
{
    // Declared before the switch because the case labels cannot jump past a variable initialised
    // inside it.
    IAnimationItemSettings::Text text;
    switch (setting) {
    case Setting::Effect:
        return settings.SetEntranceEffect(node, value);
    case Setting::Motion:
        return settings.SetContinuousMotion(node, value);
    case Setting::Speed:
        return settings.SetSpeed(node, value);
    case Setting::MotionSpeed:
        // This mirrors the panel choice of motion 0 followed by a speed. Because of the &&, no
        // speed is written when the motion is refused.
        return settings.SetContinuousMotion(node, 0) && settings.SetSpeed(node, value);
    case Setting::Hold:
        return settings.SetHoldTime(node, value);
    case Setting::Times:
        return settings.SetPlayTimes(node, value);
    case Setting::PlainFill:
        return settings.SetFillEffects(node, value != 0);
    case Setting::Gradient:
        return settings.SetGradientFill(node, value);
    case Setting::Picture:
        // The path matches the one Choose stores, so the file entries compare equal once made
        // alike.
        return settings.SetPictureFill(node, QStringLiteral(":/images/picture%1.jpg").arg(value));
    case Setting::Hollow:
        return settings.SetHollow(node, value != 0);
    case Setting::Stroke:
        // The value is a packed QRgb; for example, qRgb(0, 0, 255) gives blue.
        return settings.SetStroke(node, QColor(QRgb(value)));
    case Setting::Shadow:
        return settings.SetShadow(node, value);
    case Setting::Neon:
    case Setting::NeonOff:
        // NeonOff reaches SetNeon with 0, and the panel side of that row unchecks the neon box.
        return settings.SetNeon(node, value);
    case Setting::Text:
        text.plain = QStringLiteral("Hello gy");
        text.points = value;
        text.bold = true;
        return settings.SetText(node, text, {}) == IAnimationItemSettings::TextResult::Typed;
    case Setting::SpacedText:
        text.plain = QStringLiteral("Wide");
        text.interval = value;
        return settings.SetText(node, text, {}) == IAnimationItemSettings::TextResult::Typed;
    case Setting::RichText:
        text.html = Html;
        text.points = value;
        return settings.SetText(node, text, {}) == IAnimationItemSettings::TextResult::Typed;
    case Setting::Align:
        // An accepted alignment must also read back as the same value.
        return settings.SetTextAlign(node, value) && settings.TextAlignOf(node) == value;
    }
    // Reached only for a value outside the enumeration.
    return false;
}

void tst_ItemSettings::Choose(PanelHarness &harness, Setting setting, int value)
{
    RAnimationTextNode *node = harness.node;
    const auto click = [&harness](const char *name) { harness.Widget<QAbstractButton>(name)->click(); };
    // clickUntil clicks only when the check state differs from the one wanted, so a button that is
    // already on is never toggled off.
    const auto clickUntil = [&harness, &click](const char *name, bool on) {
        if (harness.Widget<QAbstractButton>(name)->isChecked() != on)
            click(name);
    };
    const auto select = [&harness](const char *name, int index) {
        harness.Widget<QComboBox>(name)->setCurrentIndex(index);
    };
    const auto type = [&harness](int points, bool bold) {
        if (points > 0)
            harness.Widget<QComboBox>(Name::Fontsize)->setCurrentIndex(points - 9);
        if (bold)
            harness.Widget<QAbstractButton>(Name::Bold)->click();
    };
    switch (setting) {
    case Setting::Effect:
        // The chooser's handler stores the effect the user picks.
        clickUntil(Name::AnimationEffects, true);
        // A value of -1 only switches the effects on, so its row compares what switching on alone
        // stores.
        if (value >= 0)
            node->SetAttribute(QLatin1String(Attr::AnimationEffect), value, false);
        break;
    case Setting::Motion:
        clickUntil(Name::ContinueEffects, true);
        if (value >= 0)
            select(Name::ContinueEffectsBox, value);
        break;
    case Setting::Speed:
        select(Name::AnimationSpeed, value);
        break;
    case Setting::MotionSpeed:
        clickUntil(Name::ContinueEffects, true);
        select(Name::ContinueEffectsBox, 0);
        select(Name::ContinueSpeed, value);
        break;
    case Setting::Hold:
        harness.Widget<QSpinBox>(Name::Staytime)->setValue(value);
        break;
    case Setting::Times:
        harness.Widget<QSpinBox>(Name::Playtimes)->setValue(value);
        break;
    case Setting::PlainFill:
        clickUntil(Name::CheckDazzle, value != 0);
        break;
    case Setting::Gradient:
        clickUntil(Name::CheckDazzle, true);
        clickUntil(Name::CheckColorGradient, true);
        // The gradient popup stores the kind picked.
        node->SetAttribute(QLatin1String(Attr::ColorGradient), value, false);
        break;
    case Setting::Picture:
        clickUntil(Name::CheckDazzle, true);
        clickUntil(Name::CheckPictureFills, true);
        node->SetFilePath(QLatin1String(Attr::FillImage),
                          QStringList{QStringLiteral(":/images/picture%1.jpg").arg(value)}, QStringList(),
                          QList<qint64>());
        break;
    case Setting::Hollow:
        clickUntil(Name::Hollow, value != 0);
        break;
    case Setting::Stroke:
        clickUntil(Name::Stroke, true);
        // The answer has to be set before the click, so the colour dialog returns the colour at
        // once instead of waiting for a user.
        harness.AnswerColorDialogs(QColor(QRgb(value)));
        click(Name::StrokeColor);
        break;
    case Setting::Shadow:
        clickUntil(Name::CheckShadowEffect, true);
        select(Name::TextShadowBox, value);
        break;
    case Setting::Neon:
        clickUntil(Name::CheckNeonBg, true);
        // The neon popup stores the background picked.
        node->SetNeonEffect(value);
        node->SetAttribute(QLatin1String(Attr::NeonBox), value, false);
        break;
    case Setting::NeonOff:
        clickUntil(Name::CheckNeonBg, false);
        break;
    case Setting::Text:
        // The size and bold are set before typing, so the typed letters take them.
        type(value, true);
        harness.Edit()->insertPlainText(QStringLiteral("Hello gy"));
        break;
    case Setting::SpacedText:
        harness.Widget<QSpinBox>(Name::IntervalSpace)->setValue(value);
        harness.Edit()->insertPlainText(QStringLiteral("Wide"));
        break;
    case Setting::RichText:
        harness.Edit()->setHtml(Html);
        harness.Edit()->selectAll();
        // All the text is selected first, so the size reaches every span. A value of 0 leaves each
        // span its own size.
        type(value, false);
        break;
    case Setting::Align: {
        const char *const buttons[] = {Name::AlignLeftButton, Name::AlignCenterButton,
                                       Name::AlignRightButton};
        // The value picks the button: 0 is left, 1 is centre, 2 is right. Only these rows ever
        // come through Choose.
        click(buttons[value]);
        break;
    }
    }
}

void tst_ItemSettings::storesWhatThePanelStores_data()
{
    QTest::addColumn<Setting>("setting");
    QTest::addColumn<int>("value");

    QTest::addRow("effect 7") << Setting::Effect << 7;
    QTest::addRow("effect kept") << Setting::Effect << -1;
    QTest::addRow("motion up") << Setting::Motion << 2;
    QTest::addRow("motion kept") << Setting::Motion << -1;
    QTest::addRow("speed 1/5") << Setting::Speed << 0;
    // Speeds are combo indices 0 to 8; the refusal rows test 9 and -1.
    QTest::addRow("speed 5") << Setting::Speed << 8;
    QTest::addRow("motion speed 2") << Setting::MotionSpeed << 5;
    QTest::addRow("hold none") << Setting::Hold << 0;
    // 1000 is the largest hold the panel offers, and 99 the most play times; the refusal rows go
    // one past each.
    QTest::addRow("hold longest") << Setting::Hold << 1000;
    QTest::addRow("times 99") << Setting::Times << 99;
    QTest::addRow("plain fill") << Setting::PlainFill << 0;
    QTest::addRow("fill effects on") << Setting::PlainFill << 1;
    QTest::addRow("gradient verbatim") << Setting::Gradient << 2;
    QTest::addRow("gradient linear") << Setting::Gradient << 0;
    QTest::addRow("picture 300") << Setting::Picture << 300;
    QTest::addRow("hollow") << Setting::Hollow << 1;
    QTest::addRow("not hollow") << Setting::Hollow << 0;
    QTest::addRow("stroke blue") << Setting::Stroke << int(qRgb(0, 0, 255));
    QTest::addRow("shadow reflection") << Setting::Shadow << 4;
    QTest::addRow("shadow parallel") << Setting::Shadow << 0;
    QTest::addRow("neon 31") << Setting::Neon << 31;
    QTest::addRow("neon off") << Setting::NeonOff << 0;
    QTest::addRow("bold text, 24 points") << Setting::Text << 24;
    QTest::addRow("bold text, typing size") << Setting::Text << 0;
    QTest::addRow("spaced text") << Setting::SpacedText << 3;
    QTest::addRow("narrowed text") << Setting::SpacedText << -2;
    QTest::addRow("rich text, 30 points") << Setting::RichText << 30;
    QTest::addRow("rich text, own sizes") << Setting::RichText << 0;
    // Left is what a program without the key plays: choosing it writes nothing.
    QTest::addRow("align left") << Setting::Align << 0;
    QTest::addRow("align centre") << Setting::Align << 1;
    QTest::addRow("align right") << Setting::Align << 2;
}

void tst_ItemSettings::storesWhatThePanelStores()
{
    QFETCH(Setting, setting);
    QFETCH(int, value);

    PanelHarness byHand;
    Choose(byHand, setting, value);
    // The panel is detached before the store is read, so the node is compared as it stands, like
    // the node of the never-bound harness.
    byHand.panel->SetNode(nullptr);

    // This harness's panel never shows its node, so the settings must store everything without a
    // panel bound to it.
    PanelHarness asked(false);
    TestSupport::OwnPanelSettings settings;
    QVERIFY(Apply(settings, asked.node, setting, value));

    const QMap<QString, QString> wanted = Stored(byHand);
    const QMap<QString, QString> got = Stored(asked);
    // Checking key by key names the first value that differs. The key comparison then catches keys
    // the settings store and the panel does not.
    for (auto it = wanted.cbegin(); it != wanted.cend(); ++it)
        QVERIFY2(got.value(it.key()) == it.value(),
                 qPrintable(QStringLiteral("%1: the panel stores \"%2\", the settings \"%3\"")
                                .arg(it.key(), it.value(), got.value(it.key()))));
    QCOMPARE(got.keys(), wanted.keys());
}

void tst_ItemSettings::refusesWhatThePanelDoesNotOffer_data()
{
    QTest::addColumn<Setting>("setting");
    QTest::addColumn<int>("value");

    QTest::addRow("effect 30") << Setting::Effect << 30;
    QTest::addRow("effect -2") << Setting::Effect << -2;
    QTest::addRow("motion 4") << Setting::Motion << 4;
    QTest::addRow("speed 9") << Setting::Speed << 9;
    QTest::addRow("speed -1") << Setting::Speed << -1;
    QTest::addRow("hold 1001") << Setting::Hold << 1001;
    QTest::addRow("hold -1") << Setting::Hold << -1;
    QTest::addRow("times 0") << Setting::Times << 0;
    QTest::addRow("times 100") << Setting::Times << 100;
    QTest::addRow("gradient 3") << Setting::Gradient << 3;
    QTest::addRow("shadow 5") << Setting::Shadow << 5;
    QTest::addRow("shadow -2") << Setting::Shadow << -2;
    QTest::addRow("neon 49") << Setting::Neon << 49;
    QTest::addRow("neon -1") << Setting::Neon << -1;
    QTest::addRow("text at 101 points") << Setting::Text << 101;
    QTest::addRow("align 3") << Setting::Align << 3;
    QTest::addRow("align -1") << Setting::Align << -1;
}

void tst_ItemSettings::refusesWhatThePanelDoesNotOffer()
{
    QFETCH(Setting, setting);
    QFETCH(int, value);
    PanelHarness harness(false);
    TestSupport::OwnPanelSettings settings;
    const QMap<QString, QString> before = Stored(harness);
    QVERIFY(!Apply(settings, harness.node, setting, value));
    // A size outside the list is found only once the text is being typed: the other settings stay.
    if (setting != Setting::Text)
        QCOMPARE(Stored(harness), before);

    // Nor does anything but an Animation item take a setting.
    Ro::RAreaNode other(QRect(0, 0, 16, 8));
    // An area node and a null node must both be refused.
    QVERIFY(!Apply(settings, &other, Setting::Hold, 10));
    QVERIFY(!Apply(settings, nullptr, Setting::Text, 0));
}

// The editor types into the panel while the panel edits its item: the panel stays on it. A program
// types for items the panel does not edit: the panel goes back to what it edited.
void tst_ItemSettings::typingLeavesThePanelOnItsItem()
{
    PanelHarness shown;
    TestSupport::NodeFixture other;
    RAnimationTextNode *unseen = other.AddNode();

    // OwnPanelSettings types in a panel of its own; this one types in the harness's.
    class HarnessSettings : public AnimationItemSettings
    {
    public:
        explicit HarnessSettings(RAnimationTextClient *panel)
            : panel(panel)
        {}

    protected:
        // The argument is ignored, so every setting types in the harness's panel.
        RAnimationTextClient *Panel(bool) override { return panel; }

    private:
        RAnimationTextClient *panel;
    } settings(shown.panel);

    IAnimationItemSettings::Text text;
    text.plain = QStringLiteral("Elsewhere");
    QCOMPARE(settings.SetText(unseen, text, {}), IAnimationItemSettings::TextResult::Typed);
    QCOMPARE(unseen->GetAttribute(QLatin1String(Attr::Text)), text.plain);
    // After typing for another node the panel is still bound to its own node, and its editor is
    // left empty.
    QCOMPARE(shown.panel->BoundNode(), shown.node);
    QVERIFY(shown.Edit()->toPlainText().isEmpty());

    text.plain = QStringLiteral("Here");
    QCOMPARE(settings.SetText(shown.node, text, {}), IAnimationItemSettings::TextResult::Typed);
    QCOMPARE(shown.Edit()->toPlainText(), text.plain);
    QCOMPARE(shown.node->GetAttribute(QLatin1String(Attr::Text)), text.plain);

    // A setting written past the panel shows in it while it edits the item.
    QVERIFY(settings.SetContinuousMotion(shown.node, 3));
    QVERIFY(shown.Widget<QAbstractButton>(Name::ContinueEffects)->isChecked());
    QCOMPARE(shown.Widget<QComboBox>(Name::ContinueEffectsBox)->currentIndex(), 3);
    QVERIFY(settings.SetPointSize(shown.node, 20));
    const QString twenty = QStringLiteral("20");
    // "Here" has four letters, so setting the point size records four sizes of 20.
    QCOMPARE(shown.Field(Attr::TextAttribute, Attr::Field::FontSize),
             (QStringList{twenty, twenty, twenty, twenty}));
    // The panel does not edit the unseen node, so the point size is refused for it.
    QVERIFY(!settings.SetPointSize(unseen, 20));

    // The family a text asks for must be one the panel offers.
    text.family = QStringLiteral("No Such Family 12345");
    QCOMPARE(settings.SetText(unseen, text, {}), IAnimationItemSettings::TextResult::UnknownFamily);
}

void tst_ItemSettings::pagesAndSizesFollowThePanel()
{
    PanelHarness harness(false);
    TestSupport::OwnPanelSettings settings;
    // The settings report the interface version, and asking for the settings of a null object
    // gives none.
    QCOMPARE(settings.Version(), IAnimationItemSettings::InterfaceVersion);
    QVERIFY(!IAnimationItemSettings::Of(nullptr));

    // The size chooser hears the text as the panel keeps it and the family it types in.
    QString heard;
    QString family;
    IAnimationItemSettings::Text text;
    text.plain = QStringLiteral("Pages of text in a narrow area");
    const auto choose = [&heard, &family](const QString &plain, const QString &typedIn) {
        heard = plain;
        family = typedIn;
        // The chooser always answers 14, so every letter's recorded size is 14 and there are as
        // many sizes as letters.
        return 14;
    };
    QCOMPARE(settings.SetText(harness.node, text, choose), IAnimationItemSettings::TextResult::Typed);
    QCOMPARE(heard, text.plain);
    QCOMPARE(family, harness.node->GetSystemFontName());
    const QStringList sizes = harness.Field(Attr::TextAttribute, Attr::Field::FontSize);
    QCOMPARE(sizes.size(), text.plain.size());
    QCOMPARE(sizes.count(QStringLiteral("14")), sizes.size());

    // The pages of the item are those of its recorded widths in its 128-pixel area.
    const QVector<int> starts = settings.PageStartsOf(harness.node);
    // The page starts the item reports must equal those computed from its recorded widths in a
    // 128-pixel area. The text is long enough to need more than one page, and the first page
    // starts at 0.
    QCOMPARE(starts, settings.PageStarts(harness.Widths(), 128, 0));
    QVERIFY(starts.size() > 1);
    QCOMPARE(starts.constFirst(), 0);
    // A rich text that sizes its letters keeps its sizes: the chooser is not asked.
    heard.clear();
    text.plain.clear();
    // The markup sets its own 20-point size, so the chooser is never called and heard stays empty.
    text.html = QStringLiteral("<p><span style=\"font-size:20pt;\">Big</span></p>");
    QCOMPARE(settings.SetText(harness.node, text, choose), IAnimationItemSettings::TextResult::Typed);
    QVERIFY(heard.isEmpty());
}

// QTEST_MAIN creates the application and runs each private slot in turn, including every data row.
QTEST_MAIN(tst_ItemSettings)
#include "tst_itemSettings.moc"
