#pragma once
// Where the desktop program finds its assets: --assets, else $BRACKENFOLD_ASSETS,
// else a folder found from the program's own place (installed:
// <prefix>/bin/brackenfold beside <prefix>/share/brackenfold; a build tree: an
// "assets" link beside the program). No source path is compiled in. The folder
// is made absolute once, so names already resolved against it never get it
// prefixed a second time.

#include <string>

namespace frond::desktop {

struct AssetFolderResult {
    std::string folder;  // absolute; empty on failure
    std::string error;   // one line for the player when `folder` is empty
};

// `named` is the --assets value ("" when not given).
AssetFolderResult findAssetFolder(const std::string& named);

// The folder of the assets the build makes (2x pictures, atlases), searched after the
// assets: `named` (--generated-assets), else $BRACKENFOLD_GENERATED_ASSETS, else, unless
// the assets were named by hand (a test's fixtures get none), "assets-gen" inside the
// asset folder (installed) or beside the program (a build tree). "" when there is none.
std::string findGeneratedFolder(const std::string& named, const std::string& assetFolder, bool assetsNamed);

// The folder the running program lives in (from /proc/self/exe).
std::string programFolder();

}  // namespace frond::desktop
