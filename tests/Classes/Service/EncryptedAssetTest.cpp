// Encrypted assets through the file reader: the tool in tools/encrypt/ encrypts with this
// build's key, and the reader's hook must give the plain bytes back (plus the zero filler).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "Service/PropertiesService.h"
#include "engine/storage/FileUtils.h"

namespace fs = std::filesystem;
using frond::Data;
using frond::FileUtils;

namespace {

// Encrypts sample files with the project's shell tool and reads them back through FileUtils,
// comparing the result with the original bytes. Each test writes a plain file into a scratch
// folder, has the tool encrypt it in place, switches decryption on and reads it in data or text
// mode. The switch belongs to the shared FileUtils, so it is turned off again after each test.
// File name, read mode and switch together decide whether bytes are decrypted. The tests are
// skipped where there is no openssl command.
std::string readBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void writeBytes(const fs::path& path, const std::string& bytes) {
    // Binary mode keeps line ends as they are, and the stream closes on return, so the file is
    // complete before the tool opens it.
    std::ofstream file(path, std::ios::binary);
    file << bytes;
}

// Built from a range and not from a C string, so zero bytes, the filler included, stay in the
// comparison.
std::string asText(const Data& data) { return std::string(data.begin(), data.end()); }

// The build folder of this test program (its key is in CMakeCache.txt there).
fs::path buildFolder() {
    // Climbs from the test program's folder towards the root and takes the first folder with a
    // CMakeCache.txt. If there is none, the result is an empty path, which SetUp turns into a
    // failure.
    for (fs::path dir = fs::path(BRACKENFOLD_BINARY).parent_path(); !dir.empty() && dir != dir.root_path();
         dir = dir.parent_path()) {
        if (fs::exists(dir / "CMakeCache.txt")) return dir;
    }
    return {};
}

class EncryptedAssetTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping returns at once with work_ still empty. TearDown runs all the same, and its
        // remove_all reports through an error code instead of throwing.
        if (std::system("command -v openssl >/dev/null 2>&1") != 0) GTEST_SKIP() << "no openssl command";
        ASSERT_FALSE(buildFolder().empty());
        // The process id keeps test programs running side by side out of each other's files. Tests
        // within one process reuse the name, which works because TearDown removes the folder.
        work_ = fs::temp_directory_path() / ("brackenfold-enc-" + std::to_string(::getpid()));
        fs::create_directories(work_);
    }
    void TearDown() override {
        // Left on, the switch would make later tests in this program decrypt their files too.
        FileUtils::getInstance()->setEncryptionEnabled(false);
        std::error_code ignored;
        fs::remove_all(work_, ignored);
    }

    // Copies `plain` to work/name and encrypts it there with the tool.
    fs::path encrypted(const std::string& name, const std::string& plain) {
        const fs::path path = work_ / name;
        writeBytes(path, plain);
        const fs::path tool = fs::path(BRACKENFOLD_TEST_ASSETS).parent_path() / "tools/encrypt/encrypt_assets.sh";
        // The single quotes keep a path with spaces together as one argument.
        const std::string command = "'" + tool.string() + "' --build-dir '" + buildFolder().string() + "' '" +
                                    path.string() + "'";
        // This has to be EXPECT: the fatal ASSERT form cannot be used in a function that returns a
        // value.
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return path;
    }

    static std::string withFiller(std::string plain) {
        // 40 bytes leave a remainder of 8 and get 8 zeros, giving 48. The outer remainder turns 16
        // into 0, so a text that already fills its blocks gets nothing.
        plain.append((16 - plain.size() % 16) % 16, '\0');
        return plain;
    }

    fs::path work_;
};

TEST_F(EncryptedAssetTest, WhichNamesAreDecrypted) {
    FileUtils::getInstance()->setEncryptionEnabled(true);
    struct Case { const char* name; bool textMode; bool decode; };
    // In data mode ".png" or ".jpg" counts even in the middle of a name, in lower case only,
    // unless the exemption marker is present. In text mode the ".properties" and ".data" names
    // count, and the marker makes no difference.
    const Case cases[] = {
        {"ui/a.png", false, true},           {"ui/b.jpg", false, true},
        {"ui/c_notencrypted.png", false, false}, {"ui/sheet.png.plist", false, true},
        {"ui/sheet.plist", false, false},    {"data/BallInfo.csv", false, false},
        {"game.properties", false, false},   {"game.properties", true, true},
        {"save.data", true, true},           {"ui/a.png", true, false},
        {"ui/A.PNG", false, false},          {"ui/c_notencrypted.properties", true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FileUtils::isDecode(c.name, c.textMode), c.decode) << c.name << (c.textMode ? " (text)" : " (data)");
    }
    FileUtils::getInstance()->setEncryptionEnabled(false);
    // With the switch off, the rows that were true before must turn false as well.
    for (const Case& c : cases) EXPECT_FALSE(FileUtils::isDecode(c.name, c.textMode)) << c.name << " (switch off)";
}

