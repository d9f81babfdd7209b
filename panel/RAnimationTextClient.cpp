#include "panel/RAnimationTextClient.h"

#include "choosers/AnimationEffectOptions.h"
#include "choosers/ColorGradientFrame.h"
#include "choosers/animation_check_fill_image.h"
#include "effects/EffectTable.h"
#include "engine/NeonTable.h"
#include "node/AttributeKeys.h"
#include "node/RAnimationTextNode.h"
#include "panel/AnimationTextClientForm.h"
#include "panel/AnimationTextEdit.h"
#include "panel/CharacterRecords.h"

#include <CustomFontComboBox.h>
#include <RAppConfig.h>
#include <RList.h>
#include <RTranslation.h>

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>

#include <algorithm>

namespace Ro::RNodeAnimationText {

namespace {

constexpr int MaximumTextLength = 256;
constexpr int IntervalDelayMs = 200;
constexpr int MinimumPointSize = CharacterRecords::MinimumPointSize;

// Qt lays the application out right to left when a loaded catalogue translates this entry to
// "RTL". The panel's catalogues carry it, so that switching the panel to Arabic turns its layout
// even where Qt's own catalogues are not installed. Source text and Qt's disambiguation:
[[maybe_unused]] const char *const LayoutDirectionEntry[2] = QT_TRANSLATE_NOOP3(
    "QGuiApplication", "QT_LAYOUT_DIRECTION",
    "Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in right-to-left "
    "languages (such as Hebrew and Arabic) to get proper widget layout.");

bool isLineBreak(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

int findExactText(const QComboBox *box, const QString &text)
{
    return box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

// Removes [start, end) of the document as part of the edit that just happened, so that one undo
// step takes back both the keystroke and its correction.
void removeRange(QTextDocument *document, int start, int end)
{
    QTextCursor cursor(document);
    cursor.joinPreviousEditBlock();
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    cursor.endEditBlock();
}

} // namespace

RAnimationTextClient::RAnimationTextClient(QWidget *parent)
    : QWidget(parent)
    , ui(new AnimationTextClientForm)
{
    ui->Build(this);
    updating = false;
    textColor = Qt::white;
    colorPicker = [](const QColor &initial, QWidget *dialogParent) {
        return QColorDialog::getColor(initial, dialogParent);
    };
    InitControls();
    Translate();
    ConnectControls();
    const QIcon down(QStringLiteral(":/images/down123.png"));
    ui->fill_picture_button->setIcon(down);
    ui->color_gradient_button->setIcon(down);
}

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

void RAnimationTextClient::Apply()
{}

void RAnimationTextClient::SetColorPicker(ColorPicker picker)
{
    colorPicker = std::move(picker);
}

QColor RAnimationTextClient::PickColor(const QColor &initial)
{
    return colorPicker ? colorPicker(initial, this) : QColor();
}

void RAnimationTextClient::InitControls()
{
    const QStringList speeds = {QStringLiteral("1/5"), QStringLiteral("1/4"), QStringLiteral("1/3"),
                                QStringLiteral("1/2"), QStringLiteral("1"),   QStringLiteral("2"),
                                QStringLiteral("3"),   QStringLiteral("4"),   QStringLiteral("5")};
    for (QComboBox *box : {ui->animation_speed, ui->continue_speed}) {
        box->clear();
        box->addItems(speeds);
        box->setCurrentIndex(4);
    }

    QStringList sizes;
    for (int size = MinimumPointSize; size <= 100; ++size)
        sizes << QString::number(size);
    ui->fontsize->clear();
    ui->fontsize->addItems(sizes);
    ui->fontsize->setCurrentIndex(0);

    const std::pair<QToolButton *, const char *> styleButtons[] = {{ui->Bold, ":/images/textbold.png"},
                                                                   {ui->Italic, ":/images/textitalic.png"},
                                                                   {ui->underline, ":/images/textunder.png"}};
    for (const auto &[button, icon] : styleButtons) {
        button->setStyleSheet(QStringLiteral("border-style: flat"));
        button->setIcon(QIcon(QLatin1String(icon)));
    }

    SetColorButtonIcon(Qt::red);

    QPalette palette = ui->textEdit->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Text, Qt::white);
        palette.setColor(group, QPalette::Base, Qt::black);
    }
    ui->textEdit->setPalette(palette);

