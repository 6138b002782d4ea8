#!/usr/bin/env python3
"""Writes the pictures of the entities: the icons that the galaxy view shows where a body or a ship is too far for its
mesh, and the pictures of the interface's panels and grid. They are drawn once for each kind of entity, in the style of
the HUD's icons, into data/Textures/EntityIcons with their brushes in data/Window/EntityIcons.brushes, and each entity
definition in data/GameInfo/ that has no picture of its own is given the one of its kind.

Ships, modules and squads are drawn pale, so that the colour the view lays over them shows; stars glow, and planets
carry the colours of their surface. Each research subject has a picture of its own, the same for every race: what it
improves drawn pale, marked in the colour of its field (combat red, non-combat green, fleet cyan, artifacts gold).
"""

import math
import os
import re

from artlib import TextFile, data_path, rgb, write_dds
from cursors import AMBER, CYAN, GREEN, PALE, RED, disc, line, polygon, render, ring, star, union
from hudskin import (CELL, STEEL, VIOLET, arrow, blit, box, capital, chevron, coin, crosshair, crystal, factory, gear,
                     house, metal, plus, regular, ship, turret, write_brush)

COLUMNS = 8
GOLD = rgb("ffd27a")
SAND = rgb("e0b070")
ICE = rgb("bfe8ff")
LAVA = rgb("ff7a4a")
LEAF = rgb("7fd68a")
WATER = rgb("5aa8ff")
ROCK = rgb("9a8e84")


def planet_icon(surface, band):
    c = 16
    return [(disc(c, c, 10), surface, True), (line(7, 19, 25, 13), band, False), (ring(c, c, 10), PALE, False)]


def atom(cx, cy):
    return union(ring(cx, cy, 3), *(ring_ellipse(cx, cy, 11, 4, turn) for turn in (0.0, math.pi / 3, -math.pi / 3)))


def ring_ellipse(cx, cy, a, b, turn):
    cos, sin = math.cos(turn), math.sin(turn)

    def distance(x, y):
        dx, dy = x - cx, y - cy
        u, v = dx * cos + dy * sin, -dx * sin + dy * cos
        return abs(math.hypot(u / a, v / b) - 1.0) * min(a, b)

    return distance


def burst(cx, cy):
    return union(*(line(cx + 4 * math.cos(k * math.pi / 4), cy + 4 * math.sin(k * math.pi / 4),
                        cx + (11 if k % 2 == 0 else 7) * math.cos(k * math.pi / 4),
                        cy + (11 if k % 2 == 0 else 7) * math.sin(k * math.pi / 4)) for k in range(8)))


def shield(cx, cy, size):
    return polygon((cx - size, cy - size * 0.8), (cx, cy - size * 1.1), (cx + size, cy - size * 0.8),
                   (cx + size * 0.8, cy + size * 0.3), (cx, cy + size * 1.1), (cx - size * 0.8, cy + size * 0.3))


def shell(cx, cy, length):
    """A round lying along y, its nose up."""
    return polygon((cx, cy - length), (cx + 2.5, cy - length + 4), (cx + 2.5, cy + length),
                   (cx - 2.5, cy + length), (cx - 2.5, cy - length + 4))


def drop(cx, cy, size):
    return union(disc(cx, cy + size * 0.35, size * 0.65), polygon((cx, cy - size), (cx + size * 0.6, cy + size * 0.2),
                                                                  (cx - size * 0.6, cy + size * 0.2)))


def stack(cx, cy):
    return union(box(cx - 9, cy + 2, cx + 1, cy + 10), box(cx + 2, cy + 2, cx + 11, cy + 10),
                 box(cx - 4, cy - 8, cx + 6, cy + 0))


def grid(cx, cy, half):
    lines = []
    for k in (-1, 0, 1):
        lines += [line(cx + k * half * 0.6, cy - half, cx + k * half * 0.6, cy + half),
                  line(cx - half, cy + k * half * 0.6, cx + half, cy + k * half * 0.6)]
    return union(*lines)


