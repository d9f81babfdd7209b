// What the frames show of the per-character colours, the stroke and the five shadows: pixels read
// back from rendered frames, the hold frame and every effect's steps.
#include "NodeFixture.h"
#include "WorstTexts.h"

#include "AttributeKeys.h"
#include "CharacterFill.h"
#include "Counts.h"
#include "EffectSteps.h"
#include "GlyphDecoration.h"
#include "GlyphSpans.h"
#include "PixelShape.h"
#include "StoredValues.h"
#include "animationRealization.h"

#include <RAppConfig.h>
#include <RList.h>

#include <QPainter>
#include <QtTest>

#include <algorithm>

using namespace Ro::RNodeAnimationText;
using Ro::RAppConfig;
using TestSupport::NodeFixture;

Q_DECLARE_METATYPE(QPainterPath)

namespace {

// The text's colour, distinct from every other test colour, so exact pixel matches tell the fill
// apart from the stroke and the shadow.
const QRgb Fill = qRgb(200, 200, 40);
// Stroke colour set on every node; BoxOf and Count find the stroke band by this exact value.
const QRgb Stroke = qRgb(0, 0, 255);
// Colours for later characters in the per-character colour tests; Third has the same value as
// Stroke, and those tests turn no stroke on.
const QRgb Second = qRgb(0, 255, 0);
const QRgb Third = qRgb(0, 0, 255);

// Everything a test may change before building a Scene. The defaults are one "I" entering, with no
// stroke, shadow, hollow or gradient, in a 96x64 area at 40 px. The integers go into node
// attributes as they stand, so out-of-range values reach the engine unchanged, which the
// damaged-settings rows rely on.
struct Settings
{
    QString text = QStringLiteral("I");
    int stroke = 0;
    int shadowOn = 0;
    int shadowStyle = 0;
    int hollow = 0;
    int dazzle = 0;
    int gradient = 0;
    int effectType = EffectType::Entrance;
    int effect = 0;
    QSize area = QSize(96, 64);
    int pixelSize = 40;
    QString family; ///< the test font's when empty
};

// A node with the text in one colour, no neon background, and an engine that has started it.
class Scene
{
public:
    // Builds a fixture of the area's size with one node, sets its text, font and fill, then writes
    // every attribute from the settings. The effect number goes to AnimationEffect only for
    // entrances and to ContinueStyle only for continuous motion; the other gets 0. Both speeds are
    // Fastest, so a few dozen ticks cover an effect.
    explicit Scene(const Settings &s)
        : fixture(s.area)
    {
        node = fixture.AddNode();
        QFont font = NodeFixture::TestFont(s.pixelSize);
        // An empty family keeps the test font; otherwise only the family changes and the pixel
        // size stays.
        if (!s.family.isEmpty())
            font.setFamily(s.family);
        NodeFixture::SetText(node, s.text, font, QColor(Fill));
        // With neon off the background stays fully transparent, which every check that treats
        // alpha 0 as background relies on.
        node->SetAttribute(Attr::CheckNeonBg, 0);
        node->SetAttribute(Attr::HoldTime, 0);
        node->SetAttribute(Attr::Stroke, s.stroke);
        node->SetStrokeColor(RAppConfig::ColorToInt(QColor(Stroke)));
        node->SetAttribute(Attr::CheckShadowEffect, s.shadowOn);
        node->SetAttribute(Attr::TextShadowBox, s.shadowStyle);
        node->SetAttribute(Attr::Hollow, s.hollow);
        node->SetAttribute(Attr::CheckDazzle, s.dazzle);
        node->SetAttribute(Attr::CheckColorGradient, s.gradient);
        node->SetAttribute(Attr::EffectType, s.effectType);
        node->SetAttribute(Attr::AnimationEffect, s.effectType == EffectType::Entrance ? s.effect : 0);
        node->SetAttribute(Attr::ContinueStyle, s.effectType == EffectType::Continuous ? s.effect : 0);
        node->SetAttribute(Attr::AnimationSpeed, Speed::Fastest);
        node->SetAttribute(Attr::ContinueSpeed, Speed::Fastest);
    }

    /// Gives character i the colour colours[i]; characters beyond the list keep no record.
    void SetColours(const QVector<QRgb> &colours)
    {
        // Starts from the records SetText stored, so each copy keeps its other fields and only
        // gets its Color replaced. The loop stops at the shorter of the two lists: two colours for
        // four stored records give a list of two items.
        const Ro::RList *stored = node->GetList(QLatin1String(Attr::TextAttribute));
        auto *list = new Ro::RList(QLatin1String(Attr::TextAttribute));
        for (int i = 0; i < colours.size() && i < stored->Count(); ++i) {
            Ro::RList::Item *item = list->AddItem();
            *item = *stored->Items().at(i);
            item->insert(Attr::Field::Color, QString::number(RAppConfig::ColorToInt(QColor(colours.at(i)))));
        }
        // The node's list is replaced as a whole, so characters past the list's end have no record
        // at all.
        node->SetList(Attr::TextAttribute, list);
    }

