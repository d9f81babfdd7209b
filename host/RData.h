#pragma once

#include "rcommon_global.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

namespace Ro {

class RList;

// The attribute store every editor node derives from. Attributes are text; integers are stored as
// their decimal text. A node also owns named record lists and named file entries. Everything in the
// store is saved with the user's program.
class RCOMMON_EXPORT RData : public QObject
{
    Q_OBJECT

public:
    // One recorded file: where it is, the name it goes by, and its size (-1 when unknown).
    struct FileEntry
    {
        QString path;
        QString name;
        qint64 size = -1;
        bool operator==(const FileEntry &o) const
        {
            return path == o.path && name == o.name && size == o.size;
        }
    };

    explicit RData(QObject *parent = nullptr);
    ~RData() override;

    /// Stores an attribute. With \a notify set the store also emits AttributeChanged().
    void SetAttribute(const QString &key, const QString &value, bool notify = false);
    void SetAttribute(const QString &key, int value, bool notify = false);
    /// The stored text, or an empty string for a key never written.
    QString GetAttribute(const QString &key) const;
    /// The stored value as an integer; 0 for a key never written or text that is not a number.
    int GetAttributeToInt(const QString &key) const;
    bool HasAttribute(const QString &key) const;
    void RemoveAttribute(const QString &key);
    QStringList AttributeKeys() const;

    /// Stores \a list under \a key and takes ownership; a list stored earlier is deleted.
    void SetList(const QString &key, RList *list);
    /// The list stored under \a key, or null.
    RList *GetList(const QString &key) const;
    QStringList ListKeys() const;

    /// Records files under \a key, replacing earlier entries. Missing names and sizes read as empty
    /// and -1.
    void SetFilePath(const QString &key, const QStringList &paths, const QStringList &names,
                     const QList<qint64> &sizes);
    void SetFilePath(const QString &key, const QString &path, const QString &name, qint64 size);
    /// The path of the first file recorded under \a key, or an empty string.
    QString GetFirstFile(const QString &key) const;
    QList<FileEntry> GetFiles(const QString &key) const;
    QStringList FileKeys() const;

    void set_name(const QString &name);
    QString name() const;

signals:
    void AttributeChanged(const QString &key);

private:
    QMap<QString, QString> m_attributes;
    QMap<QString, RList *> m_lists;
    QMap<QString, QList<FileEntry>> m_files;
    QString m_name;
};

} // namespace Ro
