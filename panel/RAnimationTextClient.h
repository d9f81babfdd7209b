#pragma once

#include <IAnimationItemSettings.h>
#include <INodeClient.h>

#include <QColor>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVector>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <utility>

namespace Ro::RNodeAnimationText {

class AnimationEffectOptions;
class AnimationTextClientForm;
class ColorGradientFrame;
class RAnimationTextNode;
class animation_check_fill_image;

// The property panel of Animation nodes: one per process, bound by the editor to the selected node.
// Every user change is written straight into the node's attributes, followed by the node's
// ReDrawImage() so that its preview replays. After each change of the text or its formatting the
// panel recomputes "Text", "HtmlString" and the per-character lists the engine plays from.
class RAnimationTextClient : public QWidget, public INodeClient
{
    Q_OBJECT
    Q_INTERFACES(INodeClient)

public:
    /// Answers a colour dialog: the colour chosen from \a initial, or an invalid colour on cancel.
    using ColorPicker = std::function<QColor(const QColor &initial, QWidget *parent)>;

    explicit RAnimationTextClient(QWidget *parent = nullptr);
    ~RAnimationTextClient() override;

    // INodeClient
    QWidget *Widget() override;
    void SetNode(Ro::RNode *node) override;
    void Apply() override;

    /// The entrance effect and neon background names in the current language, in index order.
    const QVector<QString> &EffectNames() const { return effectNames; }
    const QVector<QString> &NeonNames() const { return neonNames; }

    /// Replaces the modal colour dialog of the stroke and text colour buttons (for tests).
    void SetColorPicker(ColorPicker picker);

    /// The Animation node the panel edits now, or null.
    RAnimationTextNode *BoundNode() const;
    /// Types \a text into the editor for \a item as a user types it: the spacing, the rich text,
    /// the family, the size (\a chooseSize's when the text gives none), the styles, the plain
    /// text, the colour. The panel edits \a item meanwhile, and then the item it edited before.
    IAnimationItemSettings::TextResult TypeText(RAnimationTextNode *item,
                                                const IAnimationItemSettings::Text &text,
                                                const IAnimationItemSettings::SizeChooser &chooseSize);
    /// Sets the whole text to \a points as the size box does, keeping the cursor and selection;
    /// false outside the size list.
    bool SetWholeTextSize(int points);
    /// Puts the text cursor at the end of the text, where typing goes on.
    void ShowTextEnd();
    /// Shows the bound node's settings again in the controls that are not the text's, after they
    /// were written past the panel.
    void ShowStored();
    /// Tool tips of the effects and motions (IAnimationItemSettings::SetChoiceHints).
    void SetChoiceHints(const QStringList &effectTips, const QStringList &motionTips);
    /// Called with the bound node whenever the user picks a size in the size box.
    void SetSizePickedHandler(std::function<void(Ro::RNode *item)> handler);

    /// The family a new node starts with: the one a new font box shows first, which the panel
    /// offers first; in a process without widgets, the font database's general family.
    static QString DefaultFontFamily();

public slots:
    void Translate();

private slots:
    void ONContinueEffects();
    void ONContinueStyle(int index);
    void ONContinueSpeed(int index);
    void ONCheckDazzle();
    void ONCheckColorGradient();
    void ONCheckPictureFills();
    void ONCheckShadowEffect();
    void ONTextShadowBox(int index);
    void ONCheckNeonBg();
    void ONNeonBox();
    void ONSetNeontext(int t_index);
    void ONFillImage();
    void ONColorGradient();
    void ONCheckEffectStyle();
    void ONCursorPositionChanged();
    void ONTextEditChanged();
    void ONAnimationEffects();
    void ONEffectChanged(int index);
    void ONPlayTimesChangde(int value);
    void ONPlaySPeedChanged(int index);
    void ONFontNameChanged(QString name);
    void ONFontStyleChanged();
    void ONFontSizeChanged(int index);
    void ONHollowChanged();
    void ONStrokeChanged();
    void ONChoseStrokeColor();
    void ONTextColorChanged();
    void ONStayTimeChanged(int value);
    void OnSetInterval();
    void DelayTimer();
    /// An alignment button was clicked: \a align is the "TextAlign" it stands for.
    void ONTextAlignChanged(int align);

private:
    // The effect and neon choosers: cells of 74 x 42 pixels, five to a row.
    static constexpr int ChooserColumns = 5;
    static constexpr QSize ChooserCell{74, 42};
    /// The global position just below \a widget's bottom-left corner, where its popup opens.
    static QPoint BelowOf(const QWidget *widget);
    static void DiscardChooser(AnimationEffectOptions *&chooser);

    void ConnectControls();
    /// Recomputes the per-character lists, "Text" and "HtmlString"; returns the widths written.
    QVector<int> UpdateTextAttributes();
    void ResetTypingFormat();
    void SetColorButtonIcon(const QColor &color);
    /// Checks the radio button of the mode and enables the controls that belong to it.
    void ShowEffectMode(bool entranceEffect);
    void ShowStrokeColor(const QColor &color);
    /// The name of entrance effect \a effect on check_effect_button; no change outside the list.
    void ShowEffectName(int effect);
    /// The name of neon number \a number (1..48, 0 as 1) on neon_box; no change otherwise.
    void ShowNeonName(int number);
    /// Enables the gradient and picture choices while the fill effects are on.
    void ShowFillChoices();
    /// Enables the option button of the gradient fill, or that of the picture fill.
    void ShowFillOptionButtons(bool gradient);
    /// The handler of the plain control named \a control: writes the attribute its binding names
    /// from \a value (ControlBindings), unless no node is bound or the binding keeps quiet while
    /// the panel loads; true when it wrote.
    bool WriteBound(const char *control, int value);
    /// Plain writes of one change: the attributes, then one ReDrawImage() of the node.
    void WriteAttributes(std::initializer_list<std::pair<const char *, int>> values);
    /// Switches between entrance effect and continuous motion: a file-clearing write of
    /// "EffectType" and the controls of the mode.
    void ChangeEffectMode(bool entranceEffect);
    QColor PickColor(const QColor &initial);
    IAnimationItemSettings::TextResult Type(const IAnimationItemSettings::Text &text,
                                            const IAnimationItemSettings::SizeChooser &chooseSize);

    AnimationTextClientForm *ui;
    QPointer<RAnimationTextNode> node;
    bool updating = false;
    QColor textColor;
    animation_check_fill_image *fillImageChooser = nullptr;
    AnimationEffectOptions *effectChooser = nullptr;
    AnimationEffectOptions *neonChooser = nullptr;
    ColorGradientFrame *gradientChooser = nullptr;
    QVector<QString> effectNames;
    QVector<QString> neonNames;
    QTimer intervalTimer;
    ColorPicker colorPicker;
    QPixmap colorButtonPicture;
    std::function<void(Ro::RNode *item)> sizePicked;
    QStringList effectHints;
};

} // namespace Ro::RNodeAnimationText
