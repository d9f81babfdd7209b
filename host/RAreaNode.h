#pragma once

#include "RNode.h"

#include <QRect>

namespace Ro {

// A rectangle of the screen. Its content nodes play one after the other inside it, so its play time
// is the sum of theirs.
class RCOMMON_EXPORT RAreaNode : public RNode
{
    Q_OBJECT

public:
    static const char *const TypeName; ///< "Area"
    /// The longest side of an area, and of a program's screen, in pixels: long, thin tickers fit.
    static const int MaxSide = 16384;
    /// The most pixels of one area: 4096 x 4096, the largest area the editor and the renderer
    /// make. A playing area holds about four pictures of its size (frame, neon picture, texture,
    /// copy), so this keeps it within 256 MiB.
    static constexpr qint64 MaxPixels = qint64(4096) * 4096;

    explicit RAreaNode(const QRect &rect = QRect(0, 0, 128, 32), QObject *parent = nullptr);
    ~RAreaNode() override;

    QString type() override;
    RLevel Level() override;
    int PlayDuration() override;
    QSize Size() override;
    QPoint Pos() override;

    QRect Rect() const { return m_rect; }
    void SetRect(const QRect &rect);

signals:
    void RectChanged(const QRect &rect);

private:
    QRect m_rect;
};

} // namespace Ro