    // The engine reads the node in InitFromNode, so attribute changes made after a Start take
    // effect only at the next Start, as shortColourListNeverFails does for each effect.
    void Start()
    {
        engine.InitFromNode(node);
        engine.Start();
    }
    /// The line at rest, as the hold stage draws it.
    const QImage &HeldFrame()
    {
        // Called by name, so UpdateStayImage must be reachable through the meta-object system; a
        // direct connection runs it at once, and the frame is ready on return. The reference is
        // into the engine, and the next Advance overwrites it.
        QMetaObject::invokeMethod(&engine, "UpdateStayImage", Qt::DirectConnection);
        return engine.frame;
    }
    // The stroke unit for this area's height; a 64-pixel area gives 2.
    int Unit() const { return GlyphDecoration::Unit(engine.areaSize.height()); }
    /// Baseline of character 0 at rest.
    int Baseline() const
    {
        // Half the area's height plus half the tallest character, less character 0's descent;
        // descents.value gives 0 if no descent is recorded.
        return engine.areaSize.height() / 2 + engine.maxCharHeight / 2 - engine.descents.value(0);
    }

    NodeFixture fixture;
    RAnimationTextNode *node = nullptr;
    animationRealization engine{EffectSteps::Table()};
};

// Frame pixels are compared as full ARGB values, so the qRgb constants get alpha 255; translucent
// pixels, such as a soft shadow's, never match.
QRgb Opaque(QRgb pixel)
{
    return pixel | 0xff000000u;
}

// The bounding box of the pixels \a accept takes.
template<typename Accept>
QRect Box(const QImage &frame, Accept accept)
{
    // A default QRect is null, and uniting a null rect with another gives the other, so the first
    // accepted pixel starts the box. If no pixel is accepted, the box stays empty.
    QRect box;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            if (accept(frame.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

QRect BoxOf(const QImage &frame, QRgb colour)
{
    // Only exact opaque matches count, so anti-aliased edge pixels in blended tones fall outside
    // the box.
    return Box(frame, [colour](QRgb p) { return p == Opaque(colour); });
}

// Pixels that are neither background nor one of \a known colours.
QRect OtherBox(const QImage &frame, const QVector<QRgb> &known)
{
    // Pixels are compared to the list as they are, so callers pass colours already made opaque.
    return Box(frame, [&known](QRgb p) { return qAlpha(p) != 0 && !known.contains(p); });
}

// Counts exact opaque matches, one per pixel: the comparison adds 0 or 1.
int Count(const QImage &frame, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            n += frame.pixel(x, y) == Opaque(colour);
    return n;
}

// Whether every pixel of \a colour lies within \a reach pixels of a pixel of \a near or of the
// frame's edge (a letter just outside the frame shows its decoration alone).
bool EveryPixelNear(const QImage &frame, QRgb colour, const QVector<QRgb> &near, int reach)
{
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            if (frame.pixel(x, y) != Opaque(colour))
                continue;
            // A pixel within reach of the frame's edge passes at once, since its letter may lie
            // beyond the edge.
            bool found = x < reach || y < reach || x >= frame.width() - reach || y >= frame.height() - reach;
            for (int dy = -reach; dy <= reach && !found; ++dy)
                for (int dx = -reach; dx <= reach && !found; ++dx)
                    found = frame.valid(x + dx, y + dy) && near.contains(Opaque(frame.pixel(x + dx, y + dy)));
            if (!found)
                return false;
        }
    }
    return true;
}

} // namespace

// Pixel-level checks of the engine's decoration. Each slot with a _data partner runs once per row
// that partner adds.
class tst_glyphDecoration : public QObject
{
    Q_OBJECT

private slots:
    void eachCharacterInItsColour();
    void oneColourIsOneBatch();
    void shortColourListNeverFails();
    void strokeSurroundsEveryGlyph_data();
    void strokeSurroundsEveryGlyph();
    void strokeWidthFollowsTheArea();
    void strokeClosesAroundTheLetters_data();
    void strokeClosesAroundTheLetters();
    void shadowWhereItsDesignSays_data();
    void shadowWhereItsDesignSays();
    void shadowInADarkerTone();
    void damagedShadowSettingsDrawNoShadow_data();
    void damagedShadowSettingsDrawNoShadow();
    void decorationMovesWithEveryEffect_data();
    void decorationMovesWithEveryEffect();
    void laidRunsMatchTheFilledPath_data();
    void laidRunsMatchTheFilledPath();
    void hardestTextsStartAndPlay_data();
    void hardestTextsStartAndPlay();
    void pixelShapeStandsForItsOutline_data();
    void pixelShapeStandsForItsOutline();
};

// Four equal letters with colours Fill, Second, Second, Third in a 128-wide area, each checked
// column by column within its own advance.
void tst_glyphDecoration::eachCharacterInItsColour()
{
    Settings s;
    s.text = QStringLiteral("IIII");
    s.area = QSize(128, 64);
    Scene scene(s);
    scene.SetColours({Fill, Second, Second, Third});
    scene.Start();
    const QImage &frame = scene.HeldFrame();
    // Every painted pixel within a character's advance is that character's colour.
    const QVector<QRgb> expected{Fill, Second, Second, Third};
    for (int i = 0; i < expected.size(); ++i) {
        // charX and charWidths are the engine's laid-out columns; the check trusts them to bound
        // each character.
        const int left = scene.engine.charX.at(i);
        const int right = left + scene.engine.charWidths.at(i);
        int painted = 0;
        for (int y = 0; y < frame.height(); ++y) {
            for (int x = left; x < right; ++x) {
                if (qAlpha(frame.pixel(x, y)) == 0)
                    continue;
                ++painted;
                QCOMPARE(frame.pixel(x, y), Opaque(expected.at(i)));
            }
        }
        // More than 20 painted pixels per character, so a column that came out blank cannot pass
        // by checking nothing.
        QVERIFY2(painted > 20, qPrintable(QString::number(i)));
    }
    // The two green characters next to each other share one drawPath.
    QCOMPARE(scene.engine.colourRunCount, 3);
}

// With no colour records set, the engine keeps no per-character colours and makes no colour runs,
// yet still fills the whole line through framePath.
void tst_glyphDecoration::oneColourIsOneBatch()
{
    Settings s;
    s.text = QStringLiteral("IIII");
    Scene scene(s);
    scene.Start();
    QVERIFY(scene.engine.charColours.isEmpty());
    // Called only for what it leaves in the engine; the frame itself is not examined.
    scene.HeldFrame();
    QCOMPARE(scene.engine.colourRunCount, 0);
    QVERIFY(!scene.engine.framePath.isEmpty());
}

// Only two of four characters have colour records; the held frame must show Fill, Second and pure
// red.
void tst_glyphDecoration::shortColourListNeverFails()
{
    // A damaged list: records for two of four characters, the others take the node's red.
    Settings s;
    s.text = QStringLiteral("IIII");
    s.area = QSize(128, 64);
    Scene scene(s);
    scene.SetColours({Fill, Second});
    scene.Start();
    const QImage &frame = scene.HeldFrame();
    QVERIFY(Count(frame, Fill) > 0);
    QVERIFY(Count(frame, Second) > 0);
    QVERIFY(Count(frame, qRgb(255, 0, 0)) > 0);
    // Every entrance effect is started and played for 30 ticks on the short list; the test passes
    // if nothing fails along the way.
    for (int effect = 0; effect < Counts::Effects; ++effect) {
        scene.node->SetAttribute(Attr::AnimationEffect, effect);
        scene.Start();
        for (int tick = 0; tick < 30; ++tick)
            scene.engine.Advance();
    }
}

// Stroke with each pairing of hollow and gradient fills.
void tst_glyphDecoration::strokeSurroundsEveryGlyph_data()
{
    QTest::addColumn<int>("hollow");
    QTest::addColumn<int>("gradient");
    QTest::newRow("filled") << 0 << 0;
    QTest::newRow("hollow") << 1 << 0;
    QTest::newRow("gradient") << 0 << 1;
    QTest::newRow("hollow gradient") << 1 << 1;
}

void tst_glyphDecoration::strokeSurroundsEveryGlyph()
{
    QFETCH(int, hollow);
    QFETCH(int, gradient);
    Settings s;
    s.text = QStringLiteral("IL");
    s.stroke = 1;
    s.hollow = hollow;
    // The gradient rows turn on both the dazzle and the gradient switch together.
    s.dazzle = gradient;
    s.gradient = gradient;
    Scene scene(s);
    scene.Start();
    const QImage &frame = scene.HeldFrame();
    const int unit = scene.Unit();
    // Everything below assumes the 64-pixel area's unit of 2.
    QCOMPARE(unit, 2);
    // Only the stroke colour is excluded, so gradient tones still count as glyph pixels.
    const QRect fill = OtherBox(frame, {Opaque(Stroke)}); // the glyphs, in whatever the fill paints them
    const QRect stroke = BoxOf(frame, Stroke);
    QVERIFY(!fill.isEmpty());
    QVERIFY(!stroke.isEmpty());
    // The band reaches one unit beyond the glyphs on every side, and no further.
    QVERIFY2(qAbs(fill.left() - stroke.left() - unit) <= 1,
             qPrintable(QStringLiteral("%1 %2").arg(fill.left()).arg(stroke.left())));
    QVERIFY(qAbs(stroke.right() - fill.right() - unit) <= 1);
    QVERIFY(qAbs(fill.top() - stroke.top() - unit) <= 1);
    QVERIFY(qAbs(stroke.bottom() - fill.bottom() - unit) <= 1);
    // Around each glyph: the stroke shows left of each letter's stem, at mid-height.
    const int middle = (fill.top() + fill.bottom()) / 2;
    for (int i = 0; i < 2; ++i) {
        const int left = scene.engine.charX.at(i);
        const int right = left + scene.engine.charWidths.at(i);
        int firstPainted = -1;
        // Scans each advance from its left edge; the first painted pixel must be the stroke, since
        // the band comes before the stem. If nothing is painted, firstPainted stays -1 and the
        // next check fails.
        for (int x = left; x < right && firstPainted < 0; ++x)
            if (qAlpha(frame.pixel(x, middle)) != 0)
                firstPainted = x;
        QVERIFY(firstPainted >= left);
        QCOMPARE(frame.pixel(firstPainted, middle), Opaque(Stroke));
    }
    // The letter shape stays: a filled letter keeps its fill inside, a hollow one its outline.
    if (!hollow && !gradient)
        QVERIFY(Count(frame, Fill) > 100);
    // A hollow letter keeps fill pixels only along its outline, each within one pixel of the
    // stroke.
    if (hollow && !gradient) {
        QVERIFY(Count(frame, Fill) > 20);
        QVERIFY(EveryPixelNear(frame, Fill, {Opaque(Stroke)}, 1));
    }
}

// Seven font and effect rows, each at three area and pixel sizes, give 21 rows named like "sans
// fly-in 128x32 18px".
void tst_glyphDecoration::strokeClosesAroundTheLetters_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("area");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<int>("effectType");
    QTest::addColumn<int>("effect");
    QTest::addColumn<int>("gradient");
    const QString latin = QStringLiteral("Open 24/7");
    const QString sans = QStringLiteral("DejaVu Sans");
    const QString serif = QStringLiteral("DejaVu Serif");
    const QString mono = QStringLiteral("DejaVu Sans Mono");
    const QString chinese = QStringLiteral("WenQuanYi Micro Hei");
    const int entrance = EffectType::Entrance;
    struct Row
    {
        const char *name;
        QString family;
        QString text;
        int effectType;
        int effect;
        int gradient;
    };
    // Entrances that move whole pixels, turn (11), scale (7) or zoom with the painter (28), a
    // continuous motion, serif and monospaced faces, a fallback script and the gradient fill.
    const QVector<Row> rows = {
        {"sans fly-in", sans, latin, entrance, 0, 0},
        {"sans rotation", sans, latin, entrance, 11, 0},
        {"serif scaling", serif, latin, entrance, 7, 0},
        {"serif text zoom", serif, latin, entrance, 28, 0},
        {"mono left shift", mono, latin, int(EffectType::Continuous), 0, 0},
        {"mono wave, gradient", mono, latin, entrance, 5, 1},
        {"chinese fly-in", chinese, QStringLiteral("\u6B22\u8FCE 24/7"), entrance, 0, 0},
    };
    // Both area heights here give a unit of 1, so the ring is one pixel wide.
    const QVector<QPair<QSize, int>> sizes = {
        {QSize(128, 32), 18}, {QSize(128, 32), 11}, {QSize(64, 16), 10}};
    for (const auto &size : sizes)
        for (const Row &row : rows)
            QTest::addRow("%s %dx%d %dpx", row.name, size.first.width(), size.first.height(), size.second)
                << row.family << row.text << size.first << size.second << row.effectType << row.effect
                << row.gradient;
}

