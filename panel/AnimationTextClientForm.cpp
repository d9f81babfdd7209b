#include "AnimationTextClientForm.h"

#include "AnimationTextEdit.h"
#include "CharacterRecords.h"
#include "EffectTable.h"
#include "PanelObjectNames.h"
#include "StoredValues.h"

#include <CustomFontComboBox.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QSpinBox>
#include <QToolButton>

#include <initializer_list>
#include <utility>

namespace Ro::RNodeAnimationText {

namespace {

constexpr int Unlimited = QWIDGETSIZE_MAX;
// The font sizes offered: the smallest size of the records up to 100 points.
constexpr int MaximumPointSize = 100;
// The font bar's columns: the ten controls of its second row and the free column after them.
constexpr int FontBarColumns = 11;
// The first row's alignment buttons start over the interval's label.
constexpr int AlignColumn = 8;

template<typename T>
T *named(T *object, const char *name)
{
    object->setObjectName(QLatin1String(name));
    return object;
}

void setMaximumWidth(QWidget *widget, int width)
{
    widget->setMaximumSize(QSize(width, Unlimited));
}

// The font bar's style buttons: flat, icon only.
void setUpStyleButton(QToolButton *button, const char *icon)
{
    setMaximumWidth(button, 23);
    button->setStyleSheet(QStringLiteral("border-style: flat"));
    button->setIcon(QIcon(QLatin1String(icon)));
}

// The icon of an alignment button: four lines of text of different lengths, set as \a align
// (TextAlign) sets them. Drawn here so that it needs no picture file and shows the same in every
// style.
QIcon alignIcon(int align)
{
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    const int lengths[] = {14, 9, 12, 7};
    for (int line = 0; line < 4; ++line) {
        const int length = lengths[line];
        const int left = align == TextAlign::Left    ? 1
                         : align == TextAlign::Right ? 15 - length
                                                     : (16 - length) / 2;
        painter.fillRect(left, 2 + line * 3, length, 2, QColor(80, 80, 80));
    }
    painter.end();
    return QIcon(picture);
}

} // namespace

void AnimationTextClientForm::Build(QWidget *panel)
{
    panel->setObjectName(QLatin1String(PanelObjectName::Panel));
    panel->resize(727, 762);
    panel->setMaximumSize(QSize(Unlimited, Unlimited));
    // The size limits below are made for an 8-point dialog font; with the larger defaults of some
    // desktops the labels would be cut.
    QFont font = panel->font();
    font.setPointSizeF(7.5);
    panel->setFont(font);

    gridLayout_7 = named(new QGridLayout(panel), PanelObjectName::GridLayout7);

    // Effects: entrance effect or continuous motion, with their timing.
    effects = named(new QGroupBox(panel), PanelObjectName::Effects);
    gridLayout = named(new QGridLayout(effects), PanelObjectName::GridLayout);
    animation_effects = named(new QRadioButton(effects), PanelObjectName::AnimationEffects);
    setMaximumWidth(animation_effects, 120);
    gridLayout->addWidget(animation_effects, 0, 0);
    label_5 = named(new QLabel(effects), PanelObjectName::Label5);
    setMaximumWidth(label_5, 50);
    label_5->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    gridLayout->addWidget(label_5, 0, 2);
    animation_speed = named(new QComboBox(effects), PanelObjectName::AnimationSpeed);
    gridLayout->addWidget(animation_speed, 0, 3);
    continue_effects = named(new QRadioButton(effects), PanelObjectName::ContinueEffects);
    gridLayout->addWidget(continue_effects, 2, 0);
    continue_effects_box = named(new QComboBox(effects), PanelObjectName::ContinueEffectsBox);
    gridLayout->addWidget(continue_effects_box, 2, 1);
    label = named(new QLabel(effects), PanelObjectName::Label);
    label->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    gridLayout->addWidget(label, 2, 2);
    continue_speed = named(new QComboBox(effects), PanelObjectName::ContinueSpeed);
    gridLayout->addWidget(continue_speed, 2, 3);
    label_3 = named(new QLabel(effects), PanelObjectName::Label3);
    setMaximumWidth(label_3, 120);
    label_3->setAlignment(Qt::AlignCenter);
    gridLayout->addWidget(label_3, 3, 0);
    playtimes = named(new QSpinBox(effects), PanelObjectName::Playtimes);
    playtimes->setMinimum(1);
    playtimes->setMaximum(99);
    gridLayout->addWidget(playtimes, 3, 1);
    label_4 = named(new QLabel(effects), PanelObjectName::Label4);
    label_4->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    gridLayout->addWidget(label_4, 3, 2);
    staytime = named(new QSpinBox(effects), PanelObjectName::Staytime);
    staytime->setMinimum(0);
    staytime->setMaximum(1000);
    staytime->setValue(50);
    gridLayout->addWidget(staytime, 3, 3);
    label_2 = named(new QLabel(effects), PanelObjectName::Label2);
    gridLayout->addWidget(label_2, 3, 4);
    check_effect_button = named(new QPushButton(effects), PanelObjectName::CheckEffectButton);
    gridLayout->addWidget(check_effect_button, 0, 1);
    gridLayout_7->addWidget(effects, 0, 0);

    // Style: fills and neon background.
    style = named(new QGroupBox(panel), PanelObjectName::Style);
    gridLayout_4 = named(new QGridLayout(style), PanelObjectName::GridLayout4);
    check_dazzle = named(new QCheckBox(style), PanelObjectName::CheckDazzle);
    check_dazzle->setEnabled(true);
    setMaximumWidth(check_dazzle, 120);
    gridLayout_4->addWidget(check_dazzle, 0, 0);
    gridLayout_2 = named(new QGridLayout, PanelObjectName::GridLayout2);
    check_color_gradient = named(new QRadioButton(style), PanelObjectName::CheckColorGradient);
    check_color_gradient->setMaximumSize(QSize(107, 16));
    gridLayout_2->addWidget(check_color_gradient, 0, 0);
    color_gradient_button = named(new QPushButton(style), PanelObjectName::ColorGradientButton);
    color_gradient_button->setMaximumSize(QSize(30, 23));
    color_gradient_button->setFlat(false);
    color_gradient_button->setIcon(QIcon(QStringLiteral(":/images/down123.png")));
    gridLayout_2->addWidget(color_gradient_button, 0, 1);
    horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    gridLayout_2->addItem(horizontalSpacer, 0, 2);
    // The two fills share the first row with the dazzle switch; the neon background and the shadow
    // take a row each, so that the group stays narrow enough for the editor's dock.
    gridLayout_4->addLayout(gridLayout_2, 0, 1);
    gridLayout_3 = named(new QGridLayout, PanelObjectName::GridLayout3);
    check_picture_fills = named(new QRadioButton(style), PanelObjectName::CheckPictureFills);
    check_picture_fills->setMaximumSize(QSize(101, 16));
    gridLayout_3->addWidget(check_picture_fills, 0, 0);
    fill_picture_button = named(new QPushButton(style), PanelObjectName::FillPictureButton);
    fill_picture_button->setMaximumSize(QSize(30, 23));
    fill_picture_button->setFlat(false);
    fill_picture_button->setIcon(QIcon(QStringLiteral(":/images/down123.png")));
    gridLayout_3->addWidget(fill_picture_button, 0, 1);
    horizontalSpacer_2 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    gridLayout_3->addItem(horizontalSpacer_2, 0, 2);
    gridLayout_4->addLayout(gridLayout_3, 0, 2);
    check_neon_bg = named(new QCheckBox(style), PanelObjectName::CheckNeonBg);
    setMaximumWidth(check_neon_bg, 120);
    gridLayout_4->addWidget(check_neon_bg, 1, 0);
    neon_box = named(new QPushButton(style), PanelObjectName::NeonBox);
    gridLayout_4->addWidget(neon_box, 1, 1, 1, 2);
    // The shadow: switched on here, its style chosen beside it.
    check_shadow_effect = named(new QCheckBox(style), PanelObjectName::CheckShadowEffect);
    gridLayout_4->addWidget(check_shadow_effect, 2, 0);
    text_shadow_box = named(new QComboBox(style), PanelObjectName::TextShadowBox);
    gridLayout_4->addWidget(text_shadow_box, 2, 1, 1, 2);
    gridLayout_7->addWidget(style, 1, 0);

    // Text: the font bar over the editor. The bar has two rows: the font box alone beside its label,
    // which it spans to the end, and the size and style controls under it, packed to the start. In
    // one row the bar would be wider than the editor's dock.
    groupBox = named(new QGroupBox(panel), PanelObjectName::GroupBox);
    gridLayout_6 = named(new QGridLayout(groupBox), PanelObjectName::GridLayout6);
    gridLayout_5 = named(new QGridLayout, PanelObjectName::GridLayout5);
    label_8 = named(new QLabel(groupBox), PanelObjectName::Label8);
    setMaximumWidth(label_8, 50);
    gridLayout_5->addWidget(label_8, 0, 0);
    fontComboBox = named(new Ro::CustomFontComboBox(groupBox), PanelObjectName::FontComboBox);
    fontComboBox->setEnabled(true);
    setMaximumWidth(fontComboBox, 99999);
    gridLayout_5->addWidget(fontComboBox, 0, 1, 1, AlignColumn - 1);
    // The alignment buttons end the first row, over the interval's columns, which are wider than
    // they need: the bar keeps its width.
    alignLayout = named(new QHBoxLayout, PanelObjectName::AlignLayout);
    alignLayout->setSpacing(1);
    alignGroup = new QButtonGroup(groupBox);
    alignGroup->setExclusive(true);
    const std::pair<QToolButton **, const char *> alignButtons[] = {
        {&alignLeftButton, PanelObjectName::AlignLeftButton},
        {&alignCenterButton, PanelObjectName::AlignCenterButton},
        {&alignRightButton, PanelObjectName::AlignRightButton}};
    for (int align = TextAlign::Left; align <= TextAlign::Right; ++align) {
        QToolButton *button = named(new QToolButton(groupBox), alignButtons[align].second);
        *alignButtons[align].first = button;
        // No width limit: a raised button needs a pixel more than the style buttons' 23.
        button->setCheckable(true);
        button->setAutoRaise(true);
        button->setIcon(alignIcon(align));
        alignGroup->addButton(button, align);
        alignLayout->addWidget(button);
    }
    alignLeftButton->setChecked(true);
    alignLayout->addStretch(1);
    gridLayout_5->addLayout(alignLayout, 0, AlignColumn, 1, FontBarColumns - AlignColumn);
    fontsize = named(new QComboBox(groupBox), PanelObjectName::Fontsize);
    setMaximumWidth(fontsize, 50);
    gridLayout_5->addWidget(fontsize, 1, 0);
    Bold = named(new QToolButton(groupBox), PanelObjectName::Bold);
    setUpStyleButton(Bold, ":/images/textbold.png");
    gridLayout_5->addWidget(Bold, 1, 1);
    Italic = named(new QToolButton(groupBox), PanelObjectName::Italic);
    setUpStyleButton(Italic, ":/images/textitalic.png");
    gridLayout_5->addWidget(Italic, 1, 2);
    underline = named(new QToolButton(groupBox), PanelObjectName::Underline);
    setUpStyleButton(underline, ":/images/textunder.png");
    gridLayout_5->addWidget(underline, 1, 3);
    setTextColor = named(new QPushButton(groupBox), PanelObjectName::SetTextColor);
    // The colour buttons and the stroke switch keep the width their style and text need: a limit
    // below it cut their frames and the translated labels.
    gridLayout_5->addWidget(setTextColor, 1, 4);
    Hollow = named(new QCheckBox(groupBox), PanelObjectName::Hollow);
    // The box sits close to its label, which keeps the bar's second row short.
    Hollow->setStyleSheet(QStringLiteral("QCheckBox { spacing: 2px; }"));
    gridLayout_5->addWidget(Hollow, 1, 5);
    Stroke = named(new QCheckBox(groupBox), PanelObjectName::Stroke);
    gridLayout_5->addWidget(Stroke, 1, 6);
    StrokeColor = named(new QPushButton(groupBox), PanelObjectName::StrokeColor);
    gridLayout_5->addWidget(StrokeColor, 1, 7);
    interval_space = named(new QSpinBox(groupBox), PanelObjectName::IntervalSpace);
    // Only the height is limited: a width below the one its style asks for cut the number.
    interval_space->setMaximumHeight(20);
    interval_space->setMinimum(-99);
    interval_space->setMaximum(99);
    gridLayout_5->addWidget(interval_space, 1, 9);
    interval_label = named(new QLabel(groupBox), PanelObjectName::IntervalLabel);
    interval_label->setMinimumSize(QSize(54, 0));
    setMaximumWidth(interval_label, 54);
    gridLayout_5->addWidget(interval_label, 1, 8);
    // The last column, empty under the font box, takes the width the controls leave: the font box
    // grows into it and the controls keep their own widths.
    gridLayout_5->setColumnStretch(FontBarColumns - 1, 1);
    gridLayout_6->addLayout(gridLayout_5, 0, 0);
    textEdit = named(new AnimationTextEdit(groupBox), PanelObjectName::TextEdit);
    textEdit->setStyleSheet(QString());
    // Text without a size of its own shows, and is measured, at the smallest size offered: 9 points.
    font.setPointSize(9);
    textEdit->setFont(font);
    gridLayout_6->addWidget(textEdit, 1, 0);
    gridLayout_7->addWidget(groupBox, 2, 0);

    // Numbers show in Western digits in every language, as the controller and the program files
    // have them; the panel's other texts follow the language.
    for (QWidget *numbers : std::initializer_list<QWidget *>{animation_speed, continue_speed, playtimes,
                                                             staytime, fontsize, interval_space})
        numbers->setLocale(QLocale::c());

    FillChoices();
    ApplyTexts(panel);
}

void AnimationTextClientForm::FillChoices()
{
    const QStringList speeds = {QStringLiteral("1/5"), QStringLiteral("1/4"), QStringLiteral("1/3"),
                                QStringLiteral("1/2"), QStringLiteral("1"),   QStringLiteral("2"),
                                QStringLiteral("3"),   QStringLiteral("4"),   QStringLiteral("5")};
    for (QComboBox *box : {animation_speed, continue_speed}) {
        box->addItems(speeds);
        box->setCurrentIndex(Speed::Normal - 1);
    }

    QStringList sizes;
    for (int size = CharacterRecords::MinimumPointSize; size <= MaximumPointSize; ++size)
        sizes << QString::number(size);
    fontsize->addItems(sizes);
    fontsize->setCurrentIndex(0);

    // Typed text shows white on black, as on the screen.
    QPalette palette = textEdit->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Text, Qt::white);
        palette.setColor(group, QPalette::Base, Qt::black);
    }
    textEdit->setPalette(palette);
}

