#pragma once

#include <QFrame>
#include <QPointer>

#include <functional>
#include <memory>

class QRadioButton;

namespace Ro::RNodeAnimationText {

class FillImageForm;
class RAnimationTextNode;

// The popup in which the user picks the picture of the picture fill: one of four built-in
// pictures or a file of their own. The choice goes straight into the node's "FillImage".
class animation_check_fill_image : public QFrame
{
    Q_OBJECT

public:
    /// Asks the user for a picture file: (parent, caption, start directory, filter) -> path, or
    /// an empty string when cancelled.
    using FileDialog = std::function<QString(QWidget *, const QString &, const QString &, const QString &)>;

    explicit animation_check_fill_image(QWidget *parent = nullptr);
    ~animation_check_fill_image() override;

    void SetNode(RAnimationTextNode *node);
    /// Replaces the file dialog (QFileDialog::getOpenFileName by default).
    void SetFileDialog(FileDialog dialog);

    const FillImageForm &Form() const { return *ui; }
    QString ImagePath() const { return imagePath; }

    /// The four built-in pictures, in the order of their buttons.
    static const char *const BuiltInPictures[4];

protected:
    /// Shows the form's texts in the new language when the application's language changes.
    void changeEvent(QEvent *event) override;

private slots:
    void SetImagePath();
    void SetImage();

private:
    QRadioButton *PictureButton(int index) const;
    void ShowUserPicture(const QString &path);

    std::unique_ptr<FillImageForm> ui;
    QString imagePath;
    QPointer<RAnimationTextNode> node;
    FileDialog fileDialog;
};

} // namespace Ro::RNodeAnimationText
