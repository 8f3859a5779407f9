#pragma once
// FileUtils: the one file reader of the engine.
//
// Relative names are resolved against the search paths (rooted at the assets
// folder); absolute names are used as they are. Every read goes through
// readBytes(), which hands the raw bytes to the decryption hook before anyone
// parses them. A missing file reads as empty and logs one line naming it
// ("FileUtils: cannot open <name>: ..."); so does a folder, an unreadable file and a
// file over 256 MiB. Writes of player-owned files are atomic: a temporary file in
// the same folder, fsync, then a rename. Nothing is cached between calls.

#include <functional>
#include <string>
#include <vector>

namespace frond {

using Data = std::vector<unsigned char>;

class FileUtils {
public:
    static FileUtils* getInstance();

    // The assets folder; also the first search path.
    void setAssetRoot(const std::string& directory);
    const std::string& getAssetRoot() const { return assetRoot_; }
    // Further folders searched after the asset root, in order; relative entries are
    // taken relative to the asset root. `front` puts a folder first among these (the
    // asset root is always searched first). A folder already listed is not added twice.
    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path, bool front = false);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }

    // The full path of an existing regular file, or "" when it exists nowhere (folders
    // do not count). Absolute names come back as they are when the file exists.
    std::string fullPathForFilename(const std::string& filename) const;
    bool isFileExist(const std::string& filename) const;
    // Whether a folder of that name exists (absolute, or below a search path).
    bool isDirectoryExist(const std::string& path) const;
    // Every regular file below `directory` (a name relative to a search path, or an
    // absolute path), as full paths, sorted. A missing folder gives an empty list and
    // one log line.
    std::vector<std::string> listFilesRecursively(const std::string& directory) const;

    // Whole-file data read (pictures, layout files, tables …).
    Data getDataFromFile(const std::string& filename) const;
    // Text read. A text file the hook decrypts (isDecode(name, true)) ends at the first
    // zero byte of the decrypted bytes; any other file is read in data mode and returned
    // exactly as read, zero bytes included.
    std::string getStringFromFile(const std::string& filename) const;

    // Writes `text` to `fullPath` atomically; creates missing parent folders; keeps the
    // mode of a file it replaces. False (and one log line) when it could not.
    bool writeStringToFile(const std::string& text, const std::string& fullPath) const;
    bool writeDataToFile(const Data& data, const std::string& fullPath) const;
    // Creates a folder and its missing parents; true when it exists afterwards.
    bool createDirectory(const std::string& path) const;
    // Removes one file (never a folder). False when there was none (no log line) or
    // it could not be removed (log line).
    bool removeFile(const std::string& fullPath) const;

    // The per-user data folder (stored settings, analytics), with a trailing "/",
    // created on first use. Set by the desktop program (--data-dir; a relative folder
    // is made absolute at once), else $XDG_DATA_HOME/brackenfold/, else
    // $HOME/.local/share/brackenfold/. An empty argument goes back to the default.
    std::string getWritablePath() const;
    void setWritablePath(const std::string& directory);

    // Whether a name taken from data (a layout, a stored setting) stays inside the
    // asset folder: relative, no ".." step, no backslash or NUL. Code may read
    // absolute paths; names that come from files may not.
    static bool isAssetRelativeName(const std::string& name);

    // ---- Encrypted assets: the decryption hook, installed from outside the engine ----
    struct DecryptionHook {
        // Whether a file of that name is encrypted (decided from the name alone).
        std::function<bool(const std::string& name, bool textMode)> isEncrypted;
        // Decrypts `size` bytes at `buffer` in place.
        std::function<void(const std::string& name, unsigned size, void* buffer, bool textMode)> decrypt;
    };
    // Without a hook nothing is decrypted.
    static void setDecryptionHook(DecryptionHook hook);
    // Whether the file must be decrypted on reading: the switch is on and the hook says so.
    static bool isDecode(const std::string& name, bool textMode);
    // Decrypts `size` bytes at `buffer` in place when isDecode(name, textMode).
    static void onDecode(const std::string& name, unsigned size, void* buffer, bool textMode);
    // The process-wide switch, off until start-up turns it on.
    void setEncryptionEnabled(bool enabled) { encryptionEnabled_ = enabled; }
    bool isEncryptionEnabled() const { return encryptionEnabled_; }

private:
    FileUtils();
    // Reads a whole file and runs the decryption hook on it. Every read of the
    // reader comes through here. False (out empty, one log line) when it cannot.
    bool readBytes(const std::string& name, bool textMode, Data& out) const;
    // The asset root followed by the search paths, as full folder names ending in "/".
    std::vector<std::string> searchFolders() const;
    // The first existing file (or folder) of that name, or "".
    std::string resolve(const std::string& name, bool wantDirectory) const;

    std::string assetRoot_;
    std::vector<std::string> searchPaths_;
    std::string writablePath_;
    bool encryptionEnabled_ = false;
};

}  // namespace frond
