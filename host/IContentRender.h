#pragma once

#include <QtPlugin>

// A renderer that plays one content node inside a window of the editor's display library.
class IContentRender
{
public:
    /// What PlayState() reports.
    enum State : int {
        Finished = 0,      ///< the item has played its passes
        Playing = 1,       ///< still playing
        NothingToPlay = 2, ///< no node, no window or no text
    };

    virtual ~IContentRender() = default;

    /// Starts or restarts playback in the display window \a windowId.
    virtual void Play(quint32 windowId) = 0;
    virtual void TogglePause() = 0;
    virtual void Stop() = 0;
    virtual void Release() = 0;
    /// Recomputes the play state after a frame.
    virtual void UpdatePlayState() = 0;
    /// A State: finished, playing, or nothing to play.
    virtual int PlayState() = 0;
    virtual void Reserved1() = 0;
    virtual void Reserved2(quint32 first, quint32 second) = 0;
    virtual bool Reserved3() = 0;
};

#define IContentRender_iid "Ro.interface.IContentRender/1.0"
Q_DECLARE_INTERFACE(IContentRender, IContentRender_iid)
