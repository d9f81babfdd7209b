/*
 * Builds the stream suites' shared inputs: a profile with gamma 1, a seeded test pattern of that
 * size, its bytes row by row, and a StreamTarget parsed from a URL, aborting the program if
 * parsing fails.
 */
#include "StreamFixture.h"

SignProfile StreamFixture::Sign()
{
    SignProfile profile = SignProfile::Plain(18, 10);
    profile.gamma = 1.0;
    return profile;
}

QImage StreamFixture::Frame(int seed)
{
    QImage frame(18, 10, QImage::Format_RGB32);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 18; ++x)
            frame.setPixel(x, y, qRgb((x * 13 + seed) % 256, (y * 7 + seed * 3) % 256, (x * y + seed) % 256));
    }
    return frame;
}

QByteArray StreamFixture::Bytes(const QImage &frame)
{
    QByteArray bytes;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            const QRgb c = frame.pixel(x, y);
            bytes += char(qRed(c));
            bytes += char(qGreen(c));
            bytes += char(qBlue(c));
        }
    }
    return bytes;
}

StreamTarget StreamFixture::Target(const QString &url)
{
    StreamTarget target;
    QString error;
    if (!StreamTarget::Parse(url, &target, &error))
        qFatal("%s", qPrintable(error));
    return target;
}