// Plays 80 ticks and checks every frame. No letter pixel may have a transparent neighbour on its
// four sides, and every stroke pixel must lie within u pixels, in both axes, of a letter pixel or
// of the frame's edge.
void tst_glyphDecoration::strokeClosesAroundTheLetters()
{
    QFETCH(QString, family);
    QFETCH(QString, text);
    QFETCH(QSize, area);
    QFETCH(int, pixelSize);
    QFETCH(int, effectType);
    QFETCH(int, effect);
    QFETCH(int, gradient);
    Settings s;
    s.text = text;
    s.family = family;
    s.area = area;
    s.pixelSize = pixelSize;
    s.effectType = effectType;
    s.effect = effect;
    s.dazzle = gradient;
    s.gradient = gradient;
    s.stroke = 1;
    Scene scene(s);
    scene.Start();
    const int u = scene.Unit();
    const QRgb stroke = Opaque(Stroke);
    // Without neon the background stays fully transparent; whatever else is not the stroke is a
    // letter, in the plain colour or the gradient's.
    const auto background = [](QRgb p) { return qAlpha(p) == 0; };
    // Any opaque-enough pixel that is not exactly the stroke counts as letter, which covers
    // gradient tones and blended edges.
    const auto letter = [&](QRgb p) { return qAlpha(p) != 0 && p != stroke; };
    int checked = 0;
    for (int tick = 0; tick < 80; ++tick) {
        scene.engine.Advance();
        const QImage &frame = scene.engine.frame;
        bool lit = false;
        for (int y = 0; y < frame.height(); ++y) {
            for (int x = 0; x < frame.width(); ++x) {
                const QRgb p = frame.pixel(x, y);
                if (!letter(p))
                    continue;
                lit = true;
                // The ring closes: no letter pixel touches the background along a side.
                for (const QPoint &side : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint n = QPoint(x, y) + side;
                    if (frame.valid(n) && background(frame.pixel(n)))
                        QFAIL(
                            qPrintable(QStringLiteral("tick %1: letter pixel (%2, %3) borders the background")
                                           .arg(tick)
                                           .arg(x)
                                           .arg(y)));
                }
            }
        }
        // Frames with no letter pixels, such as when the text is still off-screen, are skipped and
        // not counted.
        if (!lit)
            continue;
        ++checked;
        // And reaches no further than the stroke width from a letter (or from the frame's edge, where a
        // letter outside the frame leaves its ring).
        for (int y = 0; y < frame.height(); ++y) {
            for (int x = 0; x < frame.width(); ++x) {
                if (frame.pixel(x, y) != stroke)
                    continue;
                bool near = x < u || y < u || x >= frame.width() - u || y >= frame.height() - u;
                for (int dy = -u; dy <= u && !near; ++dy)
                    for (int dx = -u; dx <= u && !near; ++dx)
                        near = frame.valid(x + dx, y + dy) && letter(frame.pixel(x + dx, y + dy));
                if (!near)
                    QFAIL(qPrintable(QStringLiteral("tick %1: stroke pixel (%2, %3) away from the letters")
                                         .arg(tick)
                                         .arg(x)
                                         .arg(y)));
            }
        }
    }
    // At least one frame must have shown letters, or the loop checked nothing.
    QVERIFY(checked > 0);
}

