// The panel in the languages the plug-in ships: switched live through the host's translation
// switch, every text a user sees is translated, nothing is cut, Arabic lays the panel out right to
// left, and switching back restores the source texts.
#include "PanelHarness.h"

#include "AnimationEffectOptions.h"
#include "ColorGradientFrame.h"
#include "animation_check_fill_image.h"
#include "AttributeKeys.h"

#include <CustomFontComboBox.h>
#include <RTranslation.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTranslator>

using namespace Ro;
using namespace Ro::RNodeAnimationText;

namespace {

// The contexts the plug-in's texts are translated under.
const char *const PluginContexts[] = {"animationtext_client", "Ro::RNodeAnimationText::RAnimationTextClient",
                                      "Ro::RNodeAnimationText::ColorGradientFrame",
                                      "animation_check_fill_image",
                                      "Ro::RNodeAnimationText::animation_check_fill_image"};

QString Catalogue(const QString &language)
{
    return QStringLiteral(ANIMATION_TRANSLATIONS_DIR "/animationtext_%1.qm").arg(language);
}

// Every text of \a root and its children that a user can read, by widget (its name, else its
// class and place among the children) and place. Font family names are the system's, not ours.
QMap<QString, QString> VisibleTexts(QWidget *root)
{
    QMap<QString, QString> texts;
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (int i = 0; i < widgets.size(); ++i) {
        QWidget *w = widgets.at(i);
        const QString name =
            w->objectName().isEmpty()
                ? QStringLiteral("%1#%2").arg(QLatin1String(w->metaObject()->className())).arg(i)
                : w->objectName();
        const auto add = [&](const QString &place, const QString &text) {
            if (!text.isEmpty())
                texts.insert(name + QLatin1Char('/') + place, text);
        };
        add(QStringLiteral("tip"), w->toolTip());
        add(QStringLiteral("title"), w->windowTitle());
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            add(QStringLiteral("text"), button->text());
        if (auto *label = qobject_cast<QLabel *>(w))
            add(QStringLiteral("text"), label->text());
        if (auto *group = qobject_cast<QGroupBox *>(w))
            add(QStringLiteral("text"), group->title());
        if (auto *box = qobject_cast<QComboBox *>(w); box && !qobject_cast<CustomFontComboBox *>(w)) {
            for (int i = 0; i < box->count(); ++i)
                add(QStringLiteral("item %1").arg(i), box->itemText(i));
        }
        if (auto *spin = qobject_cast<QSpinBox *>(w)) {
            add(QStringLiteral("prefix"), spin->prefix());
            add(QStringLiteral("suffix"), spin->suffix());
        }
    }
    return texts;
}

// The width each label, check box and radio button with a width limit asks for, by name.
QMap<QString, int> LabelWidths(QWidget *panel)
{
    QMap<QString, int> widths;
    for (QWidget *w : panel->findChildren<QWidget *>()) {
        const bool labelled =
            qobject_cast<QLabel *>(w) || qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w);
        if (labelled && w->maximumWidth() > 0 && w->maximumWidth() < QWIDGETSIZE_MAX)
            widths.insert(w->objectName(), w->sizeHint().width());
    }
    return widths;
}

bool HasLetters(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter(); });
}

// The open popups of the panel's choosers.
template<typename T>
T *Popup()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (auto *popup = qobject_cast<T *>(window))
            return popup;
    }
    return nullptr;
}

} // namespace

class TestPanelLanguages : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void everyVisibleTextIsTranslated_data();
    void everyVisibleTextIsTranslated();
    void arabicLaysThePanelOutRightToLeft();

private:
    /// The panel's texts and those of its four choosers, opened from its buttons.
    static QMap<QString, QString> AllTexts(PanelHarness &h);
};

void TestPanelLanguages::cleanup()
{
    RTranslation::instance()->SwitchLanguage(QString());
}

QMap<QString, QString> TestPanelLanguages::AllTexts(PanelHarness &h)
{
    QMap<QString, QString> texts = VisibleTexts(h.panel);
    h.Widget<QPushButton>("color_gradient_button")->click();
    // The picture popup opens once the picture fill is chosen.
    h.Widget<QRadioButton>("check_picture_fills")->click();
    h.Widget<QPushButton>("fill_picture_button")->click();
    h.Widget<QPushButton>("check_effect_button")->click();
    h.Widget<QPushButton>("neon_box")->click();
    // The popups hear of a language change through posted events.
    QCoreApplication::processEvents();
    const std::pair<const char *, QWidget *> popups[] = {{"gradient", Popup<ColorGradientFrame>()},
                                                         {"picture", Popup<animation_check_fill_image>()}};
    for (const auto &[name, popup] : popups) {
        if (!popup)
            continue;
        const QMap<QString, QString> more = VisibleTexts(popup);
        for (auto it = more.cbegin(); it != more.cend(); ++it)
            texts.insert(QLatin1String(name) + QLatin1Char(':') + it.key(), it.value());
    }
    // The effect and neon popups show the panel's name lists as their cells' tool tips.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (auto *options = qobject_cast<AnimationEffectOptions *>(window)) {
            const QMap<QString, QString> more = VisibleTexts(options);
            for (auto it = more.cbegin(); it != more.cend(); ++it)
                texts.insert(QStringLiteral("chooser %1:%2").arg(options->ItemCount()).arg(it.key()),
                             it.value());
        }
    }
    for (QWidget *window : windows) {
        if (window->windowFlags() & Qt::Popup)
            window->close();
    }
    return texts;
}