    ResetTypingFormat();
}

void RAnimationTextClient::ConnectControls()
{
    AnimationTextClientForm *f = ui;
    connect(RTranslation::instance(), &RTranslation::LanguageChanged, this, &RAnimationTextClient::Translate);
    connect(f->Hollow, &QCheckBox::clicked, this, &RAnimationTextClient::ONHollowChanged);
    connect(f->Stroke, &QCheckBox::clicked, this, &RAnimationTextClient::ONStrokeChanged);
    connect(f->StrokeColor, &QPushButton::clicked, this, &RAnimationTextClient::ONChoseStrokeColor);
    connect(f->textEdit, &QTextEdit::textChanged, this, &RAnimationTextClient::ONTextEditChanged);
    connect(f->textEdit, &QTextEdit::cursorPositionChanged, this,
            &RAnimationTextClient::ONCursorPositionChanged);
    // The family travels as the item's text, as the combo box's deprecated text signal did.
    connect(f->fontComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { ONFontNameChanged(ui->fontComboBox->itemText(index)); });
    connect(f->Bold, &QToolButton::clicked, this, &RAnimationTextClient::ONFontStyleChanged);
    connect(f->Italic, &QToolButton::clicked, this, &RAnimationTextClient::ONFontStyleChanged);
    connect(f->underline, &QToolButton::clicked, this, &RAnimationTextClient::ONFontStyleChanged);
    connect(f->fontsize, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &RAnimationTextClient::ONFontSizeChanged);
    connect(f->setTextColor, &QPushButton::clicked, this, &RAnimationTextClient::ONTextColorChanged);
    connect(f->playtimes, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &RAnimationTextClient::ONPlayTimesChangde);
    connect(f->staytime, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &RAnimationTextClient::ONStayTimeChanged);
    connect(f->animation_speed, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &RAnimationTextClient::ONPlaySPeedChanged);
    connect(f->animation_effects, &QRadioButton::clicked, this, &RAnimationTextClient::ONAnimationEffects);
    connect(f->check_effect_button, &QPushButton::pressed, this, &RAnimationTextClient::ONCheckEffectStyle);
    connect(f->continue_effects, &QRadioButton::clicked, this, &RAnimationTextClient::ONContinueEffects);
    connect(f->continue_speed, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &RAnimationTextClient::ONContinueSpeed);
    connect(f->continue_effects_box, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &RAnimationTextClient::ONContinueStyle);
    connect(f->check_dazzle, &QCheckBox::clicked, this, &RAnimationTextClient::ONCheckDazzle);
    connect(f->check_color_gradient, &QRadioButton::clicked, this,
            &RAnimationTextClient::ONCheckColorGradient);
    connect(f->check_picture_fills, &QRadioButton::clicked, this, &RAnimationTextClient::ONCheckPictureFills);
    connect(f->check_neon_bg, &QCheckBox::clicked, this, &RAnimationTextClient::ONCheckNeonBg);
    connect(f->neon_box, &QPushButton::clicked, this, &RAnimationTextClient::ONNeonBox);
    connect(f->color_gradient_button, &QPushButton::clicked, this, &RAnimationTextClient::ONColorGradient);
    connect(f->fill_picture_button, &QPushButton::clicked, this, &RAnimationTextClient::ONFillImage);
    connect(f->interval_space, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &RAnimationTextClient::DelayTimer);
    connect(&intervalTimer, &QTimer::timeout, this, &RAnimationTextClient::OnSetInterval);
}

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

void RAnimationTextClient::ShowEffectName(int effect)
{
    if (effect >= 0 && effect < effectNames.size())
        ui->check_effect_button->setText(effectNames.at(effect));
}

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
    if (!node)
        return;
    RAnimationTextNode *n = node;
    AnimationTextClientForm *f = ui;

    updating = true;
    textColor = Qt::white;
    // An effect or neon popup opened for another node would mark that node's choice.
    DiscardChooser(effectChooser);
    DiscardChooser(neonChooser);

