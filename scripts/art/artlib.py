"""What the art scripts share: the labelled text encoding of the data files, DDS images and procedural noise.

Everything here is plain Python 3 with its standard library, and every result follows from fixed seeds, so that
running the scripts again gives the same bytes.
"""

import math
import os
import struct

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DATA = os.path.join(ROOT, "data")


# --- The labelled text encoding -------------------------------------------------------------------------------------


class Color:
    """Four channels from 0 to 1, written as alpha, red, green and blue in hexadecimal."""

    def __init__(self, r, g, b, a=1.0):
        self.r, self.g, self.b, self.a = r, g, b, a

    @staticmethod
    def hex(text):
        """From "rrggbb" or "aarrggbb"."""
        value = int(text, 16)
        alpha = (value >> 24) & 0xFF if len(text) == 8 else 0xFF
        return Color(((value >> 16) & 0xFF) / 255, ((value >> 8) & 0xFF) / 255, (value & 0xFF) / 255, alpha / 255)

    def with_alpha(self, alpha):
        return Color(self.r, self.g, self.b, alpha)

    def scaled(self, factor):
        return Color(min(1.0, self.r * factor), min(1.0, self.g * factor), min(1.0, self.b * factor), self.a)

    def packed(self):
        channels = [self.a, self.r, self.g, self.b]
        return "".join("%02x" % int(round(max(0.0, min(1.0, c)) * 255)) for c in channels)


class Vector:
    def __init__(self, *values):
        self.values = values


class TextFile:
    """Writes a data file in the labelled text encoding: a byte-order mark, "TXT", then one value a line."""

    def __init__(self):
        self.lines = ["\ufeffTXT"]
        self.depth = 0

    def value(self, label, value):
        self.lines.append("\t" * self.depth + label + " " + self.format(value))

    def values(self, pairs):
        for label, value in pairs:
            self.value(label, value)

    def record(self, label):
        """A nested record: `with file.record("starInfo"): ...`."""
        self.lines.append("\t" * self.depth + label)
        return _Indent(self)

    @staticmethod
    def format(value):
        if isinstance(value, bool):
            return "TRUE" if value else "FALSE"
        if isinstance(value, int):
            return str(value)
        if isinstance(value, float):
            return "%.6f" % value
        if isinstance(value, str):
            assert '"' not in value and "\n" not in value
            return '"' + value + '"'
        if isinstance(value, Color):
            return value.packed()
        if isinstance(value, Vector):
            return "[ " + " ".join("%.6f" % v for v in value.values) + " ]"
        raise TypeError(value)

    def save(self, path):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8", newline="\n") as out:
            out.write("\n".join(self.lines) + "\n")


class _Indent:
    def __init__(self, owner):
        self.owner = owner

    def __enter__(self):
        self.owner.depth += 1

    def __exit__(self, *_):
        self.owner.depth -= 1


def data_path(*parts):
    return os.path.join(DATA, *parts)


# --- Numbers ---------------------------------------------------------------------------------------------------------


def clamp(value, low=0.0, high=1.0):
    return low if value < low else high if value > high else value


def lerp(a, b, t):
    return a + (b - a) * t


def smooth(value, edge0, edge1):
    """From 0 to 1, rising smoothly as the value goes from one edge to the other."""
    t = clamp((value - edge0) / (edge1 - edge0))
    return t * t * (3.0 - 2.0 * t)


def mix(a, b, t):
    """Colours as (r, g, b) or (r, g, b, a) tuples."""
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def gradient(stops, t):
    """A colour along stops of (position, colour), positions rising."""
    if t <= stops[0][0]:
        return stops[0][1]
    for (p0, c0), (p1, c1) in zip(stops, stops[1:]):
        if t <= p1:
            return mix(c0, c1, (t - p0) / (p1 - p0))
    return stops[-1][1]


def rgb(text):
    value = int(text, 16)
    return ((value >> 16 & 0xFF) / 255, (value >> 8 & 0xFF) / 255, (value & 0xFF) / 255)


# --- Noise -----------------------------------------------------------------------------------------------------------


def _hash(x, y, z, seed):
    bits = (x * 0x9E3779B1 + y * 0x85EBCA77 + z * 0xC2B2AE3D + seed * 0x27D4EB2F) & 0xFFFFFFFF
    bits = ((bits ^ (bits >> 15)) * 0x2C1B3C6D) & 0xFFFFFFFF
    bits = ((bits ^ (bits >> 12)) * 0x297A2D39) & 0xFFFFFFFF
    return ((bits ^ (bits >> 15)) & 0xFFFF) / 65535.0


