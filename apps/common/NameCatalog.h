#pragma once

#include <QCoreApplication>
#include <QJsonObject>
#include <QString>
#include <QStringList>

// The names of a content plug-in's choices (entrance effects, continuous motions, neon
// backgrounds) and what the viewer sees of each effect and motion, read from the metadata the
// plug-in carries in its library, and the lookup of a user's choice by number or by name. The
// renderer and the editor show the same texts from here, in the current language: the names as
// the plug-in's panel translates them, the descriptions from the programs' catalogue. The stored
// names stay what programs keep and what the lookup takes in any language.
class NameCatalog
{
    Q_DECLARE_TR_FUNCTIONS(NameCatalog)

public:
    NameCatalog() = default;
    /// Reads the lists "Effects", "ContinuousMotions", "NeonBackgrounds", "EffectDescriptions" and
    /// "MotionDescriptions" of \a metaData.
    explicit NameCatalog(const QJsonObject &metaData);

    /// The stored names, in index order.
    const QStringList &Effects() const { return m_effects; }
    const QStringList &Motions() const { return m_motions; }
    const QStringList &NeonBackgrounds() const { return m_neon; }
    /// The name of entrance effect, continuous motion or neon background \a index (0-based) in the
    /// current language; empty outside the list.
    QString EffectName(int index) const;
    QString MotionName(int index) const;
    QString NeonName(int index) const;
    /// One line on what the viewer sees of entrance effect \a index, or of continuous motion
    /// \a index, in the current language; empty when the plug-in gives none.
    QString EffectDescription(int index) const;
    QString MotionDescription(int index) const;

    /// Effect index 0..29 from its number or name; -1 with the reason in \a error.
    int FindEffect(const QString &text, QString *error) const;
    /// Continuous motion index 0..3 from its number or name ("left" is "Left Shift"); -1 otherwise.
    int FindMotion(const QString &text, QString *error) const;
    /// Neon number 1..48 from its number or name, 0 for "off", "none" or "0"; -1 otherwise.
    int FindNeon(const QString &text, QString *error) const;

    /// Lower-case letters and digits only: "A 45-degree angle" and "a45degreeangle" are one name.
    static QString Normalized(const QString &name);

private:
    struct Messages;
    /// Index into \a names of a number from \a first or of a name: a stored name (exact, else an
    /// unambiguous beginning), else a name of \a translated the same way; -1 with the reason in
    /// \a error.
    static int Find(const QStringList &names, const QStringList &translated, int first, const QString &text,
                    const Messages &messages, QString *error);
    static QString Translated(const char *context, const QStringList &names, int index);

    QStringList m_effects;
    QStringList m_motions;
    QStringList m_neon;
    QStringList m_effectDescriptions;
    QStringList m_motionDescriptions;
};
