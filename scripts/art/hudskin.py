#!/usr/bin/env python3
"""Writes the skin of the in-game interface: for each race its brushes, one for each of the interface's 142 brush
names, and its ten fleet icons, listed in its definition in data/GameInfo/; the brushes in data/Window/HUDSkin.brushes; and their textures in
data/Textures/: HUDIcons, the icons that every race shares, and HUDSkin-<Race>, the panels that carry the race's own
accent. It also writes the frames of the interface's brush animations (data/Textures/Animations and
data/Window/BrushAnimation.brushanimations), the underlays of entity icons (data/Window/HUDIcon.brushes and
data/Textures/HUDIconUnderlays), with the pieces of the pip clouds, whose segments are data/Textures/PipClouds and
whose definitions in data/GameInfo/ it points at them.

Icons are 32 by 32 pixels, pale shapes with cyan accents over a dark outline, each a few shapes measured in pixels.
Panels are dark translucent glass with an accent edge; their brushes keep the edge's thickness when they stretch.
"""

import math
import re

from artlib import TextFile, clamp, data_path, rgb, smooth, write_dds
from cursors import AMBER, CYAN, GREEN, PALE, RED, disc, line, polygon, render, ring, star, union

CELL = 32
ICON_COLUMNS = 16
PANEL_ATLAS = 256

# Beside the cursors' colours: the grey of metal and of planets not yet seen, and the violet of crystal.
STEEL = rgb("a9b8cc")
VIOLET = rgb("c08cff")

# The accent of each race's panels, and the tint of their glass.
RACES = {
    "Tech": (rgb("5fe3ff"), rgb("0b1a2a")),
    "Psi": (rgb("b48cff"), rgb("140f2a")),
    "Phase": (rgb("6cffd0"), rgb("08201e")),
    "Pirate": (rgb("ff8a5a"), rgb("24120c")),
}


# --- Shapes: each is a distance in pixels, below 0 inside a filled one. ----------------------------------------------


def box(x0, y0, x1, y1):
    return polygon((x0, y0), (x1, y0), (x1, y1), (x0, y1))


def regular(cx, cy, radius, sides, turn=0.0):
    return polygon(*[(cx + radius * math.cos(turn + 2 * math.pi * i / sides),
                      cy + radius * math.sin(turn + 2 * math.pi * i / sides)) for i in range(sides)])


def ship(cx, cy, size):
    return polygon((cx, cy - size), (cx + 0.8 * size, cy + size), (cx, cy + 0.45 * size), (cx - 0.8 * size, cy + size))


def capital(cx, cy):
    return polygon((cx, cy - 11), (cx + 4, cy - 2), (cx + 11, cy + 6), (cx + 4, cy + 5), (cx, cy + 10),
                   (cx - 4, cy + 5), (cx - 11, cy + 6), (cx - 4, cy - 2))


def planet(cx, cy, radius):
    return disc(cx, cy, radius)


def orbit(cx, cy, radius):
    return ring(cx, cy, radius)


def coin(cx, cy, radius=8):
    return union(ring(cx, cy, radius), line(cx, cy - radius * 0.45, cx, cy + radius * 0.45))


def metal(cx, cy, radius=8):
    return regular(cx, cy, radius, 6, math.pi / 6)


def crystal(cx, cy, radius=9):
    return polygon((cx, cy - radius), (cx + 0.6 * radius, cy), (cx, cy + radius), (cx - 0.6 * radius, cy))


def arrow(ax, ay, bx, by, head=4.5):
    angle = math.atan2(by - ay, bx - ax)
    left = (bx - head * math.cos(angle - 0.6), by - head * math.sin(angle - 0.6))
    right = (bx - head * math.cos(angle + 0.6), by - head * math.sin(angle + 0.6))
    return union(line(ax, ay, bx, by), line(left[0], left[1], bx, by), line(right[0], right[1], bx, by))


def cross(cx, cy, radius):
    return union(line(cx - radius, cy - radius, cx + radius, cy + radius),
                 line(cx - radius, cy + radius, cx + radius, cy - radius))


def plus(cx, cy, radius):
    return union(line(cx - radius, cy, cx + radius, cy), line(cx, cy - radius, cx, cy + radius))


def crosshair(cx, cy, radius):
    return union(ring(cx, cy, radius), line(cx - radius - 3, cy, cx - radius + 3, cy),
                 line(cx + radius - 3, cy, cx + radius + 3, cy), line(cx, cy - radius - 3, cx, cy - radius + 3),
                 line(cx, cy + radius - 3, cx, cy + radius + 3))


def chevron(cx, cy, size):
    return union(line(cx - size, cy + size * 0.5, cx, cy - size * 0.5), line(cx, cy - size * 0.5, cx + size, cy + size * 0.5))


def eye(cx, cy):
    return union(polygon((cx - 11, cy), (cx - 5, cy - 6), (cx + 5, cy - 6), (cx + 11, cy), (cx + 5, cy + 6),
                         (cx - 5, cy + 6)))


def gear(cx, cy):
    shapes = [ring(cx, cy, 6.5)]
    for index in range(8):
        angle = index * math.pi / 4
        shapes.append(line(cx + 6.5 * math.cos(angle), cy + 6.5 * math.sin(angle), cx + 10 * math.cos(angle),
                           cy + 10 * math.sin(angle)))
    return union(*shapes)


def factory(cx, cy):
    return polygon((cx - 11, cy + 9), (cx - 11, cy - 2), (cx - 5, cy - 6), (cx - 5, cy - 2), (cx + 1, cy - 6),
                   (cx + 1, cy - 2), (cx + 5, cy - 10), (cx + 9, cy - 10), (cx + 11, cy + 9))


def house(cx, cy):
    return polygon((cx - 9, cy + 9), (cx - 9, cy - 1), (cx, cy - 10), (cx + 9, cy - 1), (cx + 9, cy + 9))


def turret(cx, cy):
    return union(box(cx - 8, cy + 1, cx + 8, cy + 9), disc(cx, cy + 1, 5.5), line(cx, cy - 2, cx + 8, cy - 10))


def flag(cx, cy):
    return union(line(cx - 6, cy - 10, cx - 6, cy + 11), polygon((cx - 6, cy - 10), (cx + 9, cy - 6), (cx - 6, cy - 2)))


