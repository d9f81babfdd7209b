#pragma once

#include "FrameSink.h"

#include <QFileInfo>

// Writes the frames into one file through an encoder: the host kit's GIF writer, or the WebP and
// video writers of apps/media. Each opens a path for pictures of one size, takes frames with their
// times and puts the file in place only when it is closed, as a sink promises. A missing directory
// of the path is made first, and goes again when the file does not arrive.
template<typename Encoder>
class EncoderFrameSink : public FrameSink
{
public:
    /// \a largestSide: the longest side the format (or its players) takes; \a halvesChroma: the
    /// encoder keeps colour at half resolution (a video).
    EncoderFrameSink(const QString &path, int largestSide, bool halvesChroma = false)
        : m_path(path)
        , m_largestSide(largestSide)
        , m_halvesChroma(halvesChroma)
    {}

    bool Begin(const QSize &size) override
    {
        m_directoryError.clear();
        if (!MakeDirectory(QFileInfo(m_path).path(), &m_directoryError))
            return false;
        if (m_encoder.Open(m_path, size))
            return true;
        RemoveMadeDirectories();
        return false;
    }
    bool AddFrame(const QImage &frame, int delayMs) override { return m_encoder.AddFrame(frame, delayMs); }
    bool Finish() override
    {
        if (!m_encoder.Close()) {
            RemoveMadeDirectories();
            return false;
        }
        KeepMadeDirectories();
        return true;
    }
    void Abort() override
    {
        m_encoder.Abort();
        RemoveMadeDirectories();
    }
    QString ErrorString() const override
    {
        return m_directoryError.isEmpty() ? m_encoder.ErrorString() : m_directoryError;
    }
    QString Description() const override { return m_path; }
    bool HalvesChroma() const override { return m_halvesChroma; }
    int LargestSide() const override { return m_largestSide; }
    /// The encoder, for settings of its own before Begin().
    Encoder &Writer() { return m_encoder; }

private:
    QString m_path;
    int m_largestSide;
    bool m_halvesChroma;
    Encoder m_encoder;
    QString m_directoryError;
};
