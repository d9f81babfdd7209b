/*
 * Builds the picture-fill chooser's widgets on a given frame and sets their translatable texts.
 * setupUi creates each widget as a child of the frame, stores it in the form's fields and places
 * it in a two-column grid: four picture buttons in rows 0 and 1, the user-defined button and a
 * preview label in row 2, and a nested grid with the path field and the select button spanning row
 * 3. retranslateUi writes through radioButton_5 and pushButton, so it must only run after setupUi,
 * which calls it last.
 */
#include "FillImageForm.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace Ro::RNodeAnimationText {

namespace {

// Equal minimum and maximum sizes fix the button at 120 x 60.
QRadioButton *pictureButton(QFrame *form, const char *name)
{
    auto *button = new QRadioButton(form);
    button->setObjectName(QLatin1String(name));
    button->setMinimumSize(120, 60);
    button->setMaximumSize(120, 60);
    return button;
}

} // namespace

void FillImageForm::setupUi(QFrame *form)
{
    form->setObjectName(QStringLiteral("animation_check_fill_image"));
    form->resize(264, 241);
    gridLayout = new QGridLayout(form);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));

    radioButton_1 = pictureButton(form, "radioButton_1");
    gridLayout->addWidget(radioButton_1, 0, 0, 1, 1);
    radioButton_2 = pictureButton(form, "radioButton_2");
    gridLayout->addWidget(radioButton_2, 0, 1, 1, 1);
    radioButton_3 = pictureButton(form, "radioButton_3");
    gridLayout->addWidget(radioButton_3, 1, 0, 1, 1);
    radioButton_4 = pictureButton(form, "radioButton_4");
    gridLayout->addWidget(radioButton_4, 1, 1, 1, 1);

    radioButton_5 = new QRadioButton(form);
    radioButton_5->setObjectName(QStringLiteral("radioButton_5"));
    gridLayout->addWidget(radioButton_5, 2, 0, 1, 1);
    label = new QLabel(form);
    label->setObjectName(QStringLiteral("label"));
    label->setMaximumSize(120, 60);
    gridLayout->addWidget(label, 2, 1, 1, 1);

    // Created without a parent; addLayout below gives it to gridLayout.
    gridLayout_2 = new QGridLayout;
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    lineEdit = new QLineEdit(form);
    lineEdit->setObjectName(QStringLiteral("lineEdit"));
    gridLayout_2->addWidget(lineEdit, 0, 0);
    pushButton = new QPushButton(form);
    pushButton->setObjectName(QStringLiteral("pushButton"));
    pushButton->setMaximumWidth(120);
    gridLayout_2->addWidget(pushButton, 0, 1);
    gridLayout->addLayout(gridLayout_2, 3, 0, 1, 2);

    retranslateUi(form);
}

void FillImageForm::retranslateUi(QFrame *form)
{
    // Catalogues must hold these texts under the "animation_check_fill_image" context.
    form->setWindowTitle(QCoreApplication::translate("animation_check_fill_image", "Form"));
    radioButton_5->setText(QCoreApplication::translate("animation_check_fill_image", "User-defined"));
    pushButton->setText(QCoreApplication::translate("animation_check_fill_image", "Select"));
}

} // namespace Ro::RNodeAnimationText
