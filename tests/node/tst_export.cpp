/*
 * Checks how RAnimationTextNode exports its files for the display controller. ExportFiles and
 * Export copy the two outline files, the fill picture and the neon GIF into a directory, naming
 * each copy by the MD5 hex of its content. The entries go onto a FileInfo list in that order, and
 * the node's attributes are repointed at the copies. initTestCase replaces the neon GIF directory
 * beside the executable with one-pixel fixtures of distinct colours, so the chosen source file can
 * be recognised by colour; cleanupTestCase removes it. exportDir gives each test a new numbered
 * subdirectory of one temporary directory, and m_fixture keeps every node added across the tests.
 */
#include "NodeFixture.h"

#include "AttributeKeys.h"
#include "RAnimationTextNode.h"

#include <QCryptographicHash>
#include <QImageReader>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QtTest>

using namespace Ro;
using namespace Ro::RNodeAnimationText;
using TestSupport::NodeFixture;

namespace {

// A 1 x 1 GIF of one colour, written byte by byte.
QByteArray onePixelGif(const QColor &colour)
{
    QByteArray gif("GIF89a");
    gif.append("\x01\x00\x01\x00", 4); // 1 x 1
    gif.append("\x80\x00\x00", 3);     // global table of two colours
    // The first of the two table entries is the given colour, and the single pixel uses index 0,
    // so the GIF shows exactly this colour.
    gif.append(char(colour.red())).append(char(colour.green())).append(char(colour.blue()));
    gif.append("\x00\x00\x00", 3);
    gif.append("\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x00", 10); // image at 0,0, 1 x 1
    gif.append("\x02\x02\x44\x01\x00", 5);                      // LZW: clear, index 0, end
    gif.append(';');
    return gif;
}

QColor fixtureColour(int fileNumber)
{
    // Hue steps of 18 degrees give twenty different hues for files 0 to 19, since 19 * 18 = 342
    // stays below 360.
    return QColor::fromHsv(fileNumber * 18, 255, 255);
}

QString md5Of(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // Lower-case hexadecimal, 32 characters, or an empty string when the file cannot be read.
    return QString::fromLatin1(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5).toHex());
}

} // namespace

// Export of a node's files for the display controller: hash-named copies listed in order.
class tst_Export : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void exportListsHashNamedCopiesInOrder();
    void userPictureKeepsItsSuffix();
    void twoNodesShareOnePictureCopy();
    void existingCopyIsNeverReplaced();
    void emptyTextExportsNothing();
    void unreadableSourceIsLeftOut();
    void neonNumberPicksTheSourceGif_data();
    void neonNumberPicksTheSourceGif();
    void laterTextEditRemovesExportedOutlines();
    void alignmentLeavesTheControllersFilesLeftAligned();

private:
    RAnimationTextNode *addNode(const QString &text = QStringLiteral("Sale"));
    QString exportDir();

    // The node area is 32 x 16, which is the size the exported neon GIF frame is expected to have.
    NodeFixture m_fixture{QSize(32, 16)};
    QTemporaryDir m_dir;
    QString m_neonDir;
};

void tst_Export::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // This suite has an application directory of its own, so the editor's neon GIF files can be
    // replaced by fixtures of one known colour each.
    m_neonDir = QCoreApplication::applicationDirPath() + QStringLiteral("/neon_gif_background");
    QVERIFY(QDir().mkpath(m_neonDir));
    // Files 0 to 19, covering the highest file number the neon rows expect.
    for (int n = 0; n < 20; ++n) {
        QFile gif(m_neonDir + QStringLiteral("/neon_gif_%1.gif").arg(n));
        QVERIFY(gif.open(QIODevice::WriteOnly));
        gif.write(onePixelGif(fixtureColour(n)));
    }
}

void tst_Export::cleanupTestCase()
{
    QDir(m_neonDir).removeRecursively();
}

RAnimationTextNode *tst_Export::addNode(const QString &text)
{
    RAnimationTextNode *node = m_fixture.AddNode();
    NodeFixture::SetText(node, text);
    return node;
}

