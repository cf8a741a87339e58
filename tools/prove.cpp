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
    std::printf("%s scope, %.2f s\n", name, proof.seconds);
    for (const Proof::Property& property : proof.properties) {
        if (property.problems)
            std::printf("  BROKEN  %s (%zu problems): %s\n", property.name.c_str(),
                        property.problems, property.figure.c_str());
        else
            std::printf("  proven  %s: %s\n", property.name.c_str(), property.figure.c_str());
    }
    for (const auto& [window, configs] : proof.configurations) {
        std::printf("    %-7s", window.c_str());
        for (const std::string& config : configs)
            std::printf(" %s", config.c_str());
        std::printf("\n");
    }
    std::printf("    never on screen:");
    for (const std::string& control : proof.neverOnScreen)
        std::printf(" %s", control.c_str());
    std::printf("\n  %s%zu breadth-first layers:", proof.allLayers ? "" : "the first ",
                proof.layers.size());
    for (std::size_t i = 0; i < proof.layers.size() && i < 12; ++i)
        std::printf(" %.0f", proof.layers[i]);
    std::printf("%s\n", proof.layers.size() > 12 ? " ..." : "");
    std::printf("  BDD nodes: reachable set %d, transitions %d, table %d\n", proof.reachableNodes,
                proof.transitionNodes, proof.allocatedNodes);
    std::printf("  problems %zu\n", proof.problems.size());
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
