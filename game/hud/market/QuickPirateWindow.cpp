/*
 * Draws the pirate part of the quick market: the raid's target with the bounty on that player, the
 * countdown bar, and the button that raises the bounty on the highest enemy. Render asks the raid
 * system afresh each frame, and hides the button and stops when no raid runs. The button looks up
 * its enemy at the start of its own Render and keeps it in targetPlayer, from which its text, icon
 * and colour follow. A press goes to the user interface as a user action.
 */
#include "game/hud/market/QuickPirateWindow.h"

#include "engine/foundation/records/Fields.h"
#include "engine/foundation/text/NumberFormat.h"
#include "engine/ui/painter/WindowPainter.h"
#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/pirates/PirateRaidSystem.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/hud/interface/UserInterface.h"
#include "game/player/IPlayer.h"
#include "game/screens/npc/NPCScreen.h"
#include "game/screens/npc/PirateCountdownWindow.h"
#include "game/view/colors/HUDColor.h"

namespace Velk
{
namespace
{

bool ArePiratesRaiding(const Galaxy& galaxy)
{
    // Any state but Inactive counts as raiding.
    return galaxy.GetPirateRaidSystem().GetState() != PirateRaidSystem::State::Inactive;
}

int FindHighestBountyEnemy()
{
    const UserInterface* userInterface = UserInterface::Find();
    // Without a user interface the answer is noPlayer, which disables the button through CanRaise
    // and leaves its text empty.
    return userInterface ? userInterface->FindHighestBountyTarget() : QuickPirateWindow::noPlayer;
}

} // namespace

QuickPirateWindow::IncreaseBountyOnHighestEnemyButton::IncreaseBountyOnHighestEnemyButton(QuickPirateWindow& owner)
    : ScreenButton(u"IncreaseBountyOnHighestEnemyButton", [this] { Press(); }), owner(owner)
{
    EnableWhen([this] { return CanRaise(); });
}

void QuickPirateWindow::IncreaseBountyOnHighestEnemyButton::Describe(Fields& fields)
{
    ScreenButton::Describe(fields);
    fields("icon", icon);
}

void QuickPirateWindow::IncreaseBountyOnHighestEnemyButton::Render(Point cursor)
{
    // Found before the base draws, so that text, icon and colour speak of the same enemy within
    // one frame.
    targetPlayer = FindHighestBountyEnemy();
    ScreenButton::Render(cursor);
}

WindowText QuickPirateWindow::IncreaseBountyOnHighestEnemyButton::GetText() const
{
    // No enemy gives an empty label, not a bounty of 0.
    if (targetPlayer == noPlayer)
        return {};
    return WindowText(
        FormatNumber(NumberStyle::Nearest, owner.galaxy.GetPlayerSystem().GetTotalBountyOnPlayer(targetPlayer, true)));
}

const Brush* QuickPirateWindow::IncreaseBountyOnHighestEnemyButton::GetIconBrush() const
{
    Entity* target = owner.galaxy.GetPlayerSystem().FindPlayer(targetPlayer);
    return target ? target->GetIPlayer()->GetThemeRef().GetTheme(PlayerThemeType::PlanetIcon) : nullptr;
}

Color QuickPirateWindow::IncreaseBountyOnHighestEnemyButton::GetIconColor() const
{
    if (targetPlayer == noPlayer)
        return ScreenButton::GetIconColor();
    return HUDColor::Get().GetPlayerColor(owner.galaxy.GetPlayerSystem(), targetPlayer, GetAlpha());
}

bool QuickPirateWindow::IncreaseBountyOnHighestEnemyButton::CanRaise() const
{
    Entity* local = owner.galaxy.GetPlayerSystem().GetActivePlayer();
    // Searches anew instead of reading targetPlayer, which holds only what the last Render found.
    // Without a local player, or once that player has lost, the button stays disabled.
    return local && !local->GetIPlayer()->HasLost() && FindHighestBountyEnemy() != noPlayer;
}

void QuickPirateWindow::IncreaseBountyOnHighestEnemyButton::Press()
{
    // The action carries no player index; targetPlayer is not passed on.
    if (UserInterface* userInterface = UserInterface::Find())
        userInterface->PerformUserInputAction(UserInputID::IncreaseBountyOnHighestEnemy, true);
}

/// Shows nothing: the button's text and icon say whom a press raises.
bool QuickPirateWindow::IncreaseBountyOnHighestEnemyButton::OnCursorQuery(Point point)
{
    // The base still runs, but its answer is dropped and the result is true for every point.
    ScreenButton::OnCursorQuery(point);
    return true;
}

QuickPirateWindow::QuickPirateWindow(const Galaxy& galaxy, const NPCScreen* npcScreen)
    : ScreenWindow(u"QuickPirateWindow"), galaxy(galaxy), npcScreen(npcScreen)
{
    AddChild(increaseBountyOnHighestEnemyButton);
}

QuickPirateWindow::~QuickPirateWindow()
{
    // The button is a member and goes before the base that lists it as a child, so it is detached
    // first.
    RemoveAllChildren();
}

void QuickPirateWindow::Describe(Fields& fields)
{
    ScreenWindow::Describe(fields);
    fields("wantedPictureArea", wantedPictureArea);
    fields("wantedNameArea", wantedNameArea);
    fields("wantedAmountIconArea", wantedAmountIconArea);
    fields("wantedAmountTextArea", wantedAmountTextArea);
    fields("wantedAmountTextFont", wantedAmountTextFont);
    fields("timeBarArea", timeBarArea);
    fields("increaseBountyOnHighestEnemyButton", increaseBountyOnHighestEnemyButton);
}

float QuickPirateWindow::GetTimeBarFraction() const
{
    return PirateCountdownWindow::GetRaidProgress(galaxy);
}

void QuickPirateWindow::Render(Point /*cursor*/)
{
    const bool isRaiding = ArePiratesRaiding(galaxy);
    // Told every frame, so that the button follows the raids as they start and end.
    increaseBountyOnHighestEnemyButton.SetVisible(isRaiding);
    if (!isRaiding)
        return;
    // Without a target the bar is still drawn.
    if (Entity* target = galaxy.GetPirateRaidSystem().GetTargetPlayer())
        RenderTarget(target->GetIPlayer()->GetIndex());
    RenderTimeBar();
}

void QuickPirateWindow::RenderTarget(int targetIndex) const
{
    const PlayerSystem& players = galaxy.GetPlayerSystem();
    // The index must belong to an existing player; Render takes it from the raid's target itself.
    const IPlayer& target = *players.FindPlayer(targetIndex)->GetIPlayer();
    RenderStretchedBrush(target.GetPictureRef().GetPicture(PlayerPictureType::ButtonIcon), ToScreen(wantedPictureArea));
    // A theme without a planet icon leaves that place empty, while the bounty is written all the
    // same.
    if (const Brush* planetIcon = target.GetThemeRef().GetTheme(PlayerThemeType::PlanetIcon))
        WindowPainter::Get().PaintBrush(planetIcon, HUDColor::Get().GetPlayerColor(players, targetIndex, GetAlpha()),
                                        ToScreen(wantedAmountIconArea));
    RenderText(FormatNumber(NumberStyle::Nearest, players.GetTotalBountyOnPlayer(targetIndex, true)),
               ToScreen(wantedAmountTextArea), wantedAmountTextFont, HorizontalAlignment::Left);
}

void QuickPirateWindow::RenderTimeBar() const
{
    // The bar's colours belong to the NPC screen's countdown, so without that screen no bar is
    // drawn.
    if (!npcScreen)
        return;
    const PirateCountdownWindow& countdown = npcScreen->GetPirateTab().GetCountdownWindow();
    const PirateCountdownWindow::Def& def = npcScreen->GetPirateTab().GetDef().countdownWindowDef;
    const float fraction = GetTimeBarFraction();
    const Rectangle bar = ToScreen(timeBarArea);
    // The filled part grows from the left and is cut to whole pixels: a bar from 100 to 300 at a
    // fraction of 0.25 ends at 150.
    const int right = bar.left + int(double(bar.right - bar.left) * fraction);
    const Color colour = countdown.GetAlphaColor(PirateCountdownWindow::GetBarColor(def, fraction));
    WindowPainter::Get().PaintRectangle({bar.left, bar.top, right, bar.bottom}, colour);
}

} // namespace Velk
