// Text in every script: font fallback, shaping and right-to-left lines, in the outlines, the
// records and the engine's frames alike.
#include "NodeFixture.h"

#include "AttributeKeys.h"
#include "EffectSteps.h"
#include "PlayLayout.h"
#include "RAnimationTextNode.h"
#include "animationRealization.h"

#include <RList.h>

#include <QTextLayout>
#include <QtTest>

using namespace Ro::RNodeAnimationText;
using TestSupport::NodeFixture;

using IntList = QList<int>;

namespace {

constexpr int WordForWord = 4; // "Word for word output"

QFont scriptFont()
{
    return NodeFixture::TestFont(32);
}

// The width of \a text as Qt lays it out itself: shaped, with Qt's own font fallback.
qreal qtWidth(const QString &text)
{
    QTextLayout layout(text, scriptFont());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    return layout.lineAt(0).naturalTextWidth();
}

// Pixels of ink in the frame: the text is drawn opaque over a transparent frame.
bool isInk(const QImage &frame, int x, int y)
{
    return qAlpha(frame.pixel(x, y)) > 128;
}

// The connected pieces of ink (4-neighbourhood) in columns [left, right) of \a frame.
int inkPieces(const QImage &frame, int left = 0, int right = -1)
{
    if (right < 0)
        right = frame.width();
    QVector<bool> seen(frame.width() * frame.height());
    int pieces = 0;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = left; x < right; ++x) {
            if (seen[y * frame.width() + x] || !isInk(frame, x, y))
                continue;
            ++pieces;
            QVector<QPoint> stack{QPoint(x, y)};
            seen[y * frame.width() + x] = true;
            while (!stack.isEmpty()) {
                const QPoint p = stack.takeLast();
                for (const QPoint &d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = p + d;
                    if (q.x() < left || q.x() >= right || q.y() < 0 || q.y() >= frame.height())
                        continue;
                    const int at = q.y() * frame.width() + q.x();
                    if (!seen[at] && isInk(frame, q.x(), q.y())) {
                        seen[at] = true;
                        stack.append(q);
                    }
                }
            }
        }
    }
    return pieces;
}

} // namespace

class tst_Scripts : public QObject
{
    Q_OBJECT

private slots:
    void charactersAsTheyShow_data();
    void charactersAsTheyShow();
    void distinctGlyphsForEveryCharacter_data();
    void distinctGlyphsForEveryCharacter();
    void arabicLettersTakeTheirJoiningForm();
    void frameShowsFourChineseCharacters();
    void frameShowsArabicJoinedRightToLeft();
    void reverseFlyInAlignsRightToLeftLinesRight();
    void continuousMotionShowsTheBandInVisualOrder();
    void oneByOneEffectsBringCharactersInReadingOrder();
    void damagedTextsPlaySafely_data();
    void damagedTextsPlaySafely();

private:
    RAnimationTextNode *nodeWith(const QString &text);
    QImage heldFrame(RAnimationTextNode *node, animationRealization &engine);
    NodeFixture m_fixture{QSize(1000, 64)};
};

RAnimationTextNode *tst_Scripts::nodeWith(const QString &text)
{
    RAnimationTextNode *node = m_fixture.AddNode();
    node->SetAttribute(Attr::CheckNeonBg, 0, false); // the frames show the text alone
    NodeFixture::SetText(node, text, scriptFont());
    return node;
}

QImage tst_Scripts::heldFrame(RAnimationTextNode *node, animationRealization &engine)
{
    engine.InitFromNode(node);
    engine.Start();
    QMetaObject::invokeMethod(&engine, "UpdateStayImage", Qt::DirectConnection);
    return engine.frame;
}

void tst_Scripts::charactersAsTheyShow_data()
{
    QTest::addColumn<QString>("text");
    // Per UTF-16 unit: 'x' an outline with a glyph, '.' an empty one.
    QTest::addColumn<QString>("glyphs");
    // The units that take room (width above 0), from left to right as they show; every other
    // unit is the rest of a cluster and has width 0.
    QTest::addColumn<IntList>("visual");

    QTest::newRow("Chinese") << QStringLiteral("欢迎光临") << "xxxx" << IntList{0, 1, 2, 3};
    QTest::newRow("emoji and a star") << QStringLiteral("★🎉🚀🔥") << "xx.x.x." << IntList{0, 1, 3, 5};
    // seen, lam, alef, meem: lam and alef shape into one glyph, which belongs to the lam.
    QTest::newRow("Arabic with lam-alef") << QStringLiteral("سلام") << "xx.x" << IntList{3, 1, 0};
    QTest::newRow("Hebrew") << QStringLiteral("שלום") << "xxxx" << IntList{3, 2, 1, 0};
    // na, ma, then sa with its virama (half form) and ta with the vowel sign e: two clusters.
    QTest::newRow("Devanagari") << QStringLiteral("नमस्ते") << "xxx.x." << IntList{0, 1, 2, 4};
    QTest::newRow("Latin with combining marks")
        << QStringLiteral("Cafe\u0301 n\u0303") << "xxxx..x." << IntList{0, 1, 2, 3, 5, 6};
    // A right-to-left paragraph: the number and the Latin word read left to right at its left end.
    QTest::newRow("Arabic with digits")
        << QStringLiteral("مرحبا 123") << "xxxxx.xxx" << IntList{6, 7, 8, 5, 4, 3, 2, 1, 0};
    QTest::newRow("Arabic with a Latin word")
        << QStringLiteral("مرحبا LED") << "xxxxx.xxx" << IntList{6, 7, 8, 5, 4, 3, 2, 1, 0};
    QTest::newRow("Latin with a Hebrew word")
        << QStringLiteral("Hi שלום!") << "xx.xxxxx" << IntList{0, 1, 2, 6, 5, 4, 3, 7};
}

