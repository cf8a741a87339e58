// kvelbar2-prove: proves the story on the model, every reachable state, and
// prints the figures and whatever broke.
//
//   kvelbar2-prove            both scopes
//   kvelbar2-prove story      the story scope: the options, "Nová hra", every scene button
//   kvelbar2-prove full       also help, about, "Konec" and every close box
//
// With KVELBAR_PROVE_TRACE=1 it tells the fixpoint's progress on stderr.
#include <sys/resource.h>

#include <cstdio>
#include <cstring>

#include "scenes/catalog.h"
#include "tools/prover/prover.h"

using namespace kvelbar;
using namespace kvelbar::prover;

namespace {

bool proveAndPrint(Scope scope, const char* name) {
    // The explorer's breadth-first search beside it: all of the story
    // scope, the full scope's first layers.
    const Proof proof = prover::prove(
        gameCatalog(), scope, storyExpectations(scope), {}, [scope](const explore::Visit& visit) {
            return explore::explore(scope, scope == Scope::Story ? SIZE_MAX : 100000, {}, visit);
        });
    std::printf("%s scope: %.0f states, %.0f transitions, %s%zu breadth-first layers, %.2f s\n",
                name, proof.states, proof.transitions, proof.allLayers ? "" : "the first ",
                proof.layers.size(), proof.seconds);
    std::printf("  tables: %zu local states, %zu inputs, %zu engine runs; %zu inputs replayed\n",
                proof.localStates, proof.commands, proof.engineRuns, proof.replayed);
    std::printf("  BDD nodes: reachable set %d, transitions %d, table %d\n", proof.reachableNodes,
                proof.transitionNodes, proof.allocatedNodes);
    std::printf("  play on: %.0f states stuck, %.0f without an input of play\n", proof.stuck,
                proof.withoutStoryInput);
    std::printf("  outcomes: %.0f losing, %.0f winning, %.0f going on; %.0f boxes open\n",
                proof.losing, proof.winning, proof.goingOn, proof.boxesOpen);
    std::printf("  layers:");
    for (std::size_t i = 0; i < proof.layers.size() && i < 12; ++i)
        std::printf(" %.0f", proof.layers[i]);
    std::printf("%s\n", proof.layers.size() > 12 ? " ..." : "");
    for (const auto& [window, configs] : proof.configurations) {
        std::printf("  %-7s", window.c_str());
        for (const std::string& config : configs)
            std::printf(" %s", config.c_str());
        std::printf("\n");
    }
    std::printf("  never on screen:");
    for (const std::string& control : proof.neverOnScreen)
        std::printf(" %s", control.c_str());
    std::printf("\n  problems %zu\n", proof.problems.size());
    for (const std::string& problem : proof.problems)
        std::printf("  problem: %s\n", problem.c_str());
    return proof.problems.empty();
}

} // namespace

int main(int argc, char* argv[]) {
    bool story = argc < 2 || !std::strcmp(argv[1], "story");
    bool full = argc < 2 || !std::strcmp(argv[1], "full");
    if (argc > 2 || (!story && !full)) {
        std::fprintf(stderr, "usage: %s [story | full]\n", argv[0]);
        return 2;
    }
    bool proven = true;
    if (story)
        proven = proveAndPrint(Scope::Story, "story") && proven;
    if (full)
        proven = proveAndPrint(Scope::Full, "full") && proven;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak memory %.1f MiB\n", usage.ru_maxrss / 1024.0);
    return proven ? 0 : 1;
}
