#pragma once

#include "FrameSink.h"

// Writes the frames into one file through an encoder: the host kit's GIF writer, or the WebP and
// video writers of apps/media. Each opens a path for pictures of one size, takes frames with their
// times and puts the file in place only when it is closed, as a sink promises.
template<typename Encoder>
class EncoderFrameSink : public FrameSink
{
public:
    /// \a halvesChroma: the encoder keeps colour at half resolution (a video).
    explicit EncoderFrameSink(const QString &path, bool halvesChroma = false)
        : m_path(path)
        , m_halvesChroma(halvesChroma)
    {}

    bool Begin(const QSize &size) override { return m_encoder.Open(m_path, size); }
    bool AddFrame(const QImage &frame, int delayMs) override { return m_encoder.AddFrame(frame, delayMs); }
    bool Finish() override { return m_encoder.Close(); }
    void Abort() override { m_encoder.Abort(); }
    QString ErrorString() const override { return m_encoder.ErrorString(); }
    QString Description() const override { return m_path; }
    bool HalvesChroma() const override { return m_halvesChroma; }

private:
    QString m_path;
    bool m_halvesChroma;
    Encoder m_encoder;
};
