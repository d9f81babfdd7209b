#pragma once

#include <QLabel>

class QMovie;

namespace Ro::RNodeAnimationText {

// One cell of the effect chooser: a small animated preview that shows its first frame, plays
// while the mouse is over it and reports its number when pressed.
class AnimationEffectItem : public QLabel
{
    Q_OBJECT

public:
    static const QColor ChosenColour; ///< (0, 85, 255)
    static const QColor HoverColour;  ///< (170, 170, 255)
    static const QColor NormalColour; ///< white

    AnimationEffectItem();
    ~AnimationEffectItem() override;

    /// Shows the preview \a pattern with "%1" replaced by \a number, stopped on its first frame.
    void SetMovie(const QString &pattern, int number);
    void SetSelected(int selected);
    int IsSelected() const { return selected; }
    int Number() const { return number; }
    QMovie *Movie() const { return movie; }
    /// Paints the cell's background.
    void SetBackground(const QColor &colour);

signals:
    void ChangeEffect(int number);

protected:
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    void enterEvent(QEnterEvent *event) override;
#else
    void enterEvent(QEvent *event) override;
#endif
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    int number = 0;
    int selected = 0;
    QMovie *movie;
    QString pattern;
};

} // namespace Ro::RNodeAnimationText
