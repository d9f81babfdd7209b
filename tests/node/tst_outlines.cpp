/*
 * Tests that a text node turns the first paragraph of its rich text into one glyph outline and one
 * font descent per UTF-16 unit, and that saving writes them to two files in the expected byte
 * layout. The helpers read those files from their bytes alone: readEnvelope unwraps a
 * length-prefixed Base64 envelope, and readOutlines and readDescents walk the decoded payload with
 * ByteReader. ByteReader reads big-endian values and turns its ok flag false for good once a read
 * would run past the end. Each test builds a node through the shared fixture, usually in DejaVu
 * Sans at 16px via html(). It then checks outlines, descents, file names or file bytes against Qt
 * paths, font metrics or committed fixture files. GetOutlines and GetDescents are fetched first
 * and handed to SaveOutlineFiles, which takes them as arguments.
 */
#include "NodeFixture.h"

#include "AttributeKeys.h"
#include "PixelMetrics.h"
#include "RAnimationTextNode.h"

#include <QDir>
#include <QFile>
#include <QRawFont>
#include <QtEndian>
#include <QtTest>

#include <cstring>

using namespace Ro::RNodeAnimationText;
using TestSupport::NodeFixture;

namespace {

// Reads the outline files from their byte layout alone: big-endian integers and IEEE doubles.
class ByteReader
{
public:
    explicit ByteReader(const QByteArray &bytes)
        : m_bytes(bytes)
    {}

    // Reads four bytes as a big-endian unsigned value; on short input it returns 0 without moving
    // the position.
    quint32 u32()
    {
        if (!need(4))
            return 0;
        const quint32 value = qFromBigEndian<quint32>(m_bytes.constData() + m_pos);
        m_pos += 4;
        return value;
    }
    // Reinterprets the unsigned bits, so 0xFFFFFFFF gives -1; a negative count then makes the
    // callers' loops run zero times.
    qint32 i32() { return qint32(u32()); }
    double f64()
    {
        if (!need(8))
            return 0;
        // The 64 bits are copied into the double rather than converted, so the stored IEEE bit
        // pattern comes back exactly.
        const quint64 bits = qFromBigEndian<quint64>(m_bytes.constData() + m_pos);
        m_pos += 8;
        double value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    QByteArray bytes(quint32 n)
    {
        // A length above INT_MAX turns negative through int(n), and need() rejects that instead of
        // reading backwards.
        if (!need(int(n)))
            return QByteArray();
        const QByteArray part = m_bytes.mid(m_pos, int(n));
        m_pos += int(n);
        return part;
    }
    bool ok() const { return m_ok; }
    // Callers use this to reject trailing bytes after the last expected value.
    bool atEnd() const { return m_pos == m_bytes.size(); }

private:
    // Failure is sticky: once m_ok is false, every later read returns 0 or empty, even if enough
    // bytes remain.
    bool need(int n)
    {
        if (n < 0 || m_pos + n > m_bytes.size())
            m_ok = false;
        return m_ok;
    }
    QByteArray m_bytes;
    int m_pos = 0;
    bool m_ok = true;
};

// One stored path element, written as a 4-byte type and two 8-byte coordinates, which is 20 bytes
// per element.
struct Element
{
    int type;
    double x;
    double y;
};

// The payload inside a file's envelope: a byte count, then Base64 text without line breaks.
QByteArray readEnvelope(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    ByteReader reader(file.readAll());
    // The file is a 4-byte length, then exactly that many bytes of text, with nothing after them.
    const quint32 length = reader.u32();
    const QByteArray text = reader.bytes(length);
    // A short length or extra bytes both give an empty payload, and the parsers then report not
    // ok.
    if (!reader.ok() || !reader.atEnd())
        return QByteArray();
    // Any character outside the Base64 alphabet, such as a line break, rejects the file here
    // instead of being passed to fromBase64.
    for (char c : text)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '/' || c == '='))
            return QByteArray();
    return QByteArray::fromBase64(text);
}

