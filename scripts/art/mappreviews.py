#!/usr/bin/env python3
"""Writes the picture of each browsable map of data/Galaxy/ (data/Textures/MapPreview-<map>.dds), which the lists of
scenarios show beside the map's name, and names it in the map's "browsePictureName". A fixed map shows its stars,
planets and lanes where the file places them; a random map shows its stars on a ring, lanes between them, each with the
rings of planets that its parameters give on average. Pictures are 256 by 144 pixels, opaque, in the look of the front end."""

import math
import os
import re

from artlib import clamp, data_path, smooth, value_noise, write_dds

WIDTH, HEIGHT = 256, 144
MARGIN = 14
SPACE = (0.02, 0.04, 0.08)
LANE = (0.35, 0.75, 0.9)
STAR = (1.0, 0.92, 0.7)
PLANET = (0.7, 0.85, 1.0)


def fields(text):
    """(depth, label, value) of each line of a text archive."""
    for line in text.splitlines()[1:]:
        stripped = line.lstrip("\t")
        label, _, value = stripped.partition(" ")
        yield len(line) - len(stripped), label, value


def point(value):
    x, y = re.findall(r"-?\d+(?:\.\d+)?", value)[:2]
    return float(x), float(y)


def fixed_map(text):
    """Stars as (place, [planet places], [(a, b) lanes by planet index, -1 the star]) and the map's size."""
    size = [1.0, 1.0]
    stars = []
    for depth, label, value in fields(text):
        if depth == 0 and label == "galaxyWidth":
            size[0] = float(value)
        elif depth == 0 and label == "galaxyHeight":
            size[1] = float(value)
        elif depth == 0 and label == "star":
            stars.append([None, [], []])
        elif stars and depth == 1 and label == "pos":
            stars[-1][0] = point(value)
        elif stars and depth == 2 and label == "pos":
            stars[-1][1].append(point(value))
        elif stars and depth == 2 and label == "planetIndexA":
            stars[-1][2].append([int(value), None])
        elif stars and depth == 2 and label == "planetIndexB":
            stars[-1][2][-1][1] = int(value)
    return size, stars


def random_map(text):
    """A ring of the stars that the parameters hold, each with its rings' planets counted at their average."""
    counts = []
    ring_groups = None
    for depth, label, value in fields(text):
        if depth == 2 and label == "ringCount":
            counts.append([])
        elif counts and label == "minCount" and depth >= 4:
            ring_groups = int(value)
        elif counts and label == "maxCount" and depth >= 4 and ring_groups is not None:
            counts[-1].append((ring_groups + int(value)) / 2.0)
            ring_groups = None
    size = (600.0, 420.0)
    stars = []
    for index, groups in enumerate(counts):
        angle = 2 * math.pi * index / max(len(counts), 1) - math.pi / 2
        radius = 0.0 if len(counts) == 1 else 150.0
        centre = (300 + radius * math.cos(angle) * 1.3, 210 + radius * math.sin(angle))
        planets = []
        for ring, count in enumerate(groups):
            for k in range(max(1, round(count))):
                a = 2 * math.pi * k / max(1, round(count)) + ring * 0.7 + index
                r = 35 + 18 * ring
                planets.append((centre[0] + r * math.cos(a), centre[1] + r * math.sin(a)))
        stars.append([centre, planets, [[k, -1] for k in range(len(planets))]])
    return size, stars


def picture(size, stars, ring_of_suns):
    scale = min((WIDTH - 2 * MARGIN) / size[0], (HEIGHT - 2 * MARGIN) / size[1])
    offset = ((WIDTH - size[0] * scale) / 2, (HEIGHT - size[1] * scale) / 2)

    def place(p):
        return offset[0] + p[0] * scale, offset[1] + p[1] * scale

    segments, suns, planets = [], [], []
    for centre, bodies, lanes in stars:
        if centre is None:
            continue
        c = place(centre)
        suns.append(c)
        spots = [place(p) for p in bodies]
        planets.extend(spots)
        for a, b in lanes:
            ends = [c if i == -1 else spots[i] for i in (a, b) if i is not None and -1 <= i < len(spots)]
            if len(ends) == 2:
                segments.append(ends)
    if ring_of_suns and len(suns) > 1:
        segments.extend(zip(suns, suns[1:] + suns[:1]))

    pixels = []
    for y in range(HEIGHT):
        for x in range(WIDTH):
            px, py = x + 0.5, y + 0.5
            dust = value_noise(px / 18.0, py / 18.0, seed=7) * 0.05
            colour = [SPACE[i] + dust for i in range(3)]
            lane = 0.0
            for (ax, ay), (bx, by) in segments:
                dx, dy = bx - ax, by - ay
                t = clamp(((px - ax) * dx + (py - ay) * dy) / max(dx * dx + dy * dy, 1e-6))
                d = math.hypot(px - ax - t * dx, py - ay - t * dy)
                lane = max(lane, 1.0 - smooth(d, 0.4, 1.4))
            glow = max([math.exp(-(math.hypot(px - sx, py - sy) / 6.0) ** 2) for sx, sy in suns] + [0.0])
            dots = max([1.0 - smooth(math.hypot(px - qx, py - qy), 1.2, 2.4) for qx, qy in planets] + [0.0])
            for i in range(3):
                colour[i] = colour[i] * (1 - lane * 0.6) + LANE[i] * lane * 0.6
                colour[i] = colour[i] * (1 - glow) + STAR[i] * glow
                colour[i] = colour[i] * (1 - dots) + PLANET[i] * dots
            pixels.append((clamp(colour[0]), clamp(colour[1]), clamp(colour[2]), 1.0))
    return pixels


def main():
    folder = data_path("Galaxy")
    for file_name in sorted(os.listdir(folder)):
        path = os.path.join(folder, file_name)
        with open(path, encoding="utf-8-sig") as f:
            text = f.read()
        if "\nisBrowsable TRUE\n" not in text:
            continue
        name = os.path.splitext(file_name)[0]
        is_random = "\nuseRandomGenerator TRUE\n" in text
        size, stars = random_map(text) if is_random else fixed_map(text)
        texture = "MapPreview-" + name
        write_dds(data_path("Textures", texture + ".dds"), WIDTH, HEIGHT, picture(size, stars, is_random),
                  mipmaps=False)
        text = re.sub(r'\nbrowsePictureName "[^"]*"\n', '\nbrowsePictureName "%s"\n' % texture, text, count=1)
        with open(path, "w", encoding="utf-8-sig", newline="\n") as f:
            f.write(text)


if __name__ == "__main__":
    main()
