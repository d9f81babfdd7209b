/*
 * Edits sign profiles kept by a ProfileStore in the configuration directory. The list on the left
 * shows the stored names, and choosing one loads it into the form on the right. Save turns the
 * form back into a validated profile and writes it. FieldsProfile is the one path from fields to
 * profile, used by Save and by the test pattern, and it starts from the last loaded or saved
 * profile. The test pattern owns its own SendThread, fed one frame per timer tick until TestFrames
 * frames are sent or it is stopped. New, Select and Remove stop it before changing what is shown.
 */
#include "SignProfileDialog.h"

#include "SendThread.h"
#include "SenderIdentity.h"
#include "SignTestPattern.h"
#include "StreamTarget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
// The box's entries are these strings as they stand. ShowProfile selects by the profile's
// ColourOrderName text, and FieldsProfile hands the chosen text to ParseColourOrder.
const char *const ColourOrders[] = {"RGB", "RBG", "GRB", "GBR", "BRG", "BGR"};
} // namespace

SignProfileDialog::SignProfileDialog(const QString &directory, const QSize &screenSize, QWidget *parent)
    : QDialog(parent)
    , store(directory)
    , screen(screenSize)
{
    setWindowTitle(tr("Signs"));
    setObjectName(QStringLiteral("signProfileDialog"));

    list = new QListWidget(this);
    list->setObjectName(QStringLiteral("signList"));
    auto *newButton = new QPushButton(tr("&New"), this);
    newButton->setObjectName(QStringLiteral("newSign"));
    auto *deleteButton = new QPushButton(tr("&Delete"), this);
    deleteButton->setObjectName(QStringLiteral("deleteSign"));
    auto *listButtons = new QHBoxLayout;
    listButtons->addWidget(newButton);
    listButtons->addWidget(deleteButton);
    auto *left = new QVBoxLayout;
    left->addWidget(list);
    left->addLayout(listButtons);

    auto named = [](QWidget *w, const char *name) {
        w->setObjectName(QLatin1String(name));
        return w;
    };
    nameEdit = new QLineEdit(this);
    named(nameEdit, "signName");
    widthBox = new QSpinBox(this);
    named(widthBox, "signWidth");
    heightBox = new QSpinBox(this);
    named(heightBox, "signHeight");
    // A sign side runs from 1 to SignProfile::MaxSide pixels; the boxes clamp anything typed
    // outside.
    for (QSpinBox *box : {widthBox, heightBox})
        box->setRange(1, SignProfile::MaxSide);
    targetsEdit = new QPlainTextEdit(this);
    named(targetsEdit, "signTargets");
    targetsEdit->setPlaceholderText(
        tr("One a line: ddp://HOST[:PORT], e131://HOST[:PORT]/UNIVERSE, artnet://HOST[:PORT]/PORTADDRESS"));
    // Room for about four target lines plus 12 pixels before the edit scrolls.
    targetsEdit->setMaximumHeight(fontMetrics().lineSpacing() * 4 + 12);
    wiringBox = new QComboBox(this);
    named(wiringBox, "signWiring");
    // Each entry keeps the enum's integer as item data. ShowProfile finds entries with findData
    // and FieldsProfile casts currentData back, whatever the translated text says.
    wiringBox->addItem(tr("Rows"), int(PanelWiring::Direction::Rows));
    wiringBox->addItem(tr("Columns"), int(PanelWiring::Direction::Columns));
    serpentineBox = new QCheckBox(tr("Serpentine"), this);
    named(serpentineBox, "signSerpentine");
    cornerBox = new QComboBox(this);
    named(cornerBox, "signStartCorner");
    cornerBox->addItem(tr("Top left"), int(PanelWiring::Corner::TopLeft));
    cornerBox->addItem(tr("Top right"), int(PanelWiring::Corner::TopRight));
    cornerBox->addItem(tr("Bottom left"), int(PanelWiring::Corner::BottomLeft));
    cornerBox->addItem(tr("Bottom right"), int(PanelWiring::Corner::BottomRight));
    panelColumnsBox = new QSpinBox(this);
    named(panelColumnsBox, "signPanelColumns");
    panelRowsBox = new QSpinBox(this);
    named(panelRowsBox, "signPanelRows");
    for (QSpinBox *box : {panelColumnsBox, panelRowsBox})
        box->setRange(1, 256);
    colourOrderBox = new QComboBox(this);
    named(colourOrderBox, "signColourOrder");
    for (const char *order : ColourOrders)
        colourOrderBox->addItem(QLatin1String(order));
    pixelsPerUniverseBox = new QSpinBox(this);
    named(pixelsPerUniverseBox, "signPixelsPerUniverse");
    // The upper bound is the default itself, so this box can lower the pixels per universe but not
    // raise it above the default.
    pixelsPerUniverseBox->setRange(1, SignProfile::DefaultPixelsPerUniverse);
    startUniverseBox = new QSpinBox(this);
    named(startUniverseBox, "signStartUniverse");
    startUniverseBox->setRange(1, SignProfile::MaxUniverse);
    gammaBox = new QDoubleSpinBox(this);
    named(gammaBox, "signGamma");
    gammaBox->setRange(0.1, 5.0);
    gammaBox->setSingleStep(0.1);
    brightnessBox = new QSpinBox(this);
    named(brightnessBox, "signBrightness");
    brightnessBox->setRange(0, 100);
    brightnessBox->setSuffix(QStringLiteral(" %"));
    supplyAmpsBox = new QDoubleSpinBox(this);
    named(supplyAmpsBox, "signMaxCurrent");
    supplyAmpsBox->setRange(0, 100000);
    supplyAmpsBox->setDecimals(1);
    // The special text shows at the minimum, so 0 A reads as "No limit".
    supplyAmpsBox->setSpecialValueText(tr("No limit"));
    supplyAmpsBox->setSuffix(QStringLiteral(" A"));
    milliampsBox = new QDoubleSpinBox(this);
    named(milliampsBox, "signMilliamps");
    milliampsBox->setRange(0, 1000);
    milliampsBox->setDecimals(1);
    milliampsBox->setSuffix(QStringLiteral(" mA"));

    // Lays two boxes side by side with a × between them, as in width × height.
    auto pair = [this](QWidget *a, QWidget *b) {
        auto *row = new QHBoxLayout;
        row->addWidget(a);
        row->addWidget(new QLabel(QStringLiteral("×"), this));
        row->addWidget(b);
        row->addStretch();
        return row;
    };
    auto *form = new QFormLayout;
    // A row of several fields: its label's accelerator goes to the first of them.
    auto addRow = [this, form](const QString &text, QWidget *first, QLayout *fields) {
        auto *label = new QLabel(text, this);
        label->setBuddy(first);
        form->addRow(label, fields);
    };
    form->addRow(tr("Na&me:"), nameEdit);
    addRow(tr("Si&ze:"), widthBox, pair(widthBox, heightBox));
    form->addRow(tr("&Targets:"), targetsEdit);
    auto *wiringRow = new QHBoxLayout;
    wiringRow->addWidget(wiringBox);
    wiringRow->addWidget(cornerBox);
    wiringRow->addWidget(serpentineBox);
    wiringRow->addStretch();
    addRow(tr("&Wiring:"), wiringBox, wiringRow);
    addRow(tr("&Panels:"), panelColumnsBox, pair(panelColumnsBox, panelRowsBox));
    form->addRow(tr("&Colour order:"), colourOrderBox);
    form->addRow(tr("Pixels per &universe:"), pixelsPerUniverseBox);
    form->addRow(tr("Start universe:"), startUniverseBox);
    form->addRow(tr("&Gamma:"), gammaBox);
    form->addRow(tr("&Brightness:"), brightnessBox);
    form->addRow(tr("Max. current:"), supplyAmpsBox);
    form->addRow(tr("Current per channel:"), milliampsBox);

    message = new QLabel(this);
    message->setObjectName(QStringLiteral("signMessage"));
    message->setWordWrap(true);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    auto *saveButton = buttons->addButton(tr("&Save"), QDialogButtonBox::ActionRole);
    saveButton->setObjectName(QStringLiteral("saveSign"));
    testButton = buttons->addButton(tr("&Test Pattern"), QDialogButtonBox::ActionRole);
    testButton->setObjectName(QStringLiteral("testPattern"));
    testButton->setToolTip(
        tr("Light the corners and run a dot along the wiring on the sign for a few seconds"));

    auto *right = new QVBoxLayout;
    right->addLayout(form);
    right->addWidget(message);
    right->addStretch();
    auto *columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(right, 3);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(saveButton, &QPushButton::clicked, this, &SignProfileDialog::Save);
    // One button both starts and stops; StartTestPattern and StopTestPattern switch its text.
    connect(testButton, &QPushButton::clicked, this, [this] {
        if (TestPatternRunning())
            StopTestPattern();
        else
            StartTestPattern();
    });
    connect(newButton, &QPushButton::clicked, this, &SignProfileDialog::New);
    connect(deleteButton, &QPushButton::clicked, this, &SignProfileDialog::Remove);
    // Empty text means no current row and loads nothing. Any other name goes through Select, which
    // reloads the fields from its file.
    connect(list, &QListWidget::currentTextChanged, this, [this](const QString &name) {
        if (!name.isEmpty())
            Select(name);
    });
    testTimer.setInterval(TestIntervalMs);
    connect(&testTimer, &QTimer::timeout, this, &SignProfileDialog::TestStep);

    // Starts on the first stored sign, or on a blank new one sized to the screen when none is
    // stored. setCurrentRow fires currentTextChanged, which runs Select.
    Fill();
    if (list->count() > 0)
        list->setCurrentRow(0);
    else
        New();
}

