#pragma once

#include "rcommon_global.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSet>

class QMovie;

namespace Ro {

class RNeonNodeBase;

// The editor's neon background animator. It keeps one ARGB32 image of the node's area size and
// draws the next picture of the node's chosen background on every tick of its timer: backgrounds
// 1..28 are drawn, 29..48 play the node's neon GIF scaled to the area.
class RCOMMON_EXPORT DrawNeonBg : public QObject
{
    Q_OBJECT

public:
    static const int DrawnBackgrounds = 28; ///< backgrounds 1..28 are drawn, the rest are GIFs

    explicit DrawNeonBg(QObject *parent = nullptr);
    ~DrawNeonBg() override;

    /// Takes the node's area size and neon choice and draws the first picture.
    void InitData(RNeonNodeBase *node);
    /// Starts the animation timer with a period of \a ms milliseconds (restarting it if it runs).
    void StartTimerDraw(int ms);
    /// Stops every timer that drives the animation.
    void StopTimerDraw();
    /// The current picture: ARGB32, the area's size (a null image before InitData()).
    QImage &GetNeonImage();

    /// Draws the next picture at once; the timer calls this on every tick.
    void Advance();
    int FrameNumber() const { return m_frameNumber; }

protected:
    // Any timer started on this object advances the picture.
    void timerEvent(QTimerEvent *event) override;

private:
    void DrawPattern();
    void DrawGifFrame();
    bool EnsureMovie();

    QPointer<RNeonNodeBase> m_node;
    QImage m_image;
    int m_number = 1;
    int m_frameNumber = 0;
    int m_timerId = 0;
    QSet<int> m_foreignTimers;
    QMovie *m_movie = nullptr;
    QString m_moviePath;
};

} // namespace Ro
