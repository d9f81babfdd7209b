#include "GifWriter.h"

// Placeholder until the giflib writer lands.
namespace Ro {

struct GifWriter::Private
{
    QString error = QStringLiteral("GIF writing is not available yet");
};

GifWriter::GifWriter()
    : d(new Private)
{}
GifWriter::~GifWriter() = default;
bool GifWriter::Open(const QString &, const QSize &, int)
{
    return false;
}
bool GifWriter::AddFrame(const QImage &, int)
{
    return false;
}
bool GifWriter::Close()
{
    return false;
}
void GifWriter::Abort()
{}
bool GifWriter::IsOpen() const
{
    return false;
}
int GifWriter::FrameCount() const
{
    return 0;
}
QString GifWriter::ErrorString() const
{
    return d->error;
}

} // namespace Ro
