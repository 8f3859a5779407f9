// The JNI backend against a real JVM started in this process: calls reach the Java
// class's static methods with the texts the game sends, the Java part's answers arrive
// through the natives (found by their standard JNI names), and a Java part that lacks
// methods gets the documented fallbacks.

#include <gtest/gtest.h>

#if defined(BRACKENFOLD_JNI)

#include <jni.h>

#include <memory>
#include <string>
#include <vector>

#include "Service/Bridge/DesktopBridge.h"
#include "Service/Bridge/JniBridge.h"
#include "Service/JniService.h"
#include "engine/base/Log.h"

namespace {

JavaVM* gVm = nullptr;
constexpr const char* kTestClass = "com/brackenfold/service/JniService";
constexpr const char* kBareClass = "com/brackenfold/service/bare/JniService";

// GetEnv answers for the calling thread and gives null on one that is not attached to the JVM. The
// tests run on the thread that created the JVM, so it is attached.
JNIEnv* env() {
    JNIEnv* e = nullptr;
    gVm->GetEnv(reinterpret_cast<void**>(&e), JNI_VERSION_1_8);
    return e;
}

// Calls a static method of the test class that takes no arguments and returns a String.
std::string callStaticString(const char* method) {
    JNIEnv* e = env();
    jclass type = e->FindClass(kTestClass);
    jmethodID id = e->GetStaticMethodID(type, method, "()Ljava/lang/String;");
    auto text = static_cast<jstring>(e->CallStaticObjectMethod(type, id));
    // With a Java exception pending, most JNI calls are not allowed, so it is printed and cleared
    // before the conversion. The text is then null, which converts to an empty string.
    if (e->ExceptionCheck()) {
        e->ExceptionDescribe();
        e->ExceptionClear();
    }
    std::string result = JniBridge::jstringTostring(e, text);
    // No Java method returns here to free local references, so they would pile up for as long as
    // the thread stays attached.
    e->DeleteLocalRef(text);
    e->DeleteLocalRef(type);
    return result;
}

// Taking also empties the Java side's record: each expectation below lists just the calls made
// since the previous take.
std::string takeCalls() { return callStaticString("takeCalls"); }

void setStaticString(const char* field, const char* value) {
    JNIEnv* e = env();
    jclass type = e->FindClass(kTestClass);
    jfieldID id = e->GetStaticFieldID(type, field, "Ljava/lang/String;");
    jstring text = value ? e->NewStringUTF(value) : nullptr;
    e->SetStaticObjectField(type, id, text);
    if (text) e->DeleteLocalRef(text);
    e->DeleteLocalRef(type);
}

// The share test shows the values at work: 2 brings one failure report, 3 brings two success
// reports.
void setShareAnswer(int answer) {
    JNIEnv* e = env();
    jclass type = e->FindClass(kTestClass);
    e->SetStaticIntField(type, e->GetStaticFieldID(type, "shareAnswer", "I"), answer);
    e->DeleteLocalRef(type);
}

// The log lines written while alive.
class Lines {
public:
    Lines() {
        // The sink holds this object's address, so the object must stay in place while alive. The
        // destructor puts the earlier sink back, so nested uses must end in reverse order, as
        // scopes do.
        previous_ = frond::log::setSink([this](frond::log::Level, const std::string& line) { lines_.push_back(line); });
    }
    ~Lines() { frond::log::setSink(previous_); }
    bool contains(const std::string& text) const {
        for (const auto& line : lines_) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }

private:
    std::vector<std::string> lines_;
    frond::log::Sink previous_;
};

class JniBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Installed afresh for each test, because TearDown swaps the backend and some tests
        // install another class.
        JniBridge::install(gVm, kTestClass);
        JniService::getInstance()->setResumeSoundHandler([this] { ++soundResumes_; });
        // The Java statics outlive each test, so leftovers are cleared: recorded calls are thrown
        // away and the answers set back. DeviceId, for one, ends with a null id.
        takeCalls();
        setShareAnswer(0);
        setStaticString("deviceId", "jvm-device");
    }
    void TearDown() override {
        // The handler holds a pointer to this fixture, so it is removed before the fixture is
        // destroyed.
        JniService::getInstance()->setResumeSoundHandler(nullptr);
        JniService::getInstance()->setBackend(std::make_unique<DesktopBridge>());
        ASSERT_FALSE(env()->ExceptionCheck());
    }
    static JniService* bridge() { return JniService::getInstance(); }
    int soundResumes_ = 0;
};

