// Text alignment: where an entrance effect rests each page's line, measured on the frames the
// engine paints, for Latin, Arabic and mixed lines; every entrance effect's last frame; and the
// programs saved without the key.
#include "NodeFixture.h"

#include "AttributeKeys.h"
#include "Counts.h"
#include "EffectSteps.h"
#include "PlayLayout.h"
#include "RAnimationTextNode.h"
#include "StoredValues.h"
#include "animationRealization.h"

#include <QtTest>

#include <QPainter>

#include <cmath>
#include <limits>

using namespace Ro::RNodeAnimationText;
using TestSupport::NodeFixture;

namespace {

// The columns that hold ink, [left, right]; (-1, -1) for an empty frame.
struct InkColumns
{
    int left = -1;
    int right = -1;
};

InkColumns inkColumns(const QImage &frame)
{
    InkColumns ink;
    for (int x = 0; x < frame.width(); ++x) {
        for (int y = 0; y < frame.height(); ++y) {
            if (qAlpha(frame.pixel(x, y)) == 0)
                continue;
            if (ink.left < 0)
                ink.left = x;
            ink.right = x;
            break;
        }
    }
    return ink;
}

// Line 1 as the engine laid it out: its laid-out width (the sum of its advances) and where its ink
// begins and ends, measured from the line's left end. The ink's distance from each end is the
// side bearing of the line's first and last glyph; a space at an end counts with its whole width.
struct LineExtent
{
    int width = 0;
    int inkLeft = 0;
    int inkRight = 0;
    int LeftBearing() const { return inkLeft; }
    int RightBearing() const { return width - inkRight; }
};

LineExtent lineExtent(const animationRealization &e, bool reverse)
{
    // The ordinary layout's line runs from its first character up, the reverse layout's from its
    // last character down.
    const int first = reverse ? e.lineStarts.value(1) + 1 : e.lineStarts.value(0);
    const int end = reverse ? e.lineStarts.value(0) + 1 : e.lineStarts.value(1);
    LineExtent line;
    int origin = std::numeric_limits<int>::max();
    for (int i = first; i < end; ++i) {
        line.width += e.charWidths.at(i);
        origin = qMin(origin, e.charX.at(i));
    }
    double inkLeft = std::numeric_limits<double>::max();
    double inkRight = std::numeric_limits<double>::lowest();
    for (int i = first; i < end; ++i) {
        const QRectF box = e.glyphPaths.value(i).boundingRect();
        if (box.isEmpty())
            continue;
        inkLeft = qMin(inkLeft, e.charX.at(i) - origin + box.left());
        inkRight = qMax(inkRight, e.charX.at(i) - origin + box.right());
    }
    line.inkLeft = int(std::floor(inkLeft));
    line.inkRight = int(std::ceil(inkRight));
    return line;
}

// \a frame moved \a dx pixels to the right.
QImage moved(const QImage &frame, int dx)
{
    QImage result(frame.size(), frame.format());
    result.fill(0);
    QPainter painter(&result);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(dx, 0, frame);
    painter.end();
    return result;
}

// The pixels of columns [left, right) where \a a and \a b differ by more than the rasteriser's
// rounding: an outline moved by whole pixels covers the same pixels, give or take a little of the
// edges' coverage.
int differingPixels(const QImage &a, const QImage &b, int left, int right)
{
    if (a.size() != b.size())
        return std::numeric_limits<int>::max();
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = qMax(0, left); x < qMin(a.width(), right); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (qAbs(qAlpha(p) - qAlpha(q)) > 48 || qAbs(qRed(p) - qRed(q)) > 48)
                ++differing;
        }
    }
    return differing;
}

} // namespace

class tst_TextAlign : public QObject
{
    Q_OBJECT

private slots:
    void restingLineStandsAligned_data();
    void restingLineStandsAligned();
    void everyEntranceEndsOnTheAlignedLine_data();
    void everyEntranceEndsOnTheAlignedLine();
    void withoutTheKeyFramesStayAsBefore_data();
    void withoutTheKeyFramesStayAsBefore();
    void continuousMotionsIgnoreTheAlignment();
    void lineShiftsMoveEachPageByItsWidth();

private:
    RAnimationTextNode *nodeWith(NodeFixture &fixture, const QString &text, int pixelSize = 24);
    static QVector<QImage> playFrames(RAnimationTextNode *node, int ticks);
};

