#pragma once

#include <DrawNeonBg.h>

#include <QImage>
#include <QSize>
#include <QString>

class QPainter;

// Draws the editor's 20 neon GIF backgrounds ("Lucky" .. "Clouds Fly"), frame by frame. Scenes
// are drawn on a 160x80 canvas scaled to the requested size; every motion is periodic over the
// animation, so the GIFs loop without a jump.
class NeonGifPainter
{
public:
    static constexpr int Count = Ro::DrawNeonBg::GifBackgrounds;

    struct Info
    {
        const char *name;
        int frames;
        int delayMs;
    };
    static Info Describe(int index);

    /// Frame \a frame of GIF \a index at \a size, Format_ARGB32.
    static QImage Frame(int index, int frame, const QSize &size);

private:
    using Scene = void (*)(QPainter &p, qreal t);

    static void Lucky(QPainter &p, qreal t);
    static void Lantern(QPainter &p, qreal t);
    static void FirecrackersWhite(QPainter &p, qreal t);
    static void FirecrackersTransparent(QPainter &p, qreal t);
    static void Congratulations(QPainter &p, qreal t);
    static void Fireworks(QPainter &p, qreal t);
    static void FlashingHeart(QPainter &p, qreal t);
    static void HappyHolidays(QPainter &p, qreal t);
    static void FlowerFly(QPainter &p, qreal t);
    static void FlowerButterfly(QPainter &p, qreal t);
    static void Geese(QPainter &p, qreal t);
    static void AutumnThick(QPainter &p, qreal t);
    static void Dragonfly(QPainter &p, qreal t);
    static void ChineseDragon(QPainter &p, qreal t);
    static void ShinyLeaves(QPainter &p, qreal t);
    static void Hearts(QPainter &p, qreal t);
    static void AllIsLove(QPainter &p, qreal t);
    static void LotusPond(QPainter &p, qreal t);
    static void BrightNightSky(QPainter &p, qreal t);
    static void CloudsFly(QPainter &p, qreal t);

    static const Scene Scenes[Count];
    static const Info Infos[Count];
};
