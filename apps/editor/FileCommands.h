#pragma once

#include <QList>
#include <QObject>

class ProgramDocument;
class QWidget;

namespace Ro {
class RNode;
}

// Opening, saving and exporting the document, with the dialogs they need. A failure is shown in a
// message box with its reason, or only kept for ErrorString() when the editor runs unattended, and
// leaves the document as it was.
class FileCommands : public QObject
{
    Q_OBJECT

public:
    /// The suffix of program files.
    static const char *const ProgramSuffix;

    FileCommands(ProgramDocument &document, QWidget *window);
    ~FileCommands() override;

    /// Without interaction no message box shows: failures are only kept for ErrorString().
    void SetInteractive(bool on) { interactive = on; }
    /// The reason of the last failure.
    QString ErrorString() const { return lastError; }

    bool OpenFile(const QString &path);
    bool SaveFile(const QString &path);
    /// Asks for a file to open; false when none was opened.
    bool Open();
    bool Save();
    bool SaveAs();
    /// Offers to save unsaved changes; false when the user cancels.
    bool MaybeSave();
    /// Asks for a directory, lets every item write its files there and lists them.
    void Export(const QList<Ro::RNode *> &items, const QString &title);

signals:
    /// A short note for the status bar.
    void Message(const QString &text);

private:
    void ShowFailure(const QString &title, const QString &text);

    ProgramDocument &document;
    QWidget *window;
    bool interactive = true;
    QString lastError;
};
