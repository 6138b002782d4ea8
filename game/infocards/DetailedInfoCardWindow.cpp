/*
 * Turns whatever subject was last handed to Show into one card near the edge of the screen. Render
 * builds the content once to learn its size, picks an anchor and a backdrop from that size, and
 * builds it again at the resulting place, so a builder has to give the same rows in both runs.
 * BuildContent chooses the builder by the type of the subject, and Transcribe sends the same
 * content into a list of entries instead. Connect has to come before any of this: the builders use
 * the borrowed galaxy unchecked, and Render and Transcribe stop early without it.
 */
#include "game/infocards/DetailedInfoCardWindow.h"

#include "engine/foundation/containers/EnumArray.h"
#include "engine/foundation/text/NumberFormat.h"
#include "engine/media/input/InputState.h"
#include "engine/services/StringSystem.h"
#include "engine/ui/brushes/Brush.h"
#include "engine/ui/painter/WindowPainter.h"
#include "game/entity/Entity.h"
#include "game/entity/IPlayerOwned.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/hud/brushes/HUDBrushes.h"
#include "game/hud/selection/Selection.h"
#include "game/infocards/BountyInfoCard.h"
#include "game/infocards/EntityGroupInfoCard.h"
#include "game/infocards/EntityInfoCard.h"
#include "game/infocards/InfoCardEnvironment.h"
#include "game/infocards/InfoCardInterfaceView.h"
#include "game/infocards/InfoCardLayout.h"
#include "game/infocards/InfoCardTranscript.h"
#include "game/infocards/UserInputActionInfoCard.h"
#include "game/net/commands/CommandSystem.h"
#include "game/player/EntityGroup.h"
#include "game/player/IPlayer.h"
#include "game/player/research/IResearchSubject.h"
#include "game/rules/records/GameEventCategory.h"
#include "game/session/events/GameEventSystem.h"
#include "game/session/stats/GameStats.h"
#include "game/view/colors/HUDColor.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Velk
{
namespace
{

constexpr StringView statisticNameId = u"IDS_INFOCARD_STRINGINFO_STATISTICSNAME";
constexpr StringView statisticTimeId = u"IDS_INFOCARD_STRINGINFO_STATISTICSTIME";
constexpr StringView statisticValueId = u"IDS_INFOCARD_STRINGINFO_STATISTICVALUE";
constexpr StringView gameEventTitleFormatId = u"IDS_INFOCARD_GAMEEVENTCATEGORYTITLEFORMAT";

// The category itself is the index into this table, so the entries must stand in the order of the
// enumerators.
constexpr EnumArray<GameEventCategory, StringView> gameEventCategoryNameIds = {
    u"IDS_GAMEEVENTCATEGORY_DEFAULT", u"IDS_GAMEEVENTCATEGORY_PING", u"IDS_GAMEEVENTCATEGORY_PRODUCTION",
    u"IDS_GAMEEVENTCATEGORY_ALLIANCE", u"IDS_GAMEEVENTCATEGORY_THREAT"};

/// The events of a category stand this far right of its title.
constexpr int gameEventIndent = 16;

StringView GetText(StringView id)
{
    return StringSystem::Get().GetString(id);
}

InfoCardStringInfo MakeTextItem(StringView text, const Color& colour)
{
    InfoCardStringInfo item;
    item.InitFromText(text, colour);
    return item;
}

/// A text's card: the text alone, highlighted.
void BuildTextInfoCard(InfoCardLayout& layout, StringView text)
{
    AddInfoCardTextLine(GetInfoCardHighlightColor(layout), layout, text);
}

// Joins several lambdas into one callable, among whose overloads std::visit picks by the type
// held. A subject type that no lambda accepts fails to compile, so a new kind of subject cannot be
// forgotten in BuildContent.
template<class... Builders>
struct Overloaded : Builders...
{
    using Builders::operator()...;
};
// Deduces the bases from the lambdas passed in, whose types have no names to write out.
template<class... Builders>
Overloaded(Builders...) -> Overloaded<Builders...>;

} // namespace

// The cases are tried in order and the corner is the answer wherever one does not fit. A hidden
// HUD outranks everything else, and a full-screen subject outranks the bottom bar.
InfoCardAnchor ComputeInfoCardAnchor(const InfoCardDef& def, const InfoCardPlacementInputs& inputs)
{
    const InfoCardAnchor corner = {inputs.screen.GetBottomRight(), InfoCardPlacement::ScreenCorner};
    if (!inputs.isHudVisible)
        return corner;
    // This branch returns on both paths: a full-screen card without room at the top goes to the
    // corner, not beside the bar.
    if (inputs.isFullScreenContext)
    {
        const Point topCentre = {inputs.screen.left + inputs.screen.GetWidth() / 2, inputs.screen.top};
        const Point point = topCentre + def.offsetFromTopCenterWhenFullScreenDialogOpen;
        // Only the least width is tested, as the measured width is not among the inputs. On a
        // screen from 0 to 1000 with a horizontal offset of 100 and a least width of 300, the card
        // would end at 900 and fits; with an offset of 200 it would end at 1000, which is no
        // longer less, and it moves to the corner.
        if (point.x + def.minWidth < inputs.screen.right)
            return {point, InfoCardPlacement::TopCentre};
        return corner;
    }
    if (!inputs.bottomBarArea || inputs.isFullScreenScreenOpen)
        return corner;
    const Point barCorner = inputs.bottomBarArea->GetBottomRight();
    // Asks whether a card in the corner would reach back to the bar, where touching counts as
    // reaching. With the screen's right edge at 1920 and a corner width of 260, a bar that ends at
    // 1700 gives 1960 and the card goes beside it; a bar that ends at 1600 gives 1860 and the card
    // stays in the corner.
    if (barCorner.x + std::max(def.minWidth, inputs.cornerWidth) >= inputs.screen.right)
        return {barCorner + def.offsetFromBottomBarBottomRight, InfoCardPlacement::BesideBottomBar};
    return corner;
}

Rectangle ComputeInfoCardContentArea(const InfoCardAnchor& anchor, Size cardSize, const Brush* backdrop)
{
    const Brush::Margins margins = backdrop ? backdrop->GetContentMargins() : Brush::Margins{};
    Rectangle area;
    if (anchor.placement == InfoCardPlacement::TopCentre)
    {
        // As wide as the card: the rows are laid out to its width, and the backdrop frames them with its margins.
        area.left = anchor.point.x - margins.right;
        area.right = area.left + cardSize.width;
    }
    else
    {
        // As wide as the backdrop's picture holds, and never narrower than the card: a skin's backdrop may be a small
        // panel that stretches, which would leave the rows outside it.
        const int pictureWidth = backdrop ? backdrop->GetSize().width - margins.left - margins.right : 0;
        // The anchor is the outer corner of the backdrop, so the content stops short of it by the
        // margins. For an anchor at (1920, 1080), margins of 10, a picture 320 wide and a card of
        // 250 by 100, the picture holds 300, so the content runs from 1610 to 1910 across and from
        // 970 to 1070 down.
        area.right = anchor.point.x - margins.right;
        area.left = area.right - std::max(pictureWidth, cardSize.width);
    }
    // A card from the top of the screen hangs down from its anchor; the others rise from theirs, which lie at the
    // bottom. Rising from the top would put the card above the screen.
    if (anchor.placement == InfoCardPlacement::TopCentre)
        area.top = anchor.point.y + margins.top;
    else
        area.top = anchor.point.y - margins.bottom - cardSize.height;
    area.bottom = area.top + cardSize.height;
    return area;
}

DetailedInfoCardWindow::DetailedInfoCardWindow() : Window(u"DetailedInfoCardWindow")
{
    SetVisible(false);
    // The card itself stays out of the cursor's way, so that it does not come between the cursor
    // and the element that asks for it.
    SetBlocksCursor(false);
}

// Only the addresses are kept, so the objects must live until Disconnect. The interface view is
// not part of this and is set on its own.
void DetailedInfoCardWindow::Connect(const Galaxy& newGalaxy, const CommandSystem& newCommands,
                                     const GameEventSystem& newEvents, const GameStats* newStats)
{
    // The layout is read with the game's other window definitions, once there is a game.
    def.UnregisterDef();
    // The definition was unregistered just before, which lets Connect run again without a
    // Disconnect in between.
    UseDefinition(def, u"InfoCard");
    galaxy = &newGalaxy;
    commands = &newCommands;
    events = &newEvents;
    stats = newStats;
}

void DetailedInfoCardWindow::Disconnect()
{
    // Goes first so that no subject keeps pointers into the game that is being left.
    Hide();
    def.UnregisterDef();
    galaxy = nullptr;
    commands = nullptr;
    events = nullptr;
    stats = nullptr;
    // Cleared here although Connect does not set it: the next game needs its own call of
    // SetInterfaceView.
    interfaceView = nullptr;
}

void DetailedInfoCardWindow::Show(const InfoCardSubject& newSubject)
{
    // The subject is copied, but the entities and callbacks it points to stay borrowed. The Forget
    // methods are what keeps those pointers from dangling, so they must be called before such an
    // object goes.
    subject = newSubject;
    SetVisible(true);
}

void DetailedInfoCardWindow::Hide()
{
    subject = {};
    SetVisible(false);
}

void DetailedInfoCardWindow::ForgetEntity(const Entity& entity)
{
    // A list loses the one entry and stays on show with the rest, even when none are left.
    if (auto* list = std::get_if<EntityListInfoCardSubject>(&subject.value))
        list->entities.Remove(&entity);
    const EntityInfoCardSubject* shown = subject.Find<EntityInfoCardSubject>();
    // Either pointer is reason enough to hide the card, since both are handed to the entity card's
    // context when it is built.
    if (shown && (shown->entity == &entity || shown->entityOption == &entity))
        Hide();
}

void DetailedInfoCardWindow::ForgetContextCallback(const DetailedInfoCardContextCallback& callback)
{
    const ContextCallbackInfoCardSubject* shown = subject.Find<ContextCallbackInfoCardSubject>();
    // The address is compared so that a part may call this at any time: if another subject has
    // taken the card since, that one stays.
    if (shown && shown->callback == &callback)
        Hide();
}

// The third value is true without a command system, and otherwise only while its session is not
// migrating. The galaxy is dereferenced here, so callers check it first.
InfoCardEnvironment DetailedInfoCardWindow::MakeEnvironment() const
{
    // The figures themselves leave the requests out while the developers ask for the simulation's own.
    return {def, galaxy->GetPlayerSystem(), !commands || !commands->GetSession().IsMigrating(), interfaceView};
}

// Has to run before a layout is made with the cache, or rows could use markup parsed from strings
// that have since been replaced. The stored count starts at -1, which no real count equals, so the
// first call clears the cache and takes over the current count.
void DetailedInfoCardWindow::RefreshMarkup()
{
    const int loadCount = StringSystem::Get().GetLoadCount();
    if (loadCount == markupLoadCount)
        return;
    markup.Clear();
    markupLoadCount = loadCount;
}

InfoCardTranscript DetailedInfoCardWindow::Transcribe()
{
    InfoCardTranscript transcript;
    if (!galaxy)
        return transcript;
    RefreshMarkup();
    const InfoCardEnvironment environment = MakeEnvironment();
    InfoCardLayout layout{environment, markup};
    // The layout gets no position and is not switched to drawing, just like the measuring one in
    // Render; the pointer set next is what collects the entries.
    layout.transcript = &transcript;
    BuildContent(layout);
    return transcript;
}

void DetailedInfoCardWindow::Render(Point /*cursor*/)
{
    // Only an empty subject stops the drawing. A subject whose builder adds no rows still gets a
    // backdrop, at least as wide as the definition's least width.
    if (!galaxy || subject.GetKind() == InfoCardSubjectKind::None)
        return;
    RefreshMarkup();
    const InfoCardEnvironment environment = MakeEnvironment();

    // Both layouts of the frame share one environment and one markup cache, so the second run
    // finds the texts as the first left them.
    InfoCardLayout measure{environment, markup};
    BuildContent(measure);
    const Size cardSize = {std::max(def.minWidth, measure.size.width), measure.size.height};

    // The order matters from here on: the measured size decides the anchor, the anchor's placement
    // decides the backdrop, and the backdrop's margins decide the content area.
    const InfoCardAnchor anchor = ComputeInfoCardAnchor(def, GatherPlacementInputs(cardSize));
    const Brush* backdrop = FindBackdrop(anchor.placement);
    contentArea = ComputeInfoCardContentArea(anchor, cardSize, backdrop);
    if (backdrop)
    {
        const Brush::Margins& margins = backdrop->GetContentMargins();
        // Shrinking by negative margins grows the area to the backdrop's outer edge: content from
        // 1610 to 1910 with margins of 10 gives a frame from 1600 to 1920. The frame is painted
        // before the rows so that they lie on top of it.
        RenderStretchedBrush(backdrop,
                             contentArea.Shrink(-margins.left, -margins.top, -margins.right, -margins.bottom));
    }

    InfoCardLayout drawing{environment, markup, contentArea.left, contentArea.top, GetAlpha(), true};
    BuildContent(drawing);
}

// Finds the corner width by placing the card in the corner on trial, because it depends on the
// backdrop as well as on the card.
InfoCardPlacementInputs DetailedInfoCardWindow::GatherPlacementInputs(Size cardSize) const
{
    InfoCardPlacementInputs inputs;
    const Window* parent = GetParent();
    inputs.screen = parent ? parent->GetArea() : GetArea();
    const InfoCardAnchor corner = {inputs.screen.GetBottomRight(), InfoCardPlacement::ScreenCorner};
    const Brush* backdrop = FindBackdrop(corner.placement);
    const Brush::Margins margins = backdrop ? backdrop->GetContentMargins() : Brush::Margins{};
    // The content width plus the frame on both sides: a card 250 wide in a picture of 320 with
    // margins of 10 gives 300 + 20 = 320.
    inputs.cornerWidth =
        ComputeInfoCardContentArea(corner, cardSize, backdrop).GetWidth() + margins.left + margins.right;
    const InfoCardInterfaceView& view = InfoCardInterfaceView::OrInert(interfaceView);
    inputs.isHudVisible = view.IsHudVisible();
    inputs.isFullScreenContext = IsFullScreenSubject();
    // The remaining inputs keep their defaults, which is enough, since ComputeInfoCardAnchor
    // answers with the corner before it reads them.
    if (!inputs.isHudVisible)
        return inputs;
    if (const std::optional<Rectangle> bottomBarArea = view.GetBottomBarArea())
        inputs.bottomBarArea = *bottomBarArea;
    inputs.isFullScreenScreenOpen = view.IsAnyScreenOpen();
    return inputs;
}

// An entity counts when it is a research subject, and a context callback decides for itself.
// Texts, statistics, lists, input actions and event categories do not count.
bool DetailedInfoCardWindow::IsFullScreenSubject() const
{
    if (const auto* shown = subject.Find<ContextCallbackInfoCardSubject>())
        return shown->callback && shown->callback->IsFullScreenContext();
    if (const auto* shown = subject.Find<EntityInfoCardSubject>())
        return shown->entity && shown->entity->GetIResearchSubject();
    // The pointer itself is the answer: set for a bounty, null for the kinds not handled above.
    return subject.Find<BountyInfoCardSubject>();
}

// The corner and the place beside the bar share one backdrop, so the corner width measured with it
// also holds for a card that then moves beside the bar. Callers allow for a null brush.
const Brush* DetailedInfoCardWindow::FindBackdrop(InfoCardPlacement placement) const
{
    const HUDBrushId id = placement == InfoCardPlacement::TopCentre ? HUDBrushId::InfoCardAttachedToScreenEdgeBackdrop
                                                                    : HUDBrushId::InfoCardAttachedToBottomBackdrop;
    return HUDBrushes(galaxy->GetPlayerSystem()).GetHUDBrush(id);
}

// Runs more than once for the same card, so a builder must leave nothing behind that changes the
// next run.
void DetailedInfoCardWindow::BuildContent(InfoCardLayout& layout)
{
    std::visit(Overloaded{
                   [](const NoInfoCardSubject&) {},
                   [&](const ContextCallbackInfoCardSubject& shown) {
                       if (shown.callback)
                           shown.callback->BuildInfoCard(layout);
                   },
                   [&](const EntityInfoCardSubject& shown) { BuildEntityCard(layout, shown); },
                   [&](const UserInputActionInfoCardSubject& shown) {
                       BuildUserInputActionInfoCard({layout, layout.alpha, shown.valueA, shown.valueB});
                   },
                   [&](const PlainTextInfoCardSubject& shown) { BuildTextInfoCard(layout, shown.text); },
                   [&](const StatisticInfoCardSubject& shown) { BuildStatisticInfoCard(layout, shown); },
                   [&](const EntityListInfoCardSubject& shown) { BuildEntityListInfoCard(layout, shown.entities); },
                   [&](const BountyInfoCardSubject& shown) {
                       // Other card types add no rows.
                       if (shown.cardType == 0)
                           BuildBountyInfoCard(
                               {&layout, layout.alpha, shown.cardType, shown.targetPlayerIndex, shown.extraValue});
                   },
                   [&](const GameEventCategoryInfoCardSubject& shown) {
                       BuildGameEventCategoryCard(layout, shown.gameEventCategory);
                   },
               },
               subject.value);
}

void DetailedInfoCardWindow::BuildEntityCard(InfoCardLayout& layout, const EntityInfoCardSubject& shown) const
{
    if (!shown.entity)
        return;
    // A definition's prototype serves every player: it is shown as the local player's, and left as it was found.
    Entity& entity = *shown.entity;
    // An entity without a galaxy is taken for a prototype. Entities within a galaxy keep their
    // owner and are not touched.
    IPlayerOwned* prototypeOwner = entity.GetGalaxy() ? nullptr : entity.GetIPlayerOwned();
    const int foundOwner = prototypeOwner ? prototypeOwner->GetPlayerIndex() : -1;
    if (prototypeOwner)
        prototypeOwner->SetPlayerIndex(galaxy->GetPlayerSystem().GetActivePlayerIndex());
    // Made only after the owner is set, so that the context and the builder both see the local
    // player as owner. With a found owner of 3 and a local player of 0, the prototype belongs to 0
    // during the build and to 3 again afterwards; a return between the two would leave it with 0.
    EntityInfoCardContext context(layout, entity, shown.entityOption, shown.entityFlag, int(shown.valueA),
                                  int(shown.valueB));
    BuildEntityInfoCard(context);
    if (prototypeOwner)
        prototypeOwner->SetPlayerIndex(foundOwner);
}

void DetailedInfoCardWindow::BuildEntityListInfoCard(InfoCardLayout& layout, const EntityList& entities) const
{
    // Made afresh in each run, so that the measuring and the drawing run list the same items.
    EntityGroup group;
    group.AddEntities(entities, true);
    const EntityGroupInfoCardContext context{layout, group, layout.alpha};
    AddEntityGroupInfoCardHeader(context);
    BuildEntityGroupInfoCard(context, EntityGroupValueKind::HullAndShields, true, true);
}

void DetailedInfoCardWindow::BuildStatisticInfoCard(InfoCardLayout& layout, const StatisticInfoCardSubject& shown) const
{
    const int sample = shown.sample;
    const GameStat statistic = shown.statistic;
    if (!IsValid(statistic) || !stats)
        return;
    const HUDColor& colors = HUDColor::Get();
    const PlayerSystem& players = galaxy->GetPlayerSystem();

    layout.AddCategoryGap();
    AddInfoCardStringRowInColorWithValues(
        statisticNameId, Color(NamedColor::White),
        std::array{MakeTextItem(GetText(GameStats::GetStatStringId(statistic)), colors.GetNormalColor(layout.alpha))},
        layout);

    layout.AddCategoryGap();
    // The product is formed as a double and narrowed only then, which loses less for large sample
    // numbers. A sample outside the recorded ones still gets a time, while its values below read
    // 0.
    const float time = stats->GetFirstSampleTime() + float(double(sample) * GameStats::sampleInterval);
    AddInfoCardStringRowInColorWithValues(
        statisticTimeId, Color(NamedColor::White),
        std::array{MakeTextItem(FormatTimeOfDay(SplitTimeOfDay(time)), colors.GetHighlightColor(layout.alpha))},
        layout);

    layout.AddCategoryGap();
    struct Standing
    {
        int player = -1;
        float value = 0.0f;
    };
    // Has room for every slot that the loop visits, so PushBack cannot run over.
    FixedVector<Standing, normalPlayerCount> standings;
    for (int index = 0; index < normalPlayerCount; ++index)
    {
        const PlayerSetupSlotStatus status = players.GetCurrentSetup().slots[index].status;
        // Only slots with a human or an AI player get a row; the slot number doubles as the player
        // index from here on.
        if (status != PlayerSetupSlotStatus::Human && status != PlayerSetupSlotStatus::AI)
            continue;
        const bool isSampled = sample >= 0 && sample < stats->GetSampleCount();
        standings.PushBack({index, isSampled ? stats->GetSampledValue(sample, index, statistic) : 0.0f});
    }
    // Equal values keep the order of their slots.
    std::ranges::stable_sort(standings, std::ranges::greater{}, &Standing::value);
    // Greatest value first: 5, 9 and 5 in slots 0, 1 and 2 are listed as slots 1, 0 and 2.
    for (const Standing& standing : standings)
    {
        Entity* player = players.FindPlayer(standing.player);
        FixedString<32> value;
        // Rounds to the nearest whole number, so 2.6 reads as 3.
        value.Format("%.0f", standing.value);
        AddInfoCardStringRowInColorWithValues(
            statisticValueId, Color(NamedColor::White),
            std::array{MakeTextItem(player ? player->GetIPlayer()->GetName() : StringView(),
                                    colors.GetPlayerColor(players, standing.player, layout.alpha)),
                       MakeTextItem(value, colors.GetHighlightColor(layout.alpha))},
            layout);
    }
}

void DetailedInfoCardWindow::BuildGameEventCategoryCard(InfoCardLayout& layout, GameEventCategory category) const
{
    // With Shift held, the entity that the cursor points at beside the list shows, if it is the one sub-selected.
    Entity* underCursor = InfoCardInterfaceView::OrInert(interfaceView).GetEntityUnderCursor();
    // The null check is needed besides the comparison, since with nothing under the cursor and
    // nothing sub-selected the two would be equal. The subject stays the category, so the list
    // returns once Shift is released.
    if (InputState::Get().IsShiftDown() && underCursor && underCursor == Selection::Get().GetSubSelectedEntity())
    {
        EntityInfoCardContext context(layout, *underCursor, nullptr, false, -1, -1);
        BuildEntityInfoCard(context);
    }
    else
        BuildGameEventCategoryInfoCard(layout, category);
}

void DetailedInfoCardWindow::BuildGameEventCategoryInfoCard(InfoCardLayout& layout, GameEventCategory category) const
{
    if (!IsValid(category))
        return;
    WindowText title;
    title.Format(GetText(gameEventTitleFormatId), GetText(gameEventCategoryNameIds[category]));
    AddInfoCardTitle(title, layout, HUDBrushes(galaxy->GetPlayerSystem()).GetGameEventCategoryIconBrush(category));
    layout.AddCategoryGap();
    if (!events)
        return;

    // The events stand indented in a narrower copy of the card, whose height is then the card's.
    const HUDColor& colors = HUDColor::Get();
    // Copied after the title and its gap, so that the events continue below them.
    InfoCardLayout indented = layout;
    indented.x += gameEventIndent;
    // With a title 200 wide the copy starts at 184. An event that widens it to 250 makes the card
    // 250 + 16 = 266 wide at the end; without one, 184 + 16 gives 200 again.
    indented.size.width = std::max(layout.size.width - gameEventIndent, 0);
    const GameEvent* current = events->GetSelectedOrNewestGameEvent(category);
    const GameEvents& stored = events->GetEvents(category);
    // Runs from the back, so the event stored last stands at the top.
    for (int index = stored.GetCount() - 1; index >= 0; --index)
    {
        const GameEvent& event = stored[index];
        // Compares addresses, not contents, so two events with equal texts are still told apart;
        // without a current event none is highlighted.
        const bool isCurrent = &event == current;
        AddInfoCardWrappedText(isCurrent ? colors.GetHighlightColor(layout.alpha)
                                         : colors.GetSubValueColor(layout.alpha),
                               indented, event.contextString);
        if (isCurrent && !event.detailText.IsEmpty())
            AddInfoCardWrappedText(colors.GetNormalColor(layout.alpha), indented, event.detailText);
        indented.AddCategoryGap();
    }
    // The copy has moved on by itself, so its extent is written back. Otherwise the card would be
    // measured as the title alone and later rows would land on the events.
    layout.size.width = std::max(layout.size.width, indented.size.width + gameEventIndent);
    layout.size.height = indented.size.height;
    layout.categoryTop = indented.categoryTop;
}

} // namespace Velk
