#pragma once

#include <QFrame>
#include <QPointer>
#include <QStringList>
#include <QVector>

class QHBoxLayout;
class QVBoxLayout;

namespace Ro::RNodeAnimationText {

class AnimationEffectItem;
class RAnimationTextNode;

// The popup grid of animated previews from which the user picks an entrance effect or a neon
// background. It marks the current choice and reports the cell the user picks.
class AnimationEffectOptions : public QFrame
{
    Q_OBJECT

public:
    AnimationEffectOptions(QWidget *parent, int count, int columns, const QSize &itemSize);
    ~AnimationEffectOptions() override;

    void SetNode(RAnimationTextNode *node);
    /// Loads the previews (\a pattern with "%1" for the cell number) and marks cell \a current.
    /// Does nothing before SetNode().
    void SetItems(const QString &pattern, int current);
    /// Cell i gets names[i] as its tool tip, for every i below both counts.
    void SetToolTips(const QStringList &names);

    int ItemCount() const { return itemCount; }
    AnimationEffectItem *Item(int index) const { return items.value(index, nullptr); }
    int RowCount() const { return rows.size(); }

signals:
    void ChangeItem(int number);

public slots:
    void ONChangeEffect(int t_num);

private:
    QPointer<RAnimationTextNode> node;
    int itemCount;
    int columns;
    QVector<QHBoxLayout *> rows;
    QVBoxLayout *mainLayout;
    QVector<AnimationEffectItem *> items;
};

} // namespace Ro::RNodeAnimationText
