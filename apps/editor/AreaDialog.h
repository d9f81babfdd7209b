#pragma once

#include <QDialog>
#include <QRect>

class QComboBox;
class QSpinBox;

// Asks for an area's rectangle on the screen: a common LED module size or a size of its own, and
// the position of its top-left corner.
class AreaDialog : public QDialog
{
    Q_OBJECT

public:
    /// The largest side an area may have (a program file refuses larger ones).
    static constexpr int MaximumSide = 4096;

    explicit AreaDialog(QWidget *parent = nullptr);
    ~AreaDialog() override;

    void SetRect(const QRect &rect);
    QRect Rect() const;

private:
    void OnPresetChosen(int index);
    void ShowMatchingPreset();

    QComboBox *preset;
    QSpinBox *width;
    QSpinBox *height;
    QSpinBox *x;
    QSpinBox *y;
};
