// FileUtils: resolving names against the search paths, whole-file reads through the
// decryption hook, atomic writes and the per-user data folder.
//
// Owns no file handles between calls and caches nothing: every lookup asks the file
// system again, so a file written a moment ago is found at once.

#include "engine/storage/FileUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/platform/ProgramSettings.h"

namespace fs = std::filesystem;

namespace frond {

namespace {

// Reads above this size are refused: no asset of the game comes near it, and a
// runaway file must not exhaust memory.
constexpr std::size_t kMaxReadBytes = std::size_t(256) << 20;

std::string withTrailingSlash(std::string path) {
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

bool isAbsolute(const std::string& name) { return !name.empty() && name.front() == '/'; }

bool isRegularFile(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool isDirectory(const std::string& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

// The default per-user data folder, following the XDG base-directory rules
// (a relative $XDG_DATA_HOME is ignored, as those rules ask).
std::string defaultWritablePath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const std::string& name = programSettings().name;
    if (xdg && xdg[0] == '/') return withTrailingSlash(xdg) + name + "/";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return withTrailingSlash(home) + ".local/share/" + name + "/";
    log::error("FileUtils: neither XDG_DATA_HOME nor HOME is set; using ./%s-data/ for player data", name.c_str());
    std::error_code error;
    return withTrailingSlash((fs::current_path(error) / (name + "-data")).string());
}

bool writeAll(int fd, const unsigned char* bytes, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Makes a finished rename durable: the new directory entry must reach the disk too.
void syncDirectory(const std::string& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Writes `size` bytes to `fullPath` through a temporary file in the same folder, so a
// crash at any moment leaves either the old file or the new one, never a mix.
bool writeFileAtomically(const unsigned char* bytes, std::size_t size, const std::string& fullPath) {
    if (fullPath.empty() || fullPath.back() == '/') {
        log::error("FileUtils: cannot write \"%s\": not a file name", fullPath.c_str());
        return false;
    }
    if (isDirectory(fullPath)) {
        log::error("FileUtils: cannot write %s: it is a directory", fullPath.c_str());
        return false;
    }
    const fs::path target(fullPath);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::error_code error;
    fs::create_directories(folder, error);
    if (!isDirectory(folder.string())) {
        log::error("FileUtils: cannot write %s: cannot create folder %s", fullPath.c_str(), folder.c_str());
        return false;
    }

    std::string temp = (folder / ("." + target.filename().string() + ".tmp-XXXXXX")).string();
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        log::error("FileUtils: cannot write %s: %s", fullPath.c_str(), std::strerror(errno));
        return false;
    }
    // mkstemp creates the file 0600; keep the mode of the file being replaced.
    struct stat existing {};
    ::fchmod(fd, ::stat(fullPath.c_str(), &existing) == 0 ? (existing.st_mode & 07777) : 0644);

    int failure = 0;  // errno of the first step that failed
    if (!writeAll(fd, bytes, size) || ::fsync(fd) != 0) failure = errno;
    if (::close(fd) != 0 && failure == 0) failure = errno;
    if (failure == 0 && ::rename(temp.c_str(), fullPath.c_str()) != 0) failure = errno;
    if (failure != 0) {
        log::error("FileUtils: cannot write %s: %s", fullPath.c_str(), std::strerror(failure));
        ::unlink(temp.c_str());
        return false;
    }
    syncDirectory(folder.string());
    return true;
}

}  // namespace

FileUtils* FileUtils::getInstance() {
    static FileUtils instance;
    return &instance;
}

FileUtils::FileUtils() = default;

// ---- Search paths ---------------------------------------------------------------

void FileUtils::setAssetRoot(const std::string& directory) { assetRoot_ = withTrailingSlash(directory); }

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    searchPaths_.clear();
    for (const std::string& path : paths) addSearchPath(path);
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    const std::string entry = withTrailingSlash(path);
    if (std::find(searchPaths_.begin(), searchPaths_.end(), entry) != searchPaths_.end()) return;
    if (front) {
        searchPaths_.insert(searchPaths_.begin(), entry);
    } else {
        searchPaths_.push_back(entry);
    }
}

std::vector<std::string> FileUtils::searchFolders() const {
    std::vector<std::string> folders;
    folders.reserve(searchPaths_.size() + 1);
    folders.push_back(assetRoot_);
    for (const std::string& path : searchPaths_) {
        // Relative entries hang below the asset root, whenever that is set.
        folders.push_back(isAbsolute(path) ? path : assetRoot_ + path);
    }
    return folders;
}

std::string FileUtils::resolve(const std::string& name, bool wantDirectory) const {
    if (name.empty()) return "";
    const auto matches = [wantDirectory](const std::string& path) {
        return wantDirectory ? isDirectory(path) : isRegularFile(path);
    };
    if (isAbsolute(name)) return matches(name) ? name : "";
    for (const std::string& folder : searchFolders()) {
        std::string candidate = folder + name;
        if (matches(candidate)) return candidate;
    }
    return "";
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const { return resolve(filename, false); }

bool FileUtils::isFileExist(const std::string& filename) const { return !resolve(filename, false).empty(); }

bool FileUtils::isDirectoryExist(const std::string& path) const { return !resolve(path, true).empty(); }

std::vector<std::string> FileUtils::listFilesRecursively(const std::string& directory) const {
    std::vector<std::string> files;
    const std::string root = resolve(directory, true);
    if (root.empty()) {
        log::error("FileUtils: cannot list %s: no such folder", directory.c_str());
        return files;
    }
    std::error_code error;
    fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, error);
    for (; !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        std::error_code typeError;
        if (it->is_regular_file(typeError)) files.push_back(it->path().string());
    }
    if (error) log::error("FileUtils: listing %s stopped early: %s", root.c_str(), error.message().c_str());
    std::sort(files.begin(), files.end());
    return files;
}

// ---- Reading --------------------------------------------------------------------

bool FileUtils::readBytes(const std::string& name, bool textMode, Data& out) const {
    out.clear();
    const std::string fullPath = resolve(name, false);
    if (fullPath.empty()) {
        log::error("FileUtils: cannot open %s: no such file", name.c_str());
        return false;
    }
    // "rt" and "rb" read the same bytes here; the mode matters to the decryption hook.
    std::FILE* file = std::fopen(fullPath.c_str(), textMode ? "rt" : "rb");
    if (!file) {
        log::error("FileUtils: cannot open %s (%s): %s", name.c_str(), fullPath.c_str(), std::strerror(errno));
        return false;
    }
    struct stat info {};
    if (::fstat(::fileno(file), &info) == 0 && static_cast<std::uint64_t>(info.st_size) > kMaxReadBytes) {
        log::error("FileUtils: cannot read %s: %lld bytes is over the %zu MiB limit", name.c_str(),
                   static_cast<long long>(info.st_size), kMaxReadBytes >> 20);
        std::fclose(file);
        return false;
    }
    // Read to the end rather than trusting the size: the file may change under us.
    out.resize(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 0) + 1);
    std::size_t used = 0;
    bool tooLarge = false;
    for (;;) {
        used += std::fread(out.data() + used, 1, out.size() - used, file);
        if (used < out.size()) break;
        if (out.size() > kMaxReadBytes) {
            tooLarge = true;
            break;
        }
        out.resize(std::min(out.size() * 2, kMaxReadBytes + 1));
    }
    const bool readError = std::ferror(file) != 0;
    std::fclose(file);
    if (tooLarge || readError) {
        if (tooLarge) {
            log::error("FileUtils: cannot read %s: over the %zu MiB limit", name.c_str(), kMaxReadBytes >> 20);
        } else {
            log::error("FileUtils: cannot read %s (%s): read error", name.c_str(), fullPath.c_str());
        }
        out.clear();
        return false;
    }
    out.resize(used);
    out.shrink_to_fit();

    // The decryption hook: the one place where encrypted assets are turned back into
    // plain bytes, before anything parses them. It gets the name as the caller passed
    // it (not the resolved path), since which files are encrypted is decided from that.
    if (!out.empty()) onDecode(name, static_cast<unsigned>(out.size()), out.data(), textMode);
    return true;
}

namespace {
FileUtils::DecryptionHook& decryptionHook() {
    static FileUtils::DecryptionHook hook;
    return hook;
}
}  // namespace

void FileUtils::setDecryptionHook(DecryptionHook hook) { decryptionHook() = std::move(hook); }

bool FileUtils::isDecode(const std::string& name, bool textMode) {
    const DecryptionHook& hook = decryptionHook();
    return getInstance()->isEncryptionEnabled() && hook.isEncrypted && hook.decrypt && hook.isEncrypted(name, textMode);
}

void FileUtils::onDecode(const std::string& name, unsigned size, void* buffer, bool textMode) {
    if (!buffer || !isDecode(name, textMode)) return;
    decryptionHook().decrypt(name, size, buffer, textMode);
}

Data FileUtils::getDataFromFile(const std::string& filename) const {
    Data data;
    readBytes(filename, false, data);
    return data;
}

std::string FileUtils::getStringFromFile(const std::string& filename) const {
    Data data;
    if (isDecode(filename, true)) {
        // Encrypted text: the last block is filled up with zero bytes, so the text ends
        // at the first zero byte of the decrypted data.
        if (!readBytes(filename, true, data)) return "";
        const auto end = std::find(data.begin(), data.end(), static_cast<unsigned char>(0));
        return std::string(data.begin(), end);
    }
    // Plain text is returned exactly as read, zero bytes included.
    readBytes(filename, false, data);
    return std::string(data.begin(), data.end());
}

// ---- Writing --------------------------------------------------------------------

bool FileUtils::writeStringToFile(const std::string& text, const std::string& fullPath) const {
    return writeFileAtomically(reinterpret_cast<const unsigned char*>(text.data()), text.size(), fullPath);
}

bool FileUtils::writeDataToFile(const Data& data, const std::string& fullPath) const {
    return writeFileAtomically(data.data(), data.size(), fullPath);
}

bool FileUtils::createDirectory(const std::string& path) const {
    std::error_code error;
    fs::create_directories(path, error);
    if (isDirectory(path)) return true;
    log::error("FileUtils: cannot create folder %s: %s", path.c_str(),
               error ? error.message().c_str() : "a file of that name is in the way");
    return false;
}

bool FileUtils::removeFile(const std::string& fullPath) const {
    if (::unlink(fullPath.c_str()) == 0) return true;
    // A file that is already gone is not worth a log line.
    if (errno != ENOENT) log::error("FileUtils: cannot remove %s: %s", fullPath.c_str(), std::strerror(errno));
    return false;
}

// ---- The per-user data folder ---------------------------------------------------

void FileUtils::setWritablePath(const std::string& directory) {
    if (directory.empty()) {
        writablePath_.clear();
        return;
    }
    // Made absolute now, so a later change of the working folder does not move it.
    std::error_code error;
    const fs::path absolute = fs::absolute(directory, error);
    writablePath_ = withTrailingSlash(error ? directory : absolute.string());
}

std::string FileUtils::getWritablePath() const {
    const std::string path = writablePath_.empty() ? defaultWritablePath() : writablePath_;
    if (!isDirectory(path)) {
        std::error_code error;
        fs::create_directories(path, error);
        if (error) log::error("FileUtils: cannot create data folder %s: %s", path.c_str(), error.message().c_str());
    }
    return path;
}

bool FileUtils::isAssetRelativeName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos ||
        name.find('\0') != std::string::npos) {
        return false;
    }
    std::size_t start = 0;
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        if (name.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}

}  // namespace frond
