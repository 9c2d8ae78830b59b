// SPDX-License-Identifier: MIT
// The one text format in which both realisations of the class library report
// what a dialog looks like, so that the two reports can be compared line by
// line: the client size, then every control in template order.
#ifndef TESTS_CONFORMANCE_GEOMETRYREPORT_H
#define TESTS_CONFORMANCE_GEOMETRYREPORT_H

#include <cstdio>

inline void reportDialog(int templateId, int clientWidth, int clientHeight) {
    std::printf("dialog %d client %dx%d\n", templateId, clientWidth, clientHeight);
}

// kind: button, edit, static (text), picture (bitmap or icon), check, radio,
// group, combo (drop-down list), list (report view), tab, drawn (owner-drawn
// static) or other.
inline void reportControl(int index, int id, const char* kind, int x, int y, int width, int height) {
    std::printf("  control %2d id %5d %-7s at %d,%d size %dx%d\n", index, id, kind, x, y, width, height);
}

#endif
