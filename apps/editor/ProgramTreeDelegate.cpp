/*
 * Fills in each program-tree row's style option before Qt draws it. The model's node for the row
 * picks the icon: a program, an area, or the plug-in's own icon. An area's row also gets its pixel
 * size added to its text. The two standard icons are fetched once in the constructor and reused
 * for every row.
 */
#include "ProgramTreeDelegate.h"

#include "ProgramDocument.h"

#include <INodePlugin.h>
#include <RAreaNode.h>
#include <RModel.h>
#include <RProgramNode.h>

#include <QApplication>
#include <QStyle>

ProgramTreeDelegate::ProgramTreeDelegate(const ProgramDocument &document, QObject *parent)
    : QStyledItemDelegate(parent)
    , document(document)
    , programIcon(QApplication::style()->standardIcon(QStyle::SP_DesktopIcon))
    , areaIcon(QApplication::style()->standardIcon(QStyle::SP_FileDialogDetailedView))
{}

ProgramTreeDelegate::~ProgramTreeDelegate() = default;

void ProgramTreeDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    Ro::RNode *node = document.Model()->NodeFromIndex(index);
    QIcon icon;
    if (qobject_cast<Ro::RProgramNode *>(node)) {
        icon = programIcon;
    } else if (auto *area = qobject_cast<Ro::RAreaNode *>(node)) {
        icon = areaIcon;
        const QRect r = area->Rect();
        // This runs after the base call has set the text, so "Intro" with a 64×32 rect becomes
        // "Intro  (64 × 32)".
        option->text = tr("%1  (%2 × %3)").arg(option->text).arg(r.width()).arg(r.height());
    } else if (INodePlugin *plugin = document.PluginFor(node)) {
        icon = plugin->icon();
    }
    if (!icon.isNull()) {
        option->icon = icon;
        option->features |= QStyleOptionViewItem::HasDecoration;
        const QStyle *style = option->widget ? option->widget->style() : QApplication::style();
        const int side = style->pixelMetric(QStyle::PM_SmallIconSize, option, option->widget);
        option->decorationSize = QSize(side, side);
    }
}
