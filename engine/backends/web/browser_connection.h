#pragma once
// Whether the browser believes it is online (navigator.onLine): false means surely offline; true means
// a network is there, not that a given server answers. Cheap enough to ask every frame.
namespace engine {

bool BrowserIsOnline();

}  // namespace engine
