#pragma once

#include <QIcon>
#include <QStyledItemDelegate>

class ProgramDocument;

// Draws the program tree's rows with an icon for their kind (a program, an area, or the item's
// plug-in icon) and an area's size after its name.
class ProgramTreeDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit ProgramTreeDelegate(const ProgramDocument &document, QObject *parent = nullptr);
    ~ProgramTreeDelegate() override;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    const ProgramDocument &document;
    QIcon programIcon;
    QIcon areaIcon;
};
