#pragma once
// Test fixtures on the real engine, headless: a fresh Director and running scene
// per test, a stepped clock, touches injected at world positions, and a record
// of the log lines written during the test.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Scene.h"


namespace testing_support {

// Captures log lines while alive (and keeps stderr quiet).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    const std::vector<std::string>& lines() const { return lines_; }
    std::vector<std::string> errors() const;
    // Lines containing `text`.
    int count(const std::string& text) const;
    bool contains(const std::string& text) const { return count(text) > 0; }
    void clear() { lines_.clear(); levels_.clear(); }

private:
    std::vector<std::string> lines_;
    std::vector<frond::log::Level> levels_;
    frond::log::Sink previous_;
};

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    frond::Scene* scene() const { return scene_; }
    // One frame of exactly dt seconds (drains the autorelease pool).
    void step(float dt);
    // Frames of at most 1/60 s until `seconds` have passed.
    void advance(float seconds);
    // Touch down and up at a world point (touch id 0 unless given).
    void tapAt(const frond::Vec2& world, int id = 0);
    // Touch down and up at the world centre of a node's content.
    void tap(const frond::Node* node, int id = 0);
    void touchDown(const frond::Vec2& world, int id = 0);
    void touchMove(const frond::Vec2& world, int id = 0);
    void touchUp(const frond::Vec2& world, int id = 0);
    static frond::Vec2 worldCentreOf(const frond::Node* node);

    LogCapture log_;

private:
    frond::Scene* scene_ = nullptr;
};

}  // namespace testing_support
