/*
 * Draws one research subject as a stack of brushes and turns clicks on it into commands. The
 * helpers at the top reduce the subject to a few answers: its level, whether that is the last, how
 * many levels are queued, and whether another can be bought now. Drawing and clicks share these
 * answers, and drawing asks for them afresh on each call, so the button stores no progress of its
 * own. A click sends a command rather than changing the subject here. SetDefs and SetSubject must
 * both have been called before anything is drawn or sent.
 */
#include "game/screens/research/ResearchSubjectButton.h"

#include "engine/foundation/records/Fields.h"
#include "engine/foundation/time/Clock.h"
#include "engine/ui/brushes/BrushAnimationSystem.h"
#include "engine/ui/painter/LayeredItem.h"
#include "engine/ui/painter/WindowPainter.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityDef.h"
#include "game/entity/IHUD.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/hud/actions/UserInputGridDrawing.h"
#include "game/hud/icons/EntityIconDrawing.h"
#include "game/hud/interface/UserInterface.h"
#include "game/infocards/DetailedInfoCardWindow.h"
#include "game/infocards/InfoCardSubject.h"
#include "game/net/commands/CommandSystem.h"
#include "game/net/commands/requests/ResearchUpgradeCommand.h"
#include "game/player/IPlayer.h"
#include "game/player/race/IPlayerDef.h"
#include "game/player/research/IResearchSubject.h"
#include "game/player/research/IResearchSubjectDefinition.h"
#include "game/player/research/PlayerResearch.h"

