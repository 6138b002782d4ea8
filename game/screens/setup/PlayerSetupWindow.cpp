/*
 * Runs the lobby's table of slots as rows of small widgets that read the shared setup whenever
 * they are asked for a text, an icon or a colour. A press that changes a slot edits a copy, which
 * the window sends as a command through the network session; removing a human player goes to the
 * game server or the lobby client instead. The setup's edit options for this peer settle which
 * parts are visible and which slot buttons are enabled. The parts keep pointers into the window
 * and its definition, so they must not outlive either.
 */
#include "game/screens/setup/PlayerSetupWindow.h"

#include "engine/foundation/records/Fields.h"
#include "engine/foundation/text/Utf.h"
#include "engine/services/StringSystem.h"
#include "engine/ui/brushes/BrushAnimationSystem.h"
#include "game/entity/EntitySystem.h"
#include "game/net/commands/lobby/RequestChangePlayerSetupSlotCommand.h"
#include "game/player/appearance/PlayerPicturesDef.h"
#include "game/player/appearance/PlayerThemesDef.h"
#include "game/player/race/IPlayerDef.h"
#include "game/session/NetworkSystem.h"
#include "game/view/colors/HUDColor.h"

#include <functional>
#include <utility>

namespace Velk
{
namespace
{

/// Forward on every press but a right click, which steps back.
int GetStep(PressKind kind)
{
    return kind == PressKind::SecondaryClick ? -1 : 1;
}

/// Into 0 to count - 1, from either side.
int Wrap(int value, int count)
{
    // The inner % keeps the sign of `value`, so `count` is added before the outer %: with a count
    // of 10, -1 gives 9 and 10 gives 0. A count of 0 gives 0 instead of dividing by zero, so a
    // caller that indexes with the result must rule out an empty list itself.
    return count > 0 ? ((value % count) + count) % count : 0;
}

/// The kinds of setup whose computer players keep the names that a saved game gave them.
bool KeepsAINames(int setupType)
{
    using enum PlayerSetupType;
    // The setup holds its type as a plain number. One that matches no case takes the default, and
    // computer players are then named by difficulty and style in `NameLabel::GetLabelText`.
    switch (PlayerSetupType(setupType))
    {
    case SinglePlayerSavedGame:
    case SinglePlayerOther:
    case MultiPlayerSavedGameHost:
    case MultiPlayerSavedGameClient:
    case OnlineSavedGameHost:
    case OnlineSavedGameClient:
        return true;
    default:
        return false;
    }
}

/// A brush of a table indexed by a slot's value; null for a value that lies outside it, as one from a peer may.
template<class Enum>
const Brush* FindIcon(const EnumArray<Enum, BrushRef>& icons, Enum value)
{
    return value > Enum::Invalid && value < Enum::Count ? icons[value].GetBrush() : nullptr;
}

} // namespace

// What each part of a row reads.

void PlayerSetupWindow::NameLabelDef::Describe(Fields& fields)
{
    look.Describe(fields);
    fields("activeHumanColor", activeHumanColor);
    fields("humanColor", humanColor);
    fields("nonHumanColor", nonHumanColor);
    fields("aiNameFormat", aiNameFormat);
}

void PlayerSetupWindow::RaceButtonDef::Describe(Fields& fields)
{
    look.Describe(fields);
    fields("randomRaceNameStringId", randomRaceNameStringId);
    fields("randomRacePictureIcon", randomRacePictureIcon);
}

void PlayerSetupWindow::ReadyToStartButtonDef::Describe(Fields& fields)
{
    look.Describe(fields);
    fields("readyToStartBrushAnimationTrue", readyAnimation);
    fields("readyToStartBrushAnimationFalse", notReadyAnimation);
}

void PlayerSetupWindow::TeamButtonDef::Describe(Fields& fields)
{
    look.Describe(fields);
    fields("teamTextFormatId", teamTextFormatId);
    fields.Indexed("teamIcon-%d", icons);
}

template<class Enum>
void PlayerSetupWindow::ValueButtonDef<Enum>::Describe(Fields& fields)
{
    look.Describe(fields);
    fields.Keyed(iconLabelFormat, icons);
}

void PlayerSetupWindow::NOXPlayerInfoButtonDef::Describe(Fields& fields)
{
    look.Describe(fields);
    fields("icon", icon);
}

void PlayerSetupWindow::Def::Describe(Fields& fields)
{
    fields("rowSize", rowSize);
    fields("startTopLeft", startTopLeft);
    fields.Nested("nameLabelDef", [&] { nameLabel.Describe(fields); });
    fields.Nested("themeButtonDef", [&] { themeButton.Describe(fields); });
    fields.Nested("raceButtonDef", [&] { raceButton.Describe(fields); });
    fields.Nested("statusButtonDef", [&] { statusButton.Describe(fields); });
    fields.Nested("readyToStartButtonDef", [&] { readyToStartButton.Describe(fields); });
    fields.Nested("teamButtonDef", [&] { teamButton.Describe(fields); });
    fields.Nested("aiDifficultyButtonDef", [&] { aiDifficultyButton.Describe(fields); });
    fields.Nested("aiStyleButtonDef", [&] { aiStyleButton.Describe(fields); });
    fields.Nested("noxPlayerInfoButtonDef", [&] { noxPlayerInfoButton.Describe(fields); });
}

// The parts of a row.

namespace
{

/// A button of slot `slotIndex`'s row, enabled while its condition on the slot's edit options holds.
class SlotButton : public ScreenButton
{
public:
    using CanChange = bool PlayerSetupSlotEditOptions::*;

