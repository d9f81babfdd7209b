/*
 * Holds pointers to the picture-fill chooser's widgets; each stays null until setupUi builds it on
 * a frame, and retranslateUi must not be called before setupUi.
 */
#pragma once

class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace Ro::RNodeAnimationText {

// The widgets of the picture-fill chooser, built in code.
class FillImageForm
{
public:
    void setupUi(QFrame *form);
    void retranslateUi(QFrame *form);

    QGridLayout *gridLayout = nullptr;
    QRadioButton *radioButton_1 = nullptr;
    QRadioButton *radioButton_2 = nullptr;
    QRadioButton *radioButton_3 = nullptr;
    QRadioButton *radioButton_4 = nullptr;
    QRadioButton *radioButton_5 = nullptr;
    QLabel *label = nullptr;
    QGridLayout *gridLayout_2 = nullptr;
    QLineEdit *lineEdit = nullptr;
    QPushButton *pushButton = nullptr;
};

} // namespace Ro::RNodeAnimationText
