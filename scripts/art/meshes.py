#!/usr/bin/env python3
"""Writes the meshes of data/Mesh/ and names them in the definitions of data/GameInfo/.

Every ship role of every race has a silhouette of its own, built from a few parts in the race's manner: the Tech
angular and plated, the Psi round and swept, the Phase thin and bladed, the pirates patched together. Modules, the
buildings that stand on planets, asteroids, planets and stars (spheres), the backdrops and the far stars around the
camera are made here too.

A ship or module keeps the named points, bounding radius and extents of the mesh that its kind had before, because the
simulation reads them (weapon and exhaust points, collision boxes, radii): each new mesh is fitted inside them. A
planet's sphere has the radius that its definition gives a planet without a mesh.
"""

import math
import os
import re

from artlib import data_path
from geometry import (Mesh, Point, box, cross, cylinder, ellipsoid, loft, normalize, polygon, read_points, torus,
                      turned, write_mesh)

RACES = ["Tech", "Psi", "Phase", "Pirate"]


# --- The manner of each race -----------------------------------------------------------------------------------------


def section(race, width, height):
    """The cross-section of a hull at one station: half-width and half-height."""
    if race == "Tech":
        return [(width, height * 0.6), (width * 0.6, height), (-width * 0.6, height), (-width, height * 0.6),
                (-width, -height * 0.6), (-width * 0.6, -height), (width * 0.6, -height), (width, -height * 0.6)]
    if race == "Psi":
        return polygon(8, width, height)
    if race == "Phase":
        return polygon(4, width, height, math.pi / 4 * 0)
    return polygon(6, width, height, math.pi / 6)


def hull(race, stations, x=0.0, y=0.0):
    """A body through stations of (z, half-width, half-height), from the stern forward."""
    rings = []
    for z, width, height in stations:
        rings.append((z, [(px + x, py + y) for px, py in section(race, max(width, 0.01), max(height, 0.01))]))
    return loft(rings)


def wing(race, root_z, span, chord, thickness=2.0, sweep=0.0, side=1.0, y=0.0, x0=6.0):
    """A flat wing from the body out to one side: its chord shrinks toward the tip and sweeps back by `sweep`."""
    tip_chord = chord * (0.35 if race != "Psi" else 0.6)
    if race == "Phase":
        sweep = -abs(sweep) * 0.6
    stations = []
    steps = 3 if race == "Psi" else 2
    for i in range(steps):
        t = i / (steps - 1)
        c = chord + (tip_chord - chord) * t
        bend = (math.sin(t * math.pi / 2) * 0.3 * chord) if race == "Psi" else 0.0
        z = root_z - sweep * t - bend
        stations.append((x0 + span * t, [(z - c / 2, -thickness), (z + c / 2, -thickness * 0.5),
                                         (z + c / 2, thickness * 0.5), (z - c / 2, thickness)]))
    # Built along x: lofted with x as the running axis, then laid into place.
    rings = [(s, [(p[1], p[0]) for p in ring]) for s, ring in stations]
    part = loft(rings).mapped(lambda p: (p[2], p[0] + y, p[1]), lambda n: (n[2], n[0], n[1]))
    return part if side > 0 else part.mirrored_x()


def pair(part):
    return part.extend(part.mirrored_x())


def pod(race, z0, z1, radius, x=0.0, y=0.0):
    length = z1 - z0
    return hull(race, [(z0, radius * 0.6, radius * 0.6), (z0 + length * 0.2, radius, radius),
                       (z1 - length * 0.25, radius, radius), (z1, radius * 0.4, radius * 0.4)], x, y)


def sphere(radius, centre, rings=5, segments=8):
    return ellipsoid((radius, radius, radius), rings, segments).moved(centre)