def compass(cx, cy, size):
    return polygon((cx, cy - size), (cx + 2.5, cy - 2.5), (cx + size, cy), (cx + 2.5, cy + 2.5), (cx, cy + size),
                   (cx - 2.5, cy + 2.5), (cx - size, cy), (cx - 2.5, cy - 2.5))


def research_icons():
    """(topic, layers) of each subject's picture: what it improves, and a mark of its field's colour."""
    c = 16
    # Combat: weapons, shields, hulls and armour, and the bombing of planets.
    yield "CombatWeapons", [(burst(c, c), PALE, False), (disc(c, c, 3), RED, True)]
    yield "CombatHeavyWeapons", [(turret(c, c + 1), PALE, False), (disc(24, 8, 3), RED, True)]
    yield "CombatMassDrivers", [(union(line(7, 6, 7, 26), line(25, 6, 25, 26)), PALE, False),
                                (shell(c, c, 9), RED, True)]
    yield "CombatWarheads", [(shell(c, c + 2, 11), PALE, True), (polygon((c, 3), (c + 3, 9), (c - 3, 9)), RED, True)]
    yield "CombatPenetrators", [(box(19, 5, 23, 27), PALE, True), (arrow(4, c, 27, c, 6), RED, False)]
    yield "CombatTargeting", [(crosshair(c, c, 9), PALE, False), (disc(c, c, 2.5), RED, True)]
    yield "CombatFireControl", [(crosshair(c, c, 9), PALE, False), (union(line(c, c, 24, 8), disc(24, 8, 2.5)), RED,
                                                                   False)]
    yield "CombatShields", [(shield(c, c, 10), PALE, False), (shield(c, c, 4), RED, True)]
    yield "CombatShieldRecharge", [(shield(c, c, 10), PALE, False), (plus(c, c, 4), RED, False)]
    yield "CombatShieldMitigation", [(shield(c, c, 10), PALE, False), (line(9, 22, 23, 8), RED, False)]
    yield "CombatArmor", [(regular(c, c, 10, 6, math.pi / 6), PALE, True), (regular(c, c, 4, 6, math.pi / 6), RED, True)]
    yield "CombatAdvancedArmor", [(regular(c, c, 11, 6, math.pi / 6), PALE, False),
                                  (regular(c, c, 6.5, 6, math.pi / 6), RED, True)]
    yield "CombatHullReinforcement", [(ship(c, c, 10), PALE, True), (line(8, 24, 24, 24), RED, False)]
    yield "CombatHeavyBombardment", [(disc(c, 22, 8), PALE, True), (union(chevron(9, 7, 3), chevron(23, 7, 3),
                                                                          chevron(c, 9, 3)), RED, False)]
    yield "CombatSiege", [(disc(c, c, 9), PALE, True), (crosshair(c, c, 5), RED, False)]
    # Non-combat: the economy, the planets and the building on them.
    yield "NonCombatAcademy", [(house(c, c + 2), PALE, False), (star(c, 17, 5, 2), GREEN, True)]
    yield "NonCombatAdvancedAcademy", [(house(c, c + 2), PALE, True), (star(c, 6, 5, 2), GREEN, True)]
    yield "NonCombatBiosciences", [(drop(c, c, 11), PALE, True), (plus(c, 19, 3.5), GREEN, False)]
    yield "NonCombatColonization", [(disc(13, 18, 9), PALE, True), (plus(24, 8, 4.5), GREEN, False)]
    yield "NonCombatConstruction", [(gear(c, c), PALE, False), (disc(c, c, 3), GREEN, True)]
    yield "NonCombatCulture", [(union(ring(c, c, 6), ring(c, c, 11)), PALE, False), (disc(c, c, 2.5), GREEN, True)]
    yield "NonCombatEconomy", [(coin(c, c, 10), PALE, False), (disc(c, c - 9.5, 2.2), GREEN, True)]
    yield "NonCombatFortification", [(turret(c, c - 3), PALE, False), (box(5, 24, 27, 28), GREEN, True)]
    yield "NonCombatHabitation", [(house(c, c + 1), PALE, True), (box(13, 16, 19, 24), GREEN, True)]
    yield "NonCombatHyperspace", [(ring_ellipse(c, c, 12, 5, -0.4), PALE, False), (star(c, c, 6, 2.5), GREEN, True)]
    yield "NonCombatInfrastructure", [(grid(c, c, 10), PALE, False), (disc(c, c, 2.5), GREEN, True)]
    yield "NonCombatMining", [(metal(c, c + 2, 9), PALE, True), (arrow(24, 3, 24, 12, 3), GREEN, False)]
    yield "NonCombatNavigation", [(ring(c, c, 11), PALE, False), (compass(c, c, 8), GREEN, True)]
    yield "NonCombatPlanetaryDefense", [(disc(c, 20, 8), PALE, True), (shield(c, 9, 5), GREEN, True)]
    yield "NonCombatProsperity", [(coin(13, 18, 8), PALE, False), (plus(24, 7, 4), GREEN, False)]
    yield "NonCombatRepair", [(ship(c, c, 10), PALE, True), (plus(c, 19, 3.5), GREEN, False)]
    yield "NonCombatTrade", [(union(coin(10, 19, 6), coin(22, 12, 6)), PALE, False),
                             (arrow(8, 6, 18, 6, 3), GREEN, False)]
    # Fleet: ships, strike craft, supply and jumps.
    yield "FleetAntimatter", [(atom(c, c), PALE, False), (disc(c, c, 3), CYAN, True)]
    yield "FleetCapitalShips", [(capital(c, c + 1), PALE, True), (disc(c, 6, 2.2), CYAN, True)]
    yield "FleetCapitalShipsAdvanced", [(capital(c - 2, c + 2), PALE, True), (plus(25, 7, 4), CYAN, False)]
    yield "FleetHangars", [(house(c, c + 2), PALE, False), (chevron(c, 19, 5), CYAN, False)]
    yield "FleetHangarsAdvanced", [(chevron(c, 9, 6), PALE, False), (union(chevron(9, 21, 5), chevron(23, 21, 5)), CYAN,
                                                                      False)]
    yield "FleetJumpEfficiency", [(ring_ellipse(c, c, 12, 5, 0.0), PALE, False), (arrow(8, 24, 24, 8, 5), CYAN, False)]
    yield "FleetLogistics", [(stack(c, c), PALE, True), (line(5, 28, 27, 28), CYAN, False)]
    yield "FleetLogisticsAdvanced", [(stack(c - 2, c + 2), PALE, True), (plus(25, 6, 4), CYAN, False)]
    yield "FleetSalvage", [(metal(c, c + 3, 8), PALE, False), (union(line(8, 5, 12, 11), line(24, 5, 20, 11)), CYAN,
                                                              False)]
    yield "FleetShipyards", [(factory(c, c + 2), PALE, True), (ship(24, 8, 4), CYAN, True)]
    yield "FleetThrusters", [(ship(c, 12, 8), PALE, True), (union(line(11, 22, 11, 28), line(c, 20, c, 29),
                                                                  line(21, 22, 21, 28)), CYAN, False)]
    yield "FleetVeterans", [(star(c, 13, 10, 4.5), PALE, True), (union(chevron(c, 25, 6), chevron(c, 29, 6)), CYAN,
                                                                   False)]
    # The artifacts, which every race may research.
    yield "ArtifactBeacon", [(ring(c, c, 11), GOLD, False), (star(c, c, 7, 3), PALE, True)]
    yield "ArtifactCore", [(crystal(c, c, 12), GOLD, True), (crystal(c, c, 6), PALE, True)]


