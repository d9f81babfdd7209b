/*
 * Gives the fuzz targets a shared environment and a way to seed a node from text.
 * EnsureApplication must run before any node is built, since it sets the offscreen platform before
 * the one application is constructed. Each input then writes its bytes with WriteScratchFile or
 * feeds them to ApplyAttributeText, which parses the text line by line and fills the node's
 * attributes and lists. FinishInput ends the input, and Fail aborts the whole process on a
 * finding.
 */
#include "FuzzSupport.h"

#include "AttributeKeys.h"
#include "RAnimationTextNode.h"

#include <RList.h>

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace FuzzSupport {

namespace {

namespace Attr = Ro::RNodeAnimationText::Attr;

constexpr int LargestSide = 256; // keeps a tick cheap, so that a run reaches many inputs
// Upper bound for "!ticks"; longer inputs are clamped to it, not skipped.
constexpr int MostTicks = 400;

// Reads a decimal number, ignoring whitespace around it, and clamps it to low..high; text that is
// not a number yields the fallback. Example: with 0..400, "500" gives 400, and "x" gives the
// fallback.
int Bounded(const QByteArray &text, int low, int high, int fallback)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? qBound(low, value, high) : fallback;
}

void SetList(Ro::RNodeAnimationText::RAnimationTextNode *node, const QString &key, const QString &field,
             const QList<QByteArray> &values)
{
    Ro::RList *list = node->GetList(key);
    if (!list) {
        list = new Ro::RList(key);
        node->SetList(key, list);
    }
    // The list only ever grows: if it already holds more records than there are values, the extra
    // records keep their old fields.
    while (list->Count() < values.size())
        list->AddItem();
    for (int i = 0; i < values.size(); ++i)
        list->items()->at(i)->insert(field, QString::fromUtf8(values.at(i)));
}

} // namespace

void Fail(const char *what, const QString &detail)
{
    std::fprintf(stderr, "fuzz finding: %s %s\n", what, detail.toLocal8Bit().constData());
    std::abort();
}

void EnsureApplication()
{
    if (QCoreApplication::instance())
        return;
    // Must be set before the application is constructed, because the platform is chosen then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's messages about the damaged inputs are expected by the thousand.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type == QtFatalMsg)
            Fail("Qt fatal message:", message);
    });
    // These are static because the application keeps argc and argv for its whole life.
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    new QGuiApplication(argc, argv); // lives as long as the process; the core needs no widgets
}

void FinishInput()
{
    // Deferred deletions are delivered first and on their own, before the general event processing
    // that follows.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

QString ScratchDirectory()
{
    static QTemporaryDir directory;
    return directory.path();
}

QString WriteScratchFile(const QString &name, const uint8_t *data, size_t size)
{
    const QString path = ScratchDirectory() + QLatin1Char('/') + name;
    QFile file(path);
    // Truncate stops a shorter input from keeping the tail of the previous one, since every input
    // reuses the same name. An empty input writes zero bytes, which counts as success.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
        Fail("cannot write the scratch file", path);
    return path;
}

PlaySettings ApplyAttributeText(Ro::RNodeAnimationText::RAnimationTextNode *node, const QByteArray &text)
{
    PlaySettings settings;
    for (const QByteArray &line : text.split('\n')) {
        const int equals = line.indexOf('=');
        // Skips comments, lines with no '=', lines starting with '=', and one-character keys.
        if (line.startsWith('#') || equals <= 1)
            continue;
        const QByteArray key = line.left(equals);
        const QByteArray value = line.mid(equals + 1);
        if (key == "!area") {
            const QList<QByteArray> sides = value.split('x');
            // "300x0" becomes 256x1. Any other number of 'x' parts leaves the area as it was.
            if (sides.size() == 2)
                settings.area =
                    QSize(Bounded(sides.at(0), 1, LargestSide, 64), Bounded(sides.at(1), 1, LargestSide, 16));
        } else if (key == "!ticks") {
            // The fallback is the current value, so an unreadable "!ticks" keeps the default or an
            // earlier line's value; a later valid line wins.
            settings.ticks = Bounded(value, 0, MostTicks, settings.ticks);
        } else if (key.startsWith('@')) {
            const QList<QByteArray> values = value.split(',');
            const QByteArray list = key.mid(1);
            const QByteArray attributePrefix = QByteArray(Attr::TextAttribute) + '.';
            if (list == Attr::TextWidth)
                SetList(node, QLatin1String(Attr::TextWidth), QLatin1String(Attr::Field::TextWidth), values);
            else if (list == Attr::TextHeight)
                SetList(node, QLatin1String(Attr::TextHeight), QLatin1String(Attr::Field::TextHeight),
                        values);
            else if (list.startsWith(attributePrefix))
                SetList(node, QLatin1String(Attr::TextAttribute),
                        QString::fromUtf8(list.mid(attributePrefix.size())), values);
        } else if (!key.startsWith('!')) {
            // Any key not taken above and not starting with '!' becomes an attribute; unknown '!'
            // keys are ignored.
            node->SetAttribute(QString::fromUtf8(key), QString::fromUtf8(value), false);
        }
    }
    return settings;
}

} // namespace FuzzSupport
