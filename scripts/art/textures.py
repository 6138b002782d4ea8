#!/usr/bin/env python3
"""Writes the textures of data/Textures/: the surfaces of the planets and stars and their clouds, the glows, rings and
coronas, the gravity well, the lens flare's halos, the starscape's and far stars' sprites, the backdrops with their
reflection cubes, the hulls of each race, the asteroids, the planets' cars and the particles' sprites.

Planet and star surfaces are laid out by longitude across and latitude down, as the sphere meshes map them, and are
painted from noise on the sphere itself, so that they have no seam. Opaque textures are DXT1, the others DXT5.
"""

import math
import os
import sys

from artlib import (Random, clamp, data_path, fbm, gradient, lerp, mix, paint, rgb, smooth, sphere_point,
                    value_noise, write_cube_dds, write_dds, write_png, write_volume_dds)


PREVIEW = os.environ.get("ART_PREVIEW_FOLDER")
previews = []


def write_contact_sheet(path, columns=6, cell=128):
    """All the textures made, each scaled into a cell and laid over a grey check, so that alpha shows."""
    rows = (len(previews) + columns - 1) // columns
    width, height = columns * cell, rows * cell
    sheet = [((0.25, 0.25, 0.25, 1.0) if (x // 8 + y // 8) % 2 else (0.15, 0.15, 0.15, 1.0))
             for y in range(height) for x in range(width)]
    for index, (w, h, pixels) in enumerate(previews):
        ox, oy = index % columns * cell, index // columns * cell
        scale = max(w, h) / cell
        for y in range(int(h / scale)):
            for x in range(int(w / scale)):
                p = pixels[int(y * scale) * w + int(x * scale)]
                back = sheet[(oy + y) * width + ox + x]
                sheet[(oy + y) * width + ox + x] = tuple(back[i] + (p[i] - back[i]) * p[3] for i in range(3)) + (1.0,)
    write_png(path, width, height, sheet)


def save(name, width, height, shader, with_alpha=False, mipmaps=True, compressed=True):
    pixels = paint(width, height, shader)
    write_dds(data_path("Textures", name + ".dds"), width, height, pixels, with_alpha, mipmaps, compressed=compressed)
    if PREVIEW:
        previews.append((width, height, pixels))


def on_sphere(u, v, scale, octaves=5, seed=0):
    x, y, z = sphere_point(u, v)
    return fbm(x * scale + 11.0, y * scale + 7.0, z * scale + 3.0, octaves, seed)


# --- Planets ---------------------------------------------------------------------------------------------------------

# Pixels across and down of a planet's surface: a planet a screen high shows some four screen pixels to one.
PLANET_SIZE = (512, 256)


def terran(u, v):
    height = on_sphere(u, v, 2.2, 7, 1)
    polar = smooth(abs(v - 0.5), 0.40, 0.46)
    sea = gradient([(0.25, rgb("0a1e48")), (0.45, rgb("1d4f8c")), (0.5, rgb("3c86b8"))], height)
    dry = on_sphere(u, v, 4.0, 3, 9)
    land = gradient([(0.5, rgb("c8b884")), (0.53, rgb("4a7a32")), (0.62, rgb("2e5a24")), (0.72, rgb("6a6040")),
                     (0.8, rgb("e8e8e0"))], height)
    land = mix(land, rgb("a88c58"), smooth(dry, 0.55, 0.75) * 0.6)
    # The coast blends over about a pixel, so that it has no stairs.
    colour = mix(sea, land, smooth(height, 0.497, 0.503))
    return mix(colour, rgb("eef4fa"), polar)


def desert(u, v):
    height = on_sphere(u, v, 3.0, 7, 2)
    dunes = 0.5 + 0.5 * math.sin(30 * v + 6 * on_sphere(u, v, 6.0, 2, 4))
    colour = gradient([(0.3, rgb("6a3418")), (0.5, rgb("b86a32")), (0.65, rgb("e0a868")), (0.8, rgb("f4dcb0"))],
                      height)
    return mix(colour, rgb("d89a58"), dunes * 0.15)


def ice(u, v):
    height = on_sphere(u, v, 2.6, 7, 3)
    cracks = 1.0 - smooth(abs(on_sphere(u, v, 5.0, 3, 8) - 0.5), 0.0, 0.03)
    colour = gradient([(0.3, rgb("5a7894")), (0.5, rgb("a8c8dc")), (0.7, rgb("e4f0f8")), (0.85, rgb("ffffff"))],
                      height)
    return mix(colour, rgb("3a6484"), cracks * 0.7)


def volcanic(u, v):
    height = on_sphere(u, v, 2.8, 7, 4)
    flow = smooth(abs(on_sphere(u, v, 4.0, 4, 12) - 0.5), 0.05, 0.0)
    rock = gradient([(0.3, rgb("120c0a")), (0.55, rgb("2e221c")), (0.75, rgb("4a3a30"))], height)
    return mix(rock, rgb("ff7a1e"), max(flow, smooth(height, 0.66, 0.8)) * 0.95)


def asteroid_planet(u, v):
    height = on_sphere(u, v, 4.0, 7, 5)
    craters = smooth(on_sphere(u, v, 9.0, 2, 14), 0.68, 0.74)
    colour = gradient([(0.3, rgb("2a2622")), (0.55, rgb("5c544a")), (0.8, rgb("9a9084"))], height)
    return mix(colour, rgb("1a1816"), craters * 0.6)


def wormhole(u, v):
    swirl = 0.5 + 0.5 * math.sin(u * 2 * math.pi * 3 + v * 18 + 5 * on_sphere(u, v, 3.0, 3, 6))
    colour = gradient([(0.0, rgb("10041e")), (0.5, rgb("5a2ab8")), (0.85, rgb("a8f0ff")), (1.0, rgb("ffffff"))],
                      swirl * on_sphere(u, v, 2.0, 2, 7) * 1.6)
    return colour


def clouds(u, v):
    density = smooth(on_sphere(u, v, 3.5, 6, 20), 0.48, 0.7)
    return (1.0, 1.0, 1.0, density * 0.85)


def star_surface(hot, cool):
    def shader(u, v):
        cells = on_sphere(u, v, 9.0, 4, 30)
        return gradient([(0.2, rgb(cool)), (0.55, rgb(hot)), (0.8, rgb("fffff4"))], cells)
    return shader


# --- Glows and overlays ----------------------------------------------------------------------------------------------


def radius(u, v):
    return 2.0 * math.hypot(u - 0.5, v - 0.5)


def star_corona(u, v):
    r = radius(u, v)
    angle = math.atan2(v - 0.5, u - 0.5)
    rays = 0.7 + 0.3 * value_noise(angle * 6.0 + 20.0, r * 3.0, 0.0, 41)
    glow = (1.0 - smooth(r, 0.0, 1.0)) ** 2.2 * rays
    return (1.0, 0.96, 0.86, clamp(glow * 1.15))


def planet_glow(u, v):
    r = radius(u, v)
    rim = smooth(r, 0.62, 0.8) * (1.0 - smooth(r, 0.8, 1.0))
    return (1.0, 1.0, 1.0, rim * 0.9)


def planet_rings(u, v):
    r = radius(u, v)
    extent = smooth(r, 0.56, 0.62) * (1.0 - smooth(r, 0.93, 0.99))
    gap = smooth(abs(r - 0.83), 0.008, 0.022)
    density = smooth(value_noise(r * 40.0, 0.5, 0.0, 51), 0.1, 0.9)
    colour = mix(rgb("8c7460"), rgb("f2e2c4"), density)
    return colour + (extent * gap * lerp(0.2, 0.6, density),)


def gravity_well(u, v):
    r = radius(u, v)
    # Thin rings, the outermost faint: seen edge on, the plane shrinks to a line through its planet.
    rings = 0.0
    for ring, strength in ((0.25, 1.0), (0.5, 1.0), (0.75, 1.0), (0.97, 0.35)):
        rings = max(rings, strength * (1.0 - smooth(abs(r - ring), 0.0, 0.01)))
    spokes = 0.0
    angle = (math.atan2(v - 0.5, u - 0.5) / (2 * math.pi) * 16.0) % 1.0
    spokes = (1.0 - smooth(min(angle, 1.0 - angle), 0.0, 0.015)) * 0.35 * (1.0 - smooth(r, 0.9, 0.97))
    fill = 0.03 * (1.0 - smooth(r, 0.9, 1.0))
    alpha = max(rings * 0.45, spokes * 0.5, fill) * (1.0 - smooth(r, 0.99, 1.0))
    return (0.31, 0.85, 1.0, alpha)


def halo_glow(u, v):
    r = radius(u, v)
    return (1.0, 1.0, 1.0, (1.0 - smooth(r, 0.0, 1.0)) ** 3)


def halo_ring(u, v):
    r = radius(u, v)
    return (1.0, 1.0, 1.0, (1.0 - smooth(abs(r - 0.8), 0.0, 0.12)) * 0.9)


def halo_disc(u, v):
    r = radius(u, v)
    return (1.0, 1.0, 1.0, (1.0 - smooth(r, 0.75, 0.95)) * (0.35 + 0.4 * r))


def star_sprite(tint):
    def shader(u, v):
        r = radius(u, v)
        cross = max(0.0, 1.0 - abs(u - 0.5) * 16) * (1 - r) + max(0.0, 1.0 - abs(v - 0.5) * 16) * (1 - r)
        core = (1.0 - smooth(r, 0.0, 0.5)) ** 2
        return tint + (clamp(core + cross * 0.6),)
    return shader


def far_star_cloud(tint, seed):
    def shader(u, v):
        r = radius(u, v)
        puff = (1.0 - smooth(r, 0.0, 1.0)) ** 1.5 * (0.6 + 0.4 * value_noise(u * 5, v * 5, 0.0, seed))
        return tint + (clamp(puff),)
    return shader


# --- Backdrops ----------------------------------------------------------------------------------------------------


def turned_fbm(x, y, z, octaves, seed):
    """Noise of several octaves, each turned against the one before, so that no octave's lattice lines up with the
    next: seen magnified across the sky, plain noise shows its lattice as blocks."""
    total, weight, norm = 0.0, 1.0, 0.0
    for octave in range(octaves):
        total += weight * value_noise(x, y, z, seed + octave * 31)
        norm += weight
        weight *= 0.5
        x, y, z = (2.0 * (0.36 * x + 0.48 * y - 0.80 * z) + 1.7, 2.0 * (-0.80 * x + 0.60 * y) + 9.2,
                   2.0 * (0.48 * x + 0.64 * y + 0.60 * z) + 4.1)
    return total / norm


def nebula(colours, seed):
    def shader(u, v):
        x, y, z = sphere_point(u, v)
        band = math.exp(-((y * 0.9 + 0.35 * x) ** 2) * 6.0)
        gas = turned_fbm(x * 2.5 + 3, y * 2.5 + 5, z * 2.5 + 7, 6, seed)
        density = smooth(gas * (0.7 + 0.6 * band), 0.42, 1.0)
        hue = fbm(x * 1.5 + 9, y * 1.5 + 1, z * 1.5 + 4, 3, seed + 5)
        colour = mix(rgb(colours[0]), rgb(colours[1]), smooth(hue, 0.35, 0.65))
        return mix(rgb("020308"), colour, density * 0.75)
    return shader


def reflection_faces(colours, size, seed):
    shader = nebula(colours, seed)
    faces = []
    for face in range(6):
        pixels = []
        for y in range(size):
            for x in range(size):
                a, b = (x + 0.5) / size * 2 - 1, (y + 0.5) / size * 2 - 1
                direction = [(1, -b, -a), (-1, -b, a), (a, 1, b), (a, -1, -b), (a, -b, 1), (-a, -b, -1)][face]
                length = math.sqrt(sum(c * c for c in direction))
                dx, dy, dz = (c / length for c in direction)
                u = (math.atan2(dz, dx) / (2 * math.pi)) % 1.0
                v = 0.5 - math.asin(max(-1.0, min(1.0, dy))) / math.pi
                c = mix(shader(u, v), (0.9, 0.95, 1.0), 0.15)
                pixels.append((c[0], c[1], c[2], 1.0))
        faces.append(pixels)
    return faces


# --- Hulls, rocks and cars -----------------------------------------------------------------------------------------


def hull(base, trim, light, style):
    def shader(u, v):
        grain = value_noise(u * 64, v * 64, 0.0, 70) * 0.08
        if style == "panels":
            edge = min((u * 8) % 1.0, (v * 8) % 1.0)
            colour = mix(rgb(base), rgb(trim), smooth(edge, 0.06, 0.0) * 0.7)
            stripe = smooth(abs(v - 0.5), 0.04, 0.03)
        elif style == "scales":
            cell = math.sin(u * 40 + math.sin(v * 20) * 2) * math.sin(v * 40)
            colour = mix(rgb(base), rgb(trim), smooth(cell, 0.2, 0.9) * 0.6)
            stripe = smooth(abs(u - 0.5), 0.05, 0.035)
        else:
            facet = abs(((u * 5 + v * 3) % 1.0) - 0.5) * 2
            colour = mix(rgb(base), rgb(trim), smooth(facet, 0.85, 1.0) * 0.8)
            stripe = smooth(abs((u + v) % 0.5 - 0.25), 0.02, 0.012)
        lights = smooth(value_noise(u * 24, v * 24, 0.0, 71), 0.9, 0.94)
        colour = mix(colour, rgb(light), max(stripe * 0.8, lights))
        return tuple(clamp(c + grain - 0.04) for c in colour)
    return shader


def rock(dark, bright, seed):
    def shader(u, v):
        n = on_sphere(u, v, 5.0, 5, seed)
        pits = smooth(on_sphere(u, v, 12.0, 2, seed + 3), 0.7, 0.76)
        return mix(gradient([(0.3, rgb(dark)), (0.75, rgb(bright))], n), rgb(dark), pits * 0.5)
    return shader


def cars(u, v):
    frame = int(u * 4) + 4 * int(v * 2)
    fu, fv = (u * 4) % 1.0, (v * 2) % 1.0
    body = smooth(abs(fu - 0.5), 0.32, 0.26) * smooth(abs(fv - 0.5), 0.42, 0.36)
    lamp = 0.6 + 0.4 * math.sin(frame * math.pi / 4)
    front = smooth(fv, 0.2, 0.1) * body
    colour = mix((0.7, 0.85, 0.95), (1.0, 1.0, 0.8), front * lamp)
    return colour + (body,)


# --- Particles -----------------------------------------------------------------------------------------------------


def particle_glow(u, v):
    return (1.0, 1.0, 1.0, (1.0 - smooth(radius(u, v), 0.0, 1.0)) ** 2)


def particle_spark(u, v):
    r = radius(u, v)
    streak = max(0.0, 1.0 - abs(v - 0.5) * 10) * (1.0 - smooth(abs(u - 0.5) * 2, 0.0, 1.0))
    return (1.0, 1.0, 1.0, clamp(streak + (1.0 - smooth(r, 0.0, 0.3))))


def particle_smoke(u, v):
    r = radius(u, v)
    puff = (1.0 - smooth(r, 0.2, 1.0)) * smooth(fbm(u * 4, v * 4, 0.0, 3, 80), 0.25, 0.7)
    return (1.0, 1.0, 1.0, puff)


def particle_ring(u, v):
    r = radius(u, v)
    return (1.0, 1.0, 1.0, (1.0 - smooth(abs(r - 0.8), 0.0, 0.18)))


def particle_beam(u, v):
    core = 1.0 - smooth(abs(v - 0.5) * 2, 0.0, 1.0)
    return (1.0, 1.0, 1.0, core ** 1.5)


def particle_debris(u, v):
    r = radius(u, v)
    shard = smooth(0.6 + 0.3 * value_noise(u * 6, v * 6, 0.0, 90) - r, 0.0, 0.1)
    return (0.7, 0.66, 0.62, shard)


def dust_puff(tint, seed):
    def shader(u, v):
        r = radius(u, v)
        density = (1.0 - smooth(r, 0.3, 1.0)) * smooth(fbm(u * 3, v * 3, 0.0, 4, seed), 0.3, 0.75)
        return tint + (density * 0.8,)
    return shader


def exhaust_trail(u, v):
    across = 1.0 - smooth(abs(v - 0.5) * 2, 0.0, 1.0)
    return (0.7, 0.9, 1.0, across * (1.0 - u) ** 0.7)


def beam(tint, width):
    def shader(u, v):
        across = 1.0 - smooth(abs(v - 0.5) * 2, 0.0, width)
        flicker = 0.85 + 0.15 * value_noise(u * 16, 0.5, 0.0, 95)
        colour = mix(tint, (1.0, 1.0, 1.0), across ** 4 if width < 0.5 else 0.0)
        return colour + (across ** 1.5 * flicker,)
    return shader


BEAMS = {"Ion": (0.5, 0.7, 1.0), "Laser": (1.0, 0.38, 0.3), "PsiLaser": (0.88, 0.44, 1.0)}


# The race colours: hull, trim and lights.
# (base, trim, lights, pattern) of each race's hull: light enough that a ship in the star's light stands out from
# black space at the view's distances.
RACES = {"Tech": ("9aa8b8", "56646f", "8fdcff", "panels"), "Psi": ("a898c0", "62507e", "e0a8ff", "scales"),
         "Phase": ("6eaaa2", "36605a", "a0ffe0", "facets"), "Pirate": ("a87c62", "5a3e2c", "ffb060", "panels")}

SKIES = {"Azure": (("1b5c8f", "2a9ac8"), 101), "Ember": (("8a2c1c", "c87a2c"), 102),
         "Violet": (("6a2c78", "3a2a9a"), 103)}


def jobs():
    yield "PlanetTerran", lambda: save("PlanetTerran", *PLANET_SIZE, terran)
    yield "PlanetDesert", lambda: save("PlanetDesert", *PLANET_SIZE, desert)
    yield "PlanetIce", lambda: save("PlanetIce", *PLANET_SIZE, ice)
    yield "PlanetVolcanic", lambda: save("PlanetVolcanic", *PLANET_SIZE, volcanic)
    yield "PlanetAsteroid", lambda: save("PlanetAsteroid", *PLANET_SIZE, asteroid_planet)
    yield "PlanetWormhole", lambda: save("PlanetWormhole", *PLANET_SIZE, wormhole)
    yield "PlanetClouds", lambda: save("PlanetClouds", 256, 128, clouds, with_alpha=True)
    yield "StarYellow", lambda: save("StarYellow", 128, 64, star_surface("ffd060", "e07a20"))
    yield "StarBlue", lambda: save("StarBlue", 128, 64, star_surface("a8d8ff", "4a7ae0"))
    yield "StarCorona", lambda: save("StarCorona", 128, 128, star_corona, with_alpha=True)
    yield "PlanetGlow", lambda: save("PlanetGlow", 128, 128, planet_glow, with_alpha=True)
    yield "PlanetRings", lambda: save("PlanetRings", 256, 256, planet_rings, with_alpha=True)
    yield "gravitywell", lambda: save("gravitywell", 256, 256, gravity_well, with_alpha=True)
    yield "LensFlareGlow", lambda: save("LensFlareGlow", 128, 128, halo_glow, with_alpha=True)
    yield "LensFlareRing", lambda: save("LensFlareRing", 128, 128, halo_ring, with_alpha=True)
    yield "LensFlareDisc", lambda: save("LensFlareDisc", 64, 64, halo_disc, with_alpha=True)
    yield "StarscapeStar", lambda: (save("StarscapeStar-White", 32, 32, star_sprite((1.0, 1.0, 1.0)), True),
                                    save("StarscapeStar-Blue", 32, 32, star_sprite((0.7, 0.85, 1.0)), True))
    for sky, (colours, seed) in SKIES.items():
        def sky_job(sky=sky, colours=colours, seed=seed):
            # Seen from inside, a texel spans some twenty screen pixels: blocks of DXT1 would show.
            save("SkyboxBackdrop-" + sky, 256, 128, nebula(colours, seed), compressed=False)
            write_cube_dds(data_path("Textures", "SkyboxReflection-%s.dds" % sky), 16,
                           reflection_faces(colours, 16, seed))
            for index in range(3):
                tint = mix(rgb(colours[index % 2]), (1.0, 1.0, 1.0), 0.35 + 0.2 * index)
                save("FarStarCloud-%s-%d" % (sky, index), 32, 32, far_star_cloud(tint, seed + index), True)
        yield "Skybox-" + sky, sky_job
    for race, (base, trim, light, style) in RACES.items():
        yield "Hull" + race, lambda race=race, base=base, trim=trim, light=light, style=style: save(
            "Hull" + race, 128, 128, hull(base, trim, light, style))
    yield "AsteroidRock", lambda: save("AsteroidRock", 128, 64, rock("2a2420", "8a7c6c", 120))
    yield "AsteroidIce", lambda: save("AsteroidIce", 128, 64, rock("4a6478", "d8ecf8", 121))
    yield "AsteroidMetal", lambda: save("AsteroidMetal", 128, 64, rock("2a2a30", "a8a8b8", 122))
    yield "AsteroidCrystal", lambda: save("AsteroidCrystal", 128, 64, rock("1a3050", "90e8ff", 123))
    yield "PlanetCars", lambda: save("PlanetCars", 128, 128, cars, with_alpha=True)
    for name, tint, seed in (("DustCloudAsh", (0.45, 0.4, 0.36), 130), ("DustCloudFrost", (0.8, 0.9, 1.0), 131),
                             ("DustCloudHaze", (0.7, 0.6, 0.8), 132)):
        yield name, lambda name=name, tint=tint, seed=seed: save(name, 64, 64, dust_puff(tint, seed), True)
    yield "ExhaustTrail", lambda: save("ExhaustTrail", 64, 16, exhaust_trail, True)
    for weapon, tint in BEAMS.items():
        yield weapon + "Beam", lambda weapon=weapon, tint=tint: (
            save(weapon + "TravelCore", 64, 16, beam(tint, 0.35), True),
            save(weapon + "TravelGlow", 64, 32, beam(tint, 1.0), True))
    yield "turbulence", lambda: write_volume_dds(
        data_path("Textures", "turbulence.dds"), 32,
        [fbm(x / 8.0, y / 8.0, z / 8.0, 3, 140) for z in range(32) for y in range(32) for x in range(32)])
    yield "ParticleGlow", lambda: save("ParticleGlow", 64, 64, particle_glow, True)
    yield "ParticleSpark", lambda: save("ParticleSpark", 64, 64, particle_spark, True)
    yield "ParticleSmoke", lambda: save("ParticleSmoke", 64, 64, particle_smoke, True)
    yield "ParticleRing", lambda: save("ParticleRing", 64, 64, particle_ring, True)
    yield "ParticleBeam", lambda: save("ParticleBeam", 64, 64, particle_beam, True)
    yield "ParticleDebris", lambda: save("ParticleDebris", 32, 32, particle_debris, True)


def main():
    wanted = set(sys.argv[1:])
    for name, job in jobs():
        if not wanted or name in wanted:
            job()
    if PREVIEW:
        write_contact_sheet(os.path.join(PREVIEW, "textures.png"))


if __name__ == "__main__":
    main()
