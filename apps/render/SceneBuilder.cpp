#include "SceneBuilder.h"

#include "AttributeKeys.h"
#include "Counts.h"
#include "PanelObjectNames.h"
#include "StoredValues.h"

#include <INodeClient.h>
#include <INodePlugin.h>
#include <RAppConfig.h>
#include <RAreaNode.h>
#include <RModel.h>
#include <RNeonNodeBase.h>
#include <RProgramNode.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

namespace Attr = Ro::RNodeAnimationText::Attr;
namespace PanelObjectName = Ro::RNodeAnimationText::PanelObjectName;

namespace {

constexpr int SmallestPointSize = TextFit::MinimumPoints; // the panel's size list starts there
// What the panel's editor keeps of a typed text.
constexpr int MaximumTextLength = Ro::RNodeAnimationText::Counts::TextLength;

// The fit of the text \a text of \a s, in the family \a family, into \a node, whose motion is
// already chosen.
TextFit::Request FitRequest(Ro::RNode *node, const ItemSettings &s, const QString &text,
                            const QString &family)
{
    TextFit::Request request;
    request.text = text;
    request.text.remove(QLatin1Char('\n'));
    request.text.remove(QLatin1Char('\r'));
    request.text.truncate(MaximumTextLength);
    request.family = family;
    request.bold = s.bold;
    request.italic = s.italic;
    request.underline = s.underline;
    request.interval = s.interval;
    request.area = node->Size();
    if (node->GetAttributeToInt(QLatin1String(Attr::EffectType)) ==
        Ro::RNodeAnimationText::EffectType::Continuous)
        request.continuous = node->GetAttributeToInt(QLatin1String(Attr::ContinueStyle));
    else
        request.effect = node->GetAttributeToInt(QLatin1String(Attr::AnimationEffect));
    return request;
}

// Whether some character of \a document has a size of its own, in points or pixels.
bool HasSizedText(const QTextDocument *document)
{
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.hasProperty(QTextFormat::FontPointSize) ||
                format.hasProperty(QTextFormat::FontPixelSize))
                return true;
        }
    }
    return false;
}

} // namespace

SceneBuilder::SceneBuilder(INodePlugin *plugin, Ro::RModel *model)
    : m_plugin(plugin)
    , m_model(model)
{}

Ro::RNode *SceneBuilder::AddProgram()
{
    Ro::RNode *top = m_model->Top();
    auto *program = new Ro::RProgramNode;
    program->set_name(QStringLiteral("Program%1").arg(top->ChildCount() + 1));
    m_model->AddNode(top->ChildCount(), QModelIndex(), program);
    return program;
}

Ro::RNode *SceneBuilder::AddArea(Ro::RNode *program, const QRect &rect)
{
    auto *area = new Ro::RAreaNode(rect);
    area->set_name(QStringLiteral("Area%1").arg(program->ChildCount() + 1));
    m_model->AddNode(program->ChildCount(), m_model->IndexFromNode(program), area);
    return area;
}

Ro::RNode *SceneBuilder::AddItem(Ro::RNode *area, const ItemSettings &settings, QString *error)
{
    QModelIndex parent = m_model->IndexFromNode(area);
    Ro::RNode *node = m_plugin->AddFile(m_model, parent, area->ChildCount());
    if (!node) {
        *error = tr("the plug-in did not add an item");
        return nullptr;
    }
    m_error.clear();
    m_fitted = false;
    if (!SetUp(node, settings, error)) {
        m_model->RemoveNode(m_model->IndexFromNode(node));
        return nullptr;
    }
    return node;
}

bool SceneBuilder::Fail(const QString &message)
{
    if (m_error.isEmpty())
        m_error = message;
    return false;
}

template<typename T>
T *SceneBuilder::Control(const char *name)
{
    T *control = m_panel ? m_panel->findChild<T *>(QLatin1String(name)) : nullptr;
    if (!control)
        Fail(tr("the plug-in's panel has no control \"%1\"").arg(QLatin1String(name)));
    return control;
}