QString tst_Export::exportDir()
{
    // The counter is static, so every call in the whole run gets a directory that no earlier
    // export has written to.
    static int counter = 0;
    // The trailing slash lets a copy's QFileInfo path plus '/' compare equal to it.
    const QString dir = m_dir.filePath(QStringLiteral("export%1/").arg(++counter));
    QDir().mkpath(dir);
    return dir;
}

void tst_Export::exportListsHashNamedCopiesInOrder()
{
    RAnimationTextNode *node = addNode();
    node->SetNeonEffect(29);
    const QString dir = exportDir();
    QList<FileInfo> files;
    node->ExportFiles(dir, &files);

    QCOMPARE(files.size(), 4);
    const QStringList suffixes{QStringLiteral("bin"), QStringLiteral("bin"), QStringLiteral("jpg"),
                               QStringLiteral("gif")};
    const QStringList keys{QLatin1String(Attr::PathData), QLatin1String(Attr::DescentVector),
                           QLatin1String(Attr::FillImage), QLatin1String(Attr::NeonGifPath)};
    for (int i = 0; i < files.size(); ++i) {
        const FileInfo &file = files.at(i);
        QCOMPARE(QFileInfo(file.path).path() + QLatin1Char('/'), dir);
        QCOMPARE(QFileInfo(file.path).suffix(), suffixes.at(i));
        QVERIFY(QFile::exists(file.path));
        const QString hash = md5Of(file.path);
        QCOMPARE(hash.size(), 32);
        QCOMPARE(file.baseName, hash); // lower-case hexadecimal MD5 of the content
        QCOMPARE(QFileInfo(file.path).completeBaseName(), hash);
        // After export, each attribute names the copy, and its stored name is the hash.
        QCOMPARE(node->GetFirstFile(keys.at(i)), file.path);
        QCOMPARE(node->GetFiles(keys.at(i)).first().name, hash);
        // Regular files their owner can write, also the copy of a built-in (read-only) picture.
        QVERIFY(QFileInfo(file.path).isFile());
        // permission returns true only when all the given flags hold, so the copy must be both
        // readable and writable by its owner, even when its source is a read-only resource.
        QVERIFY(QFileInfo(file.path).permission(QFileDevice::WriteOwner | QFileDevice::ReadOwner));
    }
    // The copies replace the scratch outline files, which are gone; the current neon GIF stays.
    const QString outlines = RAnimationTextNode::OutputDirectory() + node->GetAttribute(Attr::Id);
    QVERIFY(!QFile::exists(outlines + QStringLiteral("PathData.bin")));
    QVERIFY(!QFile::exists(outlines + QStringLiteral("DescentVector.bin")));
    QCOMPARE(md5Of(files.at(3).path), md5Of(node->GetNeonGifPath()));
    // The copies are the node's generated files and the fill picture.
    QCOMPARE(md5Of(files.at(2).path), md5Of(QStringLiteral(":/images/picture100.jpg")));
    // Saving the outlines again recreates the scratch files, which shows that the copies hold the
    // same bytes as freshly saved outlines.
    node->SaveOutlineFiles(node->GetOutlines(), node->GetDescents());
    QCOMPARE(md5Of(files.at(0).path), md5Of(outlines + QStringLiteral("PathData.bin")));
    QCOMPARE(md5Of(files.at(1).path), md5Of(outlines + QStringLiteral("DescentVector.bin")));
}

void tst_Export::userPictureKeepsItsSuffix()
{
    const QString picture = m_dir.filePath(QStringLiteral("logo.png"));
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(Qt::green);
    QVERIFY(image.save(picture));
    RAnimationTextNode *node = addNode();
    node->SetFillImage(picture);
    QList<FileInfo> files;
    QString error;
    // Export reports success and fills the error string only on failure; the copy keeps the
    // picture's own suffix after the hash.
    QVERIFY2(node->Export(exportDir(), &files, &error), qPrintable(error));
    QVERIFY(error.isEmpty());
    QCOMPARE(files.size(), 4);
    QCOMPARE(QFileInfo(files.at(2).path).fileName(), md5Of(picture) + QStringLiteral(".png"));
}

