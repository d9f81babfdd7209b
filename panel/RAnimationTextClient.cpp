/*
 * Edits one animation-text node. The form builds the widgets, SetNode and ShowStored copy the
 * node's attributes into them, and the handlers write changes back, mostly through the
 * ControlBindings table, with each write followed by one ReDrawImage. The shared `updating` flag
 * marks stretches where the panel sets its own controls; handlers that check it, and bindings
 * marked quiet, write nothing then, so loading never echoes back into the node. A text edit runs
 * KeepOneLine and then rewrites the per-character records, while a change of interval waits for a
 * restartable timer. The effect, neon, gradient and fill-picture popups are built on first use as
 * parentless top-level windows owned by the panel.
 */
#include "RAnimationTextClient.h"

#include "AnimationEffectOptions.h"
#include "AnimationTextClientForm.h"
#include "AnimationTextEdit.h"
#include "AttributeKeys.h"
#include "CharacterRecords.h"
#include "ColorGradientFrame.h"
#include "ControlBindings.h"
#include "Counts.h"
#include "EffectTable.h"
#include "NeonTable.h"
#include "PanelObjectNames.h"
#include "RAnimationTextNode.h"
#include "StoredValues.h"
#include "Timing.h"
#include "animation_check_fill_image.h"

#include <CustomFontComboBox.h>
#include <RAppConfig.h>
#include <RList.h>
#include <RTranslation.h>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolButton>

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace Ro::RNodeAnimationText {

namespace {

// Size box index 0 stands for this size throughout the panel: index = points - 9, so 12 points is
// index 3.
constexpr int MinimumPointSize = CharacterRecords::MinimumPointSize;

// Qt lays the application out right to left when a loaded catalogue translates this entry to
// "RTL". The panel's catalogues carry it, so that switching the panel to Arabic turns its layout
// even where Qt's own catalogues are not installed. Source text and Qt's disambiguation:
[[maybe_unused]] const char *const LayoutDirectionEntry[2] = QT_TRANSLATE_NOOP3(
    "QGuiApplication", "QT_LAYOUT_DIRECTION",
    "Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in right-to-left "
    "languages (such as Hebrew and Arabic) to get proper widget layout.");

// Exact and case-sensitive; -1 when the family is not listed, and callers then leave the box as it
// was.
int findExactText(const QComboBox *box, const QString &text)
{
    return box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

} // namespace

// Build comes first because every later step uses the form's widgets. Connecting last means the
// texts and formats set here reach no handler.
RAnimationTextClient::RAnimationTextClient(QWidget *parent)
    : QWidget(parent)
    , ui(new AnimationTextClientForm)
{
    ui->Build(this);
    updating = false;
    textColor = Qt::white;
    // The default picker is the modal colour dialog; SetColorPicker replaces it. An invalid colour
    // counts as cancelled.
    colorPicker = [](const QColor &initial, QWidget *dialogParent) {
        return QColorDialog::getColor(initial, dialogParent);
    };
    SetColorButtonIcon(Qt::red);
    ResetTypingFormat();
    Translate();
    ConnectControls();
}

// The choosers have no parent, so the panel deletes them itself. DiscardChooser nulls a chooser it
// hands to deleteLater, so none is deleted twice. The form's widgets are children of the panel and
// go with it.
RAnimationTextClient::~RAnimationTextClient()
{
    delete fillImageChooser;
    delete effectChooser;
    delete neonChooser;
    delete gradientChooser;
    delete ui;
}

QWidget *RAnimationTextClient::Widget()
{
    return this;
}

// Nothing to do here, because every handler writes to the node when its control changes.
void RAnimationTextClient::Apply()
{}

void RAnimationTextClient::SetColorPicker(ColorPicker picker)
{
    colorPicker = std::move(picker);
}

// Without a QApplication no widget can be created, so the system's general font family is used.
// Otherwise the family is the one a new font combo box shows first.
QString RAnimationTextClient::DefaultFontFamily()
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    const QFontComboBox fontBox;
    return fontBox.currentText();
}

// With no picker set the result is invalid, which every caller treats as a cancel.
QColor RAnimationTextClient::PickColor(const QColor &initial)
{
    return colorPicker ? colorPicker(initial, this) : QColor();
}

void RAnimationTextClient::ConnectControls()
{
    AnimationTextClientForm *f = ui;
    // A language switch redoes the texts and the effect and neon names in place.
    connect(RTranslation::instance(), &RTranslation::LanguageChanged, this, &RAnimationTextClient::Translate);
    // The plain controls, each to its handler, which writes through ControlBindings.
    using Self = RAnimationTextClient;
    connect(f->continue_effects_box, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &Self::ONContinueStyle);
    connect(f->playtimes, qOverload<int>(&QSpinBox::valueChanged), this, &Self::ONPlayTimesChangde);
    connect(f->staytime, qOverload<int>(&QSpinBox::valueChanged), this, &Self::ONStayTimeChanged);
    connect(f->animation_speed, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &Self::ONPlaySPeedChanged);
    connect(f->continue_speed, qOverload<int>(&QComboBox::currentIndexChanged), this, &Self::ONContinueSpeed);
    connect(f->Hollow, &QAbstractButton::clicked, this, &Self::ONHollowChanged);
    connect(f->Stroke, &QAbstractButton::clicked, this, &Self::ONStrokeChanged);
    connect(f->check_dazzle, &QAbstractButton::clicked, this, &Self::ONCheckDazzle);
    connect(f->check_shadow_effect, &QAbstractButton::clicked, this, &Self::ONCheckShadowEffect);
    connect(f->text_shadow_box, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &Self::ONTextShadowBox);
    connect(f->check_neon_bg, &QAbstractButton::clicked, this, &Self::ONCheckNeonBg);
    connect(f->StrokeColor, &QPushButton::clicked, this, &RAnimationTextClient::ONChoseStrokeColor);
    // Each edit runs the one-line rule and rewrites the character records (ONTextEditChanged).
    connect(f->textEdit, &QTextEdit::textChanged, this, &RAnimationTextClient::ONTextEditChanged);
    connect(f->textEdit, &QTextEdit::cursorPositionChanged, this,
            &RAnimationTextClient::ONCursorPositionChanged);
    // The family travels as the item's text, as the combo box's deprecated text signal did.
    connect(f->fontComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { ONFontNameChanged(ui->fontComboBox->itemText(index)); });
    for (QToolButton *style : {f->Bold, f->Italic, f->underline})
        connect(style, &QToolButton::clicked, this, &RAnimationTextClient::ONFontStyleChanged);
    connect(f->fontsize, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &RAnimationTextClient::ONFontSizeChanged);
    // activated fires only for a choice the user makes, including the item already current. A size
    // set in code therefore never reaches sizePicked. The handler gets the bound node, which may
    // be null.
    connect(f->fontsize, QOverload<int>::of(&QComboBox::activated), this, [this] {
        if (sizePicked)
            sizePicked(node);
    });
    connect(f->setTextColor, &QPushButton::clicked, this, &RAnimationTextClient::ONTextColorChanged);
    connect(f->animation_effects, &QRadioButton::clicked, this, &RAnimationTextClient::ONAnimationEffects);
    // The popup opens on press, not on release.
    connect(f->check_effect_button, &QPushButton::pressed, this, &RAnimationTextClient::ONCheckEffectStyle);
    connect(f->continue_effects, &QRadioButton::clicked, this, &RAnimationTextClient::ONContinueEffects);
    connect(f->check_color_gradient, &QRadioButton::clicked, this,
            &RAnimationTextClient::ONCheckColorGradient);
    connect(f->check_picture_fills, &QRadioButton::clicked, this, &RAnimationTextClient::ONCheckPictureFills);
    connect(f->neon_box, &QPushButton::clicked, this, &RAnimationTextClient::ONNeonBox);
    connect(f->color_gradient_button, &QPushButton::clicked, this, &RAnimationTextClient::ONColorGradient);
    connect(f->fill_picture_button, &QPushButton::clicked, this, &RAnimationTextClient::ONFillImage);
    // Each value restarts the timer, so a run of spin-box steps leads to a single OnSetInterval
    // after the last one.
    connect(f->interval_space, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &RAnimationTextClient::DelayTimer);
    connect(&intervalTimer, &QTimer::timeout, this, &RAnimationTextClient::OnSetInterval);
    // The group's ids are the TextAlign numbers, so the id arrives as the alignment.
    connect(f->alignGroup, &QButtonGroup::idClicked, this, &RAnimationTextClient::ONTextAlignChanged);
}

// The flag keeps control changes made by ApplyTexts away from the handlers, so they are not taken
// as edits.
void RAnimationTextClient::Translate()
{
    updating = true;
    ui->ApplyTexts(this);
    effectNames.clear();
    for (int i = 0; i < EffectTable::Count; ++i)
        effectNames.append(EffectTable::Name(i));
    neonNames.clear();
    for (int i = 0; i < NeonTable::Count; ++i)
        neonNames.append(NeonTable::Name(i));
    // Open choosers name their cells in the new language too.
    if (effectChooser)
        effectChooser->SetToolTips(QStringList(effectNames.begin(), effectNames.end()));
    if (neonChooser)
        neonChooser->SetToolTips(QStringList(neonNames.begin(), neonNames.end()));
    // The form texts left the two choice buttons empty: show the bound node's choices again, now in
    // the new language.
    if (node) {
        ShowEffectName(node->GetAttributeToInt(Attr::AnimationEffect));
        ShowNeonName(node->GetNeonEffect());
    }
    updating = false;
}

// An effect number outside the name list leaves the button text unchanged. Hints can be fewer than
// names, and only an effect that has a hint changes the tooltip.
void RAnimationTextClient::ShowEffectName(int effect)
{
    if (effect >= 0 && effect < effectNames.size())
        ui->check_effect_button->setText(effectNames.at(effect));
    if (effect >= 0 && effect < effectHints.size())
        ui->check_effect_button->setToolTip(effectHints.at(effect));
}

// Motion tips go onto the continue-style items by position, and surplus tips or items are ignored.
// The effect hints are kept for later popups and are shown at once for the bound node.
void RAnimationTextClient::SetChoiceHints(const QStringList &effectTips, const QStringList &motionTips)
{
    effectHints = effectTips;
    QComboBox *motions = ui->continue_effects_box;
    for (int i = 0; i < motions->count() && i < motionTips.size(); ++i)
        motions->setItemData(i, motionTips.at(i), Qt::ToolTipRole);
    if (node)
        ShowEffectName(node->GetAttributeToInt(Attr::AnimationEffect));
}

// Stored neon numbers count from 1, so number 3 shows the third name. A negative number, or one
// past the list, leaves the text as it was.
void RAnimationTextClient::ShowNeonName(int number)
{
    // Neon number 0 (never chosen) shows the first background, as the engine plays it.
    if (number == 0 && !neonNames.isEmpty())
        ui->neon_box->setText(neonNames.first());
    else if (number >= 1 && number - 1 < neonNames.size())
        ui->neon_box->setText(neonNames.at(number - 1));
}

// ---- Loading a node ------------------------------------------------------------------------------

void RAnimationTextClient::SetNode(RNode *newNode)
{
    // Only an Animation node can be edited here; anything else binds nothing.
    node = qobject_cast<RAnimationTextNode *>(newNode);
    // The cast has already cleared `node`, so an unsuitable node leaves the panel unbound, and
    // later handlers stop at their null checks.
    if (!node)
        return;
    RAnimationTextNode *n = node;
    AnimationTextClientForm *f = ui;

    // Everything below sets controls; the flag keeps the quiet bindings and the guarded handlers
    // from writing them back.
    updating = true;
    textColor = Qt::white;
    // An effect or neon popup opened for another node would mark that node's choice.
    DiscardChooser(effectChooser);
    DiscardChooser(neonChooser);

    ShowEffectName(n->GetAttributeToInt(Attr::AnimationEffect));
    // The handlers that are not quiet while the panel loads write back what a control could not
    // show as stored (ControlBindings).
    for (const ControlBinding &binding : ControlBindings()) {
        // A binding whose control cannot be found by object name is skipped; every other control
        // gets its attribute as an integer.
        if (QWidget *control = findChild<QWidget *>(QLatin1String(binding.control)))
            ControlBindings::Show(binding, control, n->GetAttributeToInt(QLatin1String(binding.key)));
    }
    // A changed interval starts the interval timer: the records follow 200 ms later.
    f->interval_space->setValue(n->GetAttributeToInt(Attr::IntervalSpace));

    if (n->GetAttributeToInt(Attr::Stroke) == 1)
        f->StrokeColor->setEnabled(true);
    // The style list takes effect only with the shadow on.
    f->text_shadow_box->setEnabled(f->check_shadow_effect->isChecked());

    // Any effect type other than Entrance shows as continuous.
    ShowEffectMode(n->GetAttributeToInt(Attr::EffectType) == EffectType::Entrance);
    ShowStrokeColor(RAppConfig::IntToColor(n->GetAttributeToInt(Attr::StrokeColor)));

    // Clearing first means a node without stored markup shows an empty editor, not the previous
    // node's text. With the flag set, the text handler leaves the records alone.
    f->textEdit->clear();
    const QString html = n->GetHtmlString();
    if (!html.isEmpty())
        f->textEdit->setHtml(html);

    ShowFillChoices();
    f->check_color_gradient->setChecked(n->GetAttributeToInt(Attr::CheckColorGradient) != 0);
    f->check_picture_fills->setChecked(n->GetAttributeToInt(Attr::CheckPictureFills) != 0);
    // The picture fill decides the final state of the two option buttons.
    ShowFillOptionButtons(n->GetAttributeToInt(Attr::CheckColorGradient) == 1);
    // Worked case: with CheckPictureFills 1, the picture button ends enabled and the gradient
    // button disabled, whatever CheckColorGradient holds; any other picture value enables the
    // gradient button.
    ShowFillOptionButtons(n->GetAttributeToInt(Attr::CheckPictureFills) != 1);
    f->neon_box->setEnabled(f->check_neon_bg->isChecked());

    ShowNeonName(n->GetNeonEffect());

    // This comes after the markup is loaded, so the next typed character is 9 pt, white, plain and
    // in the node's system font. The flag is still set, so the font boxes moving here reformat
    // nothing.
    ResetTypingFormat();
    updating = false;
}

// Like SetNode, but the editor's text and any open choosers stay. The previous flag is restored
// rather than cleared, so this can run inside a stretch that already set it.
void RAnimationTextClient::ShowStored()
{
    if (!node)
        return;
    RAnimationTextNode *n = node;
    AnimationTextClientForm *f = ui;
    const bool wasUpdating = std::exchange(updating, true);
    ShowEffectName(n->GetAttributeToInt(Attr::AnimationEffect));
    for (const ControlBinding &binding : ControlBindings()) {
        if (QWidget *control = findChild<QWidget *>(QLatin1String(binding.control)))
            ControlBindings::Show(binding, control, n->GetAttributeToInt(QLatin1String(binding.key)));
    }
    if (!node) {
        updating = wasUpdating;
        return;
    }
    // Here the colour button follows the stroke check box both ways.
    f->StrokeColor->setEnabled(f->Stroke->isChecked());
    f->text_shadow_box->setEnabled(f->check_shadow_effect->isChecked());
    ShowEffectMode(n->GetAttributeToInt(Attr::EffectType) == EffectType::Entrance);
    ShowStrokeColor(RAppConfig::IntToColor(n->GetAttributeToInt(Attr::StrokeColor)));
    ShowFillChoices();
    f->check_color_gradient->setChecked(n->GetAttributeToInt(Attr::CheckColorGradient) != 0);
    f->check_picture_fills->setChecked(n->GetAttributeToInt(Attr::CheckPictureFills) != 0);
    ShowFillOptionButtons(n->GetAttributeToInt(Attr::CheckColorGradient) == 1);
    ShowFillOptionButtons(n->GetAttributeToInt(Attr::CheckPictureFills) != 1);
    f->neon_box->setEnabled(f->check_neon_bg->isChecked());
    ShowNeonName(n->GetNeonEffect());
    updating = wasUpdating;
}

// Exactly one radio button ends checked. Entrance enables the effect button, its speed and the
// hold time, and continuous enables the style and speed boxes.
void RAnimationTextClient::ShowEffectMode(bool entranceEffect)
{
    AnimationTextClientForm *f = ui;
    if (entranceEffect)
        f->animation_effects->setChecked(true);
    else
        f->continue_effects->setChecked(true);
    f->check_effect_button->setEnabled(entranceEffect);
    f->animation_speed->setEnabled(entranceEffect);
    f->staytime->setEnabled(entranceEffect);
    f->continue_effects_box->setEnabled(!entranceEffect);
    f->continue_speed->setEnabled(!entranceEffect);
}

// Auto-fill on a flat button lets the palette colour fill the whole face.
void RAnimationTextClient::ShowStrokeColor(const QColor &color)
{
    ui->StrokeColor->setPalette(QPalette(color));
    ui->StrokeColor->setAutoFillBackground(true);
    ui->StrokeColor->setFlat(true);
}

// Gradient and picture fills can only be chosen while dazzle is on.
void RAnimationTextClient::ShowFillChoices()
{
    const bool on = ui->check_dazzle->isChecked();
    ui->check_color_gradient->setEnabled(on);
    ui->check_picture_fills->setEnabled(on);
}

void RAnimationTextClient::ShowFillOptionButtons(bool gradient)
{
    ui->color_gradient_button->setEnabled(gradient);
    ui->fill_picture_button->setEnabled(!gradient);
}

// ---- Writing -------------------------------------------------------------------------------------

bool RAnimationTextClient::WriteBound(const char *control, int value)
{
    const ControlBinding *binding = ControlBindings::Of(control);
    if (!binding || !node || (binding->quietWhileUpdating && updating))
        return false;
    WriteAttributes({{binding->key, ControlBindings::Stored(*binding, value)}});
    return true;
}

// Each value is set without its own redraw, so all pairs of one call share a single ReDrawImage.
void RAnimationTextClient::WriteAttributes(std::initializer_list<std::pair<const char *, int>> values)
{
    if (!node)
        return;
    for (const auto &[key, value] : values)
        node->SetAttribute(QLatin1String(key), value, false);
    if (node)
        emit node->ReDrawImage();
}

// The old flag is restored rather than cleared, which keeps an enclosing updating stretch intact.
void RAnimationTextClient::ChangeEffectMode(bool entranceEffect)
{
    if (!node)
        return;
    const bool wasUpdating = std::exchange(updating, true);
    // One change, one redraw: the file-clearing write emits it (SetEffectType would emit twice).
    node->SetAttributeAndRemoveFiles(QLatin1String(Attr::EffectType),
                                     entranceEffect ? EffectType::Entrance : EffectType::Continuous);
    ShowEffectMode(entranceEffect);
    updating = wasUpdating;
}

// ---- Effects -------------------------------------------------------------------------------------

void RAnimationTextClient::ONAnimationEffects()
{
    // A click that arrives while the panel sets its own controls is ignored.
    if (!updating)
        ChangeEffectMode(ui->animation_effects->isChecked());
}

void RAnimationTextClient::ONContinueEffects()
{
    // Clicking the continuous button with it checked gives entrance = false, which stores
    // EffectType::Continuous.
    ChangeEffectMode(!ui->continue_effects->isChecked());
}

void RAnimationTextClient::ONPlaySPeedChanged(int index)
{
    WriteBound(PanelObjectName::AnimationSpeed, index);
}

void RAnimationTextClient::ONContinueSpeed(int index)
{
    WriteBound(PanelObjectName::ContinueSpeed, index);
}

void RAnimationTextClient::ONContinueStyle(int index)
{
    WriteBound(PanelObjectName::ContinueEffectsBox, index);
}

void RAnimationTextClient::ONPlayTimesChangde(int value)
{
    WriteBound(PanelObjectName::Playtimes, value);
}

void RAnimationTextClient::ONStayTimeChanged(int value)
{
    WriteBound(PanelObjectName::Staytime, value);
}

void RAnimationTextClient::ONCheckEffectStyle()
{
    if (!node)
        return;
    // Built once per binding. Without a parent it is a top-level window, so it is placed in global
    // coordinates, and it is moved again on each open in case the panel moved. SetItems marks the
    // node's current effect.
    if (!effectChooser) {
        effectChooser = new AnimationEffectOptions(nullptr, EffectTable::Count, ChooserColumns, ChooserCell);
        effectChooser->move(BelowOf(ui->check_effect_button));
        connect(effectChooser, &AnimationEffectOptions::ChangeItem, this,
                &RAnimationTextClient::ONEffectChanged);
        effectChooser->SetNode(node);
        effectChooser->SetItems(QString::fromLatin1(EffectTable::PreviewPattern),
                                node->GetAttributeToInt(QLatin1String(Attr::AnimationEffect)));
        effectChooser->SetToolTips(QStringList(effectNames.begin(), effectNames.end()));
    }
    effectChooser->move(BelowOf(ui->check_effect_button));
    effectChooser->show();
    // When hints exist they replace the names as cell tooltips on every opening.
    if (!effectHints.isEmpty())
        effectChooser->SetToolTips(effectHints);
}

void RAnimationTextClient::ONEffectChanged(int index)
{
    // The flag stops a second ChangeItem from re-entering while this choice is stored.
    if (updating || !node)
        return;
    updating = true;
    // This write also clears the node's generated files for the effect.
    node->SetAttributeAndRemoveFiles(QLatin1String(Attr::AnimationEffect), index);
    ShowEffectName(index);
    // A choice ends the popup's life. It is the sender of this call, so it goes once the event
    // loop has left its click handler.
    DiscardChooser(effectChooser);
    updating = false;
}

// ---- Style ---------------------------------------------------------------------------------------

void RAnimationTextClient::ONCheckDazzle()
{
    // The fill choices follow dazzle only when the flag was actually written.
    if (WriteBound(PanelObjectName::CheckDazzle, ui->check_dazzle->isChecked()))
        ShowFillChoices();
}

void RAnimationTextClient::ONCheckColorGradient()
{
    if (!node)
        return;
    // The two fills exclude each other: one change, one redraw.
    const bool on = ui->check_color_gradient->isChecked();
    // Checking gradient stores gradient 1 and picture 0; unchecking stores gradient 0 and picture
    // 1. After this handler exactly one of the two is 1.
    WriteAttributes({{Attr::CheckColorGradient, on ? 1 : 0}, {Attr::CheckPictureFills, on ? 0 : 1}});
    ShowFillOptionButtons(on);
}

void RAnimationTextClient::ONCheckPictureFills()
{
    if (!node)
        return;
    const bool on = ui->check_picture_fills->isChecked();
    WriteAttributes({{Attr::CheckPictureFills, on ? 1 : 0}, {Attr::CheckColorGradient, on ? 0 : 1}});
    ShowFillOptionButtons(!on);
}

void RAnimationTextClient::ONCheckShadowEffect()
{
    // The style list is enabled only when the shadow flag was written, matching the rule set in
    // SetNode.
    if (WriteBound(PanelObjectName::CheckShadowEffect, ui->check_shadow_effect->isChecked()))
        ui->text_shadow_box->setEnabled(ui->check_shadow_effect->isChecked());
}

void RAnimationTextClient::ONTextShadowBox(int index)
{
    WriteBound(PanelObjectName::TextShadowBox, index);
}

void RAnimationTextClient::ONCheckNeonBg()
{
    if (WriteBound(PanelObjectName::CheckNeonBg, ui->check_neon_bg->isChecked()))
        ui->neon_box->setEnabled(ui->check_neon_bg->isChecked());
}

void RAnimationTextClient::ONNeonBox()
{
    if (!node)
        return;
    // Chooser cells count from 0 and stored numbers from 1, so stored number 4 marks cell 3.
    if (!neonChooser) {
        neonChooser = new AnimationEffectOptions(nullptr, NeonTable::Count, ChooserColumns, ChooserCell);
        neonChooser->move(BelowOf(ui->neon_box));
        connect(neonChooser, &AnimationEffectOptions::ChangeItem, this, &RAnimationTextClient::ONSetNeontext);
        neonChooser->SetNode(node);
        neonChooser->SetItems(QString::fromLatin1(NeonTable::PreviewPattern), node->GetNeonEffect() - 1);
        neonChooser->SetToolTips(QStringList(neonNames.begin(), neonNames.end()));
    }
    neonChooser->move(BelowOf(ui->neon_box));
    neonChooser->show();
}

void RAnimationTextClient::ONSetNeontext(int t_index)
{
    if (updating || !node)
        return;
    updating = true;
    // Cell t_index becomes neon number t_index + 1 in both the effect and the box attribute; cell
    // 0 stores 1.
    node->SetNeonEffect(t_index + 1);
    node->SetNeonBox(t_index + 1);
    if (t_index >= 0 && t_index < neonNames.size())
        ui->neon_box->setText(neonNames.at(t_index));
    if (neonChooser)
        neonChooser->close();
    // The chooser is closed at once but deleted later, because it is the sender of this call.
    DiscardChooser(neonChooser);
    updating = false;
}

void RAnimationTextClient::ONColorGradient()
{
    if (updating || !node)
        return;
    updating = true;
    // Unlike the effect and neon popups, the gradient frame is kept across nodes and bound to the
    // current node on each opening.
    if (!gradientChooser) {
        gradientChooser = new ColorGradientFrame(nullptr);
        gradientChooser->move(BelowOf(ui->color_gradient_button));
        gradientChooser->SetNode(node);
    }
    gradientChooser->SetNode(node);
    gradientChooser->move(BelowOf(ui->color_gradient_button));
    gradientChooser->show();
    updating = false;
}

void RAnimationTextClient::ONFillImage()
{
    if (!node)
        return;
    if (!fillImageChooser) {
        fillImageChooser = new animation_check_fill_image(nullptr);
        // Placed under the picture-fill radio button, not under the fill button that opens it.
        fillImageChooser->move(BelowOf(ui->check_picture_fills));
        fillImageChooser->SetNode(node);
    }
    fillImageChooser->SetNode(node);
    fillImageChooser->move(BelowOf(ui->check_picture_fills));
    fillImageChooser->show();
}

// The choosers are top-level windows, so they need the global position of the widget's bottom-left
// corner.
QPoint RAnimationTextClient::BelowOf(const QWidget *widget)
{
    return widget->mapToGlobal(QPoint(0, widget->height()));
}

void RAnimationTextClient::DiscardChooser(AnimationEffectOptions *&chooser)
{
    if (!chooser)
        return;
    // deleteLater lets a chooser that is still in its own signal finish first. Nulling the
    // reference makes the next opening build a new one.
    chooser->deleteLater();
    chooser = nullptr;
}

// ---- Text group ----------------------------------------------------------------------------------

void RAnimationTextClient::ONHollowChanged()
{
    WriteBound(PanelObjectName::Hollow, ui->Hollow->isChecked());
}

void RAnimationTextClient::ONStrokeChanged()
{
    if (WriteBound(PanelObjectName::Stroke, ui->Stroke->isChecked()))
        ui->StrokeColor->setEnabled(ui->Stroke->isChecked());
}

void RAnimationTextClient::ONChoseStrokeColor()
{
    if (updating || !node)
        return;
    // The stored stroke colour starts the picker; a cancel leaves the node untouched.
    const QColor color = PickColor(RAppConfig::IntToColor(node->GetAttributeToInt(Attr::StrokeColor)));
    // The dialog runs its own event loop, so the binding is checked again before writing.
    if (!color.isValid() || !node)
        return;
    node->SetStrokeColor(RAppConfig::ColorToInt(color));
    ShowStrokeColor(color);
}

void RAnimationTextClient::ONTextEditChanged()
{
    if (updating || !node)
        return;
    // The flag keeps KeepOneLine's corrections and the typing format from re-entering this handler
    // or the cursor handler. The records are then written as stored.
    updating = true;
    AnimationTextEdit *edit = ui->textEdit;
    edit->KeepOneLine(Counts::TextLength);
    OnSetInterval();
    // An emptied document loses its character format, so the boxes' colour, size and family are
    // applied again for the next typed character; size index 3 gives 12 pt.
    if (edit->document()->isEmpty())
        edit->SetTypingFormat(textColor, ui->fontsize->currentIndex() + MinimumPointSize,
                              ui->fontComboBox->currentText());
    updating = false;
}

QVector<int> RAnimationTextClient::UpdateTextAttributes()
{
    if (!node)
        return {};
    // While the text handler runs, formats are recorded as stored; when the interval timer runs,
    // as the cursor handler shows them.
    const auto reading = updating ? CharacterRecords::Reading::AsStored : CharacterRecords::Reading::AsShown;
    // The three per-character lists, the plain text and the markup are all rewritten from the
    // editor on every call.
    const QVector<int> widths = CharacterRecords::Write(ui->textEdit->document(), node, reading);
    node->SetText(ui->textEdit->toPlainText());
    if (node)
        node->SetHtmlString(ui->textEdit->toHtml());
    return widths;
}

void RAnimationTextClient::OnSetInterval()
{
    // Stopping the timer drops a pending delayed run, since this one already covers it.
    intervalTimer.stop();
    const QVector<int> widths = UpdateTextAttributes();
    if (!node)
        return;
    RList *list = node->GetList(QLatin1String(Attr::TextWidth));
    // A width list that is missing, empty or out of step with the widths written gets no interval.
    if (!list || list->Count() == 0 || list->Count() != widths.size())
        return;

    const int narrowest = CharacterRecords::Narrowest(widths);
    // An interval that would bring the narrowest character to zero or below is dropped. With
    // narrowest 5 and interval -7 the sum is -2, so the spin box goes to 0. That change restarts
    // the timer once more.
    if (ui->interval_space->value() + narrowest <= 0)
        ui->interval_space->setValue(0);
    const int interval = ui->interval_space->value();
    if (interval != 0)
        CharacterRecords::AddInterval(node, widths, interval);
    WriteAttributes({{Attr::IntervalSpace, interval}});
}

void RAnimationTextClient::DelayTimer()
{
    intervalTimer.start(Timing::IntervalDelayMs);
}

void RAnimationTextClient::ONTextAlignChanged(int align)
{
    // Indexed by the alignment number, which assumes Left, Centre and Right are 0, 1 and 2.
    const char *const buttons[] = {PanelObjectName::AlignLeftButton, PanelObjectName::AlignCenterButton,
                                   PanelObjectName::AlignRightButton};
    if (!node || align < TextAlign::Left || align > TextAlign::Right)
        return;
    // A click on the button already checked changes nothing: a program that never stored an
    // alignment stays without the key. A damaged value is written over.
    const QString stored = node->GetAttribute(QLatin1String(Attr::TextAlign));
    if (node->HasAttribute(QLatin1String(Attr::TextAlign)) ? stored == QString::number(align)
                                                           : align == TextAlign::Left)
        return;
    // For a choice button the value passed is ignored; the button's own number is stored. Example:
    // stored "2" and a click on centre stores 1.
    WriteBound(buttons[align], 1);
}

void RAnimationTextClient::ONCursorPositionChanged()
{
    QTextEdit *edit = ui->textEdit;
    // With an empty document there is no character format to read.
    if (updating || edit->document()->isEmpty())
        return;
    updating = true;

    const QString family = edit->fontFamily();
    // A format without a family stands for the node's system font; a family this machine lacks
    // leaves the box unchanged.
    const QString wanted = family.isEmpty() ? (node ? node->GetSystemFontName() : QString()) : family;
    const int familyIndex = wanted.isEmpty() ? -1 : findExactText(ui->fontComboBox, wanted);
    if (familyIndex >= 0)
        ui->fontComboBox->setCurrentIndex(familyIndex);

    const qreal size = edit->fontPointSize();
    // A size below 9, including 0 for a format with none, is raised to 9 in the editor rather than
    // shown, and the box keeps its index. Otherwise 14 pt selects index 5.
    if (size < MinimumPointSize)
        edit->setFontPointSize(MinimumPointSize);
    else
        ui->fontsize->setCurrentIndex(int(size) - MinimumPointSize);

    const QColor color = edit->textColor();
    // Black shows as white and is turned white in the editor too, the same rule CharacterRecords
    // applies when reading as shown.
    if (color != QColor(Qt::black)) {
        SetColorButtonIcon(color);
    } else {
        edit->setTextColor(Qt::white);
        SetColorButtonIcon(Qt::white);
    }
    updating = false;
}

void RAnimationTextClient::ONFontNameChanged(QString name)
{
    // Ignored while the cursor handler syncs the box, so moving the cursor never reformats text.
    if (updating)
        return;
    ui->textEdit->setFontFamily(name);
}

void RAnimationTextClient::ONFontSizeChanged(int index)
{
    if (updating)
        return;
    // Index 3 sets 12 pt on the selection or the typing format.
    ui->textEdit->setFontPointSize(index + MinimumPointSize);
}

void RAnimationTextClient::ONFontStyleChanged()
{
    if (updating)
        return;
    QTextEdit *edit = ui->textEdit;
    const QObject *button = sender();
    // Each style is toggled against the format at the cursor, not the button's check state. Any
    // weight other than Normal counts as bold.
    if (button == ui->Bold)
        edit->setFontWeight(edit->fontWeight() != QFont::Normal ? QFont::Normal : QFont::Bold);
    else if (button == ui->Italic)
        edit->setFontItalic(!edit->fontItalic());
    else if (button == ui->underline)
        edit->setFontUnderline(!edit->fontUnderline());
}

void RAnimationTextClient::ONTextColorChanged()
{
    if (updating)
        return;
    // The colour goes over the whole text, which stays selected afterwards, and is kept as the
    // colour an emptied editor gets again.
    const QColor color = PickColor(ui->textEdit->textColor());
    if (!color.isValid())
        return;
    textColor = color;
    ui->textEdit->selectAll();
    ui->textEdit->setTextColor(color);
    SetColorButtonIcon(color);
}

// ---- Typing for a program ------------------------------------------------------------------------

namespace {

// Whether some character of \a document has a size of its own, in points or pixels.
bool HasSizedText(const QTextDocument *document)
{
    // Walks every fragment of every block, and stops at the first one that carries a point or
    // pixel size.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.hasProperty(QTextFormat::FontPointSize) ||
                format.hasProperty(QTextFormat::FontPixelSize))
                return true;
        }
    }
    return false;
}

} // namespace

