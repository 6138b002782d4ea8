/*
 * Draws the developer's figures and text pages over a frame. DrawDebugOverlay is the entry: it
 * reads the switches, calls the drawing methods in a fixed order and ends with the menus. Pages of
 * text are built afresh in a local DebugTextRender and rendered at a fixed point or at an entity's
 * place on screen. The game, the selection and the network are only borrowed; the camera, the
 * projection and what was drawn come through the view. Selection and view are never null, for
 * inert ones replace them, while network and lobby may be null and are tested where they are used.
 */
#include "game/session/devtools/DebugOverlay.h"

#include "engine/core/Core.h"
#include "engine/core/debug/DebugBanner.h"
#include "engine/core/debug/DebugMemorySystem.h"
#include "engine/core/debug/DebugMenu.h"
#include "engine/core/debug/ProfilerCard.h"
#include "engine/foundation/time/Clock.h"
#include "engine/media/device/D3D9Device.h"
#include "engine/media/device/SurfaceFormats.h"
#include "engine/media/effects/PipelineEffectSystem.h"
#include "engine/media/fonts/FontSystem.h"
#include "engine/media/input/GamePads.h"
#include "engine/media/meshes/Mesh.h"
#include "engine/media/primitives/Prim2D.h"
#include "engine/media/primitives/Prim3D.h"
#include "engine/media/sound/Sound.h"
#include "engine/media/sound/SoundData.h"
#include "engine/media/sound/SoundSystem.h"
#include "engine/media/sound/music/MusicSystem.h"
#include "engine/media/textures/TextureSystem.h"
#include "engine/ui/brushes/BrushSystem.h"
#include "engine/ui/painter/WindowPainter.h"
#include "engine/ui/windows/MainWindow.h"
#include "game/abilities/IAntiMatterPool.h"
#include "game/abilities/buffs/IBuffContainer.h"
#include "game/ai/build/BuildAI.h"
#include "game/ai/diplomacy/PlayerDiplomacyAI.h"
#include "game/ai/player/MissionManagement.h"
#include "game/ai/player/PlayerAI.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityDef.h"
#include "game/entity/EntitySystem.h"
#include "game/entity/GalaxyViewCamera.h"
#include "game/entity/IChild.h"
#include "game/entity/IMesh.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/market/Market.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/galaxy/systems/SensorSystem.h"
#include "game/net/commands/Command.h"
#include "game/net/transport/lobby/NOXClient.h"
#include "game/particles/ParticleSystem.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/IPlanet.h"
#include "game/planets/PlanetFilters.h"
#include "game/planets/connections/IPlanetConnection.h"
#include "game/player/IPlayer.h"
#include "game/rules/DebugSwitches.h"
#include "game/rules/GameClock.h"
#include "game/session/Game.h"
#include "game/session/NetworkSystem.h"
#include "game/session/devtools/GameDebugMenu.h"
#include "game/units/combat/IAttacker.h"
#include "game/units/combat/IDamage.h"
#include "game/units/fleets/IFleetMember.h"
#include "game/units/fleets/IFormationMember.h"
#include "game/units/missions/IMissionAttackPlanet.h"
#include "game/units/missions/IMissionRosterMember.h"
#include "game/units/movement/ICollidable.h"
#include "game/units/movement/IHyperspace.h"
#include "game/units/movement/IMove.h"
#include "game/units/movement/IShipPhysics.h"
#include "game/units/orders/IOrder.h"
#include "game/units/projectiles/IEntryVehicle.h"
#include "game/units/squads/ISquad.h"
#include "game/units/squads/ISquadOwner.h"
#include "game/units/stars/IStar.h"
#include "game/units/weapons/IWeaponOwner.h"

#include <algorithm>

