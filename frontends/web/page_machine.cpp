/*
 * Builds the page's one machine on the first call; its pictures, declared first, outlive it.
 */
#include "frontends/web/page_pictures.h"
#include "frontends/web/web_machine.h"

namespace zantor::web {

WebMachine& pageMachine() {
    static const PagePictures pictures(embeddedResources());
    static WebMachine instance(pictures);
    return instance;
}

}  // namespace zantor::web
