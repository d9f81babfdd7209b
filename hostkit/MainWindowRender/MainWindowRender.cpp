/*
 * Exposes plain functions that forward texture, picture-session and render-window calls to the
 * DisplayRegistry singleton, which holds all the state. A caller creates a texture and fills it,
 * builds a session on that texture, adds the session to a window made by CreateRenderWindow or
 * CreateRenderWindowAt, and reads the result back with ComposeRenderWindow. The counting functions
 * report what the registry still holds. GeteffectDuration is the only function that computes
 * anything itself.
 */
#include "MainWindowRender.h"

#include "DisplayRegistry.h"

#include <limits>

quint32 CreateTexture(int width, int height)
{
    return DisplayRegistry::Instance().CreateTexture(QSize(width, height));
}

void UpdateTextureData(quint32 texture, const uchar *bits, int width, int height)
{
    DisplayRegistry::Instance().UpdateTexture(texture, bits, width, height);
}

void FreeTexture(quint32 texture)
{
    DisplayRegistry::Instance().FreeTexture(texture);
}

quint32 CreatePictureSession(int kind, const quint32 *textures, int bytesPerPixel, const int *params,
                             const int *rect, quint32 format)
{
    Q_UNUSED(params); // the picture effects and frame period are the renderer's business
    // Only the texture-picture kind with the expected bytes per pixel and ARGB32 format is
    // accepted, and both arrays must be given; anything else yields session 0.
    if (kind != MWR_SESSION_TEXTURE_PICTURE || bytesPerPixel != MWR_BYTES_PER_PIXEL ||
        format != MWR_FORMAT_ARGB32 || !textures || !rect)
        return 0;
    // Only the first texture is used; rect holds eight ints read as two rectangles, each as x, y,
    // width, height.
    return DisplayRegistry::Instance().CreateSession(textures[0], QRect(rect[0], rect[1], rect[2], rect[3]),
                                                     QRect(rect[4], rect[5], rect[6], rect[7]));
}

void AddPictureSession(quint32 windowId, quint32 session, int layer)
{
    // The layer is ignored, so sessions in a window keep whatever order the registry gives them.
    Q_UNUSED(layer);
    DisplayRegistry::Instance().AddSession(windowId, session);
}

void UpdatePictureSessionFillType(quint32 windowId, quint32 session, int fillType)
{
    DisplayRegistry::Instance().SetFillType(windowId, session, fillType);
}

void RemovePictureSession(quint32 windowId, quint32 session)
{
    DisplayRegistry::Instance().RemoveSession(windowId, session);
}

void FreePictureSession(quint32 session)
{
    DisplayRegistry::Instance().FreeSession(session);
}

// The renderer moves the band on the shared clock: from speed 5 up by speed - 4 pixels on every
// tick, below 5 by one pixel every 6 - speed ticks.
int GeteffectDuration(int distance, int height, int effect, int speedIndex)
{
    Q_UNUSED(height);
    // Only the continuous-shift effect has a duration; any other effect, or a distance of zero or
    // less, gives 0.
    if (effect != MWR_EFFECT_CONTINUOUS_SHIFT || distance <= 0)
        return 0;
    // speedIndex 0 to 8 maps to speed 1 to 9, and values outside that range are clamped.
    const int speed = qBound(1, speedIndex + 1, 9);
    // For example, distance 10 at speed 7 moves 3 pixels a tick, giving ceil(10 / 3) = 4 ticks; at
    // speed 3 it gives 10 * 3 = 30 ticks. The 64-bit math keeps the product from overflowing.
    const qint64 ticks =
        speed >= 5 ? (qint64(distance) + (speed - 4) - 1) / (speed - 4) : qint64(distance) * (6 - speed);
    // A very long duration is capped at the largest int rather than wrapping around.
    return int(qMin<qint64>(ticks * MWR_SHARED_CLOCK_MS, std::numeric_limits<int>::max()));
}

quint32 CreateRenderWindow(int width, int height)
{
    // A window made this way sits at the origin.
    return DisplayRegistry::Instance().CreateScene(QRect(0, 0, width, height));
}

quint32 CreateRenderWindowAt(int x, int y, int width, int height)
{
    return DisplayRegistry::Instance().CreateScene(QRect(x, y, width, height));
}

void DestroyRenderWindow(quint32 windowId)
{
    DisplayRegistry::Instance().DestroyScene(windowId);
}

QImage ComposeRenderWindow(quint32 windowId)
{
    return DisplayRegistry::Instance().Compose(windowId);
}

int LiveTextureCount()
{
    return DisplayRegistry::Instance().TextureCount();
}

int LiveSessionCount()
{
    return DisplayRegistry::Instance().SessionCount();
}

int WindowSessionCount(quint32 windowId)
{
    return DisplayRegistry::Instance().WindowSessionCount(windowId);
}