    // `look` is kept by address and the condition captures `this`, so the look must outlive the
    // button and the button must stay where it was made. `canChange` names the one option that
    // governs this button; it is read from fresh edit options each time the condition is asked.
    SlotButton(StringView name, PlayerSetupWindow& window, int slotIndex, const ScreenButtonInternals& look,
               CanChange canChange)
        : ScreenButton(name), window(window), slotIndex(slotIndex)
    {
        SetInternalsOverride(&look);
        // Without `this->`, `window` and `slotIndex` would name the constructor's parameters,
        // which the lambda does not capture.
        EnableWhen([this, canChange] { return this->window.GetEditOptions(this->slotIndex).*canChange; });
    }

    WindowText GetText() const override { return {}; }

protected:
    const PlayerSetupSlot& GetSlot() const { return window.GetSetup().slots[slotIndex]; }

    /// Asks the host for the slot as the change leaves a copy of it.
    void Request(const std::function<void(PlayerSetupSlot& slot)>& change) const
    {
        // `change` has run by the time this returns, so callers may capture their locals by
        // reference. The whole slot is sent, not only the field that changed.
        PlayerSetupSlot slot = GetSlot();
        change(slot);
        window.RequestSlot(slotIndex, slot);
    }

    PlayerSetupWindow& window;
    int slotIndex;
};

class NameLabel final : public ScreenLabel, private ScreenLabelCallback
{
public:
    // The label is its own callback. `ScreenLabel` is constructed before the callback base, so it
    // can only store the reference here and must not call it until construction is over.
    NameLabel(PlayerSetupWindow& window, int slotIndex)
        : ScreenLabel(u"NameLabel", static_cast<const ScreenLabelCallback&>(*this)), window(window),
          slotIndex(slotIndex)
    {
        SetInternalsOverride(&window.GetDef().nameLabel.look);
    }

private:
    // A computer player's name is normally put together from its difficulty and style on each
    // call, so it follows those two buttons with no stored name to update. Other slots, and the
    // setups that `KeepsAINames` lists, show the slot's own name.
    WindowText GetLabelText(const ScreenLabel& /*label*/) const override
    {
        const PlayerSetupSlot& slot = window.GetSetup().slots[slotIndex];
        if (slot.status != PlayerSetupSlotStatus::AI || KeepsAINames(window.GetSetup().type))
            return WindowText(slot.name.View());
        const char* difficulty = PlayerAIDifficultyToStringId(slot.aiDifficulty);
        const char* style = PlayerAIStyleToStringId(slot.aiStyle);
        if (!difficulty || !style)
            return {};
        StringSystem& strings = StringSystem::Get();
        // The difficulty's text is copied before the second `GetString`, so the formatted name
        // does not depend on how long the first result stays valid.
        const DynamicString difficultyText(strings.GetString(ToUtf16(difficulty)));
        WindowText text;
        text.Format(window.GetDef().nameLabel.aiNameFormat.GetText(), difficultyText.View(),
                    strings.GetString(ToUtf16(style)));
        return text;
    }

