/*
 * Builds the model's tree from the options. AddProgram and AddArea append nodes named by their
 * position. AddItem has the plug-in add an item, then SetUp drives the plug-in's settings
 * interface in order: motion, fill, hollow, decoration, neon and text. A failed item is removed
 * again. Only the first failure message of an item is kept. Type hands the plug-in a callback that
 * sizes the text through TextFit, and the builder records the result for LastFit.
 */
#include "SceneBuilder.h"

#include "AttributeKeys.h"
#include "Counts.h"
#include "StoredValues.h"

#include <IAnimationItemSettings.h>
#include <INodePlugin.h>
#include <RAreaNode.h>
#include <RModel.h>
#include <RProgramNode.h>

namespace Attr = Ro::RNodeAnimationText::Attr;

namespace {

// What the panel's editor keeps of a typed text.
constexpr int MaximumTextLength = Ro::RNodeAnimationText::Counts::TextLength;

// The fit of the text \a text of \a s, in the family \a family, into \a node, whose motion is
// already chosen.
TextFit::Request FitRequest(Ro::RNode *node, const ItemSettings &s, const QString &text,
                            const QString &family, const IAnimationItemSettings *plugin)
{
    // The fit measures the text with line breaks removed and cut to MaximumTextLength characters.
    TextFit::Request request;
    request.plugin = plugin;
    request.text = text;
    request.text.remove(QLatin1Char('\n'));
    request.text.remove(QLatin1Char('\r'));
    request.text.truncate(MaximumTextLength);
    request.family = family;
    request.bold = s.bold;
    request.italic = s.italic;
    request.underline = s.underline;
    request.interval = s.interval;
    // The motion is read back from the node, so it must already be set. Only one of continuous or
    // effect is filled; the other keeps the request's default.
    request.area = node->Size();
    if (node->GetAttributeToInt(QLatin1String(Attr::EffectType)) ==
        Ro::RNodeAnimationText::EffectType::Continuous)
        request.continuous = node->GetAttributeToInt(QLatin1String(Attr::ContinueStyle));
    else
        request.effect = node->GetAttributeToInt(QLatin1String(Attr::AnimationEffect));
    return request;
}

} // namespace

SceneBuilder::SceneBuilder(INodePlugin *plugin, Ro::RModel *model)
    : m_plugin(plugin)
    , m_settings(IAnimationItemSettings::Of(plugin))
    , m_model(model)
{}

Ro::RNode *SceneBuilder::AddProgram()
{
    Ro::RNode *top = m_model->Top();
    auto *program = new Ro::RProgramNode;
    // Named by position, so the first program is "Program1". It is appended after the existing
    // programs.
    program->set_name(QStringLiteral("Program%1").arg(top->ChildCount() + 1));
    m_model->AddNode(top->ChildCount(), QModelIndex(), program);
    return program;
}

Ro::RNode *SceneBuilder::AddArea(Ro::RNode *program, const QRect &rect)
{
    auto *area = new Ro::RAreaNode(rect);
    area->set_name(QStringLiteral("Area%1").arg(program->ChildCount() + 1));
    // Appended as the program's last area, named "Area1", "Area2" and so on in order.
    m_model->AddNode(program->ChildCount(), m_model->IndexFromNode(program), area);
    return area;
}

Ro::RNode *SceneBuilder::AddItem(Ro::RNode *area, const ItemSettings &settings, QString *error)
{
    // Without the settings interface no item can be set up, so the plug-in is not asked to add
    // one.
    if (!m_settings) {
        *error = tr("the plug-in does not set up its items for programs (interface version %1)")
                     .arg(IAnimationItemSettings::InterfaceVersion);
        return nullptr;
    }
    QModelIndex parent = m_model->IndexFromNode(area);
    Ro::RNode *node = m_plugin->AddFile(m_model, parent, area->ChildCount());
    if (!node) {
        *error = tr("the plug-in did not add an item");
        return nullptr;
    }
    // Reset per item so a previous item's failure or fit does not carry over.
    m_error.clear();
    m_fitted = false;
    if (!SetUp(node, settings, error)) {
        // A failed item is removed, so the model never keeps a half-set item.
        m_model->RemoveNode(m_model->IndexFromNode(node));
        return nullptr;
    }
    return node;
}

bool SceneBuilder::Fail(const QString &message)
{
    // Only the first failure is kept, so later refusals in a chain do not hide its cause.
    if (m_error.isEmpty())
        m_error = message;
    return false;
}

bool SceneBuilder::Refused(bool done, const char *setting)
{
    // Returns done unchanged. A refusal is recorded under the option's name, so calls chain with
    // &&.
    return done || Fail(tr("the plug-in refused the setting %1").arg(QLatin1String(setting)));
}