def value_noise(x, y, z=0.0, seed=0):
    """Smooth noise from 0 to 1 over a lattice of whole numbers."""
    ix, iy, iz = math.floor(x), math.floor(y), math.floor(z)
    fx, fy, fz = x - ix, y - iy, z - iz
    fx, fy, fz = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy), fz * fz * (3 - 2 * fz)

    def corner(dx, dy, dz):
        return _hash(ix + dx, iy + dy, iz + dz, seed)

    x00 = lerp(corner(0, 0, 0), corner(1, 0, 0), fx)
    x10 = lerp(corner(0, 1, 0), corner(1, 1, 0), fx)
    x01 = lerp(corner(0, 0, 1), corner(1, 0, 1), fx)
    x11 = lerp(corner(0, 1, 1), corner(1, 1, 1), fx)
    return lerp(lerp(x00, x10, fy), lerp(x01, x11, fy), fz)


def fbm(x, y, z=0.0, octaves=5, seed=0, gain=0.5):
    """Noise of several octaves, from 0 to 1."""
    total, weight, norm, frequency = 0.0, 1.0, 0.0, 1.0
    for octave in range(octaves):
        total += weight * value_noise(x * frequency, y * frequency, z * frequency, seed + octave * 31)
        norm += weight
        weight *= gain
        frequency *= 2.0
    return total / norm


def sphere_point(u, v):
    """The point of the unit sphere at longitude u and latitude v, both from 0 to 1 (v = 0 at the north pole)."""
    longitude = u * 2 * math.pi
    latitude = (0.5 - v) * math.pi
    return (math.cos(latitude) * math.cos(longitude), math.sin(latitude), math.cos(latitude) * math.sin(longitude))


class Random:
    """A small linear congruential stream, so that the scripts give the same art on every Python."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def next(self):
        self.state = (self.state * 1664525 + 1013904223) & 0xFFFFFFFF
        return self.state / 4294967296.0

    def range(self, low, high):
        return low + (high - low) * self.next()


# --- DDS images ------------------------------------------------------------------------------------------------------


def _to565(c):
    r = int(round(clamp(c[0]) * 31))
    g = int(round(clamp(c[1]) * 63))
    b = int(round(clamp(c[2]) * 31))
    return (r << 11) | (g << 5) | b


def _from565(value):
    return (((value >> 11) & 31) / 31, ((value >> 5) & 63) / 63, (value & 31) / 31)


def _colour_block(block, opaque_only):
    """Eight bytes of a DXT colour block, the end points taken from the extremes along the block's main axis."""
    mean = [sum(p[i] for p in block) / 16 for i in range(3)]
    axis = [0.0, 0.0, 0.0]
    for p in block:
        d = [p[i] - mean[i] for i in range(3)]
        sign = 1.0 if d[0] + d[1] + d[2] >= 0 else -1.0
        for i in range(3):
            axis[i] += d[i] * sign
    length = math.sqrt(sum(a * a for a in axis))
    if length < 1e-6:
        axis = [0.57735, 0.57735, 0.57735]
    else:
        axis = [a / length for a in axis]
    projections = [sum((p[i] - mean[i]) * axis[i] for i in range(3)) for p in block]
    low = [mean[i] + min(projections) * axis[i] for i in range(3)]
    high = [mean[i] + max(projections) * axis[i] for i in range(3)]
    c0, c1 = _to565(high), _to565(low)
    if c0 < c1:
        c0, c1 = c1, c0
    if c0 == c1:
        return struct.pack("<HHI", c0, c1, 0)
    e0, e1 = _from565(c0), _from565(c1)
    palette = [e0, e1, mix(e0, e1, 1 / 3), mix(e0, e1, 2 / 3)]
    indices = 0
    for n, p in enumerate(block):
        best = min(range(4), key=lambda k: sum((p[i] - palette[k][i]) ** 2 for i in range(3)))
        indices |= best << (2 * n)
    return struct.pack("<HHI", c0, c1, indices)


def _alpha_block(alphas):
    a0 = int(round(clamp(max(alphas)) * 255))
    a1 = int(round(clamp(min(alphas)) * 255))
    if a0 == a1:
        return struct.pack("<BB", a0, a1) + b"\0" * 6
    palette = [a0, a1] + [((7 - k) * a0 + k * a1) / 7 for k in range(1, 7)]
    bits = 0
    for n, a in enumerate(alphas):
        value = a * 255
        best = min(range(8), key=lambda k: abs(palette[k] - value))
        bits |= best << (3 * n)
    return struct.pack("<BB", a0, a1) + bits.to_bytes(6, "little")


