/*
 * Describes whichever control of the empire window was hovered last, using one object whose fields
 * hold the request. Each public show method calls Begin to reset those fields, fills in what its
 * kind needs and then calls Show, which passes the object to the detailed card window.
 * BuildInfoCard later branches on the stored kind and looks up settings, hot-key groups, entities
 * and texts at that moment. The fields therefore have to be complete before Show, and nothing but
 * the request is kept between builds.
 */
#include "game/infocards/EmpireWindowInfoCard.h"

#include "engine/foundation/text/Format.h"
#include "engine/services/Settings.h"
#include "engine/services/StringSystem.h"
#include "game/entity/Entity.h"
#include "game/entity/IEmpireWindow.h"
#include "game/hud/input/UserInputTable.h"
#include "game/infocards/DetailedInfoCardWindow.h"
#include "game/infocards/EntityGroupInfoCard.h"
#include "game/infocards/InfoCardEnvironment.h"
#include "game/infocards/InfoCardInterfaceView.h"
#include "game/infocards/InfoCardLayout.h"
#include "game/infocards/UserInputActionInfoCard.h"
#include "game/player/EntityGroup.h"
#include "game/view/colors/HUDColor.h"

namespace Velk
{
namespace
{

StringView GetText(StringView stringId)
{
    return StringSystem::Get().GetString(stringId);
}

Color GetSubValueColor(const InfoCardLayout& layout)
{
    return HUDColor::Get().GetSubValueColor(layout.alpha);
}

/// The entities as one row per kind and owner, each with its hull and shields.
void AddEntityRows(InfoCardLayout& layout, const EntityList& entities)
{
    // Both callers handle an empty list themselves with a message, so this is reached only with
    // entities to show. The group is local and made anew for each build.
    EntityGroup group;
    group.AddEntities(entities, true);
    BuildEntityGroupInfoCard({layout, group, layout.alpha}, EntityGroupValueKind::HullAndShields, true, true);
}

/// The action of the selection button of the kind: the slot of its family is the kind.
UserInputID GetSelectionAction(EmpireWindowSelectionKind kind)
{
    return FindUserAction(UserActionFamily::SelectCategory, int(kind));
}

} // namespace

// The entry points.

void EmpireWindowInfoCard::Begin(EmpireWindowInfoCardKind newKind, const Brush* icon)
{
    // One object serves all the controls, so whatever the last one stored must go: a root left in
    // `entity` would otherwise be kept long after its toggle was hovered. As this wipes the
    // fields, callers set theirs after it.
    kind = newKind;
    iconBrush = icon;
    text = {};
    descriptionStringId = {};
    hotKeyGroupIndex = -1;
    selectionKind = EmpireWindowSelectionKind::Count;
    entity = nullptr;
}

void EmpireWindowInfoCard::Show()
{
    // The window is looked up on each call and may be absent; the request then stays stored, but
    // nothing is shown.
    if (DetailedInfoCardWindow* window = DetailedInfoCardWindow::Find())
        window->Show(InitContextCallbackInfoCardSubject(*this));
}

void EmpireWindowInfoCard::ShowIsStackedCard(const Brush* icon)
{
    Begin(EmpireWindowInfoCardKind::IsStackedButton, icon);
    Show();
}

void EmpireWindowInfoCard::ShowSelectionMenuCard(const Brush* icon)
{
    Begin(EmpireWindowInfoCardKind::SelectionMenuButton, icon);
    Show();
}

void EmpireWindowInfoCard::ShowIsPinnedCard(const Brush* icon)
{
    Begin(EmpireWindowInfoCardKind::IsPinnedButton, icon);
    Show();
}

void EmpireWindowInfoCard::ShowHotKeyCard(const Brush* icon, int groupIndex)
{
    Begin(EmpireWindowInfoCardKind::HotKeyButton, icon);
    // Only the index is stored, not the group, so the card follows a group that is filled, changed
    // or emptied while it is open.
    hotKeyGroupIndex = groupIndex;
    Show();
}

void EmpireWindowInfoCard::ShowSelectionButtonCard(StringView newText, const Brush* icon,
                                                   StringView newDescriptionStringId, EmpireWindowSelectionKind kind)
{
    Begin(EmpireWindowInfoCardKind::SelectionButton, icon);
    // The two strings are treated differently: `text` is the finished title, shown as it is, while
    // the description is a string id that is looked up when the card is built.
    text = newText;
    descriptionStringId = newDescriptionStringId;
    selectionKind = kind;
    Show();
}

void EmpireWindowInfoCard::ShowToggleCard(Entity& root, const Brush* toggle)
{
    Begin(EmpireWindowInfoCardKind::ToggleShowChildren, toggle);
    // Kept as a plain pointer and read at each build, so the root must outlive the time that this
    // card can be shown. It must also have an empire window part, which the build uses without a
    // check.
    entity = &root;
    Show();
}

// The cards.

void EmpireWindowInfoCard::BuildInfoCard(InfoCardLayout& layout)
{
    using enum EmpireWindowInfoCardKind;
    switch (kind)
    {
    case IsStackedButton:
    {
        const bool isStacked = Settings::Get().GetBool(SettingKey::IsEmpireWindowStacked);
        BuildStatusCard(layout, u"IDSEmpireWindowInfoCardIsStackedButtonName",
                        u"IDSEmpireWindowInfoCardIsStackedStatus",
                        isStacked ? u"IDSEmpireWindowInfoCardIsStackedTrue" : u"IDSEmpireWindowInfoCardIsStackedFalse",
                        u"IDSEmpireWindowInfoCardIsStackedButtonDesc");
        break;
    }
    case SelectionMenuButton:
        AddInfoCardTitle(GetText(u"IDSEmpireWindowInfoCardFinderButtonName"), layout, iconBrush);
        AddInfoCardWrappedText(GetInfoCardHighlightColor(layout), layout,
                               GetText(u"IDSEmpireWindowInfoCardFinderButtonDesc"));
        break;
    case IsPinnedButton:
        AddInfoCardTitle(GetText(u"IDSEmpireWindowInfoCardIsPinnedButtonName"), layout, iconBrush);
        AddInfoCardWrappedText(GetInfoCardHighlightColor(layout), layout,
                               GetText(u"IDSEmpireWindowInfoCardIsPinnedButtonDesc"));
        break;
    case HotKeyButton:
        BuildHotKeyCard(layout);
        break;
    case SelectionButton:
        BuildSelectionButtonCard(layout);
        break;
    case ToggleShowChildren:
    {
        // The toggle's state is read from the root's record 0. The null test comes first, so a
        // missing entity counts as folded instead of being dereferenced.
        const bool isUnfolded = entity && entity->GetIEmpireWindow()->GetRecord(0).areChildrenVisible;
        BuildStatusCard(layout, u"IDSEmpireWindowInfoCardToggleShowChildrenButton",
                        u"IDSEmpireWindowInfoCardShowChildrenStatus",
                        isUnfolded ? u"IDSEmpireWindowInfoCardAreChildrenVisibleTrue"
                                   : u"IDSEmpireWindowInfoCardAreChildrenVisibleFalse",
                        u"IDSEmpireWindowInfoCardToggleShowChildrenButtonDesc");
        break;
    }
    // The kind before the first request; a build then adds nothing to the layout.
    case Invalid:
        break;
    }
}

// Shared by the two controls that have an on or off state: title, a row with the state, a gap,
// then the explanation. The four strings are ids, looked up here, so callers must not pass
// finished text.
void EmpireWindowInfoCard::BuildStatusCard(InfoCardLayout& layout, StringView title, StringView status,
                                           StringView value, StringView description) const
{
    AddInfoCardTitle(GetText(title), layout, iconBrush);
    InfoCardStringInfo valueItem;
    valueItem.InitFromText(GetText(value), GetInfoCardHighlightColor(layout));
    AddInfoCardStringRow(status, valueItem, layout);
    layout.AddCategoryGap();
    AddInfoCardWrappedText(GetInfoCardHighlightColor(layout), layout, GetText(description));
}

void EmpireWindowInfoCard::BuildHotKeyCard(InfoCardLayout& layout) const
{
    // The title, like the message for an empty group, is a format that takes the group's index, so
    // both name the same group.
    AddInfoCardTitle(Format(GetText(u"IDSEmpireWindowInfoCardHotKeyButtonFormat"), hotKeyGroupIndex), layout,
                     iconBrush);
    const EntityList* group = layout.environment.GetInterface().FindHotKeyGroup(hotKeyGroupIndex);
    // An index with no group and a group with no entities look the same to the player, so one
    // message covers both and ends the card.
    if (!group || group->IsEmpty())
    {
        AddInfoCardWrappedText(GetInfoCardHighlightColor(layout), layout,
                               Format(GetText(u"IDSEmpireWindowInfoCardHotKeyButtonNoEntities"), hotKeyGroupIndex));
        return;
    }
    AddEntityRows(layout, *group);
}

void EmpireWindowInfoCard::BuildSelectionButtonCard(InfoCardLayout& layout) const
{
    AddInfoCardTitle(text, layout, iconBrush);
    AddInfoCardWrappedText(GetInfoCardHighlightColor(layout), layout, GetText(descriptionStringId));
    layout.AddCategoryGap();
    // Gathered from the galaxy at each build, so the rows match what the button would select now
    // and not what it would have selected when the hover began.
    const EntityList entities = CollectEntitiesForSelectionKind(galaxy, selectionKind);
    // Having nothing to select doesn't end this card, unlike the hot-key one, because the key
    // bindings still follow. The gap in this branch sets them off from the message.
    if (entities.IsEmpty())
    {
        AddInfoCardWrappedText(GetSubValueColor(layout), layout,
                               GetText(u"IDSEmpireWindowInfoCardSelectEntitiesButtonNoEntities"));
        layout.AddCategoryGap();
    }
    else
        AddEntityRows(layout, entities);
    // The select actions have no header entry: this adds the keys bound to this button's action alone.
    BuildUserInputActionInfoCard({layout, layout.alpha, GetSelectionAction(selectionKind), UserInputID::Invalid});
}

} // namespace Velk
