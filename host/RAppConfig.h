#pragma once

#include "rcommon_global.h"

#include <QColor>
#include <QObject>
#include <QString>

namespace Ro {

class RNode;

// Application-wide configuration of the editor: colour encoding, node naming and remembered
// directories (kept in the application's QSettings).
class RCOMMON_EXPORT RAppConfig : public QObject
{
    Q_OBJECT

public:
    static RAppConfig *instance();

    /// Encodes a colour as one int, alpha in the top byte: 0xAARRGGBB.
    static int ColorToInt(const QColor &color);
    /// The exact inverse of ColorToInt().
    static QColor IntToColor(int value);

    /// A display name for a new node under \a link: \a base followed by the smallest number from 1
    /// that no child of \a link uses with that base yet ("Animation1", "Animation2", ...).
    QString GetNodeIdentifier(RNode *link, const QString &base) const;

    /// The directory a file dialog for \a key should start in: the one last chosen, or the home
    /// directory.
    QString GetFileLastChosePath(const QString &key) const;
    /// Remembers the directory of \a path (a file or a directory) for \a key.
    void SetFileLastChosePath(const QString &key, const QString &path);

private:
    RAppConfig();
};

} // namespace Ro
