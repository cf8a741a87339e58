// Form3: only its frame so far; the scene itself comes with its storyline.
#include "model/builders.h"
#include "shell/windows/windows.h"

namespace kvelbar {

const WindowDesign& form3() {
    static const WindowDesign d{.name = "Form3", .caption = "Kvelbar 2", .clientWidth = 8985, .clientHeight = 6225};
    return d;
}

} // namespace kvelbar