def spikes(race, count, length, radius, z, y=0.0):
    """Thin blades around the hull, the Phase's mark."""
    mesh = Mesh()
    for k in range(count):
        angle = 2 * math.pi * k / count
        blade = cylinder(radius * 0.12, 0.0, length, 3, 0.0)
        blade = turned(blade, yaw=math.pi / 2)
        mesh.extend(turned(blade, roll=angle).moved((0.0, y, z)))
    return mesh


# --- Ships, in frigate measures (x within 40, z within 80); each is fitted to its kind's extents -------------------


def body(race, length=1.0, width=1.0, height=1.0):
    if race == "Psi":
        stations = [(-78, 10, 7), (-50, 22, 12), (0, 26, 13), (40, 18, 10), (70, 8, 5), (80, 1, 1)]
    elif race == "Phase":
        stations = [(-80, 8, 10), (-40, 18, 12), (10, 14, 9), (50, 7, 5), (80, 0.5, 0.5)]
    elif race == "Tech":
        stations = [(-80, 16, 9), (-30, 20, 11), (30, 18, 10), (62, 10, 7), (80, 4, 3)]
    else:
        stations = [(-80, 18, 10), (-20, 22, 12), (40, 16, 9), (80, 6, 5)]
    return hull(race, [(z * length, w * width, h * height) for z, w, h in stations])


def engines(race, z, spread, radius=7.0, length=22.0):
    return pair(pod(race, z, z + length, radius, spread))


def frigate(race, role):
    m = Mesh()
    if role == "Scout":
        m.extend(body(race, 1.0, 0.45, 0.55))
        m.extend(pair(wing(race, -50, 22, 26, sweep=18)))
        m.extend(hull(race, [(-10, 4, 2), (30, 3, 8), (45, 1, 1)], 0, 6))
    elif role == "Light":
        m.extend(body(race, 1.0, 0.7, 0.7))
        m.extend(pair(wing(race, -30, 30, 60, sweep=30)))
        m.extend(engines(race, -80, 12, 6))
    elif role == "LongRange":
        m.extend(body(race, 0.75, 0.6, 0.7).moved((0, 0, -18)))
        m.extend(cylinder(3.0, 30, 80, 6))
        m.extend(pair(wing(race, -60, 26, 20, sweep=8)))
        m.extend(hull(race, [(-80, 2, 2), (-70, 2, 16), (-50, 2, 10), (-40, 1, 1)], 0, 8))
    elif role == "AntiFighter":
        m.extend(body(race, 1.0, 0.8, 0.8))
        for z in (-40, -5, 30):
            m.extend(pair(pod(race, z - 8, z + 8, 6, 24, 4)))
            m.extend(pair(cylinder(1.2, z + 2, z + 18, 4, centre=(24, 10))))
    elif role == "Carrier":
        m.extend(pair(hull(race, [(-80, 10, 10), (-40, 14, 12), (50, 12, 10), (80, 5, 6)], 24)))
        m.extend(box((18, 4, 40), (0, 4, -10)))
        m.extend(hull(race, [(-60, 6, 6), (20, 6, 6), (40, 3, 3)], 0, 14))
    elif role == "Heavy":
        m.extend(body(race, 1.0, 1.4, 1.3))
        m.extend(pair(box((6, 8, 34), (30, 0, -10))))
        m.extend(engines(race, -80, 20, 9, 26))
    elif role == "Support":
        m.extend(body(race, 0.9, 0.6, 0.7))
        m.extend(torus(30, 3.5, 16, 5).moved((0, 0, -20)))
        m.extend(pair(cylinder(2.0, -24, -16, 4, centre=(15, 0))).mapped(lambda p: p))
    elif role == "Colony":
        m.extend(body(race, 0.8, 0.7, 0.7).moved((0, 0, -16)))
        m.extend(sphere(26, (0, 4, 42), 6, 12))
        m.extend(engines(race, -80, 14, 7))
    elif role == "Siege":
        m.extend(body(race, 0.8, 0.9, 0.9).moved((0, 0, -16)))
        m.extend(cylinder(9.0, 0, 80, 8, 6.0, (0, -4)))
        m.extend(pair(wing(race, -55, 28, 30, sweep=14)))
    elif role == "Constructor":
        m.extend(body(race, 0.7, 0.9, 0.9).moved((0, 0, -24)))
        m.extend(pair(box((4, 4, 30), (18, 0, 46))))
        m.extend(pair(box((10, 3, 3), (12, 0, 20))))
        m.extend(sphere(8, (0, 14, -30), 4, 8))
    elif role == "Raider":
        m.extend(body(race, 1.0, 0.55, 0.6))
        m.extend(pair(wing(race, -10, 34, 34, sweep=-22)))
        m.extend(engines(race, -80, 10, 5, 30))
    elif role == "TradeShip":
        m.extend(cylinder(4.0, -80, 80, 6))
        for z in (-55, -20, 15, 50):
            m.extend(box((20, 10, 14), (0, 0, z)))
        m.extend(hull(race, [(60, 12, 10), (80, 4, 4)]))
    elif role == "RefineryShip":
        m.extend(cylinder(5.0, -80, 80, 6))
        m.extend(pair(sphere(18, (20, 0, -30), 6, 10)))
        m.extend(pair(sphere(14, (16, 0, 22), 5, 10)))
        m.extend(hull(race, [(55, 12, 10), (80, 4, 4)]))
    if race == "Phase":
        m.extend(spikes(race, 3, 22, 8, -60))
    if race == "Pirate":
        m.extend(box((6, 6, 10), (-14, 10, -30)))
    return m


