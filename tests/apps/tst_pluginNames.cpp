/*
 * Loads the animation plug-in through RPluginRegistry once and builds a NameCatalog from the
 * metadata the registry keeps for it. The tests hold that catalogue against the plug-in's compiled
 * tables and its panel. They cover the effect, neon and motion names and descriptions, and the
 * settings interface reached from the plug-in's root object. They also cover, through a data
 * table, the catalogue's lookup of a choice by number or by name.
 */
#include "EffectTable.h"
#include "NameCatalog.h"
#include "NeonTable.h"
#include "PanelObjectNames.h"

#include <IAnimationItemSettings.h>
#include <INodeClient.h>
#include <INodePlugin.h>
#include <RNode.h>
#include <RPluginRegistry.h>

#include <QComboBox>
#include <QJsonArray>
#include <QtTest>

using namespace Ro::RNodeAnimationText;

// The names the plug-in carries in its metadata, which hosts read without linking its code, and
// the command line's lookup of a choice by number or by name.
class tst_PluginNames : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void metadataNamesEqualThePluginsTables();
    void translatedDescriptionsAreThePluginsOwn();
    void theRootOffersItemSettings();
    void lookup_data();
    void lookup();

private:
    Ro::RPluginRegistry m_registry;
    // Set by initTestCase; every other test relies on it being loaded.
    INodePlugin *m_plugin = nullptr;
    NameCatalog m_names;
};

void tst_PluginNames::initTestCase()
{
    QString error;
    m_plugin = m_registry.Load(QStringLiteral(ANIMATION_PLUGIN_PATH), &error);
    QVERIFY2(m_plugin, qPrintable(error));
    m_names = NameCatalog(m_registry.MetaData(m_plugin->type()));
}

void tst_PluginNames::metadataNamesEqualThePluginsTables()
{
    const QJsonObject meta = m_registry.MetaData(m_plugin->type());
    // The metadata's Type must equal the loaded plug-in's type. The catalogue's effect and neon
    // names must match EffectTable and NeonTable in order and in count.
    QCOMPARE(meta.value(QLatin1String("Type")).toString(), m_plugin->type());
    QCOMPARE(m_names.Effects(), EffectTable::Names());
    QCOMPARE(m_names.NeonBackgrounds(), NeonTable::Names());
    QCOMPARE(m_names.Effects().size(), EffectTable::Count);
    QCOMPARE(m_names.NeonBackgrounds().size(), NeonTable::Count);

    // The motions are the items of the panel's motion list.
    QWidget *panel = m_plugin->GetClient()->Widget();
    // Motions have no table here, so the reference is the items of the panel's combo box found by
    // its object name.
    auto *motions = panel->findChild<QComboBox *>(QLatin1String(PanelObjectName::ContinueEffectsBox));
    QVERIFY(motions);
    QStringList items;
    for (int i = 0; i < motions->count(); ++i)
        items << motions->itemText(i);
    QCOMPARE(m_names.Motions(), items);

    // A plug-in registered without a library has no metadata.
    Ro::RPluginRegistry bare;
    // Register takes the plug-in object directly, so this registry knows the type but has no
    // metadata to give.
    bare.Register(m_plugin);
    QVERIFY(bare.MetaData(m_plugin->type()).isEmpty());
}

// The programs find the settings interface on the loaded module's root, which still answers the
// editor's casts, and it sets up the module's own nodes.
void tst_PluginNames::theRootOffersItemSettings()
{
    // The interface version must match this build's header, and the root must answer both the
    // INodePlugin iid and its class name with the plug-in pointer itself.
    IAnimationItemSettings *settings = IAnimationItemSettings::Of(m_plugin);
    QVERIFY(settings);
    QCOMPARE(settings->Version(), IAnimationItemSettings::InterfaceVersion);
    QObject *root = dynamic_cast<QObject *>(m_plugin);
    QVERIFY(root);
    QCOMPARE(root->qt_metacast(INodePlugin_iid), static_cast<void *>(m_plugin));
    QCOMPARE(root->qt_metacast("INodePlugin"), static_cast<void *>(m_plugin));
    QCOMPARE(qobject_cast<INodePlugin *>(root), m_plugin);
    // Only this header's version: a program built against another finds no interface.
    QVERIFY(root->qt_metacast(IAnimationItemSettings_iid));
    QVERIFY(!root->qt_metacast("Ro.interface.IAnimationItemSettings/1"));
    QVERIFY(!root->qt_metacast("Ro.interface.IAnimationItemSettings/3"));

    const QScopedPointer<Ro::RNode> node(m_plugin->Create());
    // A hold time of 30 is stored as the node's HoldTime attribute; 1001 is refused and leaves 30
    // in place.
    QVERIFY(settings->SetHoldTime(node.data(), 30));
    QCOMPARE(node->GetAttributeToInt(QStringLiteral("HoldTime")), 30);
    QVERIFY(!settings->SetHoldTime(node.data(), 1001));
    QCOMPARE(node->GetAttributeToInt(QStringLiteral("HoldTime")), 30);
}