// Unit grows with the area's height: 16 and 32 give 1, 64 gives 2, 128 gives 4, but 4096 gives
// only 16. A height of 0 still gives 1, so the stroke never has zero width.
void tst_glyphDecoration::strokeWidthFollowsTheArea()
{
    QCOMPARE(GlyphDecoration::Unit(16), 1);
    QCOMPARE(GlyphDecoration::Unit(32), 1);
    QCOMPARE(GlyphDecoration::Unit(64), 2);
    QCOMPARE(GlyphDecoration::Unit(128), 4);
    QCOMPARE(GlyphDecoration::Unit(4096), 16);
    QCOMPARE(GlyphDecoration::Unit(0), 1);
}

// Each of the five shadow styles, with and without the stroke: ten rows.
void tst_glyphDecoration::shadowWhereItsDesignSays_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("stroke");
    for (bool stroke : {false, true}) {
        const char *with = stroke ? " with stroke" : "";
        QTest::addRow("parallel projection%s", with) << int(ShadowStyle::ParallelProjection) << stroke;
        QTest::addRow("ahead shadow%s", with) << int(ShadowStyle::AheadShadow) << stroke;
        QTest::addRow("back shadow%s", with) << int(ShadowStyle::BackShadow) << stroke;
        QTest::addRow("stereo effect%s", with) << int(ShadowStyle::StereoEffect) << stroke;
        QTest::addRow("reflection%s", with) << int(ShadowStyle::Reflection) << stroke;
    }
}