SignProfileDialog::~SignProfileDialog()
{
    // Stops the timer and the sending thread while the dialog is still whole, before its members
    // are destroyed.
    StopTestPattern();
}

QStringList SignProfileDialog::ProfileNames(const QString &directory)
{
    QStringList names;
    const QStringList files = QDir(directory + QStringLiteral("/signs"))
                                  .entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    for (const QString &file : files) {
        // chopped(5) drops ".json", so "hall.json" gives "hall". Names the store would refuse are
        // left out of the list.
        const QString name = file.chopped(5);
        if (ProfileStore::ValidName(name))
            names << name;
    }
    return names;
}

void SignProfileDialog::Fill()
{
    // Without the blocker, rebuilding the list would emit currentTextChanged and run Select on
    // each change.
    const QSignalBlocker blocker(list);
    list->clear();
    list->addItems(ProfileNames(store.Directory()));
}

void SignProfileDialog::New()
{
    // A running test would keep sending the previous profile, so it stops before the fields
    // change.
    StopTestPattern();
    list->clearSelection();
    nameEdit->clear();
    // A new sign starts as a plain profile of the program's screen size, which also becomes the
    // base FieldsProfile builds on.
    ShowProfile(SignProfile::Plain(screen.width(), screen.height()));
    message->clear();
    nameEdit->setFocus();
}

