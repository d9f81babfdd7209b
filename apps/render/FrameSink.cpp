/*
 * Picks the frame sink for an output path and tracks the directories a sink creates for its
 * target. ForPath() tries the path in order: a directory, then a numbered PNG pattern, then .gif,
 * .webp and the video suffixes VideoWriter knows. Anything else fails with a message.
 * MakeDirectory() creates the missing ancestors top down and records them, so
 * RemoveMadeDirectories() can undo them in reverse.
 */
#include "FrameSink.h"
#include "RenderOptions.h"

#include <RAreaNode.h>

#include "EncoderFrameSink.h"
#include "PngFrameSink.h"

#include "VideoWriter.h"
#include "WebpWriter.h"

#include <GifWriter.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>

std::unique_ptr<FrameSink> FrameSink::ForPath(const QString &path, QString *error, bool smallGif)
{
    const QFileInfo info(path);
    // This is decided before any suffix is read, so an existing directory named x.gif still
    // receives PNG frames.
    if (path.endsWith(QLatin1Char('/')) || info.isDir())
        return std::make_unique<PngFrameSink>(QDir(path).filePath(QStringLiteral("frame_%04d.png")));

    static const QRegularExpression number(QStringLiteral("%0?\\d*d"));
    const int numbers = int(path.count(number));
    const bool png = info.suffix().compare(QLatin1String("png"), Qt::CaseInsensitive) == 0;
    // The pattern needs exactly one match, inside the file name, and no other '%' anywhere.
    // "f%04d.png" passes. "f%d_%d.png" and "run%d/f.png" fail the first two tests, and
    // "100%/f%d.png" fails the last.
    if (numbers > 0) {
        // Only the file name may carry the frame number, and only once.
        if (numbers > 1 || info.fileName().count(number) != 1 || path.count(QLatin1Char('%')) != 1)
            *error = tr("%1: a PNG pattern takes one frame number (%d or %04d) in the file name").arg(path);
        else if (!png)
            *error = tr("%1: frame patterns write PNG files, name them .png").arg(path);
        else
            return std::make_unique<PngFrameSink>(path);
        return nullptr;
    }
    if (info.suffix().compare(QLatin1String("gif"), Qt::CaseInsensitive) == 0) {
        // A GIF takes sides to 65535: every screen a program may have. Made to be shared, it
        // holds what changes from frame to frame.
        auto gif = std::make_unique<EncoderFrameSink<Ro::GifWriter>>(path, Ro::RAreaNode::MaxSide);
        gif->Writer().SetChangesOnly(true);
        gif->Writer().SetSmall(smallGif);
        return gif;
    }
    if (info.suffix().compare(QLatin1String("webp"), Qt::CaseInsensitive) == 0)
        return std::make_unique<EncoderFrameSink<WebpWriter>>(path, WebpWriter::LargestSide);
    VideoWriter::Format video;
    if (VideoWriter::FormatOf(path, &video))
        // Players of the common codecs stop well short of what the codecs allow.
        return std::make_unique<EncoderFrameSink<VideoWriter>>(path, RenderOptions::LargestOutputSide, true);
    if (png)
        *error = tr("%1: PNG frames need a directory (DIR/) or a pattern with %04d").arg(path);
    else
        *error = tr("%1: cannot tell the output format; use FILE.gif, FILE.webp, FILE.mp4, "
                    "FILE.webm, DIR/ or NAME_%04d.png")
                     .arg(path);
    return nullptr;
}

bool FrameSink::MakeDirectory(const QString &directory, QString *error)
{
    const QString path = QFileInfo(directory).absoluteFilePath();
    QStringList missing;
    // Walks up until an existing directory, prepending each missing one, so the list runs top
    // down. For /a/b/c with only /a present, it is /a/b, then /a/b/c. The root is its own parent,
    // which ends the walk.
    for (QString dir = path; !QFileInfo::exists(dir);) {
        missing.prepend(dir);
        const QString parent = QFileInfo(dir).absolutePath();
        if (parent == dir)
            break;
        dir = parent;
    }
    for (const QString &dir : qAsConst(missing)) {
        // Creating with mkdir() leaves the system's reason in errno for the message. On failure,
        // every directory recorded so far is removed again.
        if (::mkdir(QFile::encodeName(dir).constData(), 0777) != 0) {
            *error =
                tr("cannot create the directory %1: %2")
                    .arg(QDir::toNativeSeparators(directory), QString::fromLocal8Bit(std::strerror(errno)));
            RemoveMadeDirectories();
            return false;
        }
        m_madeDirectories << dir;
    }
    // A path that already exists as a file makes nothing in the loop, so it is caught here and
    // reported with ENOTDIR.
    if (!QFileInfo(path).isDir()) {
        *error =
            tr("cannot create the directory %1: %2")
                .arg(QDir::toNativeSeparators(directory), QString::fromLocal8Bit(std::strerror(ENOTDIR)));
        return false;
    }
    return true;
}

void FrameSink::RemoveMadeDirectories()
{
    // takeLast() removes the deepest directory first. rmdir() leaves a directory that is not
    // empty, and then its parents stay too.
    while (!m_madeDirectories.isEmpty())
        QDir().rmdir(m_madeDirectories.takeLast());
}
