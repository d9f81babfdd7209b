#pragma once

#include "FrameSink.h"

#include <GifWriter.h>

// Writes the frames into one animated GIF that loops for ever.
class GifFrameSink : public FrameSink
{
public:
    explicit GifFrameSink(const QString &path);

    bool Begin(const QSize &size) override;
    bool AddFrame(const QImage &frame, int delayMs) override;
    bool Finish() override;
    void Abort() override;
    QString ErrorString() const override;
    QString Description() const override { return m_path; }

private:
    QString m_path;
    Ro::GifWriter m_writer;
};
