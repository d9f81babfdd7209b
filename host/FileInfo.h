#pragma once

#include <QMetaType>
#include <QString>

// One file handed between a node and the editor: its path, then its base name.
struct FileInfo
{
    FileInfo() = default;
    FileInfo(const QString &filePath, const QString &fileBaseName)
        : path(filePath)
        , baseName(fileBaseName)
    {}

    QString path;
    QString baseName;

    bool operator==(const FileInfo &other) const { return path == other.path && baseName == other.baseName; }
};

Q_DECLARE_METATYPE(FileInfo)