def capital(race, role):
    m = Mesh()
    if role == "Battleship":
        m.extend(body(race, 1.0, 1.5, 1.2))
        m.extend(hull(race, [(-70, 8, 6), (-20, 10, 14), (10, 6, 10)], 0, 14))
        m.extend(pair(wing(race, -50, 20, 50, sweep=20)))
        m.extend(engines(race, -80, 16, 8, 20))
    else:
        m.extend(box((26, 5, 70), (0, 6, 0)))
        m.extend(pair(hull(race, [(-80, 10, 10), (-50, 13, 12), (50, 13, 12), (74, 6, 8)], 27)))
        m.extend(hull(race, [(-40, 5, 5), (0, 6, 12), (16, 3, 6)], 14, 18))
        m.extend(engines(race, -80, 20, 7, 16))
    if race == "Phase":
        m.extend(spikes(race, 4, 26, 8, -50))
    return m


def fighter(race, role):
    m = Mesh()
    m.extend(body(race, 1.0, 0.5, 0.5))
    if role == "Combat":
        m.extend(pair(wing(race, -30, 30, 40, sweep=24)))
    else:
        m.extend(pair(wing(race, -20, 24, 60, sweep=6)))
        m.extend(pod(race, -40, 40, 14, 0, -12))
    return m


def cannon_shell(race):
    return hull(race, [(-80, 10, 10), (40, 14, 14), (80, 1, 1)])


def entry_vehicle(race):
    return hull(race, [(-80, 30, 30), (-60, 38, 38), (20, 22, 22), (80, 2, 2)])


# --- Modules, in their own measures, each fitted to its kind's extents -----------------------------------------------


def module_base(race, radius=60.0, height=14.0):
    sides = {"Tech": 8, "Psi": 16, "Phase": 4, "Pirate": 6}[race]
    disc = cylinder(radius, -height, height, sides, radius * 0.9)
    return turned(disc, pitch=-math.pi / 2)


def upright(part):
    """From along z to along y."""
    return turned(part, pitch=-math.pi / 2)


