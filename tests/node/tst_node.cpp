/*
 * Checks the attribute behaviour of RAnimationTextNode. It counts the ReDrawImage signals from
 * InitAttributes, and checks which setters delete the generated outline files and the neon GIF,
 * and whether they are already gone when the redraw signal fires. It also checks how the width,
 * height, offset and colour accessors read the lists, including damaged ones, the range of renewed
 * ids, and Refresh. Nodes come either from NodeFixture::AddNode or from bare construction with no
 * attributes.
 */
#include "NodeFixture.h"

#include "AttributeKeys.h"
#include "RAnimationTextNode.h"

#include <RAppConfig.h>
#include <RList.h>

#include <QSignalSpy>
#include <QtTest>

using namespace Ro;
using namespace Ro::RNodeAnimationText;
using TestSupport::NodeFixture;

// The Animation node's attributes: defaults, signals, the file-clearing writes and the accessors.
class tst_Node : public QObject
{
    Q_OBJECT

private slots:
    void initAttributesEmitsForEachDefault();
    void fileClearingWrites_data();
    void fileClearingWrites();
    void accessorsReadTheLists();
    void accessorsSurviveDamagedLists();
    void idRenewal();
    void refreshAsksForARedraw();

private:
    // Creates the three generated files of \a node and returns their paths.
    QStringList createGeneratedFiles(RAnimationTextNode *node);
};

void tst_Node::initAttributesEmitsForEachDefault()
{
    RAnimationTextNode node;
    QSignalSpy redraws(&node, &RAnimationTextNode::ReDrawImage);
    node.InitAttributes();
    // Eight plain defaults, the effect (twice), the interval, the effect type (twice), the stroke
    // colour, the fill image, the two fill choices, the markup and the font: nothing for the "Id",
    // the neon GIF path and the lists.
    QCOMPARE(redraws.count(), 19);
}

QStringList tst_Node::createGeneratedFiles(RAnimationTextNode *node)
{
    // The outline paths are made from the output directory, the node's Id attribute and fixed
    // names. The GIF path is whatever the node reports.
    const QString prefix = RAnimationTextNode::OutputDirectory() + node->GetAttribute(Attr::Id);
    const QStringList paths{prefix + QStringLiteral("DescentVector.bin"),
                            prefix + QStringLiteral("PathData.bin"), node->GetNeonGifPath()};
    // Only the two outline files are recorded as file entries, with empty name and size lists. The
    // GIF is known to the node only through its path.
    node->SetFilePath(Attr::DescentVector, QStringList(paths.at(0)), QStringList(), QList<qint64>());
    node->SetFilePath(Attr::PathData, QStringList(paths.at(1)), QStringList(), QList<qint64>());
    for (const QString &path : paths) {
        QFile file(path);
        // If a file cannot be opened it is never created, and a later existence check would then
        // read as if a setter had removed it.
        if (file.open(QIODevice::WriteOnly))
            file.write("generated");
    }
    return paths;
}

void tst_Node::fileClearingWrites_data()
{
    // The first column names the setter. The next two give whether the outline files and the GIF
    // should be gone, and the last gives the expected number of redraw signals.
    QTest::addColumn<QString>("write");
    QTest::addColumn<bool>("clears");
    QTest::addColumn<bool>("clearsNeonGif");
    QTest::addColumn<int>("redraws");
    QTest::newRow("Text") << QStringLiteral("Text") << true << true << 1;
    // A single SetEffectType call is expected to emit two redraws.
    QTest::newRow("EffectType") << QStringLiteral("EffectType") << true << true << 2;
    QTest::newRow("AnimationEffect") << QStringLiteral("AnimationEffect") << true << true << 1;
    QTest::newRow("HtmlString") << QStringLiteral("HtmlString") << false << false << 1;
    QTest::newRow("SystemFontName") << QStringLiteral("SystemFontName") << false << false << 1;
    QTest::newRow("StrokeColor") << QStringLiteral("StrokeColor") << false << false << 1;
    // Another neon background: the GIF scaled for the one before is stale.
    QTest::newRow("NeonBox") << QStringLiteral("NeonBox") << false << true << 1;
    QTest::newRow("FillImage") << QStringLiteral("FillImage") << false << false << 1;
}

