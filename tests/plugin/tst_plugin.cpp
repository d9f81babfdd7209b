/*
 * Loads the built animation plug-in once in initTestCase and shares it with every later slot
 * through m_plugin. The slots check its metadata and cast identifiers, and the name, level and
 * icon of its node type. They resolve Qt's verification-data and instance entry points directly
 * with QLibrary, and check the reserved operations and the nodes that Create and AddFile return.
 * QtTest runs slots in declaration order, and instanceIsKeptUntilDeleted deletes the first
 * instance and repoints m_plugin at a fresh one, so every slot after it works on that replacement.
 * The last slot feeds RPluginRegistry a file that is not a library and checks how it reports the
 * refusal.
 */
#include "RAnimationTextNode.h"

#include <IContentRender.h>
#include <INodeClient.h>
#include <INodePlugin.h>
#include <RAppConfig.h>
#include <RAreaNode.h>
#include <RList.h>
#include <RModel.h>
#include <RPluginRegistry.h>
#include <RProgramNode.h>

#include <QFontComboBox>
#include <QLibrary>
#include <QPluginLoader>
#include <QTemporaryDir>
#include <QtTest>

using namespace Ro;

// The plug-in as the editor sees it: loaded with QPluginLoader, used through INodePlugin only.
class tst_Plugin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void loadsAndCastsByIdentifier();
    void describesTheNodeType();
    void verificationDataNamesThisBuild();
    void instanceIsKeptUntilDeleted();
    void reservedOperationsKeepTheirDefaults();
    void createGivesAnEmptyStore();
    void addFileGivesANamedNodeWithDefaults();
    void brokenModulesAreRefusedWithAReason();

private:
    // Built from the path macro only; the library is loaded the first time instance() is called.
    QPluginLoader m_loader{QStringLiteral(ANIMATION_PLUGIN_PATH)};
    INodePlugin *m_plugin = nullptr;
};

void tst_Plugin::initTestCase()
{
    // A null root means loading failed, and errorString then carries the loader's reason into the
    // failure message.
    QObject *root = m_loader.instance();
    QVERIFY2(root, qPrintable(m_loader.errorString()));
    m_plugin = qobject_cast<INodePlugin *>(root);
    QVERIFY(m_plugin);
}

void tst_Plugin::loadsAndCastsByIdentifier()
{
    QObject *root = m_loader.instance();
    QCOMPARE(root->metaObject()->className(), "Ro::RNodeAnimationText::RNodeAnimationText");
    // qt_metacast has to accept both the bare interface name and the full IID, and give null for a
    // null name.
    QCOMPARE(static_cast<INodePlugin *>(root->qt_metacast("INodePlugin")), m_plugin);
    QCOMPARE(static_cast<INodePlugin *>(root->qt_metacast("Ro.interface.INodePlugin/1.0")), m_plugin);
    QCOMPARE(root->qt_metacast(nullptr), nullptr);
    QCOMPARE(m_loader.metaData().value(QStringLiteral("IID")).toString(),
             QStringLiteral("Ro.interface.INodePlugin/1.0"));
    // A count equal to QObject's shows the plug-in class adds no signals, slots or invokable
    // methods of its own.
    QCOMPARE(root->metaObject()->methodCount(), QObject::staticMetaObject.methodCount());
}

void tst_Plugin::describesTheNodeType()
{
    QCOMPARE(m_plugin->name(), QStringLiteral("Animation"));
    QCOMPARE(int(m_plugin->level()), 4);
    QCOMPARE(m_plugin->type(), QStringLiteral("RO_animationText_Plugin"));
    QIcon &icon = m_plugin->icon();
    QVERIFY(!icon.isNull());
    // icon() returns a reference, so the same address on two calls shows one stored icon rather
    // than a new one per call.
    QCOMPARE(&m_plugin->icon(), &icon); // one shared icon
    QVERIFY(!icon.pixmap(32, 32).isNull());
}

void tst_Plugin::verificationDataNamesThisBuild()
{
    QLibrary library(QStringLiteral(ANIMATION_PLUGIN_PATH));
    using Verification = const char *(*)();
    // The exported function is looked up directly so its text can be checked line by line:
    // pattern, version, debug and build key, four lines separated by newlines.
    auto verification = reinterpret_cast<Verification>(library.resolve("qt_plugin_query_verification_data"));
    QVERIFY2(verification, qPrintable(library.errorString()));
    const QStringList lines = QString::fromLatin1(verification()).split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines.at(0), QStringLiteral("pattern=QT_PLUGIN_VERIFICATION_DATA"));
    QCOMPARE(lines.at(1), QStringLiteral("version=" QT_VERSION_STR));
#ifdef QT_NO_DEBUG
    QCOMPARE(lines.at(2), QStringLiteral("debug=false"));
