#include "NodeFixture.h"

#include "AttributeKeys.h"
#include "EffectSteps.h"
#include "RAnimationTextNode.h"
#include "animationRealization.h"

#include <RAppConfig.h>
#include <RList.h>
#include <RProgramNode.h>

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace Ro;
using namespace Ro::RNodeAnimationText;
using TestSupport::NodeFixture;

namespace {

constexpr const char *Suffixes[] = {RAnimationTextNode::PathDataSuffix,
                                    RAnimationTextNode::DescentVectorSuffix,
                                    RAnimationTextNode::NeonGifSuffix};

int idOf(RNode *node)
{
    return node->GetAttributeToInt(QLatin1String(Attr::Id));
}

// The node's three scratch files, written as the node writes them: outlines, descents, neon GIF.
void makeScratchFiles(RAnimationTextNode *node)
{
    node->SaveOutlineFiles(node->GetOutlines(), node->GetDescents());
    node->ScaleNeonGif(RAnimationTextNode::NeonSourceGif(1));
}

QStringList scratchFiles(int id)
{
    QStringList paths;
    for (const char *suffix : Suffixes)
        paths << RAnimationTextNode::ScratchPath(id, suffix);
    return paths;
}

// A copy of \a source as the editor's copy and paste makes one: every attribute, list and file
// entry, in a node made by the plug-in's Create().
RAnimationTextNode *copyOf(RAnimationTextNode *source)
{
    auto *copy = new RAnimationTextNode;
    for (const QString &key : source->AttributeKeys())
        copy->SetAttribute(key, source->GetAttribute(key), false);
    for (const QString &key : source->ListKeys()) {
        auto *list = new RList(source->GetList(key)->Name());
        for (const RList::Item *item : source->GetList(key)->Items())
            *list->AddItem() = *item;
        copy->SetList(key, list);
    }
    for (const QString &key : source->FileKeys()) {
        const RData::FileEntry entry = source->GetFiles(key).first();
        copy->SetFilePath(key, entry.path, entry.name, entry.size);
    }
    return copy;
}

} // namespace

// The files an Animation node makes: named by a number no other live node holds, kept in the
// per-user working directory, following the node when its number changes, and never trusted from
// a saved program.
class tst_NodeFiles : public QObject
{
    Q_OBJECT

private slots:
    void workingDirectoryIsPerUser();
    void nodesCreatedWithOneIdGetTheirOwn();
    void loadedProgramKeepsUniqueIdsAndRenewsTheOthers();
    void copiesGetTheirOwnIdAndFiles_data();
    void copiesGetTheirOwnIdAndFiles();
    void renewedIdTakesTheFilesAlong();
    void storedScratchPathsAreDerivedAgain();
    void recordedFilesOfOthersAreNeverDeleted();
};

void tst_NodeFiles::workingDirectoryIsPerUser()
{
    // The suites run with RO_WORKING_DIR; a player may put it elsewhere for its session.
    RAppConfig *config = RAppConfig::instance();
    const QString configured = config->WorkingDirectory();
    QVERIFY(!configured.startsWith(QCoreApplication::applicationDirPath() + QLatin1Char('/')));
    if (qEnvironmentVariableIsSet(RAppConfig::WorkingDirectoryVariable))
        QCOMPARE(configured, QDir(qEnvironmentVariable(RAppConfig::WorkingDirectoryVariable)).absolutePath());
    QVERIFY(QFileInfo(configured).isDir());

    QTemporaryDir session;
    config->SetWorkingDirectory(session.path() + QStringLiteral("/made/when/missing"));
    QCOMPARE(RAnimationTextNode::OutputDirectory(),
             session.path() + QStringLiteral("/made/when/missing/AnimationText/"));
    NodeFixture fixture;
    RAnimationTextNode *node = fixture.AddNode();
    NodeFixture::SetText(node, QStringLiteral("Hi"));
    makeScratchFiles(node);
    for (const QString &path : scratchFiles(idOf(node)))
        QVERIFY2(path.startsWith(session.path()) && QFile::exists(path), qPrintable(path));
    config->SetWorkingDirectory(QString());
    QCOMPARE(config->WorkingDirectory(), configured);
}

