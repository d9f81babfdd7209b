#include "ControlBindings.h"

#include "AttributeKeys.h"
#include "PanelObjectNames.h"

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
    {Name::ContinueEffectsBox, SLOT(ONContinueStyle(int)), Attr::ContinueStyle, Kind::Index, 0, true},
    {Name::Playtimes, SLOT(ONPlayTimesChangde(int)), Attr::PlayTimes, Kind::Value, 0, true},
    // Not quiet: a hold time beyond the spin box comes back clamped when a node is loaded.
    {Name::Staytime, SLOT(ONStayTimeChanged(int)), Attr::HoldTime, Kind::Value, 0, false},
    {Name::AnimationSpeed, SLOT(ONPlaySPeedChanged(int)), Attr::AnimationSpeed, Kind::Index, 1, true},
    // Not quiet either: a speed outside 1..9 leaves no current item and comes back as 0.
    {Name::ContinueSpeed, SLOT(ONContinueSpeed(int)), Attr::ContinueSpeed, Kind::Index, 1, false},
    {Name::Hollow, SLOT(ONHollowChanged()), Attr::Hollow, Kind::Flag, 0, true},
    {Name::Stroke, SLOT(ONStrokeChanged()), Attr::Stroke, Kind::Flag, 0, true},
    {Name::CheckDazzle, SLOT(ONCheckDazzle()), Attr::CheckDazzle, Kind::Flag, 0, false},
    {Name::CheckShadowEffect, SLOT(ONCheckShadowEffect()), Attr::CheckShadowEffect, Kind::Flag, 0, true},
    // Quiet: a style outside the list shows no item and stays as stored until one is chosen.
    {Name::TextShadowBox, SLOT(ONTextShadowBox(int)), Attr::TextShadowBox, Kind::Index, 0, true},
    {Name::CheckNeonBg, SLOT(ONCheckNeonBg()), Attr::CheckNeonBg, Kind::Flag, 0, false},
};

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

const char *ControlBindings::Signal(Kind kind)
{
    switch (kind) {
    case Kind::Value:
        return SIGNAL(valueChanged(int));
    case Kind::Index:
        return SIGNAL(currentIndexChanged(int));
    case Kind::Flag:
        return SIGNAL(clicked());
    }
    return nullptr;
}

int ControlBindings::Stored(const ControlBinding &binding, int value)
{
    return binding.kind == Kind::Flag ? (value != 0 ? 1 : 0) : value + binding.offset;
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
                int(qBound<qint64>(std::numeric_limits<int>::min(), qint64(stored) - binding.offset,
                                   std::numeric_limits<int>::max())));
        break;
    case Kind::Flag:
        if (auto *button = qobject_cast<QAbstractButton *>(control))
            button->setChecked(stored != 0);
        break;
    }
}

} // namespace Ro::RNodeAnimationText
