/*
 * Implements one preview cell. The label owns a QMovie, which it loads from a pattern and a number
 * and leaves on its first frame. The movie plays while the pointer is inside the cell and stops on
 * leave. Hover recolours the background only when the cell is not marked (selected != 1), so the
 * chosen colour that the owning grid sets survives hovering. A press emits the cell's number for
 * the grid to act on.
 */
#include "AnimationEffectItem.h"

#include <QMouseEvent>
#include <QMovie>

namespace Ro::RNodeAnimationText {

const QColor AnimationEffectItem::ChosenColour(0, 85, 255, 255);
const QColor AnimationEffectItem::HoverColour(170, 170, 255, 255);
const QColor AnimationEffectItem::NormalColour(Qt::white);

AnimationEffectItem::AnimationEffectItem()
    : QLabel(nullptr)
    , movie(new QMovie)
{
    setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    setAutoFillBackground(true);
    setFixedSize(74, 42);
    SetBackground(NormalColour);
}

AnimationEffectItem::~AnimationEffectItem()
{
    // The movie is created without a parent, and setMovie does not give the label ownership of it,
    // so the destructor deletes it.
    delete movie;
}

void AnimationEffectItem::SetMovie(const QString &pattern, int number)
{
    this->pattern = pattern;
    this->number = number;
    movie->setFileName(pattern.arg(number));
    setMovie(movie);
    // Started and stopped at once: the cell rests on the preview's first frame.
    movie->start();
    movie->stop();
}

void AnimationEffectItem::SetSelected(int selected)
{
    this->selected = selected;
}

void AnimationEffectItem::SetBackground(const QColor &colour)
{
    QPalette palette = this->palette();
    palette.setBrush(QPalette::All, QPalette::Window, QBrush(colour, Qt::SolidPattern));
    setPalette(palette);
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
void AnimationEffectItem::enterEvent(QEnterEvent *event)
#else
void AnimationEffectItem::enterEvent(QEvent *event)
#endif
{
    movie->start();
    if (selected != 1)
        SetBackground(HoverColour);
    QLabel::enterEvent(event);
}

void AnimationEffectItem::leaveEvent(QEvent *event)
{
    movie->stop();
    if (selected != 1)
        SetBackground(NormalColour);
    QLabel::leaveEvent(event);
}

void AnimationEffectItem::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    emit ChangeEffect(number);
}

} // namespace Ro::RNodeAnimationText
