#pragma once

#include "FrameSink.h"

#include "LedLook.h"

#include <memory>

// Enlarges every frame by a whole-number zoom before it reaches the sink it wraps: as square pixels
// (nearest neighbour, so that no pixel blurs into the next), or as the round dots and dark gaps of
// an LED panel.
class LookFrameSink : public FrameSink
{
public:
    LookFrameSink(std::unique_ptr<FrameSink> target, int zoom, bool ledDots);

    bool Begin(const QSize &size) override;
    bool AddFrame(const QImage &frame, int delayMs) override;
    bool Finish() override { return m_target->Finish(); }
    void Abort() override { m_target->Abort(); }
    QString ErrorString() const override { return m_target->ErrorString(); }
    QString Description() const override { return m_target->Description(); }
    QString FailedFile() const override { return m_target->FailedFile(); }
    bool HalvesChroma() const override { return m_target->HalvesChroma(); }
    int LargestSide() const override { return m_target->LargestSide(); }

private:
    std::unique_ptr<FrameSink> m_target;
    int m_zoom;
    bool m_ledDots;
    LedLook m_look;
};
