#include "QuietPngPlugin.h"

#include "QuietPngHandler.h"

QImageIOPlugin::Capabilities QuietPngPlugin::capabilities(QIODevice *device, const QByteArray &format) const
{
    // Asked by name (a .png file): read it, whatever it holds. Asked by content: only a PNG.
    if (format == "png")
        return device && !device->isReadable() ? Capabilities() : CanRead;
    if (format.isEmpty() && device && device->isReadable() && QuietPngHandler::CanRead(device))
        return CanRead;
    return {};
}

QImageIOHandler *QuietPngPlugin::create(QIODevice *device, const QByteArray &format) const
{
    auto *handler = new QuietPngHandler;
    handler->setDevice(device);
    handler->setFormat(format.isEmpty() ? QByteArray("png") : format);
    return handler;
}