void tst_NodeFiles::nodesCreatedWithOneIdGetTheirOwn()
{
    // Ten nodes that arrive in the model with the same number (a program written elsewhere, or
    // a number chosen twice): the first keeps it, every other one gets its own, and ten sets of
    // files follow.
    NodeFixture fixture(QSize(64, 32));
    QList<RAnimationTextNode *> nodes;
    for (int i = 0; i < 10; ++i) {
        auto *node = new RAnimationTextNode;
        node->InitAttributes();
        node->SetAttribute(Attr::Id, 1462, false);
        NodeFixture::SetText(node, QStringLiteral("Item %1").arg(i));
        node->SetNeonEffect(29 + i);
        fixture.Model().AddNode(-1, fixture.Model().IndexFromNode(fixture.Area()), node);
        nodes << node;
    }
    QSet<int> ids;
    QSet<QString> files;
    for (RAnimationTextNode *node : qAsConst(nodes)) {
        ids.insert(idOf(node));
        QCOMPARE(RAppConfig::instance()->NodeHoldingId(idOf(node)), node);
        makeScratchFiles(node);
        for (const QString &path : scratchFiles(idOf(node))) {
            QVERIFY(QFile::exists(path));
            files.insert(path);
        }
        QCOMPARE(node->GetNeonGifPath(),
                 RAnimationTextNode::ScratchPath(idOf(node), RAnimationTextNode::NeonGifSuffix));
    }
    QCOMPARE(idOf(nodes.first()), 1462);
    QCOMPARE(ids.size(), 10);
    QCOMPARE(files.size(), 30);

    // A number given up by a node that is gone is free again.
    const int last = idOf(nodes.last());
    fixture.Model().RemoveNode(fixture.Model().IndexFromNode(nodes.last()));
    QVERIFY(!RAppConfig::instance()->NodeHoldingId(last));
}

void tst_NodeFiles::loadedProgramKeepsUniqueIdsAndRenewsTheOthers()
{
    // As the program loader makes them: nodes of Create() with their stored attributes, taken
    // into the model at once.
    NodeFixture fixture;
    RAnimationTextNode *live = fixture.AddNode();
    const int taken = idOf(live);

    RNode staging;
    auto *program = new RProgramNode;
    staging.InsertChild(0, program);
    auto *area = new RAreaNode(QRect(0, 0, 64, 32));
    program->InsertChild(0, area);
    const int stored[] = {1999, 1999, taken, 1000};
    QList<RAnimationTextNode *> loaded;
    for (int id : stored) {
        auto *node = new RAnimationTextNode;
        node->SetAttribute(Attr::Id, id, false);
        area->InsertChild(area->ChildCount(), node);
        loaded << node;
    }
    RModel second;
    second.ReplaceTree(&staging);

    QCOMPARE(idOf(loaded.at(0)), 1999); // unique in the process: kept as stored
    QVERIFY(idOf(loaded.at(1)) != 1999);
    QVERIFY(idOf(loaded.at(2)) != taken); // held by a node of another program
    QCOMPARE(idOf(live), taken);
    QCOMPARE(idOf(loaded.at(3)), 1000);
    QSet<int> ids{taken};
    for (RAnimationTextNode *node : qAsConst(loaded))
        ids.insert(idOf(node));
    QCOMPARE(ids.size(), 5);
}

void tst_NodeFiles::copiesGetTheirOwnIdAndFiles_data()
{
    QTest::addColumn<bool>("otherProgram");
    QTest::newRow("duplicated in its area") << false;
    QTest::newRow("pasted into another program") << true;
}

void tst_NodeFiles::copiesGetTheirOwnIdAndFiles()
{
    QFETCH(bool, otherProgram);
    NodeFixture fixture(QSize(64, 32));
    RAnimationTextNode *original = fixture.AddNode();
    NodeFixture::SetText(original, QStringLiteral("Sky"));
    original->SetNeonEffect(47);
    makeScratchFiles(original);
    const int id = idOf(original);
    const QStringList originalFiles = scratchFiles(id);
    QByteArray gif;
    {
        QFile file(originalFiles.at(2));
        QVERIFY(file.open(QIODevice::ReadOnly));
        gif = file.readAll();
    }

    NodeFixture other(QSize(64, 32));
    NodeFixture &target = otherProgram ? other : fixture;
    RAnimationTextNode *copy = copyOf(original);
    copy->SetNeonEffect(30);
    target.Model().AddNode(-1, target.Model().IndexFromNode(target.Area()), copy);

    QVERIFY(idOf(copy) != id);
    // The copy's recorded scratch paths follow its number; the original's files stay its own.
    QCOMPARE(copy->GetFirstFile(Attr::PathData),
             RAnimationTextNode::ScratchPath(idOf(copy), RAnimationTextNode::PathDataSuffix));
    QCOMPARE(copy->GetNeonGifPath(),
             RAnimationTextNode::ScratchPath(idOf(copy), RAnimationTextNode::NeonGifSuffix));
    for (const QString &path : originalFiles)
        QVERIFY(QFile::exists(path));
    QCOMPARE(original->GetNeonGifPath(), originalFiles.at(2));

    // Played, the copy scales its own background; the original's GIF is untouched.
    animationRealization engine{EffectSteps::Table()};
    engine.InitFromNode(copy);
    engine.Start();
    engine.SetPaused(true);
    if (QFile::exists(RAnimationTextNode::NeonSourceGif(1)))
        QVERIFY(QFile::exists(copy->GetNeonGifPath()));
    QFile file(originalFiles.at(2));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), gif);
    // Writing the copy's text removes the copy's files only.
    copy->SetText(QStringLiteral("Lantern"));
    QVERIFY(!QFile::exists(copy->GetNeonGifPath()));
    for (const QString &path : originalFiles)
        QVERIFY(QFile::exists(path));
}

