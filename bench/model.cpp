// Throughput of the game model alone: click actions per second over both
// storylines won, and the story explorer's states per second.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "scenes/catalog.h"
#include "testing/roads.h"
#include "testing/script.h"
#include "tools/explorer/explorer.h"

using namespace kvelbar;
using namespace kvelbar::testing;

int main() {
    const std::string road = "start;" + easyWon + hardWon;
    // The script's semicolons stand in for its number of steps, so the opening "start;" counts as
    // one of the clicks in the rate.
    const auto clicks = std::count(road.begin(), road.end(), ';');
    std::vector<double> rates;
    for (int round = 0; round < 7; ++round) {
        constexpr int kGames = 2000;
        auto started = std::chrono::steady_clock::now();
        for (int i = 0; i < kGames; ++i) {
            // Each pass builds a new game, so the measured time includes construction as well as
            // play.
            ScriptedGame game(gameCatalog());
            play(game, road);
        }
        std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
        rates.push_back(double(clicks) * kGames / took.count());
    }
    std::sort(rates.begin(), rates.end());
    explore::Result story = explore::explore(explore::Scope::Story);
    // The middle of the seven sorted rates: 7 / 2 is index 3, with three rates below and three
    // above, so a single slow or fast round cannot set the result.
    std::printf("model_clicks_per_second %.0f\n", rates[rates.size() / 2]);
    std::printf("explorer_states_per_second %.0f\n", double(story.states) / story.seconds);
    std::printf("explorer_transitions_per_second %.0f\n",
                double(story.transitions) / story.seconds);
    return 0;
}
