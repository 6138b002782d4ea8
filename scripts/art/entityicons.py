#!/usr/bin/env python3
"""Writes the pictures of the entities: the icons that the galaxy view shows where a body or a ship is too far for its
mesh, and the pictures of the interface's panels and grid. They are drawn once for each kind of entity, in the style of
the HUD's icons, into data/Textures/EntityIcons with their brushes in data/Window/EntityIcons.brushes, and each entity
definition in data/GameInfo/ that has no picture of its own is given the one of its kind.

Ships, modules and squads are drawn pale, so that the colour the view lays over them shows; stars glow, and planets
carry the colours of their surface.
"""

import math
import os
import re

from artlib import TextFile, data_path, rgb, write_dds
from cursors import AMBER, CYAN, GREEN, PALE, RED, disc, line, polygon, render, ring, star, union
from hudskin import (CELL, STEEL, VIOLET, blit, box, capital, chevron, coin, crystal, factory, gear, house, metal,
                     plus, regular, ship, turret, write_brush)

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
    return {"Squad": "Squad", "Fighter": "Fighter", "CannonShell": "CannonShell", "Ability": "Ability",
            "ResearchSubject": "Research", "PlanetBonus": "PlanetBonus"}.get(entity_type)


PICTURE_LABELS = ("mainViewIcon", "hudIcon", "smallHudIcon", "infoCardIcon", "picture")


def name_pictures(path, picture):
    """Fills each empty picture of the definition with the brush of its kind; an undetected planet shows the grey
    one. Pictures that a definition names already stay."""
    text = open(path, encoding="utf-8").read()
    label_pattern = "|".join(PICTURE_LABELS + ("undetectedMainViewIcon",))
    brush = lambda label: "EntityIcon" + ("PlanetUndetected" if label == "undetectedMainViewIcon" else picture)
    changed = re.sub(r'(?m)^(\t*)(%s) ""$' % label_pattern, lambda m: '%s%s "%s"' % (m.group(1), m.group(2),
                                                                                     brush(m.group(2))), text)
    if changed != text:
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
