/*
 * Keeps the tree of windows and carries changes through it: definitions to read, layout, focus
 * membership, and the news of being added. Handlers may change the tree or destroy windows at many
 * of these steps, so the code holds a WeakWindow across such calls and goes through children with
 * a ChildWalk. Parents link to their children without owning them. AddChild sets the order for a
 * new child: read definitions, lay out, then notify.
 */
#include "engine/ui/windows/Window.h"

#include "engine/ui/definitions/WindowDefs.h"
#include "engine/ui/windows/ChildWalk.h"
#include "engine/ui/windows/FocusWindow.h"

namespace Velk
{

Window::Window(StringView name) : name(name) {}

Window::~Window()
{
    // Leaving the parent comes first, which also takes the window out of its focus group and
    // corrects walks over the parent's children.
    if (parent)
        parent->RemoveChild(*this);
    RemoveAllChildren();
    // Detach takes the first entry off the list, so the loop moves on by itself.
    while (firstWeak)
        firstWeak->Detach();
}

void Window::AddChild(Window& child)
{
    // Also true of a child that is already here: it is taken out and goes to the end of the list.
    if (child.parent)
        child.parent->RemoveChild(child);
    children.PushBack(&child);
    child.parent = this;

    const WeakWindow added(&child);
    // Before WindowDefs exists, definitions stay queued on the child.
    if (WindowDefs::Find())
        child.ReadPendingDefinitionsInTree();
    if (!added)
        return;
    child.UpdateLayout();
    if (added)
        child.NotifyAddedToTree();
}

void Window::UseDefinition(WindowDef& definition, StringView fileName)
{
    pendingDefinitions.PushBack({&definition, fileName});
    // A window without a parent keeps its definitions until AddChild reads them.
    if (parent && WindowDefs::Find())
        ReadPendingDefinitions();
}

void Window::ReadPendingDefinitionsInTree()
{
    const WeakWindow self(this);
    ReadPendingDefinitions();
    if (!self)
        return;
    // Begun after the reads, because the children that a read adds read their own as they come.
    ChildWalk walk(*this);
    while (Window* child = walk.TakeFirst())
        child->ReadPendingDefinitionsInTree();
}

void Window::ReadPendingDefinitions()
{
    // A read lays the window out, which may destroy it.
    const WeakWindow self(this);
    if (pendingDefinitions.IsEmpty())
        return;
    while (self && !pendingDefinitions.IsEmpty())
    {
        // Copied and taken off the queue before it is read, so a nested call does not read it
        // again and the entry does not depend on the window's survival.
        const PendingDefinition pending = pendingDefinitions.Front();
        pendingDefinitions.RemoveAt(0);
        WindowDefs::Get().AddWindowDef(*pending.definition, this, pending.fileName);
    }
    if (self)
        OnDefinitionsRead();
}

void Window::NotifyAddedToTree()
{
    // Begun first, because the children that the handler adds are told as they come.
    ChildWalk walk(*this);
    OnAddedToTree();
    // If the handler destroyed this window, the walk hands out nothing more.
    while (Window* child = walk.TakeFirst())
        child->NotifyAddedToTree();
}

void Window::RemoveChild(Window& child)
{
    const int index = children.IndexOf(&child);
    if (index < 0)
        return;

    // The list changes before the walks hear of it, and they get the index that the child had
    // until then.
    children.RemoveAt(index);
    child.parent = nullptr;
    child.LeaveFocusGroupInTree();
    for (WeakWindow* weak = firstWeak; weak; weak = weak->next)
        weak->OnChildRemoved(index);
}

void Window::RemoveAllChildren()
{
    while (!children.IsEmpty())
        RemoveChild(*children.Front());
}

void Window::SetArea(const Rectangle& newArea)
{
    area = newArea;

    // Begun first, because the children that the handler adds are laid out as they come.
    ChildWalk walk(*this);
    OnAreaChanged();
    while (Window* child = walk.TakeFirst())
        child->UpdateLayout();
}

void Window::PlaceInParent(const Rectangle& relativeArea)
{
    SetArea(parent ? parent->ToScreen(relativeArea) : relativeArea);
}

bool Window::IsVisibleInTree() const
{
    return visible && (!parent || parent->IsVisibleInTree());
}

void Window::SetVisible(bool isVisible)
{
    visible = isVisible;
    OnVisibilityChanged();
}

void Window::SetAlphaInTree(float newAlpha)
{
    alpha = newAlpha;
    // Overwrites whatever alpha the windows below had of their own.
    for (Window* child : children)
        child->SetAlphaInTree(newAlpha);
}

bool Window::IsEnabled() const
{
    // A condition of its own replaces the parent's word on this window, though IsEnabledInTree
    // still needs the ancestors to be enabled.
    if (enabledCondition)
        return enabledCondition();
    return !parent || parent->IsWindowEnabled(*this);
}

bool Window::IsEnabledInTree() const
{
    return IsEnabled() && (!parent || parent->IsEnabledInTree());
}

bool Window::IsFocused() const
{
    return focusGroup && focusGroup->HasFocus(*this);
}

void Window::TakeFocus()
{
    if (focusGroup)
        focusGroup->SetFocus(*this);
}

void Window::RegisterWithFocusGroup()
{
    // Joins the nearest group above, as AddWindow sets `focusGroup` and so ends the loop. A window
    // that already has a group is left there, so a second call adds no duplicate.
    for (Window* ancestor = parent; ancestor && !focusGroup; ancestor = ancestor->parent)
    {
        if (FocusWindow* group = ancestor->AsFocusWindow())
            group->AddWindow(*this);
    }
}

void Window::LeaveFocusGroupInTree()
{
    // Clears `focusGroup`, so that the window can join another group when it is added elsewhere.
    if (focusGroup)
        focusGroup->RemoveWindow(*this);

    // A group takes its own members along.
    if (AsFocusWindow())
        return;
    for (Window* child : children)
        child->LeaveFocusGroupInTree();
}

} // namespace Velk