def _compress(pixels, width, height, with_alpha):
    out = bytearray()
    for by in range(0, height, 4):
        for bx in range(0, width, 4):
            block = [pixels[min(by + y, height - 1) * width + min(bx + x, width - 1)] for y in range(4) for x in range(4)]
            if with_alpha:
                out += _alpha_block([p[3] for p in block])
            out += _colour_block(block, not with_alpha)
    return bytes(out)


def _half(pixels, width, height):
    w, h = max(1, width // 2), max(1, height // 2)
    out = []
    for y in range(h):
        for x in range(w):
            quad = [pixels[min(2 * y + dy, height - 1) * width + min(2 * x + dx, width - 1)] for dy in (0, 1) for dx in (0, 1)]
            out.append(tuple(sum(p[i] for p in quad) / 4 for i in range(4)))
    return out, w, h


def _unpacked(pixels):
    """Three bytes a pixel, blue first, as a 24-bit little-endian number of red, green and blue."""
    return bytes(int(clamp(p[i]) * 255 + 0.5) for p in pixels for i in (2, 1, 0))


def write_dds(path, width, height, pixels, with_alpha=False, mipmaps=True, min_size=4, compressed=True):
    """Pixels are (r, g, b, a) tuples, row by row from the top; DXT5 with alpha, DXT1 without, or, uncompressed, 24-bit
    RGB for the smooth dark gradients that the blocks of DXT1 would show."""
    assert compressed or not with_alpha
    levels = []
    w, h, level = width, height, pixels
    while True:
        levels.append(_compress(level, w, h, with_alpha) if compressed else _unpacked(level))
        if not mipmaps or (w <= min_size and h <= min_size) or w == 1 or h == 1:
            break
        level, w, h = _half(level, w, h)
    block_bytes = 16 if with_alpha else 8
    size_flag, size = ((0x80000, max(1, (width + 3) // 4) * max(1, (height + 3) // 4) * block_bytes) if compressed
                       else (0x8, width * 3))
    flags = 0x1 | 0x2 | 0x4 | 0x1000 | size_flag | (0x20000 if len(levels) > 1 else 0)
    caps = 0x1000 | (0x400008 if len(levels) > 1 else 0)
    header = struct.pack("<4sIIIIIII", b"DDS ", 124, flags, height, width, size, 0, len(levels))
    header += b"\0" * 44
    if compressed:
        header += struct.pack("<II4sIIIII", 32, 0x4, b"DXT5" if with_alpha else b"DXT1", 0, 0, 0, 0, 0)
    else:
        header += struct.pack("<II4sIIIII", 32, 0x40, b"\0" * 4, 24, 0xFF0000, 0xFF00, 0xFF, 0)
    header += struct.pack("<IIIII", caps, 0, 0, 0, 0)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(header)
        for data in levels:
            out.write(data)


def write_cube_dds(path, size, faces):
    """Six faces (+x, -x, +y, -y, +z, -z) of pixels as for write_dds, DXT1 without mipmaps."""
    flags = 0x1 | 0x2 | 0x4 | 0x1000 | 0x80000
    header = struct.pack("<4sIIIIIII", b"DDS ", 124, flags, size, size, (size // 4) ** 2 * 8, 0, 1)
    header += b"\0" * 44
    header += struct.pack("<II4sIIIII", 32, 0x4, b"DXT1", 0, 0, 0, 0, 0)
    header += struct.pack("<IIIII", 0x1008, 0xFE00, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(header)
        for face in faces:
            out.write(_compress(face, size, size, False))


def paint(width, height, shader):
    """Pixels from shader(u, v) at the centre of each pixel; the shader gives (r, g, b) or (r, g, b, a)."""
    pixels = []
    for y in range(height):
        v = (y + 0.5) / height
        for x in range(width):
            c = shader((x + 0.5) / width, v)
            pixels.append((c[0], c[1], c[2], c[3] if len(c) > 3 else 1.0))
    return pixels


def write_png(path, width, height, pixels):
    """For looking at a texture before it is compressed."""
    import zlib
    rows = b"".join(b"\0" + bytes(int(clamp(c) * 255) for p in pixels[y * width:(y + 1) * width] for c in p)
                    for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
                  chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def write_volume_dds(path, size, values):
    """A cube of size³ grey values from 0 to 1, slice by slice, uncompressed, without mipmaps."""
    flags = 0x1 | 0x2 | 0x4 | 0x1000 | 0x8 | 0x800000
    header = struct.pack("<4sIIIIIII", b"DDS ", 124, flags, size, size, size, size, 1)
    header += b"\0" * 44
    header += struct.pack("<II4sIIIII", 32, 0x20000, b"\0\0\0\0", 8, 0xFF, 0, 0, 0)
    header += struct.pack("<IIIII", 0x1008, 0x200000, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(header)
        out.write(bytes(int(clamp(v) * 255 + 0.5) for v in values))
