#include "DrawNeonBg.h"

#include "NeonPainter.h"
#include "PictureBounds.h"
#include "RNeonNodeBase.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLoggingCategory>
#include <QPainter>
#include <QTimerEvent>

#include <algorithm>
#include <limits>

namespace Ro {

namespace {

Q_LOGGING_CATEGORY(lcNeon, "ro.host.neon")

// The node's GIF is made at its area's size, at most PictureBounds allows; a damaged or hostile file
// claiming more is refused before its pixels are allocated, and is not decoded on every tick.
constexpr qint64 MaxGifPixels = PictureBounds::MaxPixels;

// Every run of a random-looking background starts from this seed.
constexpr quint32 NeonSeed = 0x4E656F6Eu;

// The host's virtual clock: whether it is on, and the animators started on it, in start order,
// each with its period and the time since its last picture.
struct VirtualClock
{
    struct Started
    {
        DrawNeonBg *animator;
        int period;
        int elapsed;
    };
    bool on = false;
    QList<Started> started;

    void Remove(const DrawNeonBg *animator)
    {
        started.erase(std::remove_if(started.begin(), started.end(),
                                     [animator](const Started &s) { return s.animator == animator; }),
                      started.end());
    }
};

VirtualClock &TheVirtualClock()
{
    static VirtualClock clock;
    return clock;
}

} // namespace

DrawNeonBg::DrawNeonBg(QObject *parent)
    : QObject(parent)
    , m_painter(new NeonPainter(NeonSeed))
{}

DrawNeonBg::~DrawNeonBg()
{
    TheVirtualClock().Remove(this);
}

void DrawNeonBg::InitData(RNeonNodeBase *node)
{
    m_node = node;
    m_frameNumber = 0;
    m_gif.reset();
    m_gifPath.clear();
    m_painter->SetSeed(NeonSeed);
    if (!node) {
        m_image = QImage();
        return;
    }
    m_number = node->GetNeonEffect();
    m_image = QImage();
    FollowAreaSize();
    Redraw();
}

void DrawNeonBg::StartTimerDraw(int ms)
{
    StopTimerDraw();
    if (TheVirtualClock().on) {
        TheVirtualClock().started.append({this, qMax(1, ms), 0});
        return;
    }
    m_timerId = startTimer(qMax(1, ms));
}

void DrawNeonBg::StopTimerDraw()
{
    TheVirtualClock().Remove(this);
    if (m_timerId)
        killTimer(m_timerId);
    m_timerId = 0;
    for (int id : qAsConst(m_foreignTimers))
        killTimer(id);
    m_foreignTimers.clear();
}

QImage &DrawNeonBg::GetNeonImage()
{
    return m_image;
}

void DrawNeonBg::Advance()
{
    ++m_frameNumber;
    FollowAreaSize();
    Redraw();
}

void DrawNeonBg::SetVirtualClock(bool on)
{
    TheVirtualClock().on = on;
}

bool DrawNeonBg::IsVirtualClock()
{
    return TheVirtualClock().on;
}

void DrawNeonBg::AdvanceVirtualClock(int ms)
{
    if (ms <= 0)
        return;
    // Drawing a picture never starts or stops an animator, so the list stays as it is.
    for (VirtualClock::Started &s : TheVirtualClock().started) {
        s.elapsed += ms;
        for (; s.elapsed >= s.period; s.elapsed -= s.period)
            s.animator->Advance();
    }
}

void DrawNeonBg::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timerId)
        m_foreignTimers.insert(event->timerId());
    Advance();
}

// The image always has the area's size, also when the area is resized while playing.
bool DrawNeonBg::FollowAreaSize()
{
    if (!m_node)
        return !m_image.isNull();
    const QSize size = m_node->Size();
    if (size.isEmpty()) {
        m_image = QImage();
        return false;
    }
    if (m_image.size() != size)
        m_image = QImage(size, QImage::Format_ARGB32);
    return !m_image.isNull();
}

void DrawNeonBg::Redraw()
{
    if (m_image.isNull())
        return;
    if (m_number > DrawnBackgrounds && m_number <= DrawnBackgrounds + GifBackgrounds)
        DrawGifFrame();
    else
        DrawPattern();
}

void DrawNeonBg::DrawPattern()
{
    // Painting on a premultiplied view of the same pixels is much faster than on ARGB32, and
    // identical here: everything is drawn over opaque black, so every pixel stays opaque, and
    // opaque pixels read the same in both formats. bits() first detaches from any copy a caller
    // still holds.
    uchar *bits = m_image.bits();
    QImage canvas(bits, m_image.width(), m_image.height(), m_image.bytesPerLine(),
                  QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::black);
    QPainter painter(&canvas);
    m_painter->Draw(painter, QSizeF(canvas.size()), m_number, m_frameNumber);
}

void DrawNeonBg::DrawGifFrame()
{
    const QImage frame = NextGifFrame();
    if (frame.isNull()) {
        // Nothing to play yet: the node's GIF may still be on its way.
        m_image.fill(Qt::transparent);
        return;
    }
    const QImage scaled = frame.size() == m_image.size()
                              ? frame
                              : frame.scaled(m_image.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    m_image = scaled.convertToFormat(QImage::Format_ARGB32);
}

// The next frame of the node's GIF, from the start again after the last one. The file is opened
// lazily: the node's GIF is often written only after the animation has started, and a node may
// switch to another file at any time.
QImage DrawNeonBg::NextGifFrame()
{
    const QString path = m_node ? m_node->GetNeonGifPath() : m_gifPath;
    if (path != m_gifPath) {
        m_gifPath = path;
        m_gif.reset();
    }
    if (!m_gif && !OpenGif())
        return QImage();
    QImage frame = m_gif->read();
    if (frame.isNull() && OpenGif())
        frame = m_gif->read();
    if (frame.isNull()) {
        WarnUnreadableGif(m_gif ? m_gif->errorString() : QString());
        m_gif.reset();
    }
    return frame;
}

bool DrawNeonBg::OpenGif()
{
    m_gif.reset();
    if (m_gifPath.isEmpty() || !QFileInfo(m_gifPath).isFile())
        return false;
    auto reader = std::make_unique<QImageReader>(m_gifPath);
    reader->setDecideFormatFromContent(true);
    if (!reader->canRead()) {
        WarnUnreadableGif(reader->errorString());
        return false;
    }
    const QSize size = PictureBounds::AllocatedSize(m_gifPath, *reader);
    if (PictureBounds::TooLarge(size)) {
        WarnUnreadableGif(
            tr("%1x%2 pixels are more than %3").arg(size.width()).arg(size.height()).arg(MaxGifPixels));
        return false;
    }
    m_gif = std::move(reader);
    return true;
}

// A file that exists but cannot be played: the user hears of it once, the background stays dark.
void DrawNeonBg::WarnUnreadableGif(const QString &reason)
{
    if (m_gifPath == m_warnedGifPath)
        return;
    m_warnedGifPath = m_gifPath;
    qCWarning(lcNeon).noquote()
        << tr("%1: the neon GIF '%2' cannot be read (%3); it plays without the neon background")
               .arg(m_node ? m_node->name() : QString(), m_gifPath, reason);
}

} // namespace Ro