RAnimationTextNode *tst_TextAlign::nodeWith(NodeFixture &fixture, const QString &text, int pixelSize)
{
    RAnimationTextNode *node = fixture.AddNode();
    // The frames show the text alone, in one plain colour.
    node->SetAttribute(Attr::CheckNeonBg, 0, false);
    node->SetAttribute(Attr::CheckDazzle, 0, false);
    NodeFixture::SetText(node, text, NodeFixture::TestFont(pixelSize));
    return node;
}

QVector<QImage> tst_TextAlign::playFrames(RAnimationTextNode *node, int ticks)
{
    animationRealization engine{EffectSteps::Table()};
    engine.InitFromNode(node);
    engine.Start();
    QVector<QImage> frames;
    for (int t = 0; t < ticks && !engine.finished; ++t) {
        engine.Advance();
        frames.append(engine.frame);
    }
    return frames;
}

void tst_TextAlign::restingLineStandsAligned_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("area");
    QTest::addColumn<int>("align");
    const QList<std::pair<const char *, QString>> texts{
        {"Latin", QStringLiteral("Wavy")},
        {"Arabic", QStringLiteral("مرحبا")},
        {"mixed", QStringLiteral("Sale سلام")},
    };
    // Wide areas, an odd width, and one narrow enough to cut the text into pages.
    const QList<QSize> areas{QSize(256, 32), QSize(171, 40), QSize(75, 32)};
    for (const auto &[name, text] : texts) {
        for (const QSize &area : areas) {
            for (int align : {int(TextAlign::Left), int(TextAlign::Centre), int(TextAlign::Right)})
                QTest::addRow("%s %dx%d align %d", name, area.width(), area.height(), align)
                    << text << area << align;
        }
    }
}

void tst_TextAlign::restingLineStandsAligned()
{
    QFETCH(QString, text);
    QFETCH(QSize, area);
    QFETCH(int, align);
    NodeFixture fixture(area);
    RAnimationTextNode *node = nodeWith(fixture, text);
    node->SetTextAlign(align);
    QCOMPARE(node->GetTextAlign(), align);
    animationRealization engine{EffectSteps::Table()};
    engine.InitFromNode(node);
    engine.Start();
    QMetaObject::invokeMethod(&engine, "UpdateStayImage", Qt::DirectConnection);
    const InkColumns ink = inkColumns(engine.frame);
    QVERIFY(ink.left >= 0);
    const LineExtent line = lineExtent(engine, false);
    QVERIFY(line.width < area.width());
    const int leftMargin = ink.left;
    const int rightMargin = area.width() - 1 - ink.right;
    const QString margins = QStringLiteral("margins %1 and %2, bearings %3 and %4")
                                .arg(leftMargin)
                                .arg(rightMargin)
                                .arg(line.LeftBearing())
                                .arg(line.RightBearing());
    switch (align) {
    case TextAlign::Left:
        QVERIFY2(qAbs(leftMargin - line.LeftBearing()) <= 1, qPrintable(margins));
        break;
    case TextAlign::Centre:
        QVERIFY2(qAbs(leftMargin - rightMargin) <= 1 + qAbs(line.LeftBearing() - line.RightBearing()),
                 qPrintable(margins));
        // Not left: the line stands clear of the left edge by half the room it leaves.
        QVERIFY2(qAbs(leftMargin - ((area.width() - line.width) / 2 + line.LeftBearing())) <= 1,
                 qPrintable(margins));
        break;
    case TextAlign::Right:
        QVERIFY2(qAbs(rightMargin - line.RightBearing()) <= 1, qPrintable(margins));
        break;
    }
}

void tst_TextAlign::everyEntranceEndsOnTheAlignedLine_data()
{
    QTest::addColumn<int>("effect");
    QTest::addColumn<int>("align");
    for (int effect = 0; effect < Counts::Effects; ++effect) {
        for (int align : {int(TextAlign::Centre), int(TextAlign::Right)})
            QTest::addRow("effect %d align %d", effect, align) << effect << align;
    }
}

