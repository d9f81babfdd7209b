#pragma once

#include "rcommon_global.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSet>

#include <memory>

class QImageReader;

namespace Ro {

class NeonPainter;
class RNeonNodeBase;

// The editor's neon background animator. It keeps one ARGB32 image of the node's area size and
// draws the next picture of the node's chosen background on every tick of its timer: backgrounds
// 1..28 are drawn, 29..48 play the node's neon GIF scaled to the area.
class RCOMMON_EXPORT DrawNeonBg : public QObject
{
    Q_OBJECT

public:
    static const int DrawnBackgrounds = 28; ///< backgrounds 1..28 are drawn, the rest are GIFs
    static const int GifBackgrounds = 20;   ///< backgrounds 29..48

    explicit DrawNeonBg(QObject *parent = nullptr);
    ~DrawNeonBg() override;

    /// Takes the node's area size and neon choice and draws the first picture. Random-looking
    /// backgrounds start from the same seed every time, so a run can be repeated exactly.
    void InitData(RNeonNodeBase *node);
    /// Starts the animation timer with a period of \a ms milliseconds (stopping every timer that
    /// drove it before).
    void StartTimerDraw(int ms);
    /// Stops every timer that drives the animation, including timers others started on this object.
    void StopTimerDraw();
    /// The current picture: ARGB32, the area's size (a null image before InitData()).
    QImage &GetNeonImage();

    /// Draws the next picture at once; every timer tick calls this.
    void Advance();
    int FrameNumber() const { return m_frameNumber; }

    /// Hosts that record frames instead of showing them drive every animator from their own clock,
    /// so that a recording is the same on every run: while the virtual clock is on,
    /// StartTimerDraw() starts no timer and AdvanceVirtualClock() moves each started animator on
    /// by the elapsed milliseconds, one picture per full period.
    static void SetVirtualClock(bool on);
    static bool IsVirtualClock();
    static void AdvanceVirtualClock(int ms);

protected:
    // Any timer started on this object advances the picture.
    void timerEvent(QTimerEvent *event) override;

private:
    void Redraw();
    bool FollowAreaSize();
    void DrawPattern();
    void DrawGifFrame();
    QImage NextGifFrame();
    bool OpenGif();
    void WarnUnreadableGif(const QString &reason);

    QPointer<RNeonNodeBase> m_node;
    std::unique_ptr<NeonPainter> m_painter;
    QImage m_image;
    int m_number = 1;
    int m_frameNumber = 0;
    int m_timerId = 0;
    QSet<int> m_foreignTimers;
    std::unique_ptr<QImageReader> m_gif;
    QString m_gifPath;
    QString m_warnedGifPath; ///< the last file found unreadable, told once
};

} // namespace Ro