namespace Velk
{
namespace
{

constexpr Color white = {1.0f, 1.0f, 1.0f, 1.0f};

bool IsArtifactField(const IResearchSubject& research)
{
    return research.GetDefinition().researchField == ResearchField::Artifact;
}

/// An artifact counts as whole while the player owns one, and as nothing otherwise.
int GetRawLevel(const IResearchSubject& research)
{
    if (IsArtifactField(research))
        return research.GetArtifactOwnershipCount() > 0 ? research.GetDefinition().maxNumResearchLevels : 0;
    return research.GetCurrentLevel();
}

// Queued levels are not added here: a subject at level 2 of 3 with one more queued compares 2 with
// 3 and is not at its maximum.
bool IsAtRawMaximum(const IResearchSubject& research)
{
    return GetRawLevel(research) >= research.GetDefinition().maxNumResearchLevels;
}

/// Bought levels and those that the local player's commands have asked for, while those count.
int GetQueuedLevels(const IResearchSubject& research)
{
    return research.GetQueuedLevelCount(UserInterface::ArePendingValuesShownNow());
}

// Passes no notices, unlike QueueLevel, because this runs while drawing, where a refusal is not to
// be announced.
bool CanBeResearched(const IResearchSubject& research)
{
    return research.CanResearch(false, true) == ResearchStatus::Allowed;
}

/// Whether the subject is the first of its field, in the player's order, that can be bought now.
bool IsNextToResearch(const IResearchSubject& research, const PlayerResearch* owner)
{
    if (!owner)
        return false;
    const ResearchField field = research.GetDefinition().researchField;
    // The first candidate that can be bought settles the answer, so at most one subject of a field
    // is next. With A at its last level and B and C both available, in that order, the loop passes
    // A and stops at B: true for B, false for C.
    for (Entity* entity : owner->GetSubjects())
    {
        const IResearchSubject* candidate = entity->GetIResearchSubject();
        if (candidate && candidate->GetDefinition().researchField == field && CanBeResearched(*candidate))
            return candidate == &research;
    }
    return false;
}

// Callers pass a null brush when a layer has nothing to show, such as a subject without a marker.
// The enabled state travels only as a flag; the colour stays white and carries just the window's
// alpha.
void AddStretched(LayeredItem& record, const Brush* brush, const Rectangle& area, bool isEnabled, float alpha)
{
    record.AddBrush({.brush = brush,
                     .area = area,
                     .color = white.WithAlpha(alpha),
                     .mode = BrushDrawMode::StretchBoth,
                     .flags = {.enabled = isEnabled}});
}

} // namespace

Entity* ResearchScreenLinks::FindLocalPlayer() const
{
    return galaxy ? galaxy->GetPlayerSystem().GetActivePlayer() : nullptr;
}

PlayerResearch* ResearchScreenLinks::FindLocalResearch() const
{
    return GetResearchOfPlayer(FindLocalPlayer());
}

// The result points into the race's own data, so it must not be kept beyond the race.
const PlayerResearchScreenData* ResearchScreenLinks::FindScreenData() const
{
    Entity* player = FindLocalPlayer();
    return player ? &player->GetIPlayer()->GetRace().data.researchScreenData : nullptr;
}

void ResearchSubjectButton::SharedDef::Describe(Fields& fields)
{
    fields("requiredAsPrerequisiteOverlayTime", requiredAsPrerequisiteOverlayTime);
    fields("unknownArtifactPicture", unknownArtifactPicture);
}

void ResearchSubjectButton::SpecificDef::Describe(Fields& fields)
{
    fields("barsOffsetFromTop", barsOffsetFromTop);
    fields("barsWidthModifier", barsWidthModifier);
    fields("backdrop", backdrop);
    fields("overlay", overlay);
    fields("maxLevelOverlay", maxLevelOverlay);
}

ResearchSubjectButton::ResearchSubjectButton() : Window(u"ResearchSubjectButton") {}

void ResearchSubjectButton::SetDefs(const ResearchScreenLinks& newLinks, const SharedDef& newShared,
                                    const SpecificDef& newSpecific)
{
    links = &newLinks;
    sharedDef = &newShared;
    specificDef = &newSpecific;
}

int ResearchSubjectButton::GetLocalPlayerIndex() const
{
    return links && links->galaxy ? links->galaxy->GetPlayerSystem().GetActivePlayerIndex() : -1;
}

// Tests the rules here first, so that a click that they refuse sends no command. Each accepted
// click asks for a single level.
void ResearchSubjectButton::QueueLevel()
{
    IResearchSubject* research = subject ? subject->GetIResearchSubject() : nullptr;
    if (!research || !links || !links->commands || !links->galaxy)
        return;
    // A subject at its last level is refused without a word, as the rules refuse an artifact not owned.
    EconomyNotices* notices = IsAtRawMaximum(*research) ? nullptr : &links->galaxy->GetPlayerSystem().GetNotices();
    // Apart from the notices this is the test of CanBeResearched, so a click is judged by the same
    // rule that enables the icon. Keep the two calls alike.
    if (research->CanResearch(false, true, notices) != ResearchStatus::Allowed)
        return;
    // The command names the subject by player index and definition name, not by pointer.
    AddResearchUpgradeCommand add;
    add.Set(GetLocalPlayerIndex(), subject->GetDefinition().GetName());
    links->commands->SendCommand(add);
}

void ResearchSubjectButton::CancelLevel()
{
    const IResearchSubject* research = subject ? subject->GetIResearchSubject() : nullptr;
    // The count includes levels that are still only asked for, while pending values are shown, so
    // a level can be taken back before its purchase has gone through. With nothing queued a right
    // click does nothing.
    if (!research || !links || !links->commands || GetQueuedLevels(*research) <= 0)
        return;
    RemoveResearchUpgradeCommand remove;
    remove.Set(GetLocalPlayerIndex(), subject->GetDefinition().GetName());
    links->commands->SendCommand(remove);
}

bool ResearchSubjectButton::OnCursorUp(Point /*point*/, CursorButton button)
{
    if (button == CursorButton::Primary)
        QueueLevel();
    else if (button == CursorButton::Secondary)
        CancelLevel();
    return true;
}

bool ResearchSubjectButton::OnCursorQuery(Point /*point*/)
{
    if (!subject)
        return true;
    if (DetailedInfoCardWindow* card = DetailedInfoCardWindow::Find())
        card->Show(InitEntityInfoCardSubject(subject));
    return true;
}

void ResearchSubjectButton::Render(Point /*cursor*/)
{
    // The only check of the subject and the defs on the drawing path: RenderArtifact, RenderLayers
    // and ChooseMarker use them without testing again.
    IResearchSubject* research = subject ? subject->GetIResearchSubject() : nullptr;
    if (!research || !sharedDef || !specificDef)
        return;
    if (IsArtifactField(*research))
        return RenderArtifact(*research);
    RenderLayers(*research);
}

void ResearchSubjectButton::RenderArtifact(IResearchSubject& research) const
{
    // Three cases: an ownership count of 1 draws the picture enabled; a count of 0 with a highest
    // count of 1 draws it disabled; 0 for both draws the unknown picture instead.
    const bool isOwned = research.GetArtifactOwnershipCount() >= 1;
    if (!isOwned && research.GetHighestArtifactOwnershipCount() < 1)
        return RenderBrush(sharedDef->unknownArtifactPicture);
    LayeredItem record;
    AddStretched(record, research.GetDefinition().artifactPicture.GetBrush(), GetArea(), isOwned, GetAlpha());
    WindowPainter::Get().AddLayeredItem(record);
}

void ResearchSubjectButton::RenderLayers(IResearchSubject& research) const
{
    const Rectangle& area = GetArea();
    const float alpha = GetAlpha();
    const bool isAtEffectiveMaximum = research.IsAtMaxLevel();
    const int queued = GetQueuedLevels(research);
    LayeredItem record;
    // Layers are added from back to front, so the order of the calls below matters. At the
    // effective maximum the backdrop is drawn disabled while the icon stays enabled.
    AddStretched(record, specificDef->backdrop.GetBrush(), area, !isAtEffectiveMaximum, alpha);
    const IHUD* hud = subject->GetIHUD();
    AddStretched(record, hud ? hud->GetHUDIcon() : nullptr, area,
                 queued > 0 || isAtEffectiveMaximum || CanBeResearched(research), alpha);

    DrawResearchSubjectButtonCounts(record, area, alpha, *subject);

    // The x coordinate is the button's centre, not its left edge: a button at left 100 and 60 wide
    // gives 130. With a width modifier of -10 the bars are 50 wide.
    const Point barsOrigin = {area.left + area.GetWidth() / 2, area.top + specificDef->barsOffsetFromTop};
    DrawEntityHUDIcon(record, subject, barsOrigin, area.GetWidth() + specificDef->barsWidthModifier, alpha);
    AddStretched(record, specificDef->overlay.GetBrush(), area, true, alpha);
    AddStretched(record, ChooseMarker(research), area, true, alpha);
    WindowPainter::Get().AddLayeredItem(record);
}

// Picks at most one marker, by rank: last level, then next to research, then recently named as a
// missing prerequisite. Outside the combat and non-combat fields only the first can appear.
const Brush* ResearchSubjectButton::ChooseMarker(IResearchSubject& research) const
{
    if (IsAtRawMaximum(research))
        return specificDef->maxLevelOverlay.GetBrush();
    const ResearchField field = research.GetDefinition().researchField;
    if (field != ResearchField::Combat && field != ResearchField::NonCombat)
        return nullptr;
    BrushAnimationSystem& animations = BrushAnimationSystem::Get();
    if (IsNextToResearch(research, links ? links->FindLocalResearch() : nullptr))
        return animations.GetCurrentFrame(BrushAnimationId::ResearchSubjectButtonTopOfQueueOverlay);
    // The age counts only once there has been a notice, hence the order of the tests. The limit is
    // exclusive: with a time of 3 the marker shows at 2.9 seconds and is gone at 3.0.
    if (research.HasPrerequisiteNotice() &&
        research.GetSecondsSincePrerequisiteNotice() < sharedDef->requiredAsPrerequisiteOverlayTime)
        return animations.GetCurrentFrame(BrushAnimationId::ResearchSubjectButtonRequiredAsPrerequisiteOverlay);
    return nullptr;
}

} // namespace Velk
