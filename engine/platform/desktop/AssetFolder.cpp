/*
 * Finds the asset folders by trying sources in a fixed order and stopping at the first that
 * applies: the command line, an environment variable, then places near the program. Folders found
 * are made absolute before they are returned.
 */
#include "engine/platform/desktop/AssetFolder.h"

#include <cstdlib>
#include <filesystem>

#include "engine/platform/ProgramSettings.h"

namespace frond::desktop {

namespace fs = std::filesystem;

namespace {

// Every shipped asset folder holds the properties file; a folder without it is not ours.
bool looksLikeAssets(const fs::path& folder) {
    std::error_code ec;
    // The error_code overload makes a missing or unreadable folder answer false instead of
    // throwing.
    return fs::is_regular_file(folder / "property_game.properties", ec);
}

std::string absoluteFolder(const std::string& path) {
    std::error_code ec;
    // weakly_canonical accepts a path whose last parts do not exist, and resolves links and dots
    // in the part that does.
    fs::path absolute = fs::weakly_canonical(fs::absolute(path, ec), ec);
    return ec ? fs::absolute(path).lexically_normal().string() : absolute.string();
}

AssetFolderResult named(const std::string& path, const std::string& what) {
    const std::string absolute = absoluteFolder(path);
    std::error_code ec;
    // A folder named by hand need only exist; it is not checked for the properties file. The
    // message repeats the path as it was given.
    if (!fs::is_directory(absolute, ec)) return {"", what + ": no such folder: " + path};
    return {absolute, ""};
}

}  // namespace

std::string programFolder() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.parent_path().string();
}

AssetFolderResult findAssetFolder(const std::string& namedFolder) {
    if (!namedFolder.empty()) return named(namedFolder, "--assets");
    const std::string assetsVariable = programEnvironmentName("ASSETS");
    // An empty variable counts as unset. A set one is final: if its folder is missing, the error
    // is returned and no other place is tried.
    if (const char* env = std::getenv(assetsVariable.c_str()); env && *env) return named(env, "$" + assetsVariable);
    const std::string here = programFolder();
    if (!here.empty()) {
        // With the program in /usr/bin and the name "mygame", the first candidate is
        // /usr/bin/../share/mygame, returned as /usr/share/mygame.
        for (const fs::path& candidate :
             {fs::path(here) / ".." / "share" / programSettings().name, fs::path(here) / "assets"}) {
            if (looksLikeAssets(candidate)) return {absoluteFolder(candidate.string()), ""};
        }
    }
    return {"", "no assets found beside the program (" + (here.empty() ? std::string("unknown place") : here) +
                    "); name the folder with --assets"};
}

std::string findGeneratedFolder(const std::string& namedFolder, const std::string& assetFolder, bool assetsNamed) {
    // Returned without checking that the folder exists, unlike the "assets-gen" candidates below.
    if (!namedFolder.empty()) return absoluteFolder(namedFolder);
    if (const char* env = std::getenv(programEnvironmentName("GENERATED_ASSETS").c_str()); env && *env) {
        return absoluteFolder(env);
    }
    if (const char* env = std::getenv(programEnvironmentName("ASSETS").c_str()); assetsNamed || (env && *env)) return "";
    std::error_code ec;
    for (const fs::path& candidate : {fs::path(assetFolder) / "assets-gen", fs::path(programFolder()) / "assets-gen"}) {
        if (fs::is_directory(candidate, ec)) return absoluteFolder(candidate.string());
    }
    return "";
}

}  // namespace frond::desktop
