#pragma once

#include <QCoreApplication>

#include "ItemSettings.h"

#include "TextFit.h"

#include <QRect>
#include <QString>

class IAnimationItemSettings;
class INodePlugin;
namespace Ro {
class RModel;
class RNode;
} // namespace Ro

// Builds a program tree the way a user builds it in the editor: programs, areas of a size, and
// Animation items added through the plug-in and set up through its settings interface, which
// stores what the property panel stores for the same choices (the text is typed into the panel's
// editor).
class SceneBuilder
{
    Q_DECLARE_TR_FUNCTIONS(SceneBuilder)

public:
    SceneBuilder(INodePlugin *plugin, Ro::RModel *model);

    Ro::RNode *AddProgram();
    Ro::RNode *AddArea(Ro::RNode *program, const QRect &rect);
    /// Appends an item to \a area and sets it up; null with the reason in \a error. Plain text
    /// without a size takes the size TextFit chooses.
    Ro::RNode *AddItem(Ro::RNode *area, const ItemSettings &settings, QString *error);
    /// Whether the last item added took a chosen size, and which.
    bool LastItemFitted() const { return m_fitted; }
    const TextFit::Result &LastFit() const { return m_fit; }

private:
    bool SetUp(Ro::RNode *node, const ItemSettings &s, QString *error);
    bool ChooseMotion(Ro::RNode *node, const ItemSettings &s);
    bool ChooseFill(Ro::RNode *node, const ItemSettings &s);
    /// The stroke and the shadow.
    bool ChooseDecoration(Ro::RNode *node, const ItemSettings &s);
    bool ChooseNeon(Ro::RNode *node, const ItemSettings &s);
    bool Type(Ro::RNode *node, const ItemSettings &s);

    /// \a done, or fails naming the \a setting the plug-in refused by its option.
    bool Refused(bool done, const char *setting);
    bool Fail(const QString &message);

    INodePlugin *m_plugin;
    IAnimationItemSettings *m_settings;
    Ro::RModel *m_model;
    QString m_error;
    bool m_fitted = false;
    TextFit::Result m_fit;
};