void tst_Scripts::charactersAsTheyShow()
{
    QFETCH(QString, text);
    QFETCH(QString, glyphs);
    QFETCH(IntList, visual);
    QCOMPARE(glyphs.size(), text.size());

    RAnimationTextNode *node = nodeWith(text);
    const QVector<QPainterPath> outlines = node->GetOutlines();
    QCOMPARE(outlines.size(), text.size());
    QCOMPARE(node->GetDescents().size(), text.size());
    QString found;
    for (const QPainterPath &outline : outlines)
        found += outline.isEmpty() ? QLatin1Char('.') : QLatin1Char('x');
    QCOMPARE(found, glyphs);

    // The records: every unit has one, and the rest of a cluster takes no room.
    const Ro::RList *widthList = node->GetList(Attr::TextWidth);
    QVERIFY(widthList);
    QCOMPARE(widthList->Count(), text.size());
    for (int i = 0; i < text.size(); ++i)
        QCOMPARE(node->GetTextWidth(i) > 0, visual.contains(i));
    // The widths add up to what Qt's own shaping of the text gives, to the rounding of each.
    const int total = node->GetTotalTextWidth();
    QVERIFY2(qAbs(total - qtWidth(text)) <= visual.size() * 0.5 + 1,
             qPrintable(QStringLiteral("%1 against %2").arg(total).arg(qtWidth(text))));

    // The engine's layout puts the units side by side from the left edge in visual order.
    const PlayLayout layout = PlayLayout::FromInput(node->PlayValue(), false);
    int x = 0;
    for (int i : visual) {
        QCOMPARE(layout.RestX(i, 1), x);
        x += layout.Width(i);
    }
}

void tst_Scripts::distinctGlyphsForEveryCharacter_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("Chinese") << QStringLiteral("欢迎光临");
    QTest::newRow("star and emoji") << QStringLiteral("★🎉🚀🔥");
}

void tst_Scripts::distinctGlyphsForEveryCharacter()
{
    // Without the fallback every character drew its font's one "missing glyph" box.
    QFETCH(QString, text);
    const QVector<QPainterPath> outlines = nodeWith(text)->GetOutlines();
    QVector<QPainterPath> drawn;
    for (const QPainterPath &outline : outlines) {
        if (outline.isEmpty())
            continue;
        for (const QPainterPath &other : qAsConst(drawn))
            QVERIFY(outline != other);
        drawn.append(outline);
    }
    QCOMPARE(drawn.size(), 4);
}

void tst_Scripts::arabicLettersTakeTheirJoiningForm()
{
    const QVector<QPainterPath> alone = nodeWith(QStringLiteral("ب"))->GetOutlines();
    const QVector<QPainterPath> joined = nodeWith(QStringLiteral("بب"))->GetOutlines();
    QCOMPARE(alone.size(), 1);
    QCOMPARE(joined.size(), 2);
    QVERIFY(!alone.at(0).isEmpty());
    QVERIFY(!joined.at(0).isEmpty());
    // Isolated and initial beh are different glyphs; the final one differs from the initial.
    QVERIFY(alone.at(0) != joined.at(0));
    QVERIFY(joined.at(0) != joined.at(1));
}

void tst_Scripts::frameShowsFourChineseCharacters()
{
    RAnimationTextNode *node = nodeWith(QStringLiteral("欢迎光临"));
    animationRealization engine{EffectSteps::Table()};
    const QImage frame = heldFrame(node, engine);
    QVector<QImage> cells;
    for (int i = 0; i < 4; ++i) {
        const QImage cell = frame.copy(engine.charX.at(i), 0, engine.charWidths.at(i), frame.height());
        QVERIFY2(inkPieces(cell) > 0, qPrintable(QStringLiteral("character %1 draws nothing").arg(i)));
        for (const QImage &other : qAsConst(cells))
            QVERIFY(cell != other);
        cells.append(cell);
    }
}

void tst_Scripts::frameShowsArabicJoinedRightToLeft()
{
    // meem-reh and hah-beh-alef join; beh's dot stands apart: three pieces of ink where five
    // separate letters and the dot made six.
    RAnimationTextNode *node = nodeWith(QStringLiteral("مرحبا"));
    animationRealization engine{EffectSteps::Table()};
    const QImage frame = heldFrame(node, engine);
    QCOMPARE(inkPieces(frame), 3);
    // Right to left: the first letter stands rightmost, the last leftmost.
    for (int i = 1; i < 5; ++i)
        QVERIFY(engine.charX.at(i) < engine.charX.at(i - 1));
    QCOMPARE(engine.charX.at(4), 0);
}