bool SceneBuilder::SetUp(Ro::RNode *node, const ItemSettings &s, QString *error)
{
    // && stops at the first refusal. Motion comes first because FitRequest reads it from the node,
    // and the text is typed last.
    const bool ok = ChooseMotion(node, s) && ChooseFill(node, s) &&
                    Refused(m_settings->SetHollow(node, s.hollow), "--hollow") && ChooseDecoration(node, s) &&
                    ChooseNeon(node, s) && Type(node, s);
    // Text that is empty after trimming fails even when every setting was accepted.
    if (ok && node->GetAttribute(QLatin1String(Attr::Text)).trimmed().isEmpty())
        Fail(tr("nothing to play: the text is empty"));
    *error = m_error;
    return m_error.isEmpty();
}

bool SceneBuilder::ChooseMotion(Ro::RNode *node, const ItemSettings &s)
{
    // A continuous motion of 0 or more replaces the entrance effect. Negative speed, align and
    // hold, and non-positive play times, leave the plug-in's own values.
    if (s.continuous >= 0) {
        if (!Refused(m_settings->SetContinuousMotion(node, s.continuous), "--continuous"))
            return false;
    } else if (!Refused(m_settings->SetEntranceEffect(node, s.effect), "--effect")) {
        return false;
    }
    if (s.speedIndex >= 0 && !Refused(m_settings->SetSpeed(node, s.speedIndex), "--speed"))
        return false;
    if (s.playTimes > 0 && !Refused(m_settings->SetPlayTimes(node, s.playTimes), "--times"))
        return false;
    if (s.align >= 0 && !Refused(m_settings->SetTextAlign(node, s.align), "--align"))
        return false;
    return s.holdTenths < 0 || Refused(m_settings->SetHoldTime(node, s.holdTenths), "--hold");
}

bool SceneBuilder::ChooseFill(Ro::RNode *node, const ItemSettings &s)
{
    // Rich text under the default fill turns fill effects off. Plain text keeps the panel's
    // starting fill.
    switch (s.fill) {
    case ItemSettings::Fill::Default:
        // Rich text shows each character in its own colour: the plain fill, not the gradient the
        // panel starts with.
        return s.html.isEmpty() || Refused(m_settings->SetFillEffects(node, false), "--plain");
    case ItemSettings::Fill::Plain:
        return Refused(m_settings->SetFillEffects(node, false), "--plain");
    case ItemSettings::Fill::Gradient:
        return Refused(m_settings->SetGradientFill(node, s.gradient), "--gradient");
    case ItemSettings::Fill::Picture:
        return Refused(m_settings->SetPictureFill(node, s.picture), "--picture");
    }
    return true;
}

bool SceneBuilder::ChooseDecoration(Ro::RNode *node, const ItemSettings &s)
{
    if (s.stroke.isValid() && !Refused(m_settings->SetStroke(node, s.stroke), "--stroke"))
        return false;
    return s.shadow < 0 || Refused(m_settings->SetShadow(node, s.shadow), "--shadow");
}

bool SceneBuilder::ChooseNeon(Ro::RNode *node, const ItemSettings &s)
{
    return s.neon < 0 || Refused(m_settings->SetNeon(node, s.neon), "--neon");
}

bool SceneBuilder::Type(Ro::RNode *node, const ItemSettings &s)
{
    IAnimationItemSettings::Text text;
    text.plain = s.text;
    text.html = s.html;
    text.family = s.fontFamily;
    text.points = s.fontSize;
    text.bold = s.bold;
    text.italic = s.italic;
    text.underline = s.underline;
    text.color = s.color;
    text.interval = s.interval;
    // Text that sizes none of its characters takes the largest size that fits.
    const auto fit = [this, node, &s](const QString &plain, const QString &family) {
        // The plug-in calls this with the plain text and family it will type. The returned points
        // become the size, and m_fitted marks that a fit was made.
        m_fit = TextFit::Choose(FitRequest(node, s, plain, family, m_settings));
        m_fitted = true;
        return m_fit.points;
    };
    // Unknown family and missing panel get their own messages. Every other result is reported as
    // the --text or --html setting being refused.
    switch (m_settings->SetText(node, text, fit)) {
    case IAnimationItemSettings::TextResult::Typed:
        return true;
    case IAnimationItemSettings::TextResult::UnknownFamily:
        return Fail(tr("the panel's font box has no family '%1'").arg(s.fontFamily));
    case IAnimationItemSettings::TextResult::NoPanel:
        return Fail(tr("the plug-in has no property panel"));
    case IAnimationItemSettings::TextResult::NotAnItem:
    case IAnimationItemSettings::TextResult::UnknownSize:
        break;
    }
    return Refused(false, s.html.isEmpty() ? "--text" : "--html");
}