TEST_F(JniBridgeTest, AnalyticsEventsArriveWithTheirTexts) {
    bridge()->onEventOneByOne(9000, "open_music", "1", "", "");
    // Empty texts keep their place: four texts give three commas, two of them at the end.
    EXPECT_EQ(takeCalls(), "onEventNew|9000|open_music,1,,\n");

    bridge()->onEventNum(4102, 3, "fly_with_netive", "1", "", "");
    bridge()->onEventDiamondByCost(7, 300);
    bridge()->onEventDiamondByOther(500, 4);
    // 2.6 arrives as 3, so the amount is not cut down to 2 on its way to the integer method.
    bridge()->onEventCross(2.6f, 5);
    EXPECT_EQ(takeCalls(),
              "onEventNewValue|4102|3|fly_with_netive,1,,\n"
              "onEvent(F)|7.0|300|3\n"
              "onEvent(F)|500.0|4|2\n"
              "onEvent(I)|3|5|0\n");
}

TEST_F(JniBridgeTest, PlainCallsAndStrings) {
    bridge()->playAD();
    bridge()->queryIsTodayVideoOver();
    bridge()->httpUrl("https://example.org/?q=Zürich");
    bridge()->bbs();
    bridge()->moreGame();
    bridge()->playVideo(nullptr, nullptr);
    EXPECT_EQ(takeCalls(),
              "playAd\nisTodayVideoOver\nhttpUrl|https://example.org/?q=Zürich\nbbs\nmoreGame\nplayVideo\n");
    EXPECT_EQ(soundResumes_, 0) << "the video is playing; nothing resumes yet";
    {
        Lines lines;
        bridge()->exitGame();
        EXPECT_TRUE(lines.contains("jni:has method"));
        EXPECT_TRUE(lines.contains("jni-javamethod finish"));
    }
    EXPECT_EQ(takeCalls(), "exitGame\n");
}

TEST_F(JniBridgeTest, StringsComeBackAsRealUtf8) {
    JNIEnv* e = env();
    jclass type = e->FindClass(kTestClass);
    auto dice = static_cast<jstring>(e->GetStaticObjectField(type, e->GetStaticFieldID(type, "dice", "Ljava/lang/String;")));
    // Java holds this character as two surrogates, and modified UTF-8 writes three bytes for each,
    // hence six; standard UTF-8 needs four.
    EXPECT_EQ(JniBridge::jstringTostring(e, dice), "\xF0\x9F\x8E\xB2") << "four bytes, not modified UTF-8's six";
    jstring empty = e->NewStringUTF("");
    EXPECT_EQ(JniBridge::jstringTostring(e, empty), "");
    EXPECT_EQ(JniBridge::jstringTostring(e, nullptr), "");
    e->DeleteLocalRef(empty);
    e->DeleteLocalRef(dice);
    e->DeleteLocalRef(type);
}

TEST_F(JniBridgeTest, DeviceId) {
    EXPECT_EQ(bridge()->getMyDeviceId(), "jvm-device");
    setStaticString("deviceId", "");
    EXPECT_EQ(bridge()->getMyDeviceId(), "Kestra");
    setStaticString("deviceId", nullptr);
    EXPECT_EQ(bridge()->getMyDeviceId(), "Kestra");
}

TEST_F(JniBridgeTest, ShareAnswersArriveThroughTheNatives) {
    int success = 0, failure = 0;
    setShareAnswer(3);  // the Java part reports success twice
    // The counts are read straight after the call, so this relies on the Java test class answering
    // before share returns.
    bridge()->share(1, "title", "text", "url", [&] { ++success; }, [&] { ++failure; });
    EXPECT_EQ(takeCalls(), "share|1|title|text|url\n");
    EXPECT_EQ(success, 1) << "two reports, one call-back";
    EXPECT_EQ(failure, 0);

    setShareAnswer(2);
    bridge()->share(2, "", "", "", [&] { ++success; }, [&] { ++failure; });
    EXPECT_EQ(failure, 1);
    EXPECT_EQ(success, 1);
}

TEST_F(JniBridgeTest, LanguageAndCountryAnswersArrive) {
    setStaticString("country", "Åland");
    frond::log::setMinimumLevel(frond::log::Level::Debug);
    Lines lines;
    bridge()->getNation();
    bridge()->getLanguage();
    EXPECT_EQ(takeCalls(), "getLocalCountry\ngetLocalLanguage\n");
    EXPECT_TRUE(lines.contains("jni: local country Åland"));
}

