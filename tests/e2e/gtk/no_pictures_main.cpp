// pc-zantor-no-pictures: the program as it starts when none of its pictures can be found, for
// the real-window test of the start-up error.
#include "frontends/gtk/program.h"
#include "pictures/resources.h"

namespace {

class NoResources : public zantor::ResourceSource {
  public:
    zantor::ResourceBytes find(int, zantor::ResourceKind) const override { return {}; }
};

}  // namespace

int main(int argc, char** argv) {
    static const NoResources none;
    return zantor::gtk::runProgram(argc > 0 ? argv[0] : "pc-zantor", none);
}
