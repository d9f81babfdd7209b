/*
 * A popup frame that sets a node's fill image to one of four built-in resource pictures or to a
 * file the user picks. The constructor builds the form, puts one built-in picture on each of the
 * first four radio buttons, and connects all five radio buttons to SetImage and the select button
 * to SetImagePath. SetNode shows the node's current picture in the buttons; SetImage and
 * SetImagePath write the choice back, and both do nothing until SetNode has bound a node. The file
 * dialog is a stored function that SetFileDialog can replace.
 */
#include "animation_check_fill_image.h"

#include "FillImageForm.h"
#include "RAnimationTextNode.h"

#include <RAppConfig.h>

#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace Ro::RNodeAnimationText {

const char *const animation_check_fill_image::BuiltInPictures[4] = {
    ":/images/picture100.jpg", ":/images/picture200.jpg", ":/images/picture300.jpg",
    ":/images/picture400.jpg"};

namespace {
// RAppConfig keeps the last chosen picture file under this key, and it is read back as the
// dialog's start directory.
const char *const LastPathKey = "ANI_FILL_IMAGE";
}

animation_check_fill_image::animation_check_fill_image(QWidget *parent)
    : QFrame(parent)
    , ui(new FillImageForm)
    , fileDialog(
          [](QWidget *dialogParent, const QString &caption, const QString &dir, const QString &filter) {
              return QFileDialog::getOpenFileName(dialogParent, caption, dir, filter);
          })
{
    ui->setupUi(this);
    setWindowFlags(Qt::Popup);
    setFrameStyle(QFrame::StyledPanel | QFrame::Plain);

    for (int i = 0; i < 4; ++i) {
        QRadioButton *button = PictureButton(i);
        button->setIcon(QIcon(QLatin1String(BuiltInPictures[i])));
        // The icon is sized to the whole button, which setupUi fixes at 120 x 60.
        button->setIconSize(button->size());
    }
    ui->label->setAutoFillBackground(true);
    ui->radioButton_1->setChecked(true);
    ui->lineEdit->setEnabled(true);
    ui->lineEdit->setReadOnly(true);
    // The select button is enabled only while the user-defined button is checked; radioButton_1
    // starts checked, so it starts disabled.
    ui->pushButton->setEnabled(false);

    connect(ui->pushButton, &QPushButton::clicked, this, &animation_check_fill_image::SetImagePath);
    for (QRadioButton *button :
         {ui->radioButton_2, ui->radioButton_3, ui->radioButton_4, ui->radioButton_1, ui->radioButton_5})
        connect(button, &QRadioButton::clicked, this, &animation_check_fill_image::SetImage);
    imagePath = QLatin1String(BuiltInPictures[0]);
}

animation_check_fill_image::~animation_check_fill_image() = default;

void animation_check_fill_image::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QFrame::changeEvent(event);
}

QRadioButton *animation_check_fill_image::PictureButton(int index) const
{
    QRadioButton *const buttons[4] = {ui->radioButton_1, ui->radioButton_2, ui->radioButton_3,
                                      ui->radioButton_4};
    // Indexes outside 0..3 give null; the callers here pass only 0..3.
    return index >= 0 && index < 4 ? buttons[index] : nullptr;
}

void animation_check_fill_image::SetFileDialog(FileDialog dialog)
{
    // An empty function is ignored, so fileDialog always stays callable.
    if (dialog)
        fileDialog = std::move(dialog);
}

void animation_check_fill_image::SetNode(RAnimationTextNode *node)
{
    // A null node leaves the previous binding and the buttons unchanged.
    if (!node)
        return;
    this->node = node;
    const QString current = node->GetFillImage();
    for (int i = 0; i < 4; ++i) {
        // Any path other than the four built-in ones, an empty one included, selects the
        // user-defined button and shows that path.
        if (current == QLatin1String(BuiltInPictures[i])) {
            PictureButton(i)->setChecked(true);
            ui->pushButton->setEnabled(false);
            return;
        }
    }
    ui->radioButton_5->setChecked(true);
    ui->lineEdit->setText(current);
    ShowUserPicture(current);
    ui->pushButton->setEnabled(true);
}

void animation_check_fill_image::ShowUserPicture(const QString &path)
{
    ui->label->setAlignment(Qt::AlignHCenter);
    // The preview is 40 pixels narrower than the label, each side at least 1 so an unsized label
    // still gives a valid size; a 120 x 60 label gives 80 x 60, stretched without keeping the
    // aspect ratio.
    const QSize size(qMax(1, ui->label->width() - 40), qMax(1, ui->label->height()));
    ui->label->setPixmap(QPixmap(path).scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

void animation_check_fill_image::SetImage()
{
    if (!node)
        return;
    for (int i = 0; i < 4; ++i) {
        if (PictureButton(i)->isChecked()) {
            imagePath = QLatin1String(BuiltInPictures[i]);
            node->SetFillImage(imagePath);
        }
    }
    if (ui->radioButton_5->isChecked()) {
        const QString path = ui->lineEdit->text();
        // A user-defined choice is written only when the field holds an existing path; otherwise
        // the node and imagePath keep their previous picture.
        if (!path.isEmpty() && QFileInfo::exists(path)) {
            imagePath = path;
            node->SetFillImage(imagePath);
        }
    }
    ui->pushButton->setEnabled(ui->radioButton_5->isChecked());
}

void animation_check_fill_image::SetImagePath()
{
    if (!node)
        return;
    RAppConfig *config = RAppConfig::instance();
    const QString dir = config->GetFileLastChosePath(QLatin1String(LastPathKey));
    // The class's own context, spelt out: lupdate cannot place a class of a nested namespace.
    const QString caption = QCoreApplication::translate("Ro::RNodeAnimationText::animation_check_fill_image",
                                                        "Choose Image File");
    const QString file = fileDialog(this, caption, dir, QStringLiteral("*.png *.jpg"));
    // A cancelled dialog (empty path) or a path that does not exist leaves the config, the field
    // and the node untouched.
    if (file.isEmpty() || !QFileInfo::exists(file))
        return;
    config->SetFileLastChosePath(QLatin1String(LastPathKey), file);
    imagePath = file;
    ui->lineEdit->setText(file);
    ShowUserPicture(file);
    node->SetFillImage(file);
    show();
}

} // namespace Ro::RNodeAnimationText
