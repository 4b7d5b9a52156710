/*
 * Asks the page's navigator through inline JavaScript, and answers online where no navigator
 * object exists.
 */
#include "engine/backends/web/browser_connection.h"

#include <emscripten.h>

namespace engine {
namespace {

EM_JS(int, navigator_on_line, (), { return (typeof navigator === 'undefined' || navigator.onLine) ? 1 : 0; });

}  // namespace

bool BrowserIsOnline() { return navigator_on_line() != 0; }

}  // namespace engine
