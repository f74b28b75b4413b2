// Placeholder until the pictures are embedded: no resource is found.
#include "shell/resources.h"

namespace zantor {
namespace {
class NoResources : public ResourceSource {
  public:
    ResourceBytes find(int, ResourceKind) const override { return {}; }
};
}  // namespace

const ResourceSource& embeddedResources() {
    static const NoResources none;
    return none;
}

}  // namespace zantor
