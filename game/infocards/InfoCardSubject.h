#pragma once

#include "engine/foundation/text/StringView.h"
#include "game/entity/EntityList.h"
#include "game/rules/records/GameEventCategory.h"
#include "game/rules/records/GameStat.h"
#include "game/rules/records/UserInputID.h"

#include <concepts>
#include <variant>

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

struct NoInfoCardSubject
{
    static constexpr InfoCardSubjectKind kind = InfoCardSubjectKind::None;
};

struct ContextCallbackInfoCardSubject
{
    static constexpr InfoCardSubjectKind kind = InfoCardSubjectKind::ContextCallback;
    DetailedInfoCardContextCallback* callback = nullptr;
};

/// An entity's card; a slot of the action grid adds what would build it and the slot's two actions.
struct EntityInfoCardSubject
{
    static constexpr InfoCardSubjectKind kind = InfoCardSubjectKind::EntityInfo;
    Entity* entity = nullptr;
    Entity* entityOption = nullptr; ///< The planet that would build the definition shown.
    bool entityFlag = false;        ///< An ability is shown as it will be after its next level.
    UserInputID valueA = UserInputID::Invalid;
    UserInputID valueB = UserInputID::Invalid;
};

/// The card of a button's action and, for a slot of the action grid, of its other mouse button's.
struct UserInputActionInfoCardSubject
{
    static constexpr InfoCardSubjectKind kind = InfoCardSubjectKind::UserInputAction;
    UserInputID valueA = UserInputID::Invalid;
    UserInputID valueB = UserInputID::Invalid;
};

struct PlainTextInfoCardSubject
{
    static constexpr InfoCardSubjectKind kind = InfoCardSubjectKind::PlainText;
    StringView text;
};

/// Every player's value of a statistic at one of its samples.
struct StatisticInfoCardSubject
{
    static constexpr InfoCardSubjectKind kind = InfoCardSubjectKind::Statistic;
    int sample = -1;
    GameStat statistic = GameStat::Invalid;
};

/// The card of a group of entities, such as a fleet; the list is the subject's own.
struct EntityListInfoCardSubject
{
    static constexpr InfoCardSubjectKind kind = InfoCardSubjectKind::EntityList;
    EntityList entities;
};

struct BountyInfoCardSubject
{
    static constexpr InfoCardSubjectKind kind = InfoCardSubjectKind::Bounty;
    int cardType = -1; ///< The detailed card builds only type 0.
    int targetPlayerIndex = -1;
    int extraValue = -1;
};

/// The events of one of the bottom bar's lists.
struct GameEventCategoryInfoCardSubject
{
    static constexpr InfoCardSubjectKind kind = InfoCardSubjectKind::GameEventCategory;
    GameEventCategory gameEventCategory = GameEventCategory::Invalid;
};

/// What the detailed card shows: whatever lies under the cursor describes itself by one of these and hands it to the
/// card's window. Entities, texts and callbacks are borrowed for the frame; the entity list is the subject's own.
struct InfoCardSubject
{
    using Value = std::variant<NoInfoCardSubject, ContextCallbackInfoCardSubject, EntityInfoCardSubject,
                               UserInputActionInfoCardSubject, PlainTextInfoCardSubject, StatisticInfoCardSubject,
                               EntityListInfoCardSubject, BountyInfoCardSubject, GameEventCategoryInfoCardSubject>;

    InfoCardSubject() = default;
    template<class Subject>
    requires std::same_as<decltype(Subject::kind), const InfoCardSubjectKind> InfoCardSubject(Subject subject)
        : value(std::move(subject))
    {}

    InfoCardSubjectKind GetKind() const
    {
        return std::visit([](const auto& shown) { return shown.kind; }, value);
    }

    /// The entity whose own card is shown; null for every other kind of card.
    Entity* GetEntity() const
    {
        const EntityInfoCardSubject* shown = Find<EntityInfoCardSubject>();
        return shown ? shown->entity : nullptr;
    }

    /// Null unless the subject is of that kind.
    template<class Subject>
    const Subject* Find() const
    {
        return std::get_if<Subject>(&value);
    }

    Value value;
};

InfoCardSubject InitContextCallbackInfoCardSubject(DetailedInfoCardContextCallback& callback);
InfoCardSubject InitEntityInfoCardSubject(Entity* entity);
InfoCardSubject InitEntityInfoCardSubjectWithOptions(Entity* entity, Entity* option, bool flag, UserInputID valueA,
                                                     UserInputID valueB);
InfoCardSubject InitUserInputActionInfoCardSubject(UserInputID valueA, UserInputID valueB);
InfoCardSubject InitStatisticInfoCardSubject(int sample, GameStat statistic);
InfoCardSubject InitEntityListInfoCardSubject(const EntityList& entities);
InfoCardSubject InitBountyInfoCardSubject(int cardType, int targetPlayerIndex, int extraValue);
InfoCardSubject InitGameEventCategoryInfoCardSubject(GameEventCategory category);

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
