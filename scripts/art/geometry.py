"""Meshes built from a few convex parts, and their file in the text encoding of MeshData.

Axes as the game has them: x to the right, y up, z forward. A triangle faces the side from which its corners run
clockwise, so each part orders its triangles by the outward direction from its own centre.
"""

import math

from artlib import TextFile, Vector


def add(a, b):
    return (a[0] + b[0], a[1] + b[1], a[2] + b[2])


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def scale(a, s):
    return (a[0] * s, a[1] * s, a[2] * s)


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def normalize(a):
    length = math.sqrt(dot(a, a))
    return (0.0, 1.0, 0.0) if length < 1e-9 else scale(a, 1.0 / length)


def rotate_y(p, angle):
    c, s = math.cos(angle), math.sin(angle)
    return (p[0] * c + p[2] * s, p[1], -p[0] * s + p[2] * c)


def rotate_x(p, angle):
    c, s = math.cos(angle), math.sin(angle)
    return (p[0], p[1] * c - p[2] * s, p[1] * s + p[2] * c)


def rotate_z(p, angle):
    c, s = math.cos(angle), math.sin(angle)
    return (p[0] * c - p[1] * s, p[0] * s + p[1] * c, p[2])


class Mesh:
    def __init__(self):
        self.vertices = []  # (position, normal, (u, v))
        self.triangles = []

    def vertex(self, position, normal, uv):
        self.vertices.append((position, normalize(normal), uv))
        return len(self.vertices) - 1

    def triangle(self, a, b, c, outward):
        """Orders the corners so that the triangle faces along `outward`."""
        pa, pb, pc = (self.vertices[i][0] for i in (a, b, c))
        if dot(cross(sub(pb, pa), sub(pc, pa)), outward) < 0:
            b, c = c, b
        self.triangles.append((a, b, c))

    def extend(self, other):
        offset = len(self.vertices)
        self.vertices += other.vertices
        self.triangles += [(a + offset, b + offset, c + offset) for a, b, c in other.triangles]
        return self

    def mapped(self, function, normal_function=None):
        """A copy with every position passed through the function; normals through the second, or the first without
        its translation."""
        result = Mesh()
        origin = function((0.0, 0.0, 0.0))
        for position, normal, uv in self.vertices:
            turned = normal_function(normal) if normal_function else sub(function(normal), origin)
            result.vertices.append((function(position), normalize(turned), uv))
        result.triangles = list(self.triangles)
        return result

    def smoothed(self):
        """A copy whose normals are those of its surface: the faces' around each place, weighted by their areas, so
        that vertices that share a place along a seam share a normal."""
        def place(position):
            return tuple(round(c, 4) for c in position)
        sums = {}
        for a, b, c in self.triangles:
            pa, pb, pc = (self.vertices[i][0] for i in (a, b, c))
            face = cross(sub(pb, pa), sub(pc, pa))
            for position in (pa, pb, pc):
                sums[place(position)] = add(sums.get(place(position), (0.0, 0.0, 0.0)), face)
        result = Mesh()
        result.vertices = [(p, normalize(sums.get(place(p), n)), uv) for p, n, uv in self.vertices]
        result.triangles = list(self.triangles)
        return result

    def moved(self, offset):
        return self.mapped(lambda p: add(p, offset), lambda n: n)

    def scaled(self, sx, sy, sz):
        return self.mapped(lambda p: (p[0] * sx, p[1] * sy, p[2] * sz), lambda n: (n[0] / sx, n[1] / sy, n[2] / sz))

    def mirrored_x(self):
        result = self.mapped(lambda p: (-p[0], p[1], p[2]), lambda n: (-n[0], n[1], n[2]))
        result.triangles = [(a, c, b) for a, b, c in result.triangles]
        return result

    def bounds(self):
        low = [min(v[0][i] for v in self.vertices) for i in range(3)]
        high = [max(v[0][i] for v in self.vertices) for i in range(3)]
        return low, high


