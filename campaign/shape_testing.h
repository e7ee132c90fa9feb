// Point-in-ring and area by the textbook formulas, for the tests to hold the map's own
// drawing against.
#pragma once

#include <vector>

#include "province_shapes.h"

// Even-odd: inside where a ray to the right crosses the rings an odd number of times.
inline bool Inside(const std::vector<Ring>& rings, double x, double y) {
    bool inside = false;
    for (const Ring& ring : rings) {
        for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
            const GridPoint a = ring[i], b = ring[j];
            if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / double(b.y - a.y) + a.x) {
                inside = !inside;
            }
        }
    }
    return inside;
}

inline double Area(const std::vector<Ring>& rings) {
    double area = 0;
    for (const Ring& ring : rings) {
        double twice = 0;
        for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
            twice += double(ring[j].x) * ring[i].y - double(ring[i].x) * ring[j].y;
        }
        area += twice / 2;
    }
    return area < 0 ? -area : area;
}
