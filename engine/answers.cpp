#include "engine/answers.h"

#include <algorithm>

namespace kvelbar {

std::string answerForGame(const std::string& typed, const std::vector<std::string>& expected,
                          const std::function<std::string(const std::string&)>& shownWord) {
    for (const std::string& word : expected)
        if (typed == shownWord(word))
            return word;
    if (std::find(expected.begin(), expected.end(), typed) == expected.end())
        return typed;
    // An expected word typed as the game keeps it, but shown otherwise:
    // answer with a text that none of the expected words is.
    std::string none;
    while (std::find(expected.begin(), expected.end(), none) != expected.end())
        none += '?';
    return none;
}

} // namespace kvelbar