def module(race, role):
    m = Mesh()
    if role == "Factory":
        m.extend(pair(box((12, 20, 90), (50, 0, 0))))
        # The slipway's floor between the side beams: the yard is one solid body to the eye and to the cursor.
        m.extend(box((38, 3, 68), (0, -17, 0)))
        m.extend(box((62, 8, 12), (0, 20, -80)))
        m.extend(box((62, 8, 12), (0, 20, 80)))
        m.extend(box((30, 14, 30), (0, -10, -80)))
        m.extend(pair(box((8, 8, 8), (80, 20, 0))))
        return m
    if role == "Hangar":
        m.extend(box((80, 26, 70)))
        m.extend(box((60, 10, 4), (0, 0, 72)))
        m.extend(upright(cylinder(12, 26, 60, 6)))
        return m
    if role == "Defense":
        m.extend(module_base(race, 80, 10))
        m.extend(upright(cylinder(34, 10, 36, 8, 26)))
        m.extend(pair(cylinder(5, 0, 90, 6, 3.5, (12, 26))))
        return m
    if role.endswith("Extractor"):
        m.extend(module_base(race, 40, 10))
        m.extend(upright(cylinder(10, -50, 60, 6, 4)))
        for k in range(3):
            leg = box((4, 30, 4), (30, -20, 0))
            m.extend(turned(leg, yaw=2 * math.pi * k / 3))
        crystal = role.startswith("Crystal")
        m.extend(sphere(18, (0, 30, 0), 3 if crystal else 5, 4 if crystal else 8))
        return m
    m.extend(module_base(race))
    if role == "CombatLab" or role == "NonCombatLab":
        m.extend(ellipsoid((40, 30, 40), 5, 10).moved((0, 14, 0)))
        m.extend(upright(cylinder(2, 40, 110 if role == "CombatLab" else 80, 4)))
        if role == "CombatLab":
            m.extend(pair(box((6, 6, 30), (50, 16, 0))))
    elif role == "CultureCenter":
        m.extend(upright(cylinder(22, 14, 100, 6, 2)))
        m.extend(torus(34, 4, 12, 4).moved((0, 40, 0)))
    elif role == "TradePort":
        m.extend(torus(90, 6, 20, 5))
        for k in range(4):
            m.extend(turned(box((30, 4, 4), (55, 0, 0)), yaw=k * math.pi / 2))
    elif role == "Refinery":
        for k in range(3):
            m.extend(turned(sphere(26, (48, 20, 0), 5, 10), yaw=k * 2 * math.pi / 3))
        m.extend(upright(cylinder(10, 14, 80, 6)))
    elif role == "Cannon":
        m.extend(upright(cylinder(30, 14, 44, 8)))
        m.extend(turned(cylinder(12, -20, 120, 8, 8), pitch=-0.35).moved((0, 44, 0)))
    elif role == "RepairPlatform":
        for k in range(4):
            m.extend(turned(box((50, 4, 5), (60, 16, 0)), yaw=k * math.pi / 2))
            m.extend(turned(box((4, 16, 5), (108, 30, 0)), yaw=k * math.pi / 2))
    elif role == "ShieldGenerator":
        m.extend(upright(cylinder(6, 14, 70, 6)))
        m.extend(sphere(30, (0, 80, 0), 6, 12))
    elif role == "AntiMatterRecharger":
        m.extend(upright(loft([(14, polygon(4, 4, 4)), (60, polygon(4, 26, 26)), (110, polygon(4, 0.01, 0.01))])))
    elif role == "JumpBlocker":
        m.extend(upright(spikes(race, 6, 70, 12, 0)).moved((0, 20, 0)))
        m.extend(sphere(20, (0, 24, 0), 5, 10))
    elif role == "NanoWeaponJammer":
        for k in range(3):
            dish = turned(cylinder(30, 0, 10, 10, 6), pitch=-0.8).moved((0, 50, 0))
            m.extend(turned(dish, yaw=k * 2 * math.pi / 3))
        m.extend(upright(cylinder(6, 14, 50, 6)))
    elif role == "PhaseGate":
        m.extend(turned(torus(95, 9, 20, 6), pitch=math.pi / 2).moved((0, 100, 0)))
        m.extend(pair(box((6, 40, 6), (70, 40, 0))))
    return m


# --- Buildings on planets --------------------------------------------------------------------------------------------

