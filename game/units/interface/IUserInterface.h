#pragma once

#include "game/entity/EntityInterface.h"

namespace Velk
{

class Brush;
class Entity;

/// How the player meets an entity on the screen: how near the camera may come, its picture, whether it may be
/// selected or picked, and the marks and times that make its selection highlight flash and fade. Times are real
/// seconds since the program started; nothing of the part is saved or summed.
class IUserInterface
{
public:
    /// Seconds over which a highlight fades from 1 to 0.
    static constexpr double highlightFadeSeconds = 3.0;

    explicit IUserInterface(Entity& owner) : owner(owner) {}
    virtual ~IUserInterface() = default;

    /// The nearest the camera may come to the entity, from its radius and its definition.
    virtual float GetMinZoomDistance() const = 0;

    /// True unless the entity is dead.
    virtual bool IsSelectable() const;
    virtual bool IsPickable() const { return IsSelectable(); }

    /// The entity's picture for the interface's panels; null for none.
    virtual const Brush* GetIconBrush() const = 0;

    // The marks, kept by the interface's selection update once per frame.

    /// The entity is in the current selection: a newly selected one starts both fades.
    void MarkInSelection(float now);
    void MarkInBandBox();

    /// After the marks of a frame: an entity that was selected and is no longer starts its selection fade again, one
    /// that left the band box is no longer band-boxed, and the scratch marks are cleared.
    void EndSelectionFrame(float now);

    /// A new order that the player gave the unit: the real time of it restarts the order fade.
    void MarkOrderIssued();

    /// The larger of the order fade and, while selected, the selection fade.
    float GetHighlight(float now) const;

    bool IsSelected() const { return isSelected; }
    bool IsBandBoxed() const { return isBandBoxed; }

private:
    static float GetFade(float now, float startTime);

    Entity& owner;
    bool inSelectionThisFrame = false;
    bool inBandBoxThisFrame = false;
    float selectionChangeTime = 0.0f; ///< Real seconds.
    float highlightStartTime = 0.0f;  ///< Real seconds of the last selection or order.
    bool isSelected = false;
    bool isBandBoxed = false;
};

} // namespace Velk
