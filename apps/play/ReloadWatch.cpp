#include "ReloadWatch.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QMetaObject>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The write end of the hang-up pipe, for the handler: a signal handler can reach no object.
volatile std::sig_atomic_t hangupFd = -1;

extern "C" void NoteHangup(int)
{
    const int saved = errno;
    const char byte = 1;
    // Async-signal-safe: one write; a full pipe already holds a request.
    [[maybe_unused]] const ssize_t written = ::write(hangupFd, &byte, 1);
    errno = saved;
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
    if (m_pipe[1] >= 0) {
        ::signal(SIGHUP, SIG_DFL);
        hangupFd = -1;
    }
    QMetaObject::invokeMethod(
        m_context.get(), [this] { qDeleteAll(m_context->children()); }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
    m_context.reset();
    for (int fd : m_pipe) {
        if (fd >= 0)
            ::close(fd);
    }
}

bool ReloadWatch::CatchHangup(QString *error)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, m_pipe) != 0) {
        *error = QStringLiteral("cannot catch SIGHUP: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    QMetaObject::invokeMethod(
        m_context.get(),
        [this] {
            auto *notifier = new QSocketNotifier(m_pipe[1], QSocketNotifier::Read, m_context.get());
            QObject::connect(notifier, &QSocketNotifier::activated, m_context.get(), [this] {
                char bytes[64];
                while (::read(m_pipe[1], bytes, sizeof bytes) > 0) {
                }
                m_hangup.store(true);
                m_requested.store(true);
            });
        },
        Qt::BlockingQueuedConnection);
    hangupFd = m_pipe[0];
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = NoteHangup;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGHUP, &action, nullptr);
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
                m_hangup.store(false);
                m_requested.store(true);
            });
        },
        Qt::BlockingQueuedConnection);
}

bool ReloadWatch::TakeRequest()
{
    return m_requested.exchange(false);
}
