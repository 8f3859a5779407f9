#pragma once
// The stored settings in the browser. The page mounts IndexedDB (Emscripten's
// IDBFS) at kPersistDir and loads it before the program starts; the settings
// store is an ordinary file there. After every committed change the file's
// folder is copied back to IndexedDB at the end of the frame, and the page does
// the same when it is hidden. Where the browser refuses IndexedDB (a private
// window, a full quota) the page says that progress cannot be kept, and the
// game plays on with settings that last until the page closes.

namespace frond::web {

inline constexpr const char* kPersistDir = "/persist/";

// Points the writable path at kPersistDir and watches the settings store's commits.
void installStorage();
// End of a frame: starts a copy to IndexedDB when something was committed since the last one.
void flushStorageIfChanged();

}  // namespace frond::web
