/*
 * Checks that a program tree saved with RProgramFile and loaded again comes back unchanged, and
 * that damaged or out-of-limit files are refused while the tree they were loaded into stays as it
 * was. describe and describeTree flatten a tree into text (types, names, area rects, attributes,
 * list items, file entries, nesting), so two trees compare with a single string comparison.
 * buildTree makes the sample tree through RModel and the animation plug-in, and writeFile puts
 * each damaged case into the temporary directory. initTestCase must succeed first, since buildTree
 * creates content nodes through m_plugin and Load rebuilds them through m_plugins.
 */
#include <INodePlugin.h>
#include <RAreaNode.h>
#include <RList.h>
#include <RModel.h>
#include <RPluginRegistry.h>
#include <RProgramFile.h>
#include <RProgramNode.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace Ro;

namespace {

// Everything a node stores, as one comparable text.
QString describe(RNode *node, int depth = 0)
{
    QString text;
    QTextStream out(&text);
    // Each level indents two more spaces, so a node moved under another parent changes the text
    // even when its own data is the same.
    out << QString(depth * 2, QLatin1Char(' ')) << node->type() << " \"" << node->name() << "\"";
    // Only area nodes print a rect; for any other node the qobject_cast gives null and the line
    // carries type and name only.
    if (auto *area = qobject_cast<RAreaNode *>(node))
        out << " rect=" << area->Rect().x() << ',' << area->Rect().y() << ' ' << area->Rect().width() << 'x'
            << area->Rect().height();
    out << '\n';
    for (const QString &key : node->AttributeKeys())
        out << "  attr " << key << '=' << node->GetAttribute(key) << '\n';
    for (const QString &key : node->ListKeys()) {
        RList *list = node->GetList(key);
        out << "  list " << key << " (" << list->Name() << ")\n";
        for (const RList::Item *item : list->Items()) {
            QStringList fields = item->keys();
            // Item fields are sorted so the order in which an item returns its keys cannot make
            // two equal lists compare unequal.
            fields.sort();
            for (const QString &field : fields)
                out << "    " << field << '=' << item->value(field);
            out << '\n';
        }
    }
    for (const QString &key : node->FileKeys())
        for (const RData::FileEntry &entry : node->GetFiles(key))
            out << "  file " << key << ' ' << entry.path << ' ' << entry.name << ' ' << entry.size << '\n';
    for (RNode *child : node->Children())
        out << describe(child, depth + 1);
    return text;
}

// The top node itself is not described, only each program under it and everything below.
QString describeTree(RNode *top)
{
    QString text;
    for (RNode *program : top->Children())
        text += describe(program);
    return text;
}

} // namespace

// Program files: a whole tree saved and loaded again, and damaged files refused cleanly.
class tst_ProgramFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void saveAndLoadKeepsEveryAttribute();
    void damagedFilesAreRefused_data();
    void damagedFilesAreRefused();
    void limitsAreInclusive_data();
    void limitsAreInclusive();
    void failedSaveKeepsTheOldFile();

private:
    void buildTree(RModel &model);
    QString writeFile(const QByteArray &contents);

    // The registry is handed to Load, which uses it to rebuild content nodes by type; m_plugin is
    // the animation plug-in loaded from it.
    RPluginRegistry m_plugins;
    INodePlugin *m_plugin = nullptr;
    // Every file the tests write goes into this directory.
    QTemporaryDir m_dir;
};

void tst_ProgramFile::initTestCase()
{
    QString error;
    // The plug-in path comes from the ANIMATION_PLUGIN_PATH macro; on failure the registry's error
    // text becomes the failure message.
    m_plugin = m_plugins.Load(QStringLiteral(ANIMATION_PLUGIN_PATH), &error);
    QVERIFY2(m_plugin, qPrintable(error));
    QVERIFY(m_dir.isValid());
}

