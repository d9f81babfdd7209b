/*
 * Tests the host framework the plug-in builds on: RData's attributes, lists and file entries;
 * RAppConfig's colour encoding, node naming and remembered paths; RModel's insertion and removal;
 * how content, area and program nodes report size and duration; and the PureClockSignal and
 * RTranslation singletons. initTestCase turns on test mode for standard paths and clears the
 * settings of a test-only organisation and application name, so the remembered-path checks start
 * from nothing. The singletons keep their state from one slot to the next.
 */
#include <PureClockSignal.h>
#include <RAppConfig.h>
#include <RAreaNode.h>
#include <RContentNode.h>
#include <RData.h>
#include <RList.h>
#include <RModel.h>
#include <RProgramNode.h>
#include <RTranslation.h>

#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace Ro;

// The host framework the plug-in builds on: attribute store, lists, files, tree, configuration.
class tst_RData : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void attributesAsTextAndInt();
    void intReadOfStoredText_data();
    void intReadOfStoredText();
    void listsAreOwnedAndReplaced();
    void fileEntriesBothForms();
    void colorEncodingIsExactInverse_data();
    void colorEncodingIsExactInverse();
    void nodeIdentifierTakesSmallestFreeNumber();
    void lastChosenPathComesFromSettings();
    void modelInsertsUnderParentAtRow();
    void contentNodeReportsItsArea();
    void areaAndProgramDurations();
    void clockTicksAndReportsStopped();
    void languageSwitchSignals();
};

void tst_RData::initTestCase()
{
    // In test mode QStandardPaths points at test locations, and clearing QSettings lets
    // GetFileLastChosePath find no stored path at first.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("AnimationTextTests"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_rdata"));
    QSettings().clear();
}

void tst_RData::attributesAsTextAndInt()
{
    RData data;
    // An absent key reads as empty text and as 0, and HasAttribute reports it missing.
    QCOMPARE(data.GetAttribute(QStringLiteral("Missing")), QString());
    QCOMPARE(data.GetAttributeToInt(QStringLiteral("Missing")), 0);
    QVERIFY(!data.HasAttribute(QStringLiteral("Missing")));

    data.SetAttribute(QStringLiteral("Text"), QStringLiteral("Hello"), false);
    // An int is stored as its decimal text, so "3" comes back from the text read.
    data.SetAttribute(QStringLiteral("PlayTimes"), 3, false);
    QCOMPARE(data.GetAttribute(QStringLiteral("Text")), QStringLiteral("Hello"));
    QCOMPARE(data.GetAttribute(QStringLiteral("PlayTimes")), QStringLiteral("3"));
    QCOMPARE(data.GetAttributeToInt(QStringLiteral("PlayTimes")), 3);

    QSignalSpy changes(&data, &RData::AttributeChanged);
    // The third argument decides the signal: false changes the value silently, true emits
    // AttributeChanged once with the key as its first argument.
    data.SetAttribute(QStringLiteral("PlayTimes"), 4, false);
    QCOMPARE(changes.count(), 0);
    data.SetAttribute(QStringLiteral("PlayTimes"), 5, true);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.first().first().toString(), QStringLiteral("PlayTimes"));
}

void tst_RData::intReadOfStoredText_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("read");
    // The int read trims spaces, gives 0 for text that is not a number or empty, and clamps values
    // beyond int to its minimum or maximum.
    QTest::newRow("negative") << QStringLiteral("-42") << -42;
    QTest::newRow("spaces") << QStringLiteral(" 7 ") << 7;
    QTest::newRow("not a number") << QStringLiteral("fast") << 0;
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("beyond int") << QStringLiteral("99999999999") << std::numeric_limits<int>::max();
    QTest::newRow("below int") << QStringLiteral("-99999999999") << std::numeric_limits<int>::min();
}

void tst_RData::intReadOfStoredText()
{
    QFETCH(QString, stored);
    QFETCH(int, read);
    RData data;
    data.SetAttribute(QStringLiteral("Key"), stored, false);
    QCOMPARE(data.GetAttributeToInt(QStringLiteral("Key")), read);
}

void tst_RData::listsAreOwnedAndReplaced()
{
    RData data;
    // Before SetList the key has no list and reads null.
    QCOMPARE(data.GetList(QStringLiteral("TextWidth")), nullptr);
    auto *list = new RList(QStringLiteral("TextWidth"));
    RList::Item *first = list->AddItem();
    first->insert(QStringLiteral("text_width"), QStringLiteral("12"));
    list->AddItem()->insert(QStringLiteral("text_width"), QStringLiteral("8"));
    // The node keeps the same list object: the pointer and the first item come back unchanged
    // through both items() and Items().
    data.SetList(QStringLiteral("TextWidth"), list);
    QCOMPARE(data.GetList(QStringLiteral("TextWidth")), list);
    QCOMPARE(list->items()->size(), 2);
    QCOMPARE(list->items()->at(0), first);
    QCOMPARE(list->Items().at(1)->value(QStringLiteral("text_width")), QStringLiteral("8"));

    auto *replacement = new RList(QStringLiteral("TextWidth"));
    // A second SetList under the same key replaces the list, and ListKeys still shows one key.
    data.SetList(QStringLiteral("TextWidth"), replacement);
    QCOMPARE(data.GetList(QStringLiteral("TextWidth")), replacement);
    QCOMPARE(data.ListKeys(), QStringList{QStringLiteral("TextWidth")});

    replacement->AddItem();
    replacement->Clear();
    QCOMPARE(replacement->Count(), 0);
}