// Each path is stored as an element count, its elements, and then, only when non-empty, two more
// integers. An empty path is just its count of 0.
QVector<QVector<Element>> readOutlines(const QByteArray &payload, bool *ok)
{
    ByteReader reader(payload);
    QVector<QVector<Element>> outlines;
    const qint32 count = reader.i32();
    // The ok check stops the loop once the data runs out, so a truncated file ends the list early
    // instead of padding it with zero elements.
    for (qint32 i = 0; i < count && reader.ok(); ++i) {
        QVector<Element> elements;
        const qint32 elementCount = reader.i32();
        for (qint32 e = 0; e < elementCount && reader.ok(); ++e) {
            const int type = reader.i32();
            const double x = reader.f64();
            const double y = reader.f64();
            elements.append({type, x, y});
        }
        if (elementCount > 0) {
            reader.i32(); // start of the current subpath
            const qint32 fillRule = reader.i32();
            // 0 and 1 are Qt::OddEvenFill and Qt::WindingFill; any other value marks the file bad
            // but parsing goes on.
            if (fillRule != 0 && fillRule != 1)
                *ok = false;
        }
        outlines.append(elements);
    }
    *ok = *ok && reader.ok() && reader.atEnd();
    return outlines;
}

QVector<int> readDescents(const QByteArray &payload, bool *ok)
{
    ByteReader reader(payload);
    QVector<int> descents;
    const qint32 count = reader.i32();
    for (qint32 i = 0; i < count && reader.ok(); ++i)
        descents.append(reader.i32());
    *ok = reader.ok() && reader.atEnd();
    return descents;
}

// Gives every test the same base font, DejaVu Sans at 16px, unless a span inside the body
// overrides it.
QString html(const QString &body)
{
    return QStringLiteral("<html><body style=\"font-family:'DejaVu Sans'; font-size:16px\">%1</body></html>")
        .arg(body);
}

} // namespace

// Glyph outlines of the node's rich text and the two files the display controller reads.
class tst_Outlines : public QObject
{
    Q_OBJECT

private slots:
    void filesHoldTheBuiltOutlines();
    void emptyFirstParagraphWritesNothing();
    void spaceGivesEmptyPathAndOneDescent();
    void onlyTheFirstParagraphCounts();
    void eachFragmentHasItsFontsDescent();
    void secondSaveReplacesBothFiles();
    void outlinesStayAlignedWithCharacters();
    void textsWithoutUnderlineKeepTheirFiles_data();
    void textsWithoutUnderlineKeepTheirFiles();
    void underlineSpansTheAdvance();
    void outlinesFollowTheText_data();
    void outlinesFollowTheText();
    void unwritableOutlineFileIsReported();

private:
    RAnimationTextNode *addNode(const QString &body);
    NodeFixture m_fixture;
};

RAnimationTextNode *tst_Outlines::addNode(const QString &body)
{
    RAnimationTextNode *node = m_fixture.AddNode();
    node->SetHtmlString(html(body));
    return node;
}

void tst_Outlines::filesHoldTheBuiltOutlines()
{
    RAnimationTextNode *node = addNode(QStringLiteral("<p>Wave</p>"));
    const QVector<QPainterPath> outlines = node->GetOutlines();
    const QVector<int> descents = node->GetDescents();
    // "Wave" has four characters, so there are four outlines and four descents.
    QCOMPARE(outlines.size(), 4);
    QCOMPARE(descents.size(), 4);
    node->SaveOutlineFiles(outlines, descents);

    // Both file names are the output directory, then the node's Id attribute, then a fixed suffix.
    const QString prefix = RAnimationTextNode::OutputDirectory() + node->GetAttribute(Attr::Id);
    QCOMPARE(node->GetFirstFile(Attr::PathData), prefix + QStringLiteral("PathData.bin"));
    QCOMPARE(node->GetFirstFile(Attr::DescentVector), prefix + QStringLiteral("DescentVector.bin"));

    bool ok = true;
    const QVector<QVector<Element>> read =
        readOutlines(readEnvelope(node->GetFirstFile(Attr::PathData)), &ok);
    QVERIFY(ok);
    QCOMPARE(read.size(), outlines.size());
    for (int i = 0; i < outlines.size(); ++i) {
        const QPainterPath &path = outlines.at(i);
        QVERIFY(path.elementCount() > 4);
        QCOMPARE(read.at(i).size(), path.elementCount());
        for (int e = 0; e < path.elementCount(); ++e) {
            QCOMPARE(read.at(i).at(e).type, int(path.elementAt(e).type));
            // Exact double comparison: the round trip through the file must lose no precision.
            QCOMPARE(read.at(i).at(e).x, path.elementAt(e).x);
            QCOMPARE(read.at(i).at(e).y, path.elementAt(e).y);
        }
    }
    // Glyphs sit on the baseline: their tops are above it.
    QVERIFY(outlines.first().boundingRect().top() < 0);

    QCOMPARE(readDescents(readEnvelope(node->GetFirstFile(Attr::DescentVector)), &ok), descents);
    QVERIFY(ok);
}

