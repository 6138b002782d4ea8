#pragma once

#include "engine/foundation/containers/FixedArray.h"
#include "engine/foundation/text/StringView.h"
#include "game/entity/EntityList.h"

namespace Velk
{

class Brush;
class Entity;
struct InfoCardLayout;

/// A window's own card, which it lays out itself.
class DetailedInfoCardContextCallback
{
public:
    virtual ~DetailedInfoCardContextCallback() = default;

    /// Lays the card out, and paints it while the layout draws.
    virtual void BuildInfoCard(InfoCardLayout& layout) = 0;

    /// A card of a full-screen dialog hangs from the top of the screen.
    virtual bool IsFullScreenContext() const = 0;
};

enum class InfoCardSubjectKind
{
    None = -1,
    ContextCallback,
    EntityInfo,
    UserInputAction,
    PlainText,
    Statistic,
    EntityList,
    Bounty,
    GameEventCategory
};

/// What the detailed card shows: whatever lies under the cursor describes itself by one of these and hands it to the
/// card's window. Entities, texts and callbacks are borrowed for the frame; the entity list is the subject's own.
struct InfoCardSubject
{
    InfoCardSubjectKind kind = InfoCardSubjectKind::None;
    DetailedInfoCardContextCallback* callback = nullptr;
    Entity* entity = nullptr;
    Entity* entityOption = nullptr; ///< The planet that would build the definition shown.
    bool entityFlag = false;        ///< An ability is shown as it will be after its next level.
    int valueA = -1;
    int valueB = -1;
    StringView text;
    FixedArray<int, 4> statistic{-1, -1, 0, 0}; ///< The sample, the statistic and two values kept with them.
    EntityList entities;
    FixedArray<int, 3> bounty{-1, -1, -1}; ///< The card's type and two values.
    int gameEventCategory = -1;
};

InfoCardSubject InitContextCallbackInfoCardSubject(DetailedInfoCardContextCallback& callback);
InfoCardSubject InitEntityInfoCardSubject(Entity* entity);
InfoCardSubject InitEntityInfoCardSubjectWithOptions(Entity* entity, Entity* option, bool flag, int valueA, int valueB);
InfoCardSubject InitUserInputActionInfoCardSubject(int valueA, int valueB);
InfoCardSubject InitStatisticInfoCardSubject(int sample, int statistic, int first, int second);
InfoCardSubject InitEntityListInfoCardSubject(const EntityList& entities);
InfoCardSubject InitBountyInfoCardSubject(int type, int first, int second);
InfoCardSubject InitGameEventCategoryInfoCardSubject(int category);
void CopyInfoCardSubject(InfoCardSubject& destination, const InfoCardSubject& source);

/// The head of an action's card: the action, its icon, its name and description, and the label of its hot key.
struct UserInputActionInfoCardHeader
{
    int actionId = -1;
    const Brush* icon = nullptr;
    StringView nameStringId;
    StringView descriptionStringId;
    StringView mappingLabelStringId; ///< Names the action in the rows of its keys; none unless given.
};

UserInputActionInfoCardHeader InitUserInputActionInfoCardHeader(int actionId, const Brush* icon,
                                                                StringView nameStringId,
                                                                StringView descriptionStringId);

} // namespace Velk
