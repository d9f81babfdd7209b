#include "TextAutoFit.h"

#include "PropertyPanelHost.h"

#include "AttributeKeys.h"
#include "StoredValues.h"

#include <IAnimationItemSettings.h>
#include <RList.h>
#include <RNode.h>

namespace Attr = Ro::RNodeAnimationText::Attr;

TextAutoFit::TextAutoFit(PropertyPanelHost &host, QObject *parent)
    : QObject(parent)
    , host(host)
{}

TextAutoFit::~TextAutoFit() = default;

void TextAutoFit::Adopt(Ro::RNode *item)
{
    if (item && !IsFitting(item))
        items << QPointer<Ro::RNode>(item);
}

bool TextAutoFit::IsFitting(Ro::RNode *item) const
{
    return item && items.contains(QPointer<Ro::RNode>(item));
}

void TextAutoFit::Release(Ro::RNode *item)
{
    items.removeAll(QPointer<Ro::RNode>(item));
    items.removeAll(QPointer<Ro::RNode>());
}

// A size the user picks ends the fitting of the item shown; the panel's own changes do not. The
// plug-in keeps one handler for its panel, which it may have made anew since: told again each time.
void TextAutoFit::WatchSizePicks(IAnimationItemSettings *settings)
{
    if (!settings)
        return;
    const QPointer<TextAutoFit> self(this);
    settings->OnSizePicked([self](Ro::RNode *) {
        if (self)
            self->Release(self->host.BoundNode());
    });
}

TextFit::Request TextAutoFit::RequestFor(Ro::RNode *item, const IAnimationItemSettings *plugin)
{
    TextFit::Request request;
    request.plugin = plugin;
    request.text = item->GetAttribute(QLatin1String(Attr::Text));
    request.area = item->Size();
    request.interval = item->GetAttributeToInt(QLatin1String(Attr::IntervalSpace));
    if (item->GetAttributeToInt(QLatin1String(Attr::EffectType)) ==
        Ro::RNodeAnimationText::EffectType::Continuous)
        request.continuous = item->GetAttributeToInt(QLatin1String(Attr::ContinueStyle));
    else
        request.effect = item->GetAttributeToInt(QLatin1String(Attr::AnimationEffect));
    // The font of the first character stands for the whole text; a character without a family of
    // its own shows in the default font, which TextFit takes for an empty family.
    const Ro::RList *records = item->GetList(QLatin1String(Attr::TextAttribute));
    if (records && records->Count() > 0) {
        const Ro::RList::Item &first = *records->Items().constFirst();
        request.family = first.value(QLatin1String(Attr::Field::FontName));
        request.bold = first.value(QLatin1String(Attr::Field::Bold)) == QLatin1String("1");
        request.italic = first.value(QLatin1String(Attr::Field::Italic)) == QLatin1String("1");
        request.underline = first.value(QLatin1String(Attr::Field::Underline)) == QLatin1String("1");
    }
    return request;
}

bool TextAutoFit::Refit(Ro::RNode *item)
{
    IAnimationItemSettings *settings = host.CurrentSettings();
    WatchSizePicks(settings);
    if (!settings || !IsFitting(item) || host.BoundNode() != item)
        return false;
    const TextFit::Request request = RequestFor(item, settings);
    if (request.text.isEmpty())
        return false;

    const Ro::RList *records = item->GetList(QLatin1String(Attr::TextAttribute));
    if (!records)
        return false;
    fit = TextFit::Choose(request);
    bool uniform = true;
    const QString wanted = QString::number(fit.points);
    for (const Ro::RList::Item *record : records->Items())
        uniform = uniform && record->value(QLatin1String(Attr::Field::FontSize)) == wanted;
    if (uniform)
        return false;

    // The whole text takes the size; the user's cursor and selection stay where they were.
    return settings->SetPointSize(item, fit.points);
}
