#include "ReloadWatch.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QMetaObject>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <cstring>

namespace {

// How many SIGHUPs came, counted by the handler: a signal handler can reach no object, and the
// player looks between frames anyway, so a count is all it needs (no wake-up).
volatile std::sig_atomic_t hangups = 0;

extern "C" void NoteHangup(int)
{
    hangups = hangups + 1; // the handler is the only writer
}

// A save comes as several events (the new file, the rename, the old one gone); one reload follows
// once they have settled.
constexpr int SettleMs = 200;

} // namespace

ReloadWatch::ReloadWatch()
    : m_context(std::make_unique<QObject>())
{
    m_thread.setObjectName(QStringLiteral("watch"));
    m_context->moveToThread(&m_thread);
    m_thread.start();
}

ReloadWatch::~ReloadWatch()
{
    if (m_catching)
        ::signal(SIGHUP, SIG_DFL);
    QMetaObject::invokeMethod(
        m_context.get(), [this] { qDeleteAll(m_context->children()); }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
    m_context.reset();
}

bool ReloadWatch::CatchHangup(QString *error)
{
    m_hangupsSeen = hangups;
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = NoteHangup;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    if (::sigaction(SIGHUP, &action, nullptr) != 0) {
        *error = QStringLiteral("cannot catch SIGHUP: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    m_catching = true;
    return true;
}

void ReloadWatch::Watch(const QStringList &paths)
{
    QStringList files;
    for (const QString &path : paths)
        files << QFileInfo(path).absoluteFilePath();
    files.removeDuplicates();
    QMetaObject::invokeMethod(
        m_context.get(),
        [this, files] {
            qDeleteAll(m_context->findChildren<QFileSystemWatcher *>());
            qDeleteAll(m_context->findChildren<QTimer *>());
            auto *watcher = new QFileSystemWatcher(m_context.get());
            auto *settle = new QTimer(m_context.get());
            settle->setSingleShot(true);
            settle->setInterval(SettleMs);
            QStringList folders;
            for (const QString &file : files)
                folders << QFileInfo(file).absolutePath();
            folders.removeDuplicates();
            auto rewatch = [watcher, files] {
                // A file renamed over or removed leaves the watcher; the new one is added back.
                const QStringList watched = watcher->files();
                for (const QString &file : files) {
                    if (!watched.contains(file) && QFileInfo::exists(file))
                        watcher->addPath(file);
                }
            };
            for (const QString &folder : qAsConst(folders)) {
                if (QFileInfo::exists(folder))
                    watcher->addPath(folder);
            }
            rewatch();
            QObject::connect(watcher, &QFileSystemWatcher::fileChanged, settle,
                             [settle](const QString &) { settle->start(); });
            QObject::connect(watcher, &QFileSystemWatcher::directoryChanged, settle,
                             [settle](const QString &) { settle->start(); });
            QObject::connect(settle, &QTimer::timeout, watcher, [this, rewatch] {
                rewatch();
                m_requested.store(true);
            });
        },
        Qt::BlockingQueuedConnection);
}

bool ReloadWatch::TakeRequest()
{
    const std::sig_atomic_t seen = hangups;
    const bool hangup = seen != m_hangupsSeen;
    m_hangupsSeen = seen;
    const bool changed = m_requested.exchange(false);
    if (hangup || changed)
        m_hangup = hangup;
    return hangup || changed;
}
