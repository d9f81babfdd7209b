#include "EffectHints.h"

#include "AttributeKeys.h"
#include "PanelObjectNames.h"

#include <RNode.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>

namespace Attr = Ro::RNodeAnimationText::Attr;
namespace PanelObjectName = Ro::RNodeAnimationText::PanelObjectName;

EffectHints::EffectHints(const NameCatalog &catalog, QObject *parent)
    : QObject(parent)
    , catalog(catalog)
{}

EffectHints::~EffectHints() = default;

QString EffectHints::EffectTip(int index) const
{
    const QString name = catalog.EffectName(index);
    const QString description = catalog.EffectDescription(index);
    return description.isEmpty() ? name : name + QLatin1Char('\n') + description;
}

void EffectHints::Attach(Ro::RNode *item, QWidget *newPanel)
{
    if (!newPanel)
        return;
    if (panel != newPanel) {
        panel = newPanel;
        // The panel opens its chooser when the button goes down; the cells are described right after.
        if (auto *button =
                panel->findChild<QAbstractButton *>(QLatin1String(PanelObjectName::CheckEffectButton)))
            connect(button, &QAbstractButton::pressed, this, &EffectHints::DescribeChooser);
    }
    // The panel fills the motion list again when the language changes: described on every binding.
    if (auto *motions = panel->findChild<QComboBox *>(QLatin1String(PanelObjectName::ContinueEffectsBox))) {
        for (int i = 0; i < motions->count(); ++i)
            motions->setItemData(i, catalog.MotionDescription(i), Qt::ToolTipRole);
    }
    ShowChosen(item);
}

void EffectHints::ShowChosen(Ro::RNode *item)
{
    auto *button =
        panel ? panel->findChild<QAbstractButton *>(QLatin1String(PanelObjectName::CheckEffectButton))
              : nullptr;
    if (button && item)
        button->setToolTip(EffectTip(item->GetAttributeToInt(QLatin1String(Attr::AnimationEffect))));
}

// The chooser is a popup of preview cells, each with its effect's name as tool tip.
void EffectHints::DescribeChooser()
{
    QWidget *popup = QApplication::activePopupWidget();
    if (!popup)
        return;
    QStringList names;
    for (int i = 0; i < catalog.Effects().size(); ++i)
        names << catalog.EffectName(i);
    const QList<QWidget *> cells = popup->findChildren<QWidget *>();
    for (QWidget *cell : cells) {
        const int index = int(names.indexOf(cell->toolTip()));
        if (index >= 0)
            cell->setToolTip(EffectTip(index));
    }
}
