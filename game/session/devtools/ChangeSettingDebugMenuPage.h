#pragma once

#include "engine/services/settings/SettingKey.h"
#include "game/session/devtools/GeneratedDebugMenuPage.h"

namespace Velk
{

/// Every user setting that is a switch, the lobby server's address and port, and a way back to the defaults. Each
/// change is saved at once.
class ChangeSettingDebugMenuPage final : public GeneratedDebugMenuPage
{
public:
    explicit ChangeSettingDebugMenuPage(DebugMenu2& menu) : GeneratedDebugMenuPage(menu, u"Settings") {}

private:
    void CreateItems() override;
};

/// Every setting back at its default.
class ResetSettingsDebugMenuItem final : public DebugMenuItem2
{
public:
    ResetSettingsDebugMenuItem() : DebugMenuItem2(u"Reset All") {}

    void Activate(bool isForward) override;
};

/// A user setting that is on or off.
class BoolSettingDebugMenuItem final : public DebugMenuItem2
{
public:
    explicit BoolSettingDebugMenuItem(SettingKey key) : key(key) {}

    Color GetColor() const override;
    void Activate(bool isForward) override;

protected:
    Text GetText() const override;

private:
    SettingKey key = SettingKey::Invalid;
};

/// Steps the lobby server's host round its candidates.
class NoxServerAddressDebugMenuItem final : public DebugMenuItem2
{
public:
    Color GetColor() const override { return NamedColor::Yellow; }
    void Activate(bool isForward) override;

protected:
    Text GetText() const override;
};

/// Steps the lobby server's port round its candidates.
class NoxServerPortDebugMenuItem final : public DebugMenuItem2
{
public:
    Color GetColor() const override { return NamedColor::Yellow; }
    void Activate(bool isForward) override;

protected:
    Text GetText() const override;
};

} // namespace Velk
