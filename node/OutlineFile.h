#pragma once

#include <QByteArray>
#include <QPainterPath>
#include <QString>
#include <QVector>

namespace Ro::RNodeAnimationText {

// The byte format of the outline files the display controller reads. Each file is a Qt 4.8 data
// stream holding one byte array: the Base64 text of a payload that is itself a Qt 4.8 data stream
// (big-endian, doubles in double precision).
//
//   "PathData.bin"      payload: qint32 count, then count QPainterPaths in Qt's stream form
//   "DescentVector.bin" payload: qint32 count, then count qint32 descents
class OutlineFile
{
public:
    static QByteArray OutlinePayload(const QVector<QPainterPath> &outlines);
    static QByteArray DescentPayload(const QVector<int> &descents);
    /// Writes \a payload in the envelope to \a path, replacing the file. False when the file cannot
    /// be opened or fully written, with the reason in \a error.
    static bool Write(const QString &path, const QByteArray &payload, QString *error = nullptr);
};

} // namespace Ro::RNodeAnimationText
