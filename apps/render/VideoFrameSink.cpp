/*
 * Passes every FrameSink call to a VideoWriter on the stored path. Begin opens the writer at the
 * frame size, and AddFrame, Finish and Abort then act on that writer.
 */
#include "VideoFrameSink.h"

VideoFrameSink::VideoFrameSink(const QString &path)
    : m_path(path)
{}

bool VideoFrameSink::Begin(const QSize &size)
{
    return m_writer.Open(m_path, size);
}

bool VideoFrameSink::AddFrame(const QImage &frame, int delayMs)
{
    return m_writer.AddFrame(frame, delayMs);
}

bool VideoFrameSink::Finish()
{
    return m_writer.Close();
}

void VideoFrameSink::Abort()
{
    m_writer.Abort();
}

QString VideoFrameSink::ErrorString() const
{
    return m_writer.ErrorString();
}