void tst_Node::fileClearingWrites()
{
    QFETCH(QString, write);
    QFETCH(bool, clears);
    QFETCH(bool, clearsNeonGif);
    QFETCH(int, redraws);

    NodeFixture fixture;
    RAnimationTextNode *node = fixture.AddNode();
    const QStringList files = createGeneratedFiles(node);

    // What the files look like when the node asks for its redraw: the outline files, the GIF.
    QList<QPair<bool, bool>> existedAtSignal;
    // The lambda records which files exist at each emission. The first value is true if either
    // outline file still exists.
    connect(node, &RAnimationTextNode::ReDrawImage, this, [&] {
        existedAtSignal << qMakePair(QFile::exists(files.at(0)) || QFile::exists(files.at(1)),
                                     QFile::exists(files.at(2)));
    });

    if (write == QLatin1String("Text"))
        node->SetText(QStringLiteral("Hi"));
    else if (write == QLatin1String("EffectType"))
        node->SetEffectType(1);
    else if (write == QLatin1String("AnimationEffect"))
        node->SetAttributeAndRemoveFiles(Attr::AnimationEffect, 7);
    else if (write == QLatin1String("HtmlString"))
        node->SetHtmlString(QStringLiteral("<p>Hi</p>"));
    else if (write == QLatin1String("SystemFontName"))
        node->SetSystemFontName(QStringLiteral("DejaVu Serif"));
    else if (write == QLatin1String("StrokeColor"))
        node->SetStrokeColor(RAppConfig::ColorToInt(Qt::red));
    else if (write == QLatin1String("NeonBox"))
        node->SetNeonBox(12);
    else if (write == QLatin1String("FillImage"))
        node->SetFillImage(QStringLiteral(":/images/picture200.jpg"));

    // Every emission must already see the final state, so files have to be removed before the
    // redraw signal, not after it.
    QCOMPARE(existedAtSignal.size(), redraws);
    for (const auto &existed : existedAtSignal)
        QCOMPARE(existed, qMakePair(!clears, !clearsNeonGif));
    // Indexes 0 and 1 are the outline files and index 2 is the GIF. Whatever is left is deleted
    // afterwards, so the working directory holds no stale copies.
    for (int i = 0; i < files.size(); ++i) {
        QCOMPARE(QFile::exists(files.at(i)), i < 2 ? !clears : !clearsNeonGif);
        QFile::remove(files.at(i));
    }
    // The entries stay recorded; only the files go.
    QVERIFY(!node->GetFirstFile(Attr::PathData).isEmpty());
}

void tst_Node::accessorsReadTheLists()
{
    NodeFixture fixture;
    RAnimationTextNode *node = fixture.AddNode();
    // The widths are 10, 30 and 20, and the heights are 16, 24 and 18.
    NodeFixture::SetMetrics(node, QStringLiteral("abc"), {10, 30, 20}, {16, 24, 18});
    QCOMPARE(node->GetText(), QStringLiteral("abc"));
    QCOMPARE(node->GetTextWidth(1), 30);
    QCOMPARE(node->GetTextOffset(0), 0);
    // The offset is the sum of the widths before the index: 10 + 30 = 40.
    QCOMPARE(node->GetTextOffset(2), 40);
    QCOMPARE(node->GetTextOffset(3), 0); // not below the list's size
    // The total width is 10 + 30 + 20 = 60, and the maximum is 30.
    QCOMPARE(node->GetTotalTextWidth(), 60);
    QCOMPARE(node->GetMaxTextWidth(), 30);
    QCOMPARE(node->GetTextHeight(2), 18);
    QCOMPARE(node->GetMaxTextHeight(), 24);
    // The total height is 16 + 24 + 18 = 58, and the maximum is 24.
    QCOMPARE(node->GetTotalTextHeight(), 58);
    QCOMPARE(node->GetTextColor(0), QColor(255, 0, 0, 255)); // "TextAttribute" is still empty

    NodeFixture::SetText(node, QStringLiteral("ab"), NodeFixture::TestFont(), QColor(10, 200, 30, 128));
    QCOMPARE(node->GetTextColor(1), QColor(10, 200, 30, 128));
    // Index 2 is past "ab", and like index -1 it falls back to opaque red.
    QCOMPARE(node->GetTextColor(2), QColor(255, 0, 0, 255));
    QCOMPARE(node->GetTextColor(-1), QColor(255, 0, 0, 255));
}

