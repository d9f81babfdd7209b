#pragma once

#include <QCoreApplication>

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>

// Where the player's frames go. A sink writes nothing visible until Finish() succeeds: after a
// failure or Abort() the target is as it was before, without the directories the sink made for it.
class FrameSink
{
    Q_DECLARE_TR_FUNCTIONS(FrameSink)

public:
    virtual ~FrameSink() = default;

    /// Prepares the target for frames of \a size.
    virtual bool Begin(const QSize &size) = 0;
    /// Appends a frame shown for \a delayMs milliseconds.
    virtual bool AddFrame(const QImage &frame, int delayMs) = 0;
    /// Completes the target.
    virtual bool Finish() = 0;
    /// Drops everything written so far.
    virtual void Abort() = 0;
    /// Why the last call failed: a whole message when Begin() failed; the reason alone (the
    /// system's or a library's) when AddFrame() or Finish() did, to follow the FailedFile().
    virtual QString ErrorString() const = 0;
    /// What the target is, for messages: the file, or the pattern of the files.
    virtual QString Description() const = 0;
    /// The file a failed AddFrame() or Finish() was writing: the target, or one file of a pattern.
    virtual QString FailedFile() const { return Description(); }
    /// Whether the target keeps colour at half the resolution of brightness (video in YUV 4:2:0):
    /// only an even zoom then keeps one colour per enlarged pixel.
    virtual bool HalvesChroma() const { return false; }
    /// The longest side of the pictures the target takes.
    virtual int LargestSide() const = 0;
    /// The size of the pictures written for frames of \a frame: a video's sides are even.
    QSize WrittenSize(const QSize &frame) const
    {
        return HalvesChroma() ? QSize((frame.width() + 1) & ~1, (frame.height() + 1) & ~1) : frame;
    }

    /// The sink for \a path: "name.gif" an animated GIF, "name.webp" an animated WebP, "name.mp4"
    /// or "name.webm" a video; an existing directory, or a path ending in '/', PNG files
    /// "frame_0000.png" and on in it; a name with one "%d" or "%0Nd" PNG files by that pattern.
    /// Null with the reason in \a error for anything else. \a smallGif writes a GIF for the web:
    /// one colour table for every frame, smaller and a little less exact.
    static std::unique_ptr<FrameSink> ForPath(const QString &path, QString *error, bool smallGif = false);

protected:
    /// Makes \a directory and those of its parents that are missing, remembering what it made;
    /// false with a message naming the directory and the system's reason in \a error.
    bool MakeDirectory(const QString &directory, QString *error);
    /// Removes the directories MakeDirectory() made, deepest first; one that is not empty stays.
    void RemoveMadeDirectories();
    /// The output is in place: the directories made for it stay.
    void KeepMadeDirectories() { m_madeDirectories.clear(); }

private:
    QStringList m_madeDirectories; ///< deepest last
};
