// Typed answers for a front end that shows the game's words in another form
// (another language): the game compares an answer with its own words,
// exactly; the player sees them shown otherwise, and types them so.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace kvelbar {

// What the game is told the player typed into a question whose expected
// words are `expected`: the typed text that is exactly the shown form of an
// expected word is that word; a text that is an expected word itself but
// shown otherwise (the game's own word in another language) is a word no
// question expects; anything else goes to the game as typed. `shownWord`
// gives an expected word's shown form.
std::string answerForGame(const std::string& typed, const std::vector<std::string>& expected,
                          const std::function<std::string(const std::string&)>& shownWord);

} // namespace kvelbar
