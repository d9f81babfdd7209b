#pragma once

#include "SignProfile.h"

#include <QElapsedTimer>
#include <QImage>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

class SendThread;

// What the editor's screen plays, sent live to a sign. The frames come from the editor's own
// clock (the player's FrameReady) and are handed to a SendThread, so neither a slow network nor a
// name lookup ever holds up the window. Stopping ends the stream as each protocol's receivers
// expect. The status line names the targets, the frames a second handed over and the send errors.
class SignPlayback : public QObject
{
    Q_OBJECT

public:
    explicit SignPlayback(QObject *parent = nullptr);
    ~SignPlayback() override;

    /// Starts sending to \a profile's targets frames of the program's \a screen, with the E1.31
    /// identity kept in \a configDirectory: false with one line in \a error (nothing sent) when the
    /// sign is not the screen's size, names no target or a target is refused.
    bool Start(const QString &name, const SignProfile &profile, const QSize &screen,
               const QString &configDirectory, QString *error);
    /// Ends the stream with the protocols' stop packets; nothing happens when not playing.
    void Stop();
    bool Playing() const { return sender != nullptr; }
    QString Name() const { return name; }

    /// The next frame of the screen; a frame of another size than the sign's stops the stream.
    void SendFrame(const QImage &frame);
    QString StatusText() const { return status; }

signals:
    /// The status line changed (targets, frames a second, send errors; empty once stopped).
    void StatusChanged(const QString &text);
    /// A line for the user from the sending thread (a name that does not resolve, send errors).
    void Report(const QString &line);
    /// Sending stopped by itself (the screen no longer fits the sign): one line.
    void Refused(const QString &line);

private:
    void UpdateStatus();

    std::unique_ptr<SendThread> sender;
    SignProfile profile;
    QString name;
    QString targetsText;
    QString status;
    QTimer statusTimer;
    QElapsedTimer sinceStatus;
    quint64 handedAtStatus = 0;
};
