#include "RAppConfig.h"

#include "RNode.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>

namespace Ro {

namespace {
const char *const LastPathGroup = "LastChosenPaths";
}

RAppConfig::RAppConfig() = default;

RAppConfig *RAppConfig::instance()
{
    static RAppConfig config;
    return &config;
}

int RAppConfig::ColorToInt(const QColor &color)
{
    return int(color.rgba());
}

QColor RAppConfig::IntToColor(int value)
{
    return QColor::fromRgba(QRgb(quint32(value)));
}

QString RAppConfig::GetNodeIdentifier(RNode *link, const QString &base) const
{
    QSet<int> used;
    if (link) {
        const QRegularExpression pattern(QLatin1Char('^') + QRegularExpression::escape(base) +
                                         QLatin1String("(\\d+)$"));
        for (RNode *child : link->Children()) {
            const QRegularExpressionMatch match = pattern.match(child->name());
            if (match.hasMatch())
                used.insert(match.captured(1).toInt());
        }
    }
    int number = 1;
    while (used.contains(number))
        ++number;
    return base + QString::number(number);
}

QString RAppConfig::GetFileLastChosePath(const QString &key) const
{
    QSettings settings;
    settings.beginGroup(QLatin1String(LastPathGroup));
    const QString path = settings.value(key).toString();
    if (!path.isEmpty() && QFileInfo(path).isDir())
        return path;
    return QDir::homePath();
}

void RAppConfig::SetFileLastChosePath(const QString &key, const QString &path)
{
    const QFileInfo info(path);
    const QString directory = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
    QSettings settings;
    settings.beginGroup(QLatin1String(LastPathGroup));
    settings.setValue(key, directory);
}

} // namespace Ro
