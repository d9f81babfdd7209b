#include "ContactSheets.h"

#include "FrameRecorder.h"

#include "EffectTable.h"

#include <QDir>

using Ro::RNodeAnimationText::EffectTable;

QString ContactSheets::FileName(int effect)
{
    return QStringLiteral("effect-%1.png").arg(effect, 2, 10, QLatin1Char('0'));
}

QStringList ContactSheets::Write(const FrameDumpOptions &options, const QDir &dir, QString *error)
{
    QStringList written;
    for (int effect = 0; effect < EffectTable::Count; ++effect) {
        FrameDumpOptions sheetOptions = options;
        sheetOptions.effect = effect;
        sheetOptions.continuousStyle = -1;
        sheetOptions.spread = true;
        FrameRecorder recorder(sheetOptions);
        const QVector<QImage> frames = recorder.Record(recorder.SelectTicks());
        const QString path = dir.filePath(FileName(effect));
        if (!FrameRecorder::Sheet(frames).save(path)) {
            *error = QStringLiteral("cannot write ") + path;
            return written;
        }
        written << path;
    }
    return written;
}
