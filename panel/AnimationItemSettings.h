#pragma once

#include <IAnimationItemSettings.h>

namespace Ro::RNodeAnimationText {

class RAnimationTextClient;
class RAnimationTextNode;

// The plug-in's answers to programs that set items up and ask how they play
// (IAnimationItemSettings). The plain settings are written through ControlBindings, the table the
// panel's own handlers write through, and the text is typed into the panel's editor, so that an
// item set up here stores what the panel stores. The plug-in's root object derives from it and
// supplies the panel; it keeps no state of its own.
class AnimationItemSettings : public IAnimationItemSettings
{
public:
    int Version() const override;

    bool SetEntranceEffect(Ro::RNode *item, int effect) override;
    bool SetContinuousMotion(Ro::RNode *item, int style) override;
    bool SetSpeed(Ro::RNode *item, int choice) override;
    bool SetHoldTime(Ro::RNode *item, int tenths) override;
    bool SetPlayTimes(Ro::RNode *item, int times) override;
    bool SetFillEffects(Ro::RNode *item, bool on) override;
    bool SetGradientFill(Ro::RNode *item, int kind) override;
    bool SetPictureFill(Ro::RNode *item, const QString &picture) override;
    bool SetHollow(Ro::RNode *item, bool on) override;
    bool SetStroke(Ro::RNode *item, const QColor &color) override;
    bool SetShadow(Ro::RNode *item, int style) override;
    bool SetNeon(Ro::RNode *item, int number) override;
    bool SetTextAlign(Ro::RNode *item, int align) override;
    int TextAlignOf(Ro::RNode *item) const override;
    TextResult SetText(Ro::RNode *item, const Text &text, const SizeChooser &chooseSize) override;
    bool SetPointSize(Ro::RNode *item, int points) override;
    void OnSizePicked(const std::function<void(Ro::RNode *item)> &handler) override;
    void ShowTextEnd(Ro::RNode *item) override;
    void SetChoiceHints(const QStringList &effectTips, const QStringList &motionTips) override;

    QVector<int> PageStarts(const QVector<int> &widths, int areaWidth, int effect) const override;
    QVector<int> PageStartsOf(Ro::RNode *item) const override;
    QPair<double, double> EntranceReach(int effect, const Letter &letter, int lineHeight,
                                        int areaHeight) const override;
    QPair<double, double> MotionReach(int style, const Letter &letter, int lineHeight,
                                      int areaHeight) const override;

protected:
    /// The process's one property panel; when there is none yet, a new one if \a make, else null.
    virtual RAnimationTextClient *Panel(bool make) = 0;

private:
    /// Writes \a value of the control named \a control as its handler writes it, when that changes
    /// what is stored; shows it in the panel when the panel edits \a node.
    bool WriteControl(RAnimationTextNode *node, const char *control, int value, int low, int high);
    /// The play mode: a file-clearing write of "EffectType" when it changes.
    void WriteMode(RAnimationTextNode *node, bool entrance);
    /// Shows what was written in the panel when it edits \a node.
    void Show(RAnimationTextNode *node);
};

} // namespace Ro::RNodeAnimationText
