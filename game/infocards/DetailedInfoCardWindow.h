#pragma once

#include "engine/foundation/GlobalSystem.h"
#include "engine/foundation/math/Point.h"
#include "engine/foundation/math/Rectangle.h"
#include "engine/ui/windows/Window.h"
#include "game/infocards/InfoCardDef.h"
#include "game/infocards/InfoCardStringInfo.h"
#include "game/infocards/InfoCardSubject.h"

#include <optional>

namespace Velk
{

class Brush;
class CommandSystem;
class Galaxy;
class GameEventSystem;
class GameStats;
struct InfoCardEnvironment;
class InfoCardInterfaceView;
struct InfoCardTranscript;

/// Where a card hangs, and how its backdrop attaches: from the screen's corner, from the top centre over a
/// full-screen dialog, or beside the bottom bar.
enum class InfoCardPlacement
{
    ScreenCorner,
    TopCentre,
    BesideBottomBar
};

/// What decides a card's place besides its subject.
struct InfoCardPlacementInputs
{
    Rectangle screen;
    bool isHudVisible = false;
    bool isFullScreenContext = false;       ///< The subject belongs to a full-screen dialog.
    std::optional<Rectangle> bottomBarArea; ///< None while the HUD shows no bottom bar.
    bool isFullScreenScreenOpen = false;    ///< One of the HUD's in-game screens.
    int cornerWidth = 0; ///< The card's width in the corner, with its backdrop's frame; the least width where less.
};

struct InfoCardAnchor
{
    Point point;
    InfoCardPlacement placement = InfoCardPlacement::ScreenCorner;
};

/// The anchor of a card: the screen's bottom-right corner unless the HUD shows and the card belongs at the top centre
/// over a full-screen dialog, or beside the bottom bar where the bar leaves the card no room to its right.
InfoCardAnchor ComputeInfoCardAnchor(const InfoCardDef& def, const InfoCardPlacementInputs& inputs);

/// The content area of a card of that size at the anchor, inside a backdrop of the brush; no brush has no margins.
/// Beside the bottom bar and in the corner the card is as wide as the backdrop's picture less its margins, or as its
/// content where that is wider.
Rectangle ComputeInfoCardContentArea(const InfoCardAnchor& anchor, Size cardSize, const Brush* backdrop);

/// The one card that follows the cursor. Whatever lies under the cursor hands it a subject in each frame's cursor
/// query, and the frame's query begins by hiding it, so it shows only while something asks for it. Each frame it
/// builds its card twice, to measure and then to draw, places it and draws it over the local race's backdrop.
class DetailedInfoCardWindow final : public GlobalSystem<DetailedInfoCardWindow>, public Window
{
public:
    DetailedInfoCardWindow();

    /// The game whose cards are built; borrowed until Disconnect. Without a game no card is built, and without
    /// statistics no statistic's card.
    void Connect(const Galaxy& galaxy, const CommandSystem& commands, const GameEventSystem& events,
                 const GameStats* stats);
    void Disconnect();

    /// Borrowed until Disconnect; null for the inert view. What the window and its cards see of the interface.
    void SetInterfaceView(const InfoCardInterfaceView* view) { interfaceView = view; }

    void Show(const InfoCardSubject& newSubject);

    /// The subject becomes empty.
    void Hide();

    /// A card never outlives its entity, nor the window part that builds it.
    void ForgetEntity(const Entity& entity);
    void ForgetContextCallback(const DetailedInfoCardContextCallback& callback);

    const InfoCardSubject& GetSubject() const { return subject; }
    const InfoCardDef& GetDef() const { return def; }

    /// Builds the subject's card into the layout, as both runs of a frame do.
    void BuildContent(InfoCardLayout& layout);

    /// The entries of the card as it would be built now, without painting.
    InfoCardTranscript Transcribe();

    /// Cards parse their texts anew, as after the string tables were loaded again.
    void ClearMarkupCache() { markup.Clear(); }

    /// The area of the content as last drawn.
    const Rectangle& GetContentArea() const { return contentArea; }

private:
    void Render(Point cursor) override;

    InfoCardEnvironment MakeEnvironment() const;
    InfoCardPlacementInputs GatherPlacementInputs(Size cardSize) const;
    bool IsFullScreenSubject() const;
    const Brush* FindBackdrop(InfoCardPlacement placement) const;

    /// The markup of the string tables loaded before is forgotten.
    void RefreshMarkup();

    void BuildEntityCard(InfoCardLayout& layout, const EntityInfoCardSubject& shown) const;
    void BuildEntityListInfoCard(InfoCardLayout& layout, const EntityList& entities) const;
    void BuildStatisticInfoCard(InfoCardLayout& layout, const StatisticInfoCardSubject& shown) const;
    void BuildGameEventCategoryCard(InfoCardLayout& layout, GameEventCategory category) const;
    void BuildGameEventCategoryInfoCard(InfoCardLayout& layout, GameEventCategory category) const;

    InfoCardDef def;
    InfoCardSubject subject;
    InfoCardMarkupCache markup;
    int markupLoadCount = -1;
    Rectangle contentArea;
    const Galaxy* galaxy = nullptr;
    const CommandSystem* commands = nullptr;
    const GameEventSystem* events = nullptr;
    const GameStats* stats = nullptr;
    const InfoCardInterfaceView* interfaceView = nullptr;
};

} // namespace Velk
