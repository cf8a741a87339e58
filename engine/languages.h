// Which of the game's languages a player's wish names: one rule for every
// front end (the desktop's command line and environment, the web page's
// query and browser languages).
#pragma once

#include <string>
#include <vector>

namespace kvelbar {

// The first of the `asked` language tags that names one of `available`, in
// `available`'s own spelling: tags compare without regard to case, with '_'
// and '-' alike ("en_GB", "en-gb", "EN-GB"); each asked tag is tried whole,
// then as its base language ("en-GB" then "en"). Empty when none does.
std::string chooseLanguage(const std::vector<std::string>& asked,
                           const std::vector<std::string>& available);

} // namespace kvelbar
