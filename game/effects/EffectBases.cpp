/*
 * Keeps the pointers between effects valid: whichever of a parent and its child goes first clears
 * the other's link, and a reference is told as its effect goes.
 */
#include "game/effects/EffectBases.h"

namespace Velk
{

EffectChild::~EffectChild()
{
    if (parent)
        parent->RemoveChild(*this);
}

void EffectChild::AttachTo(EffectParent& newParent)
{
    if (newParent.AddChild(*this))
        parent = &newParent;
}

EffectParent::~EffectParent()
{
    for (EffectChild* child : children)
        child->parent = nullptr;
    children.Clear();
}

bool EffectParent::AddChild(EffectChild& child)
{
    return children.PushBack(&child);
}

void EffectParent::RemoveChild(EffectChild& child)
{
    children.Remove(&child);
}

EffectWithReference::~EffectWithReference()
{
    if (ReferenceToEffect* told = reference)
    {
        // Cleared first, so the callback meets an effect that no longer points back to it.
        reference = nullptr;
        told->OnEffectDestroyed(*this);
    }
}

} // namespace Velk
