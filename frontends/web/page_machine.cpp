/*
 * Builds the page's single machine on the first call and shares it afterwards.
 */
#include "frontends/web/web_machine.h"

namespace zantor::web {

WebMachine& pageMachine() {
    static WebMachine instance(embeddedResources());
    return instance;
}

}  // namespace zantor::web