// Spaces around the letter leave room on both sides for shadows that reach left or right.
void tst_glyphDecoration::shadowWhereItsDesignSays()
{
    QFETCH(int, style);
    QFETCH(bool, stroke);
    Settings s;
    s.stroke = stroke ? 1 : 0;
    s.shadowOn = 1;
    s.shadowStyle = style;
    s.text = QStringLiteral(" I ");
    s.pixelSize = 30;
    Scene scene(s);
    scene.Start();
    const QImage &frame = scene.HeldFrame();
    const int u = scene.Unit();
    // The letter as drawn: its fill, with the stroke band around it.
    const QRect letter = BoxOf(frame, Fill) | BoxOf(frame, Stroke);
    // The shadow is every painted pixel that is neither fill nor stroke.
    const QRect shadow = OtherBox(frame, {Opaque(Fill), Opaque(Stroke)});
    QVERIFY(!letter.isEmpty());
    QVERIFY(!shadow.isEmpty());
    // The letter's fill has a 1-pixel pen along its outline, its shadow only the shape.
    const auto near = [](const QPoint &a, const QPoint &b) {
        return qAbs(a.x() - b.x()) <= 1 && qAbs(a.y() - b.y()) <= 1;
    };
    // Both corners of the shadow box must sit within one pixel of the letter box moved by the
    // offset.
    const auto offsetBy = [&](const QPoint &offset) {
        return near(shadow.topLeft(), letter.topLeft() + offset) &&
               near(shadow.bottomRight(), letter.bottomRight() + offset);
    };
    switch (style) {
    case ShadowStyle::ParallelProjection:
        // With the 64-pixel area's unit of 2, the shadow sits 4 pixels right and 4 down.
        QVERIFY(offsetBy(QPoint(2 * u, 2 * u)));
        break;
    case ShadowStyle::AheadShadow:
        QVERIFY(offsetBy(QPoint(3 * u, u)));
        // Soft: a translucent copy.
        QVERIFY(qAlpha(frame.pixel(shadow.right(), shadow.center().y())) < 255);
        break;
    case ShadowStyle::BackShadow:
        QVERIFY(offsetBy(QPoint(-2 * u, -2 * u)));
        break;
    case ShadowStyle::StereoEffect:
        // The depth joins the letter: from one to four units down and right.
        QVERIFY(near(shadow.bottomRight(), letter.bottomRight() + QPoint(4 * u, 4 * u)));
        // The depth begins within one unit of the letter's top, so it stays joined to the letter
        // and does not float below it.
        QVERIFY(shadow.top() <= letter.top() + u);
        // Every diagonal step from the letter's right edge, out to 4u, is painted, so the depth
        // has no gap.
        for (int k = 1; k <= 4 * u; ++k)
            QVERIFY(qAlpha(frame.pixel(letter.right() + k, letter.center().y() + k)) != 0);
        break;
    case ShadowStyle::Reflection: {
        // Below the baseline only, mirrored: as tall as the letter above it, fading downwards.
        const int baseline = scene.Baseline();
        // The reflection starts at or below character 0's baseline and reaches lower than the
        // letter.
        QVERIFY(shadow.top() >= baseline);
        QVERIFY(shadow.bottom() > letter.bottom());
        const int x = shadow.center().x();
        int nearAlpha = 0;
        int farAlpha = 255;
        for (int y = shadow.top(); y <= shadow.top() + 3; ++y)
            nearAlpha = qMax(nearAlpha, qAlpha(frame.pixel(x, y)));
        for (int y = shadow.bottom() - 3; y <= shadow.bottom(); ++y)
            farAlpha = qMin(farAlpha, qAlpha(frame.pixel(x, y)) == 0 ? 255 : qAlpha(frame.pixel(x, y)));
        QVERIFY2(nearAlpha > farAlpha, qPrintable(QStringLiteral("%1 %2").arg(nearAlpha).arg(farAlpha)));
        break;
    }
    }
}

// The parallel shadow must be the fill's hue at under half its value, and not black: Fill has
// value 200, so the shade must lie between 0 and 100.
void tst_glyphDecoration::shadowInADarkerTone()
{
    Settings s;
    s.shadowOn = 1;
    s.shadowStyle = ShadowStyle::ParallelProjection;
    Scene scene(s);
    scene.Start();
    const QImage &frame = scene.HeldFrame();
    const QRect shadow = OtherBox(frame, {Opaque(Fill)});
    // Sampled one pixel inside the shadow's bottom-right corner, away from the blended edge.
    const QColor shade = frame.pixelColor(shadow.bottomRight() - QPoint(1, 1));
    const QColor fill(Fill);
    QCOMPARE(shade.hsvHue(), fill.hsvHue());
    QVERIFY(shade.value() < fill.value() / 2);
    QVERIFY(shade.value() > 0);
}

