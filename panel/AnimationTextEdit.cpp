#include "AnimationTextEdit.h"

#include <QMimeData>

namespace Ro::RNodeAnimationText {

AnimationTextEdit::AnimationTextEdit(QWidget *parent)
    : QTextEdit(parent)
{}

AnimationTextEdit::~AnimationTextEdit() = default;

void AnimationTextEdit::insertFromMimeData(const QMimeData *source)
{
    // A scratch editor turns the plain text into markup that carries our own typing family and
    // background. The text goes in as plain text even when it looks like markup: a pasted "<b>x</b>"
    // stays those eight characters.
    QTextEdit scratch;
    scratch.setFont(font());
    scratch.setFontFamily(fontFamily());
    scratch.setTextBackgroundColor(textBackgroundColor());
    scratch.setPlainText(source->text());

    QMimeData markup;
    markup.setHtml(scratch.toHtml());
    QTextEdit::insertFromMimeData(&markup);
}

} // namespace Ro::RNodeAnimationText