void SignProfileDialog::Select(const QString &name)
{
    StopTestPattern();
    nameEdit->setText(name);
    SignProfile profile;
    QString error;
    if (!store.Load(name, &profile, &error)) {
        // The file stays as it is for the user to look at; the fields start from a plain sign.
        ShowProfile(SignProfile::Plain(screen.width(), screen.height()));
        Tell(error, true);
        return;
    }
    ShowProfile(profile);
    message->clear();
}

void SignProfileDialog::ShowProfile(const SignProfile &profile)
{
    // Kept so FieldsProfile can start from it and compare the panel grid against it.
    loaded = profile;
    widthBox->setValue(profile.width);
    heightBox->setValue(profile.height);
    targetsEdit->setPlainText(profile.targets.join(QLatin1Char('\n')));
    // Only the first panel's wiring is shown; FieldsProfile decides whether the other panels keep
    // theirs.
    const PanelWiring &wiring = profile.panels.constFirst();
    wiringBox->setCurrentIndex(wiringBox->findData(int(wiring.direction)));
    cornerBox->setCurrentIndex(cornerBox->findData(int(wiring.start)));
    serpentineBox->setChecked(wiring.serpentine);
    panelColumnsBox->setValue(profile.panelColumns);
    panelRowsBox->setValue(profile.panelRows);
    colourOrderBox->setCurrentText(profile.ColourOrderName());
    pixelsPerUniverseBox->setValue(profile.pixelsPerUniverse);
    startUniverseBox->setValue(profile.startUniverse);
    gammaBox->setValue(profile.gamma);
    brightnessBox->setValue(profile.brightnessPercent);
    supplyAmpsBox->setValue(profile.supplyAmps);
    milliampsBox->setValue(profile.milliampsPerChannel);
}