void tst_RData::fileEntriesBothForms()
{
    RData data;
    QCOMPARE(data.GetFirstFile(QStringLiteral("FillImage")), QString());

    // The list form takes paths without names or sizes; a missing size reads as -1.
    data.SetFilePath(QStringLiteral("FillImage"),
                     QStringList{QStringLiteral("/a.jpg"), QStringLiteral("/b.jpg")}, QStringList(),
                     QList<qint64>());
    QCOMPARE(data.GetFirstFile(QStringLiteral("FillImage")), QStringLiteral("/a.jpg"));
    QCOMPARE(data.GetFiles(QStringLiteral("FillImage")).size(), 2);
    QCOMPARE(data.GetFiles(QStringLiteral("FillImage")).at(1).size, qint64(-1));

    // The second form replaces what was recorded.
    data.SetFilePath(QStringLiteral("FillImage"), QStringLiteral("/out/abc.jpg"), QStringLiteral("abc"), -1);
    const QList<RData::FileEntry> entries = data.GetFiles(QStringLiteral("FillImage"));
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.first().path, QStringLiteral("/out/abc.jpg"));
    QCOMPARE(entries.first().name, QStringLiteral("abc"));
}

void tst_RData::colorEncodingIsExactInverse_data()
{
    QTest::addColumn<QColor>("color");
    QTest::newRow("opaque blue") << QColor(Qt::blue);
    QTest::newRow("opaque white") << QColor(Qt::white);
    QTest::newRow("transparent black") << QColor(0, 0, 0, 0);
    QTest::newRow("half red") << QColor(255, 0, 0, 128);
    QTest::newRow("odd channels") << QColor(1, 2, 3, 254);
}

void tst_RData::colorEncodingIsExactInverse()
{
    QFETCH(QColor, color);
    // The encoding must keep alpha, including fully transparent and 254, and encoding the decoded
    // colour must give the same int.
    const int encoded = RAppConfig::ColorToInt(color);
    QCOMPARE(RAppConfig::IntToColor(encoded), color);
    QCOMPARE(RAppConfig::IntToColor(encoded).alpha(), color.alpha());
    QCOMPARE(RAppConfig::ColorToInt(RAppConfig::IntToColor(encoded)), encoded);
}

void tst_RData::nodeIdentifierTakesSmallestFreeNumber()
{
    RAreaNode area;
    RAppConfig *config = RAppConfig::instance();
    // With no children the first free number is 1.
    QCOMPARE(config->GetNodeIdentifier(&area, QStringLiteral("Animation")), QStringLiteral("Animation1"));

    // Animation1 and Animation3 are taken, so Animation2 is the smallest free number; Clock2 alone
    // still leaves Clock1 free.
    const QStringList names{QStringLiteral("Animation1"), QStringLiteral("Animation3"),
                            QStringLiteral("Clock2"), QStringLiteral("AnimationX")};
    for (const QString &name : names) {
        auto *child = new RContentNode;
        child->set_name(name);
        area.InsertChild(area.ChildCount(), child);
    }
    QCOMPARE(config->GetNodeIdentifier(&area, QStringLiteral("Animation")), QStringLiteral("Animation2"));
    QCOMPARE(config->GetNodeIdentifier(&area, QStringLiteral("Clock")), QStringLiteral("Clock1"));
    // A null parent gives number 1.
    QCOMPARE(config->GetNodeIdentifier(nullptr, QStringLiteral("Animation")), QStringLiteral("Animation1"));
}

void tst_RData::lastChosenPathComesFromSettings()
{
    RAppConfig *config = RAppConfig::instance();
    // With nothing stored, the home directory is returned.
    QCOMPARE(config->GetFileLastChosePath(QStringLiteral("ANI_FILL_IMAGE")), QDir::homePath());

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString picture = dir.filePath(QStringLiteral("sun.png"));
    // A file path is stored but its directory comes back as an absolute path; the file itself is
    // never created.
    config->SetFileLastChosePath(QStringLiteral("ANI_FILL_IMAGE"), picture);
    QCOMPARE(config->GetFileLastChosePath(QStringLiteral("ANI_FILL_IMAGE")),
             QFileInfo(dir.path()).absoluteFilePath());
    // Each key is remembered on its own.
    QCOMPARE(config->GetFileLastChosePath(QStringLiteral("OTHER_KEY")), QDir::homePath());
}

