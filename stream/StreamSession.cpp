/*
 * Turns frames into datagrams for each target. SendFrame maps a frame to corrected,
 * current-limited bytes, and SendPixels encodes them per target as DDP, E1.31 or Art-Net and hands
 * the whole batch to one sender. Each target keeps its own address and sequence counters; host
 * names are looked up asynchronously and retried on a timer until an IPv4 address comes. A
 * single-shot keep-alive, restarted by every send, repeats the last bytes when no new frame
 * arrives, and Stop sends a closing frame and silences the session for good.
 */
#include "StreamSession.h"

#include "ArtNetEncoder.h"
#include "DdpEncoder.h"
#include "StreamWarnings.h"

#include <QHostInfo>
#include <QPointer>

StreamSession::StreamSession(const SignProfile &profile, const QVector<StreamTarget> &targets,
                             const Options &options, QObject *parent)
    : QObject(parent)
    , m_profile(profile)
    , m_options(options)
    , m_mapper(profile)
    , m_corrector(profile)
    , m_layout(profile)
    , m_e131Source{options.cid, E131Encoder::SourceName(options.sourceName), options.priority,
                   options.syncUniverse}
{
    for (const StreamTarget &target : targets) {
        Target t;
        t.target = target;
        t.firstUniverse = target.FirstUniverse(profile.startUniverse);
        // One E1.31 sequence number per universe, each starting at 0.
        t.e131Sequence.assign(static_cast<size_t>(m_layout.UniverseCount()), 0);
        m_targets.push_back(t);
    }
    m_keepAlive.setSingleShot(true);
    m_keepAlive.setTimerType(Qt::PreciseTimer);
    // At least 1 ms, so a zero or negative option cannot leave a zero-interval timer.
    m_keepAlive.setInterval(std::max(1, options.keepAliveMs));
    connect(&m_keepAlive, &QTimer::timeout, this, [this] {
        // Before the first frame and after Stop there is nothing to repeat.
        if (!m_stopped && !m_last.isEmpty())
            SendPixels(m_last, 0);
    });
}

StreamSession::~StreamSession() = default;

bool StreamSession::Start(QString *error)
{
    for (const Target &t : m_targets) {
        // Every target is checked before any lookup starts, so a refused one leaves no lookups
        // running.
        if (!t.target.Fits(m_profile.startUniverse, m_layout.UniverseCount(), error))
            return false;
        const QHostAddress literal(t.target.host);
        // Only literal non-IPv4 unicast addresses are refused here; names are narrowed to IPv4 in
        // the lookup.
        if (!t.target.multicast && !literal.isNull() && literal.protocol() != QAbstractSocket::IPv4Protocol) {
            *error =
                QStringLiteral("bad target \"%1\": controllers are sent to over IPv4").arg(t.target.text);
            return false;
        }
    }
    for (int i = 0; i < static_cast<int>(m_targets.size()); ++i)
        Resolve(i);
    return true;
}

bool StreamSession::Resolved() const
{
    for (const Target &t : m_targets) {
        // Multicast targets need no address, so they never hold this back.
        if (!t.target.multicast && t.address.isNull())
            return false;
    }
    return true;
}

void StreamSession::Resolve(int index)
{
    Target &t = m_targets[static_cast<size_t>(index)];
    if (t.target.multicast)
        return;
    // A literal address needs no lookup.
    const QHostAddress literal(t.target.host);
    if (!literal.isNull()) {
        t.address = literal;
        return;
    }
    // The QPointer lets the callback and the retry notice a deleted session and do nothing.
    QPointer<StreamSession> self(this);
    QHostInfo::lookupHost(t.target.host, this, [self, index](const QHostInfo &info) {
        if (!self || self->m_stopped)
            return;
        Target &t = self->m_targets[static_cast<size_t>(index)];
        // The first IPv4 address is taken; any others are ignored.
        for (const QHostAddress &a : info.addresses()) {
            if (a.protocol() == QAbstractSocket::IPv4Protocol) {
                t.address = a;
                if (t.lookupFailed)
                    emit self->Report(
                        QStringLiteral("%1 resolves now, to %2").arg(t.target.text, a.toString()));
                t.lookupFailed = false;
                return;
            }
        }
        // Only the first failure is reported, not each retry; lookupFailed also makes a later
        // success report once.
        if (!t.lookupFailed) {
            const QString why =
                info.error() == QHostInfo::NoError ? QStringLiteral("no IPv4 address") : info.errorString();
            // The retry is shown in seconds: 5000 ms reads as 5.
            emit self->Report(QStringLiteral("cannot resolve %1: %2; trying again every %3 s")
                                  .arg(t.target.host, why)
                                  .arg(self->m_options.resolveRetryMs / 1000.0));
        }
        t.lookupFailed = true;
        QTimer::singleShot(self->m_options.resolveRetryMs, self, [self, index] {
            if (self && !self->m_stopped)
                self->Resolve(index);
        });
    });
}

