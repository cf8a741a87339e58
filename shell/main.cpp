// kvelbar2: a Saturday night at a friend's birthday party, in a bar.
#include "scenes/catalog.h"
#include "shell/qt/program.h"

int main(int argc, char* argv[]) {
    return kvelbar::qt::runGame(kvelbar::gameCatalog(), argc, argv);
}