    Color GetLabelTextColor(const ScreenLabel& /*label*/) const override
    {
        const PlayerSetupWindow::NameLabelDef& def = window.GetDef().nameLabel;
        const PlayerSetupSlot& slot = window.GetSetup().slots[slotIndex];
        Color color = def.nonHumanColor;
        if (slot.status == PlayerSetupSlotStatus::Human)
            color = window.IsLocalPlayerSlot(slotIndex) ? def.activeHumanColor : def.humanColor;
        return color.WithAlpha(GetAlpha());
    }

    PlayerSetupWindow& window;
    int slotIndex;
};

} // namespace

namespace
{

/// The slot's theme in its colour; a press opens the shared picker on this slot.
class ThemeButton final : public SlotButton, private PlayerThemePickerWindowCallback
{
public:
    ThemeButton(PlayerSetupWindow& window, int slotIndex)
        : SlotButton(u"ThemeButton", window, slotIndex, window.GetDef().themeButton,
                     &PlayerSetupSlotEditOptions::canChangeTheme)
    {}

    const Brush* GetIconBrush() const override
    {
        const PlayerSetupSlot& slot = GetSlot();
        // A colour index outside the HUD's player colours hides the icon. Otherwise the theme
        // comes from the race's group, or from the default group while the race is random; a race
        // that is not found leaves `group` null and the icon hidden.
        if (slot.colorIndex < 0 || slot.colorIndex >= HUDColor::playerColorCount)
            return nullptr;
        const PlayerThemesDef& themes = PlayerThemesDef::Get();
        const PlayerThemeGroup* group = nullptr;
        if (slot.isRaceRandom)
            group = themes.GetDefaultGroup();
        else if (const IPlayerDef* race = FindPlayerRace(slot.raceIfNotRandom))
            group = themes.groups.TryGet(themes.FindThemeGroupIndex(race->playerThemeGroupName.View()));
        return group ? group->GetTheme(PlayerThemeType::PlanetIcon, slot.themeIndex) : nullptr;
    }

    Color GetIconColor() const override { return HUDColor::Get().GetSlotColor(GetSlot().colorIndex, GetAlpha()); }

protected:
    void OnButtonPressed(PressKind /*kind*/) override
    {
        PlayerThemePickerWindow& picker = window.GetThemePicker();
        // The rows share one picker, so this button must become its callback before it opens;
        // otherwise the picker would read and change the slot of the button that used it last.
        picker.SetCallback(this);
        picker.Open();
    }

private:
    void GetCurrentThemeAndColor(int& themeIndex, int& colorIndex) const override
    {
        themeIndex = GetSlot().themeIndex;
        colorIndex = GetSlot().colorIndex;
    }

    void OnThemeAndColorPicked(int themeIndex, int colorIndex) override
    {
        // Theme and colour go in one request. Two requests would both start from the unchanged
        // slot, and the second would carry the old value of what the first had set.
        Request([&](PlayerSetupSlot& slot) {
            slot.themeIndex = themeIndex;
            slot.colorIndex = colorIndex;
        });
    }

