#pragma once

#include <QHash>
#include <QImage>
#include <QRect>
#include <QVector>

class QPainter;

// The display library's objects: windows, textures and picture sessions, each under a handle that
// is never given out twice. One instance per process, used from the GUI thread only.
class DisplayRegistry
{
public:
    static DisplayRegistry &Instance();

    quint32 CreateTexture(const QSize &size);
    void UpdateTexture(quint32 texture, const uchar *bits, int width, int height);
    void FreeTexture(quint32 texture);

    /// \a source empty: the whole texture.
    quint32 CreateSession(quint32 texture, const QRect &target, const QRect &source);
    void AddSession(quint32 window, quint32 session);
    void SetFillType(quint32 window, quint32 session, int fillType);
    void RemoveSession(quint32 window, quint32 session);
    void FreeSession(quint32 session);

    /// A window showing \a screen, the part of the screen it covers.
    quint32 CreateScene(const QRect &screen);
    void DestroyScene(quint32 window);
    QImage Compose(quint32 window) const;

    int TextureCount() const { return m_textures.size(); }
    int SessionCount() const { return m_sessions.size(); }
    int WindowSessionCount(quint32 window) const;

private:
    struct Session
    {
        quint32 texture;
        QRect target;
        QRect source;
        int fillType;
    };
    struct Window
    {
        QRect screen;
        QVector<quint32> sessions; // in the order added, bottom first
    };

    DisplayRegistry() = default;
    quint32 NextHandle();
    void DrawSession(QPainter &painter, const Session &session) const;

    quint32 m_lastHandle = 0;
    QHash<quint32, QImage> m_textures; // Format_ARGB32
    QHash<quint32, Session> m_sessions;
    QHash<quint32, Window> m_windows;
};
