// pc-zantor: the calculator in one shaped window on the Linux desktop.
#include "frontends/gtk/program.h"
#include "pictures/resources.h"

int main(int argc, char** argv) {
    return zantor::gtk::runProgram(argc > 0 ? argv[0] : "pc-zantor", zantor::embeddedResources());
}
