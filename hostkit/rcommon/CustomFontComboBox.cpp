#include "CustomFontComboBox.h"

#include <QStyledItemDelegate>

namespace Ro {

CustomFontComboBox::CustomFontComboBox(QWidget *parent)
    : QFontComboBox(parent)
{
    // A font list drawn in each face takes seconds to open on a machine with many fonts; the
    // editor lists the family names in the widget's own font.
    setItemDelegate(new QStyledItemDelegate(this));
}

CustomFontComboBox::~CustomFontComboBox() = default;

} // namespace Ro
