#pragma once

#include <QImage>
#include <QtGlobal>

#if defined(MAINWINDOWRENDER_LIBRARY)
#define MAINWINDOWRENDER_EXPORT Q_DECL_EXPORT
#else
#define MAINWINDOWRENDER_EXPORT Q_DECL_IMPORT
#endif

// The editor's display library. A host creates windows (scenes) of a size; content renderers
// create textures, fill them with pixels and show them in a window through picture sessions; the
// host composes a window into one image whenever it wants to show or record it.
//
// Every handle is a non-zero 32-bit number that is never given out again, so a stale handle can
// never reach a newer object. Operations ignore unknown handles.

/// Session kind of CreatePictureSession(): a picture made of textures.
constexpr int MWR_SESSION_TEXTURE_PICTURE = 2;
/// Bytes per pixel of the textures a picture session shows.
constexpr int MWR_BYTES_PER_PIXEL = 4;
/// Pixel format tag of CreatePictureSession(): 32-bit ARGB, rows top first (version 1).
constexpr quint32 MWR_FORMAT_ARGB32 = 0xFF010201u;
/// Fill types of UpdatePictureSessionFillType(): stretch the texture over the rectangle, or keep
/// its aspect ratio inside it.
constexpr int MWR_FILL_STRETCH = 0;
constexpr int MWR_FILL_KEEP_ASPECT = 1;
/// Effect number GeteffectDuration() knows: a continuous horizontal move on the shared clock.
constexpr int MWR_EFFECT_CONTINUOUS_SHIFT = 26;
/// Period of the shared clock that drives continuous horizontal moves, in milliseconds.
constexpr int MWR_SHARED_CLOCK_MS = 33;

// --- Renderer side -------------------------------------------------------------------------

/// A texture of \a width x \a height pixels, initially transparent; 0 for an empty size.
MAINWINDOWRENDER_EXPORT quint32 CreateTexture(int width, int height);
/// Copies \a width x \a height pixels (ARGB32, rows of width x 4 bytes, top row first) into the
/// texture. Pixels of a size other than the texture's are scaled to it.
MAINWINDOWRENDER_EXPORT void UpdateTextureData(quint32 texture, const uchar *bits, int width, int height);
MAINWINDOWRENDER_EXPORT void FreeTexture(quint32 texture);

/// A picture session showing the first of \a textureCount textures at \a textures.
/// \a params holds six ints {in effect, out effect, speed, hold, reserved, frame period ms};
/// \a rect holds eight ints {x, y, width, height} of the window rectangle and {x, y, width,
/// height} of the source rectangle in the texture. \a kind must be MWR_SESSION_TEXTURE_PICTURE,
/// \a bytesPerPixel MWR_BYTES_PER_PIXEL and \a format MWR_FORMAT_ARGB32; otherwise, or for an
/// unknown texture, the result is 0.
MAINWINDOWRENDER_EXPORT quint32 CreatePictureSession(int kind, const quint32 *textures, int bytesPerPixel,
                                                     const int *params, const int *rect, quint32 format);
/// Shows the session in the window, above the sessions added before it. \a layer is reserved (0).
MAINWINDOWRENDER_EXPORT void AddPictureSession(quint32 windowId, quint32 session, int layer);
MAINWINDOWRENDER_EXPORT void UpdatePictureSessionFillType(quint32 windowId, quint32 session, int fillType);
MAINWINDOWRENDER_EXPORT void RemovePictureSession(quint32 windowId, quint32 session);
MAINWINDOWRENDER_EXPORT void FreePictureSession(quint32 session);

/// Milliseconds that a continuous horizontal move (\a effect MWR_EFFECT_CONTINUOUS_SHIFT) over
/// \a distance pixels takes on the shared clock at speed index \a speedIndex (0..8, the panel's
/// choice; 4 is normal speed). 0 for a non-positive distance or another effect.
MAINWINDOWRENDER_EXPORT int GeteffectDuration(int distance, int height, int effect, int speedIndex);

// --- Host side ---------------------------------------------------------------------------------

/// A window (scene) of \a width x \a height pixels; 0 for an empty size.
MAINWINDOWRENDER_EXPORT quint32 CreateRenderWindow(int width, int height);
/// A window that shows only the part of the screen from (\a x, \a y), \a width x \a height
/// pixels: sessions keep their screen rectangles and are shown shifted by (-x, -y).
MAINWINDOWRENDER_EXPORT quint32 CreateRenderWindowAt(int x, int y, int width, int height);
/// Destroys the window; its sessions stay alive but are no longer shown anywhere.
MAINWINDOWRENDER_EXPORT void DestroyRenderWindow(quint32 windowId);
/// Composes the window: an opaque black image of its size with every session's texture drawn
/// into its rectangle, in the order the sessions were added. A null image for an unknown window.
MAINWINDOWRENDER_EXPORT QImage ComposeRenderWindow(quint32 windowId);
/// Counts of live objects, for hosts that watch their renderers.
MAINWINDOWRENDER_EXPORT int LiveTextureCount();
MAINWINDOWRENDER_EXPORT int LiveSessionCount();
/// Number of sessions shown in the window.
MAINWINDOWRENDER_EXPORT int WindowSessionCount(quint32 windowId);