    /// A colour is taken only by another human: the first slot that has it decides.
    bool IsColorAvailable(int colorIndex) const override
    {
        const PlayerSetup& setup = window.GetSetup();
        for (int index = 0; index < normalPlayerCount; ++index)
        {
            const PlayerSetupSlot& slot = setup.slots[index];
            // The user's own slot does not block its colour, so the present colour can be kept
            // while only the theme is changed.
            if (slot.colorIndex == colorIndex)
                return slot.status != PlayerSetupSlotStatus::Human || window.IsLocalPlayerSlot(index);
        }
        return true;
    }
};

/// The race's name and picture, or those of a random race; a press steps through the selectable races.
class RaceButton final : public SlotButton
{
public:
    RaceButton(PlayerSetupWindow& window, int slotIndex)
        : SlotButton(u"RaceButton", window, slotIndex, window.GetDef().raceButton.look,
                     &PlayerSetupSlotEditOptions::canChangeRace)
    {}

    WindowText GetText() const override
    {
        const PlayerSetupSlot& slot = GetSlot();
        if (slot.isRaceRandom)
            return WindowText(window.GetDef().raceButton.randomRaceNameStringId.GetText());
        const IPlayerDef* race = FindPlayerRace(slot.raceIfNotRandom);
        return race ? WindowText(StringSystem::Get().GetString(race->raceNameStringID.View())) : WindowText();
    }

    const Brush* GetIconBrush() const override
    {
        const PlayerSetupSlot& slot = GetSlot();
        if (slot.isRaceRandom)
            return window.GetDef().raceButton.randomRacePictureIcon.GetBrush();
        const IPlayerDef* race = FindPlayerRace(slot.raceIfNotRandom);
        if (!race)
            return nullptr;
        const PlayerPicturesDef& pictures = PlayerPicturesDef::Get();
        const PlayerPictureGroup* group =
            pictures.groups.TryGet(pictures.FindPictureGroupIndex(race->playerPictureGroupName.View()));
        return group ? group->GetPicture(PlayerPictureType::ButtonIcon, slot.pictureIndex) : nullptr;
    }

protected:
    void OnButtonPressed(PressKind kind) override
    {
        Request([kind](PlayerSetupSlot& slot) {
            bool isRandom = slot.isRaceRandom;
            EntityDefName race = slot.raceIfNotRandom;
            // The two locals go in as the slot's present choice and come out as the next one;
            // `SetRace` then stores the random flag and the race together.
            EntitySystem::Get().GetAllDefNames().StepSelectableRace(isRandom, race, GetStep(kind) > 0);
            slot.SetRace(isRandom, race);
        });
    }
};

/// The slot's status; a press cycles through the statuses offered, or removes another human player.
class StatusButton final : public SlotButton
{
public:
    StatusButton(PlayerSetupWindow& window, int slotIndex)
        : SlotButton(u"StatusButton", window, slotIndex, window.GetDef().statusButton.look,
                     &PlayerSetupSlotEditOptions::canChangeStatus)
    {}

    const Brush* GetIconBrush() const override
    {
        return FindIcon(window.GetDef().statusButton.icons, GetSlot().status);
    }

protected:
    // A human's slot takes a separate path: the press asks for the player's removal and requests
    // no new status. Other slots move one place along the statuses on offer, wrapping at both
    // ends: with three of them, a press at position 2 leads to 0, and a right click at 0 leads to
    // 2.
    void OnButtonPressed(PressKind kind) override
    {
        const PlayerSetupSlotEditOptions options = window.GetEditOptions(slotIndex);
        if (!options.canChangeStatus)
            return;
        if (GetSlot().status == PlayerSetupSlotStatus::Human)
        {
            window.RemovePlayer(slotIndex);
            return;
        }
        const int count = options.statuses.GetCount();
        // For an empty list `Wrap` would give 0, which is no valid index into it.
        if (count == 0)
            return;
        const int position = options.statuses.IndexOf(GetSlot().status);
        const PlayerSetupSlotStatus status = options.statuses[Wrap(position + GetStep(kind), count)];
        // A slot that turns into a computer player gets an unused theme and picture, but only
        // where the options let the theme change; otherwise it keeps the looks it has.
        const bool drawsLooks = status == PlayerSetupSlotStatus::AI && options.canChangeTheme;
        const PlayerSetup& setup = window.GetSetup();
        Request([&](PlayerSetupSlot& slot) {
            slot.status = status;
            if (!drawsLooks)
                return;
            slot.themeIndex = setup.PickUnusedThemeIndex(slotIndex);
            slot.pictureIndex = setup.PickUnusedPictureIndex(slotIndex);
        });
    }
};

/// Whether the human player is ready, as an animation; a press turns it over.
class ReadyToStartButton final : public SlotButton
{
public:
    ReadyToStartButton(PlayerSetupWindow& window, int slotIndex)
        : SlotButton(u"PlayerReadyToStartWindow", window, slotIndex, window.GetDef().readyToStartButton.look,
                     &PlayerSetupSlotEditOptions::canChangeReady)
    {}