bool SignProfileDialog::FieldsProfile(SignProfile *profile, QString *error) const
{
    // Starting from the loaded profile carries over every member the form has no field for.
    SignProfile p = loaded;
    p.width = widthBox->value();
    p.height = heightBox->value();
    p.panelColumns = panelColumnsBox->value();
    p.panelRows = panelRowsBox->value();
    PanelWiring wiring;
    wiring.direction = PanelWiring::Direction(wiringBox->currentData().toInt());
    wiring.start = PanelWiring::Corner(cornerBox->currentData().toInt());
    wiring.serpentine = serpentineBox->isChecked();
    // Panels wired each their own way (a hand-written file) keep their wirings while the grid and
    // the first panel's wiring stay as they were: the fields show only one.
    const bool sameGrid = p.panelColumns == loaded.panelColumns && p.panelRows == loaded.panelRows &&
                          loaded.panels.size() == p.panelColumns * p.panelRows;
    // Example: a loaded 2 × 1 grid with two different wirings keeps both when the grid and the
    // first wiring are left untouched. Changing to 3 × 1, or editing the wiring, gives three
    // panels all wired as the fields show.
    if (!(sameGrid && wiring == loaded.panels.constFirst()))
        p.panels = QVector<PanelWiring>(p.panelColumns * p.panelRows, wiring);
    SignProfile::ParseColourOrder(colourOrderBox->currentText(), &p.colourOrder);
    p.pixelsPerUniverse = pixelsPerUniverseBox->value();
    p.startUniverse = startUniverseBox->value();
    p.gamma = gammaBox->value();
    p.brightnessPercent = brightnessBox->value();
    p.supplyAmps = supplyAmpsBox->value();
    p.milliampsPerChannel = milliampsBox->value();
    p.targets.clear();
    // Each line is trimmed and blank lines are skipped, so indentation or a trailing empty line
    // adds no target.
    const QStringList lines = targetsEdit->toPlainText().split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (!line.trimmed().isEmpty())
            p.targets << line.trimmed();
    }
    QString why;
    // Nothing is written to profile unless Validate accepts the whole result.
    if (!p.Validate(&why)) {
        *error = tr("Refused: %1").arg(why);
        return false;
    }
    *profile = p;
    return true;
}

bool SignProfileDialog::Save()
{
    const QString name = nameEdit->text().trimmed();
    // The name is checked before the fields, so a bad name is reported even when the fields would
    // also be refused.
    if (!ProfileStore::ValidName(name)) {
        Tell(tr("Refused: a sign's name is letters, digits, '-', '_' and '.', not starting with '.'"), true);
        return false;
    }
    SignProfile profile;
    QString error;
    if (!FieldsProfile(&profile, &error)) {
        Tell(error, true);
        return false;
    }
    if (!store.Save(name, profile, &error)) {
        Tell(error, true);
        return false;
    }
    // The saved profile becomes the base for the next FieldsProfile, so a later save compares the
    // grid against what was just written.
    loaded = profile;
    Fill();
    const QList<QListWidgetItem *> items = list->findItems(name, Qt::MatchExactly);
    if (!items.isEmpty()) {
        // Blocked so that selecting the saved row does not run Select. Select would stop a running
        // test pattern and reload the fields from the file.
        const QSignalBlocker blocker(list);
        list->setCurrentItem(items.constFirst());
    }
    Tell(tr("Saved as %1").arg(store.PathOf(name)), false);
    emit ProfilesChanged();
    return true;
}

