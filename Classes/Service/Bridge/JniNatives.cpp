// The native methods of the Java class com.brackenfold.service.JniService, exported under
// their standard JNI names. Every one the Java class declares exists here, even those
// that do nothing, so the class links on every build.

#include "Service/Bridge/JniBridge.h"

#if defined(BRACKENFOLD_JNI)

#include "Service/JniService.h"

extern "C" {

JNIEXPORT void JNICALL Java_com_brackenfold_service_JniService_shareSuccess(JNIEnv*, jclass) {
    JniService::getInstance()->shareSuccessCallback();
}

JNIEXPORT void JNICALL Java_com_brackenfold_service_JniService_shareFail(JNIEnv*, jclass) {
    JniService::getInstance()->shareFailCallback();
}

JNIEXPORT void JNICALL Java_com_brackenfold_service_JniService_sendLocalCountry(JNIEnv* env, jclass, jstring country) {
    JniService::getInstance()->receiveLocalCountry(JniBridge::jstringTostring(env, country));
}

JNIEXPORT void JNICALL Java_com_brackenfold_service_JniService_sendLocalLanguage(JNIEnv*, jclass, jstring) {}

JNIEXPORT void JNICALL Java_com_brackenfold_service_JniService_httpResponseMsg(JNIEnv* env, jclass, jstring message) {
    JniService::getInstance()->receiveHttpResponse(JniBridge::jstringTostring(env, message));
}

JNIEXPORT void JNICALL Java_com_brackenfold_service_JniService_getGoods(JNIEnv* env, jclass, jstring goods) {
    JniService::getInstance()->receiveGoods(JniBridge::jstringTostring(env, goods));
}

JNIEXPORT void JNICALL Java_com_brackenfold_service_JniService_getUMengVersion(JNIEnv*, jclass, jstring) {}

JNIEXPORT void JNICALL Java_com_brackenfold_service_JniService_updateNavicat(JNIEnv*, jclass, jstring) {}

JNIEXPORT void JNICALL Java_com_brackenfold_service_JniService_resumeSound(JNIEnv*, jclass) {}

JNIEXPORT void JNICALL Java_com_brackenfold_service_JniService_setSound(JNIEnv*, jclass, jboolean) {}

}  // extern "C"

#endif  // BRACKENFOLD_JNI