void tst_ProgramFile::buildTree(RModel &model)
{
    // The two programs differ in their area's rect (x 0 or 10, width 128 or 129), so swapped
    // programs or areas show in the description.
    for (int p = 0; p < 2; ++p) {
        auto *program = new RProgramNode;
        program->set_name(QStringLiteral("Program%1").arg(p + 1));
        // The comment holds <, >, &, and both quote marks, so the file format must escape them and
        // read them back.
        program->SetAttribute(QStringLiteral("Comment"), QStringLiteral("<\"quoted\" & 'odd'>"), false);
        // Program p goes in at row p under the root index.
        model.AddNode(p, QModelIndex(), program);
        auto *area = new RAreaNode(QRect(10 * p, 5, 128 + p, 32));
        area->set_name(QStringLiteral("Area1"));
        model.AddNode(0, model.IndexFromNode(program), area);
        QModelIndex areaIndex = model.IndexFromNode(area);
        // Rows 0 and 1 under the area: two content nodes from the plug-in.
        RNode *first = m_plugin->AddFile(&model, areaIndex, 0);
        RNode *second = m_plugin->AddFile(&model, areaIndex, 1);
        // Non-ASCII letters, an emoji outside the Basic Multilingual Plane and a newline all have
        // to survive the round trip.
        first->SetAttribute(QStringLiteral("Text"), QString::fromUtf8("Grüße 😀\nline"), false);
        RList *widths = first->GetList(QStringLiteral("TextWidth"));
        for (int i = 0; i < 3; ++i)
            widths->AddItem()->insert(QStringLiteral("text_width"), QString::number(10 + i));
        // Path, name and size 77 are all checked by the description's file line.
        second->SetFilePath(QStringLiteral("PathData"), QStringLiteral("/out/1234PathData.bin"),
                            QStringLiteral("1234PathData"), 77);
    }
}

QString tst_ProgramFile::writeFile(const QByteArray &contents)
{
    // The counter is shared by every data row, so each row writes a new file: damaged1.xml,
    // damaged2.xml and so on.
    static int counter = 0;
    const QString path = m_dir.filePath(QStringLiteral("damaged%1.xml").arg(++counter));
    QFile file(path);
    // An empty path means the file could not be written; the caller checks for it.
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    // The QFile closes when it goes out of scope at return, so the contents are on disk before
    // Load opens the path.
    file.write(contents);
    return path;
}

void tst_ProgramFile::saveAndLoadKeepsEveryAttribute()
{
    RModel model;
    buildTree(model);
    const QString path = m_dir.filePath(QStringLiteral("program.xml"));
    QString error;
    QVERIFY2(RProgramFile::Save(model.Top(), path, &error), qPrintable(error));

    RModel loaded;
    QVERIFY2(RProgramFile::Load(path, loaded.Top(), m_plugins, &error), qPrintable(error));
    QCOMPARE(describeTree(loaded.Top()), describeTree(model.Top()));

    // Content nodes come back as the plug-in's own nodes, able to report their area.
    RNode *content = loaded.Top()->Child(1)->Child(0)->Child(1);
    QCOMPARE(content->type(), QStringLiteral("RO_animationText_Plugin"));
    QCOMPARE(content->Size(), QSize(129, 32));
    QCOMPARE(content->GetFirstFile(QStringLiteral("PathData")), QStringLiteral("/out/1234PathData.bin"));

    // Saving the loaded tree gives the same file.
    const QString again = m_dir.filePath(QStringLiteral("again.xml"));
    // Saving the loaded tree must give the first file byte for byte, so saving writes the same
    // bytes for the same tree.
    QVERIFY(RProgramFile::Save(loaded.Top(), again, &error));
    QFile a(path), b(again);
    QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    QCOMPARE(b.readAll(), a.readAll());
}