TEST_F(JniBridgeTest, EveryNativeResolvesByItsStandardName) {
    JNIEnv* e = env();
    jclass type = e->FindClass(kTestClass);
    // The JVM looks up a native when it is first called, and a missing one throws an
    // UnsatisfiedLinkError, so calling them is what proves the names.
    e->CallStaticVoidMethod(type, e->GetStaticMethodID(type, "callEveryNative", "()V"));
    if (e->ExceptionCheck()) {
        e->ExceptionDescribe();
        // Cleared so that the later JNI calls are allowed and TearDown finds no exception pending.
        e->ExceptionClear();
        ADD_FAILURE() << "a native did not resolve";
    }
    e->DeleteLocalRef(type);
}

TEST_F(JniBridgeTest, AJavaPartWithoutTheMethods) {
    JniBridge::install(gVm, kBareClass);
    int watched = 0;
    {
        Lines lines;
        bridge()->exitGame();
        EXPECT_TRUE(lines.contains("jni:no method"));
        EXPECT_TRUE(lines.contains("jni-javamethod finish"));
    }
    bridge()->playVideo([&] { ++watched; }, nullptr);
    EXPECT_EQ(watched, 1) << "no Java video: counted as watched at once";
    EXPECT_EQ(soundResumes_, 1) << "and the music restarts";
    EXPECT_EQ(bridge()->getMyDeviceId(), "Kestra") << "an empty answer";
    bridge()->onEventOneByOne(9001, "close_music", "1", "", "");
    bridge()->share(1, "a", "b", "c", nullptr, nullptr);
    // A failed GetStaticMethodID leaves a NoSuchMethodError pending until it is cleared.
    EXPECT_FALSE(env()->ExceptionCheck()) << "the failed look-ups leave no Java error behind";
}

TEST_F(JniBridgeTest, AMissingClass) {
    Lines lines;
    JniBridge::install(gVm, "com/brackenfold/service/NoSuchClass");
    EXPECT_TRUE(lines.contains("not found"));
    // With no class at all the fallbacks match those for missing methods: the same id, and the
    // video counted as watched once.
    EXPECT_EQ(bridge()->getMyDeviceId(), "Kestra");
    int watched = 0;
    bridge()->playVideo([&] { ++watched; }, nullptr);
    EXPECT_EQ(watched, 1);
}

}  // namespace

// The natives live in this program; this symbol makes the JVM treat the program as the
// library "brackenfold_bridge_test" (a library linked into the process).
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad_brackenfold_bridge_test(JavaVM*, void*) { return JNI_VERSION_1_8; }

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // The option keeps just the pointer from c_str, so this string has to live until the JVM is
    // created.
    std::string classPath = std::string("-Djava.class.path=") + BRIDGE_JAVA_CLASSES;
    JavaVMOption options[] = {
        {const_cast<char*>(classPath.c_str()), nullptr},
        {const_cast<char*>("-Xcheck:jni"), nullptr},  // the JVM checks every JNI call we make
        {const_cast<char*>("-Xrs"), nullptr},
    };
    // Zeroed, so ignoreUnrecognized is false and an option the JVM doesn't know makes the start
    // fail.
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = sizeof options / sizeof options[0];
    args.options = options;
    JNIEnv* e = nullptr;
    if (JNI_CreateJavaVM(&gVm, reinterpret_cast<void**>(&e), &args) != JNI_OK) {
        std::fprintf(stderr, "cannot start the JVM\n");
        return 1;
    }
    // Load the natives the way the app's Java part does: System.loadLibrary from the class.
    jclass type = e->FindClass(kTestClass);
    jstring library = e->NewStringUTF("brackenfold_bridge_test");
    if (!type) {
        std::fprintf(stderr, "the test class is not on %s\n", BRIDGE_JAVA_CLASSES);
        return 1;
    }
    // System.loadLibrary ties the natives to the class loader of its caller, so the call has to
    // come from Java code of that class, and before the tests, whose answers arrive through
    // natives.
    e->CallStaticVoidMethod(type, e->GetStaticMethodID(type, "loadNatives", "(Ljava/lang/String;)V"), library);
    if (e->ExceptionCheck()) {
        e->ExceptionDescribe();
        return 1;
    }
    e->DeleteLocalRef(library);
    e->DeleteLocalRef(type);
    const int result = RUN_ALL_TESTS();
    gVm->DestroyJavaVM();
    return result;
}

#else  // no JDK on this machine

TEST(JniBridgeTest, NeedsAJdk) { GTEST_SKIP() << "no JDK was found when this was built"; }

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

#endif
