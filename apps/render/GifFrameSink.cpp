/*
 * Forwards every sink call to one GifWriter opened on the path given at construction. Its error
 * text passes through unchanged.
 */
#include "GifFrameSink.h"

GifFrameSink::GifFrameSink(const QString &path)
    : m_path(path)
{}

bool GifFrameSink::Begin(const QSize &size)
{
    return m_writer.Open(m_path, size, 0);
}

bool GifFrameSink::AddFrame(const QImage &frame, int delayMs)
{
    return m_writer.AddFrame(frame, delayMs);
}

bool GifFrameSink::Finish()
{
    return m_writer.Close();
}

void GifFrameSink::Abort()
{
    m_writer.Abort();
}

QString GifFrameSink::ErrorString() const
{
    return m_writer.ErrorString();
}