def pips(count):
    """Up to nine dots in rows of three, as a capital ship's level."""
    dots = [disc(10 + 6 * (i % 3), 10 + 6 * (i // 3), 2.2) for i in range(count)]
    return union(*dots) if dots else ring(16, 16, 3.0)


def badge(mark, tint):
    """A small mark in the lower right corner that turns a symbol into its opening or closing action."""
    return (mark(25, 25, 4), tint, False)


# --- The icons ---------------------------------------------------------------------------------------------------------


def layers(*shapes):
    """The first shape pale, the others cyan; a shape given as (shape, colour) or (shape, colour, filled) keeps them."""
    result = []
    for index, shape in enumerate(shapes):
        if isinstance(shape, tuple):
            result.append(shape if len(shape) == 3 else (shape[0], shape[1], False))
        else:
            result.append((shape, PALE if index == 0 else CYAN, False))
    return result


def refused(symbol, tint):
    """A refusal mark of the action grid: the missing thing in its colour, struck through in red."""
    return [(symbol, tint, True), (line(6, 26, 26, 6), RED, False)]


def opened(*shapes):
    return layers(*shapes) + [badge(plus, GREEN)]


def closed(*shapes):
    return layers(*shapes) + [badge(lambda x, y, r: line(x - r, y, x + r, y), RED)]


def icons():
    """(name, layers) for each icon of the shared atlas, in the order of the skin's names."""
    c = 16
    ranges = {"None": cross(c, c, 6), "LocalArea": ring(c, c, 5), "GravityWell": union(ring(c, c, 5), ring(c, c, 11)),
              "Near": ring(c, c, 5), "Far": ring(c, c, 11)}
    yield "UnknownPlanetHUDIcon", layers((planet(c, c, 10), STEEL, True), (ring(c, c, 10), PALE, False))
    yield "UnknownPlanetHUDSmallIcon", layers((planet(c, c, 7), STEEL, True))
    yield "UnknownPlanetInfoCardIcon", layers((planet(c, c, 11), STEEL, True), (orbit(c, c, 14), CYAN, False))
    yield "UnknownPlanetMainViewIcon", layers((planet(c, c, 9), STEEL, True), (ring(c, c, 12), CYAN, False))
    yield "AutoAttackRangeStateMixed", layers(crosshair(c, c, 7), (ring(c, c, 12), AMBER, False))
    for state in ("None", "LocalArea", "GravityWell"):
        yield "AutoAttackRangeStateAll" + state, layers(ranges[state], (disc(c, c, 2), RED, True))
    yield "CohesionRangeStateMixed", layers(ship(c, c, 5), (ring(c, c, 12), AMBER, False))
    for state in ("None", "Near", "Far"):
        yield "CohesionRangeStateAll" + state, layers(ranges[state], (ship(c, c, 3.5), PALE, True))
    yield "GroupMoveStateNone", layers(ship(c, c, 6), cross(c, c, 11))
    yield "GroupMoveStateSome", layers(ship(11, c, 5), ship(21, c, 5), (chevron(c, 6, 5), CYAN, False))
    yield "GroupMoveStateAll", layers(ship(8, c, 4.5), ship(c, c, 4.5), ship(24, c, 4.5), chevron(c, 5, 6))
    yield "ZoomInstantContextNear", layers(planet(c, c, 5), arrow(4, 4, 10, 10), arrow(28, 28, 22, 22))
    yield "ZoomInstantContextFar", layers(planet(c, c, 3), arrow(11, 11, 4, 4), arrow(21, 21, 28, 28))
    yield "GameEventCategoryPing", layers((disc(c, c, 2.5), CYAN, True), ring(c, c, 7), ring(c, c, 12))
    yield "GameEventCategoryProduction", layers(gear(c, c))
    yield "GameEventCategoryAlliance", layers(ring(12, c, 7), ring(20, c, 7))
    yield "GameEventCategoryThreat", layers((polygon((c, 4), (28, 27), (4, 27)), AMBER, False),
                                            (line(c, 11, c, 19), RED, False), (disc(c, 23, 1.6), RED, True))
    yield "HUDIconQuest", layers((star(c, c, 12, 5), AMBER, True))
    yield "HUDIconHappiness", layers(ring(c, c, 11), (disc(12, 13, 1.6), CYAN, True), (disc(20, 13, 1.6), CYAN, True),
                                     (union(line(10, 19, c, 23), line(c, 23, 22, 19)), CYAN, False))
    yield "HUDIconOverlayNotEnoughCredits", refused(coin(c, c, 8), AMBER)
    yield "HUDIconOverlayNotEnoughMetal", refused(metal(c, c), STEEL)
    yield "HUDIconOverlayNotEnoughCrystal", refused(crystal(c, c), VIOLET)
    yield "HUDIconOverlayNotResearched", refused(union(box(12, 4, 20, 12), polygon((12, 12), (20, 12), (27, 27),
                                                                                      (5, 27))), CYAN)
    yield "HUDIconOverlayPlanetUpgradePathLastStageUpgraded", layers((chevron(c, 18, 8), GREEN, False),
                                                                     (chevron(c, 11, 8), GREEN, False),
                                                                     (line(6, 25, 26, 25), PALE, False))
    yield "HUDIconOverlayPlanetModuleNoAvailableResourceAsteroids", refused(regular(c, c, 8, 7, 0.3), STEEL)
    yield "HUDIconOverlayPlanetModuleNoTacticalSlotsAvailable", refused(turret(c, c), CYAN)
    yield "HUDIconOverlayPlanetModuleNoCivilianSlotsAvailable", refused(house(c, c), PALE)
    yield "HUDIconOverlayPlanetBuildShipNoFrigateFactories", refused(factory(c, c), PALE)
    yield "HUDIconOverlayPlanetBuildShipNoCapitalShipFactories", refused(union(factory(c, c), capital(c, c)), CYAN)
    yield "HUDIconOverlayPlanetBuildShipNotEnoughShipSlots", refused(ship(c, c, 9), PALE)
    yield "HUDIconOverlayPlanetBuildShipNotEnoughCapitalShipSlots", refused(capital(c, c), PALE)
    yield "HUDIconOverlayInFleet", layers(ship(c, 9, 4), ship(9, 22, 4), ship(23, 22, 4))
    yield "AllianceHUDIconTrade", layers(arrow(5, 11, 27, 11), (arrow(27, 21, 5, 21), CYAN, False))
    yield "AllianceHUDIconExternalVision", layers(eye(c, c), (ring(c, c, 3.5), CYAN, False))
    yield "AllianceHUDIconInternalVision", layers(eye(c, c), (disc(c, c, 3.5), CYAN, True))
    yield "AllianceHUDIconCeaseFire", layers(crosshair(c, c, 8), (line(5, 27, 27, 5), RED, False))
    yield "AllianceHUDIconPeaceTreaty", layers((union(ring(12, c, 7), ring(20, c, 7)), GREEN, False))
    for prefix in ("ResourceHUDIcon", "ResourceInfoCardIcon"):
        yield prefix + "Credits", layers((coin(c, c, 10), AMBER, False))
        yield prefix + "Metal", layers((metal(c, c, 10), STEEL, True), (metal(c, c, 5), PALE, False))
        yield prefix + "Crystal", layers((crystal(c, c, 12), VIOLET, True), (line(c, 4, c, 28), PALE, False))
    yield "ResearchFieldButtonIconCombat", layers(crosshair(c, c, 8), (disc(c, c, 2), RED, True))
    yield "ResearchFieldButtonIconNonCombat", layers(gear(c, c), (disc(c, c, 2.5), CYAN, True))
    yield "ResearchFieldButtonIconFleet", layers(ship(c, 10, 5), ship(9, 22, 5), ship(23, 22, 5))
    yield "ResearchFieldButtonIconArtifact", layers((star(c, c, 12, 5), CYAN, False), (disc(c, c, 2), PALE, True))
    yield "QuestStatusIconBombAnyPlanet", layers((planet(c, 21, 7), STEEL, True), arrow(c, 2, c, 12))
    yield "QuestStatusIconKillShips", layers(ship(c, c, 7), (crosshair(c, c, 10), RED, False))
    yield "QuestStatusIconKillCivilianStructures", layers(house(c, c), (crosshair(c, c, 11), RED, False))
    yield "QuestStatusIconKillTacticalStructures", layers(turret(c, c), (crosshair(c, c, 11), RED, False))
    yield "OrderInfoCardIconNone", layers(ring(c, c, 8))
    yield "OrderInfoCardIconAttack", layers(crosshair(c, c, 8), (disc(c, c, 2), RED, True))
    yield "OrderInfoCardIconMove", layers(arrow(6, c, 26, c), chevron(c, 24, 5))
    yield "OrderInfoCardIconAbility", layers((star(c, c, 12, 5), CYAN, True))
    yield "OrderInfoCardIconRetreat", layers(arrow(26, c, 6, c), (line(26, 8, 26, 24), AMBER, False))
    yield "InfoCardIconAutoCast", layers(ring(c, c, 9), (arrow(25, 12, 25, 19), CYAN, False), (star(c, c, 5, 2.2),
                                                                                               CYAN, True))
    yield "InfoCardIconCombinedPlanetIncome", layers((planet(12, 18, 7), STEEL, True), (coin(22, 12, 6), AMBER, False))
    yield "InfoCardIconFleetUpkeep", layers(ship(11, 18, 6), (coin(22, 12, 6), AMBER, False))
    yield "InfoCardIconCapitalShip", layers(capital(c, c))
    yield "InfoCardIconFrigate", layers(ship(c, c, 9))
    yield "InfoCardIconTradeShip", layers(box(8, 10, 24, 22), (coin(c, c, 4), AMBER, False))
    yield "InfoCardIconRefineryShip", layers(box(8, 10, 24, 22), (crystal(c, c, 5), VIOLET, True))
    for level in range(10):
        yield "MainViewIconOverlayCapitalShipLevel%d" % level, layers((pips(level), AMBER if level else PALE, True))
    yield "EmpireWindowFindIconOwnedColonyShips", layers(ship(c, 18, 7), (flag(24, 8), GREEN, False))
    yield "EmpireWindowFindIconOwnedScoutShips", layers(ship(c, 20, 6), (eye(c, 7), CYAN, False))
    yield "EmpireWindowFindIconOwnedCapitalShips", layers(capital(c, c))
    yield "EmpireWindowFindIconOwnedPlanetsWithResourceAsteroids", layers((planet(13, 17, 8), STEEL, True),
                                                                          (metal(25, 8, 4.5), PALE, True))
    yield "EmpireWindowFindIconOwnedPlanetsWithFactories", layers((planet(13, 19, 8), STEEL, True),
                                                                  (factory(22, 11), CYAN, False))
    yield "EmpireWindowFindIconOwnedPlanetsWithUpgrades", layers((planet(12, 19, 8), STEEL, True),
                                                                 (chevron(24, 9, 5), GREEN, False))
    yield "EmpireWindowFindIconOwnedPlanetsWithCivilianSlots", layers((planet(12, 19, 8), STEEL, True),
                                                                      (house(24, 10), PALE, False))
    yield "EmpireWindowFindIconPlanetsWithArtifacts", layers((planet(12, 19, 8), STEEL, True),
                                                             (star(24, 9, 6, 2.5), CYAN, True))
    yield "UserActionIconAttack", layers(crosshair(c, c, 8), (disc(c, c, 2), RED, True))
    yield "UserActionIconStop", layers((regular(c, c, 11, 8, math.pi / 8), RED, False), box(11, 11, 21, 21))
    yield "UserActionIconCreateFleet", opened(ship(c, 9, 4), ship(9, 21, 4), ship(21, 21, 4))
    yield "UserActionIconDisbandFleet", closed(ship(c, 9, 4), ship(6, 22, 4), ship(26, 14, 4))
    yield "UserActionIconRetreat", layers(arrow(26, c, 6, c), (line(26, 8, 26, 24), AMBER, False))
    yield "UserActionIconSetRallyPoint", layers((flag(c, c), AMBER, False))
    for page in (0, 1):
        module = [regular(c, c, 7, 4, math.pi / 4), (ring(c, c, 12), CYAN if page == 0 else AMBER, False)]
        yield "UserActionIconOpenModulePage%d" % page, opened(*module)
    for page in (0, 1):
        module = [regular(c, c, 7, 4, math.pi / 4), (ring(c, c, 12), CYAN if page == 0 else AMBER, False)]
        yield "UserActionIconCloseModulePage%d" % page, closed(*module)
    yield "UserActionIconOpenPlanetCapitalShipManagement", opened(capital(c, c))
    yield "UserActionIconClosePlanetCapitalShipManagement", closed(capital(c, c))
    pages = {0: ship(c, c, 9), 1: union(ship(11, c, 6), ship(21, c, 6))}
    for page in (0, 1):
        yield "UserActionIconOpenPlanetFrigateManagement%d" % page, opened(pages[page])
    for page in (0, 1):
        yield "UserActionIconClosePlanetFrigateManagement%d" % page, closed(pages[page])
    squad = union(ship(c, 9, 3.5), ship(10, 19, 3.5), ship(22, 19, 3.5))
    yield "UserActionIconOpenSquadManagement", opened(squad)
    yield "UserActionIconCloseSquadManagement", closed(squad)
    yield "UserActionIconOpenShipAbilityManagement", opened((star(c, c, 11, 4.5), CYAN, True))
    yield "UserActionIconCloseShipAbilityManagement", closed((star(c, c, 11, 4.5), CYAN, True))
    tactics = union(crosshair(c, c, 6), ring(c, c, 12))
    yield "UserActionIconOpenShipTacticsManagement", opened(tactics)
    yield "UserActionIconCloseShipTacticsManagement", closed(tactics)
    yield "UserActionIconPurchaseCapitalShipLevel", layers(capital(c, 19), (chevron(c, 5, 6), AMBER, False))
    upgrade = [(planet(c, 19, 9), STEEL, True), (chevron(c, 6, 6), GREEN, False)]
    yield "UserActionIconOpenPlanetUpgradeManagement", opened(*upgrade)
    yield "UserActionIconClosePlanetUpgradeManagement", closed(*upgrade)
    yield "UserActionIconUpgradePlanetPopulation", layers(house(11, 19), (house(22, 14), CYAN, False))
    yield "UserActionIconUpdatePlanetInfrastructure", layers(gear(c, c), (line(4, 28, 28, 28), CYAN, False))
    yield "UserActionIconUpgradePlanetArtifactLevel", layers((star(c, 18, 10, 4), CYAN, True), (chevron(c, 4, 5),
                                                                                                 GREEN, False))
    yield "UserActionIconUpgradePlanetHome", layers(house(c, 18), (star(c, 17, 4, 1.8), AMBER, True))
    yield "UserActionIconUpgradePlanetCivilianModules", layers(house(c, 18), (chevron(c, 4, 5), GREEN, False))
    yield "UserActionIconUpgradePlanetTacticalModules", layers(turret(c, 18), (chevron(c, 4, 5), GREEN, False))
    yield "UserActionIconBuildResourceAsteroidExtractor", layers((regular(c, 19, 8, 7, 0.3), STEEL, True),
                                                                 arrow(c, 2, c, 11))
    yield "UserActionIconPing", layers((disc(c, c, 2.5), CYAN, True), ring(c, c, 7), ring(c, c, 12))
    yield "UserActionIconPingAllyAttack", layers((disc(c, c, 2.5), RED, True), (ring(c, c, 7), RED, False),
                                                 crosshair(c, c, 12))
    yield "UserActionIconPingAllyDefend", layers((polygon((9, 6), (23, 6), (23, 15), (c, 27), (9, 15)), CYAN, True))
    yield "UserActionIconPingAllyStop", layers((regular(c, c, 11, 8, math.pi / 8), RED, False), ring(c, c, 4))
    yield "UserActionIconToggleZoomToCursor", layers(ring(13, 13, 7), line(18, 18, 26, 26), plus(13, 13, 3))
    yield "UserActionIconToggleScuttle", layers(ship(c, c, 8), (cross(c, c, 11), RED, False))
    yield "UserActionIconOpenRenameWindow", layers(box(5, 11, 27, 21), (line(10, 14, 10, 18), CYAN, False))
    yield "UserActionIconChangeAutoAttackRange", layers(crosshair(c, c, 6), (ring(c, c, 12), CYAN, False))
    yield "UserActionIconChangeCohesionRange", layers(ship(c, c, 4), (ring(c, c, 8), CYAN, False), ring(c, c, 13))
    yield "UserActionIconOpenEscapeMenuScreen", layers(line(8, 10, 24, 10), line(8, c, 24, c), line(8, 22, 24, 22))
    yield "UserActionIconOpenNPCScreen", layers((union(polygon((4, 12), (28, 12), (24, 20), (8, 20)),
                                                       line(c, 4, c, 12)), AMBER, False))
    yield "UserActionIconOpenResearchScreen", layers(union(box(12, 4, 20, 12), polygon((12, 12), (20, 12), (27, 27),
                                                                                        (5, 27))))
    yield "UserActionIconOpenPlayerScreen", layers(disc(c, 10, 5), polygon((6, 28), (8, 19), (24, 19), (26, 28)))
    yield "UserActionIconToggleEmpireWindowStacked", layers(box(7, 6, 25, 11), box(7, 14, 25, 19), box(7, 22, 25, 27))
    yield "UserActionIconToggleIsAutoPlaceModuleActive", layers(regular(c, c, 7, 4, math.pi / 4),
                                                                (arrow(25, 5, 25, 13), CYAN, False),
                                                                (ring(c, c, 12), CYAN, False))


FLEET_ICONS = 10


def fleet_icons():
    """A formation over a row of dots, one dot more for each of the race's fleet icons, so that fleets tell apart."""
    for index in range(FLEET_ICONS):
        dots = union(*[disc(16 + 2.9 * (i - index / 2), 28.5, 1.2) for i in range(index + 1)])
        yield "FleetIcon%d" % index, layers(ship(16, 7, 4), ship(9, 18, 4), ship(23, 18, 4), (dots, AMBER, True))


# --- The panels of each race -------------------------------------------------------------------------------------------


def glass(width, height, accent, tint, edge, radius, fill_alpha, inner=None):
    """A rounded pane: `edge` pixels of accent round a dark fill of the race's tint, brighter at the top."""

    def shade(x, y):
        across = abs(x - width / 2) - width / 2 + radius
        down = abs(y - height / 2) - height / 2 + radius
        depth = radius - math.hypot(max(across, 0.0), max(down, 0.0)) - min(max(across, down), 0.0)
        inside = clamp(depth + 0.5)
        rim = 1.0 - smooth(depth, edge - 0.5, edge + 0.5)
        sheen = 0.25 * (1.0 - y / height)
        fill = tuple(t + (a - t) * sheen * 0.4 for t, a in zip(tint, accent))
        colour = tuple(f + (a - f) * rim for f, a in zip(fill, accent))
        alpha = inside * (fill_alpha + (1.0 - fill_alpha) * rim)
        if inner is not None:
            alpha *= inner(x, y, depth)
        return colour, alpha

    return [(*colour, alpha) for colour, alpha in (shade(x + 0.5, y + 0.5) for y in range(height) for x in range(width))]


def frame_only(x, y, depth):
    return 1.0 - smooth(depth, 2.0, 3.0)


def fog(size, tint):
    def shade(x, y):
        d = math.hypot(x - size / 2, y - size / 2) / (size / 2)
        return tint, 0.75 * (1.0 - smooth(d, 0.5, 1.0))

    return [(*colour, alpha) for colour, alpha in (shade(x + 0.5, y + 0.5) for y in range(size) for x in range(size))]


def unknown_planet(size):
    def shade(x, y):
        dx, dy = (x - size / 2) / (size * 0.42), (y - size / 2) / (size * 0.42)
        d = math.hypot(dx, dy)
        if d > 1.0:
            return (0.0, 0.0, 0.0), 0.0
        light = clamp(0.35 + 0.65 * math.sqrt(max(0.0, 1.0 - d * d)) * (0.6 - 0.4 * dx - 0.3 * dy))
        band = 0.08 * math.sin(dy * 9.0 + dx * 2.0)
        grey = clamp(light + band)
        return (grey * 0.62, grey * 0.7, grey * 0.82), clamp((1.0 - d) * size * 0.4)

    return [(*colour, alpha) for colour, alpha in (shade(x + 0.5, y + 0.5) for y in range(size) for x in range(size))]


# name, place in the atlas, size, stretch margins (left, right, top, bottom) and content margins, painter.
def panels(accent, tint):
    dark = tuple(t * 0.6 for t in tint)
    yield "Bandbox", (0, 0), (32, 32), (3, 3, 3, 3), (0, 0, 0, 0), glass(32, 32, accent, accent, 1.5, 2, 0.12)
    yield "FogOfWar", (32, 0), (64, 64), None, None, fog(64, dark)
    yield "ActionGridSlotBackdrop", (96, 0), (48, 48), (6, 6, 6, 6), (4, 4, 4, 4), glass(48, 48, accent, tint, 1.5, 5,
                                                                                          0.85)
    yield "BottomWindowBackdrop", (0, 64), (64, 64), (12, 12, 12, 12), (8, 8, 8, 8), glass(64, 64, accent, tint, 2, 8,
                                                                                            0.88)
    yield "BottomWindowOverlay", (64, 64), (64, 64), (12, 12, 12, 12), (8, 8, 8, 8), glass(
        64, 64, accent, tint, 2, 8, 0.0, frame_only)
    yield "TopWindowBackdrop", (0, 128), (64, 32), (12, 12, 8, 8), (8, 8, 4, 4), glass(64, 32, accent, tint, 1.5, 6,
                                                                                        0.88)
    yield "TopWindowOverlay", (64, 128), (64, 32), (12, 12, 8, 8), (8, 8, 4, 4), glass(64, 32, accent, tint, 1.5, 6,
                                                                                       0.0, frame_only)
    yield "InfoCardAttachedToBottomBackdrop", (0, 160), (64, 64), (10, 10, 10, 10), (8, 8, 8, 8), glass(
        64, 64, accent, tint, 1.5, 6, 0.92)
    yield "InfoCardAttachedToScreenEdgeBackdrop", (64, 160), (64, 64), (10, 10, 10, 10), (8, 8, 8, 8), glass(
        64, 64, accent, dark, 1.5, 6, 0.92)
    yield "UnknownPlanetPicture", (128, 128), (128, 128), None, None, unknown_planet(128)


# --- The animations --------------------------------------------------------------------------------------------------

ANIMATION_FRAMES = 8
ANIMATIONS = ["BottomWindowCoinDrop", "ResearchButtonOverlay", "OpenNPCWindowButtonOverlay",
              "OpenPlayersWindowButtonOverlay", "ResearchSubjectButtonTopOfQueueOverlay",
              "ResearchSubjectButtonRequiredAsPrerequisiteOverlay", "AutoCastEnabledOverlay",
              "ActionInProgressOverlay", "PirateRaidWarning", "TabWindowActiveButtonIndicator",
              "PirateTabButtonAttentionIndicator", "PlayerTabButtonAttentionIndicator", "PlayerSetupReadyToStartTrue",
              "PlayerSetupReadyToStartFalse"]


def animation_frame(name, frame):
    """One frame of 32 by 32 pixels; each animation loops over its eight frames."""
    phase = frame / ANIMATION_FRAMES
    angle = 2 * math.pi * phase
    if name == "BottomWindowCoinDrop":
        return layers((coin(16, 6 + 20 * phase, 5), AMBER, False))
    if name in ("AutoCastEnabledOverlay", "ActionInProgressOverlay"):
        # A bright arc that runs round the slot's edge.
        tint = CYAN if name == "AutoCastEnabledOverlay" else AMBER
        head = (16 + 13 * math.cos(angle), 16 + 13 * math.sin(angle))
        tail = (16 + 13 * math.cos(angle - 0.9), 16 + 13 * math.sin(angle - 0.9))
        return [(ring(16, 16, 13.5), tint, False) if name == "AutoCastEnabledOverlay" and frame % 2 else
                (line(*tail, *head), tint, False), (disc(*head, 2.2), PALE, True)]
    if name == "PlayerSetupReadyToStartFalse":
        return layers((ring(16, 16, 9), RED, False))
    if name == "PlayerSetupReadyToStartTrue":
        return layers((ring(16, 16, 9), GREEN, False), (disc(16, 16, 3 + 3 * abs(math.sin(angle / 2))), GREEN, True))
    # A ring that swells from the button's centre to its edge and fades: the button asks to be pressed.
    tint = RED if "Pirate" in name else AMBER if "Attention" in name else CYAN
    return [(ring(16, 16, 4 + 10 * phase), tint, False)]


def fade_ring(pixels, frame):
    fade = 1.0 - 0.7 * frame / ANIMATION_FRAMES
    return [(r, g, b, a * fade) for r, g, b, a in pixels]


def write_animations():
    width, height = CELL * ANIMATION_FRAMES, CELL * len(ANIMATIONS)
    atlas = [(0.0, 0.0, 0.0, 0.0)] * (width * height)
    f = TextFile()
    for row, name in enumerate(ANIMATIONS):
        for frame in range(ANIMATION_FRAMES):
            pixels = render(animation_frame(name, frame), CELL)
            if name.endswith("Overlay") or "Indicator" in name or name == "PirateRaidWarning":
                pixels = fade_ring(pixels, frame)
            blit(atlas, width, pixels, (frame * CELL, row * CELL), (CELL, CELL))
        with f.record("animation-" + name):
            f.values([("numFrames", ANIMATION_FRAMES), ("textureName", "Animations")])
            f.lines.append("\t" * f.depth + "startTopLeft [ 0 , %d ]" % (row * CELL))
            f.values([("width", CELL), ("height", CELL), ("numPerRow", ANIMATION_FRAMES),
                      ("horizontalStride", CELL), ("verticalStride", CELL), ("framesPerSecond", 12)])
    f.save(data_path("Window", "BrushAnimation.brushanimations"))
    write_dds(data_path("Textures", "Animations.dds"), width, height, atlas, with_alpha=True, mipmaps=False)


# --- The underlays of entity icons ---------------------------------------------------------------------------------

UNDERLAY = 32


def rounded_box(inset, radius):
    """Distance to a square of rounded corners `inset` pixels inside the cell; below 0 inside."""
    half = UNDERLAY / 2 - inset

    def distance(x, y):
        across = abs(x - UNDERLAY / 2) - half + radius
        down = abs(y - UNDERLAY / 2) - half + radius
        return math.hypot(max(across, 0.0), max(down, 0.0)) + min(max(across, down), 0.0) - radius

    return distance


def corners(inset, arm):
    """The four corners of a square, each two arms `arm` pixels long."""
    low, high = inset, UNDERLAY - inset
    return union(*(line(cx, cy, cx + dx * arm, cy) for cx, cy, dx, _ in
                   ((low, low, 1, 1), (high, low, -1, 1), (low, high, 1, -1), (high, high, -1, -1))),
                 *(line(cx, cy, cx, cy + dy * arm) for cx, cy, _, dy in
                   ((low, low, 1, 1), (high, low, -1, 1), (low, high, 1, -1), (high, high, -1, -1))))


def stroked(distance, tint, width, alpha=1.0):
    """A line of `width` pixels along the shape's edge, with no outline: frames sit over the icon's own."""

    def shade(x, y):
        return tint, alpha * (1.0 - smooth(abs(distance(x, y)) - width / 2, -0.5, 0.5))

    return shaded(shade)


def filled(distance, tint, alpha, softness):
    """The inside of the shape at `alpha`, fading out over `softness` pixels at its edge."""

    def shade(x, y):
        return tint, alpha * (1.0 - smooth(distance(x, y), -softness, 0.5))

    return shaded(shade)


def shaded(shade):
    return [(*colour, a) for colour, a in (shade(x + 0.5, y + 0.5) for y in range(UNDERLAY) for x in range(UNDERLAY))]


def over(top, bottom):
    """The pixels of `top` laid over those of `bottom`."""
    pixels = []
    for (tr, tg, tb, ta), (br, bg, bb, ba) in zip(top, bottom):
        alpha = ta + ba * (1.0 - ta)
        if alpha <= 0.0:
            pixels.append((0.0, 0.0, 0.0, 0.0))
            continue
        mix = lambda t, b: (t * ta + b * ba * (1.0 - ta)) / alpha
        pixels.append((mix(tr, br), mix(tg, bg), mix(tb, bb), alpha))
    return pixels


def icon_underlays():
    """name, pixels, whether the brush keeps its edges when it stretches. Frames show what the cursor is over (pale),
    the entity that the HUD shows in detail (bright and thick) and the rest of the selection (thin); fills lie under
    the selected icons; the busy underlays are white, for the blinking colour to tint. A few badges of the bottom bar
    follow, and the icons of its panel of figures."""
    square, circle = rounded_box(1.5, 4.0), ring(16, 16, 14.5)
    # The arms end inside the corners that a stretched brush keeps, so that a wide strip shows four brackets and no
    # lines between them.
    brackets = corners(2.0, 4.5)
    states = (("CursorOver", PALE, 1.2), ("SubSelected", CYAN, 2.2), ("Selected", CYAN, 1.2))
    for state, tint, width in states:
        alpha = 0.7 if state == "Selected" else 1.0
        yield "HUDIconFrame" + state, stroked(square, tint, width, alpha), True
        yield "MainViewIconFrame" + state, stroked(brackets, tint, width, alpha), True
        yield "MainViewStarIconFrame" + state, stroked(circle, tint, width, alpha), False
    # Over the galaxy a fill lies under a whole planet's emblem strip as well as under a ship's icon: faint enough
    # that what it covers stays in sight.
    for state, alpha, main_view_alpha in (("SubSelected", 0.45, 0.2), ("Selected", 0.25, 0.1)):
        yield "HUDIconFill" + state, filled(rounded_box(1.0, 4.0), CYAN, alpha, 1.0), True
        yield "MainViewIconFill" + state, filled(rounded_box(2.0, 5.0), CYAN, main_view_alpha, 4.0), True
        yield "MainViewStarIconFill" + state, filled(disc(16, 16, 15.0), CYAN, main_view_alpha, 6.0), False
    yield "HUDIconBusy", filled(rounded_box(1.0, 4.0), (1.0, 1.0, 1.0), 0.6, 1.0), True
    yield "MainViewIconBusy", filled(rounded_box(2.0, 5.0), (1.0, 1.0, 1.0), 0.6, 4.0), True
    yield "MainViewPlanetIconBusy", filled(disc(16, 16, 15.0), (1.0, 1.0, 1.0), 0.6, 5.0), False
    # The badge over a passive ability's slot, and the "off" faces of the bottom bar's switches.
    yield "HUDIconPassiveAbility", render([(ring(25, 7, 4.0), PALE, False), (disc(25, 7, 1.5), CYAN, True)],
                                          UNDERLAY), False
    yield "HUDIconToggleScuttleActive", render([(cross(16, 16, 9), RED, False), (ring(16, 16, 12), AMBER, False)],
                                               UNDERLAY), False
    yield "HUDIconAutoPlaceModuleOff", render(layers(house(16, 16), (line(6, 26, 26, 6), RED, False)), UNDERLAY), False
    # The badges in an icon's top right corner: a home, an artifact, an extractor's resource, what a capital ship or
    # carrier has left to spend, how full a stack is, and a fleet's leader.
    for name, shapes in icon_badges():
        yield "HUDIconBadge" + name, render(shapes, UNDERLAY), False
    # The icons of the bottom bar's panel of figures, each standing for a figure or a ranking.
    for name, shapes in panel_icons():
        yield "BottomBarInfo" + name, render(shapes, UNDERLAY), False
    # The pip clouds: one white pip of the empire window, which the owner's colour tints, and the dark strip behind a
    # cloud's segments in the galaxy view, pale while the cursor is on it. The strip is only 8 pixels high, so it keeps
    # corners of 4.
    yield "PipCloudPip", filled(rounded_box(0.0, 2.0), (1.0, 1.0, 1.0), 1.0, 0.5), False
    for state, edge_alpha in (("", 0.55), ("CursorOver", 1.0)):
        strip = over(stroked(rounded_box(1.0, 3.0), PALE if state else CYAN, 1.2, edge_alpha),
                     filled(rounded_box(1.0, 3.0), rgb("06121e"), 0.75, 0.5))
        yield "PipCloudBackdrop" + state, strip, (4, 4, 4, 4)


def panel_icons():
    """(name, layers) of each icon of the bottom bar's panel: hull, shields and antimatter, a planet's allegiance,
    exploration and health, and the three rankings."""
    c = 16
    yield "Hull", [(capital(c, c), STEEL, True), (capital(c, c), PALE, False)]
    yield "Shield", [(polygon((6, 5), (26, 5), (26, 15), (c, 28), (6, 15)), CYAN, False)]
    yield "AntiMatter", [(disc(c, c, 4.0), VIOLET, True), (ring(c, c, 10), CYAN, False)]
    yield "Allegiance", layers(flag(c, c))
    yield "Bonus", [(eye(c, c), PALE, False), (disc(c, c, 3.0), AMBER, True)]
    yield "Health", [(plus(c, c, 9), GREEN, False), (ring(c, c, 13), PALE, False)]
    yield "RankingMilitary", [(crosshair(c, c, 8), RED, False)]
    yield "RankingCivilian", [(house(c, c), PALE, False), (star(c, c + 2, 4, 2), AMBER, True)]
    yield "RankingEconomy", [(coin(c, c, 10), AMBER, False)]


def icon_badges():
    """(name, layers) of each badge, drawn small at (25, 7) so that the icon beneath stays in sight."""
    x, y = 25, 7
    dots = lambda count: [(disc(x - 4 + 4 * index, y, 1.6), CYAN, True) for index in range(count)]
    yield "HomePlanet", [(polygon((x - 5, y + 5), (x - 5, y), (x, y - 5), (x + 5, y), (x + 5, y + 5)), GREEN, True)]
    yield "ArtifactPlanet", [(crystal(x, y + 16, 5), AMBER, True)]
    yield "ResourceMetal", [(metal(x, y, 5), STEEL, True)]
    yield "ResourceCrystal", [(crystal(x, y, 6), VIOLET, True)]
    yield "UnspentPointsAndSquads", [(plus(x, y, 4), AMBER, False), (chevron(x, y + 9, 4), CYAN, False)]
    yield "UnspentPoints", [(plus(x, y, 4), AMBER, False)]
    yield "UnassignedSquads", [(chevron(x, y, 4), CYAN, False)]
    yield "PartiallyStacked", dots(1)
    yield "AlmostFullyStacked", dots(2)
    yield "FullyStacked", dots(3)
    yield "FleetLeader", [(star(x, y, 6, 2.5), AMBER, True)]


def write_icon_underlays():
    underlays = list(icon_underlays())
    columns = 8
    width, height = columns * UNDERLAY, -(-len(underlays) // columns) * UNDERLAY
    atlas = [(0.0, 0.0, 0.0, 0.0)] * (width * height)
    f = TextFile()
    f.value("onlyLoadOnDemand", False)
    f.value("brushCount", len(underlays))
    for index, (name, pixels, keeps_edges) in enumerate(underlays):
        place = (index % columns * UNDERLAY, index // columns * UNDERLAY)
        blit(atlas, width, pixels, place, (UNDERLAY, UNDERLAY))
        margins = keeps_edges if isinstance(keeps_edges, tuple) else (8, 8, 8, 8) if keeps_edges else None
        write_brush(f, name, "HUDIconUnderlays", place, (UNDERLAY, UNDERLAY), margins, (0, 0, 0, 0))
    f.save(data_path("Window", "HUDIcon.brushes"))
    write_dds(data_path("Textures", "HUDIconUnderlays.dds"), width, height, atlas, with_alpha=True, mipmaps=False)


# --- Pip clouds ----------------------------------------------------------------------------------------------------

# The segments of a cloud in the galaxy view, as data/Window/PipCloudBrush.brushlayout cuts them from the texture
# PipClouds: a row of square cells, each a white pip inside a clear pixel, tinted by the share of its owner.
PIP_SEGMENT = 8
PIP_SEGMENTS = 4

# Each cloud's strip of segments in the galaxy view, relative to the centre of its planet's or star's icon: the
# friendly ships' right under the icon, the enemy ships' below them, the modules' last, so that no strip covers another.
PIP_CLOUD_ROWS = {"FriendlyShips": 12, "EnemyShips": 22, "Modules": 32, "Planets": 42}


def write_pip_clouds():
    width = PIP_SEGMENT * PIP_SEGMENTS
    segment = lambda x, y: max(abs(x % PIP_SEGMENT - PIP_SEGMENT / 2), abs(y - PIP_SEGMENT / 2)) - (PIP_SEGMENT / 2 - 1)
    pixels = [(1.0, 1.0, 1.0, 1.0 - smooth(segment(x + 0.5, y + 0.5), -0.5, 0.5))
              for y in range(PIP_SEGMENT) for x in range(width)]
    write_dds(data_path("Textures", "PipClouds.dds"), width, PIP_SEGMENT, pixels, with_alpha=True, mipmaps=False)
    # The segments sit side by side inside the strip's border of one pixel.
    f = TextFile()
    for kind in ("Modules", "FriendlyShips", "EnemyShips"):
        with f.record("pipCloud(%s)" % kind):
            f.value("segmentCount", PIP_SEGMENTS)
            with f.record("segmentLayout"):
                f.value("textureName", "PipClouds")
                f.lines.append("\t" * f.depth + "startTopLeft [ 0 , 0 ]")
                f.values((("width", PIP_SEGMENT), ("height", PIP_SEGMENT), ("rowItemCount", PIP_SEGMENTS),
                          ("horizontalStride", PIP_SEGMENT), ("verticalStride", PIP_SEGMENT)))
            for index in range(PIP_SEGMENTS):
                f.lines.append("\t" * f.depth + "segmentOffset [ %d , 1 ]" % (1 + index * PIP_SEGMENT))
    f.save(data_path("Window", "PipCloudBrush.brushlayout"))
    strip = (width + 2, PIP_SEGMENT + 2)
    for kind, top in PIP_CLOUD_ROWS.items():
        path = data_path("GameInfo", "PipCloud%s.entity" % kind)
        text = open(path, encoding="utf-8").read()
        for label, value in (("empireWindowPipIcon", '"PipCloudPip"'), ("mainViewOverlay", '"PipCloudBackdrop"'),
                             ("mainViewOverlayUnderCursor", '"PipCloudBackdropCursorOver"'),
                             ("mainViewIconAreaOffsetFromCenter",
                              "[ %d , %d , %d , %d ]" % (-(strip[0] // 2), top, strip[0], strip[1]))):
            text, count = re.subn(r"(?m)^%s .*$" % label, "%s %s" % (label, value), text)
            assert count == 1, (kind, label)
        with open(path, "w", encoding="utf-8", newline="") as out:
            out.write(text)


# --- Writing -------------------------------------------------------------------------------------------------------


def blit(atlas, atlas_width, pixels, place, size):
    x0, y0 = place
    width, height = size
    for y in range(height):
        row = (y0 + y) * atlas_width + x0
        atlas[row:row + width] = pixels[y * width:(y + 1) * width]


def write_brush(f, name, texture, place, size, stretch=None, content=None):
    with f.record("brush"):
        f.value("name", name)
        if stretch:
            f.value("content", "Margins")
            for label, margins in (("stretchMargins", stretch), ("contentMargins", content)):
                with f.record(label):
                    f.values(zip(("left", "right", "top", "bottom"), margins))
        else:
            f.value("content", "Simple")
        f.value("fileName", texture)
        f.lines.append("\t" * f.depth + "pixelBox [ %d , %d , %d , %d ]" % (*place, *size))


def write_brush_set(name, brushes):
    """The brushes, each (name, texture, place, size, stretch, content), as the set data/Window/<name>.brushes."""
    f = TextFile()
    f.value("onlyLoadOnDemand", False)
    f.value("brushCount", len(brushes))
    for brush in brushes:
        write_brush(f, *brush)
    f.save(data_path("Window", name + ".brushes"))


def write_skin():
    brushes = []  # (name, texture, place, size, stretch, content)
    shared = list(icons()) + list(fleet_icons())
    width, height = ICON_COLUMNS * CELL, -(-len(shared) // ICON_COLUMNS) * CELL
    icon_atlas = [(0.0, 0.0, 0.0, 0.0)] * (width * height)
    icon_names = []
    for index, (name, shapes) in enumerate(shared):
        place = (index % ICON_COLUMNS * CELL, index // ICON_COLUMNS * CELL)
        blit(icon_atlas, width, render(shapes, CELL), place, (CELL, CELL))
        brushes.append(("HUD" + name, "HUDIcons", place, (CELL, CELL), None, None))
        icon_names.append(name)
    write_dds(data_path("Textures", "HUDIcons.dds"), width, height, icon_atlas, with_alpha=True, mipmaps=False)

    skins = {}
    for race, (accent, tint) in RACES.items():
        atlas = [(0.0, 0.0, 0.0, 0.0)] * (PANEL_ATLAS * PANEL_ATLAS)
        texture = "HUDSkin-" + race
        names = {name: "HUD" + name for name in icon_names}
        for name, place, size, stretch, content, pixels in panels(accent, tint):
            blit(atlas, PANEL_ATLAS, pixels, place, size)
            brushes.append(("HUD%s%s" % (race, name), texture, place, size, stretch, content))
            names[name] = "HUD%s%s" % (race, name)
        write_dds(data_path("Textures", texture + ".dds"), PANEL_ATLAS, PANEL_ATLAS, atlas, with_alpha=True,
                  mipmaps=False)
        skins[race] = names

    write_brush_set("HUDSkin", brushes)
    return skins


def name_skin_in_definition(race, names):
    """Rewrites the brush of each name in the race's skin, keeping the rest of its definition as it stands."""
    path = data_path("GameInfo", "Player%s.entity" % race)
    text = open(path, encoding="utf-8").read()
    start = text.index("\nhudSkinData\n")
    end = text.index("\nresearchScreenData\n", start)
    block = text[start:end]
    fleets = "".join('\n\tfleetIcon "HUDFleetIcon%d"' % index for index in range(FLEET_ICONS))
    block = re.sub(r"\n\tfleetIconCount \d+(\n\tfleetIcon \"[^\"]*\")*", "\n\tfleetIconCount %d" % FLEET_ICONS + fleets,
                   block)
    for name, brush in names.items():
        if name.startswith("FleetIcon"):
            continue
        block, count = re.subn(r"(\n\t%s) \"[^\"]*\"" % name, r'\1 "%s"' % brush, block)
        assert count == 1, (race, name)
    with open(path, "w", encoding="utf-8", newline="") as out:
        out.write(text[:start] + block + text[end:])


def main():
    skins = write_skin()
    for race, names in skins.items():
        name_skin_in_definition(race, names)
    write_animations()
    write_icon_underlays()
    write_pip_clouds()


if __name__ == "__main__":
    main()