RESEARCH_NAME = re.compile(r"Research(?:Tech|Psi|Phase|Pirate)?((?:Combat|NonCombat|Fleet|Artifact)\w+)$")


def research_topic(name):
    """The picture's topic of a research subject, from its name without its race."""
    match = RESEARCH_NAME.match(name)
    return match.group(1) if match else None


def icons():
    """(name, layers) of each picture."""
    c = 16
    yield "Star", [(disc(c, c, 7), GOLD, True), (star(c, c, 14, 5), GOLD, False)]
    yield "PlanetTerran", planet_icon(LEAF, WATER)
    yield "PlanetDesert", planet_icon(SAND, AMBER)
    yield "PlanetIce", planet_icon(ICE, PALE)
    yield "PlanetVolcanic", planet_icon(ROCK, LAVA)
    yield "PlanetAsteroid", [(regular(c, c, 9, 7, 0.3), ROCK, True), (regular(c, c, 9, 7, 0.3), PALE, False)]
    yield "PlanetWormhole", [(ring(c, c, 10), VIOLET, False), (ring(c, c, 5), CYAN, False), (disc(c, c, 2), PALE, True)]
    yield "PlanetUndetected", [(disc(c, c, 9), STEEL, True), (ring(c, c, 12), CYAN, False)]
    yield "ResourceAsteroidMetal", [(metal(c, c, 9), STEEL, True), (metal(c, c, 9), PALE, False)]
    yield "ResourceAsteroidCrystal", [(crystal(c, c, 11), VIOLET, True), (crystal(c, c, 11), PALE, False)]
    yield "CapitalShipBattleship", [(capital(c, c), PALE, True)]
    yield "CapitalShipCarrier", [(capital(c, c), PALE, True), (box(12, 20, 20, 24), CYAN, True)]
    yield "FrigateCombat", [(ship(c, c, 10), PALE, True)]
    yield "FrigateHeavy", [(ship(c, c, 11), PALE, True), (line(10, 18, 22, 18), CYAN, False)]
    yield "FrigateSupport", [(ship(c, c, 10), PALE, True), (plus(c, 20, 3), GREEN, False)]
    yield "FrigateScout", [(ship(c, c, 7), PALE, True), (ring(c, c, 12), CYAN, False)]
    yield "FrigateColony", [(ship(c, 13, 8), PALE, True), (plus(24, 24, 4), GREEN, False)]
    yield "FrigateConstructor", [(ship(c, 13, 8), PALE, True), (gear(24, 24), CYAN, False)]
    yield "FrigateTrade", [(ship(c, 13, 8), PALE, True), (coin(24, 24, 5), AMBER, False)]
    yield "FrigateRefinery", [(ship(c, 13, 8), PALE, True), (metal(24, 24, 5), STEEL, True)]
    yield "ModuleStandard", [(house(c, c), PALE, False)]
    yield "ModuleFactory", [(factory(c, c), PALE, False)]
    yield "ModuleDefense", [(turret(c, c), PALE, False)]
    yield "ModuleLab", [(atom(c, c), PALE, False)]
    yield "ModuleTradePort", [(coin(c, c, 10), PALE, False)]
    yield "ModuleRefinery", [(metal(c, c, 10), PALE, False)]
    yield "ModuleHangar", [(house(c, c), PALE, False), (chevron(c, 18, 5), CYAN, False)]
    yield "Squad", [(chevron(c, 9, 6), PALE, False), (chevron(9, 21, 5), PALE, False), (chevron(23, 21, 5), PALE, False)]
    yield "Fighter", [(chevron(c, c, 8), PALE, False)]
    yield "CannonShell", [(disc(c, c, 4), AMBER, True)]
    yield "Ability", [(burst(c, c), CYAN, False), (disc(c, c, 2.5), PALE, True)]
    yield "Research", [(atom(c, c), CYAN, False)]
    yield "PlanetBonus", [(plus(c, c, 9), GOLD, False)]
    for topic, shapes in research_icons():
        yield "Research" + topic, shapes


