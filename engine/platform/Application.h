#pragma once
// Application: the game's entry object. The platform creates the one instance
// through the game's native entry and calls it when launching has finished and
// when the app goes to the background or returns to the foreground.

namespace frond {

// Drawing-surface attributes asked for before the view exists.
struct GLContextAttrs {
    int redBits = 8, greenBits = 8, blueBits = 8, alphaBits = 8, depthBits = 24, stencilBits = 8;
};

class Application {
public:
    // The one instance (null before the native entry has created it).
    static Application* getInstance();

    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    virtual void initGLContextAttrs() {}
    static void setGLContextAttrs(const GLContextAttrs& attrs);
    static GLContextAttrs getGLContextAttrs();

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    // The drawing surface changed size (a browser page resized or turned); the
    // view already has the new size.
    virtual void applicationScreenSizeChanged() {}
};

// Provided by the game: creates the one Application instance.
void applicationNativeEntry();

}  // namespace frond