    ShowEffectName(n->GetAttributeToInt(Attr::AnimationEffect));

    f->continue_effects_box->setCurrentIndex(n->GetAttributeToInt(Attr::ContinueStyle));
    f->playtimes->setValue(n->GetAttributeToInt(Attr::PlayTimes));
    // Not guarded by the updating flag: a hold time beyond the spin box comes back clamped.
    f->staytime->setValue(n->GetHoldTime());
    f->animation_speed->setCurrentIndex(n->GetAttributeToInt(Attr::AnimationSpeed) - 1);
    // Not guarded either: a speed outside 1..9 leaves no current item and comes back as 0.
    f->continue_speed->setCurrentIndex(n->GetAttributeToInt(Attr::ContinueSpeed) - 1);
    f->Hollow->setChecked(n->GetAttributeToInt(Attr::Hollow) != 0);
    f->Stroke->setChecked(n->GetAttributeToInt(Attr::Stroke) != 0);
    // A changed interval starts the interval timer: the records follow 200 ms later.
    f->interval_space->setValue(n->GetAttributeToInt(Attr::IntervalSpace));

    if (n->GetAttributeToInt(Attr::Stroke) == 1)
        f->StrokeColor->setEnabled(true);
    f->Stroke->hide();
    f->StrokeColor->hide();

    ShowEffectMode(n->GetAttributeToInt(Attr::EffectType) == 0);
    ShowStrokeColor(RAppConfig::IntToColor(n->GetAttributeToInt(Attr::StrokeColor)));

    f->textEdit->clear();
    const QString html = n->GetHtmlString();
    if (!html.isEmpty())
        f->textEdit->setHtml(html);

    f->check_dazzle->setChecked(n->GetAttributeToInt(Attr::CheckDazzle) != 0);
    f->check_color_gradient->setEnabled(f->check_dazzle->isChecked());
    f->check_picture_fills->setEnabled(f->check_dazzle->isChecked());

    const bool gradient = n->GetAttributeToInt(Attr::CheckColorGradient) == 1;
    f->check_color_gradient->setChecked(n->GetAttributeToInt(Attr::CheckColorGradient) != 0);
    f->color_gradient_button->setEnabled(gradient);
    f->fill_picture_button->setEnabled(!gradient);
    // The picture fill decides the final state of the two option buttons.
    const bool picture = n->GetAttributeToInt(Attr::CheckPictureFills) == 1;
    f->check_picture_fills->setChecked(n->GetAttributeToInt(Attr::CheckPictureFills) != 0);
    f->fill_picture_button->setEnabled(picture);
    f->color_gradient_button->setEnabled(!picture);

    f->check_shadow_effect->setChecked(n->GetAttributeToInt(Attr::CheckShadowEffect) != 0);
    f->text_shadow_box->setCurrentIndex(n->GetAttributeToInt(Attr::TextShadowBox));

    f->check_neon_bg->setChecked(n->GetAttributeToInt(Attr::CheckNeonBg) != 0);
    f->neon_box->setEnabled(f->check_neon_bg->isChecked());

    ShowNeonName(n->GetNeonEffect());

    ResetTypingFormat();
    updating = false;
}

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

void RAnimationTextClient::ShowStrokeColor(const QColor &color)
{
    ui->StrokeColor->setPalette(QPalette(color));
    ui->StrokeColor->setAutoFillBackground(true);
    ui->StrokeColor->setFlat(true);
}

void RAnimationTextClient::WriteAttribute(const char *key, int value)
{
    if (!node)
        return;
    node->SetAttribute(QLatin1String(key), value, false);
    if (node)
        emit node->ReDrawImage();
}

// ---- Effects -------------------------------------------------------------------------------------

void RAnimationTextClient::ONAnimationEffects()
{
    if (updating || !node)
        return;
    updating = true;
    const bool entrance = ui->animation_effects->isChecked();
    node->SetEffectType(entrance ? 0 : 1);
    ShowEffectMode(entrance);
    updating = false;
}