FRIGATE_ROLES = {"Heavy": "FrigateHeavy", "Siege": "FrigateHeavy", "Support": "FrigateSupport",
                 "Scout": "FrigateScout", "Colony": "FrigateColony", "Constructor": "FrigateConstructor",
                 "TradeShip": "FrigateTrade", "RefineryShip": "FrigateRefinery"}
MODULE_ROLES = {"Factory": "ModuleFactory", "Cannon": "ModuleDefense", "WeaponDefense": "ModuleDefense",
                "Lab": "ModuleLab", "TradePort": "ModuleTradePort", "Refinery": "ModuleRefinery",
                "HangarDefense": "ModuleHangar"}
PLANETS = {"PlanetTerran": "PlanetTerran", "PlanetDesert": "PlanetDesert", "PlanetIce": "PlanetIce",
           "PlanetVolcanic": "PlanetVolcanic", "PlanetAsteroid": "PlanetAsteroid", "PlanetWormhole": "PlanetWormhole"}


def picture_of(name, entity_type):
    """The picture of the definition's kind, or None for a kind that shows none."""
    if entity_type == "Star":
        return "Star"
    if entity_type == "Planet":
        return PLANETS.get(name, "PlanetTerran")
    if entity_type == "ResourceAsteroid":
        return "ResourceAsteroidCrystal" if "Crystal" in name else "ResourceAsteroidMetal"
    if entity_type == "CapitalShip":
        return "CapitalShipCarrier" if name.endswith("Carrier") else "CapitalShipBattleship"
    if entity_type == "Frigate":
        role = next((icon for role, icon in FRIGATE_ROLES.items() if name.endswith(role)), "FrigateCombat")
        return role
    if entity_type.startswith("PlanetModule"):
        return next((icon for role, icon in MODULE_ROLES.items() if role in name), "ModuleStandard")
    if entity_type == "ResearchSubject":
        topic = research_topic(name)
        return "Research" + topic if topic else "Research"
    return {"Squad": "Squad", "Fighter": "Fighter", "CannonShell": "CannonShell", "Ability": "Ability",
            "PlanetBonus": "PlanetBonus"}.get(entity_type)


