// The plug-in hands out one property panel per process.
#include "AttributeKeys.h"
#include "PanelObjectNames.h"

#include <INodeClient.h>
#include <INodePlugin.h>
#include <RData.h>
#include <RList.h>
#include <RNode.h>

#include <QPluginLoader>
#include <QTest>
#include <QTextEdit>

#include <memory>

// Loads the built plug-in once and checks that it hands out a single panel and makes a new one
// only after the panel is deleted.
class TestPanelPlugin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void getClientReturnsTheSamePanel();
    void panelEditsANodeOfThePlugin();

    void hostMayDeleteThePanel();

private:
    // Set in initTestCase and shared by every test. Qt Test runs the slots in the order they are
    // declared, so the deletion test goes last.
    INodePlugin *plugin = nullptr;
};

void TestPanelPlugin::initTestCase()
{
    // ANIMATION_PLUGIN_PATH must be defined by the build as the plug-in's path.
    QPluginLoader loader(QStringLiteral(ANIMATION_PLUGIN_PATH));
    QObject *root = loader.instance();
    // The loader's error text is shown when loading fails.
    QVERIFY2(root, qPrintable(loader.errorString()));
    plugin = qobject_cast<INodePlugin *>(root);
    QVERIFY(plugin);
}

void TestPanelPlugin::getClientReturnsTheSamePanel()
{
    INodeClient *first = plugin->GetClient();
    QVERIFY(first);
    INodeClient *second = plugin->GetClient();
    QCOMPARE(second, first);
    QWidget *panel = first->Widget();
    QVERIFY(panel);
    QCOMPARE(second->Widget(), panel);
    // The panel has no parent, so the host decides where it goes.
    QCOMPARE(panel->parentWidget(), nullptr);
    QCOMPARE(panel->metaObject()->className(), "Ro::RNodeAnimationText::RAnimationTextClient");
    QCOMPARE(panel->objectName(), QStringLiteral("animationtext_client"));
    QCOMPARE(qobject_cast<INodeClient *>(panel), first);
}

void TestPanelPlugin::panelEditsANodeOfThePlugin()
{
    // A node made for loading has no attributes and no lists yet.
    std::unique_ptr<Ro::RNode> node(plugin->Create());
    INodeClient *client = plugin->GetClient();
    client->SetNode(node.get());
    QWidget *panel = client->Widget();
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel));
    auto *edit =
        panel->findChild<QTextEdit *>(QLatin1String(Ro::RNodeAnimationText::PanelObjectName::TextEdit));
    QVERIFY(edit);

    QTest::keyClicks(edit, QStringLiteral("On air"));

    using namespace Ro::RNodeAnimationText;
    // Typing alone creates the text attribute on a node that had none.
    QCOMPARE(node->GetAttribute(QLatin1String(Attr::Text)), QStringLiteral("On air"));
    QVERIFY(node->GetList(QLatin1String(Attr::TextWidth)));
    // "On air" has six characters, and each list holds one entry per character.
    QCOMPARE(node->GetList(QLatin1String(Attr::TextWidth))->Count(), 6);
    QCOMPARE(node->GetList(QLatin1String(Attr::TextHeight))->Count(), 6);
    QCOMPARE(node->GetList(QLatin1String(Attr::TextAttribute))->Count(), 6);
    // The node is detached before the unique_ptr deletes it.
    client->SetNode(nullptr);
    panel->hide();
}

void TestPanelPlugin::hostMayDeleteThePanel()
{
    // A host that docks the panel deletes it with its window; the plug-in then makes a new one.
    QWidget *window = new QWidget;
    // The QPointer becomes null when the panel is deleted along with its parent window.
    QPointer<QWidget> panel(plugin->GetClient()->Widget());
    panel->setParent(window);
    delete window;
    QVERIFY(panel.isNull());
    INodeClient *fresh = plugin->GetClient();
    QVERIFY(fresh);
    // Once a new panel exists, later calls return it again.
    QCOMPARE(plugin->GetClient(), fresh);
    QCOMPARE(fresh->Widget()->objectName(), QStringLiteral("animationtext_client"));
}

QTEST_MAIN(TestPanelPlugin)
#include "tst_panelplugin.moc"