void tst_Outlines::emptyFirstParagraphWritesNothing()
{
    RAnimationTextNode *node = m_fixture.AddNode(); // "HtmlString" is one space
    QVERIFY(node->GetOutlines().isEmpty());
    QVERIFY(node->GetDescents().isEmpty());
    // With nothing to save, no file attribute is set and no file is created.
    node->SaveOutlineFiles(node->GetOutlines(), node->GetDescents());
    QVERIFY(node->GetFirstFile(Attr::PathData).isEmpty());
    QVERIFY(node->GetFirstFile(Attr::DescentVector).isEmpty());
    const QString prefix = RAnimationTextNode::OutputDirectory() + node->GetAttribute(Attr::Id);
    QVERIFY(!QFile::exists(prefix + QStringLiteral("PathData.bin")));
}

void tst_Outlines::spaceGivesEmptyPathAndOneDescent()
{
    // The space still gets a character slot: an empty path, but a descent like the letters.
    RAnimationTextNode *node = addNode(QStringLiteral("A B"));
    const QVector<QPainterPath> outlines = node->GetOutlines();
    QCOMPARE(outlines.size(), 3);
    QVERIFY(outlines.at(1).isEmpty());
    QCOMPARE(node->GetDescents().size(), 3);
    node->SaveOutlineFiles(outlines, node->GetDescents());

    // The empty path is the single value 0 in the file.
    ByteReader reader(readEnvelope(node->GetFirstFile(Attr::PathData)));
    QCOMPARE(reader.i32(), 3);
    const qint32 first = reader.i32();
    QCOMPARE(first, outlines.at(0).elementCount());
    // Skips the first path: 20 bytes per element plus 8 for the subpath start and fill rule. For
    // example, 15 elements give 308 bytes.
    reader.bytes(quint32(first * 20 + 8));
    QCOMPARE(reader.i32(), 0);
    QCOMPARE(reader.i32(), outlines.at(2).elementCount());
}

void tst_Outlines::onlyTheFirstParagraphCounts()
{
    // Only "AB" of the first paragraph is laid out; "CDE" adds nothing.
    RAnimationTextNode *node = addNode(QStringLiteral("<p>AB</p><p>CDE</p>"));
    QCOMPARE(node->GetOutlines().size(), 2);
    QCOMPARE(node->GetDescents().size(), 2);
}

void tst_Outlines::eachFragmentHasItsFontsDescent()
{
    RAnimationTextNode *node =
        addNode(QStringLiteral("<span style=\"font-size:12px\">ab</span><span style=\"font-family:'DejaVu "
                               "Serif'; font-size:40px\">cd</span>"));
    QFont small(QStringLiteral("DejaVu Sans"));
    small.setPixelSize(12);
    QFont large(QStringLiteral("DejaVu Serif"));
    large.setPixelSize(40);
    // Each descent comes from the metrics of the fragment's own font, not the body's font.
    const int smallDescent = PixelMetrics(small).Descent();
    const int largeDescent = PixelMetrics(large).Descent();
    // Guards the check below: with equal descents it could not tell which font was used.
    QVERIFY(smallDescent != largeDescent);
    QCOMPARE(node->GetDescents(), (QVector<int>{smallDescent, smallDescent, largeDescent, largeDescent}));
    // The larger font gives the larger glyph.
    QVERIFY(node->GetOutlines().at(2).boundingRect().height() >
            node->GetOutlines().at(0).boundingRect().height());
}

