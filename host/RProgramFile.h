#pragma once

#include "rcommon_global.h"

#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>

namespace Ro {

class RNode;
class RPluginRegistry;

// Program files: a whole tree (programs, areas with their rectangles, content nodes with their
// attributes, lists and file entries) as XML.
class RCOMMON_EXPORT RProgramFile
{
public:
    static const char *const RootElement; ///< "RoProgramFile"
    static const int FormatVersion = 1;

    /// Writes the children of \a top to \a path. The file is replaced only when it was written in
    /// full.
    static bool Save(RNode *top, const QString &path, QString *error = nullptr);
    /// Reads \a path and appends its programs to \a top. Content nodes are made by the plug-in of
    /// their type string. A damaged or foreign file changes nothing and returns false with a reason.
    static bool Load(const QString &path, RNode *top, const RPluginRegistry &plugins,
                     QString *error = nullptr);
    /// Why an area of \a size cannot be, in one line, or empty when it can: its sides 1 to
    /// RAreaNode::MaxSide pixels, at most RAreaNode::MaxPixels in all. Files, the renderer's
    /// --area and the editor's area dialog all ask here.
    static QString AreaSizeError(const QSize &size);
    /// Why a program whose areas lie at \a areas cannot be, or empty: the screen around them at
    /// most RAreaNode::MaxSide pixels a side and RProgramNode::MaxScreenPixels in all, and the
    /// areas' pixels added up no more than that.
    static QString ScreenError(const QVector<QRect> &areas);
};

} // namespace Ro
