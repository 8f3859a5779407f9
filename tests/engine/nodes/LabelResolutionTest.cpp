// Text is rendered at the screen's resolution: on a view that scales the design
// area up, the label's picture has more pixels than its content size, so it
// stays crisp; its content size in design units stays about the same.

#include <gtest/gtest.h>

#include "engine/nodes/Label.h"
#include "engine/render/Texture2D.h"
#include "engine/render/View.h"
#include "engine/scene/Director.h"
#include "support/EngineFixture.h"

using namespace frond;

namespace {

class LabelResolutionTest : public testing_support::EngineTest {};

TEST_F(LabelResolutionTest, PictureFollowsTheViewScale) {
    Label* plain = Label::createWithTTF("Brackenfold", "", 32);
    const Size designSize = plain->getContentSize();
    const int plainWidth = plain->getTexture()->getPixelsWide();

    View view("test", Size(1440, 2560));  // twice the design size
    view.setDesignResolutionSize(720, 1280, ResolutionPolicy::ExactFit);
    Director::getInstance()->setView(&view);
    Label* sharp = Label::createWithTTF("Brackenfold", "", 32);
    Texture2D* texture = sharp->getTexture();
    Director::getInstance()->setView(nullptr);

    ASSERT_NE(texture, nullptr);
    // Glyph hinting differs a little between sizes.
    EXPECT_NEAR(static_cast<double>(texture->getPixelsWide()) / plainWidth, 2.0, 0.05);
    EXPECT_NEAR(sharp->getContentSize().width, designSize.width, 3);
    EXPECT_NEAR(sharp->getContentSize().height, designSize.height, 3);
}

}  // namespace
