#pragma once

#include "MediaWriter.h"

#include <QCoreApplication>

#include <memory>

// Writes a video through FFmpeg's libraries: H.264 in an MP4 file or VP9 in a WebM file, chosen by
// the path's suffix. Frames last any whole number of milliseconds: the streams count time in
// milliseconds, so ticks of 33 and 66 ms are stored exactly. The pictures are stored as YUV 4:2:0,
// which keeps colour at half the resolution of brightness: one colour value per 2x2 pixels. A
// picture of odd width or height gets a black column or row. Nothing appears at the path until
// Close() succeeds.
class VideoWriter : public MediaWriter
{
    Q_DECLARE_TR_FUNCTIONS(VideoWriter)

public:
    enum class Format { Mp4, WebM };

    VideoWriter();
    ~VideoWriter() override;

    /// The format a path's suffix asks for (".mp4" or ".webm", any case); false for others.
    static bool FormatOf(const QString &path, Format *format);
    /// The libraries' own messages on stderr (errors only unless \a all).
    static void ShowLibraryMessages(bool all);

    bool Open(const QString &path, const QSize &size);
    /// Appends \a frame (of the opened size) shown for \a durationMs milliseconds.
    bool AddFrame(const QImage &frame, int durationMs);
    /// Encodes what is left and replaces the file at the path with the video.
    bool Close();

private:
    void Drop() override;
    bool Start(int firstDurationMs);
    bool Drain();

    struct Session;
    std::unique_ptr<Session> m_session;
    Format m_format = Format::Mp4;
};
