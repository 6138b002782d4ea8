#pragma once

#include "engine/foundation/text/StringView.h"
#include "game/hud/empire/EmpireWindowSelectionKind.h"
#include "game/infocards/InfoCardSubject.h"

namespace Velk
{

class Brush;
class Entity;
class Galaxy;
struct InfoCardLayout;

/// Which of the empire window's controls a card explains.
enum class EmpireWindowInfoCardKind
{
    Invalid = -1,
    IsStackedButton,
    SelectionMenuButton,
    IsPinnedButton,
    HotKeyButton,
    SelectionButton,
    ToggleShowChildren,
};

/// The cards of the empire window's own controls: its options bar's three buttons, the selection menu's hot-key and
/// selection buttons and a root's toggle. Each control's hover stores what its card is about and hands the card to
/// the detailed card window, which builds it twice a frame; every value is read at building, so a card follows what
/// its control just changed.
class EmpireWindowInfoCard final : public DetailedInfoCardContextCallback
{
public:
    /// The galaxy is borrowed, for the entities that the selection buttons would select.
    explicit EmpireWindowInfoCard(Galaxy& galaxy) : galaxy(galaxy) {}

    void ShowIsStackedCard(const Brush* icon);
    void ShowSelectionMenuCard(const Brush* icon);
    void ShowIsPinnedCard(const Brush* icon);
    void ShowHotKeyCard(const Brush* icon, int groupIndex);
    void ShowSelectionButtonCard(StringView text, const Brush* icon, StringView descriptionStringId,
                                 EmpireWindowSelectionKind kind);

    /// `toggle` is the brush that the toggle shows now.
    void ShowToggleCard(Entity& root, const Brush* toggle);

    void BuildInfoCard(InfoCardLayout& layout) override;
    bool IsFullScreenContext() const override { return false; }

    EmpireWindowInfoCardKind GetKind() const { return kind; }
    const Brush* GetIcon() const { return iconBrush; }

private:
    /// Every field but the kind's own back to its first value.
    void Begin(EmpireWindowInfoCardKind newKind, const Brush* icon);
    void Show();

    void BuildStatusCard(InfoCardLayout& layout, StringView title, StringView status, StringView value,
                         StringView description) const;
    void BuildHotKeyCard(InfoCardLayout& layout) const;
    void BuildSelectionButtonCard(InfoCardLayout& layout) const;

    Galaxy& galaxy;
    EmpireWindowInfoCardKind kind = EmpireWindowInfoCardKind::Invalid;
    const Brush* iconBrush = nullptr;
    StringView text;
    StringView descriptionStringId;
    int hotKeyGroupIndex = -1;
    EmpireWindowSelectionKind selectionKind = EmpireWindowSelectionKind::Count;
    Entity* entity = nullptr;
};

} // namespace Velk
