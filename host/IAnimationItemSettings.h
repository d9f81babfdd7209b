#pragma once

#include "INodePlugin.h"

#include <QColor>
#include <QObject>
#include <QPair>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QtPlugin>

#include <functional>

namespace Ro {
class RNode;
}

// What a program asks of the Animation plug-in about one item, instead of working its property
// panel's controls: it sets the item up as the panel sets it and asks how the item plays (its
// pages, how far its letters reach while the effect moves them). The plug-in's root object, the
// one that offers INodePlugin, offers this interface too: Of() finds it with qobject_cast by the
// identifier below and hands it out only when its Version() is the one this header declares.
//
// Every setter stores what the panel stores for the same choice, through the panel's own binding
// of controls to attributes: a setting already stored is not written again (as a control already
// showing it sends no change), a change is written with the node's ReDrawImage(). The choices the
// panel takes from its popups (the effect, the gradient's kind, the picture, the stroke colour,
// the neon background) are stored as plain attributes. A setter refuses (false, nothing written)
// an item that is not an Animation item and a value outside the panel's choices.
class IAnimationItemSettings
{
public:
    /// The version a program built with this header expects; a plug-in that answers another one
    /// is not used.
    static constexpr int InterfaceVersion = 2;

    /// The text and its format, as typed into the panel's editor.
    struct Text
    {
        QString plain;
        QString html;   ///< rich text instead of \a plain; the format below goes over all of it
        QString family; ///< empty: the panel's family for the item
        int points = 0; ///< 9..100; 0: the size chooser's, or the panel's when there is none
        bool bold = false;
        bool italic = false;
        bool underline = false;
        QColor color; ///< invalid: the panel's typing colour
        int interval = 0;
    };
    enum class TextResult {
        Typed,
        NoPanel,       ///< the plug-in has no panel to type in (a process without widgets)
        NotAnItem,     ///< not an Animation item
        UnknownFamily, ///< the panel's font box does not offer the family
        UnknownSize,   ///< a size outside the panel's size list
    };
    /// Chooses the point size of a text that carries none, from the text as the panel keeps it on
    /// one line and the family it types in; 0 leaves the panel's size.
    using SizeChooser = std::function<int(const QString &plain, const QString &family)>;

    /// One letter at a given size: its ink relative to the left end of its baseline (y grows
    /// downwards), its advance width and its font's descent.
    struct Letter
    {
        QRectF ink;
        int width = 0;
        int descent = 0;
    };

    virtual ~IAnimationItemSettings() = default;

    /// The interface's version, InterfaceVersion of the plug-in's build.
    virtual int Version() const = 0;

    // ---- Setting an item up ----

