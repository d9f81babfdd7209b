#pragma once

#include <QCoreApplication>

#include <QImage>
#include <QSize>
#include <QString>

#include <memory>

// Writes a video through FFmpeg's libraries: H.264 in an MP4 file or VP9 in a WebM file, chosen by
// the path's suffix. Frames last any whole number of milliseconds: the streams count time in
// milliseconds, so ticks of 33 and 66 ms are stored exactly. The pictures are stored as YUV 4:2:0,
// which keeps colour at half the resolution of brightness: one colour value per 2x2 pixels. A
// picture of odd width or height gets a black column or row. Nothing appears at the path until
// Close() succeeds.
class VideoWriter
{
    Q_DECLARE_TR_FUNCTIONS(VideoWriter)

public:
    enum class Format { Mp4, WebM };

    VideoWriter();
    ~VideoWriter();
    VideoWriter(const VideoWriter &) = delete;
    VideoWriter &operator=(const VideoWriter &) = delete;

    /// The format a path's suffix asks for (".mp4" or ".webm", any case); false for others.
    static bool FormatOf(const QString &path, Format *format);
    /// The libraries' own messages on stderr (errors only unless \a all).
    static void ShowLibraryMessages(bool all);

    bool Open(const QString &path, const QSize &size);
    /// Appends \a frame (of the opened size) shown for \a durationMs milliseconds.
    bool AddFrame(const QImage &frame, int durationMs);
    /// Encodes what is left and replaces the file at the path with the video.
    bool Close();
    /// Drops everything; the file at the path stays as it was.
    void Abort();
    /// Why the last call failed: a whole message when Open() failed, the reason alone (the system's
    /// or the library's) when AddFrame() or Close() did, for a message that names the file.
    QString ErrorString() const { return m_error; }

private:
    bool Fail(const QString &message);
    bool Start(int firstDurationMs);
    bool Drain();

    struct Session;
    std::unique_ptr<Session> m_session;
    QString m_path;
    Format m_format = Format::Mp4;
    QSize m_size;
    QString m_error;
};