bool StreamSession::SendFrame(const QImage &frame, QString *error)
{
    // After Stop frames are dropped without an error.
    if (m_stopped)
        return true;
    quint32 sum = 0;
    // Map writes into m_scratch through the corrector's table and reports the sum that Limit
    // takes.
    if (!m_mapper.Map(frame, &m_scratch, error, &m_corrector.Table(), &sum))
        return false;
    m_corrector.Limit(&m_scratch, sum);
    // A still picture is left to the keep-alive, which repeats it well inside the timeouts.
    if (m_scratch == m_last && m_keepAlive.isActive())
        return true;
    // Swapped, not copied: the next frame is mapped into the old buffer without a copy first.
    m_last.swap(m_scratch);
    SendPixels(m_last, 0);
    return true;
}

void StreamSession::Stop()
{
    if (m_stopped)
        return;
    m_keepAlive.stop();
    // Three bytes a pixel, all zero.
    const QByteArray black(m_mapper.PixelCount() * 3, '\0');
    // The last picture is kept only when asked for and when a frame was ever sent; otherwise
    // black.
    const QByteArray &end = m_options.stopFrame == StopFrame::Last && !m_last.isEmpty() ? m_last : black;
    QVector<DatagramSender::Datagram> datagrams;
    for (Target &t : m_targets) {
        if (t.target.protocol == StreamTarget::Protocol::E131) {
            // Receivers drop the source at once instead of waiting out their timeout.
            for (int i = 0; i < 3; ++i)
                Encode(t, m_last.isEmpty() ? black : m_last, E131Encoder::StreamTerminated, &datagrams);
        } else {
            Encode(t, end, 0, &datagrams);
        }
    }
    m_sender.Send(datagrams);
    // Set after the closing batch is out, which Encode would otherwise still send.
    m_stopped = true;
    // With m_stopped set, TellErrors skips its rate limit and reports what is left.
    TellErrors();
}

void StreamSession::SendPixels(const QByteArray &pixels, quint8 e131Options)
{
    QVector<DatagramSender::Datagram> datagrams;
    for (Target &t : m_targets)
        Encode(t, pixels, e131Options, &datagrams);
    m_sender.Send(datagrams);
    // Restarted on every send, so it fires only after keepAliveMs without one.
    m_keepAlive.start();
    TellErrors();
}

void StreamSession::Encode(Target &t, const QByteArray &pixels, quint8 e131Options,
                           QVector<DatagramSender::Datagram> *out)
{
    // Unresolved unicast targets are skipped quietly; they get frames again once resolved.
    if (!t.target.multicast && t.address.isNull())
        return;
    const quint16 port = t.target.port;
    switch (t.target.protocol) {
    case StreamTarget::Protocol::Ddp:
        for (const QByteArray &packet : DdpEncoder::Encode(pixels, &t.ddpSequence))
            out->append({packet, t.address, port});
        break;
    case StreamTarget::Protocol::E131: {
        const E131Encoder::Source &source = m_e131Source;
        for (const UniverseLayout::Universe &u : m_layout.Split(pixels)) {
            const int universe = t.firstUniverse + u.index;
            quint8 &sequence = t.e131Sequence[static_cast<size_t>(u.index)];
            const QHostAddress to = t.target.multicast ? E131Encoder::MulticastGroup(universe) : t.address;
            // Per target and universe, wrapping as a quint8 from 255 to 0.
            out->append({E131Encoder::Data(source, universe, sequence++, u.channels, e131Options), to, port});
        }
        // The sync follows the data universes, and is never sent with terminated packets.
        if (m_options.syncUniverse > 0 && !(e131Options & E131Encoder::StreamTerminated)) {
            const QHostAddress to =
                t.target.multicast ? E131Encoder::MulticastGroup(m_options.syncUniverse) : t.address;
            out->append(
                {E131Encoder::Sync(m_options.cid, m_options.syncUniverse, t.syncSequence++), to, port});
        }
        break;
    }
    case StreamTarget::Protocol::ArtNet:
        for (const UniverseLayout::Universe &u : m_layout.Split(pixels)) {
            out->append(
                {ArtNetEncoder::Dmx(t.firstUniverse + u.index, t.artSequence, u.channels), t.address, port});
            // Advanced after each universe, so every Art-Net packet carries its own number.
            t.artSequence = ArtNetEncoder::NextSequence(t.artSequence);
        }
        if (m_options.artSync)
            out->append({ArtNetEncoder::Sync(), t.address, port});
        break;
    }
}

void StreamSession::TellErrors()
{
    const quint64 errors = m_sender.ErrorCount();
    // Nothing new since the last report.
    if (errors == m_toldErrors)
        return;
    // At most one report per errorReportMs; the first comes at once because the timer is not yet
    // started.
    if (m_sinceTold.isValid() && m_sinceTold.elapsed() < m_options.errorReportMs && !m_stopped)
        return;
    emit Report(QStringLiteral("%1 datagrams could not be sent (%2); sending goes on")
                    .arg(errors - m_toldErrors)
                    .arg(m_sender.LastError()));
    m_toldErrors = errors;
    m_sinceTold.start();
}

QStringList StreamSession::Warnings(double framesPerSecond) const
{
    QStringList lines;
    // One set of warnings per target, joined in target order.
    for (const Target &t : m_targets)
        lines << StreamWarnings::For(t.target, m_layout.UniverseCount(), m_mapper.PixelCount(),
                                     framesPerSecond);
    return lines;
}
