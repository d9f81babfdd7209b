/*
 * Drives one live stream at a time. Start checks the profile against the screen, parses its
 * targets, loads the sender identity and starts a SendThread. SendFrame hands each frame to that
 * thread, and Stop or the destructor ends it. A one-second timer turns the thread's frame and
 * error counters into the status line. Report lines from the sending thread are re-emitted on this
 * object's thread.
 */
#include "SignPlayback.h"

#include "SendThread.h"
#include "SenderIdentity.h"
#include "StreamTarget.h"

SignPlayback::SignPlayback(QObject *parent)
    : QObject(parent)
{
    statusTimer.setInterval(1000);
    connect(&statusTimer, &QTimer::timeout, this, &SignPlayback::UpdateStatus);
}

SignPlayback::~SignPlayback()
{
    // The stop packets go out; nobody is told any more.
    statusTimer.stop();
    // Stop() is not called here, so no StatusChanged goes out from an object being destroyed.
    if (sender)
        sender->Stop();
}

bool SignPlayback::Start(const QString &signName, const SignProfile &signProfile, const QSize &screen,
                         const QString &configDirectory, QString *error)
{
    // Any earlier stream ends first, so even a failed Start leaves nothing playing.
    Stop();
    QString why;
    if (!signProfile.FitsScreen(screen, &why)) {
        *error = tr("The sign %1 does not fit the screen: %2").arg(signName, why);
        return false;
    }
    if (signProfile.targets.isEmpty()) {
        *error = tr("The sign %1 names no target to send to (Sign > Define Signs…)").arg(signName);
        return false;
    }
    QVector<StreamTarget> targets;
    StreamSession::Options options;
    options.sourceName = QStringLiteral("animtext-editor");
    if (!signProfile.ParseTargets(&targets, &why) ||
        !SenderIdentity::LoadForTargets(configDirectory, targets, &options.cid, &why)) {
        *error = tr("The sign %1 is not played: %2").arg(signName, why);
        return false;
    }
    // Reports come on the sending thread and are told on this one. The thread ends before this
    // object does (the sender is a member), and events posted to a deleted object are dropped.
    auto thread = std::make_unique<SendThread>([this](const QString &line) {
        QMetaObject::invokeMethod(
            this, [this, line] { emit Report(line); }, Qt::QueuedConnection);
    });
    QStringList warnings;
    // About 30.3, from 1000 / 33.
    const double rate = 1000.0 / 33;
    if (!thread->Start(signProfile, targets, options, rate, &warnings, &why)) {
        *error = tr("The sign %1 is not played: %2").arg(signName, why);
        return false;
    }
    // The members change only once the thread runs, so every refusal above leaves the object as
    // Stop left it.
    sender = std::move(thread);
    profile = signProfile;
    name = signName;
    targetsText = signProfile.targets.join(QStringLiteral(", "));
    for (const QString &line : qAsConst(warnings))
        emit Report(line);
    // The new thread counts from zero, so the baseline and the clock restart with it.
    handedAtStatus = 0;
    sinceStatus.start();
    statusTimer.start();
    status = tr("On sign %1: %2").arg(name, targetsText);
    emit StatusChanged(status);
    return true;
}

void SignPlayback::Stop()
{
    if (!sender)
        return;
    statusTimer.stop();
    sender->Stop();
    sender.reset();
    status.clear();
    emit StatusChanged(status);
}

void SignPlayback::SendFrame(const QImage &frame)
{
    // A stopped screen has no picture: the sign keeps its last one, which the keep-alive repeats.
    if (!sender || frame.isNull())
        return;
    QString why;
    if (!profile.FitsScreen(frame.size(), &why)) {
        const QString line = tr("The sign %1 does not fit the screen: %2").arg(name, why);
        // Stop emits the emptied status first, then Refused carries the reason.
        Stop();
        emit Refused(line);
        return;
    }
    sender->Send(frame);
}

void SignPlayback::UpdateStatus()
{
    if (!sender)
        return;
    const quint64 handed = sender->FramesHanded();
    const double seconds = sinceStatus.restart() / 1000.0;
    // Example: 300 frames handed now and 270 at the last tick, 1.0 s apart, give 30.0 frames/s. A
    // zero interval gives 0 instead of dividing by zero.
    const double fps = seconds > 0 ? (handed - handedAtStatus) / seconds : 0;
    handedAtStatus = handed;
    status = tr("On sign %1: %2, %3 frames/s, send errors: %4")
                 .arg(name, targetsText, QString::number(fps, 'f', 1))
                 .arg(sender->SendErrors());
    emit StatusChanged(status);
}
