/*
 * Builds a panel over a node added to its own NodeFixture, shows it, focuses its text editor, and
 * reads that node's attributes, list records and files back as strings so tests can compare
 * stores. The fixture is declared before node and panel, so it exists when the constructor's
 * initialiser asks it for the node, and it outlives the panel deleted in the destructor.
 * RemoveNode, MoveCursor and AnswerColorDialogs act on the panel or model, while Field, Widths,
 * Heights and Snapshot only read the node.
 */
#include "PanelHarness.h"

#include "AttributeKeys.h"
#include "PanelObjectNames.h"

#include <RAppConfig.h>
#include <RList.h>

#include <QTest>
#include <QTextCursor>

using namespace Ro;
using namespace Ro::RNodeAnimationText;

// With bind false the panel gets no node, so a test can write to the node through other code and
// compare with a bound panel.
PanelHarness::PanelHarness(bool bind)
    : node(fixture.AddNode(RAnimationTextClient::DefaultFontFamily()))
    , panel(new RAnimationTextClient)
{
    if (bind)
        panel->SetNode(node);
    panel->show();
    // A panel that never becomes exposed only logs a warning; the test goes on and its own checks
    // decide.
    if (!QTest::qWaitForWindowExposed(panel))
        qWarning("panel not exposed");
    Edit()->setFocus();
}

PanelHarness::~PanelHarness()
{
    // The panel is deleted here in the body, before the members are destroyed, so it goes before
    // the fixture that owns the node's tree.
    delete panel;
}

QTextEdit *PanelHarness::Edit() const
{
    return Widget<QTextEdit>(PanelObjectName::TextEdit);
}

void PanelHarness::RemoveNode()
{
    // The node is removed through the model by its index, and the pointer is cleared so that it is
    // never used after the model drops the node.
    fixture.Model().RemoveNode(fixture.Model().IndexFromNode(node));
    node = nullptr;
}

void PanelHarness::MoveCursor(int position) const
{
    QTextCursor cursor = Edit()->textCursor();
    cursor.setPosition(position);
    Edit()->setTextCursor(cursor);
}

void PanelHarness::AnswerColorDialogs(const QColor &color)
{
    // The installed picker counts each call, records the colour the dialog would start from,
    // checks that the panel is the parent, and always returns the chosen colour without showing a
    // dialog.
    panel->SetColorPicker([this, color](const QColor &initial, QWidget *parent) {
        ++colorDialogs;
        lastDialogStart = initial;
        Q_ASSERT(parent == panel);
        return color;
    });
}

QStringList PanelHarness::Field(const char *list, const char *field) const
{
    QStringList values;
    // A list the node does not have gives an empty result rather than an error.
    if (RList *records = node->GetList(QLatin1String(list))) {
        for (const RList::Item *item : records->Items())
            values << item->value(QLatin1String(field));
    }
    return values;
}

QVector<int> PanelHarness::Widths() const
{
    QVector<int> widths;
    for (const QString &value : Field(Attr::TextWidth, Attr::Field::TextWidth))
        widths << value.toInt();
    return widths;
}

QVector<int> PanelHarness::Heights() const
{
    QVector<int> heights;
    for (const QString &value : Field(Attr::TextHeight, Attr::Field::TextHeight))
        heights << value.toInt();
    return heights;
}

QMap<QString, QString> PanelHarness::Snapshot() const
{
    QMap<QString, QString> all;
    for (const QString &key : node->AttributeKeys())
        all.insert(key, node->GetAttribute(key));
    for (const QString &key : node->ListKeys()) {
        const RList *list = node->GetList(key);
        for (int i = 0; i < list->Count(); ++i) {
            const RList::Item *item = list->Items().at(i);
            for (auto it = item->cbegin(); it != item->cend(); ++it)
                all.insert(QStringLiteral("%1[%2].%3").arg(key).arg(i).arg(it.key()), it.value());
        }
        all.insert(key + QLatin1String(".count"), QString::number(list->Count()));
    }
    for (const QString &key : node->FileKeys())
        all.insert(QLatin1String("file:") + key, node->GetFirstFile(key));
    return all;
}

int PanelHarness::White()
{
    return RAppConfig::ColorToInt(QColor(Qt::white));
}