IAnimationItemSettings::TextResult
RAnimationTextClient::TypeText(RAnimationTextNode *item, const IAnimationItemSettings::Text &text,
                               const IAnimationItemSettings::SizeChooser &chooseSize)
{
    using Result = IAnimationItemSettings::TextResult;
    // Another node is bound only for the typing and fully loaded with SetNode. The earlier binding
    // is then loaded back, or cleared if there was none.
    if (!item)
        return Result::NotAnItem;
    const QPointer<RAnimationTextNode> before = node;
    if (before != item)
        SetNode(item);
    const Result result = Type(text, chooseSize);
    if (before != item) {
        if (before)
            SetNode(before);
        else
            node = nullptr;
    }
    return result;
}

IAnimationItemSettings::TextResult
RAnimationTextClient::Type(const IAnimationItemSettings::Text &text,
                           const IAnimationItemSettings::SizeChooser &chooseSize)
{
    using Result = IAnimationItemSettings::TextResult;
    AnimationTextEdit *edit = ui->textEdit;
    // The spacing first: typing applies it at once.
    if (text.interval != 0)
        ui->interval_space->setValue(text.interval);

    // Plain text is typed in the chosen format; rich text brings its own, and the chosen format
    // goes over the whole of it.
    const bool rich = !text.html.isEmpty();
    if (rich) {
        edit->setHtml(text.html);
        edit->selectAll();
    }
    if (!text.family.isEmpty()) {
        // Not case-sensitive here, unlike findExactText. A family the box lacks stops the typing
        // with UnknownFamily.
        const int index = ui->fontComboBox->findText(text.family, Qt::MatchFixedString);
        if (index < 0)
            return Result::UnknownFamily;
        ui->fontComboBox->setCurrentIndex(index);
    }
    // Rich text that sizes none of its characters is sized as plain text is.
    int points = text.points;
    // The size chooser is asked only when no size was given, and never for rich text that already
    // sizes some character. It gets the text and the current family.
    if (points == 0 && chooseSize && (!rich || !HasSizedText(edit->document())))
        points = chooseSize(rich ? edit->toPlainText() : text.plain, ui->fontComboBox->currentText());
    if (points > 0) {
        // For example, 20 pt needs index 11; a size the box does not list leaves another index and
        // gives UnknownSize.
        ui->fontsize->setCurrentIndex(points - MinimumPointSize);
        if (ui->fontsize->currentIndex() != points - MinimumPointSize)
            return Result::UnknownSize;
    }
    const std::pair<QAbstractButton *, bool> styles[] = {
        {ui->Bold, text.bold && edit->fontWeight() == QFont::Normal},
        {ui->Italic, text.italic && !edit->fontItalic()},
        {ui->underline, text.underline && !edit->fontUnderline()}};
    // click() runs ONFontStyleChanged, which toggles the style, so a button is clicked only when
    // the style is wanted and not yet on.
    for (const auto &[button, click] : styles) {
        if (click)
            button->click();
    }

    if (!rich)
        edit->insertPlainText(text.plain);
    // As the colour dialog does: the whole text takes the colour.
    if (text.color.isValid()) {
        edit->selectAll();
        edit->setTextColor(text.color);
    }
    return Result::Typed;
}

