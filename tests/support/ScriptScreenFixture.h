#pragma once
// A small layout screen in the running scene, for tests of drawing and of UI
// scripts: "ScriptScreen" from the script fixtures, with a title and a nested
// panel (a title of its own, "okButton" and a timeline). The fixture folder is
// searched first while the test runs; each test binds what the button does.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/TimelineManager.h"
#include "engine/nodes/Label.h"
#include "engine/storage/FileUtils.h"
#include "engine/ui/ControlButton.h"
#include "support/EngineFixture.h"

namespace testing_support {

class ScriptScreenTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        frond::FileUtils::getInstance()->addSearchPath(fixtureFolder(), true);
        frond::RefPtr<frond::LayoutReader> reader = frond::LayoutReader::create(nullptr);
        screen_ = reader->readNodeGraphFromFile("ui/ccb/ScriptScreen.ccbi");
        ASSERT_NE(screen_, nullptr);
        scene()->addChild(screen_);
        title_ = dynamic_cast<frond::Label*>(screen_->getChildByName("title"));
        panel_ = screen_->getChildByName("panel");
        ASSERT_NE(title_, nullptr);
        ASSERT_NE(panel_, nullptr);
        okButton_ = dynamic_cast<frond::ControlButton*>(panel_->getChildByName("okButton"));
        ASSERT_NE(okButton_, nullptr);
    }
    void TearDown() override {
        frond::FileUtils* files = frond::FileUtils::getInstance();
        auto paths = files->getSearchPaths();
        paths.erase(std::remove(paths.begin(), paths.end(), fixtureFolder()), paths.end());
        files->setSearchPaths(paths);
        EngineTest::TearDown();
    }

    static std::string fixtureFolder() { return BRACKENFOLD_TEST_FIXTURES "/script"; }

public:
    frond::TimelineManager* panelTimelines() const {
        return dynamic_cast<frond::TimelineManager*>(panel_->getUserObject());
    }

    frond::Node* screen_ = nullptr;
    frond::Label* title_ = nullptr;
    frond::Node* panel_ = nullptr;
    frond::ControlButton* okButton_ = nullptr;
};

}  // namespace testing_support