// Clicks a check box or radio button when it is not already as wanted, as a user does.
bool SceneBuilder::Check(const char *name, bool on)
{
    auto *button = Control<QAbstractButton>(name);
    if (!button)
        return false;
    if (button->isChecked() != on)
        button->click();
    if (button->isChecked() != on)
        return Fail((on ? tr("the panel's \"%1\" cannot be switched on")
                        : tr("the panel's \"%1\" cannot be switched off"))
                        .arg(QLatin1String(name)));
    return true;
}

bool SceneBuilder::Select(const char *name, int index)
{
    auto *box = Control<QComboBox>(name);
    if (!box)
        return false;
    box->setCurrentIndex(index);
    if (box->currentIndex() != index)
        return Fail(tr("the panel's \"%1\" has no item %2").arg(QLatin1String(name)).arg(index));
    return true;
}

bool SceneBuilder::SetUp(Ro::RNode *node, const ItemSettings &s, QString *error)
{
    INodeClient *client = m_plugin->GetClient();
    m_panel = client ? client->Widget() : nullptr;
    if (!m_panel) {
        *error = tr("the plug-in has no property panel");
        return false;
    }
    client->SetNode(node);
    const bool ok = ChooseMotion(node, s) && ChooseFill(node, s) &&
                    Check(PanelObjectName::Hollow, s.hollow) && ChooseDecoration(node, s) &&
                    ChooseNeon(node, s) && Type(node, s);
    client->SetNode(nullptr);
    if (ok && node->GetAttribute(QLatin1String(Attr::Text)).trimmed().isEmpty())
        Fail(tr("nothing to play: the text is empty"));
    *error = m_error;
    return m_error.isEmpty();
}

bool SceneBuilder::ChooseMotion(Ro::RNode *node, const ItemSettings &s)
{
    if (s.continuous >= 0) {
        if (!Check(PanelObjectName::ContinueEffects, true) ||
            !Select(PanelObjectName::ContinueEffectsBox, s.continuous))
            return false;
        if (s.speedIndex >= 0 && !Select(PanelObjectName::ContinueSpeed, s.speedIndex))
            return false;
    } else {
        if (!Check(PanelObjectName::AnimationEffects, true))
            return false;
        // The effect is chosen in a popup of animated previews: its choice is written directly.
        if (s.effect >= 0)
            node->SetAttribute(QLatin1String(Attr::AnimationEffect), s.effect, false);
        if (s.speedIndex >= 0 && !Select(PanelObjectName::AnimationSpeed, s.speedIndex))
            return false;
    }
    if (s.playTimes > 0) {
        auto *times = Control<QSpinBox>(PanelObjectName::Playtimes);
        if (!times)
            return false;
        times->setValue(s.playTimes);
    }
    if (s.holdTenths >= 0) {
        auto *hold = Control<QSpinBox>(PanelObjectName::Staytime);
        if (!hold)
            return false;
        hold->setValue(s.holdTenths);
    }
    return true;
}

bool SceneBuilder::ChooseFill(Ro::RNode *node, const ItemSettings &s)
{
    switch (s.fill) {
    case ItemSettings::Fill::Default:
        // Rich text shows each character in its own colour: the plain fill, not the gradient the
        // panel starts with.
        return s.html.isEmpty() || Check(PanelObjectName::CheckDazzle, false);
    case ItemSettings::Fill::Plain:
        return Check(PanelObjectName::CheckDazzle, false);
    case ItemSettings::Fill::Gradient:
        if (!Check(PanelObjectName::CheckDazzle, true) || !Check(PanelObjectName::CheckColorGradient, true))
            return false;
        // The gradient kind comes from the gradient popup.
        node->SetAttribute(QLatin1String(Attr::ColorGradient), s.gradient, false);
        return true;
    case ItemSettings::Fill::Picture:
        if (!Check(PanelObjectName::CheckDazzle, true) || !Check(PanelObjectName::CheckPictureFills, true))
            return false;
        // The picture comes from the picture popup.
        node->SetFilePath(QLatin1String(Attr::FillImage), QStringList{s.picture}, QStringList(),
                          QList<qint64>());
        return true;
    }
    return true;
}

