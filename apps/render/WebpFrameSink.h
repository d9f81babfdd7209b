#pragma once

#include "FrameSink.h"

#include "apps/media/WebpWriter.h"

// Writes the frames into one lossless animated WebP that loops for ever.
class WebpFrameSink : public FrameSink
{
public:
    explicit WebpFrameSink(const QString &path);

    bool Begin(const QSize &size) override;
    bool AddFrame(const QImage &frame, int delayMs) override;
    bool Finish() override;
    void Abort() override;
    QString ErrorString() const override;
    QString Description() const override { return m_path; }

private:
    QString m_path;
    WebpWriter m_writer;
};