ELEVATOR_TYPES = ["TaxCenter", "CultureCenter", "MetalExtractor", "CrystalExtractor", "Bunker", "GoodsFactory",
                  "ProductionCenter"]


def building(race, kind):
    """Standing on the surface with y outward, some 100 to 300 units high."""
    m = Mesh()
    footing = module_base(race, 90, 12).moved((0, 12, 0))
    m.extend(footing)
    if kind == "TaxCenter":
        m.extend(box((50, 110, 50), (0, 130, 0)))
    elif kind == "CultureCenter":
        m.extend(upright(cylinder(40, 24, 300, 6, 4)))
    elif kind == "MetalExtractor":
        m.extend(upright(cylinder(16, 24, 240, 4, 6)))
        m.extend(box((70, 10, 10), (0, 200, 0)))
    elif kind == "CrystalExtractor":
        m.extend(ellipsoid((40, 120, 40), 3, 4).moved((0, 140, 0)))
    elif kind == "Bunker":
        m.extend(ellipsoid((80, 60, 80), 4, 8).moved((0, 24, 0)))
    elif kind == "GoodsFactory":
        m.extend(box((80, 50, 60), (0, 74, 0)))
        m.extend(upright(cylinder(12, 120, 220, 6)).moved((40, 0, 0)))
    else:
        m.extend(box((70, 40, 70), (0, 64, 0)))
        m.extend(box((40, 80, 40), (0, 180, 0)))
    return m


# --- Fitting and writing ---------------------------------------------------------------------------------------------


def fitted(mesh, extents, height_share=0.35):
    """Scaled so that x and z fill the extents; y takes the smaller of the two factors, so that nothing stretches."""
    low, high = mesh.bounds()
    (min_x, _, min_z), (max_x, _, max_z) = extents
    sx = (max_x - min_x) / max(high[0] - low[0], 1e-6)
    sz = (max_z - min_z) / max(high[2] - low[2], 1e-6)
    sy = min(sx, sz)
    cx, cz = (low[0] + high[0]) / 2, (low[2] + high[2]) / 2
    target_x, target_z = (min_x + max_x) / 2, (min_z + max_z) / 2
    return mesh.mapped(lambda p: ((p[0] - cx) * sx + target_x, p[1] * sy, (p[2] - cz) * sz + target_z),
                       lambda n: (n[0] / sx, n[1] / sy, n[2] / sz))


TEMPLATES = {}


def template(name):
    """The named points and bounds of a kind's mesh, read once before anything is written."""
    if name not in TEMPLATES:
        TEMPLATES[name] = read_points(data_path("Mesh", name + ".mesh"))
    return TEMPLATES[name]


def write_fitted(name, mesh, template_name, texture, emissive="ff000000"):
    points, radius, extents = template(template_name)
    write_mesh(data_path("Mesh", name + ".mesh"), fitted(mesh, extents), texture, points, radius, extents,
               emissive=emissive)


def race_of(name):
    for race in RACES:
        if race in name or race.upper() in name:
            return race
    return "Tech"