void tst_Outlines::secondSaveReplacesBothFiles()
{
    RAnimationTextNode *node = addNode(QStringLiteral("Longer text"));
    node->SaveOutlineFiles(node->GetOutlines(), node->GetDescents());
    const QString pathFile = node->GetFirstFile(Attr::PathData);
    const qint64 firstSize = QFileInfo(pathFile).size();

    node->SetHtmlString(html(QStringLiteral("Hi")));
    node->SaveOutlineFiles(node->GetOutlines(), node->GetDescents());
    QCOMPARE(node->GetFirstFile(Attr::PathData), pathFile);
    // The same file name is reused, and the smaller size shows the old, longer content was
    // truncated rather than overwritten in place.
    QVERIFY(QFileInfo(pathFile).size() < firstSize);
    bool ok = true;
    QCOMPARE(readOutlines(readEnvelope(pathFile), &ok).size(), 2);
    QVERIFY(ok);
    QCOMPARE(readDescents(readEnvelope(node->GetFirstFile(Attr::DescentVector)), &ok).size(), 2);
    QVERIFY(ok);
}

void tst_Outlines::outlinesStayAlignedWithCharacters()
{
    // A character outside the Basic Multilingual Plane is two UTF-16 units: the outline of the
    // character after it must still sit at that character's index.
    const QString text = QStringLiteral("A") + QString::fromUcs4(U"\U0001F600") + QStringLiteral("B");
    // U+1F600 is a surrogate pair, so "A", pair and "B" make 4 UTF-16 units.
    QCOMPARE(text.size(), 4);
    RAnimationTextNode *node = addNode(text);
    const QVector<QPainterPath> outlines = node->GetOutlines();
    QCOMPARE(outlines.size(), text.size());
    QCOMPARE(node->GetDescents().size(), text.size());
    // The second surrogate unit keeps its slot with an empty path, so the list stays indexed by
    // UTF-16 unit.
    QVERIFY(outlines.at(2).isEmpty());

    RAnimationTextNode *reference = addNode(QStringLiteral("B"));
    // Equality with a lone "B" holds only if each outline is drawn from its own origin rather than
    // at its place in the line.
    QCOMPARE(outlines.at(3), reference->GetOutlines().at(0));
}

void tst_Outlines::textsWithoutUnderlineKeepTheirFiles_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("fixture");
    QTest::newRow("one font") << QStringLiteral("<p>Wave 24/7</p>") << QStringLiteral("oneFont");
    QTest::newRow("bold, italic, serif, colours")
        << QStringLiteral("<b>Bo</b><i>It</i><span style=\"font-family:'DejaVu Serif'; font-size:30px; "
                          "color:#00ff00\">Se</span><span style=\"color:#0000ff\">rif</span>")
        << QStringLiteral("mixed");
}

void tst_Outlines::textsWithoutUnderlineKeepTheirFiles()
{
    // The files of texts without underline, as builds before the underline wrote them.
    QFETCH(QString, body);
    QFETCH(QString, fixture);
    RAnimationTextNode *node = addNode(body);
    node->SaveOutlineFiles(node->GetOutlines(), node->GetDescents());
    for (const char *kind : {Attr::PathData, Attr::DescentVector}) {
        QFile written(node->GetFirstFile(QLatin1String(kind)));
        // The fixture name is the row's fixture, then the attribute key, then ".bin", in
        // OUTLINE_FIXTURES_DIR.
        QFile expected(QStringLiteral(OUTLINE_FIXTURES_DIR "/%1%2.bin").arg(fixture, QLatin1String(kind)));
        QVERIFY2(written.open(QIODevice::ReadOnly), qPrintable(written.fileName()));
        QVERIFY2(expected.open(QIODevice::ReadOnly), qPrintable(expected.fileName()));
        QVERIFY(written.readAll() == expected.readAll());
    }
}

