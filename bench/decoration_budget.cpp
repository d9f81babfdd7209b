// What decorating the hardest texts costs: each text of the table, in the area's largest test
// size, started (outlines, stroke and shadow shapes built) and played for 12 ticks, with the
// stroke, each shadow and the stroke with each shadow, at three area sizes. The start is the part
// that grows with a glyph's outline; the per-glyph figure is the start divided by the characters.
// Then every glyph of ranges of dense characters (CJK, emoji, Devanagari) at 8 to 48 pixels,
// decorated alone: the slowest glyph found.
//
//   decoration_budget
#include "BenchClock.h"
#include "BenchScene.h"
#include "WorstTexts.h"

#include "AttributeKeys.h"
#include "Counts.h"
#include "EffectSteps.h"
#include "GlyphDecoration.h"
#include "RAnimationTextNode.h"
#include "StoredValues.h"
#include "TextRecords.h"
#include "animationRealization.h"

#include <QFont>
#include <QGuiApplication>
#include <QRawFont>
#include <QTextStream>

#include <algorithm>

using namespace Ro::RNodeAnimationText;

namespace {

struct Decoration
{
    QString name;
    bool stroke;
    int shadow; ///< -1: none
    bool hollow;
};

QVector<Decoration> Decorations()
{
    const char *shadows[] = {"Parallel", "Ahead", "Back", "Stereo", "Reflection"};
    QVector<Decoration> list{{QStringLiteral("stroke"), true, -1, false},
                             {QStringLiteral("hollow + stroke"), true, -1, true}};
    for (int style = 0; style < Counts::ShadowStyles; ++style) {
        list.append({QLatin1String(shadows[style]), false, style, false});
        list.append({QStringLiteral("stroke + ") + QLatin1String(shadows[style]), true, style, false});
    }
    return list;
}

struct Cost
{
    double startMs;
    double playMs;
};

Cost Run(const QSize &size, const QString &text, const Decoration &d)
{
    // The scene's own line gives way to the text, in the largest test size of the area.
    BenchScene scene(size, false, false);
    RAnimationTextNode *node = scene.node;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(std::max(4, size.height() * 3 / 4));
    TextRecords::Write(node, text, font, Qt::white);
    node->SetAttribute(Attr::Stroke, d.stroke ? 1 : 0);
    node->SetAttribute(Attr::Hollow, d.hollow ? 1 : 0);
    node->SetAttribute(Attr::CheckShadowEffect, d.shadow >= 0 ? 1 : 0);
    node->SetAttribute(Attr::TextShadowBox, std::max(0, d.shadow));
    node->SetAttribute(Attr::EffectType, EffectType::Continuous);
    node->SetAttribute(Attr::ContinueStyle, 0);
    animationRealization engine{EffectSteps::Table()};
    const qint64 begin = BenchClock::ThreadNs();
    scene.Start(engine);
    const qint64 started = BenchClock::ThreadNs() - begin;
    for (int tick = 0; tick < 12; ++tick)
        engine.Advance();
    return {started / 1e6, (BenchClock::ThreadNs() - begin - started) / 1e6};
}

struct SlowestGlyph
{
    double ms = 0;
    QString what;
};

// Every glyph of a range of dense characters, decorated as a start decorates it (the stroke's grown
// outline, a hollow letter's ring, the Stereo shadow of the stroked letter), at small and large
// sizes: the slowest one found.
SlowestGlyph ScanGlyphs()
{
    struct Range
    {
        const char *family;
        char32_t first;
        char32_t last;
    };
    const Range ranges[] = {{"WenQuanYi Micro Hei", 0x9e80, 0x9fa5},
                            {"Symbola", 0x1f300, 0x1f3ff},
                            {"Symbola", 0x1f440, 0x1f4ff},
                            {"Lohit Devanagari", 0x0915, 0x0939}};
    SlowestGlyph slowest;
    for (const Range &range : ranges) {
        for (int pixels : {8, 12, 24, 48}) {
            QFont font(QLatin1String(range.family));
            font.setPixelSize(pixels);
            const QRawFont raw = QRawFont::fromFont(font);
            const int unit = GlyphDecoration::Unit(pixels * 4 / 3);
            for (char32_t c = range.first; c <= range.last; ++c) {
                const QVector<quint32> glyphs = raw.glyphIndexesForString(QString::fromUcs4(&c, 1));
                if (glyphs.isEmpty() || glyphs.first() == 0)
                    continue;
                const QPainterPath glyph = GlyphDecoration::OnPixelGrid(raw.pathForGlyph(glyphs.first()));
                const qint64 begin = BenchClock::ThreadNs();
                const QPainterPath grown = GlyphDecoration::StrokedOutline(glyph, unit);
                GlyphDecoration::Hollowed(grown, glyph, unit);
                GlyphDecoration::ShadowOf(grown, ShadowStyle::StereoEffect, unit);
                const double ms = (BenchClock::ThreadNs() - begin) / 1e6;
                if (ms > slowest.ms) {
                    slowest.ms = ms;
                    slowest.what = QStringLiteral("U+%1 in %2 at %3 px (%4 path elements)")
                                       .arg(uint(c), 4, 16, QLatin1Char('0'))
                                       .arg(QLatin1String(range.family))
                                       .arg(pixels)
                                       .arg(glyph.elementCount());
                }
            }
        }
    }
    return slowest;
}

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    out << "Start and 12 ticks of the hardest texts, slowest decoration of each (CPU time)\n\n";
    out << QStringLiteral("%1 %2 %3 %4 %5 %6\n")
               .arg(QStringLiteral("size"), -8)
               .arg(QStringLiteral("text"), -33)
               .arg(QStringLiteral("slowest decoration"), -20)
               .arg(QStringLiteral("start ms"), 9)
               .arg(QStringLiteral("12 ticks ms"), 12)
               .arg(QStringLiteral("ms/char"), 8);
    double worstPerCharacter = 0;
    QString worstCase;
    for (const QSize &size : {QSize(64, 16), QSize(128, 32), QSize(256, 64)}) {
        for (const TestSupport::WorstText &w : TestSupport::WorstTexts()) {
            Cost slowest{-1, 0};
            QString slowestName;
            for (const Decoration &d : Decorations()) {
                const Cost t = Run(size, w.text, d);
                if (t.startMs + t.playMs > slowest.startMs + slowest.playMs) {
                    slowest = t;
                    slowestName = d.name;
                }
            }
            const double perCharacter = slowest.startMs / std::max(1, int(w.text.size()));
            if (perCharacter > worstPerCharacter) {
                worstPerCharacter = perCharacter;
                worstCase = QStringLiteral("%1 at %2x%3, %4")
                                .arg(QLatin1String(w.name))
                                .arg(size.width())
                                .arg(size.height())
                                .arg(slowestName);
            }
            out << QStringLiteral("%1 %2 %3 %4 %5 %6\n")
                       .arg(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()), -8)
                       .arg(QLatin1String(w.name), -33)
                       .arg(slowestName, -20)
                       .arg(slowest.startMs, 9, 'f', 1)
                       .arg(slowest.playMs, 12, 'f', 1)
                       .arg(perCharacter, 8, 'f', 2);
            out.flush();
        }
    }
    const SlowestGlyph glyph = ScanGlyphs();
    out << "\nslowest glyph decorated (stroke, hollow ring and Stereo shadow): "
        << QString::number(glyph.ms, 'f', 1) << " ms, " << glyph.what << "\n";
    out << "slowest start per character (UTF-16 unit): " << QString::number(worstPerCharacter, 'f', 2)
        << " ms, " << worstCase << "\n";
    return 0;
}