def ship_kinds():
    """Each definition that names a ship or module mesh: (definition, mesh, template, what to build)."""
    kinds = []
    for file in sorted(os.listdir(data_path("GameInfo"))):
        if not file.endswith(".entity"):
            continue
        name = file[:-7]
        race = race_of(name)
        if name.startswith("CapitalShip"):
            role = "Carrier" if name.endswith("Carrier") else "Battleship"
            kinds.append((name, name, "CapitalShipCarrier" if role == "Carrier" else "CapitalShip",
                          lambda race=race, role=role: capital(race, role)))
        elif name.startswith("Frigate"):
            role = name[len("Frigate" + race):]
            base = ("FrigateAntiFighter" if role == "AntiFighter" else
                    "FrigateUnarmed" if role in ("Colony", "Constructor", "RefineryShip", "TradeShip") else "Frigate")
            kinds.append((name, name, base, lambda race=race, role=role: frigate(race, role)))
        elif name.startswith("Fighter"):
            role = name[len("Fighter" + race):]
            kinds.append((name, name, "Fighter", lambda race=race, role=role: fighter(race, role)))
        elif name.startswith("CannonShell"):
            kinds.append((name, name, "CannonShell", lambda race=race: cannon_shell(race)))
        elif name.startswith("EntryVehicle"):
            kinds.append((name, name, "EntryVehicle", lambda race=race: entry_vehicle(race)))
        elif name.startswith("PLANETMODULE_"):
            resource = "Metal" if "METAL" in name else "Crystal"
            mesh_name = "Module%s%sExtractor" % (race, resource)
            kinds.append((name, mesh_name, "ModuleExtractor",
                          lambda race=race, resource=resource: module(race, resource + "Extractor")))
        elif name.startswith("PlanetModule"):
            role = name[len("PlanetModule" + race):]
            base = {"CapitalShipFactory": "ModuleFactory", "FrigateFactory": "ModuleFactory",
                    "HangarDefense": "ModuleHangar", "WeaponDefense": "ModuleDefense"}.get(role, "ModuleStation")
            shape = {"ModuleFactory": "Factory", "ModuleHangar": "Hangar", "ModuleDefense": "Defense"}.get(base, role)
            kinds.append((name, "Module%s%s" % (race, role), base,
                          lambda race=race, shape=shape: module(race, shape)))
    return kinds


def name_mesh(definition, label, mesh_name):
    """Points a definition's top-level mesh label at the mesh."""
    path = data_path("GameInfo", definition + ".entity")
    text = open(path, encoding="utf-8").read()
    changed = re.sub(r'(?m)^%s "[^"]*"$' % label, '%s "%s"' % (label, mesh_name), text, count=1)
    if changed != text:
        with open(path, "w", encoding="utf-8", newline="\n") as out:
            out.write(changed)


def replace_line(definition, old, new):
    path = data_path("GameInfo", definition + ".entity")
    text = open(path, encoding="utf-8").read()
    changed = text.replace(old, new, 1)
    if changed != text:
        with open(path, "w", encoding="utf-8", newline="\n") as out:
            out.write(changed)


HULLS = {"Tech": "HullTech.dds", "Psi": "HullPsi.dds", "Phase": "HullPhase.dds", "Pirate": "HullPirate.dds"}

# The light that a hull's lamps and ports give of themselves. The star lights the galaxy's plane from within it, so the
# decks and roofs that the camera looks down on take only the ambient light; without this a ship or a station at the
# view's usual distances is a dark speck against the sky.
HULL_GLOW = "ff44505c"


def write_ships():
    kinds = ship_kinds()
    for _, _, base, _ in kinds:
        template(base)
    for base in ("Frigate", "FrigateUnarmed", "ResourceAsteroid"):
        template(base)
    written = set()
    for definition, mesh_name, base, build in kinds:
        if mesh_name not in written:
            write_fitted(mesh_name, build(), base, HULLS[race_of(definition)], HULL_GLOW)
            written.add(mesh_name)
        label = "meshName" if definition.startswith(("Fighter", "CannonShell")) else "MeshName"
        name_mesh(definition, label, mesh_name)
    # The kinds' own meshes hold the points that the meshes above copy, and serve what names them directly, such as
    # the debris of a frigate.
    for base, build in (("Frigate", lambda: frigate("Pirate", "Light")),
                        ("FrigateUnarmed", lambda: frigate("Pirate", "TradeShip")),
                        ("FrigateAntiFighter", lambda: frigate("Pirate", "AntiFighter")),
                        ("CapitalShip", lambda: capital("Pirate", "Battleship")),
                        ("CapitalShipCarrier", lambda: capital("Pirate", "Carrier")),
                        ("Fighter", lambda: fighter("Pirate", "Combat")), ("CannonShell", lambda: cannon_shell("Tech")),
                        ("EntryVehicle", lambda: entry_vehicle("Tech")),
                        ("ModuleStation", lambda: module("Pirate", "CombatLab")),
                        ("ModuleFactory", lambda: module("Pirate", "Factory")),
                        ("ModuleExtractor", lambda: module("Pirate", "MetalExtractor")),
                        ("ModuleHangar", lambda: module("Pirate", "Hangar")),
                        ("ModuleDefense", lambda: module("Pirate", "Defense"))):
        write_fitted(base, build(), base, HULLS["Pirate"], HULL_GLOW)


