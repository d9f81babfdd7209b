#include "NameCatalog.h"

#include <QJsonArray>

#include <iterator>

namespace {

// The plug-in's panel translates the effect and neon names under its class's context and the
// motions under its form's.
const char *const PanelClassContext = "Ro::RNodeAnimationText::RAnimationTextClient";
const char *const PanelFormContext = "animationtext_client";
const char *const DescriptionContext = "NameCatalog";

// The plug-in's descriptions as lupdate extracts them; a suite checks them against its metadata.
const char *const EffectDescriptionTexts[] = {
    QT_TRANSLATE_NOOP("NameCatalog", "Letters enter one by one at the right edge and slide left into place."),
    QT_TRANSLATE_NOOP("NameCatalog", "Letters enter one by one at the left edge, last letter first, and "
                                     "slide right into place; the text ends at the right edge."),
    QT_TRANSLATE_NOOP("NameCatalog",
                      "Letters rise one by one from below the bottom edge into place, left to right."),
    QT_TRANSLATE_NOOP("NameCatalog", "Letters drop one by one from the top edge into place, left to right."),
    QT_TRANSLATE_NOOP("NameCatalog", "Letters appear one by one from left to right, as if typed."),
    QT_TRANSLATE_NOOP("NameCatalog",
                      "The whole line bobs up and down on a wave that runs along it from left to right."),
    QT_TRANSLATE_NOOP("NameCatalog", "All letters sway left and right together, leaning as they swing."),
    QT_TRANSLATE_NOOP("NameCatalog", "All letters pulse larger and back twice, growing up and to the right."),
    QT_TRANSLATE_NOOP("NameCatalog", "All letters jitter in place for a moment, then stand still."),
    QT_TRANSLATE_NOOP("NameCatalog", "Letters grow one by one from nothing to full size, left to right."),
    QT_TRANSLATE_NOOP("NameCatalog",
                      "Letters appear one by one at double size and shrink into place, left to right."),
    QT_TRANSLATE_NOOP("NameCatalog", "All letters spin one full turn clockwise about their centres."),
    QT_TRANSLATE_NOOP("NameCatalog", "The line rolls in from the right edge and moves left into place, its "
                                     "letters turning anticlockwise."),
    QT_TRANSLATE_NOOP("NameCatalog",
                      "All letters swing one full turn clockwise about the middle of their baseline."),
    QT_TRANSLATE_NOOP("NameCatalog", "Letters flip over their baseline from upside down to upright, one "
                                     "after another from left to right."),
    QT_TRANSLATE_NOOP("NameCatalog", "Letters stretch upwards from their baseline and shrink back, in a "
                                     "ripple running along the line from left to right."),
    QT_TRANSLATE_NOOP("NameCatalog",
                      "Letters drop one after another from the top edge and land in place, left to right."),
    QT_TRANSLATE_NOOP(
        "NameCatalog",
        "Letters fall tilted from the top edge one after another, bounce once and land upright."),
    QT_TRANSLATE_NOOP("NameCatalog", "Letters fly in one after another from the top right corner, down and "
                                     "left into place, widening as they go."),
    QT_TRANSLATE_NOOP("NameCatalog",
                      "Letters appear one by one from left to right, each squashed flat by a hopping frog."),
    QT_TRANSLATE_NOOP(
        "NameCatalog",
        "The whole line shows while a frog hops along it from left to right, squashing each letter in turn."),
    QT_TRANSLATE_NOOP("NameCatalog",
                      "All letters widen together from nothing to full width, growing to the right."),
    QT_TRANSLATE_NOOP(
        "NameCatalog",
        "Letters slide in one after another from the top right corner, down and left into place."),
    QT_TRANSLATE_NOOP("NameCatalog", "Letters climb in steps from the bottom edge upwards and drop back, "
                                     "each a step ahead of the letter before it, then stand still."),
    QT_TRANSLATE_NOOP(
        "NameCatalog",
        "Letters grow in pairs from both ends of the line towards the middle; this plays twice."),
    QT_TRANSLATE_NOOP(
        "NameCatalog",
        "The line turns once about an upright axis through its middle, reading backwards halfway round."),
    QT_TRANSLATE_NOOP(
        "NameCatalog",
        "Letters gather in from a wide spread towards the middle, each folding flat and opening again."),
    QT_TRANSLATE_NOOP(
        "NameCatalog",
        "Letters gather in from a wide spread towards the middle, each spinning one turn anticlockwise."),
    QT_TRANSLATE_NOOP(
        "NameCatalog",
        "The whole line grows from nothing about its middle and pulses three times before it stands still."),
    QT_TRANSLATE_NOOP("NameCatalog", "All letters rock from side to side on their bottom corners."),
};
const char *const MotionDescriptionTexts[] = {
    QT_TRANSLATE_NOOP("NameCatalog",
                      "The text scrolls from right to left without end, entering at the right edge."),
    QT_TRANSLATE_NOOP("NameCatalog",
                      "The text scrolls from left to right without end, entering at the left edge."),
    QT_TRANSLATE_NOOP(
        "NameCatalog",
        "The letters, stacked in one column, scroll upwards without end, entering at the bottom edge."),
    QT_TRANSLATE_NOOP(
        "NameCatalog",
        "The letters, stacked in one column, scroll downwards without end, entering at the top edge."),
};

QStringList StringList(const QJsonValue &value)
{
    QStringList list;
    const QJsonArray array = value.toArray();
    for (const QJsonValue &item : array)
        list << item.toString();
    return list;
}

template<std::size_t N>
QStringList Texts(const char *const (&texts)[N])
{
    return QStringList(std::begin(texts), std::end(texts));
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

QStringList NameCatalog::TranslatedEffectDescriptions()
{
    return Texts(EffectDescriptionTexts);
}

QStringList NameCatalog::TranslatedMotionDescriptions()
{
    return Texts(MotionDescriptionTexts);
}

QString NameCatalog::Translated(const char *context, const QStringList &names, int index)
{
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
    const QString wanted = text.trimmed();
    bool isNumber = false;
    const int number = wanted.toInt(&isNumber);
    if (isNumber) {
        if (number >= first && number < first + names.size())
            return number - first;
        *error = tr(messages.outOfRange).arg(number).arg(first).arg(first + names.size() - 1);
        return -1;
    }
    const QString key = Normalized(wanted);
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
    static const Messages messages = {QT_TR_NOOP("effect %1 is out of range (%2..%3)"),
                                      QT_TR_NOOP("empty effect name"), QT_TR_NOOP("unknown effect '%1'"),
                                      QT_TR_NOOP("ambiguous effect '%1': %2")};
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
    if (key == QLatin1String("off") || key == QLatin1String("none") || text.trimmed() == QLatin1String("0"))
        return 0;
    QStringList translated;
    for (int i = 0; i < m_neon.size(); ++i)
        translated << NeonName(i);
    const int index = Find(m_neon, translated, 1, text, messages, error);
    return index < 0 ? -1 : index + 1;
}
