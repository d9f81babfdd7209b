#pragma once

#include "ColourCorrector.h"
#include "DatagramSender.h"
#include "E131Encoder.h"
#include "PixelMapper.h"
#include "SignProfile.h"
#include "StreamTarget.h"
#include "UniverseLayout.h"

#include <QElapsedTimer>
#include <QImage>
#include <QObject>
#include <QTimer>
#include <QUuid>

#include <vector>

// Frames of one sign to its controllers: each frame is mapped, corrected and encoded once per
// target, with sequence numbers kept per target (and per universe for E1.31) for the session's
// life. A picture that stands still is sent again every keepAliveMs so that controllers stay in
// live mode; Stop() ends the stream the way each protocol's receivers expect. Nothing here is
// fatal at run time: a name that does not resolve is tried again while the other targets play,
// and failed sends are counted and told at most once a minute.
class StreamSession : public QObject
{
    Q_OBJECT

public:
    enum class StopFrame { Black, Last };

    struct Options
    {
        QUuid cid;
        QString sourceName = QStringLiteral("animtext");
        int priority = E131Encoder::DefaultPriority;
        /// E1.31: the universe whose sync packet follows every frame; 0: none.
        int syncUniverse = 0;
        /// Art-Net: an ArtSync after every frame.
        bool artSync = false;
        /// DDP and Art-Net have no end of stream: what they are left showing.
        StopFrame stopFrame = StopFrame::Black;
        /// Controllers leave live mode after 1 to 2.5 s without data.
        int keepAliveMs = 400;
        int resolveRetryMs = 5000;
        int errorReportMs = 60000;
    };

    /// \a profile must be valid.
    StreamSession(const SignProfile &profile, const QVector<StreamTarget> &targets, const Options &options,
                  QObject *parent = nullptr);
    ~StreamSession() override;

    /// Checks that the sign fits every target and starts resolving names; false with one line in
    /// \a error (nothing is sent then).
    bool Start(QString *error);
    /// Sends \a frame (the sign's size) unless it shows the same as the last one sent, which the
    /// keep-alive repeats; false with one line when the frame does not fit the sign.
    bool SendFrame(const QImage &frame, QString *error);
    /// Ends the stream: three stream-terminated packets a universe for E1.31, the black (or last)
    /// frame for DDP and Art-Net. Later frames are not sent.
    void Stop();

    int UniverseCount() const { return m_layout.UniverseCount(); }
    /// Warning lines for sending \a framesPerSecond (StreamWarnings).
    QStringList Warnings(double framesPerSecond) const;
    quint64 SentDatagrams() const { return m_sender.SentCount(); }
    quint64 SendErrors() const { return m_sender.ErrorCount(); }
    /// Whether every target has an address to send to.
    bool Resolved() const;

signals:
    /// A line for the user: a name that does not resolve, send errors of the last minute.
    void Report(const QString &line);

private:
    struct Target
    {
        StreamTarget target;
        int firstUniverse = 0;
        QHostAddress address; ///< null while the name does not resolve
        bool lookupFailed = false;
        int ddpSequence = 1;
        std::vector<quint8> e131Sequence;
        quint8 syncSequence = 0;
        quint8 artSequence = 1;
    };

    void SendPixels(const QByteArray &pixels, quint8 e131Options);
    void Encode(Target &t, const QByteArray &pixels, quint8 e131Options,
                QVector<DatagramSender::Datagram> *out);
    void Resolve(int index);
    void TellErrors();

    SignProfile m_profile;
    Options m_options;
    PixelMapper m_mapper;
    ColourCorrector m_corrector;
    UniverseLayout m_layout;
    E131Encoder::Source m_e131Source;
    std::vector<Target> m_targets;
    DatagramSender m_sender;
    QByteArray m_last;
    QByteArray m_scratch;
    QTimer m_keepAlive;
    bool m_stopped = false;
    quint64 m_toldErrors = 0;
    QElapsedTimer m_sinceTold;
};
