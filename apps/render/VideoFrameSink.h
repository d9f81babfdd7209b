#pragma once

#include "FrameSink.h"

#include "apps/media/VideoWriter.h"

// Writes the frames into an MP4 (H.264) or WebM (VP9) video, as the path's suffix says.
class VideoFrameSink : public FrameSink
{
public:
    explicit VideoFrameSink(const QString &path);

    bool Begin(const QSize &size) override;
    bool AddFrame(const QImage &frame, int delayMs) override;
    bool Finish() override;
    void Abort() override;
    QString ErrorString() const override;
    QString Description() const override { return m_path; }
    bool HalvesChroma() const override { return true; }

private:
    QString m_path;
    VideoWriter m_writer;
};