void SignProfileDialog::Remove()
{
    const QString name = nameEdit->text().trimmed();
    // Only a sign whose file exists can be deleted; an unsaved new name does nothing.
    if (!ProfileStore::ValidName(name) || !QFile::exists(store.PathOf(name)))
        return;
    if (QMessageBox::question(this, tr("Delete Sign"), tr("Delete the sign %1?").arg(name)) !=
        QMessageBox::Yes)
        return;
    // The test stops only after the user confirms, so cancelling leaves a running test pattern
    // alone.
    StopTestPattern();
    if (!QFile::remove(store.PathOf(name))) {
        Tell(tr("Cannot delete %1").arg(store.PathOf(name)), true);
        return;
    }
    Fill();
    emit ProfilesChanged();
    // Moves to the first remaining sign through Select, or to a new blank sign when none is left.
    if (list->count() > 0)
        list->setCurrentRow(0);
    else
        New();
}

bool SignProfileDialog::StartTestPattern()
{
    // Only one test sender runs at a time.
    StopTestPattern();
    SignProfile profile;
    QString error;
    if (!FieldsProfile(&profile, &error)) {
        Tell(error, true);
        return false;
    }
    // An empty target list is refused here as its own case, before any parsing.
    if (profile.targets.isEmpty()) {
        Tell(tr("Refused: the sign names no target to send to"), true);
        return false;
    }
    QVector<StreamTarget> targets;
    StreamSession::Options options;
    options.sourceName = QStringLiteral("animtext-editor");
    if (!profile.ParseTargets(&targets, &error) ||
        !SenderIdentity::LoadForTargets(store.Directory(), targets, &options.cid, &error)) {
        Tell(tr("Refused: %1").arg(error), true);
        return false;
    }
    // Lines come on the sending thread and are shown on this one; the thread ends before the
    // dialog does, and events posted to a deleted object are dropped.
    auto sender = std::make_unique<SendThread>([this](const QString &line) {
        QMetaObject::invokeMethod(
            this, [this, line] { Tell(line, true); }, Qt::QueuedConnection);
    });
    QStringList warnings;
    // Paced at 1000 / 100 = 10 frames a second, the timer's rate.
    if (!sender->Start(profile, targets, options, 1000.0 / TestIntervalMs, &warnings, &error)) {
        Tell(tr("Refused: %1").arg(error), true);
        return false;
    }
    testSender = std::move(sender);
    testProfile = profile;
    testStep = 0;
    testButton->setText(tr("S&top Test"));
    Tell(tr("Sending the test pattern to %1").arg(profile.targets.join(QStringLiteral(", "))), false);
    // Frame 0 goes out now rather than one interval later. The timer sends frames 1 to 49, and its
    // next tick, with testStep at 50, stops the pattern: about five seconds in all.
    TestStep();
    testTimer.start();
    return true;
}

void SignProfileDialog::TestStep()
{
    if (!testSender)
        return;
    if (testStep >= TestFrames) {
        StopTestPattern();
        return;
    }
    // Each frame is drawn from the profile as it was when the test started, not from later edits
    // to the fields.
    testSender->Send(SignTestPattern::Frame(testProfile, testStep, TestFrames));
    ++testStep;
}

void SignProfileDialog::StopTestPattern()
{
    testTimer.stop();
    // The timer stops even without a sender; the button text is reset only when a test was
    // running.
    if (!testSender)
        return;
    testSender->Stop();
    testSender.reset();
    testButton->setText(tr("&Test Pattern"));
}

QString SignProfileDialog::Message() const
{
    return message->text();
}

void SignProfileDialog::Tell(const QString &line, bool refused)
{
    message->setText(line);
    QPalette palette = message->palette();
    // A refusal uses a fixed colour. Any other line takes the dialog's own text colour, undoing an
    // earlier refusal's colour.
    palette.setColor(QPalette::WindowText,
                     refused ? QColor(0xb0, 0x10, 0x10) : this->palette().color(QPalette::WindowText));
    message->setPalette(palette);
}
