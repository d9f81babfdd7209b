#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

// The display names of a content plug-in's choices (entrance effects, continuous motions, neon
// backgrounds) and what the viewer sees of each effect and motion, read from the metadata the
// plug-in carries in its library, and the lookup of a user's choice by number or by name. The
// renderer and the editor show the same texts from here.
class NameCatalog
{
public:
    NameCatalog() = default;
    /// Reads the lists "Effects", "ContinuousMotions", "NeonBackgrounds", "EffectDescriptions" and
    /// "MotionDescriptions" of \a metaData.
    explicit NameCatalog(const QJsonObject &metaData);

    const QStringList &Effects() const { return m_effects; }
    const QStringList &Motions() const { return m_motions; }
    const QStringList &NeonBackgrounds() const { return m_neon; }
    /// One line on what the viewer sees of entrance effect \a index, or of continuous motion
    /// \a index; empty when the plug-in gives none.
    QString EffectDescription(int index) const { return m_effectDescriptions.value(index); }
    QString MotionDescription(int index) const { return m_motionDescriptions.value(index); }

    /// Effect index 0..29 from its number or name; -1 with the reason in \a error.
    int FindEffect(const QString &text, QString *error) const;
    /// Continuous motion index 0..3 from its number or name ("left" is "Left Shift"); -1 otherwise.
    int FindMotion(const QString &text, QString *error) const;
    /// Neon number 1..48 from its number or name, 0 for "off", "none" or "0"; -1 otherwise.
    int FindNeon(const QString &text, QString *error) const;

    /// Lower-case letters and digits only: "A 45-degree angle" and "a45degreeangle" are one name.
    static QString Normalized(const QString &name);

private:
    /// Index into \a names of a number from \a first or of a name (exact, else an unambiguous
    /// beginning); -1 with the reason in \a error.
    static int Find(const QStringList &names, int first, const QString &text, const QString &what,
                    QString *error);

    QStringList m_effects;
    QStringList m_motions;
    QStringList m_neon;
    QStringList m_effectDescriptions;
    QStringList m_motionDescriptions;
};
