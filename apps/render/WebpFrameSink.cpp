/*
 * Passes every FrameSink call to a WebpWriter on the stored path. Begin opens the writer at the
 * frame size, and AddFrame, Finish and Abort then act on that writer.
 */
#include "WebpFrameSink.h"

WebpFrameSink::WebpFrameSink(const QString &path)
    : m_path(path)
{}

bool WebpFrameSink::Begin(const QSize &size)
{
    return m_writer.Open(m_path, size);
}

bool WebpFrameSink::AddFrame(const QImage &frame, int delayMs)
{
    return m_writer.AddFrame(frame, delayMs);
}

bool WebpFrameSink::Finish()
{
    return m_writer.Close();
}

void WebpFrameSink::Abort()
{
    m_writer.Abort();
}

QString WebpFrameSink::ErrorString() const
{
    return m_writer.ErrorString();
}