void RAnimationTextClient::ONContinueEffects()
{
    if (!node)
        return;
    const bool continuous = ui->continue_effects->isChecked();
    node->SetAttributeAndRemoveFiles(QLatin1String(Attr::EffectType), continuous ? 1 : 0);
    if (node)
        emit node->ReDrawImage();
    ShowEffectMode(!continuous);
}

void RAnimationTextClient::ONPlaySPeedChanged(int index)
{
    if (updating || !node)
        return;
    WriteAttribute(Attr::AnimationSpeed, index + 1);
}

void RAnimationTextClient::ONContinueSpeed(int index)
{
    if (!node)
        return;
    WriteAttribute(Attr::ContinueSpeed, index + 1);
}

void RAnimationTextClient::ONContinueStyle(int index)
{
    if (updating || !node)
        return;
    WriteAttribute(Attr::ContinueStyle, index);
}

void RAnimationTextClient::ONPlayTimesChangde(int value)
{
    if (updating || !node)
        return;
    WriteAttribute(Attr::PlayTimes, value);
}

void RAnimationTextClient::ONStayTimeChanged(int value)
{
    if (!node)
        return;
    WriteAttribute(Attr::HoldTime, value);
}

void RAnimationTextClient::ONCheckEffectStyle()
{
    if (!node)
        return;
    if (!effectChooser) {
        effectChooser = new AnimationEffectOptions(nullptr, EffectTable::Count, ChooserColumns, ChooserCell);
        effectChooser->move(BelowOf(ui->check_effect_button));
        connect(effectChooser, &AnimationEffectOptions::ChangeItem, this,
                &RAnimationTextClient::ONEffectChanged);
        effectChooser->SetNode(node);
        effectChooser->SetItems(QStringLiteral(":/images/movie%1.gif"),
                                node->GetAttributeToInt(QLatin1String(Attr::AnimationEffect)));
        effectChooser->SetToolTips(QStringList(effectNames.begin(), effectNames.end()));
    }
    effectChooser->move(BelowOf(ui->check_effect_button));
    effectChooser->show();
}

void RAnimationTextClient::ONEffectChanged(int index)
{
    if (updating || !node)
        return;
    updating = true;
    node->SetAttributeAndRemoveFiles(QLatin1String(Attr::AnimationEffect), index);
    if (node)
        emit node->ReDrawImage();
    ShowEffectName(index);
    // A choice ends the popup's life. It is the sender of this call, so it goes once the event
    // loop has left its click handler.
    DiscardChooser(effectChooser);
    updating = false;
}

// ---- Style ---------------------------------------------------------------------------------------

void RAnimationTextClient::ONCheckDazzle()
{
    if (!node)
        return;
    const bool on = ui->check_dazzle->isChecked();
    WriteAttribute(Attr::CheckDazzle, on ? 1 : 0);
    ui->check_color_gradient->setEnabled(on);
    ui->check_picture_fills->setEnabled(on);
}

void RAnimationTextClient::ONCheckColorGradient()
{
    if (!node)
        return;
    const bool on = ui->check_color_gradient->isChecked();
    WriteAttribute(Attr::CheckColorGradient, on ? 1 : 0);
    WriteAttribute(Attr::CheckPictureFills, on ? 0 : 1);
    ui->color_gradient_button->setEnabled(on);
    ui->fill_picture_button->setEnabled(!on);
}

void RAnimationTextClient::ONCheckPictureFills()
{
    if (!node)
        return;
    const bool on = ui->check_picture_fills->isChecked();
    WriteAttribute(Attr::CheckPictureFills, on ? 1 : 0);
    WriteAttribute(Attr::CheckColorGradient, on ? 0 : 1);
    ui->fill_picture_button->setEnabled(on);
    ui->color_gradient_button->setEnabled(!on);
}

void RAnimationTextClient::ONCheckShadowEffect()
{
    if (!node)
        return;
    WriteAttribute(Attr::CheckShadowEffect, ui->check_shadow_effect->isChecked() ? 1 : 0);
}

void RAnimationTextClient::ONTextShadowBox(int index)
{
    if (!node)
        return;
    WriteAttribute(Attr::TextShadowBox, index);
}