#else
    QCOMPARE(lines.at(2), QStringLiteral("debug=true"));
#endif
    QVERIFY(lines.at(3).startsWith(QStringLiteral("buildkey=")));
    QVERIFY(lines.at(3).endsWith(QStringLiteral(" full-config")));
}

void tst_Plugin::instanceIsKeptUntilDeleted()
{
    QLibrary library(QStringLiteral(ANIMATION_PLUGIN_PATH));
    using Instance = QObject *(*)();
    // Repeated calls and the loader must all yield one object.
    auto instance = reinterpret_cast<Instance>(library.resolve("qt_plugin_instance"));
    QVERIFY(instance);
    QObject *first = instance();
    QCOMPARE(instance(), first);
    QCOMPARE(first, m_loader.instance());

    // The deleted object was also m_plugin, so m_plugin is set to the fresh instance below, and
    // every later slot relies on that.
    QPointer<QObject> watch(first);
    delete first;
    QVERIFY(watch.isNull());
    QObject *fresh = instance();
    QVERIFY(fresh);
    QCOMPARE(instance(), fresh);
    m_plugin = qobject_cast<INodePlugin *>(fresh);
    QVERIFY(m_plugin);
    QCOMPARE(m_plugin->type(), QStringLiteral("RO_animationText_Plugin"));
}

void tst_Plugin::reservedOperationsKeepTheirDefaults()
{
    // Each expected default is a zero, false or empty value except Reserved16 and Reserved17,
    // which answer true; Reserved12 and Reserved18 are only called to show they return.
    QCOMPARE(m_plugin->Reserved8(7), quintptr(0));
    QCOMPARE(m_plugin->Reserved10(), false);
    QCOMPARE(m_plugin->Reserved11(1, 2, 3), quintptr(0));
    m_plugin->Reserved12();
    QCOMPARE(m_plugin->Reserved13(QStringLiteral("x"), 1, 2, 3), quintptr(0));
    QCOMPARE(m_plugin->Reserved14(QStringLiteral("x"), 1, 2, 3), quintptr(0));
    QCOMPARE(m_plugin->Reserved15(), QString());
    QCOMPARE(m_plugin->Reserved16(1), true);
    QCOMPARE(m_plugin->Reserved17(1, 2), true);
    m_plugin->Reserved18();
}

void tst_Plugin::createGivesAnEmptyStore()
{
    // Create takes no model or parent, so the node is owned here and freed when the slot ends.
    std::unique_ptr<RNode> node(m_plugin->Create());
    QVERIFY(node);
    QCOMPARE(node->type(), QStringLiteral("RO_animationText_Plugin"));
    QCOMPARE(node->metaObject()->className(), "Ro::RNodeAnimationText::RAnimationTextNode");
    QCOMPARE(node->metaObject()->superClass()->className(), "Ro::REffectNode");
    QVERIFY(node->AttributeKeys().isEmpty());
    QVERIFY(node->ListKeys().isEmpty());
    QVERIFY(node->FileKeys().isEmpty());
    QVERIFY(node->QueryFlag());
    // The output directory is made in the per-user working directory, never next to the program.
    const QString output = RAppConfig::instance()->WorkingDirectory() + QStringLiteral("/AnimationText/");
    QVERIFY(QDir(output).exists());
    // The trailing slash keeps a sibling directory that merely shares the program directory's
    // prefix from counting as inside it.
    QVERIFY(!output.startsWith(QCoreApplication::applicationDirPath() + QLatin1Char('/')));
}

