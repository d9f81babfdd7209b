#include "AnimationTextEdit.h"

#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace Ro::RNodeAnimationText {

namespace {

bool isLineBreak(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

} // namespace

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

void AnimationTextEdit::RemoveRange(int start, int end)
{
    // Part of the edit that just happened, so that one undo step takes back both.
    QTextCursor cursor(document());
    cursor.joinPreviousEditBlock();
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    cursor.endEditBlock();
}

void AnimationTextEdit::KeepOneLine(int maximumLength)
{
    QString text = toPlainText();
    for (int i = text.size() - 1; i >= 0; --i) {
        if (isLineBreak(text.at(i)))
            RemoveRange(i, i + 1);
    }

    text = toPlainText();
    if (text.size() > maximumLength) {
        const int excess = text.size() - maximumLength;
        int start = std::clamp(textCursor().position() - excess, 0, maximumLength);
        int end = start + excess;
        // Never split a surrogate pair.
        if (start > 0 && text.at(start).isLowSurrogate() && text.at(start - 1).isHighSurrogate())
            --start;
        if (end < text.size() && text.at(end).isLowSurrogate() && text.at(end - 1).isHighSurrogate())
            ++end;
        RemoveRange(start, end);
    }

    text = toPlainText();
    if (text.size() > maximumLength || std::any_of(text.cbegin(), text.cend(), isLineBreak)) {
        const int position = textCursor().position();
        text.remove(QLatin1Char('\n'));
        text.remove(QLatin1Char('\r'));
        text.truncate(maximumLength);
        setPlainText(text);
        QTextCursor cursor = textCursor();
        cursor.setPosition(std::min(position, int(text.size())));
        setTextCursor(cursor);
    }
}

void AnimationTextEdit::SetTypingFormat(const QColor &color, int pointSize, const QString &family)
{
    setTextColor(color);
    setFontPointSize(pointSize);
    setFontFamily(family);
}

} // namespace Ro::RNodeAnimationText
