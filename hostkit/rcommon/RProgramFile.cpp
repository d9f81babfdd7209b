/*
 * Saves and loads the program tree as XML. Save writes the root element with a format version and
 * then each program recursively through a QSaveFile. Load checks the nesting depth with a
 * streaming reader, parses the file into a DOM, checks the root tag and the version, and lets
 * Reader build the nodes into a scratch node. The programs move into the caller's tree only if all
 * of that succeeds. Reader enforces the tree shape: programs under the root, bounded areas under
 * programs, plug-in content below areas, and no nodes under content.
 */
#include "RProgramFile.h"

#include "INodePlugin.h"
#include "RAreaNode.h"
#include "RList.h"
#include "RNode.h"
#include "RPluginRegistry.h"
#include "RProgramNode.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QFile>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <memory>

namespace Ro {

// Load refuses any document whose root element has a different tag.
const char *const RProgramFile::RootElement = "RoProgramFile";

namespace {

// The deepest nesting of elements a program file may have. The format needs seven levels (root,
// program, area, item, list, record, field); the document parser and the reader recurse once per
// level, so a file nested thousands deep would overflow the stack.
const int MaxNesting = 32;

// The messages of program files, under the context "RProgramFile", which lupdate reads from here.
struct Messages
{
    Q_DECLARE_TR_FUNCTIONS(RProgramFile)
};

// Text of the file as a message shows it: on one line, and short. A reason is one line, whatever
// the file holds.
QString shown(const QString &text)
{
    // Examples: "a\tb" shows as "a\x09b", and a 70-character text shows as its first 60 characters
    // followed by "...".
    const int longest = 60;
    QString line;
    for (const QChar c : text.left(longest))
        line += c.isPrint() ? QString(c) : QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
    return text.size() > longest ? line + QStringLiteral("...") : line;
}

// Attributes are written in a fixed order, so that saving the same tree gives the same bytes.
void writeNode(QXmlStreamWriter &xml, RNode *node)
{
    xml.writeStartElement(QStringLiteral("node"));
    xml.writeAttribute(QStringLiteral("type"), node->type());
    xml.writeAttribute(QStringLiteral("name"), node->name());
    // Only areas get geometry attributes, and readRect requires all four of them on an area.
    if (auto *area = qobject_cast<RAreaNode *>(node)) {
        const QRect rect = area->Rect();
        xml.writeAttribute(QStringLiteral("x"), QString::number(rect.x()));
        xml.writeAttribute(QStringLiteral("y"), QString::number(rect.y()));
        xml.writeAttribute(QStringLiteral("width"), QString::number(rect.width()));
        xml.writeAttribute(QStringLiteral("height"), QString::number(rect.height()));
    }
    for (const QString &key : node->AttributeKeys()) {
        xml.writeEmptyElement(QStringLiteral("attribute"));
        xml.writeAttribute(QStringLiteral("key"), key);
        xml.writeAttribute(QStringLiteral("value"), node->GetAttribute(key));
    }
    for (const QString &key : node->ListKeys()) {
        RList *list = node->GetList(key);
        xml.writeStartElement(QStringLiteral("list"));
        xml.writeAttribute(QStringLiteral("key"), key);
        xml.writeAttribute(QStringLiteral("name"), list->Name());
        for (const RList::Item *item : list->Items()) {
            xml.writeStartElement(QStringLiteral("item"));
            QStringList fields = item->keys();
            // Record fields are sorted so that records with the same fields are always written the
            // same way.
            fields.sort();
            for (const QString &field : fields) {
                xml.writeEmptyElement(QStringLiteral("field"));
                xml.writeAttribute(QStringLiteral("key"), field);
                xml.writeAttribute(QStringLiteral("value"), item->value(field));
            }
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    for (const QString &key : node->FileKeys()) {
        xml.writeStartElement(QStringLiteral("file"));
        xml.writeAttribute(QStringLiteral("key"), key);
        for (const RData::FileEntry &entry : node->GetFiles(key)) {
            xml.writeEmptyElement(QStringLiteral("entry"));
            xml.writeAttribute(QStringLiteral("path"), entry.path);
            xml.writeAttribute(QStringLiteral("name"), entry.name);
            // An unknown size is written as -1, and the reader turns a missing or invalid size
            // into -1 too.
            xml.writeAttribute(QStringLiteral("size"), QString::number(entry.size));
        }
        xml.writeEndElement();
    }
    // Child nodes come after the node's own data. readContents skips node elements and reads them
    // last through readChildren.
    for (RNode *child : node->Children())
        writeNode(xml, child);
    xml.writeEndElement();
}

class Reader
{
public:
    explicit Reader(const RPluginRegistry &plugins)
        : m_plugins(plugins)
    {}

    // Reads the node elements below \a element into \a parent, whose tree level is \a parentLevel.
    bool readChildren(const QDomElement &element, RNode *parent, RLevel parentLevel)
    {
        // Elements other than node are skipped here; readContents handles them.
        for (QDomElement child = element.firstChildElement(QStringLiteral("node")); !child.isNull();
             child = child.nextSiblingElement(QStringLiteral("node"))) {
            RNode *node = createNode(child, parentLevel);
            if (!node)
                return false;
            // The node joins its parent before its contents are read, so a failure further down
            // leaves it owned by the tree and deleted with it.
            parent->InsertChild(parent->ChildCount(), node);
            if (!readContents(child, node))
                return false;
        }
        return true;
    }

    QString error;

private:
    bool fail(const QDomElement &element, const QString &message)
    {
        // Only the latest failure is kept, prefixed with the line number of the offending element.
        error = Messages::tr("line %1: %2").arg(element.lineNumber()).arg(message);
        return false;
    }

    RNode *createNode(const QDomElement &element, RLevel parentLevel)
    {
        const QString type = element.attribute(QStringLiteral("type"));
        RNode *node = nullptr;
        // The parent's level decides what is allowed here: a program under the root, an area under
        // a program, and a plug-in type anywhere deeper.
        if (parentLevel == RLevelRoot) {
            if (type != QLatin1String(RProgramNode::TypeName)) {
                fail(element, Messages::tr("expected a program, found \"%1\"").arg(shown(type)));
                return nullptr;
            }
            node = new RProgramNode;
        } else if (parentLevel == RLevelProgram) {
            if (type != QLatin1String(RAreaNode::TypeName)) {
                fail(element, Messages::tr("expected an area, found \"%1\"").arg(shown(type)));
                return nullptr;
            }
            QRect rect;
            if (!readRect(element, &rect))
                return nullptr;
            node = new RAreaNode(rect);
        } else {
            INodePlugin *plugin = m_plugins.Plugin(type);
            if (type.isEmpty() || !plugin) {
                fail(element, Messages::tr("no plug-in for the content type \"%1\"").arg(shown(type)));
                return nullptr;
            }
            // The node the plug-in creates belongs to the tree once readChildren inserts it.
            node = plugin->Create();
            if (!node) {
                fail(element, Messages::tr("the plug-in for \"%1\" created no node").arg(shown(type)));
                return nullptr;
            }
        }
        node->set_name(element.attribute(QStringLiteral("name")));
        return node;
    }

    bool readRect(const QDomElement &element, QRect *rect)
    {
        int values[4];
        const char *names[4] = {"x", "y", "width", "height"};
        for (int i = 0; i < 4; ++i) {
            bool ok = false;
            // toInt fails for a missing attribute, for text that is not a number and for a number
            // beyond the int range.
            values[i] = element.attribute(QLatin1String(names[i])).toInt(&ok);
            if (!ok)
                return fail(element,
                            Messages::tr("the area has no valid \"%1\"").arg(QLatin1String(names[i])));
        }
        const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
        const int side = RAreaNode::MaxSide;
        // The position is bounded to plus or minus MaxSide on each axis; AreaSizeError checks the
        // size.
        if (!within(values[0], -side, side) || !within(values[1], -side, side))
            return fail(element, Messages::tr("the area rectangle %1,%2 %3x%4 is out of range")
                                     .arg(values[0])
                                     .arg(values[1])
                                     .arg(values[2])
                                     .arg(values[3]));
        const QString sizeError = RProgramFile::AreaSizeError(QSize(values[2], values[3]));
        if (!sizeError.isEmpty())
            return fail(element, sizeError);
        *rect = QRect(values[0], values[1], values[2], values[3]);
        return true;
    }

    // The screen is the rectangle around the program's areas; it and the areas' pixels added up
    // are bounded, so that no program can make the player compose or hold more than that.
    bool checkScreen(const QDomElement &element, RNode *program)
    {
        // Only children that are areas count toward the screen.
        QVector<QRect> areas;
        for (RNode *child : program->Children())
            if (auto *area = qobject_cast<RAreaNode *>(child))
                areas.append(area->Rect());
        const QString error = RProgramFile::ScreenError(areas);
        // Returns true when there is no error, and otherwise records it and returns false.
        return error.isEmpty() || fail(element, error);
    }

    bool readContents(const QDomElement &element, RNode *node)
    {
        for (QDomElement child = element.firstChildElement(); !child.isNull();
             child = child.nextSiblingElement()) {
            const QString tag = child.tagName();
            const QString key = child.attribute(QStringLiteral("key"));
            if (tag == QLatin1String("node"))
                continue;
            // Attribute, list and file elements need a key; node elements are skipped before this
            // check.
            if (key.isEmpty())
                return fail(child, Messages::tr("<%1> without a key").arg(shown(tag)));
            if (tag == QLatin1String("attribute")) {
                node->SetAttribute(key, child.attribute(QStringLiteral("value")), false);
            } else if (tag == QLatin1String("list")) {
                // A list without a name attribute is named after its key.
                auto *list = new RList(child.attribute(QStringLiteral("name"), key));
                // SetList deletes any list stored earlier under the same key, so a repeated key in
                // the file keeps the last list.
                node->SetList(key, list);
                for (QDomElement item = child.firstChildElement(QStringLiteral("item")); !item.isNull();
                     item = item.nextSiblingElement(QStringLiteral("item"))) {
                    RList::Item *record = list->AddItem();
                    // A field without a key is stored under the empty key.
                    for (QDomElement field = item.firstChildElement(QStringLiteral("field")); !field.isNull();
                         field = field.nextSiblingElement(QStringLiteral("field")))
                        record->insert(field.attribute(QStringLiteral("key")),
                                       field.attribute(QStringLiteral("value")));
                }
            } else if (tag == QLatin1String("file")) {
                QStringList paths, names;
                QList<qint64> sizes;
                for (QDomElement entry = child.firstChildElement(QStringLiteral("entry")); !entry.isNull();
                     entry = entry.nextSiblingElement(QStringLiteral("entry"))) {
                    paths << entry.attribute(QStringLiteral("path"));
                    names << entry.attribute(QStringLiteral("name"));
                    bool ok = false;
                    const qint64 size = entry.attribute(QStringLiteral("size")).toLongLong(&ok);
                    sizes << (ok ? size : -1);
                }
                node->SetFilePath(key, paths, names, sizes);
            } else {
                return fail(child, Messages::tr("unknown element <%1>").arg(shown(tag)));
            }
        }
        // Any level other than program or area is treated as content, which may hold no nodes.
        const RLevel level = node->Level() == RLevelProgram ? RLevelProgram
                             : node->Level() == RLevelArea  ? RLevelArea
                                                            : RLevelContent;
        if (level == RLevelContent && !element.firstChildElement(QStringLiteral("node")).isNull())
            return fail(element, Messages::tr("a content node cannot hold other nodes"));
        if (!readChildren(element, node, level))
            return false;
        // The screen is checked only once all of a program's areas have been read.
        return level != RLevelProgram || checkScreen(element, node);
    }

    const RPluginRegistry &m_plugins;
};

// Reads the whole file as a flat stream of tokens and finds the deepest nesting, before anything
// recursive sees the file. Syntax errors are left to the document parser, which names them.
bool checkNesting(QIODevice *file, QString *message)
{
    // The streaming reader walks the tokens in a loop, not by recursion, so a very deep file costs
    // only a counter here.
    QXmlStreamReader xml(file);
    int depth = 0;
    while (!xml.atEnd() && !xml.hasError()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        // The depth counts open elements, with the root at 1, so opening a 33rd level fails.
        if (token == QXmlStreamReader::EndElement) {
            --depth;
        } else if (token == QXmlStreamReader::StartElement && ++depth > MaxNesting) {
            *message = Messages::tr("not a program file (line %1: elements nested deeper than %2 levels)")
                           .arg(xml.lineNumber())
                           .arg(MaxNesting);
            return false;
        }
    }
    // Rewinding lets the document parser read from the start. A failed seek leaves the message
    // empty, and Load then reports the file's error.
    return file->seek(0);
}

} // namespace

bool RProgramFile::Save(RNode *top, const QString &path, QString *error)
{
    if (!top) {
        if (error)
            *error = Messages::tr("nothing to save");
        return false;
    }
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // save leaves the old file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = Messages::tr("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartDocument();
    // The children of top are written as the programs.
    xml.writeStartElement(QLatin1String(RootElement));
    xml.writeAttribute(QStringLiteral("version"), QString::number(FormatVersion));
    for (RNode *program : top->Children())
        writeNode(xml, program);
    xml.writeEndElement();
    xml.writeEndDocument();
    // hasError also covers a write to the device that failed.
    if (xml.hasError() || !file.commit()) {
        if (error)
            *error = Messages::tr("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

QString RProgramFile::ScreenError(const QVector<QRect> &areas)
{
    // The screen starts as a null rectangle, and uniting with a null rectangle gives the other
    // one. Areas at 0,0 100x50 and 200,0 100x50 give a 300x50 screen of 15000 pixels, and 10000
    // area pixels.
    QRect screen;
    qint64 areaPixels = 0;
    for (const QRect &area : areas) {
        screen |= area;
        areaPixels += qint64(area.width()) * area.height();
    }
    // The products are taken in 64 bits so that large sides cannot overflow int.
    const qint64 screenPixels = qint64(screen.width()) * screen.height();
    if (screen.width() > RAreaNode::MaxSide || screen.height() > RAreaNode::MaxSide ||
        screenPixels > RProgramNode::MaxScreenPixels)
        return Messages::tr("the program's screen of %1x%2 is larger than %3 pixels a side or %4 "
                            "pixels in all")
            .arg(screen.width())
            .arg(screen.height())
            .arg(RAreaNode::MaxSide)
            .arg(RProgramNode::MaxScreenPixels);
    // Overlapping areas count their shared pixels twice.
    if (areaPixels > RProgramNode::MaxScreenPixels)
        return Messages::tr("the program's areas have more than %1 pixels together")
            .arg(RProgramNode::MaxScreenPixels);
    return QString();
}

QString RProgramFile::AreaSizeError(const QSize &size)
{
    const int side = RAreaNode::MaxSide;
    // Each side must be from 1 to MaxSide; a size of 0x10 fails here before the pixel count is
    // checked.
    if (size.width() < 1 || size.height() < 1 || size.width() > side || size.height() > side)
        return Messages::tr("the area size %1x%2 is out of range: 1 to %3 pixels a side")
            .arg(size.width())
            .arg(size.height())
            .arg(side);
    if (qint64(size.width()) * size.height() > RAreaNode::MaxPixels)
        return Messages::tr("the area of %1x%2 has more than %3 pixels")
            .arg(size.width())
            .arg(size.height())
            .arg(RAreaNode::MaxPixels);
    return QString();
}

bool RProgramFile::Load(const QString &path, RNode *top, const RPluginRegistry &plugins, QString *error)
{
    // Line breaks become spaces so the message stays on one line, and the path is put before it.
    auto setError = [error, &path](QString message) {
        // The parser's own words may quote the file too.
        message.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
        if (error)
            *error = Messages::tr("%1: %2").arg(path, message);
        return false;
    };
    if (!top)
        return setError(Messages::tr("no tree to load into"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return setError(file.errorString());

    QString nestingError;
    // The depth check comes before the DOM parser, which recurses once for each level.
    if (!checkNesting(&file, &nestingError))
        return setError(nestingError.isEmpty() ? file.errorString() : nestingError);

    QDomDocument doc;
    QString parseError;
    int line = 0;
    int column = 0;
    if (!doc.setContent(&file, false, &parseError, &line, &column))
        return setError(Messages::tr("not a program file (line %1, column %2: %3)")
                            .arg(line)
                            .arg(column)
                            .arg(parseError));
    const QDomElement root = doc.documentElement();
    if (root.tagName() != QLatin1String(RootElement))
        return setError(Messages::tr("not a program file (the document is <%1>)").arg(shown(root.tagName())));
    bool versionOk = false;
    const int version = root.attribute(QStringLiteral("version")).toInt(&versionOk);
    // Versions from 1 up to the current FormatVersion are read; anything else, or a version that
    // is not a number, is refused.
    if (!versionOk || version < 1 || version > FormatVersion)
        return setError(Messages::tr("unsupported program file version \"%1\"")
                            .arg(shown(root.attribute(QStringLiteral("version")))));

    // Read everything into a scratch top first: a file that fails half-way leaves the tree as it was.
    RNode scratch;
    Reader reader(plugins);
    if (!reader.readChildren(root, &scratch, RLevelRoot))
        return setError(reader.error);
    // InsertChild takes each program away from scratch, which ends the loop. The programs are
    // appended after whatever children top already has.
    while (scratch.ChildCount() > 0)
        top->InsertChild(top->ChildCount(), scratch.Child(0));
    return true;
}

} // namespace Ro
