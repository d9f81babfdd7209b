/*
 * Builds the popup grid and keeps its single mark. The constructor lays out count cells in
 * left-aligned rows of columns cells and connects every cell's press to ONChangeEffect. SetItems
 * loads each cell's preview and marks the current cell, but only once a node is set.
 * ONChangeEffect unmarks every marked cell, marks the pressed one and re-emits its number as
 * ChangeItem, so a press always leaves exactly one cell chosen.
 */
#include "AnimationEffectOptions.h"

#include "AnimationEffectItem.h"
#include "RAnimationTextNode.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace Ro::RNodeAnimationText {

AnimationEffectOptions::AnimationEffectOptions(QWidget *parent, int count, int columns, const QSize &itemSize)
    : QFrame(parent)
    , itemCount(qMax(0, count))
    , columns(qMax(1, columns))
    , mainLayout(new QVBoxLayout(this))
{
    setWindowFlags(Qt::Popup);
    setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
    for (int i = 0; i < itemCount; ++i) {
        auto *item = new AnimationEffectItem;
        item->setFixedSize(itemSize);
        // A new row starts at each multiple of columns, and cell 0 always opens one, so
        // rows.last() exists when a cell is added. With 10 cells and 4 columns, the rows hold 4, 4
        // and 2 cells. Clamping columns to at least 1 keeps the modulo defined.
        if (i % this->columns == 0) {
            auto *row = new QHBoxLayout;
            row->setAlignment(Qt::AlignLeft);
            rows.append(row);
            mainLayout->addLayout(row, 0);
        }
        items.append(item);
        rows.last()->addWidget(item, 0);
        connect(item, &AnimationEffectItem::ChangeEffect, this, &AnimationEffectOptions::ONChangeEffect);
    }
    setLayout(mainLayout);
}

AnimationEffectOptions::~AnimationEffectOptions()
{
    qDeleteAll(items);
    items.clear();
    for (QHBoxLayout *row : qAsConst(rows))
        mainLayout->removeItem(row);
    qDeleteAll(rows);
    rows.clear();
}

void AnimationEffectOptions::SetNode(RAnimationTextNode *node)
{
    this->node = node;
}

void AnimationEffectOptions::SetItems(const QString &pattern, int current)
{
    if (!node)
        return;
    for (int i = 0; i < items.size(); ++i) {
        items.at(i)->SetMovie(pattern, i);
        if (i == current) {
            items.at(i)->SetBackground(AnimationEffectItem::ChosenColour);
            items.at(i)->SetSelected(1);
        }
    }
}

void AnimationEffectOptions::SetToolTips(const QStringList &names)
{
    for (int i = 0; i < items.size() && i < names.size(); ++i)
        items.at(i)->setToolTip(names.at(i));
}

void AnimationEffectOptions::ONChangeEffect(int t_num)
{
    // A number outside the grid is ignored: the current mark stays and nothing is emitted.
    if (t_num < 0 || t_num >= items.size())
        return;
    for (AnimationEffectItem *item : qAsConst(items)) {
        if (item->IsSelected() == 1) {
            item->SetBackground(AnimationEffectItem::NormalColour);
            item->SetSelected(0);
        }
    }
    items.at(t_num)->SetBackground(AnimationEffectItem::ChosenColour);
    items.at(t_num)->SetSelected(1);
    emit ChangeItem(t_num);
}

} // namespace Ro::RNodeAnimationText