    const Brush* GetIconBrush() const override
    {
        const PlayerSetupWindow::ReadyToStartButtonDef& def = window.GetDef().readyToStartButton;
        const BrushAnimationId id = GetSlot().isReadyToStart ? def.readyAnimation : def.notReadyAnimation;
        // An unset animation shows nothing. Otherwise the current frame is fetched anew on each
        // call, which is what makes the icon move.
        return id == BrushAnimationId::Invalid ? nullptr : BrushAnimationSystem::Get().GetCurrentFrame(id);
    }

protected:
    void OnButtonPressed(PressKind /*kind*/) override
    {
        Request([](PlayerSetupSlot& slot) { slot.isReadyToStart = !slot.isReadyToStart; });
    }
};

/// The team, counted from 1 as players know it; a press steps through the ten.
class TeamButton final : public SlotButton
{
public:
    TeamButton(PlayerSetupWindow& window, int slotIndex)
        : SlotButton(u"PlayerTeamWindow", window, slotIndex, window.GetDef().teamButton.look,
                     &PlayerSetupSlotEditOptions::canChangeTeam)
    {}

    /// A team outside the ten, from a peer or a scenario, shows nothing.
    WindowText GetText() const override
    {
        const int team = GetSlot().teamIndex;
        if (team < 0 || team >= PlayerSetupWindow::teamCount)
            return {};
        WindowText text;
        text.Format(window.GetDef().teamButton.teamTextFormatId.GetText(), team + 1);
        return text;
    }

    const Brush* GetIconBrush() const override
    {
        const int team = GetSlot().teamIndex;
        // Negative teams are ruled out first because % keeps the sign: -3 % 10 is -3, which is no
        // index. From 0 up the icons repeat, so 12 takes the icon at 2.
        return team < 0 ? nullptr : window.GetDef().teamButton.icons[team % PlayerSetupWindow::teamCount].GetBrush();
    }

protected:
    void OnButtonPressed(PressKind kind) override
    {
        Request([kind](PlayerSetupSlot& slot) {
            // Team 9 steps forward to 0, and a right click on 0 gives 9. A press also brings a
            // stray team back into range: 12 goes forward to 3.
            slot.teamIndex = Wrap(slot.teamIndex + GetStep(kind), PlayerSetupWindow::teamCount);
        });
    }
};

/// A computer player's difficulty or style, as its icon; a press steps through the values.
template<class Enum>
class ValueButton final : public SlotButton
{
public:
    // The icon is read through `field` and a press writes through it, so one class serves both
    // difficulty and style. `canChange` must be the option that belongs to the same field.
    ValueButton(StringView name, PlayerSetupWindow& window, int slotIndex,
                const PlayerSetupWindow::ValueButtonDef<Enum>& def, CanChange canChange, Enum PlayerSetupSlot::*field)
        : SlotButton(name, window, slotIndex, def.look, canChange), def(def), field(field)
    {}

