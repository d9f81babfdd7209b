#pragma once

class QCheckBox;
class QComboBox;
class QGridLayout;
class QButtonGroup;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpacerItem;
class QSpinBox;
class QToolButton;
class QWidget;

namespace Ro {
class CustomFontComboBox;
}

namespace Ro::RNodeAnimationText {

class AnimationTextEdit;

// The property panel's form, built in code: the widgets and layouts of the panel with their object
// names, cells, ranges, size limits, icons and translatable texts. The widgets are children of the
// panel; the form only holds the pointers.
class AnimationTextClientForm
{
public:
    /// Creates every widget and layout on \a panel and applies the texts.
    void Build(QWidget *panel);
    /// (Re)applies the form texts in the current language, under the context "animationtext_client".
    void ApplyTexts(QWidget *panel);
    /// The items of the speed and font size boxes, and the editor's white-on-black palette.
    void FillChoices();

    QGridLayout *gridLayout_7 = nullptr;
    QGroupBox *effects = nullptr;
    QGridLayout *gridLayout = nullptr;
    QRadioButton *animation_effects = nullptr;
    QLabel *label_5 = nullptr;
    QComboBox *animation_speed = nullptr;
    QRadioButton *continue_effects = nullptr;
    QComboBox *continue_effects_box = nullptr;
    QLabel *label = nullptr;
    QComboBox *continue_speed = nullptr;
    QLabel *label_3 = nullptr;
    QSpinBox *playtimes = nullptr;
    QLabel *label_4 = nullptr;
    QSpinBox *staytime = nullptr;
    QLabel *label_2 = nullptr;
    QPushButton *check_effect_button = nullptr;
    QGroupBox *style = nullptr;
    QGridLayout *gridLayout_4 = nullptr;
    QCheckBox *check_dazzle = nullptr;
    QGridLayout *gridLayout_2 = nullptr;
    QRadioButton *check_color_gradient = nullptr;
    QPushButton *color_gradient_button = nullptr;
    QSpacerItem *horizontalSpacer = nullptr;
    QGridLayout *gridLayout_3 = nullptr;
    QRadioButton *check_picture_fills = nullptr;
    QPushButton *fill_picture_button = nullptr;
    QSpacerItem *horizontalSpacer_2 = nullptr;
    QCheckBox *check_neon_bg = nullptr;
    QPushButton *neon_box = nullptr;
    QCheckBox *check_shadow_effect = nullptr;
    QComboBox *text_shadow_box = nullptr;
    QGroupBox *groupBox = nullptr;
    QGridLayout *gridLayout_6 = nullptr;
    QGridLayout *gridLayout_5 = nullptr;
    QLabel *label_8 = nullptr;
    Ro::CustomFontComboBox *fontComboBox = nullptr;
    QComboBox *fontsize = nullptr;
    QToolButton *Bold = nullptr;
    QToolButton *Italic = nullptr;
    QToolButton *underline = nullptr;
    QPushButton *setTextColor = nullptr;
    QCheckBox *Hollow = nullptr;
    QCheckBox *Stroke = nullptr;
    QPushButton *StrokeColor = nullptr;
    QSpinBox *interval_space = nullptr;
    QLabel *interval_label = nullptr;
    AnimationTextEdit *textEdit = nullptr;
    // Where the entrance effects rest each page's line, beside the font box: the group's ids are
    // the stored "TextAlign" numbers.
    QHBoxLayout *alignLayout = nullptr;
    QToolButton *alignLeftButton = nullptr;
    QToolButton *alignCenterButton = nullptr;
    QToolButton *alignRightButton = nullptr;
    QButtonGroup *alignGroup = nullptr;
};

} // namespace Ro::RNodeAnimationText
