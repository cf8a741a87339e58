// kvelbar2-explore: explores the story on the model and prints what it found.
//
//   kvelbar2-explore                 story scope, every reachable state
//   kvelbar2-explore --full N        with help, about, "Konec" and close boxes,
//                                    at most N states
//   kvelbar2-explore --walk SEED N   full scope, N random steps
//   kvelbar2-explore --dot FILE      also write the story map as Graphviz DOT
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "tools/explorer/explorer.h"

using namespace kvelbar::explore;

int main(int argc, char* argv[]) {
    Result result;
    const char* dotFile = nullptr;
    const char* what = "story scope, every reachable state";
    bool done = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--dot") && i + 1 < argc) {
            dotFile = argv[++i];
        } else if (!std::strcmp(argv[i], "--full") && i + 1 < argc) {
            result = explore(Scope::Full, std::strtoull(argv[++i], nullptr, 10));
            what = "full scope, breadth-first";
            done = true;
        } else if (!std::strcmp(argv[i], "--walk") && i + 2 < argc) {
            auto seed = std::strtoull(argv[++i], nullptr, 10);
            result = walk(Scope::Full, seed, std::strtoull(argv[++i], nullptr, 10));
            what = "full scope, random walk";
            done = true;
        } else {
            std::fprintf(stderr, "usage: %s [--full MAX_STATES | --walk SEED STEPS] [--dot FILE]\n",
                         argv[0]);
            return 2;
        }
    }
    if (!done)
        result = explore(Scope::Story);

    std::printf("%s%s\n", what, result.complete ? " (complete)" : "");
    std::printf("states %zu, transitions %zu, %.2f s\n", result.states, result.transitions,
                result.seconds);
    for (const auto& [window, configs] : result.configurations) {
        std::printf("  %-7s", window.c_str());
        for (const std::string& config : configs)
            std::printf(" %s", config.c_str());
        std::printf("\n");
    }
    std::printf("losing inputs %zu, winning inputs %zu, problems %zu\n", result.losingInputs.size(),
                result.winningInputs.size(), result.problems.size());
    for (std::size_t i = 0; i < result.problems.size() && i < 20; ++i)
        std::printf("  problem: %s\n", result.problems[i].c_str());
    if (dotFile)
        std::ofstream(dotFile) << toDot(result);
    return result.problems.empty() ? 0 : 1;
}
