#pragma once

#include <QTextEdit>

namespace Ro::RNodeAnimationText {

// The panel's rich-text editor and the rules of its text. Pasted and dropped content keeps only its
// characters: they take the editor's widget font, current family and background colour, never the
// source's formatting. The text is one line of limited length (KeepOneLine).
class AnimationTextEdit : public QTextEdit
{
    Q_OBJECT

public:
    explicit AnimationTextEdit(QWidget *parent);
    ~AnimationTextEdit() override;

    /// Keeps the text one line of at most \a maximumLength UTF-16 units after an edit: line breaks
    /// typed or pasted are taken out again (the characters around them keep their formats); of an
    /// overlong text the excess just before the cursor goes, so the keystroke or the end of the
    /// paste that overflowed is refused; markup the cursor cannot edit (frames, tables) falls back
    /// to plain text. A correction joins the edit that caused it: one undo takes back both.
    void KeepOneLine(int maximumLength);
    /// The format the next typed character takes.
    void SetTypingFormat(const QColor &color, int pointSize, const QString &family);

protected:
    void insertFromMimeData(const QMimeData *source) override;

private:
    /// Removes [start, end) as part of the edit that just happened.
    void RemoveRange(int start, int end);
};

} // namespace Ro::RNodeAnimationText
