#pragma once

#include "engine/core/debug/BoolDebugMenuItem.h"
#include "engine/core/debug/DebugMenu2.h"
#include "engine/core/debug/DebugMenuPage.h"
#include "engine/foundation/containers/DynamicVector.h"
#include "game/rules/DebugSwitches.h"
#include "game/session/devtools/ForceEscapeMenuNetworkStatusActionDebugMenuItem.h"
#include "game/session/devtools/LagTimeDebugMenuItem.h"

#include <initializer_list>
#include <memory>

namespace Velk
{

/// The game's developer menu: a tree of pages over the developer's switches, numbers and cheats. It is built once,
/// complete, with "Root" open and the menu hidden; the switches themselves live in DebugSwitches, where their readers
/// find them.
class GameDebugMenu final : public DebugMenu2
{
public:
    GameDebugMenu();
    GameDebugMenu(const GameDebugMenu&) = delete;
    GameDebugMenu& operator=(const GameDebugMenu&) = delete;
    ~GameDebugMenu();

    DebugMenuPage& GetRootPage() { return root; }

private:
    /// The item that shows the switch.
    BoolDebugMenuItem& Switch(bool DebugSwitches::*value);
    static void AddItems(DebugMenuPage& page, std::initializer_list<DebugMenuItem2*> items);

    void BuildTree();
    void BuildChangeGalaxyPages();
    void BuildInfoPages();
    void BuildSystemPages();

    DebugMenuPage root{*this, u"Root"};
    DebugMenuPage changeGalaxy{*this, u"Change Galaxy"};
    DebugMenuPage changeEntity{*this, u"Change Entity"};
    DebugMenuPage changePlayer{*this, u"Change Player"};
    DebugMenuPage overrides{*this, u"Overrides"};
    DebugMenuPage changeAi{*this, u"Change AI"};
    DebugMenuPage overlays{*this, u"Overlays"};
    DebugMenuPage windows{*this, u"Windows"};
    DebugMenuPage dump{*this, u"Dump"};
    DebugMenuPage userInput{*this, u"User Input"};
    DebugMenuPage camera{*this, u"Camera"};
    DebugMenuPage entityInfo{*this, u"Entity Info"};
    DebugMenuPage playerInfo{*this, u"Player Info"};
    DebugMenuPage rendering{*this, u"Rendering"};
    DebugMenuPage sound{*this, u"Sound"};
    DebugMenuPage network{*this, u"Network"};

    ForceEscapeMenuNetworkStatusActionDebugMenuItem forceEscapeMenuNetworkStatusAction{
        DebugSwitches::Get().forceEscapeMenuNetworkStatusAction};

    /// One for each switch of DebugSwitches, in the order of its table.
    DynamicVector<std::unique_ptr<BoolDebugMenuItem>> switches;
    LagTimeDebugMenuItem fakeLagToServer{u"Fake Lag to Server", DebugSwitches::Get().fakeLagToServer, 100};
    LagTimeDebugMenuItem fakeLagToClients{u"Fake Lag to Clients", DebugSwitches::Get().fakeLagToClients, 100};
    LagTimeDebugMenuItem fakeLagOfCpu{u"Fake Lag of CPU", DebugSwitches::Get().fakeLagOfCpu, 1};
};

} // namespace Velk
