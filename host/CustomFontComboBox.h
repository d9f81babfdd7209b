#pragma once

#include "rcommon_global.h"

#include <QFontComboBox>

namespace Ro {

// The editor's font box: a font combo box that lists the families without a preview face, so that
// long lists stay quick to open.
class RCOMMON_EXPORT CustomFontComboBox : public QFontComboBox
{
    Q_OBJECT

public:
    explicit CustomFontComboBox(QWidget *parent = nullptr);
    ~CustomFontComboBox() override;
};

} // namespace Ro