void tst_RData::modelInsertsUnderParentAtRow()
{
    RModel model;
    auto *program = new RProgramNode;
    model.AddNode(0, QModelIndex(), program);
    auto *area = new RAreaNode(QRect(0, 0, 64, 32));
    model.AddNode(0, model.IndexFromNode(program), area);

    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    auto *first = new RContentNode;
    auto *second = new RContentNode;
    auto *between = new RContentNode;
    const QModelIndex areaIndex = model.IndexFromNode(area);
    model.AddNode(0, areaIndex, first);
    // Row 99 lies beyond the two children, and the node is appended.
    model.AddNode(99, areaIndex, second); // past the end: appended
    model.AddNode(1, areaIndex, between);
    QCOMPARE(inserted.count(), 3);
    // rowsInserted carries parent, first and last; the third insertion's first row is 1.
    QCOMPARE(inserted.at(2).at(1).toInt(), 1);
    QCOMPARE(area->Children(), (QList<RNode *>{first, between, second}));
    QCOMPARE(between->Parent(), area);
    QCOMPARE(area->Parent(), program);
    QCOMPARE(program->Parent(), model.Top());
    QCOMPARE(model.rowCount(areaIndex), 3);
    QCOMPARE(model.NodeFromIndex(model.index(2, 0, areaIndex)), second);
    QCOMPARE(model.parent(model.IndexFromNode(second)), areaIndex);

    QPointer<RContentNode> removed(between);
    // RemoveNode deletes the node, which the QPointer shows by going null.
    model.RemoveNode(model.IndexFromNode(between));
    QVERIFY(removed.isNull());
    QCOMPARE(area->Children(), (QList<RNode *>{first, second}));
}

void tst_RData::contentNodeReportsItsArea()
{
    RContentNode loose;
    // Without an area parent, size and position are zero.
    QCOMPARE(loose.Size(), QSize(0, 0));
    QCOMPARE(loose.Pos(), QPoint(0, 0));

    RAreaNode area(QRect(16, 8, 192, 48));
    auto *node = new RContentNode;
    area.InsertChild(0, node);
    QCOMPARE(node->Size(), QSize(192, 48));
    QCOMPARE(node->Pos(), QPoint(16, 8));
    // The node reads its area's rect on each call, so changing the rect afterwards changes its
    // size too.
    area.SetRect(QRect(0, 0, 64, 16));
    QCOMPARE(node->Size(), QSize(64, 16));
    QCOMPARE(node->Level(), RLevelContent);
}

namespace {
// A content node that reports a fixed duration in milliseconds, for the sums below.
class FixedDurationNode : public RContentNode
{
public:
    explicit FixedDurationNode(int ms)
        : m_ms(ms)
    {}
    int PlayDuration() override { return m_ms; }

private:
    int m_ms;
};
} // namespace

void tst_RData::areaAndProgramDurations()
{
    RProgramNode program;
    auto *left = new RAreaNode;
    auto *right = new RAreaNode;
    program.InsertChild(0, left);
    program.InsertChild(1, right);
    left->InsertChild(0, new FixedDurationNode(1000));
    left->InsertChild(1, new FixedDurationNode(2500));
    right->InsertChild(0, new FixedDurationNode(3000));
    // Left area: 1000 + 2500 = 3500; the program takes the longer of 3500 and 3000.
    QCOMPARE(left->PlayDuration(), 3500);   // items of an area play in turn
    QCOMPARE(program.PlayDuration(), 3500); // areas play side by side
}

void tst_RData::clockTicksAndReportsStopped()
{
    PureClockSignal *clock = PureClockSignal::instance();
    QCOMPARE(PureClockSignal::instance(), clock);
    // The static timer id is 0 while the clock is stopped and non-zero after Start(5); the spy
    // waits for at least three ticks.
    QCOMPARE(PureClockSignal::m_timer_id_, 0);
    QSignalSpy ticks(clock, &PureClockSignal::ClockOut);
    clock->Start(5);
    QVERIFY(PureClockSignal::m_timer_id_ != 0);
    QTRY_VERIFY(ticks.count() >= 3);
    clock->Stop();
    QCOMPARE(PureClockSignal::m_timer_id_, 0);
    const int seen = ticks.count();
    // After Stop no tick arrives within 30 ms.
    QTest::qWait(30);
    QCOMPARE(ticks.count(), seen);
}

void tst_RData::languageSwitchSignals()
{
    RTranslation *translation = RTranslation::instance();
    QSignalSpy changed(translation, &RTranslation::LanguageChanged);
    // An empty path switches successfully and a missing catalogue fails, yet both emit
    // LanguageChanged, and the current catalogue is empty afterwards.
    QVERIFY(translation->SwitchLanguage(QString()));
    QVERIFY(!translation->SwitchLanguage(QStringLiteral("/nonexistent/catalogue.qm")));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(translation->CurrentCatalogue(), QString());
}

// The GUI-less main runs these tests under a QCoreApplication.
QTEST_GUILESS_MAIN(tst_RData)
#include "tst_rdata.moc"