bool RAnimationTextClient::SetWholeTextSize(int points)
{
    const int index = points - MinimumPointSize;
    // Index 0 is 9 pt, so a size below 9 or past the last item is refused.
    if (index < 0 || index >= ui->fontsize->count())
        return false;
    // The whole text takes the size; the user's cursor and selection stay where they were, and the
    // size box shows the size.
    AnimationTextEdit *edit = ui->textEdit;
    const QTextCursor kept = edit->textCursor();
    edit->selectAll();
    edit->setFontPointSize(points);
    QTextCursor restored = edit->textCursor();
    // The anchor is set before the position so that a selection keeps its direction.
    restored.setPosition(kept.anchor());
    restored.setPosition(kept.position(), QTextCursor::KeepAnchor);
    edit->setTextCursor(restored);
    // Only the box is updated here; the editor already has the size.
    ui->fontsize->setCurrentIndex(index);
    return true;
}

RAnimationTextNode *RAnimationTextClient::BoundNode() const
{
    return node;
}

void RAnimationTextClient::ShowTextEnd()
{
    ui->textEdit->moveCursor(QTextCursor::End);
}

void RAnimationTextClient::SetSizePickedHandler(std::function<void(RNode *item)> handler)
{
    sizePicked = std::move(handler);
}

void RAnimationTextClient::ResetTypingFormat()
{
    QTextEdit *edit = ui->textEdit;
    // The typing format becomes 9 pt, white, upright and not bold or underlined, in the node's
    // system font, with the size box at its first item.
    edit->setFontPointSize(MinimumPointSize);
    ui->fontsize->setCurrentIndex(0);
    edit->setTextColor(Qt::white);
    SetColorButtonIcon(Qt::white);
    if (node) {
        const QString family = node->GetSystemFontName();
        edit->setFontFamily(family);
        // A family this machine lacks leaves the box as it was rather than empty.
        const int index = findExactText(ui->fontComboBox, family);
        if (index >= 0)
            ui->fontComboBox->setCurrentIndex(index);
    }
    edit->setFontItalic(false);
    edit->setFontUnderline(false);
    edit->setFontWeight(QFont::Normal);
}

void RAnimationTextClient::SetColorButtonIcon(const QColor &color)
{
    // Drawn on every cursor move: the picture is loaded once.
    if (colorButtonPicture.isNull())
        colorButtonPicture.load(QStringLiteral(":/images/an_text_color.png"));
    // The painting goes onto a copy, so the cached picture stays unmarked for the next colour.
    QPixmap picture = colorButtonPicture;
    {
        QPainter painter(&picture);
        painter.setPen(color);
        painter.setBrush(color);
        // A 4-pixel bar along the bottom edge, corner to corner.
        painter.drawRect(0, picture.height() - 4, picture.width() - 1, 3);
    }
    ui->setTextColor->setIcon(QIcon(picture));
}

} // namespace Ro::RNodeAnimationText