void TestPanelLanguages::everyVisibleTextIsTranslated_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"de", "fr", "es", "zh_CN", "ar"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

void TestPanelLanguages::everyVisibleTextIsTranslated()
{
    QFETCH(QString, language);
    PanelHarness h;
    h.node->SetAttribute(Attr::EffectType, 0);
    h.node->SetAttribute(Attr::CheckNeonBg, 1);
    h.panel->SetNode(h.node);
    const QMap<QString, QString> english = AllTexts(h);
    const QMap<QString, int> englishWidths = LabelWidths(h.panel);
    // The four popups opened and gave their texts: three gradients, the picture form, the names.
    QCOMPARE(english.value(QStringLiteral("effects/text")), QStringLiteral("Effects"));
    QCOMPARE(english.keys().filter(QStringLiteral("gradient:")).size(), 3);
    QVERIFY(english.keys().filter(QStringLiteral("picture:")).size() >= 3);
    QCOMPARE(english.keys().filter(QStringLiteral("chooser 30:")).size(), 30);
    QCOMPARE(english.keys().filter(QStringLiteral("chooser 48:")).size(), 48);

    QVERIFY(RTranslation::instance()->SwitchLanguage(Catalogue(language)));
    const QMap<QString, QString> translated = AllTexts(h);
    QCOMPARE(translated.keys(), english.keys());

    // A text may stay as it is only where the catalogue says so: a word the language shares.
    QTranslator catalogue;
    QVERIFY(catalogue.load(Catalogue(language)));
    const auto deliberate = [&](const QString &text) {
        const QByteArray source = text.toUtf8();
        return std::any_of(std::begin(PluginContexts), std::end(PluginContexts), [&](const char *context) {
            return catalogue.translate(context, source.constData()) == text;
        });
    };
    QStringList untranslated;
    for (auto it = english.cbegin(); it != english.cend(); ++it) {
        const QString now = translated.value(it.key());
        if (HasLetters(it.value()) && now == it.value() && !deliberate(now))
            untranslated << it.key() + QStringLiteral(": ") + now;
    }
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char('\n'))));
    for (const QString &name : h.panel->EffectNames() + h.panel->NeonNames())
        QVERIFY2(!english.values().contains(name) || deliberate(name), qPrintable(name));

    // The labels and boxes with a width limit show their whole text, or lose no more of it than
    // the source text does.
    const QMap<QString, int> widths = LabelWidths(h.panel);
    for (auto it = widths.cbegin(); it != widths.cend(); ++it) {
        const int room =
            qMax(h.Widget<QWidget>(qPrintable(it.key()))->maximumWidth(), englishWidths.value(it.key()));
        QVERIFY2(
            it.value() <= room,
            qPrintable(QStringLiteral("%1 needs %2 pixels, has %3").arg(it.key()).arg(it.value()).arg(room)));
    }

    // Back to the source texts, live again; the node saw none of it.
    const auto before = h.Snapshot();
    RTranslation::instance()->SwitchLanguage(QString());
    QCOMPARE(AllTexts(h), english);
    QCOMPARE(h.Snapshot(), before);
}

void TestPanelLanguages::arabicLaysThePanelOutRightToLeft()
{
    PanelHarness h;
    const auto columnOrder = [&] {
        h.panel->layout()->activate();
        h.Widget<QGroupBox>("effects")->layout()->activate();
        // Column 0 of the effects grid holds the radio button, column 1 the effect button.
        return h.Widget<QRadioButton>("animation_effects")->x() -
               h.Widget<QPushButton>("check_effect_button")->x();
    };
    QCOMPARE(h.panel->layoutDirection(), Qt::LeftToRight);
    QVERIFY(columnOrder() < 0);

    QVERIFY(RTranslation::instance()->SwitchLanguage(Catalogue(QStringLiteral("ar"))));
    QCOMPARE(QApplication::layoutDirection(), Qt::RightToLeft);
    QCOMPARE(h.panel->layoutDirection(), Qt::RightToLeft);
    QVERIFY(columnOrder() > 0);

    // A left-to-right language turns it back.
    QVERIFY(RTranslation::instance()->SwitchLanguage(Catalogue(QStringLiteral("de"))));
    QCOMPARE(h.panel->layoutDirection(), Qt::LeftToRight);
    QVERIFY(columnOrder() < 0);
}

QTEST_MAIN(TestPanelLanguages)
#include "tst_panelLanguages.moc"