// Shadow switched off, style numbers out of range, and a switch value other than 1.
void tst_glyphDecoration::damagedShadowSettingsDrawNoShadow_data()
{
    QTest::addColumn<int>("shadowOn");
    QTest::addColumn<int>("style");
    QTest::newRow("off") << 0 << 0;
    QTest::newRow("style 99") << 1 << 99;
    QTest::newRow("style -1") << 1 << -1;
    QTest::newRow("switch 2") << 2 << 0;
}

// In each damaged case the fill is drawn and nothing but the fill is painted.
void tst_glyphDecoration::damagedShadowSettingsDrawNoShadow()
{
    QFETCH(int, shadowOn);
    QFETCH(int, style);
    Settings s;
    s.shadowOn = shadowOn;
    s.shadowStyle = style;
    Scene scene(s);
    scene.Start();
    const QImage &frame = scene.HeldFrame();
    QVERIFY(Count(frame, Fill) > 0);
    QVERIFY(OtherBox(frame, {Opaque(Fill)}).isEmpty());
}

// One row for each entrance effect and one for each continuous motion.
void tst_glyphDecoration::decorationMovesWithEveryEffect_data()
{
    QTest::addColumn<int>("effectType");
    QTest::addColumn<int>("effect");
    for (int e = 0; e < Counts::Effects; ++e)
        QTest::addRow("effect %d", e) << int(EffectType::Entrance) << e;
    for (int m = 0; m < Counts::Motions; ++m)
        QTest::addRow("motion %d", m) << int(EffectType::Continuous) << m;
}

void tst_glyphDecoration::decorationMovesWithEveryEffect()
{
    QFETCH(int, effectType);
    QFETCH(int, effect);
    Settings s;
    s.text = QStringLiteral("HI");
    s.stroke = 1;
    s.shadowOn = 1;
    s.shadowStyle = ShadowStyle::ParallelProjection;
    s.effectType = effectType;
    s.effect = effect;
    s.pixelSize = 24;
    s.area = QSize(128, 64);
    Scene scene(s);
    scene.Start();
    // The expected shadow tone is CharacterFill::Darker of the fill; only pixels exactly this
    // colour count as shadow.
    const QRgb shade = CharacterFill::Darker(QColor(Fill)).rgb();
    // Stroke and shadow follow the letters wherever the effect moves, turns or scales them: never
    // further from a stroke pixel (or the fill) than the stroke and the shadow's offset at the
    // largest scale the effects use.
    const int u = scene.Unit();
    // Counts of checked frames, so a run that never showed a stroke or a shadow fails instead of
    // passing unchecked.
    int strokeFrames = 0;
    int shadowFrames = 0;
    for (int tick = 0; tick < 120; ++tick) {
        scene.engine.Advance();
        const QImage &frame = scene.engine.frame;
        // Letters shrunk to a few pixels (the zooms) keep or drop each shape's pixels on their own.
        if (Count(frame, Fill) < 20)
            continue;
        if (Count(frame, Stroke) > 0) {
            ++strokeFrames;
            // Stroke pixels must lie within 3u of the fill; shadow pixels, checked next, within 5u
            // of the fill or the stroke.
            QVERIFY2(EveryPixelNear(frame, Stroke, {Opaque(Fill)}, 3 * u), qPrintable(QString::number(tick)));
        }
        if (Count(frame, shade) > 0) {
            ++shadowFrames;
            QVERIFY2(EveryPixelNear(frame, shade, {Opaque(Fill), Opaque(Stroke)}, 5 * u),
                     qPrintable(QString::number(tick)));
        }
    }
    QVERIFY(strokeFrames > 0);
    QVERIFY(shadowFrames > 0);
}

// Three sizes, each with stroke, hollow stroke, and three shadow styles with and without stroke:
// 24 rows.
void tst_glyphDecoration::laidRunsMatchTheFilledPath_data()
{
    QTest::addColumn<int>("stroke");
    QTest::addColumn<int>("shadowOn");
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("hollow");
    QTest::addColumn<QSize>("area");
    QTest::addColumn<int>("pixelSize");
    const QVector<QPair<QSize, int>> sizes = {
        {QSize(128, 32), 14}, {QSize(256, 64), 30}, {QSize(200, 100), 50}};
    for (const auto &size : sizes) {
        const QByteArray at = QByteArray::number(size.first.height());
        QTest::newRow(("stroke " + at).constData()) << 1 << 0 << 0 << 0 << size.first << size.second;
        QTest::newRow(("hollow stroke " + at).constData()) << 1 << 0 << 0 << 1 << size.first << size.second;
        for (int style : {int(ShadowStyle::ParallelProjection), int(ShadowStyle::BackShadow),
                          int(ShadowStyle::StereoEffect)}) {
            const QByteArray name = "shadow " + QByteArray::number(style) + " " + at;
            QTest::newRow(name.constData()) << 0 << 1 << style << 0 << size.first << size.second;
            QTest::newRow(("stroke + " + name).constData())
                << 1 << 1 << style << 0 << size.first << size.second;
        }
    }
}

