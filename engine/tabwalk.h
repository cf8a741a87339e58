#pragma once

namespace kvelbar {

// Where Tab (step 1) or Shift+Tab (step -1) takes the focus among a window's
// or a box's `count` stops from stop `at`: on round, the last to the first
// and back; from none of them (`at` -1), to the first or the last. The web
// page's copy (web/page/dom.js) is held to the same cases
// (testing/tabwalk.json).
constexpr int roundStep(int count, int at, int step) {
    return at < 0 ? (step > 0 ? 0 : count - 1) : (at + step + count) % count;
}

} // namespace kvelbar
