/*
 * Keeps the display library's textures, sessions and windows in three hash tables under handles
 * drawn from one shared counter, and composes a window into a picture on request. A texture is an
 * ARGB32 image that UpdateTexture fills; a session names a texture, a target rectangle in screen
 * coordinates and a source rectangle; a window holds the screen part it covers and its session
 * handles in drawing order. Links between them are by handle only, so freeing a texture leaves its
 * sessions in place, while FreeSession also drops the session from every window. A returned handle
 * of 0 means the call failed.
 */
#include "DisplayRegistry.h"

#include "MainWindowRender.h"

#include <QPainter>

#include <cstring>
#include <limits>

DisplayRegistry &DisplayRegistry::Instance()
{
    static DisplayRegistry registry;
    return registry;
}

// Handles only ever count up, so a stale handle can never name a newer object; once the 32-bit
// range is used up nothing more is created.
quint32 DisplayRegistry::NextHandle()
{
    if (m_lastHandle == std::numeric_limits<quint32>::max())
        return 0;
    return ++m_lastHandle;
}

quint32 DisplayRegistry::CreateTexture(const QSize &size)
{
    if (size.isEmpty())
        return 0;
    // The picture is allocated before a handle is taken, so a size Qt cannot allocate uses up no
    // handle.
    QImage image(size, QImage::Format_ARGB32);
    if (image.isNull())
        return 0;
    const quint32 handle = NextHandle();
    if (handle == 0)
        return 0;
    // A new QImage holds undefined pixels; filling makes a texture that was never updated draw as
    // nothing.
    image.fill(Qt::transparent);
    m_textures.insert(handle, image);
    return handle;
}

void DisplayRegistry::UpdateTexture(quint32 texture, const uchar *bits, int width, int height)
{
    auto it = m_textures.find(texture);
    if (it == m_textures.end() || !bits || width <= 0 || height <= 0)
        return;
    QImage &target = it.value();
    // Same size: each row of width * MWR_BYTES_PER_PIXEL bytes is copied from the caller's packed
    // buffer into the texture's scanline.
    if (target.width() == width && target.height() == height) {
        const int rowBytes = width * MWR_BYTES_PER_PIXEL;
        for (int y = 0; y < height; ++y)
            std::memcpy(target.scanLine(y), bits + qsizetype(y) * rowBytes, rowBytes);
        return;
    }
    // Other size: the caller's bits are wrapped and scaled to the texture's own size, ignoring
    // aspect, so a texture never changes size. For example, 64x16 data into a 128x32 texture is
    // doubled both ways.
    const QImage source(bits, width, height, width * MWR_BYTES_PER_PIXEL, QImage::Format_ARGB32);
    target = source.scaled(target.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                 .convertToFormat(QImage::Format_ARGB32);
}

void DisplayRegistry::FreeTexture(quint32 texture)
{
    m_textures.remove(texture);
}

quint32 DisplayRegistry::CreateSession(quint32 texture, const QRect &target, const QRect &source)
{
    if (!m_textures.contains(texture) || target.isEmpty())
        return 0;
    const quint32 handle = NextHandle();
    if (handle != 0)
        m_sessions.insert(handle, Session{texture, target, source, MWR_FILL_STRETCH});
    return handle;
}

void DisplayRegistry::AddSession(quint32 window, quint32 session)
{
    auto it = m_windows.find(window);
    // A session already in the window is not added again, so it draws at most once per window.
    if (it == m_windows.end() || !m_sessions.contains(session) || it->sessions.contains(session))
        return;
    it->sessions.append(session);
}

void DisplayRegistry::SetFillType(quint32 window, quint32 session, int fillType)
{
    auto it = m_sessions.find(session);
    if (!m_windows.contains(window) || it == m_sessions.end())
        return;
    // Any other value keeps the current fill. The window must exist but need not hold the session.
    if (fillType == MWR_FILL_STRETCH || fillType == MWR_FILL_KEEP_ASPECT)
        it->fillType = fillType;
}

void DisplayRegistry::RemoveSession(quint32 window, quint32 session)
{
    auto it = m_windows.find(window);
    // Only detaches the session from this window; the session itself stays and can be added again.
    if (it != m_windows.end())
        it->sessions.removeAll(session);
}

void DisplayRegistry::FreeSession(quint32 session)
{
    if (!m_sessions.remove(session))
        return;
    // Unknown handles stop above; otherwise no window keeps the freed handle.
    for (Window &window : m_windows)
        window.sessions.removeAll(session);
}

quint32 DisplayRegistry::CreateScene(const QRect &screen)
{
    if (screen.isEmpty())
        return 0;
    const quint32 handle = NextHandle();
    if (handle != 0)
        m_windows.insert(handle, Window{screen, {}});
    return handle;
}

void DisplayRegistry::DestroyScene(quint32 window)
{
    m_windows.remove(window);
}

QImage DisplayRegistry::Compose(quint32 window) const
{
    const auto it = m_windows.constFind(window);
    if (it == m_windows.constEnd())
        return QImage();
    // RGB32 on black: the composed screen has no transparency. A screen too large to allocate
    // returns the null image.
    QImage image(it->screen.size(), QImage::Format_RGB32);
    if (image.isNull())
        return image;
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Targets are in screen coordinates. For example, a screen at (100, 50) draws a target at
    // (110, 60) at (10, 10).
    painter.translate(-it->screen.topLeft());
    // Sessions draw in the order added, so later ones cover earlier ones.
    for (quint32 handle : it->sessions) {
        const auto session = m_sessions.constFind(handle);
        if (session != m_sessions.constEnd())
            DrawSession(painter, *session);
    }
    return image;
}

void DisplayRegistry::DrawSession(QPainter &painter, const Session &session) const
{
    // A session whose texture was freed shows nothing.
    const auto texture = m_textures.constFind(session.texture);
    if (texture == m_textures.constEnd())
        return;
    const QRect whole = texture->rect();
    // A source lying wholly outside the texture draws nothing.
    const QRect source = session.source.isEmpty() ? whole : session.source.intersected(whole);
    if (source.isEmpty())
        return;
    QRect target = session.target;
    if (session.fillType == MWR_FILL_KEEP_ASPECT) {
        // A 100x50 source in a 200x200 target fits to 200x100, centred on the target.
        const QSize fitted = source.size().scaled(target.size(), Qt::KeepAspectRatio);
        target = QRect(QPoint(0, 0), fitted);
        target.moveCenter(session.target.center());
    }
    painter.drawImage(target, *texture, source);
}

int DisplayRegistry::WindowSessionCount(quint32 window) const
{
    const auto it = m_windows.constFind(window);
    return it == m_windows.constEnd() ? 0 : it->sessions.size();
}
