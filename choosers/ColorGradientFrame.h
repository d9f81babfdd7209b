#pragma once

#include <QFrame>
#include <QPointer>

class QPushButton;
class QVBoxLayout;

namespace Ro::RNodeAnimationText {

class RAnimationTextNode;

// The popup offering the three rainbow gradients of the fill: linear, circular and verbatim
// (conical). A click writes "ColorGradient" into the node and closes the popup.
class ColorGradientFrame : public QFrame
{
    Q_OBJECT

public:
    static const QColor HighlightColour; ///< (96, 157, 255)

    explicit ColorGradientFrame(QWidget *parent = nullptr);
    ~ColorGradientFrame() override;

    /// Binds the popup to \a node and highlights its current gradient.
    void SetNode(RAnimationTextNode *node);

    QPushButton *Button(int option) const;

public slots:
    void ChangeOption1();
    void ChangeOption2();
    void ChangeOption3();

protected:
    /// Shows the button texts in the new language when the application's language changes.
    void changeEvent(QEvent *event) override;

private:
    void ApplyTexts();
    void Choose(int value);
    void Highlight(int value);

    QPushButton *linearButton;
    QPushButton *circularButton;
    QPushButton *verbatimButton;
    QVBoxLayout *layout;
    QPointer<RAnimationTextNode> node;
};

} // namespace Ro::RNodeAnimationText
