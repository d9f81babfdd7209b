#pragma once

#include <QDialog>
#include <QRect>
#include <QVector>

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QSpinBox;

// Asks for an area's rectangle on the screen: a common LED module size or a size of its own, and
// the position of its top-left corner. It takes the sizes a program file takes (RProgramFile), up
// to long, thin tickers, and says why when it does not.
class AreaDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AreaDialog(QWidget *parent = nullptr);
    ~AreaDialog() override;

    void SetRect(const QRect &rect);
    QRect Rect() const;
    /// The program's other areas, which the screen around them all must hold with this one.
    void SetOtherAreas(const QVector<QRect> &areas);

private:
    void OnPresetChosen(int index);
    void ShowMatchingPreset();
    /// Says why the rectangle cannot be, as a program file would, and offers OK only when it can.
    void ShowSizeVerdict();

    QComboBox *preset;
    QSpinBox *width;
    QSpinBox *height;
    QSpinBox *x;
    QSpinBox *y;
    QVector<QRect> otherAreas;
    QLabel *sizeError;
    QDialogButtonBox *buttons;
};
