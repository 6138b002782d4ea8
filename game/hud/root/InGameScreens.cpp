/*
 * Ties each in-game screen to its layer, the actions that toggle it and the function that makes
 * it, in one constant table. Callers either take the whole table or give an input action to
 * FindToggledScreen to learn the screen and page it stands for. The rows hold only spans of the
 * toggle arrays, which therefore have to live as long as the table. A compile-time check keeps a
 * row's position equal to its id.
 */
#include "game/hud/root/InGameScreens.h"

#include "game/screens/escape/EscapeMenuScreen.h"
#include "game/screens/npc/NPCScreen.h"
#include "game/screens/players/PlayerScreen.h"
#include "game/screens/research/ResearchScreen.h"

#include <array>

namespace Velk
{
namespace
{

using enum UserInputID;

// The first action carries an empty page and so asks for no particular field; the others name the
// field to open.
constexpr InGameScreenToggle researchToggles[] = {
    {OpenResearchScreen, {}},
    {OpenResearchCombatScreen, ResearchField::Combat},
    {OpenResearchNonCombatScreen, ResearchField::NonCombat},
    {OpenResearchFleetScreen, ResearchField::Fleet},
    {OpenResearchArtifactScreen, ResearchField::Artifact},
};
constexpr InGameScreenToggle playerToggles[] = {{OpenPlayerScreen, {}}};
constexpr InGameScreenToggle npcToggles[] = {
    {OpenNpcScreen, {}},
    {OpenMarketScreen, NPCScreenPage::Market},
    {OpenPirateScreen, NPCScreenPage::Pirates},
};
constexpr InGameScreenToggle escapeMenuToggles[] = {
    {OpenGameMenuScreen, EscapeMenuTab::QuitGame},
    {OpenNetworkStatusScreen, EscapeMenuTab::NetworkStatus},
};

std::unique_ptr<InGameScreen> MakeResearchScreen(const InGameScreenParts& parts)
{
    auto screen = std::make_unique<ResearchScreen>();
    // This screen gets its galaxy and commands after construction, so it is connected here, before
    // the caller receives it as a plain InGameScreen.
    screen->Connect(&parts.galaxy, &parts.commands);
    return screen;
}

std::unique_ptr<InGameScreen> MakePlayerScreen(const InGameScreenParts& parts)
{
    return std::make_unique<PlayerScreen>(parts.galaxy, parts.commands);
}

std::unique_ptr<InGameScreen> MakeNPCScreen(const InGameScreenParts& parts)
{
    return std::make_unique<NPCScreen>(parts.galaxy);
}

std::unique_ptr<InGameScreen> MakeEscapeMenu(const InGameScreenParts& /*parts*/)
{
    return std::make_unique<EscapeMenuScreen>();
}

using enum InGameScreenLayer;

// The size comes from the enum, so a new id without a row leaves a default row at the end, which
// the check below rejects.
constexpr std::array<InGameScreenRegistration, enumCount<InGameScreenId>> registrations = {{
    {InGameScreenId::Research, UnderChat, researchToggles, MakeResearchScreen},
    {InGameScreenId::Players, UnderChat, playerToggles, MakePlayerScreen},
    {InGameScreenId::NPC, UnderChat, npcToggles, MakeNPCScreen},
    {InGameScreenId::EscapeMenu, OverChat, escapeMenuToggles, MakeEscapeMenu},
}};

constexpr bool AreInIdOrder()
{
    for (std::size_t i = 0; i < registrations.size(); ++i)
    {
        // A default row fails on its id, Count, and on its null maker; two swapped rows fail on
        // their ids.
        if (registrations[i].id != InGameScreenId(i) || !registrations[i].make)
            return false;
    }
    return true;
}
static_assert(AreInIdOrder(), "a row for each in-game screen, in the order of their ids");

} // namespace

std::span<const InGameScreenRegistration> GetInGameScreenRegistrations()
{
    return registrations;
}

std::optional<ToggledScreen> FindToggledScreen(UserInputID action)
{
    // The first match wins, so an action should stand in one row only. OpenMarketScreen, for
    // example, passes the research and player rows and gives the NPC screen with its Market page.
    for (const InGameScreenRegistration& screen : registrations)
    {
        for (const InGameScreenToggle& toggle : screen.toggles)
        {
            if (toggle.action == action)
                return ToggledScreen{screen.id, toggle.page};
        }
    }
    return std::nullopt;
}

} // namespace Velk