void RAnimationTextClient::ONCheckNeonBg()
{
    if (!node)
        return;
    const bool on = ui->check_neon_bg->isChecked();
    WriteAttribute(Attr::CheckNeonBg, on ? 1 : 0);
    ui->neon_box->setEnabled(on);
}

void RAnimationTextClient::ONNeonBox()
{
    if (!node)
        return;
    if (!neonChooser) {
        neonChooser = new AnimationEffectOptions(nullptr, NeonTable::Count, ChooserColumns, ChooserCell);
        neonChooser->move(BelowOf(ui->neon_box));
        connect(neonChooser, &AnimationEffectOptions::ChangeItem, this, &RAnimationTextClient::ONSetNeontext);
        neonChooser->SetNode(node);
        neonChooser->SetItems(QStringLiteral(":/images/neon%1.gif"), node->GetNeonEffect() - 1);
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
    node->SetNeonEffect(t_index + 1);
    node->SetNeonBox(t_index + 1);
    if (t_index >= 0 && t_index < neonNames.size())
        ui->neon_box->setText(neonNames.at(t_index));
    if (neonChooser)
        neonChooser->close();
    DiscardChooser(neonChooser);
    updating = false;
}

void RAnimationTextClient::ONColorGradient()
{
    if (updating || !node)
        return;
    updating = true;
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
        fillImageChooser->move(BelowOf(ui->check_picture_fills));
        fillImageChooser->SetNode(node);
    }
    fillImageChooser->SetNode(node);
    fillImageChooser->move(BelowOf(ui->check_picture_fills));
    fillImageChooser->show();
}

QPoint RAnimationTextClient::BelowOf(const QWidget *widget)
{
    return widget->mapToGlobal(QPoint(0, widget->height()));
}

void RAnimationTextClient::DiscardChooser(AnimationEffectOptions *&chooser)
{
    if (!chooser)
        return;
    chooser->deleteLater();
    chooser = nullptr;
}

// ---- Text group ----------------------------------------------------------------------------------

void RAnimationTextClient::ONHollowChanged()
{
    if (updating || !node)
        return;
    WriteAttribute(Attr::Hollow, ui->Hollow->isChecked() ? 1 : 0);
}

void RAnimationTextClient::ONStrokeChanged()
{
    if (updating || !node)
        return;
    WriteAttribute(Attr::Stroke, ui->Stroke->isChecked() ? 1 : 0);
    ui->StrokeColor->setEnabled(ui->Stroke->isChecked());
}

void RAnimationTextClient::ONChoseStrokeColor()
{
    if (updating || !node)
        return;
    const QColor color = PickColor(RAppConfig::IntToColor(node->GetAttributeToInt(Attr::StrokeColor)));
    if (!color.isValid() || !node)
        return;
    node->SetStrokeColor(RAppConfig::ColorToInt(color));
    ShowStrokeColor(color);
}

void RAnimationTextClient::ONTextEditChanged()
{
    if (updating || !node)
        return;
    updating = true;
    QTextEdit *edit = ui->textEdit;
    QTextDocument *document = edit->document();

    // One line only: line breaks typed or pasted are taken out again, the characters around
    // them keep their formats.
    QString text = edit->toPlainText();
    for (int i = text.size() - 1; i >= 0; --i) {
        if (isLineBreak(text.at(i)))
            removeRange(document, i, i + 1);
    }

    // At most 256 characters: the excess just before the cursor goes, so the keystroke or the
    // end of the paste that overflowed is refused and the cursor stays where it was.
    text = edit->toPlainText();
    if (text.size() > MaximumTextLength) {
        const int excess = text.size() - MaximumTextLength;
        int start = std::clamp(edit->textCursor().position() - excess, 0, MaximumTextLength);
        int end = start + excess;
        // Never split a surrogate pair.
        if (start > 0 && text.at(start).isLowSurrogate() && text.at(start - 1).isHighSurrogate())
            --start;
        if (end < text.size() && text.at(end).isLowSurrogate() && text.at(end - 1).isHighSurrogate())
            ++end;
        removeRange(document, start, end);
    }

    // Markup the cursor cannot edit (frames, tables) falls back to plain text.
    text = edit->toPlainText();
    if (text.size() > MaximumTextLength || std::any_of(text.cbegin(), text.cend(), isLineBreak)) {
        const int position = edit->textCursor().position();
        text.remove(QLatin1Char('\n'));
        text.remove(QLatin1Char('\r'));
        text.truncate(MaximumTextLength);
        edit->setPlainText(text);
        QTextCursor cursor = edit->textCursor();
        cursor.setPosition(std::min(position, int(text.size())));
        edit->setTextCursor(cursor);
    }

    OnSetInterval();

    if (edit->document()->isEmpty()) {
        edit->setTextColor(textColor);
        edit->setFontPointSize(ui->fontsize->currentIndex() + MinimumPointSize);
        edit->setFontFamily(ui->fontComboBox->currentText());
    }
    updating = false;
}