void tst_glyphDecoration::laidRunsMatchTheFilledPath()
{
    QFETCH(int, stroke);
    QFETCH(int, shadowOn);
    QFETCH(int, style);
    QFETCH(int, hollow);
    QFETCH(QSize, area);
    QFETCH(int, pixelSize);
    Settings s;
    // Descenders, symbols, thin marks, digits and a space, so runs of many shapes are drawn.
    s.text = QStringLiteral("AaBgjQ@%&Wy,.|-_08i j");
    s.stroke = stroke;
    s.shadowOn = shadowOn;
    s.shadowStyle = style;
    s.hollow = hollow;
    s.area = area;
    s.pixelSize = pixelSize;
    Scene scene(s);
    scene.Start();
    animationRealization &e = scene.engine;
    const int glyphs = e.text.size();
    const int u = scene.Unit();
    // Whole-pixel places inside the frame lay runs; an identity transform takes the same places
    // through the filled path. Every other round some places run off the edges: the whole layer
    // is then a path.
    const auto draw = [&](const QVector<QPoint> &places, const QTransform *t) {
        e.PrepareBackground();
        e.painter->begin(&e.frame);
        e.NewBatch();
        // Letters that overlap add up, as the marks of each glyph's pixels do.
        e.framePath.setFillRule(Qt::WindingFill);
        for (int k = 0; k < places.size(); ++k)
            e.PlaceDecoration(k % glyphs, t, places.at(k).x(), places.at(k).y());
        e.DrawDecorationUnder();
        e.painter->end();
        return e.frame.copy();
    };
    // Whether every non-space glyph's runs fit inside the frame at its place, using the shadow
    // spans when the shadow is on and the stroke rings otherwise.
    const auto fits = [&](const QVector<QPoint> &places) {
        for (int k = 0; k < places.size(); ++k) {
            const int i = k % glyphs;
            const QPoint at = places.at(k);
            const bool fit = shadowOn == 1 ? e.shadowSpans.value(i).FitsAt(at.x(), at.y(), e.frame.size())
                                           : e.strokeRings.value(i).FitsAt(at.x(), at.y(), e.frame.size());
            if (e.text.at(i) != QLatin1Char(' ') && !fit)
                return false;
        }
        return true;
    };
    // A fixed seed keeps the places the same on every run.
    QRandomGenerator random(7);
    const QTransform identity;
    int laidRounds = 0;
    for (int round = 0; round < 40; ++round) {
        const bool inside = round % 2 == 0;
        QVector<QPoint> places;
        for (int k = 0; k < glyphs; ++k) {
            // Inside rounds keep glyphs clear of the edges. At 128x32 with 14 px (unit 1), x lies
            // in [0, 100) and y in [19, 23), since 14*3/10 is 4 and bounded's upper limit is
            // excluded.
            if (inside)
                places.append(
                    QPoint(random.bounded(0, area.width() - 2 * pixelSize),
                           random.bounded(pixelSize + 5 * u, area.height() - pixelSize * 3 / 10 - 5 * u)));
            else
                places.append(QPoint(random.bounded(-pixelSize, area.width() + 4),
                                     random.bounded(-4, area.height() + pixelSize)));
        }
        const QImage laid = draw(places, nullptr);
        // A round counts as laid only when every glyph fits.
        laidRounds += fits(places);
        const QImage filled = draw(places, &identity);
        // The filled frame must show stroke or shadow pixels, so two blank frames cannot match.
        QVERIFY(Count(filled, Stroke) + Count(filled, CharacterFill::Darker(QColor(Fill)).rgb()) > 0);
        QVERIFY2(laid == filled, qPrintable(QStringLiteral("round %1").arg(round)));
    }
    // The glyphs of these fonts lay runs wherever they fit.
    // Where the runs are certain to be laid, they were: the comparison is not of two paths only.
    if (stroke == 1 && hollow == 0 && area.height() == 32)
        QVERIFY(laidRounds > 0);
}

// Each hard text at two sizes, with stroke, hollow stroke, and every shadow style with and without
// stroke.
void tst_glyphDecoration::hardestTextsStartAndPlay_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<int>("stroke");
    QTest::addColumn<int>("hollow");
    QTest::addColumn<int>("shadowStyle"); // -1: none
    for (const TestSupport::WorstText &w : TestSupport::WorstTexts()) {
        // Small glyphs pack their curves closest: the path operations' hardest case.
        for (int pixelSize : {12, 40}) {
            QTest::addRow("%s, %d px, stroke", w.name, pixelSize) << w.text << pixelSize << 1 << 0 << -1;
            QTest::addRow("%s, %d px, hollow stroke", w.name, pixelSize)
                << w.text << pixelSize << 1 << 1 << -1;
            for (int style = 0; style < Counts::ShadowStyles; ++style) {
                QTest::addRow("%s, %d px, shadow %d", w.name, pixelSize, style)
                    << w.text << pixelSize << 0 << 0 << style;
                QTest::addRow("%s, %d px, stroke and shadow %d", w.name, pixelSize, style)
                    << w.text << pixelSize << 1 << 0 << style;
            }
        }
    }
}

// A wide 512x64 area holds long texts. The timer covers the start, 12 ticks and the hold frame.
void tst_glyphDecoration::hardestTextsStartAndPlay()
{
    QFETCH(QString, text);
    QFETCH(int, pixelSize);
    QFETCH(int, stroke);
    QFETCH(int, hollow);
    QFETCH(int, shadowStyle);
    Settings s;
    s.text = text;
    s.pixelSize = pixelSize;
    s.area = QSize(512, 64);
    s.stroke = stroke;
    s.hollow = hollow;
    s.shadowOn = shadowStyle >= 0 ? 1 : 0;
    // A style of -1 becomes style 0 with the shadow switched off.
    s.shadowStyle = std::max(0, shadowStyle);
    Scene scene(s);
    QElapsedTimer clock;
    clock.start();
    scene.Start();
    for (int tick = 0; tick < 12; ++tick)
        scene.engine.Advance();
    const QImage &held = scene.HeldFrame();
    // The decoration costs milliseconds a glyph (decoration_budget prints them); the limit only
    // catches a start that runs away, with room for a loaded machine and the sanitizers.
    QVERIFY2(clock.elapsed() < 30000, qPrintable(QStringLiteral("%1 ms").arg(clock.elapsed())));
    // The engine keeps one stroke outline per glyph path when the stroke is on, and none
    // otherwise; the shadow outlines, checked next, follow the same rule.
    QCOMPARE(scene.engine.strokeGlyphs.size(), stroke ? int(scene.engine.glyphPaths.size()) : 0);
    QCOMPARE(scene.engine.shadowGlyphs.size(), shadowStyle >= 0 ? int(scene.engine.glyphPaths.size()) : 0);
    if (stroke)
        QVERIFY(Count(held, Stroke) > 0);
    if (shadowStyle >= 0)
        QVERIFY(!OtherBox(held, {Opaque(Fill), Opaque(Stroke)}).isEmpty());
}

