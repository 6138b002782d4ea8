#pragma once

// A planet module that can stand under construction, for the tests of research and the economy, which count labs.

#include "engine/foundation/records/Fields.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityAnswers.h"
#include "game/entity/IArchive.h"
#include "game/entity/ICheckSum.h"
#include "game/entity/IChild.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entitytypes/modules/PlanetModuleOrbit_StandardDef.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/player/economy/PlayerEconomy.h"
#include "game/rules/events/GameEventFocusAction.h"
#include "game/rules/records/GameEventType.h"

#include <string>
#include <utility>
#include <vector>

namespace Velk
{

class TestModule final : public Entity,
                         public IArchive,
                         public ICheckSum,
                         public IChild,
                         public IPlanetModule,
                         public IPlayerOwned
{
public:
    using Definition = PlanetModuleOrbit_StandardDef;
    using Answers = EntityAnswers<IArchive, IChild, ICheckSum, IPlanetModule, IPlayerOwned>;

    explicit TestModule(const PlanetModuleOrbit_StandardDef& definition)
        : Entity(definition), IChild(AsEntity()), IPlanetModule(AsEntity(), definition.planetModule),
          IPlayerOwned(AsEntity())
    {}

    void DescribeState(Fields& fields) override
    {
        IPlayerOwned::DescribeState(fields);
        IChild::DescribeState(fields);
        IPlanetModule::DescribeState(fields);
    }
    std::uint32_t GetCheckSum() override { return SumState(); }

protected:
    void* FindInterface(EntityInterface feature) override { return Answers::Find(*this, feature); }
};

/// The game events that reached the local player, with their texts and what a click on each opens.
class RecordedEvents final : public EconomyNotices
{
public:
    void RaiseGameEvent(int /*playerIndex*/, GameEventType type, StringView text) override;
    void RaisePirateGameEvent(int /*playerIndex*/, GameEventType type, StringView text) override;
    void RaisePlayerGameEvent(int /*toldIndex*/, GameEventType type, StringView text, int playerIndex) override;
    void RaiseResearchGameEvent(int /*playerIndex*/, GameEventType type, StringView text, ResearchField field) override;
    void RaiseMarketGameEvent(int /*playerIndex*/, GameEventType type, StringView text) override;

    void Clear()
    {
        events.clear();
        focusActions.clear();
    }

    std::vector<std::pair<GameEventType, std::string>> events;
    std::vector<GameEventFocusAction> focusActions; ///< One for each event; of type Invalid when it opens nothing.

private:
    void Record(GameEventType type, StringView text, GameEventFocusActionType focus, int playerIndex = -1,
                ResearchField field = ResearchField::Invalid);
};

/// Registers the module for the standard module type. Call it before the definitions are loaded.
void AddTestModuleClass();

} // namespace Velk
