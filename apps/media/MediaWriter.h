#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// What the WebP and the video writers share: one file at a time, of one picture size, written
// whole or not at all, and the reason of the last failure. A writer drops everything it holds of
// the file on a failure and on Abort(), and leaves the file at the path as it was.
class MediaWriter
{
public:
    MediaWriter(const MediaWriter &) = delete;
    MediaWriter &operator=(const MediaWriter &) = delete;

    /// Drops everything; the file at the path stays as it was.
    void Abort() { Drop(); }
    /// Why the last call failed: a whole message when Open() failed, the reason alone (the system's
    /// or the library's) when AddFrame() or Close() did, for a message that names the file.
    QString ErrorString() const { return m_error; }

protected:
    MediaWriter() = default;
    virtual ~MediaWriter() = default;

    /// Starts over for a file at \a path of pictures of \a size: drops the last one and its error.
    void Begin(const QString &path, const QSize &size);
    /// Records \a message as the reason, drops the file, and returns false.
    bool Fail(const QString &message);
    /// Whether \a frame has the size of the pictures.
    bool Fits(const QImage &frame) const { return frame.size() == m_size; }

    const QString &Path() const { return m_path; }
    const QSize &Size() const { return m_size; }

private:
    /// Forgets everything of the file being written.
    virtual void Drop() = 0;

    QString m_path;
    QSize m_size;
    QString m_error;
};