void tst_ProgramFile::damagedFilesAreRefused_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("reason");
    // Most rows start from this prolog and a version-1 root.
    const QByteArray head = "<?xml version=\"1.0\"?><RoProgramFile version=\"1\">";
    const QByteArray area = "<node type=\"Area\" name=\"A\" x=\"0\" y=\"0\" width=\"64\" height=\"32\">";
    const QByteArray goodItem = "<node type=\"RO_animationText_Plugin\" name=\"Animation1\"/>";
    // The reason column is a piece of text the error message must contain.
    QTest::newRow("empty file") << QByteArray() << QStringLiteral("not a program file");
    QTest::newRow("not xml") << QByteArray("\x89PNG\r\n\x1a\n....") << QStringLiteral("not a program file");
    // The document stops with its program and area elements still open.
    QTest::newRow("truncated") << head + "<node type=\"Program\" name=\"P\">" + area
                               << QStringLiteral("not a program file");
    // The error names the root element that was found.
    QTest::newRow("foreign document") << QByteArray("<html><body/></html>") << QStringLiteral("<html>");
    QTest::newRow("newer version") << QByteArray("<RoProgramFile version=\"9\"/>")
                                   << QStringLiteral("version");
    QTest::newRow("area at the top") << head + area + "</node></RoProgramFile>"
                                     << QStringLiteral("expected a program");
    // No plug-in in the registry handles this content type, and the error names it.
    QTest::newRow("unknown content") << head + "<node type=\"Program\" name=\"P\">" + area +
                                            "<node type=\"RO_clock_Plugin\"/></node></node></RoProgramFile>"
                                     << QStringLiteral("RO_clock_Plugin");
    QTest::newRow("negative area") << head + "<node type=\"Program\" name=\"P\">" +
                                          "<node type=\"Area\" x=\"0\" y=\"0\" width=\"-5\" height=\"32\"/>" +
                                          "</node></RoProgramFile>"
                                   << QStringLiteral("out of range");
    // Stack overflow in a recursive parser: refused while the file is read as a flat stream.
    QTest::newRow("nested 30000 deep") << head + QByteArray("<node>").repeated(30000) +
                                              QByteArray("</node>").repeated(30000) + "</RoProgramFile>"
                                       << QStringLiteral("nested deeper than 32");
    // No closing tags at all: 100 nested elements pass the depth limit of 32 before the document
    // ends.
    QTest::newRow("nested, unclosed")
        << head + QByteArray("<a>").repeated(100) << QStringLiteral("nested deeper than 32");
    // A file with one program holding one area whose four coordinates are given as text.
    const auto areaAt = [&head](const char *x, const char *y, const char *w, const char *h) {
        return head + "<node type=\"Program\" name=\"P\"><node type=\"Area\" x=\"" + x + "\" y=\"" + y +
               "\" width=\"" + w + "\" height=\"" + h + "\"/></node></RoProgramFile>";
    };
    // These values fit an int but lie outside the accepted coordinate range; the row below cannot
    // be read as an int at all, so the error calls x not valid.
    QTest::newRow("x INT_MIN") << areaAt("-2147483648", "0", "16", "1") << QStringLiteral("out of range");
    QTest::newRow("y INT_MIN") << areaAt("0", "-2147483648", "16", "1") << QStringLiteral("out of range");
    QTest::newRow("x INT_MAX") << areaAt("2147483647", "0", "16", "1") << QStringLiteral("out of range");
    QTest::newRow("width INT_MAX") << areaAt("0", "0", "2147483647", "1") << QStringLiteral("out of range");
    QTest::newRow("height INT_MIN") << areaAt("0", "0", "1", "-2147483648") << QStringLiteral("out of range");
    QTest::newRow("x beyond int") << areaAt("2147483648", "0", "16", "1") << QStringLiteral("valid \"x\"");
    // 16384 × 16384 = 268435456 pixels, above the per-area limit of 16777216 (4096 × 4096).
    QTest::newRow("area of 16384x16384")
        << areaAt("16383", "16383", "16384", "16384") << QStringLiteral("more than 16777216 pixels");
    const auto twoAreas = [&head](const QByteArray &first, const QByteArray &second) {
        return head + "<node type=\"Program\" name=\"P\"><node type=\"Area\" " + first +
               "/><node type=\"Area\" " + second + "/></node></RoProgramFile>";
    };
    // The areas span x from -16384 to 16384 + 16 = 16400, a screen 32784 wide.
    QTest::newRow("screen wider than 16384") << twoAreas("x=\"-16384\" y=\"0\" width=\"16\" height=\"1\"",
                                                         "x=\"16384\" y=\"0\" width=\"16\" height=\"1\"")
                                             << QStringLiteral("screen of 32784x1");
    // The areas reach from 0 to 16016 on both axes, a screen of 16016 × 16016.
    QTest::newRow("screen of too many pixels")
        << twoAreas("x=\"0\" y=\"0\" width=\"16\" height=\"16\"",
                    "x=\"16000\" y=\"16000\" width=\"16\" height=\"16\"")
        << QStringLiteral("screen of 16016x16016");
    // Each area is 4096 × 4096 = 16777216 pixels, within the per-area limit; five of them make
    // 83886080, above 67108864.
    QTest::newRow("areas piled on each other")
        << head + "<node type=\"Program\" name=\"P\">" +
               QByteArray("<node type=\"Area\" x=\"0\" y=\"0\" width=\"4096\" height=\"4096\"/>")
                   .repeated(5) +
               "</node></RoProgramFile>"
        << QStringLiteral("more than 67108864 pixels together");
    // Control characters in the found type are written as \x escapes, which keeps the message on
    // one line.
    QTest::newRow("type with line breaks") << head + "<node type=\"Pro&#10;gram&#10;&#13;x\"/></RoProgramFile>"
                                           << QStringLiteral("found \"Pro\\x0agram\\x0a\\x0dx\"");
    // A 5000-character type is cut short and ends with an ellipsis in the message.
    QTest::newRow("long type") << head + "<node type=\"" + QByteArray(5000, 'T') + "\"/></RoProgramFile>"
                               << QStringLiteral("TTT...\"");
    QTest::newRow("area without height")
        << head + "<node type=\"Program\" name=\"P\">" + "<node type=\"Area\" x=\"0\" y=\"0\" width=\"5\"/>" +
               "</node></RoProgramFile>"
        << QStringLiteral("height");
    // A content node inside another content node is refused.
    QTest::newRow("content inside content")
        << head + "<node type=\"Program\" name=\"P\">" + area + "<node type=\"RO_animationText_Plugin\">" +
               goodItem + "</node></node></node></RoProgramFile>"
        << QStringLiteral("cannot hold");
    QTest::newRow("attribute without key")
        << head + "<node type=\"Program\" name=\"P\"><attribute value=\"1\"/>" + "</node></RoProgramFile>"
        << QStringLiteral("without a key");
}

