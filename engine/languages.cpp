/*
 * Folds case and separators on both sides and walks the requests in order of preference, so an
 * earlier tag's base language wins over a later tag's exact match.
 */
#include "engine/languages.h"

#include <algorithm>
#include <cctype>

namespace kvelbar {

namespace {

std::string normalised(const std::string& tag) {
    std::string result;
    for (char c : tag)
        result += c == '_' ? '-' : char(std::tolower(static_cast<unsigned char>(c)));
    return result;
}

} // namespace

std::string chooseLanguage(const std::vector<std::string>& asked,
                           const std::vector<std::string>& available) {
    auto find = [&](const std::string& wanted) {
        return std::find_if(available.begin(), available.end(), [&](const std::string& language) {
            return normalised(language) == normalised(wanted);
        });
    };
    for (const std::string& entry : asked) {
        // "en" has no separator, so substr keeps it whole and it is tried twice; "_GB" gives an
        // empty base, which the test below rejects.
        const std::string base = entry.substr(0, entry.find_first_of("-_"));
        for (const std::string& wanted : {entry, base})
            if (auto found = find(wanted); !wanted.empty() && found != available.end())
                return *found;
    }
    return {};
}

} // namespace kvelbar
