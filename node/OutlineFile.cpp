#include "OutlineFile.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>

namespace Ro::RNodeAnimationText {

namespace {

QDataStream &configure(QDataStream &stream)
{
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

bool OutlineFile::Write(const QString &path, const QByteArray &payload)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QDataStream stream(&file);
    configure(stream) << payload.toBase64();
    file.close();
    return stream.status() == QDataStream::Ok && file.error() == QFileDevice::NoError;
}

} // namespace Ro::RNodeAnimationText
