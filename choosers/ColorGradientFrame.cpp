/*
 * Implements the gradient-mode popup as three flat buttons stacked in a vertical layout. Each
 * clicked slot passes its option to Choose: 0 for linear, 1 for circular, 2 for verbatim. Choose
 * writes that option to the node's ColorGradient attribute, emits the node's redraw signal,
 * highlights the chosen button and closes the popup. SetNode highlights the node's stored value.
 * The button texts are set at construction and again on every language change.
 */
#include "ColorGradientFrame.h"

#include "AttributeKeys.h"
#include "RAnimationTextNode.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace Ro::RNodeAnimationText {

const QColor ColorGradientFrame::HighlightColour(96, 157, 255);

ColorGradientFrame::ColorGradientFrame(QWidget *parent)
    : QFrame(parent)
    , linearButton(new QPushButton)
    , circularButton(new QPushButton)
    , verbatimButton(new QPushButton)
    , layout(new QVBoxLayout)
{
    ApplyTexts();
    setWindowFlags(Qt::Popup);
    setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
    // Auto-fill lets the palette that Highlight gives a flat button show as its background.
    for (QPushButton *button : {linearButton, circularButton, verbatimButton}) {
        button->setFlat(true);
        button->setAutoFillBackground(true);
        layout->addWidget(button, 0);
    }
    layout->setContentsMargins(0, 0, 0, 0);
    setLayout(layout);
    connect(linearButton, &QPushButton::clicked, this, &ColorGradientFrame::ChangeOption1);
    connect(circularButton, &QPushButton::clicked, this, &ColorGradientFrame::ChangeOption2);
    connect(verbatimButton, &QPushButton::clicked, this, &ColorGradientFrame::ChangeOption3);
}

ColorGradientFrame::~ColorGradientFrame() = default;

// The class's own context, spelt out: lupdate cannot place a class of a nested namespace.
void ColorGradientFrame::ApplyTexts()
{
    linearButton->setText(
        QCoreApplication::translate("Ro::RNodeAnimationText::ColorGradientFrame", "Linear Gradients"));
    circularButton->setText(
        QCoreApplication::translate("Ro::RNodeAnimationText::ColorGradientFrame", "Circular Gradients"));
    verbatimButton->setText(
        QCoreApplication::translate("Ro::RNodeAnimationText::ColorGradientFrame", "Verbatim Gradient"));
}

void ColorGradientFrame::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ApplyTexts();
    QFrame::changeEvent(event);
}

// Maps option 0, 1 or 2 to its button and anything else to null. Highlight only calls it after
// checking the range.
QPushButton *ColorGradientFrame::Button(int option) const
{
    switch (option) {
    case 0:
        return linearButton;
    case 1:
        return circularButton;
    case 2:
        return verbatimButton;
    default:
        return nullptr;
    }
}

void ColorGradientFrame::SetNode(RAnimationTextNode *node)
{
    this->node = node;
    if (node)
        Highlight(node->GetAttributeToInt(Attr::ColorGradient));
}

void ColorGradientFrame::ChangeOption1()
{
    Choose(0);
}

void ColorGradientFrame::ChangeOption2()
{
    Choose(1);
}

void ColorGradientFrame::ChangeOption3()
{
    Choose(2);
}

void ColorGradientFrame::Choose(int value)
{
    if (!node)
        return;
    // The attribute is written before the redraw signal is emitted, so receivers of ReDrawImage
    // see the new mode. With no node set, Choose returns early and the popup stays open.
    node->SetAttribute(Attr::ColorGradient, value, false);
    emit node->ReDrawImage();
    Highlight(value);
    close();
}

void ColorGradientFrame::Highlight(int value)
{
    // A value outside 0..2 (a damaged program) leaves the buttons as they are.
    if (value < 0 || value > 2)
        return;
    for (int option = 0; option < 3; ++option)
        Button(option)->setPalette(option == value ? QPalette(HighlightColour) : QPalette(Qt::white));
}

} // namespace Ro::RNodeAnimationText
