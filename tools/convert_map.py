#!/usr/bin/env python3
"""The map of Japan (TopoJSON, campaign/map/provinces-67.json) as the program's own table.

Every arc is projected (Lambert conformal conic, standard parallels 33 and 44 degrees north,
centred on 36 N 137 E), fitted to a grid MapWidth units wide with north up, and stored once as
its first point and then steps of at most 127 units each way (a longer step is cut into
shorter ones along it). Each province and each of the islands the history leaves out is a list
of rings, each ring the arcs it follows (~i for arc i walked backwards, as TopoJSON has it).
The label points are projected alike. The output is C++ (province_shapes_data.cpp) for
campaign/province_shapes.cpp; the same input gives the same bytes.

    convert_map.py provinces-67.json province_shapes_data.cpp
"""
import json
import math
import sys

MapWidth = 2000
Margin = 10
StandardParallels = (33.0, 44.0)
Origin = (137.0, 36.0)  # longitude, latitude
ProvinceCount = 67


def projection():
    phi1, phi2 = (math.radians(p) for p in StandardParallels)
    lon0, lat0 = (math.radians(v) for v in Origin)
    t = lambda phi: math.tan(math.pi / 4 + phi / 2)
    n = math.log(math.cos(phi1) / math.cos(phi2)) / math.log(t(phi2) / t(phi1))
    f = math.cos(phi1) * t(phi1) ** n / n
    rho0 = f / t(lat0) ** n

    def project(lon, lat):
        rho = f / t(math.radians(lat)) ** n
        theta = n * (math.radians(lon) - lon0)
        return rho * math.sin(theta), rho0 - rho * math.cos(theta)

    return project


def decoded_arcs(topology):
    scale = topology["transform"]["scale"]
    translate = topology["transform"]["translate"]
    arcs = []
    for arc in topology["arcs"]:
        x = y = 0
        points = []
        for dx, dy in arc:
            x += dx
            y += dy
            points.append((x * scale[0] + translate[0], y * scale[1] + translate[1]))
        arcs.append(points)
    return arcs


def rings_of(geometry):
    if geometry["type"] == "Polygon":
        return list(geometry["arcs"])
    if geometry["type"] == "MultiPolygon":
        return [ring for polygon in geometry["arcs"] for ring in polygon]
    raise SystemExit(f"unexpected geometry {geometry['type']}")


def steps(points):
    """The first point, then steps of at most 127 each way; nothing is lost."""
    first = points[0]
    out = []
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        dx, dy = x1 - x0, y1 - y0
        parts = max(1, math.ceil(max(abs(dx), abs(dy)) / 127))
        done_x = done_y = 0
        for i in range(1, parts + 1):
            px, py = round(dx * i / parts), round(dy * i / parts)
            out.append((px - done_x, py - done_y))
            done_x, done_y = px, py
    return first, out


def main(source, target):
    topology = json.load(open(source, encoding="utf-8"))
    project = projection()
    arcs = [[project(lon, lat) for lon, lat in arc] for arc in decoded_arcs(topology)]
    provinces = topology["objects"]["provinces"]["geometries"]
    islands = topology["objects"]["other"]["geometries"]
    labels = {g["properties"]["index"]: project(g["properties"]["lon"], g["properties"]["lat"])
              for g in provinces}
    xs = [x for arc in arcs for x, _ in arc]
    ys = [y for arc in arcs for _, y in arc]
    unit = (MapWidth - 2 * Margin) / (max(xs) - min(xs))
    height = round((max(ys) - min(ys)) * unit) + 2 * Margin
    # North up: y grows downwards on the grid.
    grid = lambda x, y: (round((x - min(xs)) * unit) + Margin, round((max(ys) - y) * unit) + Margin)

    indexes = sorted(g["properties"]["index"] for g in provinces)
    if indexes != list(range(ProvinceCount)):
        raise SystemExit(f"the provinces' indexes are not 0 to 66 once each: {indexes}")

    starts, steps_x, steps_y, arc_ends = [], [], [], []
    for arc in arcs:
        points = []
        for x, y in arc:
            point = grid(x, y)
            if not points or points[-1] != point:
                points.append(point)
        first, moves = steps(points)
        starts.append(first)
        steps_x.extend(dx for dx, _ in moves)
        steps_y.extend(dy for _, dy in moves)
        arc_ends.append(len(steps_x))

    def shape_table(geometries):
        ring_arcs, ring_ends, shape_ends = [], [], []
        for geometry in geometries:
            for ring in rings_of(geometry):
                ring_arcs.extend(ring)
                ring_ends.append(len(ring_arcs))
            shape_ends.append(len(ring_ends))
        return ring_arcs, ring_ends, shape_ends

    by_index = sorted(provinces, key=lambda g: g["properties"]["index"])
    province_table = shape_table(by_index)
    island_table = shape_table(islands)

    def array(kind, name, values):
        body = ",".join(str(v) for v in values)
        lines = []
        while body:
            cut = body.rfind(",", 0, 96) + 1 if len(body) > 96 else len(body)
            lines.append("    " + body[:cut])
            body = body[cut:]
        return f"extern const {kind} {name}[] = {{\n" + "\n".join(lines) + "\n};\n"

    out = ["// Generated by tools/convert_map.py from campaign/map/provinces-67.json (CC BY-SA 4.0,",
           "// campaign/map/ATTRIBUTION.txt): do not edit.",
           '#include "province_shapes_data.h"', "", "namespace map_data {", "",
           f"extern const int GridHeight = {height};", ""]
    out.append(array("std::int16_t", "ArcStartX", [x for x, _ in starts]))
    out.append(array("std::int16_t", "ArcStartY", [y for _, y in starts]))
    out.append(array("std::int8_t", "StepX", steps_x))
    out.append(array("std::int8_t", "StepY", steps_y))
    out.append(array("std::uint16_t", "ArcEnds", arc_ends))
    out.append(f"extern const std::size_t ArcCount = {len(arcs)};\n")
    for prefix, (ring_arcs, ring_ends, shape_ends) in (("Province", province_table),
                                                        ("Island", island_table)):
        out.append(array("std::int16_t", f"{prefix}RingArcs", ring_arcs))
        out.append(array("std::uint16_t", f"{prefix}RingEnds", ring_ends))
        out.append(array("std::uint16_t", f"{prefix}ShapeEnds", shape_ends))
    out.append(f"extern const std::size_t IslandCount = {len(islands)};\n")
    out.append(array("std::int16_t", "LabelX", [grid(*labels[i])[0] for i in range(ProvinceCount)]))
    out.append(array("std::int16_t", "LabelY", [grid(*labels[i])[1] for i in range(ProvinceCount)]))
    out.append("}  // namespace map_data\n")
    with open(target, "w", encoding="utf-8", newline="\n") as file:
        file.write("\n".join(out))


if __name__ == "__main__":
    main(*sys.argv[1:3])
