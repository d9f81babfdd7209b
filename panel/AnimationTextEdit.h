#pragma once

#include <QTextEdit>

namespace Ro::RNodeAnimationText {

// The panel's rich-text editor. Pasted and dropped content keeps only its characters: they take
// the editor's widget font, current family and background colour, never the source's formatting.
class AnimationTextEdit : public QTextEdit
{
    Q_OBJECT

public:
    explicit AnimationTextEdit(QWidget *parent);
    ~AnimationTextEdit() override;

protected:
    void insertFromMimeData(const QMimeData *source) override;
};

} // namespace Ro::RNodeAnimationText
