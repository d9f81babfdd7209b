#pragma once

#include "ProfileStore.h"
#include "SignProfile.h"

#include <QDialog>
#include <QTimer>

#include <memory>

class SendThread;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

// The user's sign profiles: made, changed and removed here, and kept as signs/NAME.json, the files
// animtext-play reads with --sign, through the same store and parser. A value the profile cannot
// take is told in one line and nothing is written. The test pattern sends the profile as the
// fields show it, for a few seconds, to its targets: the corners in colours of their own and a dot
// running along the wiring.
class SignProfileDialog : public QDialog
{
    Q_OBJECT

public:
    /// How long the test pattern plays: a bounded number of frames at a steady pace.
    static constexpr int TestFrames = 50;
    static constexpr int TestIntervalMs = 100;

    /// \a directory: the configuration directory (ProfileStore); \a screen: the size a new sign
    /// takes, the program's screen.
    SignProfileDialog(const QString &directory, const QSize &screen, QWidget *parent = nullptr);
    ~SignProfileDialog() override;

    /// Shows the profile \a name (its fields, or the line why it cannot be read).
    void Select(const QString &name);
    /// The profile as the fields show it: false with one line in \a error.
    bool FieldsProfile(SignProfile *profile, QString *error) const;
    /// Saves the fields under the name field: false, with the line shown, when a value is refused.
    bool Save();
    /// Starts the test pattern to the targets of the fields; false, with the line shown, when the
    /// fields are refused.
    bool StartTestPattern();
    bool TestPatternRunning() const { return testSender != nullptr; }
    void StopTestPattern();

    /// The line under the fields: what was refused, saved or sent.
    QString Message() const;

    /// The profile names in the store's directory, sorted.
    static QStringList ProfileNames(const QString &directory);

signals:
    /// A profile was saved or removed.
    void ProfilesChanged();

private:
    void Fill();
    void New();
    void Remove();
    void ShowProfile(const SignProfile &profile);
    void TestStep();
    void Tell(const QString &line, bool refused);

    ProfileStore store;
    QSize screen;
    SignProfile loaded;
    QListWidget *list;
    QLineEdit *nameEdit;
    QSpinBox *widthBox;
    QSpinBox *heightBox;
    QPlainTextEdit *targetsEdit;
    QComboBox *wiringBox;
    QCheckBox *serpentineBox;
    QComboBox *cornerBox;
    QSpinBox *panelColumnsBox;
    QSpinBox *panelRowsBox;
    QComboBox *colourOrderBox;
    QSpinBox *pixelsPerUniverseBox;
    QSpinBox *startUniverseBox;
    QDoubleSpinBox *gammaBox;
    QSpinBox *brightnessBox;
    QDoubleSpinBox *supplyAmpsBox;
    QDoubleSpinBox *milliampsBox;
    QLabel *message;
    QPushButton *testButton;

    std::unique_ptr<SendThread> testSender;
    SignProfile testProfile;
    QTimer testTimer;
    int testStep = 0;
};
