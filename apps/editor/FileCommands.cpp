/*
 * Carries out the editor's file commands on a ProgramDocument. Open, Save and SaveAs ask for paths
 * through file dialogs and then go through OpenFile or SaveFile. These call the document and
 * report either a status message through Message() or a failure through ShowFailure. The
 * application config keeps the last location under two keys, one for programs and one for exports,
 * so each dialog starts where the last one of its kind ended. Export lets each item write its own
 * files and then lists them in an ExportReportDialog.
 */
#include "FileCommands.h"

#include "ExportReportDialog.h"
#include "ProgramDocument.h"

#include <RAppConfig.h>
#include <RNode.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

// Given without the dot; both the filter and the dialog's default suffix add it.
const char *const FileCommands::ProgramSuffix = "roprog";

namespace {
// Where the file dialogs start: the directory chosen last time.
const char ProgramDirectoryKey[] = "EDITOR_PROGRAM_FILE";
const char ExportDirectoryKey[] = "EDITOR_EXPORT";

// The first filter is the one the dialogs preselect, e.g. "Programs (*.roprog)".
QString programFilter()
{
    return FileCommands::tr("Programs (*.%1);;XML files (*.xml);;All files (*)")
        .arg(QLatin1String(FileCommands::ProgramSuffix));
}

QString lastDirectory(const char *key)
{
    return Ro::RAppConfig::instance()->GetFileLastChosePath(QLatin1String(key));
}

void rememberDirectory(const char *key, const QString &path)
{
    Ro::RAppConfig::instance()->SetFileLastChosePath(QLatin1String(key), path);
}
} // namespace

FileCommands::FileCommands(ProgramDocument &document, QWidget *window)
    : QObject(window)
    , document(document)
    , window(window)
{}

FileCommands::~FileCommands() = default;

void FileCommands::ShowFailure(const QString &title, const QString &text)
{
    // ErrorString gets a one-line copy: "could not be opened.\n\nreason" becomes "could not be
    // opened. reason". The message box keeps the paragraph break.
    lastError = text;
    lastError.replace(QStringLiteral("\n\n"), QStringLiteral(" "));
    if (interactive)
        QMessageBox::critical(window, title, text);
}

bool FileCommands::OpenFile(const QString &path)
{
    QString error;
    if (!document.Load(path, &error)) {
        ShowFailure(tr("Open Program"),
                    tr("The program “%1” could not be opened.").arg(QDir::toNativeSeparators(path)) +
                        QStringLiteral("\n\n") + error);
        return false;
    }
    // Remembered only after a successful load, so a failed path does not become the next dialog's
    // start.
    rememberDirectory(ProgramDirectoryKey, path);
    emit Message(tr("Opened %1").arg(document.DisplayName()));
    return true;
}

bool FileCommands::SaveFile(const QString &path)
{
    QString error;
    if (!document.Save(path, &error)) {
        ShowFailure(tr("Save Program"),
                    tr("The program could not be saved as “%1”.").arg(QDir::toNativeSeparators(path)) +
                        QStringLiteral("\n\n") + error);
        return false;
    }
    rememberDirectory(ProgramDirectoryKey, path);
    emit Message(tr("Saved %1").arg(document.DisplayName()));
    return true;
}

bool FileCommands::Open()
{
    const QString path = QFileDialog::getOpenFileName(window, tr("Open Program"),
                                                      lastDirectory(ProgramDirectoryKey), programFilter());
    // A cancelled dialog gives an empty path, which returns false without recording a failure.
    return !path.isEmpty() && OpenFile(path);
}

bool FileCommands::Save()
{
    // A document never saved has no target yet, so it takes the Save As route.
    if (document.FilePath().isEmpty())
        return SaveAs();
    return SaveFile(document.FilePath());
}

bool FileCommands::SaveAs()
{
    QString start = document.FilePath();
    if (start.isEmpty()) {
        // Proposes "<last directory>/Untitled.roprog" when the document has no file yet.
        start = lastDirectory(ProgramDirectoryKey) + QLatin1Char('/') + tr("Untitled") + QLatin1Char('.') +
                QLatin1String(ProgramSuffix);
    }
    QFileDialog dialog(window, tr("Save Program As"), start, programFilter());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Appended when the user types a name without a suffix.
    dialog.setDefaultSuffix(QLatin1String(ProgramSuffix));
    // Cancelling returns false without touching lastError.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    return SaveFile(dialog.selectedFiles().constFirst());
}

bool FileCommands::MaybeSave()
{
    // Nothing would be lost, so the caller may go on.
    if (!document.IsModified())
        return true;
    const auto answer = QMessageBox::warning(
        window, tr("Unsaved Changes"), tr("“%1” has changes that are not saved.").arg(document.DisplayName()),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    // Save returns false when saving fails or Save As is cancelled, so the caller also stops then.
    // Cancel and closing the box fall through to false.
    if (answer == QMessageBox::Save)
        return Save();
    return answer == QMessageBox::Discard;
}

void FileCommands::Export(const QList<Ro::RNode *> &items, const QString &title)
{
    // An empty selection gets a note and no directory dialog.
    if (items.isEmpty()) {
        QMessageBox::information(window, title, tr("There are no items to export."));
        return;
    }
    const QString directory =
        QFileDialog::getExistingDirectory(window, title, lastDirectory(ExportDirectoryKey));
    if (directory.isEmpty())
        return;
    // The items report nothing when they cannot write; find out before they try.
    if (!QFileInfo(directory).isDir() || !QFileInfo(directory).isWritable()) {
        QMessageBox::critical(window, title,
                              tr("Nothing was exported: the directory “%1” cannot be written to.")
                                  .arg(QDir::toNativeSeparators(directory)));
        return;
    }
    // Stored only once the directory has passed the check above.
    rememberDirectory(ExportDirectoryKey, directory);
    QList<ExportReportDialog::ItemFiles> report;
    // No return lies between this and restoreOverrideCursor, so the wait cursor is always undone.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    for (Ro::RNode *item : items) {
        QList<FileInfo> files;
        // cleanPath drops any trailing separator and one is added back, so "/tmp/out/" and
        // "/tmp/out" both become "/tmp/out/".
        item->ExportFiles(QDir::cleanPath(directory) + QLatin1Char('/'), &files);
        QStringList place{item->name()};
        // Ancestors are prepended up to, but not including, the topmost node (the one without a
        // parent). For example, item → area → program → root gives "Program › Area › Item".
        for (Ro::RNode *up = item->Parent(); up && up->Parent(); up = up->Parent())
            place.prepend(up->name());
        report.append({place.join(QStringLiteral(" › ")), files});
    }
    QApplication::restoreOverrideCursor();
    ExportReportDialog(directory, report, window).exec();
}