void tst_Plugin::addFileGivesANamedNodeWithDefaults()
{
    RModel model;
    // AddFile needs an area's index as parent, so a program node goes in at the root and a 128 by
    // 32 area goes under it.
    auto *program = new RProgramNode;
    model.AddNode(0, QModelIndex(), program);
    auto *area = new RAreaNode(QRect(0, 0, 128, 32));
    model.AddNode(0, model.IndexFromNode(program), area);
    QModelIndex areaIndex = model.IndexFromNode(area);

    RNode *node = m_plugin->AddFile(&model, areaIndex, 0);
    QVERIFY(node);
    QCOMPARE(node->Parent(), area);
    QCOMPARE(node->name(), QStringLiteral("Animation1"));
    // Names are numbered per call, Animation1 then Animation2, and inserting the second at row 0
    // pushes the first down to row 1.
    RNode *second = m_plugin->AddFile(&model, areaIndex, 0);
    QCOMPARE(second->name(), QStringLiteral("Animation2"));
    QCOMPARE(area->Child(0), second); // inserted at the given row

    const int id = node->GetAttributeToInt(QStringLiteral("Id"));
    // The value is put in the failure message so an out-of-range Id shows what it was.
    QVERIFY2(id >= 1000 && id <= 1999, qPrintable(QString::number(id)));
    // Attributes are compared as strings. StrokeColor is blue's ARGB 0xFF0000FF read as a signed
    // int, 4278190335 minus 2^32, which is -16776961. SystemFontName is whatever a fresh
    // QFontComboBox shows, so it varies with the machine's fonts.
    const QList<QPair<QString, QString>> defaults = {
        {QStringLiteral("PlayTimes"), QStringLiteral("1")},
        {QStringLiteral("AnimationSpeed"), QStringLiteral("5")},
        {QStringLiteral("ContinueSpeed"), QStringLiteral("5")},
        {QStringLiteral("Hollow"), QStringLiteral("0")},
        {QStringLiteral("Stroke"), QStringLiteral("0")},
        {QStringLiteral("CheckDazzle"), QStringLiteral("1")},
        {QStringLiteral("CheckNeonBg"), QStringLiteral("1")},
        {QStringLiteral("HoldTime"), QStringLiteral("50")},
        {QStringLiteral("AnimationEffect"), QStringLiteral("5")},
        {QStringLiteral("IntervalSpace"), QStringLiteral("0")},
        {QStringLiteral("EffectType"), QStringLiteral("0")},
        {QStringLiteral("StrokeColor"), QString::number(int(QColor(Qt::blue).rgba()))},
        {QStringLiteral("CheckColorGradient"), QStringLiteral("1")},
        {QStringLiteral("CheckPictureFills"), QStringLiteral("0")},
        {QStringLiteral("HtmlString"), QStringLiteral(" ")},
        {QStringLiteral("SystemFontName"), QFontComboBox().currentText()},
    };
    for (const auto &entry : defaults)
        QVERIFY2(node->GetAttribute(entry.first) == entry.second,
                 qPrintable(entry.first + QLatin1String(" = ") + node->GetAttribute(entry.first)));
    // None of these may exist as an attribute or as a file entry on a new node.
    for (const char *never : {"Text", "ContinueStyle", "ColorGradient", "NeonBox", "CheckShadowEffect",
                              "TextShadowBox", "PathData", "DescentVector", "NeonGifPath"})
        QVERIFY2(!node->HasAttribute(QLatin1String(never)) &&
                     node->GetFirstFile(QLatin1String(never)).isEmpty(),
                 never);
    // Each list must exist, carry its own key as its name and start with no items.
    for (const char *list : {"TextAttribute", "TextWidth", "TextHeight"}) {
        QVERIFY(node->GetList(QLatin1String(list)));
        QCOMPARE(node->GetList(QLatin1String(list))->Name(), QLatin1String(list));
        QCOMPARE(node->GetList(QLatin1String(list))->Count(), 0);
    }
    QCOMPARE(node->GetFirstFile(QStringLiteral("FillImage")), QStringLiteral(":/images/picture100.jpg"));
    // Reaches the neon accessors through REffectNode, the superclass checked in
    // createGivesAnEmptyStore. With Id 1234 the expected path is the working directory plus
    // "/AnimationText/1234current_gif_.gif".
    auto *neonNode = static_cast<RNeonNodeBase *>(static_cast<REffectNode *>(node));
    QCOMPARE(neonNode->GetNeonGifPath(), RAppConfig::instance()->WorkingDirectory() +
                                             QStringLiteral("/AnimationText/%1current_gif_.gif").arg(id));
    QVERIFY(second->GetAttributeToInt(QStringLiteral("Id")) != id);
    QCOMPARE(neonNode->GetNeonEffect(), 1);
}

void tst_Plugin::brokenModulesAreRefusedWithAReason()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A file with a library's name and plain text inside, so loading fails at the library format
    // rather than at a missing file.
    QFile fake(dir.filePath(QStringLiteral("libnotaplugin.so")));
    QVERIFY(fake.open(QIODevice::WriteOnly));
    fake.write("this is not a shared library");
    fake.close();

    RPluginRegistry registry;
    QString error;
    QVERIFY(!registry.Load(fake.fileName(), &error));
    QVERIFY(!error.isEmpty());
    QStringList errors;
    // A directory holding only the fake gives zero loaded plug-ins and exactly one error, prefixed
    // with the file's name and ": ".
    QCOMPARE(registry.LoadDirectory(dir.path(), &errors), 0);
    QCOMPARE(errors.size(), 1);
    QVERIFY(errors.first().startsWith(QStringLiteral("libnotaplugin.so: ")));
    QVERIFY(registry.Plugins().isEmpty());
}

// QTEST_MAIN makes a QApplication, which the QFontComboBox in addFileGivesANamedNodeWithDefaults
// needs as a widget.
QTEST_MAIN(tst_Plugin)
#include "tst_plugin.moc"
