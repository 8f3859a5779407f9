// main() of the browser program: the assets are packed into the page's data
// file and appear under /assets.

#include "engine/platform/web/WebApp.h"

int main(int argc, char** argv) {
    return frond::web::runWeb(argc, argv, frond::web::applicationWebHooks(), "/assets");
}