bool SceneBuilder::ChooseDecoration(Ro::RNode *node, const ItemSettings &s)
{
    if (s.stroke.isValid()) {
        if (!Check(PanelObjectName::Stroke, true))
            return false;
        // The colour comes from the stroke button's colour dialog.
        node->SetAttribute(QLatin1String(Attr::StrokeColor), Ro::RAppConfig::ColorToInt(s.stroke), false);
    }
    if (s.shadow >= 0 && (!Check(PanelObjectName::CheckShadowEffect, true) ||
                          !Select(PanelObjectName::TextShadowBox, s.shadow)))
        return false;
    return true;
}

bool SceneBuilder::ChooseNeon(Ro::RNode *node, const ItemSettings &s)
{
    if (s.neon < 0)
        return true;
    if (!Check(PanelObjectName::CheckNeonBg, s.neon > 0))
        return false;
    if (s.neon == 0)
        return true;
    // The background comes from the neon popup, which sets the base's number and the attribute.
    auto *neonNode = dynamic_cast<Ro::RNeonNodeBase *>(node);
    if (!neonNode)
        return Fail(tr("the plug-in's item has no neon background"));
    neonNode->SetNeonEffect(s.neon);
    node->SetAttribute(QLatin1String(Attr::NeonBox), s.neon, false);
    return true;
}

bool SceneBuilder::Type(Ro::RNode *node, const ItemSettings &s)
{
    auto *edit = Control<QTextEdit>(PanelObjectName::TextEdit);
    auto *fonts = Control<QComboBox>(PanelObjectName::FontComboBox);
    if (!edit || !fonts)
        return false;
    // The spacing first: typing applies it at once.
    if (s.interval != 0) {
        auto *interval = Control<QSpinBox>(PanelObjectName::IntervalSpace);
        if (!interval)
            return false;
        interval->setValue(s.interval);
    }

    // Plain text is typed in the chosen format; rich text brings its own, and the chosen format
    // goes over the whole of it.
    const bool rich = !s.html.isEmpty();
    if (rich) {
        edit->setHtml(s.html);
        edit->selectAll();
    }
    if (!s.fontFamily.isEmpty()) {
        const int index = fonts->findText(s.fontFamily, Qt::MatchFixedString);
        if (index < 0)
            return Fail(tr("the panel's font box has no family '%1'").arg(s.fontFamily));
        if (!Select(PanelObjectName::FontComboBox, index))
            return false;
    }
    // Rich text that sizes none of its characters is fitted as plain text is.
    int points = s.fontSize;
    if (points == 0 && (!rich || !HasSizedText(edit->document()))) {
        m_fit =
            TextFit::Choose(FitRequest(node, s, rich ? edit->toPlainText() : s.text, fonts->currentText()));
        m_fitted = true;
        points = m_fit.points;
    }
    if (points > 0 && !Select(PanelObjectName::Fontsize, points - SmallestPointSize))
        return false;
    const std::pair<const char *, bool> styles[] = {
        {PanelObjectName::Bold, s.bold && edit->fontWeight() == QFont::Normal},
        {PanelObjectName::Italic, s.italic && !edit->fontItalic()},
        {PanelObjectName::Underline, s.underline && !edit->fontUnderline()}};
    for (const auto &[name, click] : styles) {
        auto *button = Control<QAbstractButton>(name);
        if (!button)
            return false;
        if (click)
            button->click();
    }

    if (!rich)
        edit->insertPlainText(s.text);
    // As the panel's colour dialog does: the whole text takes the colour.
    if (s.color.isValid()) {
        edit->selectAll();
        edit->setTextColor(s.color);
    }
    return true;
}
