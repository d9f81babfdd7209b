/*
 * Runs a StreamSession on a QThread of its own: each call that touches the session is posted as a
 * lambda to a context object living in that thread, so the session is made, used and deleted
 * there. Start and Stop block the caller until their lambda has run, while Send only queues the
 * frame and returns. The counters the caller reads are atomics written on the sending thread.
 */
#include "SendThread.h"

#include <QMetaObject>

SendThread::SendThread(Reporter report)
    : m_report(std::move(report))
    , m_context(std::make_unique<QObject>())
{
    m_thread.setObjectName(QStringLiteral("send"));
    // Moved before start, so every lambda invoked on the context runs in the send thread's event
    // loop.
    m_context->moveToThread(&m_thread);
    m_thread.start();
}

SendThread::~SendThread()
{
    // Stop comes first, while the event loop still runs and can serve its blocking call; only then
    // is the thread quit, joined and the context dropped.
    Stop();
    m_thread.quit();
    m_thread.wait();
    m_context.reset();
}

bool SendThread::Start(const SignProfile &profile, const QVector<StreamTarget> &targets,
                       const StreamSession::Options &options, double framesPerSecond, QStringList *warnings,
                       QString *error)
{
    bool ok = false;
    // The caller waits until the lambda has run, so the references captured with [&] stay valid
    // for the whole call.
    QMetaObject::invokeMethod(
        m_context.get(),
        [&] {
            // The session's timers and socket belong to the thread that makes them: this one.
            auto session = std::make_unique<StreamSession>(profile, targets, options);
            QObject::connect(session.get(), &StreamSession::Report, session.get(),
                             [this](const QString &line) { m_report(line); });
            // On failure the unique_ptr deletes the new session here, in the thread, and ok stays
            // false.
            if (!session->Start(error))
                return;
            *warnings = session->Warnings(framesPerSecond);
            m_universes = session->UniverseCount();
            m_errors.store(0);
            m_handed.store(0);
            m_session = session.release();
            ok = true;
        },
        Qt::BlockingQueuedConnection);
    return ok;
}

void SendThread::Send(const QImage &frame)
{
    // Counted on the caller's side before queueing, so frames arriving after Stop still count as
    // handed.
    m_handed.fetch_add(1);
    QMetaObject::invokeMethod(m_context.get(), [this, frame] {
        // Frames queued before a successful Start or after Stop are dropped here.
        if (!m_session)
            return;
        QString error;
        // The frame is the sign's size, checked before playing: this does not fail.
        if (!m_session->SendFrame(frame, &error))
            m_report(error);
        m_errors.store(m_session->SendErrors());
    });
}

void SendThread::Stop()
{
    // A blocking queued call to a thread with no running event loop would never return.
    if (!m_thread.isRunning())
        return;
    QMetaObject::invokeMethod(
        m_context.get(),
        [this] {
            if (!m_session)
                return;
            m_session->Stop();
            // Stored before the delete, so SendErrors still reads the final count after Stop.
            m_errors.store(m_session->SendErrors());
            delete m_session;
            m_session = nullptr;
        },
        Qt::BlockingQueuedConnection);
}
