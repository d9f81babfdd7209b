/*
 * Builds a report of an export: a two-column tree with one row per item and a child row per file,
 * under a one-line summary. FileCount and MissingCount are tallied while the rows are built, so
 * they are final once the constructor returns.
 */
#include "ExportReportDialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

ExportReportDialog::ExportReportDialog(const QString &directory, const QList<ItemFiles> &items,
                                       QWidget *parent)
    : QDialog(parent)
    , list(new QTreeWidget)
{
    setWindowTitle(tr("Export"));
    list->setObjectName(QStringLiteral("export_files"));
    list->setHeaderLabels({tr("File"), tr("Size")});
    list->setRootIsDecorated(true);
    list->setUniformRowHeights(true);

    const QIcon fileIcon = style()->standardIcon(QStyle::SP_FileIcon);
    const QIcon missingIcon = style()->standardIcon(QStyle::SP_MessageBoxWarning);
    const QLocale locale;
    for (const ItemFiles &entry : items) {
        auto *itemRow = new QTreeWidgetItem(list, {entry.item});
        // Item rows carry only the location text, so they span both columns.
        itemRow->setFirstColumnSpanned(true);
        for (const FileInfo &file : entry.files) {
            const QFileInfo info(file.path);
            auto *row = new QTreeWidgetItem(itemRow, {info.fileName()});
            row->setToolTip(0, QDir::toNativeSeparators(file.path));
            // Every listed file counts, whether or not it exists; missingCount is the part of that
            // total that does not exist.
            ++fileCount;
            if (info.exists()) {
                row->setIcon(0, fileIcon);
                // A readable size in the locale's format, right-aligned so the sizes line up.
                row->setText(1, locale.formattedDataSize(info.size()));
                row->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
            } else {
                row->setIcon(0, missingIcon);
                row->setText(1, tr("missing"));
                ++missingCount;
            }
        }
        // A placeholder child shows that the item wrote nothing. It is not counted as a file.
        if (entry.files.isEmpty())
            new QTreeWidgetItem(itemRow, {tr("(no files)")});
    }
    list->expandAll();
    list->header()->setStretchLastSection(false);
    list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    list->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);

    // The summary is rich text because of the bold tags, so the path is HTML-escaped; a "<" in a
    // directory name would otherwise break the markup.
    const QString where = QDir::toNativeSeparators(directory).toHtmlEscaped();
    // %n takes the plural form for fileCount and %1 the directory. For example, 3 files give "3
    // files exported to <b>dir</b>." and 0 files give "0 files exported…".
    QString summary = fileCount == 1 ? tr("One file exported to <b>%1</b>.").arg(where)
                                     : tr("%n files exported to <b>%1</b>.", nullptr, fileCount).arg(where);
    if (missingCount > 0)
        summary += QLatin1Char(' ') + tr("Missing after the export: %1.").arg(missingCount);
    auto *heading = new QLabel(summary);
    heading->setObjectName(QStringLiteral("export_summary"));
    heading->setWordWrap(true);
    heading->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    // The Close role reports rejected(); tying it to accept() makes the button end the dialog as
    // accepted.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(list, 1);
    layout->addWidget(buttons);
    resize(640, 360);
}

ExportReportDialog::~ExportReportDialog() = default;
