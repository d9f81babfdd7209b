#pragma once

#include <FileInfo.h>

#include <QDialog>
#include <QList>

class QTreeWidget;

// Lists what an export wrote into a directory: for every item the files it handed over with their
// sizes; files that are missing are marked.
class ExportReportDialog : public QDialog
{
    Q_OBJECT

public:
    struct ItemFiles
    {
        QString item; ///< where the item is: "Program › Area › Item"
        QList<FileInfo> files;
    };

    ExportReportDialog(const QString &directory, const QList<ItemFiles> &items, QWidget *parent = nullptr);
    ~ExportReportDialog() override;

    /// Files listed, and those of them that do not exist.
    int FileCount() const { return fileCount; }
    int MissingCount() const { return missingCount; }

private:
    QTreeWidget *list;
    int fileCount = 0;
    int missingCount = 0;
};
