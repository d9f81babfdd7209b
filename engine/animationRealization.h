#pragma once

#include "PlayInput.h"
#include "PlayState.h"
#include "PlaySteps.h"
#include "StoredValues.h"
#include "Timing.h"

#include <RNeonNodeBase.h>

#include <QImage>
#include <QObject>
#include <QPen>
#include <QPointer>

namespace Ro::RNodeAnimationText {

class PlaySource;

// The animation engine: turns one item's play value into one frame image per timer tick. Set-up
// takes the value once (InitFromNode asks the node for it), Start prepares the per-character tables
// and the lines that fit the area, and every Advance either runs one step of the chosen effect or
// redraws the finished line standing still (the hold stage).
//
// The engine is the PlayState its steps work on, with the tick machine around it: the pacing by
// speed, the hold stage, the passes. The steps come from the table handed to the constructor.
class animationRealization : public QObject, public PlayState
{
    Q_OBJECT

public:
    explicit animationRealization(const PlaySteps &steps, QObject *parent = nullptr);
    ~animationRealization() override;

    /// Plays \a node's play value (settings, outlines, colours) and reads its fill picture; false
    /// (nothing changed) for a null node.
    bool InitFromNode(PlaySource *node);
    /// Plays \a input; \a source, when given, is the item it came from (its neon background).
    void Init(const PlayInput &input, PlaySource *source = nullptr);
    /// Resets playback and builds the tables, the lines, the frame and the neon background.
    void Start();
    /// Cuts the text into lines that fit the area width: left to right, or from the end of the text
    /// for the right-to-left fly-in (\a reverse).
    void SplitLines(bool reverse);
    /// One timer tick: an effect step or a hold frame, paced by the speed.
    void Advance();
    void SetPaused(bool pause);
    /// Passes completed so far; 0 while a finished line is being held.
    int CompletedPasses() const;

    // The tick machine's own state; the steps see the PlayState only.
    /// The item played, while it lives: its neon background follows it.
    QPointer<Ro::RNeonNodeBase> node;
    int speed = Speed::Normal;
    bool finished = false;
    int playTimes = 0;
    bool paused = false;
    int tickInterval = Timing::TickMs;
    int holdTicks = 1;
    int tickCount = 0;
    int effectType = 0;
    int continueStyle = 0;
    QImage::Format frameFormat = QImage::Format_ARGB32;

    /// Speeds are stored as the panel's choice plus 1; anything else is damage and is clamped.
    static int ClampedSpeed(int stored);

    /// How the ticks drive an effect: a step (or a hold frame) every \a period ticks, moving the
    /// effect's counter by \a step. \a counted: the engine counts the ticks in tickCount.
    struct Pace
    {
        int period;
        int step;
        bool counted;
    };
    /// The pace of an effect at \a speed; \a slowPace for the entrance effects the table paces
    /// slowly.
    static Pace PaceFor(bool slowPace, int speed);
    /// Whether \a holdFrames hold frames of \a frameMs each cover a hold time of \a holdTime
    /// (0.1 s units). The hold stage shows the smallest number of frames that does, at least one.
    static bool HoldCovered(qint64 frameMs, int holdFrames, int holdTime);

private slots:
    void DrawAndUpdateImage();
    void UpdateStayImage();
    void UpdateDazzleBackground();

private:
    void BuildCharacterTables();
    void PrepareNeonGif();
    /// The step of the current effect or motion; null when there is none.
    EffectStep CurrentStep() const;
    /// One counted tick of the paced cases: an effect step or a hold frame of \a period ticks.
    void PacedTick(int period);
    void HoldTick(int period);

    PlaySteps m_steps;
    PlaySource *m_source = nullptr; ///< the item of node, used only while node lives
    PlayInput m_input;
};

} // namespace Ro::RNodeAnimationText
