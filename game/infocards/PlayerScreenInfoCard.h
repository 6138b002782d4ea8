#pragma once

#include "engine/foundation/text/StringView.h"
#include "game/infocards/InfoCardSubject.h"

namespace Velk
{

class Brush;
class Entity;
class IPlayer;
class IQuest;
enum class AllianceType;
enum class ResourceType;

enum class PlayerScreenInfoCardKind
{
    Happiness,
    Quest,
    ChangeAlliance,
    GoToWar,
    TradeResource
};

/// The cards of the player screen's controls: how happy a computer player is with the local player, its quest, what an
/// alliance button would change and how the pair stands on it, the cooldown after a treaty ended, and what a gift
/// gives. The controls fill it from their cursor queries; every figure is read as the card is built, so the measuring
/// and the drawing build agree. The card hangs from the top of the screen.
class PlayerScreenInfoCard final : public DetailedInfoCardContextCallback
{
public:
    void ShowHappinessCard(Entity& player);

    /// The quest that the computer player has sent the local player, null for none. The card reads it again from the
    /// giver each time it is built, so that it never shows a quest that has ended since.
    void ShowQuestCard(Entity& giver, const IQuest* quest);
    void ShowChangeAllianceCard(AllianceType type, Entity& player);

    /// The icon and the text are the button's, borrowed for the frame.
    void ShowGoToWarCard(const Brush* icon, StringView text, Entity& player);
    void ShowTradeResourceCard(ResourceType resource);

    void BuildInfoCard(InfoCardLayout& layout) override;
    bool IsFullScreenContext() const override { return true; }

    PlayerScreenInfoCardKind GetKind() const { return kind; }

private:
    void Show(PlayerScreenInfoCardKind newKind);

    void BuildHappinessCard(InfoCardLayout& layout, const IPlayer* local) const;
    void BuildQuestCard(InfoCardLayout& layout, const IPlayer* local);
    void BuildChangeAllianceCard(InfoCardLayout& layout, const IPlayer* local) const;
    void BuildGoToWarCard(InfoCardLayout& layout, const IPlayer* local) const;
    void BuildTradeResourceCard(InfoCardLayout& layout) const;

    PlayerScreenInfoCardKind kind = PlayerScreenInfoCardKind::Happiness;
    int allianceType = -1;
    Entity* player = nullptr;
    const IQuest* quest = nullptr;
    int resourceType = -1;
    const Brush* icon = nullptr;
    StringView text;
};

/// Game seconds left of the peace that the local player's last broken treaty with the player keeps; 0 outside that
/// grace period.
float GetPeaceTreatyCooldownLeft(const IPlayer& local, int playerIndex);

} // namespace Velk