void tst_TextAlign::everyEntranceEndsOnTheAlignedLine()
{
    QFETCH(int, effect);
    QFETCH(int, align);
    const QSize area(96, 32);
    NodeFixture fixture(area);
    const bool reverse = effect == ReverseEffect;
    // The effect plays its one line; the frame of the step that ends it is its last. Then the line
    // is held at rest.
    struct Played
    {
        QImage last;
        QImage held;
        LineExtent line;
    };
    const auto play = [&](int textAlign) {
        RAnimationTextNode *node = nodeWith(fixture, QStringLiteral("Hi"), 16);
        node->SetAttribute(Attr::EffectType, EffectType::Entrance, false);
        node->SetAttribute(Attr::AnimationEffect, effect, false);
        node->SetAttribute(Attr::AnimationSpeed, Speed::Fastest, false);
        node->SetAttribute(Attr::HoldTime, 1, false);
        node->SetAttribute(Attr::PlayTimes, 1, false);
        node->SetTextAlign(textAlign);
        animationRealization engine{EffectSteps::Table()};
        engine.InitFromNode(node);
        engine.Start();
        Played played;
        for (int step = 0; step < 5000 && engine.moving; ++step) {
            QMetaObject::invokeMethod(&engine, "DrawAndUpdateImage", Qt::DirectConnection);
            played.last = engine.frame;
        }
        if (engine.moving)
            return Played();
        QMetaObject::invokeMethod(&engine, "UpdateStayImage", Qt::DirectConnection);
        played.held = engine.frame;
        played.line = lineExtent(engine, reverse);
        return played;
    };
    const Played before = play(TextAlign::Left);
    const Played aligned = play(align);
    QVERIFY2(!aligned.held.isNull() && !before.held.isNull(), "the line never ended");

    // The held line stands where the alignment puts it: its advances from lineLeft to lineLeft +
    // width, its ink inside by the side bearings.
    const LineExtent &line = aligned.line;
    const int room = area.width() - line.width;
    const int lineLeft = align == TextAlign::Right ? room : room / 2;
    const InkColumns held = inkColumns(aligned.held);
    QVERIFY2(qAbs(held.left - (lineLeft + line.inkLeft)) <= 1 &&
                 qAbs(held.right + 1 - (lineLeft + line.inkRight)) <= 1,
             qPrintable(QStringLiteral("ink %1..%2, line %3 + %4 wide")
                            .arg(held.left)
                            .arg(held.right)
                            .arg(lineLeft)
                            .arg(line.width)));
    // The effect's last frame is the one it ends on without the alignment, moved with the line:
    // the oscillations end in motion, and stop there; the line gathers, turns and zooms about its
    // own middle.
    // Without the alignment the reverse layout rests at the right edge, the others at the left.
    // Only the columns the frame without the alignment showed are compared: what swung or turned
    // beyond its edge there shows now.
    const int restingLeft = reverse ? room : 0;
    const int dx = lineLeft - restingLeft;
    const int left = qMax(0, dx);
    const int right = area.width() + qMin(0, dx);
    QCOMPARE(differingPixels(aligned.last, moved(before.last, dx), left, right), 0);
    QCOMPARE(differingPixels(aligned.held, moved(before.held, dx), 0, area.width()), 0);
}

void tst_TextAlign::withoutTheKeyFramesStayAsBefore_data()
{
    QTest::addColumn<int>("effect");
    QTest::addColumn<QString>("stored");
    // A value written as left, and damaged ones: each plays the frames of a program without the key.
    for (int effect : {0, ReverseEffect, 5, 17}) {
        for (const char *stored : {"0", "-1", "3", "1.5", "centre", "99999999999", ""})
            QTest::addRow("effect %d stored '%s'", effect, stored) << effect << QString::fromLatin1(stored);
    }
}

