// Checks the plug-in's metadata against the rows it describes: the host reads the names and
// descriptions from the JSON file without loading the library, and the programs show them, so
// the file must list exactly what the effects' and neon backgrounds' tables hold. The build runs
// this before it links the module; a difference fails it, naming the list and the entry.
#include "EffectTable.h"
#include "NeonTable.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QTextStream>

#include <functional>

namespace {

using Ro::RNodeAnimationText::EffectTable;
using Ro::RNodeAnimationText::NeonTable;

QStringList Rows(int count, const std::function<const char *(int)> &text)
{
    QStringList rows;
    for (int i = 0; i < count; ++i)
        rows << QString::fromUtf8(text(i));
    return rows;
}

// Reports every entry of list \a key that differs from \a rows; true when none does.
bool Matches(const QJsonObject &metaData, const QString &key, const QStringList &rows, const QString &file,
             QTextStream &err)
{
    QStringList listed;
    for (const QJsonValue &value : metaData.value(key).toArray())
        listed << value.toString();
    bool same = true;
    for (int i = 0; i < qMax(listed.size(), rows.size()); ++i) {
        if (listed.value(i) == rows.value(i) && i < listed.size() && i < rows.size())
            continue;
        err << file << ": \"" << key << "\" entry " << i << " is \"" << listed.value(i)
            << "\"; the row says \"" << rows.value(i) << "\"\n";
        same = false;
    }
    return same;
}

} // namespace

int main(int argc, char **argv)
{
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: animtext-metadatacheck RNodeAnimationText.json\n";
        return 2;
    }
    const QString file = QString::fromLocal8Bit(argv[1]);
    QFile json(file);
    if (!json.open(QIODevice::ReadOnly)) {
        err << file << ": " << json.errorString() << "\n";
        return 2;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json.readAll(), &error);
    if (!document.isObject()) {
        err << file << ": " << error.errorString() << "\n";
        return 2;
    }
    const QJsonObject metaData = document.object();
    const auto motion = [](int style) { return EffectTable::Motion(style); };
    bool same = Matches(metaData, QStringLiteral("Effects"),
                        Rows(EffectTable::Count, EffectTable::SourceName), file, err);
    same &= Matches(metaData, QStringLiteral("EffectDescriptions"),
                    Rows(EffectTable::Count, EffectTable::Description), file, err);
    same &=
        Matches(metaData, QStringLiteral("ContinuousMotions"),
                Rows(EffectTable::MotionCount, [&](int style) { return motion(style)->name; }), file, err);
    same &= Matches(metaData, QStringLiteral("MotionDescriptions"),
                    Rows(EffectTable::MotionCount, [&](int style) { return motion(style)->description; }),
                    file, err);
    same &= Matches(metaData, QStringLiteral("NeonBackgrounds"),
                    Rows(NeonTable::Count, NeonTable::SourceName), file, err);
    return same ? 0 : 1;
}
