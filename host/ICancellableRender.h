#pragma once

#include <QtPlugin>

#include <csignal>

// A renderer whose start or frame may take long (a long text, a large area, a costly decoration)
// and that leaves the rest of that work undone once its caller asks: a program stopping on a
// signal ends within a moment wherever the work is. Reached from an IContentRender with
// qobject_cast or dynamic_cast; a renderer without it simply finishes what it started.
class ICancellableRender
{
public:
    virtual ~ICancellableRender() = default;

    /// \a flag (may be null: nothing cancels) is only read, between pieces of work; once it is not
    /// zero, the start or frame under way is cut short and what it drew stays unfinished. Set
    /// from a signal handler, hence its type. It must outlive the renderer.
    virtual void SetCancelFlag(const volatile std::sig_atomic_t *flag) = 0;
};

#define ICancellableRender_iid "Ro.interface.ICancellableRender/1.0"
Q_DECLARE_INTERFACE(ICancellableRender, ICancellableRender_iid)