# --- Parts -----------------------------------------------------------------------------------------------------------


def loft(sections, uv_scale=(1.0, 1.0)):
    """A closed solid through rings of points, each ring (z, [(x, y), ...]) with the same count, z rising. The sides
    are smooth around and along; the two ends are flat caps. Rings may shrink to a point."""
    mesh = Mesh()
    count = len(sections[0][1])
    centre = (sum(sum(p[0] for p in ring) / count for _, ring in sections) / len(sections),
              sum(sum(p[1] for p in ring) / count for _, ring in sections) / len(sections),
              sum(z for z, _ in sections) / len(sections))
    rings = [[(x, y, z) for x, y in ring] for z, ring in sections]
    length = max(1e-6, sections[-1][0] - sections[0][0])

    def side_normal(r, k):
        here = rings[r][k]
        around = sub(rings[r][(k + 1) % count], rings[r][(k - 1) % count])
        along = sub(rings[min(r + 1, len(rings) - 1)][k], rings[max(r - 1, 0)][k])
        n = cross(around, along)
        outward = sub(here, (centre[0], centre[1], here[2]))
        return n if dot(n, outward) >= 0 else scale(n, -1)

    indexes = []
    for r, ring in enumerate(rings):
        row = []
        for k in range(count + 1):
            p = ring[k % count]
            u = k / count * uv_scale[0]
            v = (p[2] - sections[0][0]) / length * uv_scale[1]
            row.append(mesh.vertex(p, side_normal(r, k % count), (u, v)))
        indexes.append(row)
    for r in range(len(rings) - 1):
        for k in range(count):
            a, b, c, d = indexes[r][k], indexes[r][k + 1], indexes[r + 1][k], indexes[r + 1][k + 1]
            middle = scale(add(add(mesh.vertices[a][0], mesh.vertices[b][0]),
                               add(mesh.vertices[c][0], mesh.vertices[d][0])), 0.25)
            outward = sub(middle, (centre[0], centre[1], middle[2]))
            if dot(outward, outward) < 1e-9:
                outward = (0.0, 0.0, 1.0 if r else -1.0)
            for tri in ((a, b, c), (b, d, c)):
                pa, pb, pc = (mesh.vertices[i][0] for i in tri)
                if dot(cross(sub(pb, pa), sub(pc, pa)), cross(sub(pb, pa), sub(pc, pa))) > 1e-9:
                    mesh.triangle(*tri, outward)
    for r, facing in ((0, -1.0), (len(rings) - 1, 1.0)):
        ring = rings[r]
        if max(math.hypot(p[0] - ring[0][0], p[1] - ring[0][1]) for p in ring) < 1e-6:
            continue
        cx, cy = sum(p[0] for p in ring) / count, sum(p[1] for p in ring) / count
        normal = (0.0, 0.0, facing)
        middle = mesh.vertex((cx, cy, ring[0][2]), normal, (0.5, 0.5))
        cap = [mesh.vertex(p, normal, (0.5 + 0.01 * (p[0] - cx), 0.5 + 0.01 * (p[1] - cy))) for p in ring]
        for k in range(count):
            mesh.triangle(middle, cap[k], cap[(k + 1) % count], normal)
    return mesh


def polygon(sides, rx, ry, turn=0.0, cx=0.0, cy=0.0):
    return [(cx + rx * math.cos(turn + 2 * math.pi * k / sides), cy + ry * math.sin(turn + 2 * math.pi * k / sides))
            for k in range(sides)]


