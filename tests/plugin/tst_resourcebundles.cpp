#include <INodePlugin.h>

#include <QFile>
#include <QImage>
#include <QPluginLoader>
#include <QtTest>

// The plug-in's pictures exist while its library is loaded, and only then. This suite links none of
// the plug-in's code, so the pictures can come from the library alone.
class tst_ResourceBundles : public QObject
{
    Q_OBJECT

private slots:
    void registeredWhileLoaded();
};

void tst_ResourceBundles::registeredWhileLoaded()
{
    const QString icon = QStringLiteral(":/images/animationtext.png");
    const QString preview = QStringLiteral(":/images/neon0.gif");
    QVERIFY(!QFile::exists(icon));
    QVERIFY(!QFile::exists(preview));

    QPluginLoader loader(QStringLiteral(ANIMATION_PLUGIN_PATH));
    loader.setLoadHints(QLibrary::LoadHints()); // Qt keeps plug-ins loaded unless told otherwise
    QVERIFY2(loader.load(), qPrintable(loader.errorString()));
    QVERIFY(QFile::exists(icon));    // the pictures' bundle
    QVERIFY(QFile::exists(preview)); // the previews' bundle
    QCOMPARE(QImage(icon).size(), QSize(32, 32));

    QVERIFY(loader.unload());
    QVERIFY(!QFile::exists(icon));
    QVERIFY(!QFile::exists(preview));
}

QTEST_MAIN(tst_ResourceBundles)
#include "tst_resourcebundles.moc"
