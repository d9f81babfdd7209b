/*
 * Shared reset and failure steps; both discard the file through the writer's own Drop().
 */
#include "MediaWriter.h"

void MediaWriter::Begin(const QString &path, const QSize &size)
{
    Drop();
    m_error.clear();
    m_path = path;
    m_size = size;
}

bool MediaWriter::Fail(const QString &message)
{
    m_error = message;
    Drop();
    return false;
}