void tst_Scripts::reverseFlyInAlignsRightToLeftLinesRight()
{
    // "Flying in from right" lays its lines out from the end of the text, right-aligned.
    RAnimationTextNode *node = nodeWith(QStringLiteral("שלום"));
    node->SetAttribute(Attr::AnimationEffect, ReverseEffect, false);
    const PlayLayout layout = PlayLayout::FromInput(node->PlayValue(), true);
    QCOMPARE(layout.LineCount(), 1);
    const int right = layout.frameWidth;
    QCOMPARE(layout.ReverseRestX(0, 1) + layout.Width(0), right);
    QCOMPARE(layout.ReverseRestX(3, 1), right - layout.totalTextWidth);
    for (int i = 1; i < 4; ++i)
        QCOMPARE(layout.ReverseRestX(i, 1) + layout.Width(i), layout.ReverseRestX(i - 1, 1));
}

void tst_Scripts::continuousMotionShowsTheBandInVisualOrder()
{
    RAnimationTextNode *node = nodeWith(QStringLiteral("שלום abc"));
    animationRealization engine{EffectSteps::Table()};
    engine.InitFromNode(node);
    engine.Start();
    // "abc" at the left, then the space, then the Hebrew word read from its right end.
    QCOMPARE(engine.visualOrder, (QVector<int>{5, 6, 7, 4, 3, 2, 1, 0}));
}

void tst_Scripts::oneByOneEffectsBringCharactersInReadingOrder()
{
    // "Word for word" shows one more character per step: after three steps the first three
    // letters of the Hebrew word stand at its right end.
    RAnimationTextNode *node = nodeWith(QStringLiteral("שלום"));
    node->SetAttribute(Attr::AnimationEffect, WordForWord, false);
    animationRealization engine{EffectSteps::Table()};
    engine.InitFromNode(node);
    engine.Start();
    for (int s = 0; s < 3; ++s)
        QMetaObject::invokeMethod(&engine, "DrawAndUpdateImage", Qt::DirectConnection);
    const QImage frame = engine.frame;
    int leftmostInk = frame.width();
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            if (isInk(frame, x, y))
                leftmostInk = qMin(leftmostInk, x);
    // The last letter, leftmost, is not in yet; the three before it are.
    QVERIFY(leftmostInk >= engine.charX.at(2));
    QVERIFY(inkPieces(frame, engine.charX.at(0), engine.charX.at(0) + engine.charWidths.at(0)) > 0);
}

void tst_Scripts::damagedTextsPlaySafely_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("html");
    QTest::addColumn<int>("records"); // how many width and height records the text has
    const QString high(QChar(0xD83C));
    const QString low(QChar(0xDF89));
    const QString rtl = QStringLiteral("\u05e9\u05dc\u05d5\u05dd \u0644\u0627 123 \U0001F389");
    QTest::newRow("split surrogate pairs")
        << QStringLiteral("a") + high + QStringLiteral("b") + low + QStringLiteral("\u05e9") + high
        << QString() << -1;
    QTest::newRow("records short of the text") << rtl << QString() << 3;
    QTest::newRow("records beyond the text") << rtl.left(4) << QString() << 12;
    QTest::newRow("rich text other than the text")
        << rtl
        << QStringLiteral("<p>\u0645\u0631\u062d\u0628\u0627 \U0001F680") + high + QStringLiteral("</p>")
        << -1;
}

void tst_Scripts::damagedTextsPlaySafely()
{
    // Stored programs may hold any of these: every effect and motion plays them without reading
    // beyond a table.
    QFETCH(QString, text);
    QFETCH(QString, html);
    QFETCH(int, records);
    RAnimationTextNode *node = nodeWith(text);
    if (records >= 0)
        NodeFixture::SetMetrics(node, text, QVector<int>(records, 9), QVector<int>(records, 20));
    if (!html.isEmpty())
        node->SetHtmlString(html);
    QCOMPARE(node->GetOutlines().size(), node->GetDescents().size());
    for (int type = 0; type < 2; ++type) {
        for (int index = 0; index < (type == 0 ? 30 : 4); ++index) {
            node->SetAttribute(Attr::EffectType, type, false);
            node->SetAttribute(type == 0 ? Attr::AnimationEffect : Attr::ContinueStyle, index, false);
            animationRealization engine{EffectSteps::Table()};
            QVERIFY(engine.InitFromNode(node));
            engine.Start();
            for (int tick = 0; tick < 40; ++tick)
                engine.Advance();
            QCOMPARE(engine.frame.size(), QSize(1000, 64));
        }
        PlayLayout::FromInput(node->PlayValue(), type == 0);
    }
}

QTEST_MAIN(tst_Scripts)
#include "tst_scripts.moc"