    /// Plays entrance effect \a effect (0..29); -1 keeps the stored effect.
    virtual bool SetEntranceEffect(Ro::RNode *item, int effect) = 0;
    /// Plays continuous motion \a style (0..3) instead; -1 keeps the stored motion.
    virtual bool SetContinuousMotion(Ro::RNode *item, int style) = 0;
    /// The speed choice 0..8 ("1/5" to "5") of the play mode the item is in.
    virtual bool SetSpeed(Ro::RNode *item, int choice) = 0;
    /// Hold time in 0.1 s, 0..1000.
    virtual bool SetHoldTime(Ro::RNode *item, int tenths) = 0;
    /// Passes, 1..99.
    virtual bool SetPlayTimes(Ro::RNode *item, int times) = 0;
    /// The fill effects on or off; off is the plain colour of each character.
    virtual bool SetFillEffects(Ro::RNode *item, bool on) = 0;
    /// The fill effects on with the moving gradient of kind \a kind: 0 linear, 1 circular, 2 verbatim.
    virtual bool SetGradientFill(Ro::RNode *item, int kind) = 0;
    /// The fill effects on with picture \a picture, a built-in resource or a file.
    virtual bool SetPictureFill(Ro::RNode *item, const QString &picture) = 0;
    virtual bool SetHollow(Ro::RNode *item, bool on) = 0;
    /// The stroke in \a color; an invalid colour takes the stroke off.
    virtual bool SetStroke(Ro::RNode *item, const QColor &color) = 0;
    /// Shadow style 0..4; -1 takes the shadow off.
    virtual bool SetShadow(Ro::RNode *item, int style) = 0;
    /// Neon background 1..48; 0 takes it off.
    virtual bool SetNeon(Ro::RNode *item, int number) = 0;
    /// Where the entrance effects rest each page's line: 0 left, 1 centre, 2 right (version 2).
    /// The display controller's exported files keep the left layout.
    virtual bool SetTextAlign(Ro::RNode *item, int align) = 0;
    /// The alignment \a item plays (a damaged or missing one as 0, left); -1 for an item that is
    /// not an Animation item (version 2).
    virtual int TextAlignOf(Ro::RNode *item) const = 0;
    /// Types \a text into the panel's editor for \a item, which works out "Text", "HtmlString" and
    /// the per-character lists; the panel is bound to the item meanwhile and afterwards bound
    /// again to the item it edited before. \a chooseSize (may be empty) is asked when neither
    /// \a text nor its rich text gives a size.
    virtual TextResult SetText(Ro::RNode *item, const Text &text, const SizeChooser &chooseSize) = 0;
    /// Sets the whole text of \a item, which the panel edits now, to \a points (9..100), keeping
    /// the user's cursor and selection; false when the panel edits another item.
    virtual bool SetPointSize(Ro::RNode *item, int points) = 0;
    /// Calls \a handler with the item the panel edits whenever the user picks a size in the
    /// panel (not when the panel or SetPointSize() sets one); an empty handler stops the calls.
    virtual void OnSizePicked(const std::function<void(Ro::RNode *item)> &handler) = 0;
    /// Puts the panel's text cursor at the end of \a item's text when the panel edits \a item:
    /// its font boxes then show the text's format, and typing goes on where the text ends.
    virtual void ShowTextEnd(Ro::RNode *item) = 0;
    /// Tool tips for the panel's choices in the current language, shown instead of the bare
    /// names: entrance effect i's on the effect button while effect i is chosen and on cell i of
    /// the effect chooser, continuous motion i's on item i of the motion list. The panel keeps
    /// them until they are given again (its motion list, filled anew in another language, loses
    /// them); empty lists leave the panel's own tips.
    virtual void SetChoiceHints(const QStringList &effectTips, const QStringList &motionTips) = 0;

    // ---- How an item plays ----

    /// The first character of every page in text order (the first is 0) of characters of
    /// \a widths in an area \a areaWidth wide, as entrance effect \a effect cuts them.
    virtual QVector<int> PageStarts(const QVector<int> &widths, int areaWidth, int effect) const = 0;
    /// The page starts of \a item's text as its records and its area give them; empty when the
    /// item has no text, its records do not match it, or it is not an Animation item.
    virtual QVector<int> PageStartsOf(Ro::RNode *item) const = 0;
    /// The topmost and bottommost row the ink of \a letter reaches, in pixels from the area's top,
    /// while entrance effect \a effect (0..29) plays it in an area \a areaHeight high whose
    /// tallest letter is \a lineHeight high.
    virtual QPair<double, double> EntranceReach(int effect, const Letter &letter, int lineHeight,
                                                int areaHeight) const = 0;
    /// The same for the continuous motions left and right (0 and 1), which scroll the line at rest.
    virtual QPair<double, double> MotionReach(int style, const Letter &letter, int lineHeight,
                                              int areaHeight) const = 0;

    /// The settings interface of \a plugin, or null when it offers none or another version.
    static IAnimationItemSettings *Of(INodePlugin *plugin);
};

#define IAnimationItemSettings_iid "Ro.interface.IAnimationItemSettings/2"
Q_DECLARE_INTERFACE(IAnimationItemSettings, IAnimationItemSettings_iid)

inline IAnimationItemSettings *IAnimationItemSettings::Of(INodePlugin *plugin)
{
    // A plug-in's root is a QObject; QObject's type comes from Qt's own library, so the cast finds
    // it across the plug-in's boundary, and the interface is then asked for by its identifier.
    auto *settings = qobject_cast<IAnimationItemSettings *>(dynamic_cast<QObject *>(plugin));
    return settings && settings->Version() == InterfaceVersion ? settings : nullptr;
}
