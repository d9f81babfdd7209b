#pragma once

#include <QCoreApplication>

#include "FrameSink.h"

#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// Writes every frame as a PNG file named by a pattern with one frame number ("frame_%04d.png").
// The files are written into a hidden directory beside their place and moved there only when
// all frames are written.
class PngFrameSink : public FrameSink
{
    Q_DECLARE_TR_FUNCTIONS(PngFrameSink)

public:
    explicit PngFrameSink(const QString &pattern);

    bool Begin(const QSize &size) override;
    bool AddFrame(const QImage &frame, int delayMs) override;
    bool Finish() override;
    void Abort() override;
    QString ErrorString() const override { return m_error; }
    QString Description() const override { return m_pattern; }
    QString FailedFile() const override { return m_failedFile; }
    /// The longest side of a screen: PNG itself takes far more.
    int LargestSide() const override;

    /// The file name of frame \a index.
    QString FileName(int index) const;

private:
    bool Fail(const QString &message);
    /// Fails with the system's \a reason for the frame file \a name.
    bool FailOn(const QString &name, const QString &reason);

    QString m_pattern;
    QString m_directory;
    std::unique_ptr<QTemporaryDir> m_staging;
    QStringList m_names;
    QString m_error;
    QString m_failedFile;
};
