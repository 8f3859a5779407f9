// The decryption hook of the file reader for encrypted assets.
// FIXME: decryption itself is not written yet; until it is, nothing counts as encrypted.

#include "engine/storage/FileUtils.h"

namespace frond {

bool FileUtils::isDecode(const std::string& name, bool textMode) { return false; }

void FileUtils::onDecode(const std::string& name, unsigned size, void* buffer, bool textMode) {}

}  // namespace frond