def rock(radius, seed, lumps=0.28, rings=6, segments=10, octaves=3):
    """A lumpy sphere: each vertex pushed in or out by noise on the sphere."""
    from artlib import fbm
    mesh = ellipsoid((1.0, 0.8, 1.1), rings, segments)

    def displace(p):
        n = fbm(p[0] * 1.7 + seed, p[1] * 1.7 + 2 * seed, p[2] * 1.7, octaves, seed)
        factor = radius * (1.0 - lumps + 2 * lumps * n)
        return (p[0] * factor, p[1] * factor, p[2] * factor)
    return mesh.mapped(displace).smoothed()


def write_asteroids():
    for name, texture, seed in (("BeltAsteroidRock", "AsteroidRock.dds", 3), ("BeltAsteroidIce", "AsteroidIce.dds", 7),
                                ("ResourceAsteroid", "AsteroidMetal.dds", 11)):
        points, radius, extents = template(name)
        write_mesh(data_path("Mesh", name + ".mesh"), rock(150, seed), texture, points, radius, extents)
    points, radius, extents = template("ResourceAsteroid")
    write_mesh(data_path("Mesh", "ResourceAsteroidCrystal.mesh"), rock(150, 13, 0.35), "AsteroidCrystal.dds", points,
               radius, extents)
    name_mesh("ResourceAsteroidCrystal", "meshName", "ResourceAsteroidCrystal")


PLANETS = {"Terran": 5200.0, "Desert": 4600.0, "Ice": 4200.0, "Volcanic": 4600.0, "Asteroid": 1500.0,
           "Wormhole": 2500.0}


def planet_radius(kind):
    text = open(data_path("GameInfo", "Planet%s.entity" % kind), encoding="utf-8").read()
    return float(re.search(r"nullMeshRadius ([0-9.]+)", text).group(1))


# Rings and segments of a planet's sphere: seen a screen of 720 pixels high, its outline strays less than a pixel and
# a half from the circle.
PLANET_RINGS, PLANET_SEGMENTS = 20, 40


def write_bodies():
    for kind in PLANETS:
        radius = planet_radius(kind)
        name = "Planet" + kind
        if kind == "Asteroid":
            mesh = rock(radius * 0.8, 17, 0.22, PLANET_RINGS, PLANET_SEGMENTS, 5)
            mesh = mesh.mapped(lambda p: tuple(c * min(1.0, radius / max(1e-6, math.sqrt(sum(x * x for x in p))))
                                               for c in p), lambda n: n).smoothed()
        else:
            mesh = ellipsoid((radius, radius, radius), PLANET_RINGS, PLANET_SEGMENTS)
        write_mesh(data_path("Mesh", name + ".mesh"), mesh, name + ".dds", [], radius,
                   ((-radius, -radius, -radius), (radius, radius, radius)), glossiness=20.0, ambient="ff202020",
                   specular="ff606060")
        replace_line(name, '\tmeshName ""', '\tmeshName "%s"' % name)
        if kind in ("Terran", "Ice"):
            replace_line(name, 'cloudLayerTextureName ""', 'cloudLayerTextureName "PlanetClouds"')
    for colour, radius in (("Yellow", 9000.0), ("Blue", 11000.0)):
        name = "Star" + colour
        write_mesh(data_path("Mesh", name + ".mesh"), ellipsoid((radius, radius, radius), 10, 16), name + ".dds",
                   [], radius, ((-radius, -radius, -radius), (radius, radius, radius)), glossiness=0.0,
                   emissive="ffffffff")
        name_mesh(name, "MeshName", name)


