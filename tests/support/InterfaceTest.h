#pragma once

#include "engine/ui/windows/MainWindow.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ScriptedInterface.h"

namespace Velk
{

/// The fixture of windows: add one to GetRoot(), register its definition, and work it as a user would.
class InterfaceTest : public EngineTest, public ScriptedInterface
{
protected:
    InterfaceTest() { StartInterface(); }

    static MainWindow& GetRoot() { return MainWindow::Get(); }

    /// Windows that the test holds outlive the restart, but lose their parent and their registrations.
    void RestartInterface();
};

/// The interface in the look of the game's own data, which it copies into the working folder: its string tables,
/// fonts, brushes and the HUD's colours.
class GameDataInterfaceTest : public InterfaceTest
{
protected:
    GameDataInterfaceTest();
};

} // namespace Velk