def ellipsoid(radii, rings=8, segments=12, inward=False, uv_scale=(1.0, 1.0)):
    """Latitude and longitude as the planet textures lay them out: u across from longitude 0, v down from the north."""
    mesh = Mesh()
    rows = []
    for i in range(rings + 1):
        v = i / rings
        latitude = (0.5 - v) * math.pi
        row = []
        for j in range(segments + 1):
            u = j / segments
            longitude = u * 2 * math.pi
            unit = (math.cos(latitude) * math.cos(longitude), math.sin(latitude),
                    math.cos(latitude) * math.sin(longitude))
            position = (unit[0] * radii[0], unit[1] * radii[1], unit[2] * radii[2])
            normal = (unit[0] / radii[0], unit[1] / radii[1], unit[2] / radii[2])
            row.append(mesh.vertex(position, scale(normal, -1) if inward else normal,
                                   (u * uv_scale[0], v * uv_scale[1])))
        rows.append(row)
    for i in range(rings):
        for j in range(segments):
            a, b, c, d = rows[i][j], rows[i][j + 1], rows[i + 1][j], rows[i + 1][j + 1]
            for tri in ((a, b, c), (b, d, c)):
                pa, pb, pc = (mesh.vertices[k][0] for k in tri)
                area = cross(sub(pb, pa), sub(pc, pa))
                if dot(area, area) < 1e-9:
                    continue
                outward = scale(add(add(pa, pb), pc), 1 / 3)
                mesh.triangle(*tri, scale(outward, -1) if inward else outward)
    return mesh


def box(half, centre=(0.0, 0.0, 0.0)):
    """Flat faces, each with its own corners."""
    mesh = Mesh()
    hx, hy, hz = half
    for axis in range(3):
        for sign in (-1.0, 1.0):
            normal = [0.0, 0.0, 0.0]
            normal[axis] = sign
            u_axis, v_axis = [(1, 2), (0, 2), (0, 1)][axis]
            corners = []
            for du, dv in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
                p = [0.0, 0.0, 0.0]
                p[axis] = sign * half[axis]
                p[u_axis] = du * half[u_axis]
                p[v_axis] = dv * half[v_axis]
                corners.append(mesh.vertex(add(tuple(p), centre), tuple(normal),
                                           ((du + 1) * 0.5 * half[u_axis] / 40.0, (dv + 1) * 0.5 * half[v_axis] / 40.0)))
            mesh.triangle(corners[0], corners[1], corners[2], tuple(normal))
            mesh.triangle(corners[0], corners[2], corners[3], tuple(normal))
    return mesh


def cylinder(radius, z0, z1, sides=8, radius1=None, centre=(0.0, 0.0)):
    """Along z; a second radius makes a cone or a frustum."""
    far = radius if radius1 is None else radius1
    return loft([(z0, polygon(sides, radius, radius, 0.0, *centre)), (z1, polygon(sides, far, far, 0.0, *centre))])


def torus(radius, tube, segments=16, sides=6):
    """Lying in the xz plane."""
    mesh = Mesh()
    rows = []
    for i in range(segments + 1):
        a = 2 * math.pi * i / segments
        row = []
        for j in range(sides + 1):
            b = 2 * math.pi * j / sides
            ring_centre = (radius * math.cos(a), 0.0, radius * math.sin(a))
            normal = (math.cos(b) * math.cos(a), math.sin(b), math.cos(b) * math.sin(a))
            row.append(mesh.vertex(add(ring_centre, scale(normal, tube)), normal, (i / segments * 4, j / sides)))
        rows.append(row)
    for i in range(segments):
        for j in range(sides):
            a, b, c, d = rows[i][j], rows[i][j + 1], rows[i + 1][j], rows[i + 1][j + 1]
            for tri in ((a, b, c), (b, d, c)):
                n = add(add(mesh.vertices[tri[0]][1], mesh.vertices[tri[1]][1]), mesh.vertices[tri[2]][1])
                mesh.triangle(*tri, n)
    return mesh


def turned(mesh, yaw=0.0, pitch=0.0, roll=0.0):
    def function(p):
        return rotate_y(rotate_x(rotate_z(p, roll), pitch), yaw)
    return mesh.mapped(function, function)


# --- The file --------------------------------------------------------------------------------------------------------


