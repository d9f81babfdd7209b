#include "ControlBindings.h"

#include "AttributeKeys.h"
#include "PanelObjectNames.h"
#include "StoredValues.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QSpinBox>

#include <cstring>
#include <iterator>
#include <limits>

namespace Ro::RNodeAnimationText {

namespace {

using Kind = ControlBinding::Kind;
namespace Name = PanelObjectName;

const ControlBinding Bindings[] = {
    {Name::ContinueEffectsBox, Attr::ContinueStyle, Kind::Index, 0, true},
    {Name::Playtimes, Attr::PlayTimes, Kind::Value, 0, true},
    // Not quiet: a hold time beyond the spin box comes back clamped when a node is loaded.
    {Name::Staytime, Attr::HoldTime, Kind::Value, 0, false},
    {Name::AnimationSpeed, Attr::AnimationSpeed, Kind::Index, 1, true},
    // Not quiet either: a speed outside 1..9 leaves no current item and comes back as 0.
    {Name::ContinueSpeed, Attr::ContinueSpeed, Kind::Index, 1, false},
    {Name::Hollow, Attr::Hollow, Kind::Flag, 0, true},
    {Name::Stroke, Attr::Stroke, Kind::Flag, 0, true},
    {Name::CheckDazzle, Attr::CheckDazzle, Kind::Flag, 0, false},
    {Name::CheckShadowEffect, Attr::CheckShadowEffect, Kind::Flag, 0, true},
    // Quiet: a style outside the list shows no item and stays as stored until one is chosen.
    {Name::TextShadowBox, Attr::TextShadowBox, Kind::Index, 0, true},
    {Name::CheckNeonBg, Attr::CheckNeonBg, Kind::Flag, 0, false},
    // Quiet: a damaged alignment shows left and stays as stored until a button is clicked.
    {Name::AlignLeftButton, Attr::TextAlign, Kind::Choice, TextAlign::Left, true},
    {Name::AlignCenterButton, Attr::TextAlign, Kind::Choice, TextAlign::Centre, true},
    {Name::AlignRightButton, Attr::TextAlign, Kind::Choice, TextAlign::Right, true},
};

// Whether a button of the choice group of \a key stands for \a stored.
bool IsChoiceOf(const char *key, int stored)
{
    for (const ControlBinding &binding : Bindings) {
        if (binding.kind == Kind::Choice && std::strcmp(binding.key, key) == 0 && binding.offset == stored)
            return true;
    }
    return false;
}

} // namespace

const ControlBinding *ControlBindings::begin()
{
    return std::begin(Bindings);
}

const ControlBinding *ControlBindings::end()
{
    return std::end(Bindings);
}

const ControlBinding *ControlBindings::Of(const char *control)
{
    for (const ControlBinding &binding : Bindings) {
        if (std::strcmp(binding.control, control) == 0)
            return &binding;
    }
    return nullptr;
}

int ControlBindings::Stored(const ControlBinding &binding, int value)
{
    switch (binding.kind) {
    case Kind::Flag:
        return value != 0 ? 1 : 0;
    case Kind::Choice:
        return binding.offset;
    case Kind::Value:
    case Kind::Index:
        break;
    }
    return value + binding.offset;
}

void ControlBindings::Show(const ControlBinding &binding, QWidget *control, int stored)
{
    switch (binding.kind) {
    case Kind::Value:
        if (auto *box = qobject_cast<QSpinBox *>(control))
            box->setValue(stored);
        break;
    case Kind::Index:
        if (auto *box = qobject_cast<QComboBox *>(control))
            box->setCurrentIndex(
                int(qBound(qint64(std::numeric_limits<int>::min()), qint64(stored) - binding.offset,
                           qint64(std::numeric_limits<int>::max()))));
        break;
    case Kind::Flag:
        if (auto *button = qobject_cast<QAbstractButton *>(control))
            button->setChecked(stored != 0);
        break;
    case Kind::Choice:
        if (auto *button = qobject_cast<QAbstractButton *>(control))
            button->setChecked(stored == binding.offset ||
                               (binding.offset == 0 && !IsChoiceOf(binding.key, stored)));
        break;
    }
}

} // namespace Ro::RNodeAnimationText