// Both nodes use the default fill picture, so both copies get the same hash name. Only one file is
// written, and both nodes point at it.
void tst_Export::twoNodesShareOnePictureCopy()
{
    const QString dir = exportDir();
    RAnimationTextNode *first = addNode(QStringLiteral("One"));
    RAnimationTextNode *second = addNode(QStringLiteral("Two"));
    QList<FileInfo> firstFiles, secondFiles;
    first->ExportFiles(dir, &firstFiles);
    second->ExportFiles(dir, &secondFiles);
    QCOMPARE(firstFiles.at(2), secondFiles.at(2));
    QCOMPARE(first->GetFillImage(), second->GetFillImage());
    QCOMPARE(QDir(dir).entryList({QStringLiteral("*.jpg")}, QDir::Files).size(), 1);
}

// A file already at the hash name is used as it is: its path is listed and its bytes are not
// overwritten, even though they are not the picture's.
void tst_Export::existingCopyIsNeverReplaced()
{
    const QString dir = exportDir();
    const QString copy = dir + md5Of(QStringLiteral(":/images/picture100.jpg")) + QStringLiteral(".jpg");
    {
        QFile placed(copy);
        QVERIFY(placed.open(QIODevice::WriteOnly));
        placed.write("placed earlier");
    }
    RAnimationTextNode *node = addNode();
    QList<FileInfo> files;
    node->ExportFiles(dir, &files);
    QCOMPARE(files.at(2).path, copy);
    QFile placed(copy);
    QVERIFY(placed.open(QIODevice::ReadOnly));
    QCOMPARE(placed.readAll(), QByteArray("placed earlier"));
}

// The text is set only in the markup, so the node's text is empty. Nothing is written, the entry
// already in the list stays alone, and no attribute is repointed.
void tst_Export::emptyTextExportsNothing()
{
    RAnimationTextNode *node = m_fixture.AddNode();
    node->SetHtmlString(QStringLiteral("<p>Text only in the markup</p>"));
    const QString dir = exportDir();
    QList<FileInfo> files{FileInfo(QStringLiteral("/kept"), QStringLiteral("kept"))};
    node->ExportFiles(dir, &files);
    QCOMPARE(files.size(), 1);
    QVERIFY(QDir(dir).entryList(QDir::Files).isEmpty());
    QVERIFY(node->GetFirstFile(Attr::PathData).isEmpty());
    QCOMPARE(node->GetFillImage(), QStringLiteral(":/images/picture100.jpg"));
}

void tst_Export::unreadableSourceIsLeftOut()
{
    RAnimationTextNode *node = addNode();
    const QString missing = m_dir.filePath(QStringLiteral("deleted-by-the-user.jpg"));
    node->SetFillImage(missing);
    const QString dir = exportDir();
    QList<FileInfo> files;
    // The expected warning must be emitted, or the test fails.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("cannot read .*deleted-by-the-user.jpg")));
    QString error;
    // A missing fill picture fails the whole export, and the error names the path.
    QVERIFY(!node->Export(dir, &files, &error));
    QVERIFY2(error.contains(missing), qPrintable(error));

    // Outline files and the neon GIF are listed; nothing points at the export directory itself.
    QCOMPARE(files.size(), 3);
    // The three entries are the two outline copies and the neon GIF, each a real file with a hash
    // name.
    for (const FileInfo &file : files) {
        QVERIFY(file.path != dir);
        QVERIFY(!file.baseName.isEmpty());
        QVERIFY(QFileInfo(file.path).isFile());
    }
    // The fill attribute still names the missing source, not a copy.
    QCOMPARE(node->GetFillImage(), missing);
}

