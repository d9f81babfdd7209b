#pragma once

#include <ICancellableRender.h>
#include <IContentRender.h>

#include <QDateTime>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QTimer>

namespace Ro {
class PureClockSignal;
}

namespace Ro::RNodeAnimationText {

class RAnimationTextNode;
class animationRealization;

// Plays one Animation node inside a window of the editor's display library: an engine makes one
// frame per tick, the frame goes into a texture that a picture session shows in the area's
// rectangle. Entrance effects and vertical motion tick on a 66 ms timer of their own; horizontal
// motion follows the editor's shared 33 ms clock so that neighbouring areas scroll in step.
class RAnimationTextRender : public QObject, public IContentRender, public ICancellableRender
{
    Q_OBJECT
    Q_INTERFACES(IContentRender ICancellableRender)

public:
    explicit RAnimationTextRender(RAnimationTextNode *node);
    ~RAnimationTextRender() override;

    void Play(quint32 windowId) override;
    void TogglePause() override;
    void Stop() override;
    void Release() override;
    void UpdatePlayState() override;
    int PlayState() override;
    void Reserved1() override;
    void Reserved2(quint32 first, quint32 second) override;
    bool Reserved3() override;
    void SetCancelFlag(const volatile std::sig_atomic_t *flag) override;

    // For hosts and tests that watch the renderer.
    quint32 Texture() const { return texture; }
    quint32 Session() const { return session; }
    bool IsPaused() const { return paused; }
    const animationRealization *Engine() const { return engine; }
    bool FrameTimerActive() const { return frameTimer.isActive(); }
    bool RedrawPending() const { return redrawDelayTimer.isActive(); }

private slots:
    void ONChangeDisplay();
    void ONDelayTime();
    void BufferPool();
    void UpdateDraw();

private:
    bool MovesOnSharedClock() const;
    /// One engine tick into the texture, whether or not playback is paused.
    void DrawFrame();
    void CreateSession(const QImage &image);
    void BuildSession(const int params[6], const QImage &image);
    int LongestAreaDuration();
    /// Reads the engine's completed passes; true (and the count rewound) once "PlayTimes" is reached.
    bool PassesDone();

    QPointer<RAnimationTextNode> node;
    int playState = Playing;
    quint32 windowId = 0;
    animationRealization *engine;
    bool paused = false;
    int lastPasses = 0;
    QDateTime startTime;
    QImage::Format frameFormat = QImage::Format_ARGB32;
    QTimer frameTimer;
    QTimer redrawDelayTimer;
    PureClockSignal *clock;
    quint32 session = 0;
    quint32 texture = 0;
    // The longest area of the program, worked out once per Play: the durations only change with
    // settings, and every settings change of this node plays again.
    int longestAreaDuration = -1;
};

} // namespace Ro::RNodeAnimationText
