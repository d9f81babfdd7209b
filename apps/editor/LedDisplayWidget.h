#pragma once

#include "LedLook.h"

#include <QImage>
#include <QWidget>

// Shows a screen image enlarged by a whole-number zoom, either as plain square pixels or as an LED
// panel: round dots with dark gaps, unlit dots faintly visible. Zoom 0 fits the largest whole
// zoom into the widget.
class LedDisplayWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int MaximumZoom = 24;
    /// From this zoom on the dots of the LED look are drawn; below it pixels stay square.
    static constexpr int MinimumDotZoom = ::LedLook::MinimumDotZoom;

    explicit LedDisplayWidget(QWidget *parent = nullptr);
    ~LedDisplayWidget() override;

    void SetImage(const QImage &image);
    QImage Image() const { return image; }

    /// 0 fits the screen into the widget; 1 to MaximumZoom are fixed zooms.
    void SetZoom(int zoom);
    int Zoom() const { return zoom; }
    /// The zoom the screen is drawn with now.
    int EffectiveZoom() const;

    /// A line under the screen naming what it shows.
    void SetCaption(const QString &caption);
    QString Caption() const { return caption; }

    void SetLedLook(bool on);
    bool LedLook() const { return ledLook; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void EffectiveZoomChanged(int zoom);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QSize ScreenSize() const;
    int CaptionHeight() const;
    QRect ScreenRect() const;
    void UpdateGeometryHint();

    QImage image;
    QString caption;
    int zoom = 0;
    int lastZoom = 0;
    bool ledLook = true;
    ::LedLook dots;
};