void tst_Node::accessorsSurviveDamagedLists()
{
    RAnimationTextNode node; // no attributes, no lists
    QCOMPARE(node.GetTextWidth(0), 0);
    QCOMPARE(node.GetTotalTextWidth(), 0);
    QCOMPARE(node.GetMaxTextWidth(), 0);
    QCOMPARE(node.GetMaxTextHeight(), 0);
    QCOMPARE(node.GetTotalTextHeight(), 0);

    // Fewer records than characters, text where numbers belong, absurd and negative numbers.
    auto *widths = new RList(QStringLiteral("TextWidth"));
    // There are five records: a valid number, text, a negative number, and two values at the int
    // maximum whose sum does not fit in an int.
    for (const char *value : {"12", "wide", "-7", "2147483647", "2147483647"})
        widths->AddItem()->insert(QStringLiteral("text_width"), QLatin1String(value));
    node.SetList(Attr::TextWidth, widths);
    node.SetAttribute(Attr::Text, QStringLiteral("a much longer text than the lists"), false);
    // The text value "wide" reads as 0.
    QCOMPARE(node.GetTextWidth(1), 0);
    QCOMPARE(node.GetTextWidth(2), -7);
    // Index 40 is past the list and gives 0, even though the text is longer than that.
    QCOMPARE(node.GetTextWidth(40), 0);
    QVERIFY(node.GetTextWidth(3) > 0);
    QVERIFY(node.GetTotalTextWidth() > 0); // no overflow into negative numbers
    // The maximum is the int-maximum record, which shows that the largest values are kept as they
    // are.
    QCOMPARE(node.GetMaxTextWidth(), node.GetTextWidth(3));
    // There is no height list, so the total height is 0.
    QCOMPARE(node.GetTotalTextHeight(), 0);
}

void tst_Node::idRenewal()
{
    NodeFixture fixture;
    RAnimationTextNode *node = fixture.AddNode();
    QSignalSpy redraws(node, &RAnimationTextNode::ReDrawImage);
    QSet<int> seen;
    for (int i = 0; i < 50; ++i) {
        (i % 2 ? static_cast<RNode *>(node)->RenewId() : node->RenewIdFor(QStringLiteral("ignored")));
        const int id = node->GetAttributeToInt(Attr::Id);
        QVERIFY(id >= 1000 && id <= 1999);
        seen.insert(id);
    }
    // With 50 draws from 1000 values, more than ten distinct ids is expected.
    QVERIFY(seen.size() > 10); // the draws are random
    QCOMPARE(redraws.count(), 0);
}

void tst_Node::refreshAsksForARedraw()
{
    RAnimationTextNode node;
    QSignalSpy redraws(&node, &RAnimationTextNode::ReDrawImage);
    // On a bare node, Refresh emits exactly one redraw and adds no attributes.
    node.Refresh(1, 2);
    QCOMPARE(redraws.count(), 1);
    QVERIFY(node.AttributeKeys().isEmpty());
}

QTEST_MAIN(tst_Node)
#include "tst_node.moc"
