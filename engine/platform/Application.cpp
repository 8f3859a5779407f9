/*
 * Keeps the one Application and the drawing-surface attributes in file-local variables;
 * constructing an object registers it as the instance.
 */
#include "engine/platform/Application.h"

namespace frond {

namespace {
Application* instance = nullptr;
GLContextAttrs contextAttrs;
}  // namespace

Application* Application::getInstance() { return instance; }

Application::Application() { instance = this; }

Application::~Application() {
    // An older object that dies after a newer one has registered leaves the newer one in place.
    if (instance == this) instance = nullptr;
}

void Application::setGLContextAttrs(const GLContextAttrs& attrs) { contextAttrs = attrs; }

GLContextAttrs Application::getGLContextAttrs() { return contextAttrs; }

}  // namespace frond