TEST_F(EncryptedAssetTest, APictureRoundTrips) {
    const std::string plain = readBytes(std::string(BRACKENFOLD_TEST_FIXTURES) + "/data/encrypted/pawn_sample.png");
    ASSERT_GT(plain.size(), 16u);
    // A sample that filled its last block exactly would leave the filler untested.
    ASSERT_NE(plain.size() % 16, 0u) << "the sample needs filler";
    const fs::path png = encrypted("pawn.png", plain);
    const fs::path jpg = encrypted("pawn.jpg", plain);
    const fs::path exempt = encrypted("pawn_notencrypted.png", plain);
    const std::string cipher = readBytes(png);
    ASSERT_EQ(cipher.size(), withFiller(plain).size());
    // Shows that the tool really changed the bytes; otherwise the round trip below would pass
    // without any decryption.
    ASSERT_NE(cipher.substr(0, 8), plain.substr(0, 8));

    FileUtils* files = FileUtils::getInstance();
    EXPECT_EQ(asText(files->getDataFromFile(png)), cipher) << "switch off: returned as read";

    files->setEncryptionEnabled(true);
    EXPECT_EQ(asText(files->getDataFromFile(png)), withFiller(plain)) << "the plain bytes, then the zero filler";
    EXPECT_EQ(asText(files->getDataFromFile(jpg)), withFiller(plain));
    // The same plain bytes under the same key encrypt alike, so the picture's cipher also serves
    // as the expected content of the exempt copy.
    EXPECT_EQ(asText(files->getDataFromFile(exempt)), cipher) << "the exemption marker";
    // isDecode is false for a picture name in text mode, yet the text read decrypts it and keeps
    // the filler zeros.
    EXPECT_EQ(files->getStringFromFile(png), withFiller(plain)) << "a picture name in a text read: data-mode rules";
}

TEST_F(EncryptedAssetTest, APropertiesTextStopsAtTheFirstZero) {
    const std::string plain = readBytes(std::string(BRACKENFOLD_TEST_FIXTURES) + "/properties/encrypted.properties");
    const fs::path path = encrypted("game.properties", plain);
    const std::string cipher = readBytes(path);
    // A size difference means filler was added, which gives the "no filler" check below something
    // to prove.
    ASSERT_NE(cipher.size(), plain.size());

    FileUtils* files = FileUtils::getInstance();
    files->setEncryptionEnabled(true);
    const std::string text = files->getStringFromFile(path);
    EXPECT_EQ(text, plain) << "no filler in the text";
    EXPECT_EQ(asText(files->getDataFromFile(path)), cipher) << "a data-mode read is not decrypted";

    // The decrypted text goes straight into the properties parser, so the two steps are checked
    // together.
    const auto properties = PropertiesService::parseText(text);
    EXPECT_EQ(properties.at("useEncImage"), "1");
    EXPECT_EQ(properties.at("logos"), "Logo_A.png,1.5,Logo_B.png,2");
    EXPECT_EQ(properties.at("debug"), "0");
}

TEST_F(EncryptedAssetTest, APartialLastBlockIsLeftAsRead) {
    const std::string plain(40, 'p');  // 48 bytes encrypted
    const fs::path path = encrypted("odd.png", plain);
    const std::string tail = "\x01\x02\x03\x04\x05";
    // The encrypted bytes are read before writeBytes reopens and empties the same file, as
    // arguments are evaluated before the call.
    writeBytes(path, readBytes(path) + tail);

    FileUtils::getInstance()->setEncryptionEnabled(true);
    const std::string read = asText(FileUtils::getInstance()->getDataFromFile(path));
    // 48 encrypted bytes plus a tail of 5 make 53. The three whole blocks are decrypted and the
    // tail comes back untouched.
    ASSERT_EQ(read.size(), 53u);
    EXPECT_EQ(read.substr(0, 48), withFiller(plain));
    EXPECT_EQ(read.substr(48), tail);

    // Shorter than one block: nothing to decrypt.
    std::string tiny = "\x09\x08\x07";
    unsigned char buffer[3] = {9, 8, 7};
    FileUtils::onDecode("tiny.png", 3, buffer, false);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), 3), tiny);
    // A missing buffer with a full block's length must be left alone; getting past this line is
    // the check.
    FileUtils::onDecode("null.png", 16, nullptr, false);
}

TEST_F(EncryptedAssetTest, AWrongKeyGivesGarbageNotACrash) {
    const fs::path path = work_ / "wrong.png";
    // 64 bytes are four whole blocks, so no filler is added and the size after reading can equal
    // the original.
    const std::string plain(64, 'w');
    writeBytes(path, plain);
    const fs::path tool = fs::path(BRACKENFOLD_TEST_ASSETS).parent_path() / "tools/encrypt/encrypt_assets.sh";
    // The key is given on the command line here, so it differs from the one built into the reader.
    ASSERT_EQ(std::system(("'" + tool.string() + "' --key 'NotTheKey123' '" + path.string() + "'").c_str()), 0);
    FileUtils::getInstance()->setEncryptionEnabled(true);
    const Data read = FileUtils::getInstance()->getDataFromFile(path);
    EXPECT_EQ(read.size(), plain.size());
    EXPECT_NE(asText(read), plain);
}

}  // namespace
