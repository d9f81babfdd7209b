#include "PropertyPanelHost.h"

#include "ProgramDocument.h"

#include <IAnimationItemSettings.h>
#include <INodeClient.h>
#include <INodePlugin.h>
#include <RAreaNode.h>
#include <RNode.h>
#include <RProgramNode.h>

#include <QLabel>
#include <QScrollArea>

PropertyPanelHost::PropertyPanelHost(ProgramDocument &document, QWidget *parent)
    : QStackedWidget(parent)
    , document(document)
    , hint(new QLabel(this))
{
    hint->setObjectName(QStringLiteral("property_hint"));
    hint->setAlignment(Qt::AlignCenter);
    hint->setWordWrap(true);
    hint->setMargin(24);
    hint->setTextFormat(Qt::RichText);
    addWidget(hint);
    Bind(nullptr);
}

PropertyPanelHost::~PropertyPanelHost()
{
    // The panels belong to their plug-ins: unbind them and take them out before the pages go.
    for (auto it = pages.cbegin(); it != pages.cend(); ++it) {
        it.key()->SetNode(nullptr);
        if (QWidget *panel = it.value()->takeWidget()) {
            panel->hide();
            panel->setParent(nullptr);
        }
    }
}

QWidget *PropertyPanelHost::CurrentPanel() const
{
    return bound ? bound->Widget() : nullptr;
}

Ro::RNode *PropertyPanelHost::BoundNode() const
{
    return bound ? boundNode.data() : nullptr;
}

void PropertyPanelHost::Bind(Ro::RNode *node)
{
    INodePlugin *plugin = document.PluginFor(node);
    INodeClient *client = plugin ? plugin->GetClient() : nullptr;
    if (bound && bound != client)
        bound->SetNode(nullptr);
    bound = client;
    settings = IAnimationItemSettings::Of(plugin);
    boundNode = node;
    if (!client || !client->Widget()) {
        bound = nullptr;
        hint->setText(Describe(node));
        setCurrentWidget(hint);
        return;
    }
    QScrollArea *page = pages.value(client);
    if (!page) {
        // A narrow dock scrolls the panel instead of squeezing its rows.
        page = new QScrollArea(this);
        page->setFrameShape(QFrame::NoFrame);
        page->setWidgetResizable(true);
        page->setWidget(client->Widget());
        pages.insert(client, page);
        addWidget(page);
    }
    // Loading the item writes some settings back unchanged; that is no edit of the document.
    document.SetTrackingEdits(false);
    client->SetNode(node);
    ShowTextFormat();
    document.SetTrackingEdits(true);
    setCurrentWidget(page);
    emit Bound(node, client->Widget());
}

// A panel shows the format of the character before its text cursor, which stands at the start
// after loading: with the cursor at the end, the font and size boxes show the text's format at
// once, and typing goes on where the text ends.
void PropertyPanelHost::ShowTextFormat()
{
    if (settings)
        settings->ShowTextEnd(boundNode);
}

QString PropertyPanelHost::Describe(Ro::RNode *node) const
{
    const QString page = QStringLiteral("<p style='font-size:large'><b>%1</b></p><p>%2</p>");
    if (auto *area = qobject_cast<Ro::RAreaNode *>(node)) {
        const QRect r = area->Rect();
        const int count = area->ChildCount();
        const QString items = count == 1 ? tr("one item") : tr("%n items", nullptr, count);
        return page.arg(
            area->name().toHtmlEscaped(),
            tr("An area of %1 × %2 pixels at (%3, %4) holding %5; its items play one after the other.<br>"
               "Select an item to edit it, or add one with <i>Add Animation</i>.")
                .arg(r.width())
                .arg(r.height())
                .arg(r.x())
                .arg(r.y())
                .arg(items));
    }
    if (qobject_cast<Ro::RProgramNode *>(node)) {
        const int count = node->ChildCount();
        const QString areas = count == 1 ? tr("one area") : tr("%n areas", nullptr, count);
        return page.arg(
            node->name().toHtmlEscaped(),
            tr("A program with %1, shown side by side.<br><br>Select an item to edit it.").arg(areas));
    }
    if (node) {
        return page.arg(node->name().toHtmlEscaped(),
                        tr("No plug-in for items of type “%1” is loaded.").arg(node->type().toHtmlEscaped()));
    }
    return page.arg(tr("Nothing selected"), tr("Select an item in the program tree to edit it."));
}