QVector<int> RAnimationTextClient::UpdateTextAttributes()
{
    if (!node)
        return {};
    // While the text handler runs, formats are recorded as stored; when the interval timer runs,
    // as the cursor handler shows them.
    const auto reading = updating ? CharacterRecords::Reading::AsStored : CharacterRecords::Reading::AsShown;
    const QVector<int> widths = CharacterRecords::Write(ui->textEdit->document(), node, reading);
    node->SetText(ui->textEdit->toPlainText());
    if (node)
        node->SetHtmlString(ui->textEdit->toHtml());
    return widths;
}

void RAnimationTextClient::OnSetInterval()
{
    intervalTimer.stop();
    const QVector<int> widths = UpdateTextAttributes();
    if (!node)
        return;
    RList *list = node->GetList(QLatin1String(Attr::TextWidth));
    if (!list || list->Count() == 0 || list->Count() != widths.size())
        return;

    const int narrowest = *std::min_element(widths.cbegin(), widths.cend());
    if (ui->interval_space->value() + narrowest <= 0)
        ui->interval_space->setValue(0);
    const int interval = ui->interval_space->value();
    if (interval != 0) {
        const QLatin1String field(Attr::Field::TextWidth);
        for (int i = 0; i < widths.size(); ++i)
            list->items()->at(i)->insert(field, QString::number(widths.at(i) + interval));
    }
    WriteAttribute(Attr::IntervalSpace, interval);
}

void RAnimationTextClient::DelayTimer()
{
    intervalTimer.start(IntervalDelayMs);
}

void RAnimationTextClient::ONCursorPositionChanged()
{
    QTextEdit *edit = ui->textEdit;
    if (updating || edit->document()->isEmpty())
        return;
    updating = true;

    const QString family = edit->fontFamily();
    const QString wanted = family.isEmpty() ? (node ? node->GetSystemFontName() : QString()) : family;
    const int familyIndex = wanted.isEmpty() ? -1 : findExactText(ui->fontComboBox, wanted);
    if (familyIndex >= 0)
        ui->fontComboBox->setCurrentIndex(familyIndex);

    const qreal size = edit->fontPointSize();
    if (size < MinimumPointSize)
        edit->setFontPointSize(MinimumPointSize);
    else
        ui->fontsize->setCurrentIndex(int(size) - MinimumPointSize);

    const QColor color = edit->textColor();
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
    if (updating)
        return;
    ui->textEdit->setFontFamily(name);
}

void RAnimationTextClient::ONFontSizeChanged(int index)
{
    if (updating)
        return;
    ui->textEdit->setFontPointSize(index + MinimumPointSize);
}

void RAnimationTextClient::ONFontStyleChanged()
{
    if (updating)
        return;
    QTextEdit *edit = ui->textEdit;
    const QObject *button = sender();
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
    const QColor color = PickColor(ui->textEdit->textColor());
    if (!color.isValid())
        return;
    textColor = color;
    ui->textEdit->selectAll();
    ui->textEdit->setTextColor(color);
    SetColorButtonIcon(color);
}

void RAnimationTextClient::ResetTypingFormat()
{
    QTextEdit *edit = ui->textEdit;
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