// The programs' catalogue translates the descriptions of the effects' rows; the programs show the
// ones the plug-in carries: they must be the same, or a changed description would show
// untranslated.
void tst_PluginNames::translatedDescriptionsAreThePluginsOwn()
{
    const QJsonObject meta = m_registry.MetaData(m_plugin->type());
    QStringList effects, motions;
    for (const QJsonValue &text : meta.value(QLatin1String("EffectDescriptions")).toArray())
        effects << text.toString();
    for (const QJsonValue &text : meta.value(QLatin1String("MotionDescriptions")).toArray())
        motions << text.toString();
    // Both arrays must hold one entry per row, EffectTable::Count effect descriptions and 4 motion
    // descriptions, in table order.
    QCOMPARE(effects.size(), EffectTable::Count);
    QCOMPARE(motions.size(), 4);
    QStringList rowEffects, rowMotions;
    for (int i = 0; i < EffectTable::Count; ++i)
        rowEffects << QLatin1String(EffectTable::Description(i));
    for (int style = 0; style < EffectTable::MotionCount; ++style)
        rowMotions << QLatin1String(EffectTable::Motion(style)->description);
    QCOMPARE(rowEffects, effects);
    QCOMPARE(rowMotions, motions);
}

// Each row names the kind, the text typed, the index expected or -1, and a piece the refusal
// reason must contain. Numbers may carry spaces; effects run 0..29, motions 0..3, and neon 1..48,
// with 0, "off" and "none" all meaning 0. Names ignore case and accept hyphens for spaces. A
// unique beginning is enough, and an exact name beats longer ones ("flip" is 14). A shared
// beginning such as "fly" is refused with a match named, and punctuation alone, as "--", is an
// empty name.
void tst_PluginNames::lookup_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected"); // -1: refused
    QTest::addColumn<QString>("error");

    QTest::newRow("effect number") << "effect"
                                   << " 29 " << 29 << "";
    QTest::newRow("effect out of range") << "effect"
                                         << "30" << -1 << "out of range (0..29)";
    QTest::newRow("effect negative") << "effect"
                                     << "-1" << -1 << "out of range";
    QTest::newRow("effect exact name") << "effect"
                                       << "Word for word output" << 4 << "";
    QTest::newRow("effect any case and spacing") << "effect"
                                                 << "word-for-WORD output" << 4 << "";
    QTest::newRow("effect unique beginning") << "effect"
                                             << "word" << 4 << "";
    QTest::newRow("exact beats a longer name") << "effect"
                                               << "flip" << 14 << "";
    QTest::newRow("digits in a name") << "effect"
                                      << "a 45-degree" << 17 << "";
    QTest::newRow("ambiguous beginning") << "effect"
                                         << "fly" << -1 << "ambiguous effect 'fly': Flying in from left";
    QTest::newRow("unknown effect") << "effect"
                                    << "sparkle" << -1 << "unknown effect 'sparkle'";
    QTest::newRow("punctuation only") << "effect"
                                      << "--" << -1 << "empty effect name";
    QTest::newRow("motion short name") << "motion"
                                       << "Down" << 3 << "";
    QTest::newRow("motion number") << "motion"
                                   << "1" << 1 << "";
    QTest::newRow("motion out of range") << "motion"
                                         << "4" << -1 << "out of range (0..3)";
    QTest::newRow("neon number is one-based") << "neon"
                                              << "1" << 1 << "";
    QTest::newRow("neon last") << "neon"
                               << "48" << 48 << "";
    QTest::newRow("neon 49") << "neon"
                             << "49" << -1 << "out of range (1..48)";
    QTest::newRow("neon by name") << "neon"
                                  << "lucky" << 29 << "";
    QTest::newRow("neon name with parentheses") << "neon"
                                                << "firecrackers (transparent" << 32 << "";
    QTest::newRow("neon off") << "neon"
                              << "OFF" << 0 << "";
    QTest::newRow("neon none") << "neon"
                               << "none" << 0 << "";
    QTest::newRow("neon zero") << "neon"
                               << "0" << 0 << "";
}

void tst_PluginNames::lookup()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(int, expected);
    QFETCH(QString, error);
    QString reason;
    // The kind column picks the catalogue method; anything other than effect or motion goes to
    // FindNeon.
    const int found = kind == QLatin1String("effect")   ? m_names.FindEffect(text, &reason)
                      : kind == QLatin1String("motion") ? m_names.FindMotion(text, &reason)
                                                        : m_names.FindNeon(text, &reason);
    QCOMPARE(found, expected);
    // The reason is checked only on a refusal, and only for containing the expected piece, so the
    // wording around it may change.
    if (expected < 0)
        QVERIFY2(reason.contains(error), qPrintable(reason));
}

QTEST_MAIN(tst_PluginNames)
#include "tst_pluginNames.moc"
