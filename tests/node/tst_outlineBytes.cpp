#include "NodeFixture.h"

#include "AttributeKeys.h"
#include "OutlineFile.h"
#include "RAnimationTextNode.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>

using namespace Ro::RNodeAnimationText;
using TestSupport::NodeFixture;

namespace {

// The committed files: what the Qt 5.15 build wrote. Every build, Qt 5 or Qt 6, must write the
// same bytes, because display controllers read them with a Qt 4.8 data stream.
// ANIMATION_UPDATE_OUTLINE_FILES=1 writes them again (only ever from the Qt 5 build).
const QString FixtureDir = QStringLiteral(ANIMATION_OUTLINE_FIXTURES);

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Paths of every element kind and both fill rules, with coordinates no font gives.
QVector<QPainterPath> drawnPaths()
{
    QPainterPath lines;
    lines.moveTo(0.5, -10.25);
    lines.lineTo(7.125, 3);
    lines.lineTo(-1e-3, 1e6);
    lines.closeSubpath();
    QPainterPath curves;
    curves.moveTo(1, 1);
    curves.cubicTo(2, -3.5, 4.75, 8, 9, 0);
    curves.quadTo(10, 10, 0.1, 0.2);
    curves.setFillRule(Qt::WindingFill);
    QPainterPath shapes;
    shapes.addEllipse(QRectF(-2, -3, 11.5, 7));
    shapes.addRect(QRectF(20, 0, 3, 4));
    return {lines, QPainterPath(), curves, shapes};
}

} // namespace

// The outline files are byte for byte what the Qt 5.15 build writes, under any Qt.
class tst_OutlineBytes : public QObject
{
    Q_OBJECT

private slots:
    void filesMatchTheCommittedOnes_data();
    void filesMatchTheCommittedOnes();

private:
    NodeFixture m_fixture;
};

void tst_OutlineBytes::filesMatchTheCommittedOnes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("body"); // rich text typed in DejaVu Sans; empty: the drawn paths
    QTest::addColumn<int>("characters");
    QTest::newRow("drawn paths") << QStringLiteral("drawn") << QString() << 0;
    QTest::newRow("glyphs") << QStringLiteral("glyphs")
                            << QStringLiteral("<p>Wave, g\u00c5 <b>5\u00bd</b> <i>\u20ac</i>!</p>") << 14;
    // Glyphs of the fallback fonts, shaped Arabic and Devanagari, and a symbol outside the BMP: their
    // outlines and their fonts' descents.
    QTest::newRow("scripts") << QStringLiteral("scripts")
                             << QStringLiteral("<p>\u4e2d\u6587 \u0633\u0644\u0627\u0645 "
                                               "\u0928\u092e\u0938\u094d\u0924\u0947 \u2605\U0001F600</p>")
                             << 18;
}

void tst_OutlineBytes::filesMatchTheCommittedOnes()
{
    QFETCH(QString, name);
    QFETCH(QString, body);
    QFETCH(int, characters);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString pathFile = dir.filePath(QStringLiteral("PathData.bin"));
    QString descentFile = dir.filePath(QStringLiteral("DescentVector.bin"));
    if (body.isEmpty()) {
        QVERIFY(OutlineFile::Write(pathFile, OutlineFile::OutlinePayload(drawnPaths())));
        QVERIFY(OutlineFile::Write(descentFile,
                                   OutlineFile::DescentPayload({-3, 0, 7, std::numeric_limits<int>::min(),
                                                                std::numeric_limits<int>::max()})));
    } else {
        RAnimationTextNode *node = m_fixture.AddNode();
        node->SetHtmlString(
            QStringLiteral("<html><body style=\"font-family:'DejaVu Sans'; font-size:16px\">%1</body></html>")
                .arg(body));
        QCOMPARE(node->GetOutlines().size(), characters);
        node->SaveOutlineFiles(node->GetOutlines(), node->GetDescents());
        pathFile = node->GetFirstFile(Attr::PathData);
        descentFile = node->GetFirstFile(Attr::DescentVector);
    }

    const std::pair<QString, QString> files[] = {{pathFile, name + QStringLiteral("PathData.bin")},
                                                 {descentFile, name + QStringLiteral("DescentVector.bin")}};
    for (const auto &[written, committed] : files) {
        const QByteArray bytes = readFile(written);
        QVERIFY2(!bytes.isEmpty(), qPrintable(written));
        const QString fixture = FixtureDir + QLatin1Char('/') + committed;
        if (qEnvironmentVariableIntValue("ANIMATION_UPDATE_OUTLINE_FILES")) {
            QFile out(fixture);
            QVERIFY(out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size());
            continue;
        }
        const QByteArray expected = readFile(fixture);
        QVERIFY2(!expected.isEmpty(), qPrintable(fixture + QStringLiteral(" is missing")));
        if (bytes != expected) {
            int at = 0;
            while (at < bytes.size() && at < expected.size() && bytes.at(at) == expected.at(at))
                ++at;
            QFAIL(qPrintable(QStringLiteral("%1: %2 bytes written, %3 committed, first difference at byte %4")
                                 .arg(committed)
                                 .arg(bytes.size())
                                 .arg(expected.size())
                                 .arg(at)));
        }
    }
}

QTEST_MAIN(tst_OutlineBytes)
#include "tst_outlineBytes.moc"
