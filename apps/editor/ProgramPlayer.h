#pragma once

#include <RNode.h>

#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QTimer>

class AreaSequencer;

namespace Ro {
class RPluginRegistry;
}

// Shows one program in a window of the display library: every area runs its own sequence of items,
// and the composed window is handed out as an image at the display rate. Play, pause and stop act
// on all areas together.
class ProgramPlayer : public QObject
{
    Q_OBJECT

public:
    enum class State { Stopped, Playing, Paused };
    Q_ENUM(State)

    /// The display rate: that of the shared clock, the fastest any item moves.
    static constexpr int FrameIntervalMs = 33;
    /// The screen of a program without areas.
    static constexpr QSize EmptyScreenSize{128, 32};

    explicit ProgramPlayer(Ro::RPluginRegistry &plugins, QObject *parent = nullptr);
    ~ProgramPlayer() override;

    /// Shows \a program (null shows nothing); the same program again changes nothing.
    void SetProgram(Ro::RNode *program);
    Ro::RNode *Program() const { return program; }
    /// Keeps \a item on screen in its area and plays it from the start; null lets every area run.
    void SetPinnedItem(Ro::RNode *item);
    /// Builds the window and the areas' sequences anew, after areas or items changed.
    void Rebuild();

    void Play();
    void Pause();
    void TogglePause();
    void Stop();
    State GetState() const { return state; }

    quint32 WindowId() const { return windowId; }
    /// The screen the program covers: the rectangle around its areas.
    QSize ScreenSize() const { return screenSize; }
    /// The last composed window.
    QImage Frame() const { return frame; }
    const QList<AreaSequencer *> &Sequencers() const { return sequencers; }
    AreaSequencer *SequencerFor(Ro::RNode *area) const;
    /// The play state of \a item's renderer while it is on screen, else -1.
    int PlayStateOf(Ro::RNode *item) const;

    /// An item changed its settings.
    void ItemEdited(Ro::RNode *item);

signals:
    void FrameReady(const QImage &frame);
    void StateChanged(ProgramPlayer::State state);

private:
    void OnFrame();
    void TearDown();
    void Compose();
    void SetState(State next);

    Ro::RPluginRegistry &plugins;
    QPointer<Ro::RNode> program;
    QPointer<Ro::RNode> pinned;
    QList<AreaSequencer *> sequencers;
    quint32 windowId = 0;
    QSize screenSize = EmptyScreenSize;
    QImage frame;
    State state = State::Stopped;
    QTimer frameTimer;
};
