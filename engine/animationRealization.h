#pragma once

#include "engine/NeonFrameCopy.h"

#include <QBrush>
#include <QColor>
#include <QConicalGradient>
#include <QImage>
#include <QLinearGradient>
#include <QList>
#include <QObject>
#include <QPainterPath>
#include <QPen>
#include <QPointer>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QSize>
#include <QString>
#include <QTransform>
#include <QVector>

class QPainter;

namespace Ro {
class DrawNeonBg;
}

namespace Ro::RNodeAnimationText {

class RAnimationTextNode;

// The animation engine: turns one Animation node into one frame image per timer tick. Set-up reads
// the node once (InitFromNode), Start prepares the per-character tables and the lines that fit the
// area, and every Advance either runs one step of the chosen effect or redraws the finished line
// standing still (the hold stage).
//
// The fields are public: the effect steps read and write them directly (effects/EffectFrame.h has
// the shared, bounds-checked access to the per-character tables).
class animationRealization : public QObject
{
    Q_OBJECT

public:
    explicit animationRealization(QObject *parent = nullptr);
    ~animationRealization() override;

    /// Reads the node's settings, outlines and fill picture; false (nothing changed) for a null node.
    bool InitFromNode(RAnimationTextNode *node);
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

    /// The background of every frame: the neon picture, or transparent.
    void PrepareBackground();
    /// Sets the painter's brush and pen for the chosen fill (the painter must be active on frame).
    void ApplyCharacterPaint(int index);

    // The engine's state; the effect steps read and write it directly.
    QPointer<RAnimationTextNode> node;
    QString text;
    int effectIndex = 0;
    QSize areaSize;
    int speed = 5;
    QPainter *painter = nullptr;
    int currentChar = 0;
    int reverseChar = 0;
    int turnProgress = 0;
    float scrollOffset = 0.0f;
    bool moving = true;
    int maxCharHeight = 0;
    int continueState = 0;
    bool finished = false;
    bool passEnded = false;
    int playTimes = 0;
    int holdTime = 0;
    bool paused = false;
    QImage frame;
    int passes = 0;
    int currentLine = 1;
    int progress = 0;
    Ro::DrawNeonBg *neonDrawer = nullptr;
    QVector<QPainterPath> glyphPaths;
    QPainterPath framePath;
    QVector<int> descents;
    QVector<int> charWidths;
    QVector<int> charHeights;
    QVector<int> charX;
    int totalTextWidth = 0;
    QVector<QColor> gradientColours;
    QList<int> lineStarts;
    QList<int> lineX;
    int colourPhase = 0;
    QBrush pictureBrush;
    QPen fillPen;
    QTransform transform;
    QLinearGradient linearGradient;
    QRadialGradient radialGradient;
    QConicalGradient conicalGradient;
    QPen strokePen;
    int tickInterval = 66;
    int totalTextHeight = 0;
    int heldLine = 1;
    int holdTicks = 1;
    int maxCharWidth = 0;
    int tickCount = 0;
    int step = 1;
    int effectType = 0;
    int continueStyle = 0;
    int neonOn = 0;
    int shadowOn = 0;
    int fillEffectsOn = 0;
    int gradientOn = 0;
    int gradientKind = 0;
    int hollow = 0;
    int stroke = 0;
    int pictureOn = 0;
    QSize pictureSize;
    QImage::Format frameFormat = QImage::Format_ARGB32;

    /// Pseudo-random numbers of the effects that jitter. Every engine starts from the same seed, so
    /// a recording of a node plays the same jitter every time; re-seed it for another.
    QRandomGenerator random;
    static constexpr quint32 JitterSeed = 20261212;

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
    static Pace PaceFor(int effectType, int effectIndex, int speed);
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
    /// One counted tick of the paced cases: an effect step or a hold frame of \a period ticks.
    void PacedTick(int period);
    void HoldTick(int period);

    NeonFrameCopy neonCopy;
};

} // namespace Ro::RNodeAnimationText
