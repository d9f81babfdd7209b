/*
 * Builds rich text in a QTextDocument from fragments of one string, each fragment in its own font,
 * loads it into a node from the fixture, and saves the node's outline and descent files. Those two
 * files, plus a text dump of every character's width and height, are compared byte for byte with
 * stored files named after the data row. With ANIMATION_WRITE_LATIN_FIXTURES set, the same bytes
 * are written over the stored files and the row is skipped instead.
 */
#include "NodeFixture.h"

#include "AttributeKeys.h"
#include "CharacterRecords.h"
#include "RAnimationTextNode.h"

#include <RList.h>

#include <QFile>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

using namespace Ro::RNodeAnimationText;
using TestSupport::NodeFixture;

// Latin text plays exactly as it always has: its outline files, widths and heights are compared
// byte for byte with files made by an earlier build (tests/node/data/latin). To make them again,
// on purpose, run the suite with ANIMATION_WRITE_LATIN_FIXTURES=1.
namespace {

QString fixturePath(const QString &name, const QString &suffix)
{
    // ANIMATION_LATIN_FIXTURES is a string literal joined at compile time, so row "sans-9" with
    // suffix ".records" becomes "<fixture dir>/sans-9.records".
    return QStringLiteral(ANIMATION_LATIN_FIXTURES "/") + name + suffix;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file gives an empty array, so a missing fixture fails the later
    // QCOMPARE instead of aborting the run.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The weight is only ever Bold or Normal.
QFont font(const QString &family, int points, bool bold, bool italic)
{
    QFont f(family);
    f.setPointSize(points);
    f.setWeight(bold ? QFont::Bold : QFont::Normal);
    f.setItalic(italic);
    return f;
}

// "text_width" and "text_height" of every character, one line each.
QByteArray records(const RAnimationTextNode *node)
{
    QByteArray out;
    const Ro::RList *widths = node->GetList(Attr::TextWidth);
    const Ro::RList *heights = node->GetList(Attr::TextHeight);
    // With no width list the count is zero and the dump is empty. Heights are indexed by the width
    // count, so three widths and two heights give a third line of "<width> -".
    const int count = widths ? widths->Count() : 0;
    for (int i = 0; i < count; ++i) {
        // Values are copied as their stored strings, so the dump compares text exactly, formatting
        // included.
        out += widths->Items().at(i)->value(QLatin1String(Attr::Field::TextWidth)).toUtf8() + ' ';
        out += (heights && i < heights->Count()
                    ? heights->Items().at(i)->value(QLatin1String(Attr::Field::TextHeight)).toUtf8()
                    : QByteArray("-")) +
               '\n';
    }
    return out;
}

} // namespace

class tst_LatinOutlines : public QObject
{
    Q_OBJECT

private slots:
    void sameFilesAsBefore_data();
    void sameFilesAsBefore();

private:
    NodeFixture m_fixture;
};

void tst_LatinOutlines::sameFilesAsBefore_data()
{
    QTest::addColumn<QString>("text");
    // One format per entry, in order; each takes the next part of the text.
    QTest::addColumn<QList<QFont>>("fonts");
    // Each length is the number of characters that the matching font covers, read from the current
    // position.
    QTest::addColumn<QList<int>>("lengths");

    const QString sans = QStringLiteral("DejaVu Sans");
    const QString serif = QStringLiteral("DejaVu Serif");
    const QString mono = QStringLiteral("DejaVu Sans Mono");
    QTest::newRow("sans-9") << QStringLiteral("Hello LED") << QList<QFont>{font(sans, 9, false, false)}
                            << QList<int>{9};
    QTest::newRow("sans-bold-24") << QStringLiteral("OPEN 24/7, Caf\u00e9 & Cr\u00e8me!")
                                  << QList<QFont>{font(sans, 24, true, false)} << QList<int>{24};
    QTest::newRow("serif-italic-38") << QStringLiteral("Wave {fg} qy/W\u00c5")
                                     << QList<QFont>{font(serif, 38, false, true)} << QList<int>{16};
    QTest::newRow("mono-bold-italic-13")
        << QStringLiteral("AVATAR fi ffl Ta.") << QList<QFont>{font(mono, 13, true, true)} << QList<int>{17};
    // The lengths 6, 6 and 9 give "Fresh ", "bread " and "and cakes", 21 characters in all.
    QTest::newRow("three-fragments") << QStringLiteral("Fresh bread and cakes")
                                     << QList<QFont>{font(sans, 12, false, false),
                                                     font(serif, 20, true, false),
                                                     font(mono, 16, false, true)}
                                     << QList<int>{6, 6, 9};
}

void tst_LatinOutlines::sameFilesAsBefore()
{
    QFETCH(QString, text);
    QFETCH(QList<QFont>, fonts);
    QFETCH(QList<int>, lengths);

    QTextDocument document;
    QTextCursor cursor(&document);
    int from = 0;
    // The value of from moves on by each length, and mid stops at the end of the string, so the
    // fragments follow one another in order.
    for (int f = 0; f < fonts.size(); ++f) {
        QTextCharFormat format;
        format.setFont(fonts.at(f));
        format.setForeground(Qt::white);
        cursor.insertText(text.mid(from, lengths.at(f)), format);
        from += lengths.at(f);
    }
    // Lengths that drop or repeat characters fail here, before anything reaches the node.
    QCOMPARE(document.toPlainText(), text);

    RAnimationTextNode *node = m_fixture.AddNode();
    // The records are written before the text and markup are set. SaveOutlineFiles then writes the
    // outlines and descents that the node itself returns.
    CharacterRecords::Write(&document, node, CharacterRecords::Reading::AsStored);
    node->SetText(text);
    node->SetHtmlString(document.toHtml());
    node->SaveOutlineFiles(node->GetOutlines(), node->GetDescents());

    // The data tag names the fixture files, so renaming a row needs its fixtures made again.
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    const QByteArray outlines = readFile(node->GetFirstFile(Attr::PathData));
    const QByteArray descents = readFile(node->GetFirstFile(Attr::DescentVector));
    const QByteArray widthsAndHeights = records(node);
    QVERIFY(!outlines.isEmpty());
    QVERIFY(!descents.isEmpty());

    // The files are truncated and rewritten for each row, then the row is skipped so that it is
    // not compared with what it has just written.
    if (qEnvironmentVariableIsSet("ANIMATION_WRITE_LATIN_FIXTURES")) {
        for (const auto &[suffix, bytes] : {std::pair{QStringLiteral(".PathData.bin"), outlines},
                                            std::pair{QStringLiteral(".DescentVector.bin"), descents},
                                            std::pair{QStringLiteral(".records"), widthsAndHeights}}) {
            QFile file(fixturePath(name, suffix));
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(file.write(bytes), qint64(bytes.size()));
        }
        QSKIP("fixtures written");
    }
    // Any change in the glyph outlines, the descents or the metrics breaks one of these three
    // comparisons.
    QCOMPARE(outlines, readFile(fixturePath(name, QStringLiteral(".PathData.bin"))));
    QCOMPARE(descents, readFile(fixturePath(name, QStringLiteral(".DescentVector.bin"))));
    QCOMPARE(widthsAndHeights, readFile(fixturePath(name, QStringLiteral(".records"))));
}

QTEST_MAIN(tst_LatinOutlines)
#include "tst_latinOutlines.moc"
