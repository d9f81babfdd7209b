// What shaping and font fallback cost: the glyph outlines of a 256-character text (what export and
// every engine start build) and its per-character records (what the panel computes after each
// keystroke), for texts in several scripts, as ratios to the same work on a Latin text of the same
// length in the same run.
//
//   build/bin/outline_build [rounds]          (QT_QPA_PLATFORM=offscreen on a headless machine)
#include "BenchClock.h"
#include "BenchScene.h"

#include "CharacterRecords.h"
#include "GlyphOutlineBuilder.h"
#include "RAnimationTextNode.h"

#include <QGuiApplication>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <cstdio>

using namespace Ro::RNodeAnimationText;

namespace {

QString Repeated(const QString &words, int length)
{
    QString text;
    while (text.size() < length)
        text += words;
    text.truncate(length);
    // Never end inside a surrogate pair.
    if (!text.isEmpty() && text.at(text.size() - 1).isHighSurrogate())
        text[text.size() - 1] = QLatin1Char(' ');
    return text;
}

struct Sample
{
    const char *name;
    QString text;
};

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const int rounds = argc > 1 ? qMax(1, atoi(argv[1])) : 5;

    const Sample latin{"Latin",
                       Repeated(QStringLiteral("Grand opening sale! 50% off everything, today only. "), 256)};
    const Sample samples[] = {
        {"Chinese (fallback)", Repeated(QStringLiteral("欢迎光临本店，今日全场五折优惠！"), 256)},
        {"Arabic (shaped, RTL)",
         Repeated(QStringLiteral("مرحبا بكم في متجرنا، خصم خمسين بالمئة اليوم فقط. "), 256)},
        {"mixed", Repeated(QStringLiteral("Sale 50% 欢迎光临 مرحبا بكم שלום 🎉🚀 Café नमस्ते "), 256)},
    };

    BenchScene scene(QSize(256, 64), false, false);
    QTextDocument scratch;
    const auto html = [](const QString &text) {
        QTextDocument document;
        QTextCharFormat format;
        format.setFont(QFont(QStringLiteral("DejaVu Sans"), 24));
        format.setForeground(Qt::white);
        QTextCursor(&document).insertText(text, format);
        return document.toHtml();
    };
    const auto outlines = [&](const QString &markup) {
        return [&scratch, markup] {
            QVector<QPainterPath> paths;
            QVector<int> descents;
            GlyphOutlineBuilder::Build(&scratch, markup, &paths, &descents);
        };
    };
    const auto records = [&](const QString &markup) {
        return [&scene, markup] {
            QTextDocument document;
            document.setHtml(markup);
            CharacterRecords::Write(&document, scene.node, CharacterRecords::Reading::AsStored);
        };
    };

    const QString latinHtml = html(latin.text);
    std::printf("256 characters, DejaVu Sans 24 pt; CPU time per call, fastest of %d rounds\n\n", rounds);
    std::printf("%-22s %14s %12s %7s %14s %12s %7s\n", "text", "outlines us", "Latin us", "ratio",
                "records us", "Latin us", "ratio");
    for (const Sample &sample : samples) {
        const QString markup = html(sample.text);
        const BenchClock::Result built = BenchClock::Compare(outlines(latinHtml), outlines(markup), rounds);
        const BenchClock::Result written = BenchClock::Compare(records(latinHtml), records(markup), rounds);
        std::printf("%-22s %14.0f %12.0f %7.2f %14.0f %12.0f %7.2f\n", sample.name, built.bodyNs / 1000,
                    built.floorNs / 1000, built.Ratio(), written.bodyNs / 1000, written.floorNs / 1000,
                    written.Ratio());
    }
    return 0;
}
