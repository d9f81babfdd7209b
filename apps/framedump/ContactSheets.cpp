/*
 * Renders PNG contact sheets for checking the animation by eye. Write() runs one FrameRecorder per
 * entrance effect, each on a copy of the options with the effect set, continuous motion off and
 * spread on, and saves its frames side by side. WriteDecorations() builds one option set per
 * decoration, records each as a sheet, stacks them into one picture and enlarges it by the zoom.
 * Both stop at the first file they cannot write and put the reason in error.
 */
#include "ContactSheets.h"

#include "FrameRecorder.h"

#include "Counts.h"
#include "EffectTable.h"

#include <QDir>

using Ro::RNodeAnimationText::EffectTable;

QString ContactSheets::FileName(int effect)
{
    // The number is padded to two digits: 7 gives "effect-07.png" and 12 gives "effect-12.png".
    return QStringLiteral("effect-%1.png").arg(effect, 2, 10, QLatin1Char('0'));
}

QStringList ContactSheets::Write(const FrameDumpOptions &options, const QDir &dir, QString *error)
{
    QStringList written;
    for (int effect = 0; effect < EffectTable::Count; ++effect) {
        FrameDumpOptions sheetOptions = options;
        sheetOptions.effect = effect;
        // -1 forces the entrance effect, even when the caller's options ask for a continuous
        // motion.
        sheetOptions.continuousStyle = -1;
        sheetOptions.spread = true;
        FrameRecorder recorder(sheetOptions);
        const QVector<QImage> frames = recorder.Record(recorder.SelectTicks());
        const QString path = dir.filePath(FileName(effect));
        if (!FrameRecorder::Sheet(frames).save(path)) {
            *error = QStringLiteral("cannot write ") + path;
            // The caller receives the paths written before the failure, together with the error.
            return written;
        }
        written << path;
    }
    return written;
}

QString ContactSheets::WriteDecorations(const FrameDumpOptions &options, const QDir &dir, QString *error)
{
    FrameDumpOptions base = options;
    base.spread = true;
    base.continuousStyle = -1;
    // The base clears every decoration, so each row shows only the one it adds.
    base.shadow = -1;
    base.stroke = QColor();
    base.wordColours.clear();

    QVector<FrameDumpOptions> rows;
    FrameDumpOptions colours = base;
    colours.wordColours =
        options.wordColours.isEmpty()
            ? QVector<QColor>{QColor(255, 40, 40), QColor(40, 230, 40), QColor(60, 120, 255)}
            : options.wordColours;
    rows << colours;
    FrameDumpOptions stroke = base;
    stroke.stroke = options.stroke.isValid() ? options.stroke : QColor(40, 80, 255);
    rows << stroke;
    // After the colour row and the stroke row, this adds one row per shadow style: 2 +
    // ShadowStyles rows in all.
    for (int style = 0; style < Ro::RNodeAnimationText::Counts::ShadowStyles; ++style) {
        FrameDumpOptions shadow = base;
        shadow.shadow = style;
        rows << shadow;
    }

    QVector<QImage> sheets;
    for (const FrameDumpOptions &row : qAsConst(rows)) {
        FrameRecorder recorder(row);
        sheets << FrameRecorder::Sheet(recorder.Record(recorder.SelectTicks()));
    }
    const QString path = dir.filePath(QStringLiteral("decoration.png"));
    const QImage sheet = FrameRecorder::Stack(sheets);
    // FastTransformation enlarges by nearest neighbour, so LED pixels stay sharp: with zoom 3, a
    // 130x50 sheet becomes 390x150. A null stacked image cannot be saved either, so it is reported
    // as a write failure.
    if (!sheet.scaled(sheet.size() * options.zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation)
             .save(path)) {
        *error = QStringLiteral("cannot write ") + path;
        return QString();
    }
    return path;
}
