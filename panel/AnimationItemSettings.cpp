/*
 * Serves the item-settings interface by writing a node's attributes the way the panel's own
 * controls do. Each setter casts the item to an RAnimationTextNode and checks its range;
 * WriteControl then turns the control's value into its stored form through ControlBindings, writes
 * it only when it changes, redraws the item and refreshes the panel. Setters that choose an effect
 * or motion first switch the play mode with WriteMode, then store the choice. Text and point size
 * are handed to the panel, page starts come from TextSplitter, and play reach comes from
 * EffectReach.
 */
#include "AnimationItemSettings.h"

#include "AttributeKeys.h"
#include "ControlBindings.h"
#include "Counts.h"
#include "EffectReach.h"
#include "EffectTable.h"
#include "PanelObjectNames.h"
#include "RAnimationTextClient.h"
#include "RAnimationTextNode.h"
#include "StoredValues.h"
#include "TextSplitter.h"

#include <RAppConfig.h>
#include <RList.h>

#include <QApplication>

namespace Ro::RNodeAnimationText {

namespace {

namespace Name = PanelObjectName;

// The panel's choices: its speed lists, spin boxes and gradient kinds.
constexpr int SpeedChoices = Speed::Fastest - Speed::Slowest + 1;
// The same limits the panel's spin boxes have: play times run from 1 to 99 and the hold from 0 to
// 1000 tenths of a second.
constexpr int MostPlayTimes = 99;
constexpr int LongestHoldTenths = 1000;
// A count that takes the kinds to run from 0 through Conical, which is the range SetGradientFill
// accepts.
constexpr int GradientKinds = GradientKind::Conical + 1;

// Null both for a null item and for an item of another kind, so every setter that starts here
// fails when given a foreign node.
RAnimationTextNode *AnimationItem(RNode *item)
{
    return qobject_cast<RAnimationTextNode *>(item);
}

// Copies the ink, width and descent, in that order, into the letter EffectReach measures.
EffectReach::Letter ReachLetter(const IAnimationItemSettings::Letter &letter)
{
    return {letter.ink, letter.width, letter.descent};
}

} // namespace

int AnimationItemSettings::Version() const
{
    return InterfaceVersion;
}

// Panel(false) never creates a panel, so without a panel, or while the panel edits another node,
// the write stays in the node only.
void AnimationItemSettings::Show(RAnimationTextNode *node)
{
    RAnimationTextClient *panel = Panel(false);
    if (panel && node && panel->BoundNode() == node)
        panel->ShowStored();
}

// Returns false for a null node, an unknown control or a value outside low..high, and true when
// the value is written or is already stored.
bool AnimationItemSettings::WriteControl(RAnimationTextNode *node, const char *control, int value, int low,
                                         int high)
{
    const ControlBinding *binding = ControlBindings::Of(control);
    if (!node || !binding || value < low || value > high)
        return false;
    // The binding's stored form of the value, which need not be the value itself.
    const int stored = ControlBindings::Stored(*binding, value);
    const int now = node->GetAttributeToInt(QLatin1String(binding->key));
    // A check box shows any value but 0 as on: a click only when it shows the other state.
    const bool changes =
        binding->kind == ControlBinding::Kind::Flag ? (now != 0) != (stored != 0) : now != stored;
    // Nothing is written, redrawn or shown when the stored value already matches: with a flag, a
    // stored 5 and a new 1 both mean on, so no write happens.
    if (!changes)
        return true;
    node->SetAttribute(QLatin1String(binding->key), stored, false);
    if (node)
        emit node->ReDrawImage();
    Show(node);
    return true;
}

// Expects a non-null node. The file-clearing write happens only when the mode really changes, so
// repeated calls in one mode keep the node's files.
void AnimationItemSettings::WriteMode(RAnimationTextNode *node, bool entrance)
{
    const bool isEntrance = node->GetAttributeToInt(Attr::EffectType) == EffectType::Entrance;
    if (isEntrance == entrance)
        return;
    node->SetAttributeAndRemoveFiles(QLatin1String(Attr::EffectType),
                                     entrance ? EffectType::Entrance : EffectType::Continuous);
    Show(node);
}

// An effect of -1 only switches the item to entrance mode and keeps the stored effect; 0 to
// Counts::Effects - 1 also stores that effect.
bool AnimationItemSettings::SetEntranceEffect(RNode *item, int effect)
{
    RAnimationTextNode *node = AnimationItem(item);
    if (!node || effect < -1 || effect >= Counts::Effects)
        return false;
    WriteMode(node, true);
    // The effect popup's choice, stored as it is.
    if (effect >= 0 && node) {
        node->SetAttribute(QLatin1String(Attr::AnimationEffect), effect, false);
        Show(node);
    }
    return true;
}

// As with entrance effects, a style of -1 only switches to continuous mode and keeps the stored
// motion.
bool AnimationItemSettings::SetContinuousMotion(RNode *item, int style)
{
    RAnimationTextNode *node = AnimationItem(item);
    if (!node || style < -1 || style >= Counts::Motions)
        return false;
    WriteMode(node, false);
    return style < 0 || WriteControl(node, Name::ContinueEffectsBox, style, 0, Counts::Motions - 1);
}

// A choice runs from 0 to SpeedChoices - 1 and goes to the speed list of the mode the node is in
// now, so the mode has to be set first.
bool AnimationItemSettings::SetSpeed(RNode *item, int choice)
{
    RAnimationTextNode *node = AnimationItem(item);
    if (!node)
        return false;
    // The speed list of the mode the panel shows: the entrance effect's only for that mode.
    const bool entrance = node->GetAttributeToInt(Attr::EffectType) == EffectType::Entrance;
    return WriteControl(node, entrance ? Name::AnimationSpeed : Name::ContinueSpeed, choice, 0,
                        SpeedChoices - 1);
}

bool AnimationItemSettings::SetHoldTime(RNode *item, int tenths)
{
    return WriteControl(AnimationItem(item), Name::Staytime, tenths, 0, LongestHoldTenths);
}

bool AnimationItemSettings::SetPlayTimes(RNode *item, int times)
{
    return WriteControl(AnimationItem(item), Name::Playtimes, times, 1, MostPlayTimes);
}

bool AnimationItemSettings::SetFillEffects(RNode *item, bool on)
{
    return WriteControl(AnimationItem(item), Name::CheckDazzle, on ? 1 : 0, 0, 1);
}

// The fill-effects switch is turned on first; if that write fails, neither the fill kind nor the
// gradient is touched.
bool AnimationItemSettings::SetGradientFill(RNode *item, int kind)
{
    RAnimationTextNode *node = AnimationItem(item);
    if (!node || kind < 0 || kind >= GradientKinds || !SetFillEffects(node, true) || !node)
        return false;
    // The two fills exclude each other, as their radio buttons do: one change, one redraw.
    if (node->GetAttributeToInt(Attr::CheckColorGradient) == 0 ||
        node->GetAttributeToInt(Attr::CheckPictureFills) != 0) {
        // Both switches are written only when the gradient is off or the picture fill is on, and
        // then the item is redrawn once.
        node->SetAttribute(QLatin1String(Attr::CheckColorGradient), 1, false);
        node->SetAttribute(QLatin1String(Attr::CheckPictureFills), 0, false);
        if (node)
            emit node->ReDrawImage();
    }
    // The gradient popup's choice, stored as it is.
    if (node)
        node->SetAttribute(QLatin1String(Attr::ColorGradient), kind, false);
    Show(node);
    return true;
}

// Turns on fill effects, makes the picture fill the chosen one of the two radio fills, then stores
// the picture as a one-element path list.
bool AnimationItemSettings::SetPictureFill(RNode *item, const QString &picture)
{
    RAnimationTextNode *node = AnimationItem(item);
    if (!node || !SetFillEffects(node, true) || !node)
        return false;
    if (node->GetAttributeToInt(Attr::CheckPictureFills) == 0) {
        node->SetAttribute(QLatin1String(Attr::CheckPictureFills), 1, false);
        node->SetAttribute(QLatin1String(Attr::CheckColorGradient), 0, false);
        if (node)
            emit node->ReDrawImage();
    }
    // The picture popup's choice, stored as it is.
    if (node)
        node->SetFilePath(QLatin1String(Attr::FillImage), QStringList{picture}, QStringList(),
                          QList<qint64>());
    Show(node);
    return true;
}

bool AnimationItemSettings::SetHollow(RNode *item, bool on)
{
    return WriteControl(AnimationItem(item), Name::Hollow, on ? 1 : 0, 0, 1);
}

// An invalid colour turns the stroke off and keeps the stored colour; a valid one turns it on and
// then stores the colour as an integer.
bool AnimationItemSettings::SetStroke(RNode *item, const QColor &color)
{
    RAnimationTextNode *node = AnimationItem(item);
    if (!WriteControl(node, Name::Stroke, color.isValid() ? 1 : 0, 0, 1))
        return false;
    // The colour dialog's choice, stored as it is.
    if (color.isValid() && node) {
        node->SetAttribute(QLatin1String(Attr::StrokeColor), RAppConfig::ColorToInt(color), false);
        Show(node);
    }
    return true;
}

// A style of -1 turns the shadow off; 0 to Counts::ShadowStyles - 1 turns it on and stores that
// style.
bool AnimationItemSettings::SetShadow(RNode *item, int style)
{
    RAnimationTextNode *node = AnimationItem(item);
    if (!node || style < -1 || style >= Counts::ShadowStyles ||
        !WriteControl(node, Name::CheckShadowEffect, style >= 0 ? 1 : 0, 0, 1))
        return false;
    return style < 0 || WriteControl(node, Name::TextShadowBox, style, 0, Counts::ShadowStyles - 1);
}

// A number of 0 turns the neon background off; 1 to Counts::NeonBackgrounds turns it on and stores
// the number both in the base and in its attribute.
bool AnimationItemSettings::SetNeon(RNode *item, int number)
{
    RAnimationTextNode *node = AnimationItem(item);
    if (!node || number < 0 || number > Counts::NeonBackgrounds ||
        !WriteControl(node, Name::CheckNeonBg, number > 0 ? 1 : 0, 0, 1))
        return false;
    // The neon popup's choice, stored as it is: the base's number and the attribute.
    if (number > 0 && node) {
        node->SetNeonEffect(number);
        node->SetAttribute(QLatin1String(Attr::NeonBox), number, false);
        Show(node);
    }
    return true;
}

// The array is indexed by the alignment value, as the form does when it builds these buttons;
// writing 1 within 1..1 acts as a click on that button.
bool AnimationItemSettings::SetTextAlign(RNode *item, int align)
{
    // One button for each choice: the one that stands for the alignment, clicked.
    const char *const buttons[] = {Name::AlignLeftButton, Name::AlignCenterButton, Name::AlignRightButton};
    if (align < TextAlign::Left || align > TextAlign::Right)
        return false;
    return WriteControl(AnimationItem(item), buttons[align], 1, 1, 1);
}

int AnimationItemSettings::TextAlignOf(RNode *item) const
{
    const RAnimationTextNode *node = AnimationItem(item);
    return node ? node->GetTextAlign() : -1;
}

// Here the panel may be created, since Panel(true) makes one when none exists; the result of the
// typing is the panel's own.
IAnimationItemSettings::TextResult AnimationItemSettings::SetText(RNode *item, const Text &text,
                                                                  const SizeChooser &chooseSize)
{
    RAnimationTextNode *node = AnimationItem(item);
    if (!node)
        return TextResult::NotAnItem;
    // The panel is a widget: without an application of widgets there is none to type in.
    RAnimationTextClient *panel =
        qobject_cast<QApplication *>(QCoreApplication::instance()) ? Panel(true) : nullptr;
    if (!panel)
        return TextResult::NoPanel;
    return panel->TypeText(node, text, chooseSize);
}

// Only works while the panel edits this very node; otherwise it returns false and nothing changes.
bool AnimationItemSettings::SetPointSize(RNode *item, int points)
{
    RAnimationTextClient *panel = Panel(false);
    RAnimationTextNode *node = AnimationItem(item);
    return panel && node && panel->BoundNode() == node && panel->SetWholeTextSize(points);
}

void AnimationItemSettings::OnSizePicked(const std::function<void(RNode *item)> &handler)
{
    if (RAnimationTextClient *panel = Panel(false))
        panel->SetSizePickedHandler(handler);
}

void AnimationItemSettings::ShowTextEnd(RNode *item)
{
    RAnimationTextClient *panel = Panel(false);
    RAnimationTextNode *node = AnimationItem(item);
    if (panel && node && panel->BoundNode() == node)
        panel->ShowTextEnd();
}

void AnimationItemSettings::SetChoiceHints(const QStringList &effectTips, const QStringList &motionTips)
{
    if (RAnimationTextClient *panel = Panel(false))
        panel->SetChoiceHints(effectTips, motionTips);
}

// For widths {4, 4, 4} and an area of 8, SplitForward yields starts {0, 2, 3}: the third character
// overflows at 12 and opens a run. Starts equal to the count close the last run, so the pages are
// {0, 2}.
QVector<int> AnimationItemSettings::PageStarts(const QVector<int> &widths, int areaWidth, int effect) const
{
    const int count = int(widths.size());
    if (count == 0)
        return {};
    // The lines the engine plays, cut as it cuts them.
    const auto width = [&widths](int i) { return widths.at(i); };
    // Only the starts are read here, so every offset and the total width are 0.
    const auto offset = [](int) { return 0; };
    QList<int> starts;
    QList<int> offsets;
    QVector<int> pages;
    if (!EffectTable::IsReverseLayout(effect)) {
        TextSplitter::SplitForward(count, areaWidth, width, offset, 0, &starts, &offsets);
        for (int start : qAsConst(starts)) {
            if (start < count)
                pages << start;
        }
    } else {
        // Cut from the end: each run is named by its last character, the last run first.
        TextSplitter::SplitReverse(count, areaWidth, width, offset, &starts, &offsets);
        // Entry 0 is left out; each other entry, read from the last back, gives its run's first
        // character as its value plus one.
        for (int i = int(starts.size()) - 1; i >= 1; --i)
            pages << starts.at(i) + 1;
    }
    return pages;
}

// Needs one width record for each UTF-16 unit of the stored text; empty text, a missing list or a
// count mismatch gives no pages.
QVector<int> AnimationItemSettings::PageStartsOf(RNode *item) const
{
    const RAnimationTextNode *node = AnimationItem(item);
    if (!node)
        return {};
    const QString text = node->GetAttribute(QLatin1String(Attr::Text));
    const RList *list = node->GetList(QLatin1String(Attr::TextWidth));
    if (text.isEmpty() || !list || list->Count() != text.size())
        return {};
    QVector<int> widths;
    widths.reserve(list->Count());
    for (const RList::Item *record : list->Items())
        widths << record->value(QLatin1String(Attr::Field::TextWidth)).toInt();
    // Continuous motions have no pages; their effect number cuts nothing from the end.
    const int effect = node->GetAttributeToInt(Attr::EffectType) == EffectType::Entrance
                           ? node->GetAttributeToInt(Attr::AnimationEffect)
                           : -1;
    // Lines are cut at the width of the item's own area.
    return PageStarts(widths, item->Size().width(), effect);
}

QPair<double, double> AnimationItemSettings::EntranceReach(int effect, const Letter &letter, int lineHeight,
                                                           int areaHeight) const
{
    // The effect number and the item's metrics are passed to EffectReach unchanged.
    return EffectReach::Entrance(effect, ReachLetter(letter), lineHeight, areaHeight);
}

QPair<double, double> AnimationItemSettings::MotionReach(int style, const Letter &letter, int lineHeight,
                                                         int areaHeight) const
{
    return EffectReach::Sideways(style, ReachLetter(letter), lineHeight, areaHeight);
}

} // namespace Ro::RNodeAnimationText
