#pragma once
// A fresh folder under /tmp for one test, removed with everything in it when the
// test's fixture goes: end-to-end tests keep their data folder and scripts there.

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace testing_support {

class TempFolder {
public:
    // `tag` names the folder (/tmp/brackenfold-<tag>-XXXXXX) so a leftover says whose it is.
    explicit TempFolder(const std::string& tag) {
        std::string pattern = "/tmp/brackenfold-" + tag + "-XXXXXX";
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // Empty when the folder could not be made.
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace testing_support
