#pragma once

#include "NodeFixture.h"
#include "RAnimationTextClient.h"

#include <QColor>
#include <QMap>
#include <QStringList>
#include <QTextEdit>
#include <QVector>

// A panel bound to a fresh node of a program tree, shown on the offscreen screen, with readers for
// the node's records.
class PanelHarness
{
    TestSupport::NodeFixture fixture;

public:
    explicit PanelHarness(bool bind = true);
    ~PanelHarness();

    Ro::RNodeAnimationText::RAnimationTextNode *node = nullptr;
    Ro::RNodeAnimationText::RAnimationTextClient *panel = nullptr;

    template<typename T>
    T *Widget(const char *name) const
    {
        return panel->findChild<T *>(QLatin1String(name));
    }
    QTextEdit *Edit() const;
    /// Deletes the node as the editor does when the user removes the item.
    void RemoveNode();
    /// Places the editor's cursor at \a position without a selection.
    void MoveCursor(int position) const;
    /// Answers the colour dialogs with \a color and counts the dialogs opened.
    void AnswerColorDialogs(const QColor &color);
    int colorDialogs = 0;
    QColor lastDialogStart;

    /// The values of \a field in every item of the node's list \a list.
    QStringList Field(const char *list, const char *field) const;
    QVector<int> Widths() const;
    QVector<int> Heights() const;
    /// Every attribute, list record and file entry of the node, for comparisons.
    QMap<QString, QString> Snapshot() const;

    static int White();
};
