#pragma once

#include "engine/foundation/records/Record.h"
#include "engine/ui/brushes/BrushRef.h"
#include "engine/ui/windows/Window.h"

namespace Velk
{

class CommandSystem;
class Entity;
class Galaxy;
class IResearchSubject;
class PlayerResearch;
struct PlayerResearchScreenData;

/// What the research screen's windows read and send through: the galaxy of the local player, and the commands. Either
/// may be null, for a screen that shows nothing or sends nothing.
struct ResearchScreenLinks
{
    Galaxy* galaxy = nullptr;
    CommandSystem* commands = nullptr;

    /// The player whose research the screen shows: the active one; null without a galaxy or an active player.
    Entity* FindLocalPlayer() const;
    PlayerResearch* FindLocalResearch() const;
    /// The research screen data of the local player's race.
    const PlayerResearchScreenData* FindScreenData() const;
};

/// One cell of a research tree: a subject of the local player, with its picture, its levels reached and queued, the
/// progress of the level under way and a marker for the subject to research next, for one that a refusal named as
/// missing, and for one at its last level. A left click buys a level through a command, a right click cancels one;
/// the cursor over it shows the subject's card. An artifact shows as a picture alone.
class ResearchSubjectButton final : public Window
{
public:
    /// The look of every button of the screen.
    struct SharedDef final : Record
    {
        void Describe(Fields& fields) override;

        float requiredAsPrerequisiteOverlayTime = 0.0f; ///< Real seconds.
        BrushRef unknownArtifactPicture;
    };

    /// The look of the buttons of one tree.
    struct SpecificDef final : Record
    {
        void Describe(Fields& fields) override;

        int barsOffsetFromTop = 0; ///< Pixels below the button's top edge.
        int barsWidthModifier = 0; ///< Pixels added to the button's width.
        BrushRef backdrop;
        BrushRef overlay;
        BrushRef maxLevelOverlay;
    };

    ResearchSubjectButton();

    /// All borrowed, and kept by the screen for its life.
    void SetDefs(const ResearchScreenLinks& newLinks, const SharedDef& newShared, const SpecificDef& newSpecific);

    /// Null empties the cell.
    void SetSubject(Entity* newSubject) { subject = newSubject; }
    Entity* GetSubject() const { return subject; }

    /// Buys one more level, when the research rules allow it; a refusal is announced by the rules themselves.
    void QueueLevel();
    /// Cancels the last level bought or asked for.
    void CancelLevel();

private:
    bool OnCursorUp(Point point, CursorButton button) override;
    bool OnCursorQuery(Point point) override;
    void Render(Point cursor) override;

    void RenderArtifact(IResearchSubject& research) const;
    void RenderLayers(IResearchSubject& research) const;
    const Brush* ChooseMarker(IResearchSubject& research) const;
    int GetLocalPlayerIndex() const;

    const ResearchScreenLinks* links = nullptr;
    const SharedDef* sharedDef = nullptr;
    const SpecificDef* specificDef = nullptr;
    Entity* subject = nullptr;
};

} // namespace Velk
