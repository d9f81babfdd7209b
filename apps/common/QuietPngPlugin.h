#pragma once

#include <QImageIOPlugin>

// Puts QuietPngHandler in front of Qt's built-in PNG reader for every picture this program reads,
// its own and those the plug-in reads. Writing stays with Qt.
class QuietPngPlugin : public QImageIOPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QImageIOHandlerFactoryInterface_iid FILE "QuietPngPlugin.json")

public:
    Capabilities capabilities(QIODevice *device, const QByteArray &format) const override;
    QImageIOHandler *create(QIODevice *device, const QByteArray &format = QByteArray()) const override;
};