void tst_TextAlign::withoutTheKeyFramesStayAsBefore()
{
    QFETCH(int, effect);
    QFETCH(QString, stored);
    NodeFixture fixture(QSize(80, 32));
    const auto make = [&] {
        RAnimationTextNode *node = nodeWith(fixture, QStringLiteral("Go سلام"), 16);
        node->SetAttribute(Attr::AnimationEffect, effect, false);
        node->SetAttribute(Attr::AnimationSpeed, Speed::Fastest, false);
        node->SetAttribute(Attr::HoldTime, 2, false);
        return node;
    };
    RAnimationTextNode *before = make();
    QVERIFY(!before->HasAttribute(Attr::TextAlign));
    RAnimationTextNode *written = make();
    written->SetAttribute(Attr::TextAlign, stored, false);
    QCOMPARE(written->GetTextAlign(), int(TextAlign::Left));
    const QVector<QImage> expected = playFrames(before, 300);
    const QVector<QImage> frames = playFrames(written, 300);
    QCOMPARE(frames.size(), expected.size());
    for (int i = 0; i < frames.size(); ++i)
        QVERIFY2(frames.at(i) == expected.at(i), qPrintable(QStringLiteral("frame %1 differs").arg(i)));
}

void tst_TextAlign::continuousMotionsIgnoreTheAlignment()
{
    NodeFixture fixture(QSize(80, 32));
    for (int style = 0; style < Counts::Motions; ++style) {
        RAnimationTextNode *plain = nodeWith(fixture, QStringLiteral("Move"), 16);
        RAnimationTextNode *aligned = nodeWith(fixture, QStringLiteral("Move"), 16);
        for (RAnimationTextNode *node : {plain, aligned}) {
            node->SetAttribute(Attr::EffectType, EffectType::Continuous, false);
            node->SetAttribute(Attr::ContinueStyle, style, false);
        }
        aligned->SetTextAlign(TextAlign::Centre);
        QVERIFY(playFrames(aligned, 60) == playFrames(plain, 60));
    }
}

void tst_TextAlign::lineShiftsMoveEachPageByItsWidth()
{
    // Widths 10, 20, 30, 40 in an area 55 wide: pages {10, 20}, {30}, {40} left to right; the
    // reverse layout cuts {40}, {20, 30}, {10} from the end.
    const QVector<int> widths{10, 20, 30, 40};
    QVector<int> xs{0, 10, 30, 60};
    QList<int> starts, lineX;
    PlayLayout::SplitLines(false, 55, widths, xs, 100, &starts, &lineX);
    QCOMPARE(starts, (QList<int>{0, 2, 3, 4}));
    QCOMPARE(PlayLayout::LineShifts(TextAlign::Left, false, 55, widths, starts), QList<int>());
    QCOMPARE(PlayLayout::LineShifts(TextAlign::Centre, false, 55, widths, starts), (QList<int>{12, 12, 7}));
    QCOMPARE(PlayLayout::LineShifts(TextAlign::Right, false, 55, widths, starts), (QList<int>{25, 25, 15}));
    // Damaged choices are left.
    QCOMPARE(PlayLayout::LineShifts(7, false, 55, widths, starts), QList<int>());

    QList<int> reverseStarts, reverseX;
    PlayLayout::SplitLines(true, 55, widths, xs, 100, &reverseStarts, &reverseX);
    QCOMPARE(reverseStarts, (QList<int>{3, 2, 0, -1}));
    // The reverse layout rests its lines at the right edge already: left (as before) and right
    // leave it; centred lines move left by the larger half of their room.
    QCOMPARE(PlayLayout::LineShifts(TextAlign::Left, true, 55, widths, reverseStarts), QList<int>());
    QCOMPARE(PlayLayout::LineShifts(TextAlign::Right, true, 55, widths, reverseStarts), QList<int>());
    QCOMPARE(PlayLayout::LineShifts(TextAlign::Centre, true, 55, widths, reverseStarts),
             (QList<int>{-8, -3, -23}));
    // A character wider than the area overhangs both edges when centred.
    QCOMPARE(PlayLayout::LineShifts(TextAlign::Centre, false, 20, QVector<int>{30}, QList<int>{0, 1}),
             QList<int>{-5});
}

QTEST_MAIN(tst_TextAlign)
#include "tst_textAlign.moc"
