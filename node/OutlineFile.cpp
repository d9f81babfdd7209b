/*
 * Turns outlines and descents into Qt data-stream payloads and writes one payload per file,
 * Base64-encoded inside an outer data stream. configure gives the payloads and the envelope the
 * same version, byte order and float precision.
 */
#include "OutlineFile.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>

namespace Ro::RNodeAnimationText {

namespace {

QDataStream &configure(QDataStream &stream)
{
    // Set explicitly rather than left to the Qt default, so files from any Qt build read the same.
    stream.setVersion(QDataStream::Qt_4_8);
    stream.setByteOrder(QDataStream::BigEndian);
    stream.setFloatingPointPrecision(QDataStream::DoublePrecision);
    return stream;
}

} // namespace

QByteArray OutlineFile::OutlinePayload(const QVector<QPainterPath> &outlines)
{
    QByteArray payload;
    QDataStream stream(&payload, QIODevice::WriteOnly);
    // The count comes first so a reader knows how many items follow: three outlines give qint32 3,
    // then three paths.
    configure(stream) << qint32(outlines.size());
    for (const QPainterPath &outline : outlines)
        stream << outline;
    return payload;
}

QByteArray OutlineFile::DescentPayload(const QVector<int> &descents)
{
    QByteArray payload;
    QDataStream stream(&payload, QIODevice::WriteOnly);
    configure(stream) << qint32(descents.size());
    for (int descent : descents)
        stream << qint32(descent);
    return payload;
}

bool OutlineFile::Write(const QString &path, const QByteArray &payload, QString *error)
{
    QFile file(path);
    const auto failed = [&](const QString &why) {
        if (error)
            *error = QStringLiteral("cannot write %1: %2").arg(path, why);
        return false;
    };
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return failed(file.errorString());
    QDataStream stream(&file);
    configure(stream) << payload.toBase64();
    file.close();
    // Checked after close, since closing flushes buffered bytes and a full disk may only fail
    // there.
    if (file.error() != QFileDevice::NoError)
        return failed(file.errorString());
    if (stream.status() != QDataStream::Ok)
        return failed(QStringLiteral("the data stream failed"));
    return true;
}

} // namespace Ro::RNodeAnimationText