void AnimationTextClientForm::ApplyTexts(QWidget *panel)
{
    panel->setWindowTitle(QString());

    effects->setTitle(QCoreApplication::translate("animationtext_client", "Effects"));
    animation_effects->setToolTip(QCoreApplication::translate("animationtext_client", "Select animation."));
    animation_effects->setText(QCoreApplication::translate("animationtext_client", "Animation Effects"));
    label_5->setText(QCoreApplication::translate("animationtext_client", "Speed"));
    animation_speed->setToolTip(QCoreApplication::translate("animationtext_client", "Animation speed."));
    continue_effects->setToolTip(
        QCoreApplication::translate("animationtext_client", "Select continuous motion."));
    continue_effects->setText(QCoreApplication::translate("animationtext_client", "Continuous Motion"));
    // The rebuilt lists keep their current item: the shown motion stays the node's.
    const int motion = continue_effects_box->currentIndex();
    continue_effects_box->clear();
    QStringList motions;
    for (int style = 0; style < EffectTable::MotionCount; ++style)
        motions << QCoreApplication::translate(EffectTable::MotionNameContext,
                                               EffectTable::Motion(style)->name);
    continue_effects_box->insertItems(0, motions);
    if (motion >= 0)
        continue_effects_box->setCurrentIndex(motion);
    continue_effects_box->setToolTip(
        QCoreApplication::translate("animationtext_client", "Continuously move the option box."));
    label->setText(QCoreApplication::translate("animationtext_client", "Speed"));
    continue_speed->setToolTip(QCoreApplication::translate("animationtext_client", "Continuous speed."));
    label_3->setText(QCoreApplication::translate("animationtext_client", "Play Times"));
    playtimes->setToolTip(QCoreApplication::translate("animationtext_client", "Play count."));
    label_4->setText(QCoreApplication::translate("animationtext_client", "Hold"));
    staytime->setToolTip(
        QCoreApplication::translate("animationtext_client", "Residence time of static text,Units are 0.1s."));
    label_2->setText(QCoreApplication::translate("animationtext_client", "0.1s"));
    check_effect_button->setText(QString());

    style->setTitle(QCoreApplication::translate("animationtext_client", "Style"));
    check_dazzle->setToolTip(
        QCoreApplication::translate("animationtext_client", "Select the text fill effects."));
    check_dazzle->setText(QCoreApplication::translate("animationtext_client", "Dazzle"));
    check_color_gradient->setToolTip(
        QCoreApplication::translate("animationtext_client", "Select a gradient fill effect."));
    check_color_gradient->setText(QCoreApplication::translate("animationtext_client", "Color Gradient"));
    color_gradient_button->setToolTip(
        QCoreApplication::translate("animationtext_client", "Gradient options box."));
    color_gradient_button->setText(QString());
    check_picture_fills->setToolTip(
        QCoreApplication::translate("animationtext_client", "Select a picture fill effects."));
    check_picture_fills->setText(QCoreApplication::translate("animationtext_client", "Picture Fills"));
    fill_picture_button->setToolTip(
        QCoreApplication::translate("animationtext_client", "Picture fill options box."));
    fill_picture_button->setText(QString());
    check_neon_bg->setToolTip(
        QCoreApplication::translate("animationtext_client", "Choose neon backgrounds."));
    check_neon_bg->setText(QCoreApplication::translate("animationtext_client", "Neon Backgrounds"));
    neon_box->setText(QString());
    check_shadow_effect->setText(QCoreApplication::translate("animationtext_client", "Text Projection"));
    check_shadow_effect->setToolTip(
        QCoreApplication::translate("animationtext_client", "Draw a shadow under the text."));
    text_shadow_box->setToolTip(QCoreApplication::translate("animationtext_client", "Shadow style."));
    const int shadow = text_shadow_box->currentIndex();
    text_shadow_box->clear();
    text_shadow_box->insertItems(0,
                                 {QCoreApplication::translate("animationtext_client", "Parallel Projection"),
                                  QCoreApplication::translate("animationtext_client", "Ahead Shadow"),
                                  QCoreApplication::translate("animationtext_client", "Back shadow"),
                                  QCoreApplication::translate("animationtext_client", "Stereo Effect"),
                                  QCoreApplication::translate("animationtext_client", "Reflection")});
    if (shadow >= 0)
        text_shadow_box->setCurrentIndex(shadow);

    groupBox->setTitle(QCoreApplication::translate("animationtext_client", "Text"));
    label_8->setText(QCoreApplication::translate("animationtext_client", "Font"));
    Bold->setText(QString());
    Italic->setText(QString());
    underline->setText(QString());
    setTextColor->setText(QString());
    Hollow->setText(QCoreApplication::translate("animationtext_client", "Hollow"));
    Stroke->setText(QCoreApplication::translate("animationtext_client", "Stroke"));
    Stroke->setToolTip(
        QCoreApplication::translate("animationtext_client", "Outline the letters in the stroke colour."));
    StrokeColor->setText(QString());
    StrokeColor->setToolTip(QCoreApplication::translate("animationtext_client", "Stroke colour."));
    interval_label->setText(QCoreApplication::translate("animationtext_client", "Interval"));
    interval_space->setToolTip(
        QCoreApplication::translate("animationtext_client", "Change the spacing of the font on the screen."));
    // The display controller's files are laid out left-aligned: the tips say where alignment shows.
    const QString alignNote = QCoreApplication::translate(
        "animationtext_client", "The files exported for the display controller carry the left-aligned layout "
                                "only: the alignment plays in this program's renderer, player, editor and "
                                "on live signs.");
    alignLeftButton->setToolTip(QCoreApplication::translate("animationtext_client", "Align the text left.") +
                                QLatin1Char('\n') + alignNote);
    alignCenterButton->setToolTip(QCoreApplication::translate("animationtext_client", "Centre the text.") +
                                  QLatin1Char('\n') + alignNote);
    alignRightButton->setToolTip(
        QCoreApplication::translate("animationtext_client", "Align the text right.") + QLatin1Char('\n') +
        alignNote);
}

} // namespace Ro::RNodeAnimationText
