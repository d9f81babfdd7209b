#include "NameCatalog.h"

#include <QJsonArray>

namespace {

QStringList StringList(const QJsonValue &value)
{
    QStringList list;
    const QJsonArray array = value.toArray();
    for (const QJsonValue &item : array)
        list << item.toString();
    return list;
}

} // namespace

NameCatalog::NameCatalog(const QJsonObject &metaData)
    : m_effects(StringList(metaData.value(QLatin1String("Effects"))))
    , m_motions(StringList(metaData.value(QLatin1String("ContinuousMotions"))))
    , m_neon(StringList(metaData.value(QLatin1String("NeonBackgrounds"))))
    , m_effectDescriptions(StringList(metaData.value(QLatin1String("EffectDescriptions"))))
    , m_motionDescriptions(StringList(metaData.value(QLatin1String("MotionDescriptions"))))
{}

QString NameCatalog::Normalized(const QString &name)
{
    QString result;
    result.reserve(name.size());
    for (const QChar c : name) {
        if (c.isLetterOrNumber())
            result += c.toLower();
    }
    return result;
}

int NameCatalog::Find(const QStringList &names, int first, const QString &text, const QString &what,
                      QString *error)
{
    const QString wanted = text.trimmed();
    bool isNumber = false;
    const int number = wanted.toInt(&isNumber);
    if (isNumber) {
        if (number >= first && number < first + names.size())
            return number - first;
        *error = QStringLiteral("%1 %2 is out of range (%3..%4)")
                     .arg(what)
                     .arg(number)
                     .arg(first)
                     .arg(first + names.size() - 1);
        return -1;
    }
    const QString key = Normalized(wanted);
    if (key.isEmpty()) {
        *error = QStringLiteral("empty %1 name").arg(what);
        return -1;
    }
    QList<int> beginnings;
    for (int i = 0; i < names.size(); ++i) {
        const QString name = Normalized(names.at(i));
        if (name == key)
            return i;
        if (name.startsWith(key))
            beginnings << i;
    }
    if (beginnings.size() == 1)
        return beginnings.first();
    if (beginnings.isEmpty()) {
        *error = QStringLiteral("unknown %1 '%2'").arg(what, wanted);
    } else {
        QStringList candidates;
        for (int i : qAsConst(beginnings))
            candidates << names.at(i);
        *error =
            QStringLiteral("ambiguous %1 '%2': %3").arg(what, wanted, candidates.join(QLatin1String(", ")));
    }
    return -1;
}

int NameCatalog::FindEffect(const QString &text, QString *error) const
{
    return Find(m_effects, 0, text, QStringLiteral("effect"), error);
}

int NameCatalog::FindMotion(const QString &text, QString *error) const
{
    return Find(m_motions, 0, text, QStringLiteral("continuous motion"), error);
}

int NameCatalog::FindNeon(const QString &text, QString *error) const
{
    const QString key = Normalized(text);
    if (key == QLatin1String("off") || key == QLatin1String("none") || text.trimmed() == QLatin1String("0"))
        return 0;
    const int index = Find(m_neon, 1, text, QStringLiteral("neon background"), error);
    return index < 0 ? -1 : index + 1;
}
