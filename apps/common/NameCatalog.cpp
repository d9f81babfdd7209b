/*
 * Holds the plug-in's choice names and descriptions as read from its metadata, hands them out
 * translated on demand, and turns a user's number or name into an index. Each Find* builds the
 * translated list fresh and passes it, with its own static sentences, to Find, which tries a
 * number first, then exact names, then unambiguous beginnings. Neon numbers start at 1, with 0
 * kept for no background, so FindNeon shifts Find's result by one.
 */
#include "NameCatalog.h"

#include "TranslationContexts.h"

#include <QJsonArray>

namespace {

// The plug-in's panel translates the effect and neon names under its class's context and the
// motions under its form's.
namespace Contexts = Ro::RNodeAnimationText::TranslationContexts;
// Contexts under which QCoreApplication::translate looks the names and descriptions up; they have
// to match the contexts the texts were translated under, or the source texts come back unchanged.
const char *const PanelClassContext = Contexts::PanelClass;
const char *const PanelFormContext = Contexts::PanelForm;
const char *const DescriptionContext = Contexts::Descriptions;

// A missing or non-array value gives an empty list, and items that are not strings become empty
// strings, which Translated returns as they are.
QStringList StringList(const QJsonValue &value)
{
    QStringList list;
    const QJsonArray array = value.toArray();
    for (const QJsonValue &item : array)
        list << item.toString();
    return list;
}

} // namespace

// What the lookup says about a choice of one kind, whole sentences for the translators.
struct NameCatalog::Messages
{
    const char *outOfRange; // %1 number, %2 first, %3 last
    const char *empty;
    const char *unknown;   // %1 text
    const char *ambiguous; // %1 text, %2 candidates
};

NameCatalog::NameCatalog(const QJsonObject &metaData)
    : m_effects(StringList(metaData.value(QLatin1String("Effects"))))
    , m_motions(StringList(metaData.value(QLatin1String("ContinuousMotions"))))
    , m_neon(StringList(metaData.value(QLatin1String("NeonBackgrounds"))))
    , m_effectDescriptions(StringList(metaData.value(QLatin1String("EffectDescriptions"))))
    , m_motionDescriptions(StringList(metaData.value(QLatin1String("MotionDescriptions"))))
{}

QString NameCatalog::Translated(const char *context, const QStringList &names, int index)
{
    // QStringList::value gives an empty string for an index outside the list, so a bad index
    // returns empty without reaching the translator.
    const QString name = names.value(index);
    return name.isEmpty() ? name : QCoreApplication::translate(context, name.toUtf8().constData());
}

QString NameCatalog::EffectName(int index) const
{
    return Translated(PanelClassContext, m_effects, index);
}

QString NameCatalog::MotionName(int index) const
{
    return Translated(PanelFormContext, m_motions, index);
}

QString NameCatalog::NeonName(int index) const
{
    return Translated(PanelClassContext, m_neon, index);
}

QString NameCatalog::EffectDescription(int index) const
{
    return Translated(DescriptionContext, m_effectDescriptions, index);
}

QString NameCatalog::MotionDescription(int index) const
{
    return Translated(DescriptionContext, m_motionDescriptions, index);
}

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

int NameCatalog::Find(const QStringList &names, const QStringList &translated, int first, const QString &text,
                      const Messages &messages, QString *error)
{
    // Only surrounding blanks are dropped before the number test, so " 3 " is number 3 while "3a"
    // goes on to the name lookup.
    const QString wanted = text.trimmed();
    bool isNumber = false;
    const int number = wanted.toInt(&isNumber);
    if (isNumber) {
        // Example for neon backgrounds, first 1 with 48 names: "48" gives index 47, and "49" gives
        // the error "... 49 is out of range (1..48)".
        if (number >= first && number < first + names.size())
            return number - first;
        *error = tr(messages.outOfRange).arg(number).arg(first).arg(first + names.size() - 1);
        return -1;
    }
    const QString key = Normalized(wanted);
    // Text without letters or digits, such as "--", normalizes to nothing and would otherwise
    // match every name as a beginning.
    if (key.isEmpty()) {
        *error = tr(messages.empty);
        return -1;
    }
    // The stored names come first, so that what picks a choice in English picks it in every language.
    const QStringList *const lists[] = {&names, &translated};
    for (const QStringList *list : lists) {
        for (int i = 0; i < list->size(); ++i) {
            if (Normalized(list->at(i)) == key)
                return i;
        }
    }
    // Beginnings are tried list by list: several stored names starting with the key make it
    // ambiguous even when only one translated name would match, and the translated list is tried
    // only when no stored name begins that way.
    for (const QStringList *list : lists) {
        QStringList candidates;
        int found = -1;
        for (int i = 0; i < list->size(); ++i) {
            if (Normalized(list->at(i)).startsWith(key)) {
                candidates << list->at(i);
                found = i;
            }
        }
        if (candidates.size() == 1)
            return found;
        if (!candidates.isEmpty()) {
            *error = tr(messages.ambiguous).arg(wanted, candidates.join(QLatin1String(", ")));
            return -1;
        }
    }
    *error = tr(messages.unknown).arg(wanted);
    return -1;
}

int NameCatalog::FindEffect(const QString &text, QString *error) const
{
    // QT_TR_NOOP only marks the sentences for the translators; Find passes them to tr() when it
    // reports, so the error follows the current language.
    static const Messages messages = {QT_TR_NOOP("effect %1 is out of range (%2..%3)"),
                                      QT_TR_NOOP("empty effect name"), QT_TR_NOOP("unknown effect '%1'"),
                                      QT_TR_NOOP("ambiguous effect '%1': %2")};
    // Rebuilt on every call, so the lookup uses whatever language is current at that moment.
    QStringList translated;
    for (int i = 0; i < m_effects.size(); ++i)
        translated << EffectName(i);
    return Find(m_effects, translated, 0, text, messages, error);
}

int NameCatalog::FindMotion(const QString &text, QString *error) const
{
    static const Messages messages = {QT_TR_NOOP("continuous motion %1 is out of range (%2..%3)"),
                                      QT_TR_NOOP("empty continuous motion name"),
                                      QT_TR_NOOP("unknown continuous motion '%1'"),
                                      QT_TR_NOOP("ambiguous continuous motion '%1': %2")};
    QStringList translated;
    for (int i = 0; i < m_motions.size(); ++i)
        translated << MotionName(i);
    return Find(m_motions, translated, 0, text, messages, error);
}

int NameCatalog::FindNeon(const QString &text, QString *error) const
{
    static const Messages messages = {
        QT_TR_NOOP("neon background %1 is out of range (%2..%3)"), QT_TR_NOOP("empty neon background name"),
        QT_TR_NOOP("unknown neon background '%1'"), QT_TR_NOOP("ambiguous neon background '%1': %2")};
    const QString key = Normalized(text);
    // "Off" and "None" match in any case and spacing after normalizing, while "0" has to be
    // exactly that after trimming; "00" therefore reaches Find and is out of range.
    if (key == QLatin1String("off") || key == QLatin1String("none") || text.trimmed() == QLatin1String("0"))
        return 0;
    QStringList translated;
    for (int i = 0; i < m_neon.size(); ++i)
        translated << NeonName(i);
    const int index = Find(m_neon, translated, 1, text, messages, error);
    // Find counts from 0 in the list; the neon number is one higher.
    return index < 0 ? -1 : index + 1;
}