// The rows expect numbers from 0 to 29 to use file 0, number 30 to use file 1, and number 48 to
// use file 19.
void tst_Export::neonNumberPicksTheSourceGif_data()
{
    QTest::addColumn<int>("neon");
    QTest::addColumn<int>("fileNumber");
    QTest::newRow("none chosen") << 0 << 0;
    QTest::newRow("1, drawn") << 1 << 0;
    QTest::newRow("28, drawn") << 28 << 0;
    QTest::newRow("29 Lucky") << 29 << 0;
    QTest::newRow("30 Lantern") << 30 << 1;
    QTest::newRow("48 Clouds Fly") << 48 << 19;
}

void tst_Export::neonNumberPicksTheSourceGif()
{
    QFETCH(int, neon);
    QFETCH(int, fileNumber);
    RAnimationTextNode *node = addNode();
    node->SetNeonEffect(neon);
    node->SetAttribute(Attr::CheckNeonBg, 0, false); // exported whether or not the neon shows
    QList<FileInfo> files;
    node->ExportFiles(exportDir(), &files);
    QCOMPARE(files.size(), 4);

    // The node keeps a scaled neon GIF named after its id in the output directory; the exported
    // copy comes from that file.
    const QString scaled = node->GetNeonGifPath();
    QCOMPARE(scaled, RAnimationTextNode::OutputDirectory() +
                         QStringLiteral("%1current_gif_.gif").arg(node->GetAttribute(Attr::Id)));
    QImageReader reader(files.at(3).path);
    const QImage frame = reader.read();
    QVERIFY2(!frame.isNull(), qPrintable(reader.errorString()));
    // The source fixtures are 1 x 1, so a 32 x 16 frame shows that the GIF was scaled to the node
    // area. The colour at its centre identifies which fixture was used.
    QCOMPARE(frame.size(), QSize(32, 16));
    QCOMPARE(frame.pixelColor(16, 8).rgb(), fixtureColour(fileNumber).rgb());
}

void tst_Export::laterTextEditRemovesExportedOutlines()
{
    RAnimationTextNode *node = addNode();
    const QString dir = exportDir();
    QList<FileInfo> files;
    node->ExportFiles(dir, &files);
    QVERIFY(QFile::exists(files.at(0).path));
    // Changing the text deletes the outline copies made by the earlier export, not only the
    // scratch files.
    node->SetText(QStringLiteral("Changed"));
    QVERIFY(!QFile::exists(files.at(0).path));
    QVERIFY(!QFile::exists(files.at(1).path));

    // The next export saves fresh outline files and copies them again.
    QList<FileInfo> again;
    // Exporting again into the same directory lists all four files again and recreates the outline
    // copies.
    node->ExportFiles(dir, &again);
    QCOMPARE(again.size(), 4);
    QVERIFY(QFile::exists(again.at(0).path));
}

void tst_Export::alignmentLeavesTheControllersFilesLeftAligned()
{
    // The controller lays the outlines out itself, left-aligned: the files are the same bytes
    // whatever the item's alignment (copies are named by their content).
    RAnimationTextNode *left = addNode(QStringLiteral("Centre me"));
    RAnimationTextNode *centred = addNode(QStringLiteral("Centre me"));
    RAnimationTextNode *right = addNode(QStringLiteral("Centre me"));
    // Alignment values 1 and 2, stored as set, as the check after them shows.
    centred->SetTextAlign(1);
    right->SetTextAlign(2);
    QCOMPARE(centred->GetAttributeToInt(Attr::TextAlign), 1);
    QList<FileInfo> leftFiles, centredFiles, rightFiles;
    left->ExportFiles(exportDir(), &leftFiles);
    centred->ExportFiles(exportDir(), &centredFiles);
    right->ExportFiles(exportDir(), &rightFiles);
    QVERIFY(leftFiles.size() >= 2);
    for (int i = 0; i < 2; ++i) {
        // value(i) returns an empty FileInfo when a list is shorter, so a missing entry hashes to
        // an empty string and fails the comparison rather than reading past the end.
        QCOMPARE(md5Of(centredFiles.value(i).path), md5Of(leftFiles.at(i).path));
        QCOMPARE(md5Of(rightFiles.value(i).path), md5Of(leftFiles.at(i).path));
    }
}

QTEST_MAIN(tst_Export)
#include "tst_export.moc"