void tst_Outlines::underlineSpansTheAdvance()
{
    // The same glyph twice with only the second underlined, so any difference between them comes
    // from the underline.
    RAnimationTextNode *node = addNode(QStringLiteral("i<u>i</u>"));
    const QVector<QPainterPath> outlines = node->GetOutlines();
    QCOMPARE(outlines.size(), 2);
    const QRectF plain = outlines.at(0).boundingRect();
    const QRectF underlined = outlines.at(1).boundingRect();

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(16);
    const QRawFont raw = QRawFont::fromFont(font);
    const qreal advance =
        raw.advancesForGlyphIndexes(raw.glyphIndexesForString(QStringLiteral("i"))).at(0).x();
    // The bar runs from the origin across the whole advance, below the baseline, as thick as the
    // font's line; the glyph itself is unchanged above it.
    QCOMPARE(underlined.left(), 0.0);
    QCOMPARE(underlined.right(), advance);
    QVERIFY(underlined.bottom() > 0);
    QVERIFY(underlined.bottom() > plain.bottom());
    QCOMPARE(underlined.top(), plain.top());
    QVERIFY(underlined.width() > plain.width());
    // A point halfway across the advance at the font's underline position lies inside the bar, and
    // only the underlined outline contains it.
    QVERIFY(outlines.at(1).contains(QPointF(advance / 2, raw.underlinePosition())));
    QVERIFY(!outlines.at(0).contains(QPointF(advance / 2, raw.underlinePosition())));
}

void tst_Outlines::outlinesFollowTheText_data()
{
    QTest::addColumn<bool>("throughTheSetter");
    // Both ways of changing the text must update the outlines.
    QTest::newRow("SetHtmlString") << true;
    QTest::newRow("attribute written directly") << false;
}

void tst_Outlines::outlinesFollowTheText()
{
    QFETCH(bool, throughTheSetter);
    // The outlines are laid out once per text: asked again they are the same, and a new text,
    // however it is written, gets its own.
    RAnimationTextNode *node = addNode(QStringLiteral("Hi"));
    const QVector<QPainterPath> first = node->GetOutlines();
    QCOMPARE(first.size(), 2);
    QCOMPARE(node->GetOutlines(), first);

    const QString wave = html(QStringLiteral("Wave"));
    if (throughTheSetter)
        node->SetHtmlString(wave);
    else
        node->SetAttribute(Attr::HtmlString, wave, false);
    QCOMPARE(node->GetOutlines().size(), 4);
    QCOMPARE(node->GetDescents().size(), 4);
    RAnimationTextNode *reference = addNode(QStringLiteral("Wave"));
    // A fresh node with the same text serves as the expected result.
    QCOMPARE(node->GetOutlines(), reference->GetOutlines());

    // Back to the first text: its outlines again, not the ones last built.
    node->SetHtmlString(html(QStringLiteral("Hi")));
    QCOMPARE(node->GetOutlines(), first);
}

void tst_Outlines::unwritableOutlineFileIsReported()
{
    RAnimationTextNode *node = addNode(QStringLiteral("Wave"));
    // A directory where the outline file belongs: no one, not even root, can write the file.
    const QString blocked =
        RAnimationTextNode::ScratchPath(node->FileId(), RAnimationTextNode::PathDataSuffix);
    QVERIFY(QDir().mkpath(blocked));
    // ignoreMessage also makes the test fail if the warning is not emitted.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot write .*PathData.bin")));
    QString error;
    const bool saved = node->SaveOutlineFiles(node->GetOutlines(), node->GetDescents(), &error);
    // Removed before the checks, so a failing QVERIFY cannot leave the directory behind to break
    // later runs.
    QDir(blocked).removeRecursively();
    QVERIFY(!saved);
    QVERIFY2(error.contains(blocked), qPrintable(error));
    // A failed save records no file for the node.
    QVERIFY(node->GetFirstFile(Attr::PathData).isEmpty());

    // Once the way is clear the same call succeeds and says nothing.
    error.clear();
    QVERIFY(node->SaveOutlineFiles(node->GetOutlines(), node->GetDescents(), &error));
    QVERIFY(error.isEmpty());
    // After a successful save, the recorded file is the scratch path itself.
    QCOMPARE(node->GetFirstFile(Attr::PathData), blocked);
}

QTEST_MAIN(tst_Outlines)
#include "tst_outlines.moc"
