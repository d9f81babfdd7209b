#include "apps/editor/PropertyPanelHost.h"

#include "apps/editor/ProgramDocument.h"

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

void PropertyPanelHost::Bind(Ro::RNode *node)
{
    INodePlugin *plugin = document.PluginFor(node);
    INodeClient *client = plugin ? plugin->GetClient() : nullptr;
    if (bound && bound != client)
        bound->SetNode(nullptr);
    bound = client;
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
    document.SetTrackingEdits(true);
    setCurrentWidget(page);
}

QString PropertyPanelHost::Describe(Ro::RNode *node) const
{
    const QString head = QStringLiteral("<p style='font-size:large'><b>%1</b></p><p>%2</p>");
    if (auto *area = qobject_cast<Ro::RAreaNode *>(node)) {
        const QRect r = area->Rect();
        return head.arg(area->name().toHtmlEscaped(),
                        tr("An area of %1 × %2 pixels at (%3, %4) holding %n item(s).<br>"
                           "Select an item to edit it, or add one with <i>Add Animation</i>.",
                           nullptr, area->ChildCount())
                            .arg(r.width())
                            .arg(r.height())
                            .arg(r.x())
                            .arg(r.y()));
    }
    if (qobject_cast<Ro::RProgramNode *>(node)) {
        return head.arg(node->name().toHtmlEscaped(),
                        tr("A program with %n area(s). Its areas play side by side.<br>"
                           "Select an item to edit it.",
                           nullptr, node->ChildCount()));
    }
    if (node) {
        return head.arg(node->name().toHtmlEscaped(),
                        tr("No plug-in for items of type “%1” is loaded.").arg(node->type().toHtmlEscaped()));
    }
    return head.arg(tr("Nothing selected"), tr("Select an item in the program tree to edit it."));
}