class Point:
    """A named place of a mesh: its name, position and the three rows of its orientation."""

    def __init__(self, name, position, rows=((1.0, 0.0, 0.0), (0.0, 1.0, 0.0), (0.0, 0.0, 1.0))):
        self.name, self.position, self.rows = name, position, rows


def tangent_of(normal):
    helper = (0.0, 1.0, 0.0) if abs(normal[1]) < 0.9 else (1.0, 0.0, 0.0)
    return normalize(cross(helper, normal))


def write_mesh(path, mesh, texture, points, bounding_radius=None, extents=None, glossiness=40.0, emissive="ff000000",
               ambient="ff404040", specular="ffffffff"):
    """Bounds that the simulation already reads are given; others follow from the vertices."""
    low, high = mesh.bounds()
    if extents is None:
        extents = (tuple(low), tuple(high))
    if bounding_radius is None:
        bounding_radius = max(math.sqrt(dot(v[0], v[0])) for v in mesh.vertices)
    f = TextFile()
    with f.record("MeshData"):
        f.values([("hasValidTangents", True), ("BoundingRadius", float(bounding_radius)),
                  ("MaxBoundingExtents", Vector(*extents[1])), ("MinBoundingExtents", Vector(*extents[0])),
                  ("NumMaterials", 1)])
        with f.record("Material"):
            f.values([("DiffuseTextureFileName", texture), ("SelfIlluminationTextureFileName", ""),
                      ("NormalTextureFileName", ""), ("DisplacementTextureFileName", ""),
                      ("TeamColorTextureFileName", "")])
            f.lines += ["\t\tDiffuse ffffffff", "\t\tAmbient " + ambient, "\t\tSpecular " + specular,
                        "\t\tEmissive " + emissive]
            f.value("Glossiness", glossiness)
        f.value("NumPoints", len(points))
        for point in points:
            with f.record("Point"):
                f.value("DataString", point.name)
                f.value("Position", Vector(*point.position))
                f.lines.append("\t\tOrientation")
                f.lines += ["\t\t\t " + TextFile.format(Vector(*row)) for row in point.rows]
        f.value("NumVertices", len(mesh.vertices))
        for position, normal, (u, v) in mesh.vertices:
            with f.record("Vertex"):
                f.values([("Position", Vector(*position)), ("Normal", Vector(*normal)),
                          ("Tangent", Vector(*tangent_of(normal))), ("Color", 0), ("U0", float(u)), ("V0", float(v)),
                          ("U1", 0.0), ("V1", 0.0)])
        f.value("NumTriangles", len(mesh.triangles))
        for a, b, c in mesh.triangles:
            with f.record("Triangle"):
                f.values([("iVertex0", a), ("iVertex1", b), ("iVertex2", c), ("iMaterial", 0)])
        for direction in ("UP", "DOWN", "LEFT", "RIGHT", "FRONT", "BACK"):
            f.value("NumCachedVertexIndicesInDirection:" + direction, 0)
    f.save(path)


def read_points(path):
    """The named points, bounding radius and extents of a mesh file in the text encoding."""
    points, radius, extents = [], None, [None, None]
    lines = open(path, encoding="utf-8-sig").read().split("\n")
    for index, line in enumerate(lines):
        text = line.strip()
        if text.startswith("BoundingRadius "):
            radius = float(text.split()[1])
        elif text.startswith("MaxBoundingExtents ") or text.startswith("MinBoundingExtents "):
            values = tuple(float(x) for x in text.split("[")[1].split("]")[0].split())
            extents[0 if text.startswith("Min") else 1] = values
        elif text.startswith("DataString "):
            name = text.split(" ", 1)[1].strip('"')
            position = tuple(float(x) for x in lines[index + 1].split("[")[1].split("]")[0].split())
            rows = tuple(tuple(float(x) for x in lines[index + 3 + k].split("[")[1].split("]")[0].split())
                         for k in range(3))
            points.append(Point(name, position, rows))
    return points, radius, tuple(extents)
