#pragma once

#include "LedLook.h"

#include <QImage>
#include <QWidget>

// The sign as it looks, LED by LED, beside the stream or instead of it: each frame the player
// shows, enlarged to dots. Closing the window stops the player.
class SignWindow : public QWidget
{
public:
    explicit SignWindow(const QSize &screen);

    void ShowFrame(const QImage &frame);
    bool Closed() const { return m_closed; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    int m_zoom;
    QImage m_frame;
    LedLook m_look;
    bool m_closed = false;
};