// Outlines to turn into pixel shapes: Latin text, an emoji with a modifier, a dense CJK character,
// and overlapping shapes at negative coordinates.
void tst_glyphDecoration::pixelShapeStandsForItsOutline_data()
{
    QTest::addColumn<QPainterPath>("outline");
    const auto text = [](const QString &s, int pixelSize) {
        QFont font = NodeFixture::TestFont(pixelSize);
        QPainterPath path;
        // The text starts at a fractional x, so its edges do not line up with whole pixels.
        path.addText(QPointF(0.25, pixelSize * 0.8), font, s);
        return path;
    };
    QTest::newRow("Latin") << text(QStringLiteral("g&"), 40);
    QTest::newRow("emoji with a modifier") << text(QStringLiteral("👍🏽"), 12);
    QTest::newRow("CJK") << text(QStringLiteral("龘"), 30);
    QPainterPath crossing;
    crossing.setFillRule(Qt::WindingFill); // as the engine fills every outline
    crossing.addRect(QRectF(-3.5, -2, 10, 4));
    crossing.addEllipse(QRectF(0, -6, 5.5, 14));
    QTest::newRow("overlapping pieces, negative coordinates") << crossing;
}

// The pixel shape must cover exactly the pixels a painter fills for the outline, and its own
// outline must fill them too. Grown, Copies and Without must match the same done pixel by pixel.
void tst_glyphDecoration::pixelShapeStandsForItsOutline()
{
    QFETCH(QPainterPath, outline);
    const PixelShape shape = PixelShape::Filled(outline);
    QVERIFY(!shape.IsEmpty());
    // A 12-pixel margin around the shape leaves room for growing by 2 and for copies shifted by up
    // to (6, 3).
    const QRect frame = shape.Rect().adjusted(-12, -12, 12, 12);
    // What the engine's painter fills for a path, as a set of pixels in the outline's coordinates.
    const auto filled = [&frame](const QPainterPath &path) {
        QImage picture(frame.size(), QImage::Format_ARGB32);
        picture.fill(0);
        QPainter painter(&picture);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawPath(path.translated(-frame.topLeft()));
        return picture;
    };
    // Marks every frame pixel the shape contains, in the outline's own coordinates.
    const auto pixels = [&frame](const PixelShape &s) {
        QImage picture(frame.size(), QImage::Format_ARGB32);
        picture.fill(0);
        for (int y = frame.top(); y <= frame.bottom(); ++y)
            for (int x = frame.left(); x <= frame.right(); ++x)
                if (s.Contains(x, y))
                    picture.setPixel(x - frame.left(), y - frame.top(), 0xffffffffu);
        return picture;
    };
    const QImage letter = filled(outline);
    QCOMPARE(pixels(shape), letter);
    // Its outline of squares fills the same pixels.
    QCOMPARE(filled(shape.Outline()), letter);

    // Grown, copied and cut, compared with the same done pixel by pixel.
    const int steps = 2;
    QImage grown = letter;
    grown.fill(0);
    // Grows the letter by 2 in every direction, a square of 5 by 5 around each pixel, to compare
    // with Grown(2).
    for (int y = 0; y < letter.height(); ++y)
        for (int x = 0; x < letter.width(); ++x)
            for (int dy = -steps; dy <= steps; ++dy)
                for (int dx = -steps; dx <= steps; ++dx)
                    if (letter.valid(x + dx, y + dy) && letter.pixel(x + dx, y + dy) != 0)
                        grown.setPixel(x, y, 0xffffffffu);
    QCOMPARE(pixels(shape.Grown(steps)), grown);
    QImage copies = letter;
    copies.fill(0);
    // Three copies shifted by (2,1), (4,2) and (6,3), without the original, to compare with
    // Copies(QPoint(2,1), 3).
    for (int k = 1; k <= 3; ++k)
        for (int y = 0; y < letter.height(); ++y)
            for (int x = 0; x < letter.width(); ++x)
                if (letter.pixel(x, y) != 0 && letter.valid(x + 2 * k, y + k))
                    copies.setPixel(x + 2 * k, y + k, 0xffffffffu);
    QCOMPARE(pixels(shape.Copies(QPoint(2, 1), 3)), copies);
    // The grown letter less the letter itself, to compare with Without.
    QImage ring = grown;
    for (int y = 0; y < letter.height(); ++y)
        for (int x = 0; x < letter.width(); ++x)
            if (letter.pixel(x, y) != 0)
                ring.setPixel(x, y, 0);
    QCOMPARE(pixels(shape.Grown(steps).Without(shape)), ring);
}

// Creates the application and runs every private slot as a test.
QTEST_MAIN(tst_glyphDecoration)

#include "tst_glyphDecoration.moc"
