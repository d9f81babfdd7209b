/*
 * Writes rendered frames as PNG files numbered by a printf-style pattern. They are staged in a
 * hidden temporary directory beside the target and moved into place only when Finish succeeds.
 * Begin must come first: it clears earlier state and creates missing directories and the staging
 * directory. AddFrame encodes each frame and records its file name in m_names. Any failure, or
 * Abort, drops the staging directory and calls RemoveMadeDirectories, and only the first error
 * message is kept.
 */
#include "PngFrameSink.h"

#include <RAreaNode.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QRegularExpression>

namespace {

// Matches a frame number such as %04d or %d: capture 1 holds an optional leading zero, capture 2
// the width digits.
const QRegularExpression FrameNumber(QStringLiteral("%(0?)(\\d*)d"));

} // namespace

PngFrameSink::PngFrameSink(const QString &pattern)
    : m_pattern(pattern)
{}

QString PngFrameSink::FileName(int index) const
{
    const QString name = QFileInfo(m_pattern).fileName();
    const QRegularExpressionMatch m = FrameNumber.match(name);
    if (!m.hasMatch())
        return name;
    // With pattern "out/f%04d.png" and index 7, the width is 4 and the fill is '0', giving
    // "f0007.png"; "%3d" pads with spaces, and without a match every frame gets the same name.
    const int width = m.captured(2).toInt();
    const QChar fill = m.captured(1).isEmpty() ? QLatin1Char(' ') : QLatin1Char('0');
    return name.left(m.capturedStart()) + QStringLiteral("%1").arg(index, width, 10, fill) +
           name.mid(m.capturedEnd());
}

bool PngFrameSink::Fail(const QString &message)
{
    if (m_error.isEmpty())
        m_error = message;
    Abort();
    return false;
}

bool PngFrameSink::FailOn(const QString &name, const QString &reason)
{
    // Keeps the pattern's directory prefix and replaces its file name with name; this is set only
    // for the first error, like the message in Fail.
    if (m_error.isEmpty())
        m_failedFile = m_pattern.left(m_pattern.size() - QFileInfo(m_pattern).fileName().size()) + name;
    return Fail(reason);
}

bool PngFrameSink::Begin(const QSize &size)
{
    Q_UNUSED(size)
    Abort();
    m_error.clear();
    // Until a single frame fails, the whole pattern is reported as the failed file.
    m_failedFile = m_pattern;
    m_directory = QFileInfo(m_pattern).absolutePath();
    // Directories made here go again when the frames do not arrive.
    QString error;
    if (!MakeDirectory(QFileInfo(m_pattern).path(), &error))
        return Fail(error);
    m_staging = std::make_unique<QTemporaryDir>(
        QDir(m_directory).filePath(QStringLiteral(".animtext-render-XXXXXX")));
    if (!m_staging->isValid())
        return Fail(tr("cannot write in %1: %2").arg(m_directory, m_staging->errorString()));
    return true;
}

bool PngFrameSink::AddFrame(const QImage &frame, int delayMs)
{
    Q_UNUSED(delayMs)
    if (!m_staging)
        return false;
    // The index is the count of frames already staged, so numbering starts at 0.
    const QString name = FileName(int(m_names.size()));
    // Encoded in memory and written unbuffered, so that every failed write is seen: QImage::save()
    // reports success when the disk fills while its buffer is flushed at close.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter encoder(&buffer, "png");
    if (!encoder.write(frame))
        return FailOn(name, encoder.errorString());
    QFile file(QDir(m_staging->path()).filePath(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(png) != png.size())
        return FailOn(name, file.errorString());
    m_names << name;
    return true;
}

bool PngFrameSink::Finish()
{
    if (!m_staging)
        return false;
    if (m_names.isEmpty())
        return Fail(tr("no frames"));
    const QDir staging(m_staging->path());
    const QDir target(m_directory);
    QStringList moved;
    for (const QString &name : qAsConst(m_names)) {
        const QString to = target.filePath(name);
        QFile existing(to);
        QFile frame(staging.filePath(name));
        // An existing target is removed first because QFile::rename fails when the new name
        // already exists.
        const bool ok = (!existing.exists() || existing.remove()) && frame.rename(to);
        if (!ok) {
            // A half-moved set of frames is taken back.
            for (const QString &file : qAsConst(moved))
                QFile::remove(file);
            const QString reason =
                existing.error() != QFileDevice::NoError ? existing.errorString() : frame.errorString();
            return FailOn(name, reason);
        }
        moved << to;
    }
    // Resetting the QTemporaryDir deletes the staging directory, which has been emptied by the
    // renames.
    m_staging.reset();
    KeepMadeDirectories();
    m_names.clear();
    return true;
}

void PngFrameSink::Abort()
{
    m_staging.reset();
    m_names.clear();
    RemoveMadeDirectories();
}

int PngFrameSink::LargestSide() const
{
    return Ro::RAreaNode::MaxSide;
}