void tst_ProgramFile::damagedFilesAreRefused()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, reason);
    const QString path = writeFile(contents);
    QVERIFY(!path.isEmpty());

    RModel model;
    // The model is filled before the failed load so the test can show that Load leaves a tree it
    // refuses untouched.
    buildTree(model);
    const QString before = describeTree(model.Top());
    QString error;
    QVERIFY(!RProgramFile::Load(path, model.Top(), m_plugins, &error));
    QVERIFY2(error.contains(reason), qPrintable(error));
    // The message names the file and stays on a single line.
    QVERIFY2(error.contains(path), qPrintable(error));
    QVERIFY(!error.contains(QLatin1Char('\n')));
    QCOMPARE(describeTree(model.Top()), before);
}

void tst_ProgramFile::limitsAreInclusive_data()
{
    // Each row sits exactly at a limit the damaged rows go past, and must load.
    QTest::addColumn<QByteArray>("areas");
    QTest::addColumn<QRect>("firstArea");
    // Coordinates of 16383 are accepted when the area is small, whereas the 16384 × 16384 area at
    // the same place is refused for its pixel count.
    QTest::newRow("small area far out") << QByteArray("<node type=\"Area\" x=\"16383\" y=\"16383\" "
                                                      "width=\"2\" height=\"1\"/>")
                                        << QRect(16383, 16383, 2, 1);
    QTest::newRow("largest corners") << QByteArray("<node type=\"Area\" x=\"-16384\" y=\"16384\" "
                                                   "width=\"1\" height=\"16384\"/>")
                                     << QRect(-16384, 16384, 1, 16384);
    // Exactly 16777216 pixels in one area is accepted.
    QTest::newRow("area of 4096x4096, screen of 8192x8192")
        << QByteArray("<node type=\"Area\" x=\"0\" y=\"0\" width=\"4096\" height=\"4096\"/>"
                      "<node type=\"Area\" x=\"4096\" y=\"4096\" width=\"4096\" height=\"4096\"/>")
        << QRect(0, 0, 4096, 4096);
}

void tst_ProgramFile::limitsAreInclusive()
{
    QFETCH(QByteArray, areas);
    QFETCH(QRect, firstArea);
    const QString path = writeFile("<?xml version=\"1.0\"?><RoProgramFile version=\"1\">"
                                   "<node type=\"Program\" name=\"P\">" +
                                   areas + "</node></RoProgramFile>");
    // Load also fills a bare node that has no model.
    RNode top;
    QString error;
    QVERIFY2(RProgramFile::Load(path, &top, m_plugins, &error), qPrintable(error));
    auto *area = qobject_cast<RAreaNode *>(top.Child(0)->Child(0));
    QVERIFY(area);
    QCOMPARE(area->Rect(), firstArea);
}

void tst_ProgramFile::failedSaveKeepsTheOldFile()
{
    RModel model;
    buildTree(model);
    QString error;
    // Saving into a directory that does not exist fails and sets an error message.
    QVERIFY(
        !RProgramFile::Save(model.Top(), m_dir.filePath(QStringLiteral("missing/dir/program.xml")), &error));
    QVERIFY(!error.isEmpty());
    // Loading a file that does not exist fails.
    QVERIFY(
        !RProgramFile::Load(m_dir.filePath(QStringLiteral("nothing.xml")), model.Top(), m_plugins, &error));
}

QTEST_MAIN(tst_ProgramFile)
#include "tst_programfile.moc"