    const Brush* GetIconBrush() const override { return FindIcon(def.icons, GetSlot().*field); }

protected:
    void OnButtonPressed(PressKind kind) override
    {
        Request([&](PlayerSetupSlot& slot) {
            // The step is taken on the value's number and wraps at the enum's count: with four
            // values, 3 goes forward to 0.
            slot.*field = Enum(Wrap(int(slot.*field) + GetStep(kind), enumCount<Enum>));
        });
    }

private:
    const PlayerSetupWindow::ValueButtonDef<Enum>& def;
    Enum PlayerSetupSlot::*field;
};

/// Opens the online lobby's information about the slot's player; always enabled while shown.
class NOXPlayerInfoButton final : public ScreenButton
{
public:
    // It changes nothing in the slot, so it needs no edit option to enable it. Capturing the
    // reference parameter by reference refers to the window itself, so the lambda stays valid
    // after the constructor returns.
    NOXPlayerInfoButton(PlayerSetupWindow& window, int slotIndex)
        : ScreenButton(u"NOXPlayerInfoWindow", [&window, slotIndex] { window.ShowPlayerInfo(slotIndex); }),
          def(window.GetDef().noxPlayerInfoButton)
    {
        SetInternalsOverride(&def.look);
    }

    WindowText GetText() const override { return {}; }
    const Brush* GetIconBrush() const override { return def.icon.GetBrush(); }

private:
    const PlayerSetupWindow::NOXPlayerInfoButtonDef& def;
};

} // namespace

/// One slot's row. Before its parts are drawn it shows those that the slot's edit options call for.
class PlayerSetupWindow::PlayerWindowGroup final : public Window
{
public:
    PlayerWindowGroup(PlayerSetupWindow& window, int slotIndex)
        : Window(u"PlayerWindowGroup"), window(window), slotIndex(slotIndex)
    {
        items[Item::Name] = std::make_unique<NameLabel>(window, slotIndex);
        items[Item::Theme] = std::make_unique<ThemeButton>(window, slotIndex);
        items[Item::Race] = std::make_unique<RaceButton>(window, slotIndex);
        items[Item::Status] = std::make_unique<StatusButton>(window, slotIndex);
        items[Item::ReadyToStart] = std::make_unique<ReadyToStartButton>(window, slotIndex);
        items[Item::Team] = std::make_unique<TeamButton>(window, slotIndex);
        const Def& def = window.GetDef();
        items[Item::AIDifficulty] = std::make_unique<ValueButton<PlayerAIDifficulty>>(
            u"PlayerAIDifficultyWindow", window, slotIndex, def.aiDifficultyButton,
            &PlayerSetupSlotEditOptions::canChangeAIDifficulty, &PlayerSetupSlot::aiDifficulty);
        items[Item::AIStyle] = std::make_unique<ValueButton<PlayerAIStyle>>(
            u"PlayerAIStyleWindow", window, slotIndex, def.aiStyleButton, &PlayerSetupSlotEditOptions::canChangeAIStyle,
            &PlayerSetupSlot::aiStyle);
        items[Item::NOXPlayerInfo] = std::make_unique<NOXPlayerInfoButton>(window, slotIndex);
        // Each pointer is dereferenced here, so every value of `Item` before `Count` must have its
        // part made above; a new value needs one too.
        for (const std::unique_ptr<Window>& item : items)
            AddChild(*item);
    }

    // `items` is destroyed before the base `Window`, so the children are taken out first;
    // otherwise the base would still refer to deleted parts.
    ~PlayerWindowGroup() override { RemoveAllChildren(); }

    Window& GetItem(Item item) const { return *items[item]; }

private:
    void Render(Point /*cursor*/) override
    {
        // The options are fetched once, so all the parts follow one answer, and every part is set
        // each time, so nothing stays visible from an earlier state. Status has its own flag and
        // can show while the details are hidden.
        const PlayerSetupSlotEditOptions options = window.GetEditOptions(slotIndex);
        items[Item::Name]->SetVisible(options.areSlotDetailsShown);
        items[Item::Theme]->SetVisible(options.areSlotDetailsShown);
        items[Item::Race]->SetVisible(options.areSlotDetailsShown);
        items[Item::Team]->SetVisible(options.areSlotDetailsShown);
        items[Item::Status]->SetVisible(options.isSlotShown);
        items[Item::ReadyToStart]->SetVisible(options.isReadyShown);
        items[Item::AIDifficulty]->SetVisible(options.isAIDifficultyShown);
        items[Item::AIStyle]->SetVisible(options.isAIStyleShown);
        items[Item::NOXPlayerInfo]->SetVisible(options.isPlayerInfoShown);
    }

