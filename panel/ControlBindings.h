#pragma once

#include <QtGlobal>

class QWidget;

namespace Ro::RNodeAnimationText {

// The panel's plain controls and the attributes they show and write, one row each: a spin box
// stores its value, a combo box its index plus an offset (the speeds are stored as the choice
// plus 1), a check box 1 or 0, one of a group of exclusive buttons the number it stands for. The panel loads
// these controls from the node by the table, and the handlers it connects to their change signals write
// through it.
struct ControlBinding
{
    enum class Kind {
        Value, ///< QSpinBox, valueChanged(int)
        Index, ///< QComboBox, currentIndexChanged(int)
        Flag,  ///< QAbstractButton, clicked(); shown checked for any value but 0
        /// QAbstractButton of an exclusive group sharing the key, clicked(): stores \a offset, the
        /// number it stands for; shown checked for that number. A number no button of the group
        /// stands for (a damaged value) shows the button that stands for 0.
        Choice,
    };

    const char *control; ///< the object name (PanelObjectName)
    const char *key;     ///< the attribute (Attr)
    Kind kind;
    int offset;
    /// The handler writes nothing while the panel sets its controls itself (its updating flag).
    bool quietWhileUpdating;
};

class ControlBindings
{
public:
    /// Every binding, in the order the panel loads its controls.
    static const ControlBinding *begin();
    static const ControlBinding *end();
    /// The binding of the control named \a control; null for a control without one.
    static const ControlBinding *Of(const char *control);

    /// The stored integer for \a value, the spin box's value, the combo box's index, or the check
    /// box's state (1 or 0); a choice button's number, whatever \a value.
    static int Stored(const ControlBinding &binding, int value);
    /// Sets \a control to show the stored integer \a stored.
    static void Show(const ControlBinding &binding, QWidget *control, int stored);
};

} // namespace Ro::RNodeAnimationText
