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
