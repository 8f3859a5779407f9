#pragma once
// FileUtils: the one file reader of the engine.
//
// Relative names are resolved against the search paths (rooted at the assets
// folder); absolute names are used as they are. Every read goes through
// readBytes(), which hands the raw bytes to the decryption hook before anyone
// parses them. A missing file reads as empty and logs one line naming it.
// Writes of player-owned files are atomic: a temporary file, then a rename.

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
    // taken relative to the asset root.
    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path, bool front = false);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }

    // The full path of an existing file, or "" when it exists nowhere.
    std::string fullPathForFilename(const std::string& filename) const;
    bool isFileExist(const std::string& filename) const;
    bool isDirectoryExist(const std::string& path) const;
    // Every regular file below `directory` (a name relative to a search path, or an
    // absolute path), as full paths, sorted.
    std::vector<std::string> listFilesRecursively(const std::string& directory) const;

    // Whole-file data read (pictures, layout files, tables …).
    Data getDataFromFile(const std::string& filename) const;
    // Text read; stops at the first zero byte of decrypted text files.
    std::string getStringFromFile(const std::string& filename) const;

    // Writes `text` to `fullPath` atomically; creates missing parent folders.
    bool writeStringToFile(const std::string& text, const std::string& fullPath) const;
    bool writeDataToFile(const Data& data, const std::string& fullPath) const;
    bool createDirectory(const std::string& path) const;
    bool removeFile(const std::string& fullPath) const;

    // The per-user data folder (stored settings, analytics), with a trailing "/".
    // Set by the desktop program (--data-dir), else $XDG_DATA_HOME/brackenfold/.
    std::string getWritablePath() const;
    void setWritablePath(const std::string& directory);

    // ---- Encrypted assets (the decryption hook, engine-additions/) ------------------
    // Whether the file must be decrypted on reading; decided from its name alone.
    static bool isDecode(const std::string& name, bool textMode);
    // Decrypts `size` bytes at `buffer` in place when isDecode(name, textMode).
    static void onDecode(const std::string& name, unsigned size, void* buffer, bool textMode);
    // The process-wide switch, off until start-up turns it on.
    void setEncryptionEnabled(bool enabled) { encryptionEnabled_ = enabled; }
    bool isEncryptionEnabled() const { return encryptionEnabled_; }

private:
    FileUtils();
    // Reads a whole file and runs the decryption hook on it.
    bool readBytes(const std::string& name, bool textMode, Data& out) const;

    std::string assetRoot_;
    std::vector<std::string> searchPaths_;
    std::string writablePath_;
    bool encryptionEnabled_ = false;
};

}  // namespace frond