SKY_RADIUS = 400000.0
FAR_STAR_COUNT = 220


def far_stars():
    """A small sprite for each far star, facing the camera at the centre: a few pixels across, some larger."""
    from artlib import Random
    random = Random(77)
    mesh = Mesh()
    for _ in range(FAR_STAR_COUNT):
        z, y, x = (2 * random.next() - 1 for _ in range(3))
        length = math.sqrt(x * x + y * y + z * z)
        if length < 0.05:
            continue
        direction = (x / length, y / length, z / length)
        size = SKY_RADIUS * (0.003 + 0.006 * random.next() ** 4)
        centre = tuple(c * SKY_RADIUS * 0.9 for c in direction)
        side = normalize(cross((0.0, 1.0, 0.0) if abs(direction[1]) < 0.9 else (1.0, 0.0, 0.0), direction))
        up = cross(direction, side)
        inward = tuple(-c for c in direction)
        corners = [mesh.vertex(tuple(centre[i] + (du * side[i] + dv * up[i]) * size for i in range(3)), inward,
                               ((du + 1) / 2, (1 - dv) / 2)) for du, dv in ((-1, -1), (1, -1), (1, 1), (-1, 1))]
        mesh.triangle(corners[0], corners[1], corners[2], inward)
        mesh.triangle(corners[0], corners[2], corners[3], inward)
    return mesh


def write_skies():
    """Seen from inside, around the camera."""
    for sky in ("Azure", "Ember", "Violet"):
        name = "SkyboxBackdrop-" + sky
        write_mesh(data_path("Mesh", name + ".mesh"),
                   ellipsoid((SKY_RADIUS, SKY_RADIUS, SKY_RADIUS), 8, 14, inward=True), name + ".dds", [],
                   glossiness=0.0, emissive="ffffffff")
    write_mesh(data_path("Mesh", "SkyboxStars.mesh"), far_stars(), "StarscapeStar-White.dds", [], glossiness=0.0,
               emissive="ffffffff")
    skies = {"StarYellow": (["SkyboxBackdrop-Ember", "SkyboxBackdrop-Violet"], ["SkyboxBackdrop-Azure"]),
             "StarBlue": (["SkyboxBackdrop-Azure", "SkyboxBackdrop-Violet"], ["SkyboxBackdrop-Azure"])}
    for star, (coloured, deep) in skies.items():
        lines = ["coloredSkyboxMeshNameCount %d" % len(coloured)] + ['meshName "%s"' % n for n in coloured]
        lines += ["deepSpaceSkyboxMeshNameCount %d" % len(deep)] + ['meshName "%s"' % n for n in deep]
        path = data_path("GameInfo", star + ".entity")
        text = open(path, encoding="utf-8").read()
        text = re.sub(r'(?ms)^coloredSkyboxMeshNameCount \d+\n.*?(?=^iconTextureName)', "\n".join(lines) + "\n", text)
        # Seen from beyond its system, the star is a glow in the colour of its corona.
        text = re.sub(r'(?m)^iconTextureName ".*"$', 'iconTextureName "ParticleGlow"', text)
        with open(path, "w", encoding="utf-8", newline="\n") as out:
            out.write(text)


def write_buildings():
    for race in ("Tech", "Psi", "Phase", "Pirate"):
        for kind in ELEVATOR_TYPES:
            name = "Elevator%s%s" % (race, kind)
            write_mesh(data_path("Mesh", name + ".mesh"), building(race, kind), HULLS[race], [])
            replace_line("Player" + race, '\televatorMeshName:%s ""' % kind,
                         '\televatorMeshName:%s "%s"' % (kind, name))


def main():
    write_ships()
    write_asteroids()
    write_bodies()
    write_skies()
    write_buildings()


if __name__ == "__main__":
    main()