PICTURE_LABELS = ("mainViewIcon", "hudIcon", "smallHudIcon", "infoCardIcon", "picture")


def name_pictures(path, picture):
    """Fills each empty picture of the definition with the brush of its kind; an undetected planet shows the grey
    one. Pictures that a definition names already stay, but for the kind's own, which a research subject's topic
    replaces."""
    text = open(path, encoding="utf-8").read()
    if picture.startswith("Research"):
        text = re.sub(r'(?m)^(\t*)(%s) "EntityIconResearch"$' % "|".join(PICTURE_LABELS),
                      lambda m: '%s%s "EntityIcon%s"' % (m.group(1), m.group(2), picture), text)
    label_pattern = "|".join(PICTURE_LABELS + ("undetectedMainViewIcon",))
    brush = lambda label: "EntityIcon" + ("PlanetUndetected" if label == "undetectedMainViewIcon" else picture)
    changed = re.sub(r'(?m)^(\t*)(%s) ""$' % label_pattern, lambda m: '%s%s "%s"' % (m.group(1), m.group(2),
                                                                                     brush(m.group(2))), text)
    if changed != open(path, encoding="utf-8").read():
        with open(path, "w", encoding="utf-8", newline="") as out:
            out.write(changed)


def write_icons():
    pictures = list(icons())
    width, height = COLUMNS * CELL, -(-len(pictures) // COLUMNS) * CELL
    atlas = [(0.0, 0.0, 0.0, 0.0)] * (width * height)
    f = TextFile()
    f.value("onlyLoadOnDemand", False)
    f.value("brushCount", len(pictures))
    for index, (name, shapes) in enumerate(pictures):
        place = (index % COLUMNS * CELL, index // COLUMNS * CELL)
        blit(atlas, width, render(shapes, CELL), place, (CELL, CELL))
        write_brush(f, "EntityIcon" + name, "EntityIcons", place, (CELL, CELL))
    f.save(data_path("Window", "EntityIcons.brushes"))
    write_dds(data_path("Textures", "EntityIcons.dds"), width, height, atlas, with_alpha=True, mipmaps=False)
    return {name for name, _ in pictures}


def main():
    names = write_icons()
    folder = data_path("GameInfo")
    for file in sorted(os.listdir(folder)):
        if not file.endswith(".entity"):
            continue
        path = os.path.join(folder, file)
        match = re.search(r'(?m)^entityType "([^"]+)"', open(path, encoding="utf-8").read())
        picture = picture_of(file[:-len(".entity")], match.group(1)) if match else None
        if picture:
            assert picture in names, picture
            name_pictures(path, picture)


if __name__ == "__main__":
    main()