    PlayerSetupWindow& window;
    int slotIndex;
    EnumArray<Item, std::unique_ptr<Window>> items;
};

// The parts take only addresses and references into `def`, which is constructed before this body
// runs, so the rows can be made before `UseDefinition`. `def` is also declared before `rows`, so
// the rows are destroyed first.
PlayerSetupWindow::PlayerSetupWindow(PlayerSetup& setup, NetworkSystem& network)
    : ScreenWindow(u"PlayerSetupWindow"), setup(setup), network(network),
      playerInfoDialog(network.GetLobbyClient(), nullptr, false)
{
    for (int index = 0; index < normalPlayerCount; ++index)
    {
        rows[index] = std::make_unique<PlayerWindowGroup>(*this, index);
        AddChild(*rows[index]);
    }
    UseDefinition(def, windowDefName);
}

PlayerSetupWindow::~PlayerSetupWindow()
{
    // Detaches the rows while they still exist: the member that owns them is destroyed after this
    // body but before the base window.
    RemoveAllChildren();
}

Window& PlayerSetupWindow::GetItem(int slotIndex, Item item) const
{
    // `slotIndex` is not checked here and must be from 0 to `normalPlayerCount` - 1.
    return rows[slotIndex]->GetItem(item);
}

PlayerSetupSlotEditOptions PlayerSetupWindow::GetEditOptions(int slotIndex) const
{
    // Worked out anew on each call, with nothing cached here, so visibility, enabling and presses
    // follow a change in the setup or the peer at once.
    return setup.GetSlotEditOptions(slotIndex, network.GetPeer());
}

bool PlayerSetupWindow::IsLocalPlayerSlot(int slotIndex) const
{
    const PlayerSetupSlot* slot = setup.FindSlot(slotIndex);
    return slot && slot->status == PlayerSetupSlotStatus::Human &&
           slot->IsLocalUserSlot(network.GetPeer().connectedNetworkPlayerID);
}

void PlayerSetupWindow::RequestSlot(int slotIndex, const PlayerSetupSlot& slot) const
{
    RequestChangePlayerSetupSlotCommand request;
    request.Set(slotIndex, slot);
    network.GetGame().GetCommands().SendCommand(request);
}

void PlayerSetupWindow::RemovePlayer(int slotIndex) const
{
    const PlayerSetupSlot* slot = setup.FindSlot(slotIndex);
    if (!slot)
        return;
    NOXClient& lobbyClient = network.GetLobbyClient();
    // A listening game server comes first, as it can drop the connection itself; the lobby client
    // is asked only when there is none. With neither, nothing happens.
    if (network.GetGameServer().IsListening())
        network.DropPlayer(slot->networkPlayerID);
    else if (lobbyClient.IsConnected())
        lobbyClient.DropProxyPlayer(slot->networkPlayerID);
}

void PlayerSetupWindow::ShowPlayerInfo(int slotIndex)
{
    // The dialog is opened by the player's name, not the network id; an index without a slot opens
    // nothing.
    if (const PlayerSetupSlot* slot = setup.FindSlot(slotIndex))
        playerInfoDialog.OpenForPlayer(slot->name);
}

void PlayerSetupWindow::OnAreaChanged()
{
    const Size size = {def.rowSize.x, def.rowSize.y};
    for (int index = 0; index < normalPlayerCount; ++index)
    {
        // Rows follow each other without a gap, as the step is the row's own height. With the
        // window at (100, 50), an offset of (10, 30) and rows 40 high, row 2 starts at (110, 160),
        // its top being 50 + 30 + 2 * 40.
        const Point topLeft = {GetArea().left + def.startTopLeft.width,
                               GetArea().top + def.startTopLeft.height + index * def.rowSize.y};
        rows[index]->SetArea(Rectangle::FromPositionAndSize(topLeft, size));
    }
}

} // namespace Velk
