/*
 * Routes all of Qt's messages through one handler that applies the level chosen at Install. A
 * single function-static Policy, shared by Install and the handler, holds the program name, the
 * level, the handler in place before, and the warnings already printed.
 */
#include "ProgramMessages.h"

#include <QCoreApplication>
#include <QSet>

#include <cstdio>

namespace {

struct Policy
{
    QString program;
    ProgramMessages::Level level = ProgramMessages::Level::Normal;
    QtMessageHandler libraryHandler = nullptr; ///< Qt's own, for --verbose
    QSet<QString> shownWarnings;
};

Policy &ThePolicy()
{
    static Policy policy;
    return policy;
}

void Print(const QString &line)
{
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
}

void Handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    Policy &policy = ThePolicy();
    // Warnings of a "ro." category take this branch first, so they keep the program's format even
    // with --verbose; repeats are found by comparing the whole message text.
    const bool ours = context.category && qstrncmp(context.category, "ro.", 3) == 0;
    if (type == QtWarningMsg && ours) {
        if (policy.level == ProgramMessages::Level::Quiet || policy.shownWarnings.contains(message))
            return;
        policy.shownWarnings.insert(message);
        Print(QCoreApplication::translate("ProgramMessages", "%1: warning: %2").arg(policy.program, message));
    } else if (policy.level == ProgramMessages::Level::Verbose) {
        policy.libraryHandler(type, context, message);
    } else if (type == QtCriticalMsg || type == QtFatalMsg) {
        Print(message);
    }
}

} // namespace

ProgramMessages::Level ProgramMessages::FromArguments(const QStringList &arguments)
{
    // Verbose wins when both are given; only whole arguments count, so "-qv" matches neither.
    if (arguments.contains(QLatin1String("-v")) || arguments.contains(QLatin1String("--verbose")))
        return Level::Verbose;
    if (arguments.contains(QLatin1String("-q")) || arguments.contains(QLatin1String("--quiet")))
        return Level::Quiet;
    return Level::Normal;
}

void ProgramMessages::Install(const QString &program, Level level)
{
    Policy &policy = ThePolicy();
    policy.program = program;
    policy.level = level;
    policy.shownWarnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(Handle);
    // A second Install gets Handle itself back as the previous handler; keeping it would make
    // Verbose call Handle without end.
    if (previous != Handle)
        policy.libraryHandler = previous;
}

QStringList ProgramMessages::Arguments(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}