namespace Velk
{
namespace
{

constexpr Point timesPosition = {5, 30};
constexpr Point createCountsPosition = {20, 20};
constexpr Point topLeftPage = {5, 5};
constexpr Point networkPosition = {5, 30};
constexpr Point researchPosition = {10, 10};
constexpr Point internalsPosition = {10, 10};
constexpr Point playerPagesPosition = {5, 30};
constexpr Point frontEndPagePosition = {10, 50};
constexpr Point brushesRenderedPosition = {0, 100};

/// The frame strip starts this far right of and above its HUD window's corner.
constexpr Point frameStripOffset = {10, -20};

/// Named points of a mesh are drawn as axes this long.
constexpr float meshPointSize = 50.0f;

constexpr int nameColumnWidth = 20;

const DebugTextRender::Style alignedAtColon = {.columnSeparator = u':'};

// An index for which the player system has no player gives an empty name, so callers can print an
// index without testing it first.
StringView GetPlayerName(const Galaxy& galaxy, int index)
{
    Entity* player = galaxy.GetPlayerSystem().GetNormalPlayer(index);
    return player ? player->GetIPlayer()->GetName() : StringView();
}

// The lockstep keeps its frame kinds as plain ints, hence the cast; a value outside the three
// cases comes out black.
Color GetFrameKindColor(int kind)
{
    switch (LockstepPacer::FrameKind(kind))
    {
    case LockstepPacer::FrameKind::NoTick:
        return NamedColor::Red;
    case LockstepPacer::FrameKind::TwoTicks:
        return NamedColor::Yellow;
    case LockstepPacer::FrameKind::OneTick:
        return NamedColor::Green;
    default:
        return NamedColor::Black;
    }
}

StringView GetDeviceTypeName(DeviceType type)
{
    switch (type)
    {
    case DeviceType::Hardware:
        return u"HAL";
    case DeviceType::Reference:
        return u"REF";
    case DeviceType::Software:
        return u"SW";
    default:
        return {};
    }
}

/// A line of the page for each line of the text.
void PrintLines(DebugTextRender& page, StringView text)
{
    while (!text.empty())
    {
        // The text "a\n\nb" gives three lines, the middle one blank. A newline at the very end
        // adds no blank line, because the loop stops as soon as the rest is empty.
        const std::size_t end = text.find(u'\n');
        page.Print("%s", text.substr(0, end));
        // The last line has no newline, so `end` is npos. That case needs its own branch: npos + 1
        // wraps round to 0, which would give the same text again and never end the loop.
        text = end == StringView::npos ? StringView() : text.substr(end + 1);
    }
}

/// A page of text that a feature fills, drawn where it is given.
void RenderPage(const DebugTextRender& page, Point topLeft)
{
    // A page that its feature left empty is not rendered at all.
    if (!page.GetLines().empty())
        page.Render(topLeft);
}

} // namespace

// The fallbacks for selection and view let the other methods use both without a test. The objects
// behind the sources stay borrowed and have to live as long as the overlay does.
DebugOverlay::DebugOverlay(Game& game, GameDebugMenu& menu, const DebugOverlaySources& sources)
    : game(game), menu(menu), selection(sources.selection ? sources.selection : &inertSelection),
      view(sources.view ? sources.view : &inertView), network(sources.network), lobby(sources.lobby)
{}

// The files belong to the menu, and DrawDebugOverlay has the menu close them at its end, so a file
// from here must not be kept beyond the frame.
File* DebugOverlay::GetRenderingDump(RenderingDump dump) const
{
    switch (dump)
    {
    case RenderingDump::Icons:
        return menu.GetIconRenderingDump();
    case RenderingDump::IconOverlays:
        return menu.GetIconOverlayRenderingDump();
    case RenderingDump::Windows:
        return menu.GetWindowRenderingDump();
    }
    // The switch has no default, so a compiler can warn of a kind without a case; this return
    // serves a value outside the enumeration.
    return nullptr;
}

// Meant to run once a frame: whatever the switches say, it moves the particle statistics on by a
// frame and closes the rendering dumps. The order of the calls is the order of painting, so the
// overlay brush comes first, beneath the rest.
void DebugOverlay::DrawDebugOverlay()
{
    const DebugSwitches& switches = DebugSwitches::Get();
    if (switches.showWindowOverlay)
        DrawWindowOverlay();
    // Called without a test, since it looks at two switches of its own, one for each list.
    DrawBrushLists();
    if (switches.showFps)
        Core::Get().DrawFrameRate();
    if (switches.showTimes)
        DrawTimes();
    // The card gets the switch as an argument, so it is called in every frame, also while the
    // profiler is hidden.
    ProfilerCard::Get().Render(switches.showProfiler);
    if (switches.showEntityCreateCounts)
        DrawCreateCounts();
    if (switches.showMemory)
        DrawMemory();
    if (switches.showState)
        DrawState();
    if (switches.showMeshPicking)
        view->DrawMeshPicking();
    if (switches.showNetworkState)
        DrawNetworkState();
    if (switches.showClientUpdateStatus)
        DrawFrameStrip();
    if (switches.showCommands)
        DrawCommands();
    // No switch guards the banner: a detected sync error shows in every frame.
    DrawSyncErrorBanner();
    if (switches.showCursorHotSpot)
        view->DrawCursorHotSpot();
    DrawSelectionFigures();
    if (switches.showPointOfApproach)
        DrawPointOfApproach();
    if (switches.showEntryVehiclePositions)
        DrawEntryVehiclePositions();
    if (switches.showEntityIds)
        DrawEntityIds();
    if (switches.showDistances)
        DrawDistances();
    // This method and DrawPlayerPages gather several pages and test a switch for each of them
    // inside.
    DrawSystemPages();
    if (switches.showFleetComparison)
        DrawFleetComparison();
    DrawPlayerPages();
    if (switches.showLinearPathEffects)
        view->DrawLinearPathEffects();
    if (switches.showWindowStatus)
        DrawWindowStatus();
    if (switches.showEntityInternals)
        DrawEntityInternals();
    if (switches.showResearch)
        DrawResearch();
    if (switches.showPirates)
        DrawPirates();
    // This option lives in the engine's debug menu and not among the DebugSwitches, as do the two
    // that DrawAdjacentPlanets reads.
    if (DebugMenu::Get().GetBool(DeveloperOption::ShowSensorSystemStatus))
        DrawSensorSystemStatus();
    DrawAdjacentPlanets();
    DrawParticleStats();
    if (switches.showBloomCompositionSteps)
        view->DrawBloomCompositionSteps();
    if (switches.showZoomPosition)
        view->DrawZoomFocus();

    // Each dump holds one frame.
    menu.CloseRenderingDumps();
    // Both menus come last, so that no figure or page covers them.
    menu.Render();
    DebugMenu::Get().Render();
}

void DebugOverlay::DrawWindowOverlay()
{
    // The exchange returns the flag's old value, so the search by name runs in the first call
    // only. A search that found nothing is not repeated either: later frames see the null brush
    // and return.
    if (!std::exchange(isOverlayBrushLooked, true))
        overlayBrush = BrushSystem::Get().FindBrush(u"DebugOverlay");
    if (!overlayBrush)
        return;
    WindowPainter& painter = WindowPainter::Get();
    // The size is asked for in each frame, so the brush still covers the whole back buffer after a
    // change of resolution.
    painter.PaintBrush(overlayBrush, NamedColor::White,
                       Rectangle::FromPositionAndSize({}, D3D9Device::Get().GetBackBufferSize()));
    // Flushed here, so that the brush is drawn before the figures and pages that follow and does
    // not end up over them.
    painter.Flush();
}

void DebugOverlay::DrawBrushLists()
{
    const DebugSwitches& switches = DebugSwitches::Get();
    // The lines are gathered while the game draws; this method only shows them, and has to run
    // after that drawing.
    DebugOverlayText& text = game.GetDrawing().GetDebugOverlayText();
    if (switches.showBrushesRendered)
    {
        text.brushesRenderedLines.Render(brushesRenderedPosition);
        // Cleared once shown, so that the next frame's list starts empty and does not repeat these
        // lines.
        text.brushesRenderedLines.Clear();
    }
    if (switches.showBrushesUnderCursor)
    {
        text.brushesUnderCursorLines.Render({});
        text.brushesUnderCursorLines.Clear();
    }
}

void DebugOverlay::DrawTimes() const
{
    // RealTime comes from the program's clock, the game's time and tick from the simulation's, and
    // the two queue counts from the lockstep, which grants the ticks.
    const GameClock& clock = GameClock::Get();
    DebugTextRender page;
    page.Print("RealTime        : %f", Clock::Get().GetProgramTime());
    page.Print("");
    page.Print("GameTime        : %f", clock.GetGameTime());
    page.Print("GameTick        : %d", clock.GetTick());
    page.Print("TicksQueued     : %d", game.GetLockstep().GetGrantedTicks());
    page.Print("TotalTicksQueued: %d", game.GetLockstep().GetTotalGrantedTicks());
    page.Render(timesPosition, alignedAtColon);
}

void DebugOverlay::DrawCreateCounts() const
{
    DynamicVector<const EntityDef*> created;
    for (const EntityManifest& entry : EntitySystem::Get().GetManifest())
    {
        // An entry may lack a definition, and a definition that has created nothing would only
        // lengthen the list. The pointers borrow from the manifest and are used within this call
        // alone.
        if (entry.definition && entry.definition->GetCreateCount() > 0)
            created.PushBack(entry.definition.get());
    }
    // Equal counts keep the order of the definition list.
    std::ranges::stable_sort(created, std::ranges::greater(), &EntityDef::GetCreateCount);

    DebugTextRender page;
    for (const EntityDef* definition : created)
        page.Print("%-50s %d", definition->GetName().GetName(), definition->GetCreateCount());
    page.Render(createCountsPosition);
}

void DebugOverlay::DrawMemory() const
{
    DebugMemorySystem::Render();
    DebugTextRender page;
    page.Print("ENGINE_DEFINE__COMPILE_IN_DEBUG_STATS not #defined.");
    page.Render(topLeftPage);
}

void DebugOverlay::DrawState() const
{
    DebugTextRender page;
    view->PrintSceneCounts(page);
    page.Print("");
    view->PrintCameraState(page);
    page.Render(topLeftPage);
}

void DebugOverlay::DrawNetworkState() const
{
    // The name of the disconnected state is printed for a lobby client or network that does not
    // exist, so the page keeps the same lines with or without a connection.
    const DynamicString noConnection = Format("%s", EnumName(ClientConnectionState::Disconnected));
    DebugTextRender page;
    page.Print("NOXClient  - %s", lobby ? lobby->GetStatusText() : noConnection);
    page.Print("");
    page.Print("GameServer - %s", network ? network->GetGameServer().GetStatusText() : noConnection);
    page.Print("GameClient - %s", network ? network->GetGameClient().GetStatusText() : noConnection);
    page.Print("");
    // The migration's status may run over several lines, which have to go to the page one by one.
    if (network)
        PrintLines(page, network->GetMigration().GetStatusText());
    page.Print("");

    // The slots are read from the galaxy and its players, so they are printed only while a game
    // runs.
    if (!game.IsGameRunning())
        page.PrintColored(NamedColor::Red, "Simulation not started...");
    else
        PrintNetworkSlots(page);
    page.Render(networkPosition);
}

// Prints a row for a slot according to its status in the current setup. Called only while a game
// runs, because it reads the galaxy's players and the lockstep state that each of them keeps.
void DebugOverlay::PrintNetworkSlots(DebugTextRender& page) const
{
    const Galaxy& galaxy = game.GetGalaxy();
    const PlayerSystem& players = galaxy.GetPlayerSystem();
    // Without a network the local id is 0, and the latencies below print as 0 too.
    const std::uint32_t localId = network ? network->GetLocalNetworkId() : 0;
    // The header and the rows for human players share their widths, a name of 20 characters and
    // then columns of 10, padded on the right. A change to one needs the same change in the other.
    page.Print("%-*s %-10s %-10s %-10s %-10s %-10s", nameColumnWidth, u"", u"PlayerId", u"Tick", u"TickDelta",
               u"SimUpdate", u"Latency");
    for (int index = 0; index < normalPlayerCount; ++index)
    {
        const PlayerSetupSlot& slot = players.GetCurrentSetup().slots[index];
        Entity* player = players.GetNormalPlayer(index);
        const bool isActive = index == players.GetActivePlayerIndex();
        switch (slot.status)
        {
        case PlayerSetupSlotStatus::Closed:
            page.PrintColored(NamedColor::Gray, "-");
            break;
        case PlayerSetupSlotStatus::AI:
        {
            // An AI slot without a player, and one whose AI is not in control at the moment, both
            // print NotAI.
            const bool isAI = player && player->GetIPlayer()->GetAI().IsPlayerAIControlActive();
            page.PrintColored(isActive ? NamedColor::Green : NamedColor::LightGray, "%-*s %s", nameColumnWidth,
                              GetPlayerName(galaxy, index), StringView(isAI ? u"AI" : u"NotAI"));
            break;
        }
        case PlayerSetupSlotStatus::Human:
        {
            // The row's values come from the player, so a human slot without one prints no row.
            if (!player)
                break;
            const IPlayer& lockstep = *player->GetIPlayer();
            const bool isThisMachine = slot.networkPlayerID == localId;
            FixedString<32> behind;
            // The delay matters for the other machines only. The column stays blank, and not 0,
            // for the active player and for this machine's own.
            if (!isActive && !isThisMachine)
                behind.Format("%d", lockstep.ticksBehind);
            const float latency = network ? network->GetPlayerLatency(slot.networkPlayerID) : 0.0f;
            // Being active counts before being local: the player of this machine is green while
            // active, and red only when the active index is another one.
            const Color color = isActive ? NamedColor::Green : isThisMachine ? NamedColor::Red : NamedColor::Yellow;
            // The last two columns are scaled to print as whole numbers: an average update time of
            // 0.0012 shows as 12, a latency of 0.085 as 85.
            page.PrintColored(color, "%-*s %-10d %-10d %-10s %-10.0f %-10.0f", nameColumnWidth, lockstep.GetName(),
                              slot.networkPlayerID, lockstep.lastReportedTick, behind,
                              double(lockstep.averageTickUpdateTime) * 10000.0, double(latency) * 1000.0);
            break;
        }
        default:
            page.PrintColored(NamedColor::Red, "???");
            break;
        }
    }
    page.Print("");
    page.Print("QueuedUpdates                      : %d", game.GetLockstep().GetGrantedTicks());
    page.Print("WaitingForQueuedUpdates            : %d", game.GetLockstep().GetIdleFrameCount());
    page.Print("");
}

void DebugOverlay::DrawFrameStrip() const
{
    // The strip hangs on a HUD window; when the view has no corner to give, there is nowhere to
    // put it.
    const std::optional<Point> corner = view->GetFrameStripCorner();
    if (!corner)
        return;
    Prim2D& batch = Prim2D::Get();
    batch.Start(PipelineEffectId::Prim2D);
    Point at = *corner + frameStripOffset;
    const FixedLoopVector<int, 1000>& kinds = game.GetLockstep().GetFrameKinds();
    // One pixel for each recorded frame, from left to right, at most 1000 of them. With the
    // window's corner at (400, 700) the first pixel lies at (410, 680) and the thousandth at
    // (1409, 680).
    for (int index = 0; index < kinds.GetCount(); ++index)
    {
        batch.AddRectangle(GetFrameKindColor(kinds[index]), Rectangle::FromPositionAndSize(at, {1, 1}));
        ++at.x;
    }
    batch.Stop();
}

void DebugOverlay::DrawCommands() const
{
    const CommandSystem& commands = game.GetCommands();
    DebugTextRender page;
    page.Print("OutBytes: %d", commands.GetBytesSent());
    page.Print("InBytes : %d", commands.GetBytesReceived());
    page.Print("%-40s %-10s %-10s", u"", u"In", u"Out");
    // Every command has its row, even one that has carried no bytes, so a row keeps its place
    // while the numbers change.
    for (int index = 0; index < int(CommandId::Count); ++index)
    {
        const CommandId id = CommandId(index);
        page.Print("%-40s %-10d %-10d", GetCommandName(id), commands.GetBytesReceived(id), commands.GetBytesSent(id));
    }
    page.Render(topLeftPage);
}

void DebugOverlay::DrawSyncErrorBanner() const
{
    const SyncErrorInfo& error = game.GetSyncMonitor().GetSyncErrorInfo();
    if (!error.isDetected)
        return;
    // The indexes come from a peer: one that names no player shows an empty name.
    const Galaxy& galaxy = game.GetGalaxy();
    DrawDebugBanner(FormatTempString("Sync Error detected between %s:%d and %s:%d at tick:%d",
                                     GetPlayerName(galaxy, error.playerIndexA), error.playerIndexA,
                                     GetPlayerName(galaxy, error.playerIndexB), error.playerIndexB, error.tick),
                    NamedColor::Red);
}

void DebugOverlay::DrawSelectionFigures() const
{
    for (Entity* entity : selection->GetEntities())
        DrawEntityFigures(*entity);
    // Lane texts are drawn for the selection as a whole and not entity by entity, since one lane
    // can belong to two selected planets.
    if (DebugSwitches::Get().showEntityInternals)
        DrawLaneTexts();
}

void DebugOverlay::DrawPointOfApproach() const
{
    Entity* focus = GetFocusEntity();
    // The primary entity does the drawing and is given the whole selection as well. With no
    // primary entity, or one that cannot collide, nothing is drawn.
    if (const ICollidable* collidable = focus ? focus->GetICollidable() : nullptr)
        collidable->DrawDebug(*view, selection->GetEntities());
}

void DebugOverlay::DrawEntryVehiclePositions() const
{
    Entity* focus = GetFocusEntity();
    if (!focus)
        return;
    // The focus is either the planet itself or something that belongs to one: a selected ship
    // leads to its planet through IChild. The child is asked only when the focus is no planet, and
    // if that gives none either, nothing is drawn.
    Entity* planet = focus->GetIPlanet() ? focus : nullptr;
    if (const IChild* child = planet ? nullptr : focus->GetIChild())
        planet = child->GetPlanet();
    if (!planet)
        return;
    for (Entity* vehicle : planet->GetIPlanet()->GetIncomingEntryVehicles())
    {
        if (const IEntryVehicle* entry = vehicle->GetIEntryVehicle())
            entry->DrawDebug(*view);
    }
}

void DebugOverlay::DrawFleetComparison() const
{
    // Only the first drawn entity of an attack on a planet.
    for (Entity* entity : selection->GetEntities())
    {
        if (!view->WasDrawnThisFrame(*entity))
            continue;
        // The chain can end early at three places: an entity that is on no roster, a member
        // without a mission, and a mission of another kind. Each leaves `attack` null, and the
        // search goes on with the next entity.
        const IMissionRosterMember* member = entity->GetIMissionRosterMember();
        Entity* mission = member ? member->GetMission() : nullptr;
        if (const IMissionAttackPlanet* attack = mission ? mission->GetIMissionAttackPlanet() : nullptr)
        {
            attack->DrawFleetComparison(*view);
            return;
        }
    }
}

void DebugOverlay::DrawLaneTexts() const
{
    // Each lane once, from the end at which it starts.
    const std::span<Entity* const> entities = selection->GetEntities();
    for (Entity* entity : entities)
    {
        const IOrbitBody* orbitBody = entity->GetIOrbitBody();
        if (!orbitBody)
            continue;
        for (Entity* connection : orbitBody->GetAllConnections())
        {
            // The connections of an orbit body are taken to be lanes, so the feature is used
            // without a test.
            const IPlanetConnection& lane = *connection->GetIPlanetConnection();
            // With both ends selected a lane is met twice, and only the visit from end A draws it.
            // If B alone is selected, the lane gets no text.
            if (lane.GetEndPointA() == entity)
                lane.DrawDebugText(*view, entities);
        }
    }
}

// Draws one selected entity's figures. A feature that the entity lacks comes back null, so each
// figure needs both its switch and its feature, and a planet and a ship can go through the same
// code.
void DebugOverlay::DrawEntityFigures(Entity& entity) const
{
    const DebugSwitches& switches = DebugSwitches::Get();
    // A feature's text page, at the entity, while its switch is on and the entity has the feature.
    const auto drawText = [&](bool isOn, auto* feature, auto fill) {
        if (!isOn || !feature)
            return;
        // Each feature gets a fresh page, so the lines of one never run into those of the next.
        DebugTextRender page;
        fill(*feature, page);
        DrawAtEntity(entity, page);
    };

    IOrbitBody* orbitBody = entity.GetIOrbitBody();
    IShipPhysics* physics = entity.GetIShipPhysics();
    IAttacker* attacker = entity.GetIAttacker();
    if (ISpatial* spatial = entity.GetISpatial(); spatial && switches.showSpatialSphere)
        DrawDebugSphere(entity, spatial->GetRadius());
    if (ICollidable* collidable = entity.GetICollidable(); collidable && switches.showBoundingBox)
        collidable->DrawDebugVolumes(*view);
    // A radius of 0 means that there is no far orbit to show.
    if (orbitBody && switches.showFarOrbitSphere && orbitBody->GetFarOrbitRadius() > 0.0f)
        DrawDebugSphere(entity, orbitBody->GetFarOrbitRadius());
    drawText(switches.showMovementState, entity.GetIMove(),
             [](IMove& move, DebugTextRender& page) { move.GetDebugText(page); });
    if (IFormationMember* member = entity.GetIFormationMember(); member && switches.showFormationConnections)
        member->DrawFormationConnection(*view);
    if (IFleetMember* member = entity.GetIFleetMember(); member && switches.showFleetConnections)
        member->DrawFleetConnection(*view);
    drawText(switches.showPhysicsVelocity, physics,
             [](IShipPhysics& ship, DebugTextRender& page) { ship.GetShipPhysicsDebugText(page); });
    if (physics && switches.showPhysicsDestination)
        physics->DrawDebug(*view);
    if (physics && switches.showPhysicsOther)
        physics->DrawDebugOther(*view);
    drawText(switches.showOrders, entity.GetIOrder(),
             [](IOrder& order, DebugTextRender& page) { order.GetDebugText(page); });
    if (attacker && switches.showTargetLines)
        attacker->DrawTargetLines(*view);
    if (attacker && switches.showPreAutoAttackPositions)
        attacker->DrawAutoAttackArea(*view);
    drawText(switches.showWeaponState, entity.GetIWeaponOwner(),
             [](IWeaponOwner& weapons, DebugTextRender& page) { weapons.GetDebugText(page); });
    if (orbitBody && switches.showCollisionBubbles)
        orbitBody->DrawCollisionBubbles(*view);
    // The drawn offset is a place relative to the camera, so the hangar points need a main camera
    // as well as their switch.
    if (ISquadOwner* squadOwner = entity.GetISquadOwner();
        squadOwner && switches.showHangarPoints && view->GetMainCamera())
        squadOwner->DrawHangarPoints(view->GetDrawnOffset(entity));
    if (attacker && switches.showWeaponRanges)
        DrawDebugSphere(entity, attacker->GetWeaponRange());
    if (switches.showDustClouds && entity.GetIPlanet())
        view->DrawDustClouds(entity);
    if (switches.showMeshPoints)
        DrawMeshPoints(entity);
}

void DebugOverlay::DrawMeshPoints(Entity& entity) const
{
    const GalaxyViewCamera* camera = view->GetMainCamera();
    IMesh* mesh = entity.GetIMesh();
    ISpatial* spatial = entity.GetISpatial();
    // An entity can have the mesh feature and yet hold no mesh, so the shape is tested and not
    // only the feature.
    const Mesh* shape = mesh ? mesh->GetMesh() : nullptr;
    if (!camera || !shape || !spatial)
        return;

    const GalaxyBasis& basis = spatial->GetBasis();
    // The offset from the camera, and not the position in the galaxy, is the origin of what is
    // drawn here; DrawDebugSphere and ProjectEntity work from the same one.
    const Vector3 origin = view->GetDrawnOffset(entity);
    Prim3D& batch = Prim3D::Get();
    batch.Start(PipelineEffectId::Prim3DPrimitive, PrimitiveKind::Lines);
    for (const MeshPoint& point : shape->GetPoints())
    {
        // A point is stored in the mesh's own axes, so it is turned with the entity first and
        // moved to the drawn place after. For an entity that is not turned and is drawn at (10, 0,
        // 500), the point (0, 0, 100) lands at (10, 0, 600).
        const Vector3 at = origin + Vector3::Transform(point.position, basis.rotation);
        // The point's own orientation stands first in the product and the entity's second, so the
        // axes turn along with the ship. The other order would give a different result for a ship
        // that is turned.
        batch.AddAxes(at, point.orientation * basis.rotation, meshPointSize,
                      {NamedColor::Blue, NamedColor::Green, NamedColor::Red});
    }
    batch.Stop();
}

// The sphere is shown as three circles about the entity's axes and not as a surface, so what lies
// inside stays visible. An entity without a place in space, or a view without a camera, draws
// nothing.
void DebugOverlay::DrawDebugSphere(Entity& entity, float radius) const
{
    const GalaxyViewCamera* camera = view->GetMainCamera();
    ISpatial* spatial = entity.GetISpatial();
    if (!camera || !spatial)
        return;

    // Index 0 of the rotation is the right axis, 1 is up and 2 is forward. As these are the
    // entity's own axes, the circles also show how it is turned.
    const Matrix33& axes = spatial->GetBasis().rotation;
    const Vector3 center = view->GetDrawnOffset(entity);
    // Each circle lies in the plane of two axes: blue in right and up, green in up and forward, red in forward and
    // right.
    const struct
    {
        int first;
        int second;
        NamedColor color;
    } circles[] = {{0, 1, NamedColor::Blue}, {1, 2, NamedColor::Green}, {2, 0, NamedColor::Red}};

    Prim3D& batch = Prim3D::Get();
    batch.Start(PipelineEffectId::Prim3DPrimitive, PrimitiveKind::Lines);
    for (const auto& circle : circles)
        batch.AddCircle(center, axes[circle.first], axes[circle.second], radius, circle.color);
    batch.Stop();
}

void DebugOverlay::DrawEntityIds() const
{
    const Font& font = FontSystem::Get().GetFont(FontId::Debugger);
    for (Entity* entity : selection->GetEntities())
    {
        // An entity whose mesh was not drawn gets no label, though it is selected.
        if (!view->WasDrawnThisFrame(*entity))
            continue;
        // The rectangle has no size: its position is the entity's point, and the centred format
        // puts the middle of the text there.
        if (const std::optional<Point> at = ProjectEntity(*entity))
            font.DrawText(FormatTempString("%d", entity->GetID()), Rectangle::FromPositionAndSize(*at, {}),
                          NamedColor::White, Font::GetCenteredTextFormat());
    }
}

void DebugOverlay::DrawDistances() const
{
    const std::span<Entity* const> entities = selection->GetEntities();
    // Only the first two entities of the list are measured, however many are selected, so the
    // order of the selection decides which two.
    if (entities.size() < 2)
        return;
    Entity& first = *entities[0];
    Entity& second = *entities[1];
    // The format leaves out the decimals: a distance of 1234.6 prints as 1235.
    DrawDebugBanner(FormatTempString("%s -> %s = %.f", first.GetDebugName(), second.GetDebugName(),
                                     double(GetDistanceBetweenEntities(first, second))),
                    NamedColor::Red);
}

// Draws the pages that belong to a whole system and not to an entity or a player. The fills run
// only while their switch is on, so a hidden page costs no more than the test.
void DebugOverlay::DrawSystemPages() const
{
    const DebugSwitches& switches = DebugSwitches::Get();
    // A system's page, filled while its switch is on.
    const auto drawPage = [](bool isOn, auto fill) {
        if (!isOn)
            return;
        DebugTextRender page;
        fill(page);
        RenderPage(page, topLeftPage);
    };
    // Called directly, since this one builds and places its page itself, as the game pads and the
    // device setup do.
    if (switches.showSounds)
        DrawSounds();
    drawPage(switches.showMusic,
             [&](DebugTextRender& page) { MusicSystem::Get().PrintDebugPage(page, switches.showValidMusicTracks); });
    drawPage(switches.showMarketStatus,
             [&](DebugTextRender& page) { PrintLines(page, game.GetGalaxy().GetMarket().GetDebugText()); });
    drawPage(switches.showEffectStats, [&](DebugTextRender& page) { view->PrintEffectStats(page); });
    if (switches.showXInputStatus)
        GamePads::Get().DrawDebugState();
    // The front end's page has a place of its own, which the helper does not offer.
    if (switches.showFrontEndStatus)
    {
        DebugTextRender page;
        game.GetFrontEnd().PrintDebugText(page);
        RenderPage(page, frontEndPagePosition);
    }
    if (switches.showDirect3DSetup)
        DrawDeviceSetup();
    drawPage(switches.showTextures, [](DebugTextRender& page) { TextureSystem::Get().PrintReport(page); });
    drawPage(switches.showShaders, [](DebugTextRender& page) { PipelineEffectSystem::Get().PrintTechniques(page); });
}

void DebugOverlay::DrawSounds() const
{
    const SoundSystem& sounds = SoundSystem::Get();
    const bool isInitialized = sounds.IsSoundDataLoaded();
    const int unknown = isInitialized ? -1 : 0;
    const std::span<const Sound* const> playing = sounds.GetPlayingSounds();
    DebugTextRender page;
    page.Print("CPUUsage: %f", double(unknown));
    page.Print("ChannelsPlaying: %d", sounds.CountChannelsInUse());
    page.Print("SoftwareChannels: %d", unknown);
    page.Print("2DHardWareChannels: %d", 0);
    page.Print("3DHardWareChannels: %d", 0);
    page.Print("Channels: %d", unknown);
    page.Print("Sounds: %d", int(playing.size()));
    page.Print("");
    page.Print("%-30s Channel Volume", u"");
    for (const Sound* sound : playing)
    {
        // A sound can be playing without data to name it; its row then has a blank name but still
        // shows the channel and the volume.
        const SoundData* data = sound->GetData();
        page.Print("%-30s %d %f", data ? data->name.View() : StringView(), int(sound->GetChannel()),
                   double(sound->GetVolume()));
    }
    page.Render(topLeftPage);
}

void DebugOverlay::DrawDeviceSetup() const
{
    const DeviceSettings& settings = D3D9Device::Get().GetSettings();
    DebugTextRender page;
    page.Print("Adapter Ordinal: %d", settings.adapterOrdinal);
    // The settings hold Direct3D's numeric formats, which are printed by name.
    page.Print("Adapter Format: %s", GetD3DFormatName(settings.adapterFormat));
    page.Print("BackBuffer Format: %s", GetD3DFormatName(settings.backBufferFormat));
    page.Print("DepthStencil Format: %s", GetD3DFormatName(settings.depthStencilFormat));
    page.Print("RefreshRate: %d Hz", settings.refreshRate);
    page.Print("Resolution: %d x %d", settings.backBufferSize.width, settings.backBufferSize.height);
    page.Print("DevType: %s", GetDeviceTypeName(settings.deviceType));
    page.Print("VertexProcessing: %s", u"");
    page.Print("MultiSampleType: %s", GetMultiSampleTypeName(settings.multiSampleType));
    page.Render({}, alignedAtColon);
}

// Shows the pages about one player's AI and economy. The texts go out in two groups, which share
// one page object and one place on screen; the build lists draw themselves in between.
void DebugOverlay::DrawPlayerPages() const
{
    const DebugSwitches& switches = DebugSwitches::Get();
    // An open player panel decides whose pages are shown, and the owner of the primary entity only
    // when there is none. With the panel at 3, player 3 is shown whatever is selected; with no
    // panel and a ship of player 5 selected, player 5 is.
    int playerIndex = view->GetPanelPlayerIndex();
    if (playerIndex < 0)
        playerIndex = GetFocusOwnerIndex();
    // With neither a panel nor an owned entity the index is -1, no player is found and no page is
    // drawn.
    Entity* player = game.GetGalaxy().GetPlayerSystem().FindPlayer(playerIndex);
    if (!player)
        return;

    IPlayer& owner = *player->GetIPlayer();
    PlayerAI& ai = owner.GetAI();
    DebugTextRender page;
    // The mission queue and the spending go onto one page, so with both switches on they stand one
    // below the other.
    if (switches.showMissionQueue)
        ai.GetMissionManagement().DrawDebugText(page);
    if (switches.showSpending)
        ai.GetBuildAI().DrawSpendingDebugText(page);
    RenderPage(page, playerPagesPosition);
    if (switches.showBuildLists)
        ai.GetBuildAI().DrawDebugPage(playerPagesPosition, D3D9Device::Get().GetBackBufferSize().width);

    // The first group has been rendered by now; without the clearing its lines would be printed
    // again above those of the second.
    page.Clear();
    if (switches.showCombatState)
        ai.DrawCombatStateDebugText(page);
    if (switches.showEconomy)
        PrintLines(page, owner.GetEconomy().GetDebugText());
    if (switches.showDiplomacyAI)
    {
        // One colour for each lobby player, in the order of the player indexes. The view supplies
        // them, since the AI does not know how players are coloured on screen.
        Color colors[normalPlayerCount];
        for (int index = 0; index < normalPlayerCount; ++index)
            colors[index] = view->GetPlayerColor(index);
        ai.GetDiplomacy().DrawDebugText(page, colors);
    }
    RenderPage(page, playerPagesPosition);
}

void DebugOverlay::DrawWindowStatus() const
{
    DebugTextRender page;
    MainWindow::Get().DumpTree(page, WindowPainter::Get().GetCursor().position);
    page.Render({});
}

// Gathers on one page what the primary entity's features have to say. The general lines come
// first; each further block is added only if the entity has the feature, always in the same order.
void DebugOverlay::DrawEntityInternals() const
{
    Entity* entity = GetFocusEntity();
    if (!entity)
        return;

    DebugTextRender page;
    page.Print("Def: %s", entity->GetDefinition().GetName().GetName());
    page.Print("ID: %d Owner: %d", entity->GetID(), GetFocusOwnerIndex());
    // The distance is the length of the drawn offset, which is measured from the camera, so the
    // line is left out when there is none.
    if (view->GetMainCamera())
        page.Print("DistToCamera: %.0f", double(view->GetDrawnOffset(*entity).GetLength()));
    IOrbitBody* orbitBody = entity->GetIOrbitBody();
    if (orbitBody)
        page.Print("NodeID: %d", orbitBody->GetNodeId());
    if (IDamage* damage = entity->GetIDamage())
        PrintLines(page, damage->GetDamageDebugText().View());
    // How far the drawing has moved between two ticks, as a percentage. If a tick took 0.1
    // seconds, an interpolation time of 0.025 would print as 25.0.
    page.Print("RenderInterpPerc: %.1f",
               double(game.GetDrawing().GetTickInterpolationTime()) / GameClock::secondsPerTick * 100.0);
    if (IHyperspace* hyperspace = entity->GetIHyperspace())
        hyperspace->GetHyperspaceDebugText(page);
    if (IStar* star = entity->GetIStar())
    {
        // The star writes into a buffer over this fixed string of 256 characters, so `lines` has
        // to outlive the buffer and is read only after the writing.
        FixedString<256> lines;
        StringBuffer buffer = lines.GetBuffer();
        star->WriteSkyboxDebugText(buffer);
        PrintLines(page, lines.View());
    }
    if (orbitBody)
    {
        orbitBody->GetDebugText(page, game.GetGalaxy().GetCombatPlayers());
        // The lanes' own texts follow their planet's. Unlike DrawLaneTexts, this takes a lane from
        // either end, as only one entity is shown.
        for (Entity* connection : orbitBody->GetAllConnections())
            connection->GetIPlanetConnection()->GetDebugText(page);
    }
    if (ISquadOwner* squadOwner = entity->GetISquadOwner())
    {
        for (Entity* squad : squadOwner->GetSquads())
            squad->GetISquad()->GetDebugText(page);
        page.Print("");
        page.Print("Hangar Points : %d", squadOwner->GetHangarPoints().GetCount());
    }
    // A pool whose maximum is 0 holds no antimatter, so its rate would say nothing.
    if (IAntiMatterPool* antiMatter = entity->GetIAntiMatterPool(); antiMatter && antiMatter->GetMaxAntiMatter() > 0.0f)
        page.Print("AM Regen: %0.2f", double(antiMatter->GetAntiMatterRestoreRate()));
    if (IBuffContainer* buffs = entity->GetIBuffContainer())
        buffs->GetDebugText(page);
    page.Render(internalsPosition);
}

void DebugOverlay::DrawResearch() const
{
    // The research shown is that of the primary entity's owner, not of the active player. With
    // nothing selected the index is -1, and the page is left out.
    Entity* owner = game.GetGalaxy().GetPlayerSystem().FindPlayer(GetFocusOwnerIndex());
    if (!owner)
        return;
    DebugTextRender page;
    PrintLines(page, owner->GetIPlayer()->GetResearch().GetDebugText());
    page.Render(researchPosition);
}

void DebugOverlay::DrawPirates() const
{
    DebugTextRender page;
    // The text goes in as an argument and not as the format, so that a percent sign in it is
    // printed as it stands.
    page.Print("%s", game.GetGalaxy().GetPirateRaidSystem().GetDebugText());
    page.Render(topLeftPage);
}

void DebugOverlay::DrawSensorSystemStatus() const
{
    DebugTextRender page;
    // What the sensors count as visible stands beside what the view has drawn as meshes and icons,
    // so the figures can be compared.
    page.Print("# PotVis: %d", game.GetGalaxy().GetSensorSystem().GetVisibleEntities().GetCount());
    page.Print("# Meshes: %d", view->GetDrawnMeshCount());
    page.Print("# Icons: %d", view->GetDrawnIconCount());
    page.Render(researchPosition);
}

void DebugOverlay::DrawAdjacentPlanets() const
{
    const DebugMenu& options = DebugMenu::Get();
    const bool showColonizeable = options.GetBool(DeveloperOption::ShowAdjacentColonizeablePlanets);
    const bool showAttackable = options.GetBool(DeveloperOption::ShowAdjacentAttackablePlanets);
    // The search below runs afresh in each frame, so it is left out altogether while both options
    // are off.
    if (!showColonizeable && !showAttackable)
        return;
    Entity* owner = game.GetGalaxy().GetPlayerSystem().FindPlayer(GetFocusOwnerIndex());
    if (!owner)
        return;

    // The planets are searched by the AI of the primary entity's owner, so selecting another
    // player's ship shows the choices of that player.
    const PlayerAI& ai = owner->GetIPlayer()->GetAI();
    // Ring by ring outward, as the missions search, up to the nearest ring that holds any.
    constexpr bool searchOnward = true;
    const Font& font = FontSystem::Get().GetFont(FontId::Debugger);
    const auto drawNames = [&](const IsPlanetValid& filter) {
        EntityList planets;
        ai.CollectNearestPlanets(planets, filter, searchOnward);
        for (Entity* planet : planets)
        {
            // The search knows nothing of the screen. A planet that it found but that was not
            // drawn simply gets no name, and no farther planet is searched for in its place.
            if (!view->WasDrawnThisFrame(*planet))
                continue;
            if (const std::optional<Point> at = ProjectEntity(*planet))
                font.DrawText(FormatTempString("%s", GetEntityName(*planet)), Rectangle::FromPositionAndSize(*at, {}),
                              NamedColor::White, Font::GetCenteredTextFormat());
        }
    };
    const int ownerIndex = GetFocusOwnerIndex();
    // The filters judge a planet by its relation to this owner, so they need the relations between
    // the players as well as the index.
    const PlayerRelations& relations = game.GetGalaxy().GetCombatPlayers();
    if (showColonizeable)
        drawNames(IsPlanetColonizeable(ownerIndex, relations));
    if (showAttackable)
        drawNames(IsPlanetAttackable(ownerIndex, relations));
}

void DebugOverlay::DrawParticleStats() const
{
    // The statistics count frames whether or not the page shows, and the page draws itself at its own place.
    ParticleStats& stats = ParticleSystem::Get().GetStats();
    stats.NextFrame();
    if (!DebugSwitches::Get().showParticleStats)
        return;
    DebugTextRender page;
    stats.PrintPage(page);
}

// A page for an entity that has no point on the screen is dropped.
void DebugOverlay::DrawAtEntity(Entity& entity, const DebugTextRender& page) const
{
    if (const std::optional<Point> at = ProjectEntity(entity))
        RenderPage(page, *at);
}

// Gives nothing in two cases: the entity has no place in space, or the view finds no point on the
// screen for it. Callers have to test the result before they draw text there.
std::optional<Point> DebugOverlay::ProjectEntity(Entity& entity) const
{
    if (!entity.GetISpatial())
        return std::nullopt;
    // The spheres and mesh points start from this same drawn offset, so a label stays with the
    // figures of its entity.
    return view->ProjectToScreen(view->GetDrawnOffset(entity));
}

// Null when nothing is selected, so each caller tests it. The pages about a single entity or its
// owner all start from here.
Entity* DebugOverlay::GetFocusEntity() const
{
    return selection->GetPrimaryEntity();
}

// The result is -1 both without a selection and for an entity that no player can own. Callers pass
// it on to FindPlayer and rely on getting no player for it.
int DebugOverlay::GetFocusOwnerIndex() const
{
    Entity* entity = GetFocusEntity();
    IPlayerOwned* owned = entity ? entity->GetIPlayerOwned() : nullptr;
    return owned ? owned->GetPlayerIndex() : -1;
}

} // namespace Velk
