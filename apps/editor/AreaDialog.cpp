/*
 * Builds a fixed-size form with a preset list, width and height and x and y spin boxes, a hidden
 * error label, and OK and Cancel buttons. Choosing a preset fills the size boxes. Any size change
 * reselects the matching preset, or falls back to the last entry, Custom. Any size or position
 * change checks the rectangle again against the program file's size rule and against the screen
 * formed with the other areas, shows the message, and turns OK off while a message exists. The
 * screen check covers the other areas only after SetOtherAreas has given them.
 */
#include "AreaDialog.h"

#include <RAreaNode.h>
#include <RProgramFile.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
// Screen sizes of common single- and multi-module LED signs.
const QSize Presets[] = {{64, 16}, {64, 32}, {96, 16}, {128, 32}, {128, 64}, {192, 64}, {256, 64}};

QSpinBox *newSpinBox(int minimum, int maximum, const QString &suffix)
{
    auto *box = new QSpinBox;
    box->setRange(minimum, maximum);
    box->setSuffix(suffix);
    box->setAlignment(Qt::AlignRight);
    return box;
}

// Two spin boxes on one row, "a × b".
QHBoxLayout *pairRow(QSpinBox *first, QSpinBox *second, const QString &separator)
{
    auto *row = new QHBoxLayout;
    row->addWidget(first, 1);
    row->addWidget(new QLabel(separator));
    row->addWidget(second, 1);
    return row;
}
} // namespace

AreaDialog::AreaDialog(QWidget *parent)
    : QDialog(parent)
    , preset(new QComboBox)
    , width(newSpinBox(1, Ro::RAreaNode::MaxSide, tr(" px")))
    , height(newSpinBox(1, Ro::RAreaNode::MaxSide, tr(" px")))
    , x(newSpinBox(0, Ro::RAreaNode::MaxSide, tr(" px")))
    , y(newSpinBox(0, Ro::RAreaNode::MaxSide, tr(" px")))
    , sizeError(new QLabel)
    , buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel))
{
    setWindowTitle(tr("Area"));
    preset->setObjectName(QStringLiteral("area_preset"));
    width->setObjectName(QStringLiteral("area_width"));
    height->setObjectName(QStringLiteral("area_height"));
    x->setObjectName(QStringLiteral("area_x"));
    y->setObjectName(QStringLiteral("area_y"));
    // Each preset item carries its QSize as data, and findData matches on that data. Custom has no
    // data, so its size converts to an invalid, empty QSize, and OnPresetChosen ignores it.
    for (const QSize &size : Presets)
        preset->addItem(tr("%1 × %2").arg(size.width()).arg(size.height()), size);
    preset->addItem(tr("Custom"));

    auto *form = new QFormLayout;
    form->addRow(tr("&Preset:"), preset);
    auto *sizeLabel = new QLabel(tr("&Size:"));
    sizeLabel->setBuddy(width);
    form->addRow(sizeLabel, pairRow(width, height, QStringLiteral("×")));
    auto *positionLabel = new QLabel(tr("P&osition:"));
    positionLabel->setBuddy(x);
    form->addRow(positionLabel, pairRow(x, y, QStringLiteral(",")));

    sizeError->setObjectName(QStringLiteral("area_size_error"));
    sizeError->setWordWrap(true);
    sizeError->hide();
    form->addRow(sizeError);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addSpacing(8);
    layout->addWidget(buttons);
    // SetFixedSize holds the dialog at its layout's size hint, so the dialog grows and shrinks as
    // the error label appears and disappears.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // activated fires only when the user picks an entry, not on setCurrentIndex, so
    // ShowMatchingPreset selecting an entry never writes sizes back.
    connect(preset, QOverload<int>::of(&QComboBox::activated), this, &AreaDialog::OnPresetChosen);
    connect(width, QOverload<int>::of(&QSpinBox::valueChanged), this, &AreaDialog::ShowMatchingPreset);
    connect(height, QOverload<int>::of(&QSpinBox::valueChanged), this, &AreaDialog::ShowMatchingPreset);
    connect(width, QOverload<int>::of(&QSpinBox::valueChanged), this, &AreaDialog::ShowSizeVerdict);
    connect(height, QOverload<int>::of(&QSpinBox::valueChanged), this, &AreaDialog::ShowSizeVerdict);
    connect(x, QOverload<int>::of(&QSpinBox::valueChanged), this, &AreaDialog::ShowSizeVerdict);
    connect(y, QOverload<int>::of(&QSpinBox::valueChanged), this, &AreaDialog::ShowSizeVerdict);
    // The spin boxes start at their minimums, so moving the size from 1 to 128 × 32 emits
    // valueChanged: the preset list shows that entry and the verdict runs with no other areas yet.
    SetRect(QRect(0, 0, 128, 32));
}

AreaDialog::~AreaDialog() = default;

void AreaDialog::SetRect(const QRect &rect)
{
    width->setValue(rect.width());
    height->setValue(rect.height());
    x->setValue(rect.x());
    y->setValue(rect.y());
    ShowMatchingPreset();
}

void AreaDialog::SetOtherAreas(const QVector<QRect> &areas)
{
    otherAreas = areas;
    ShowSizeVerdict();
}

QRect AreaDialog::Rect() const
{
    return QRect(x->value(), y->value(), width->value(), height->value());
}

void AreaDialog::OnPresetChosen(int index)
{
    const QSize size = preset->itemData(index).toSize();
    // Custom, or any entry without a size, leaves the boxes as they are.
    if (size.isEmpty())
        return;
    width->setValue(size.width());
    // Each setValue emits valueChanged on its own. For example, going from 64 × 16 to 128 × 32
    // passes through 128 × 16, which briefly selects Custom, before the height change matches the
    // preset.
    height->setValue(size.height());
}

void AreaDialog::ShowMatchingPreset()
{
    const int index = preset->findData(QSize(width->value(), height->value()));
    // No match selects the last entry, which the constructor adds as Custom.
    preset->setCurrentIndex(index >= 0 ? index : preset->count() - 1);
}

void AreaDialog::ShowSizeVerdict()
{
    // The size rule is checked first, and only a size it accepts goes on to the screen check, so
    // at most one message shows.
    QString error = Ro::RProgramFile::AreaSizeError(QSize(width->value(), height->value()));
    if (error.isEmpty())
        error = Ro::RProgramFile::ScreenError(QVector<QRect>(otherAreas) << Rect());
    sizeError->setText(error);
    sizeError->setVisible(!error.isEmpty());
    buttons->button(QDialogButtonBox::Ok)->setEnabled(error.isEmpty());
}
