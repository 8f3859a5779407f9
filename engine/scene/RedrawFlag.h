#pragma once
// RedrawFlag: the one "the screen needs drawing" flag of the engine.
//
// Whatever changes how the running scene looks raises it: node setters that
// affect drawing (transform, visibility, opacity, colour, children, pictures,
// text, progress), armatures and particle systems while they animate, touches,
// scene changes and view changes. Actions and timelines raise it through the
// setters they drive, so a pure wait (a delay) draws nothing. The Director
// draws a frame only when the flag is up and lowers it after the draw.
//
// Raising is a single store: setters call it without asking whether the node is
// on screen (a change off screen costs at most one needless frame).

namespace frond {

class RedrawFlag {
public:
    static void raise() { raised_ = true; }
    static bool isRaised() { return raised_; }
    // The Director, after drawing the frame.
    static void lower() { raised_ = false; }

private:
    static inline bool raised_ = true;  // nothing has been drawn yet
};

}  // namespace frond