void tst_NodeFiles::renewedIdTakesTheFilesAlong()
{
    NodeFixture fixture(QSize(64, 32));
    RAnimationTextNode *node = fixture.AddNode();
    NodeFixture::SetText(node, QStringLiteral("Move"));
    makeScratchFiles(node);
    const int before = idOf(node);
    QByteArray outlines;
    {
        QFile file(RAnimationTextNode::ScratchPath(before, RAnimationTextNode::PathDataSuffix));
        QVERIFY(file.open(QIODevice::ReadOnly));
        outlines = file.readAll();
    }

    node->RenewId();
    const int after = idOf(node);
    QVERIFY(after != before);
    QCOMPARE(RAppConfig::instance()->NodeHoldingId(after), node);
    QVERIFY(!RAppConfig::instance()->NodeHoldingId(before));
    for (const QString &path : scratchFiles(before))
        QVERIFY2(!QFile::exists(path), qPrintable(path));
    for (const QString &path : scratchFiles(after))
        QVERIFY2(QFile::exists(path), qPrintable(path));
    QCOMPARE(node->GetFirstFile(Attr::PathData),
             RAnimationTextNode::ScratchPath(after, RAnimationTextNode::PathDataSuffix));
    QCOMPARE(node->GetNeonGifPath(),
             RAnimationTextNode::ScratchPath(after, RAnimationTextNode::NeonGifSuffix));
    QFile file(node->GetFirstFile(Attr::PathData));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), outlines);
}

void tst_NodeFiles::storedScratchPathsAreDerivedAgain()
{
    // A program saved on another machine names its scratch files there.
    NodeFixture fixture(QSize(64, 32));
    RAnimationTextNode *node = fixture.AddNode();
    NodeFixture::SetText(node, QStringLiteral("Far"));
    node->SetNeonEffect(30);
    const QString id = QString::number(idOf(node));
    const QString elsewhere = QStringLiteral("C:/Program Files/Editor/outputpath/AnimationText/");
    node->SetNeonGifPath(elsewhere + id + QStringLiteral("current_gif_.gif"));
    node->SetFilePath(Attr::PathData, QStringList(elsewhere + id + QStringLiteral("PathData.bin")), {}, {});

    animationRealization engine{EffectSteps::Table()};
    engine.InitFromNode(node);
    engine.Start();
    engine.SetPaused(true);
    const QString gif = RAnimationTextNode::ScratchPath(idOf(node), RAnimationTextNode::NeonGifSuffix);
    QCOMPARE(node->GetNeonGifPath(), gif);
    QCOMPARE(node->GetFirstFile(Attr::PathData),
             RAnimationTextNode::ScratchPath(idOf(node), RAnimationTextNode::PathDataSuffix));
    if (QFile::exists(RAnimationTextNode::NeonSourceGif(1)))
        QVERIFY(QFile::exists(gif));
}

void tst_NodeFiles::recordedFilesOfOthersAreNeverDeleted()
{
    // A damaged or hand-edited program may name any file: a text edit deletes only the node's
    // own files.
    QTemporaryDir dir;
    const QString precious = dir.filePath(QStringLiteral("thesis.gif"));
    const QString outline = dir.filePath(QStringLiteral("outline.bin"));
    for (const QString &path : {precious, outline}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("keep me");
    }
    NodeFixture fixture;
    RAnimationTextNode *node = fixture.AddNode();
    node->SetNeonGifPath(precious);
    node->SetFilePath(Attr::PathData, QStringList(outline), {}, {});
    node->SetFilePath(Attr::DescentVector, outline, QStringLiteral("0123456789abcdef0123456789abcdef"), -1);
    node->SetText(QStringLiteral("Edited"));
    QVERIFY(QFile::exists(precious));
    QVERIFY(QFile::exists(outline));
}

QTEST_MAIN(tst_NodeFiles)
#include "tst_nodeFiles.moc"
