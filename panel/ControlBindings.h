#pragma once

#include <QtGlobal>

class QWidget;

namespace Ro::RNodeAnimationText {

// The panel's plain controls and the attributes they show and write, one row each: a spin box
// stores its value, a combo box its index plus an offset (the speeds are stored as the choice
// plus 1), a check box 1 or 0. The panel loads these controls from the node by the table, connects
// each control's change signal to its handler by the table, and its handlers write through it.
struct ControlBinding
{
    enum class Kind {
        Value, ///< QSpinBox, valueChanged(int)
        Index, ///< QComboBox, currentIndexChanged(int)
        Flag,  ///< QAbstractButton, clicked(); shown checked for any value but 0
    };

    const char *control; ///< the object name (PanelObjectName)
    const char *slot;    ///< the panel's handler, a SLOT() signature; null when not connected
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

    /// The change signal of a control of \a kind, a SIGNAL() signature.
    static const char *Signal(ControlBinding::Kind kind);
    /// The stored integer for \a value, the spin box's value, the combo box's index, or the check
    /// box's state (1 or 0).
    static int Stored(const ControlBinding &binding, int value);
    /// Sets \a control to show the stored integer \a stored.
    static void Show(const ControlBinding &binding, QWidget *control, int stored);
};

} // namespace Ro::RNodeAnimationText
