#include "PngFrameSink.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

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

bool PngFrameSink::Begin(const QSize &size)
{
    Q_UNUSED(size)
    Abort();
    m_error.clear();
    m_directory = QFileInfo(m_pattern).absolutePath();
    // Directories made here go again when the frames do not arrive.
    for (QString dir = m_directory; !QFileInfo::exists(dir); dir = QFileInfo(dir).absolutePath())
        m_createdDirectories.prepend(dir);
    if (!QDir().mkpath(m_directory) || !QFileInfo(m_directory).isDir())
        return Fail(tr("cannot create the directory %1").arg(m_directory));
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
    const QString name = FileName(int(m_names.size()));
    if (!frame.save(QDir(m_staging->path()).filePath(name), "PNG"))
        return Fail(tr("cannot write %1 in %2").arg(name, m_directory));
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
        const bool ok =
            (!QFileInfo::exists(to) || QFile::remove(to)) && QFile::rename(staging.filePath(name), to);
        if (!ok) {
            // A half-moved set of frames is taken back.
            for (const QString &file : qAsConst(moved))
                QFile::remove(file);
            return Fail(tr("cannot write %1").arg(to));
        }
        moved << to;
    }
    m_staging.reset();
    m_createdDirectories.clear();
    m_names.clear();
    return true;
}

void PngFrameSink::Abort()
{
    m_staging.reset();
    m_names.clear();
    RemoveCreatedDirectories();
}

void PngFrameSink::RemoveCreatedDirectories()
{
    while (!m_createdDirectories.isEmpty())
        QDir().rmdir(m_createdDirectories.takeLast());
}
