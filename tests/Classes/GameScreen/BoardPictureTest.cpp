// The boards of the game screen drawn from their cached picture on a phone's
// window renderer (SDL's OpenGL on the off-screen video driver; skipped where the
// machine has none): the same pixels as drawn live, and pawns walking over the
// picture without remaking it.

#include <memory>
#include <vector>

#include "GameScreenFixture.h"
#include "engine/scene/DrawCache.h"
#include "support/GlCanvas.h"

using namespace frond;
using namespace game_screen_testing;
using testing_support::GlCanvas;
using testing_support::largestDifference;

namespace {

class BoardPictureTest : public GameScreenTest {
protected:
    void SetUp() override {
        GameScreenTest::SetUp();
        // A quarter of a 1080 x 2340 phone: the same stretch, a quicker read-back.
        gl_ = std::make_unique<GlCanvas>(270, 585);
        if (!gl_->keepsPictures()) {
            gl_.reset();
            GTEST_SKIP() << "no renderer with render targets here (SDL's off-screen OpenGL)";
        }
    }
    void TearDown() override {
        GameScreenTest::TearDown();
        gl_.reset();
    }
    // Frames until the board draws from its picture (it waits for one still frame).
    std::vector<Color4B> drawFromPicture(Node* board) {
        std::vector<Color4B> pixels = gl_->draw();
        for (int i = 0; i < 2 && !board->getDrawCache()->lastFrameUsedPicture(); ++i) pixels = gl_->draw();
        EXPECT_TRUE(board->getDrawCache()->lastFrameUsedPicture());
        return pixels;
    }
    std::vector<Color4B> drawLive(Node* board) {
        board->setDrawCached(false);
        std::vector<Color4B> pixels = gl_->draw();
        board->setDrawCached(true);
        return pixels;
    }

    std::unique_ptr<GlCanvas> gl_;
};

struct Game {
    const char* name;
    EM_GAME_TYPE type;
    const char* board;
};

const Game kGames[] = {
    {"Ludo", EM_GAME_TYPE_LUDO, "ludoBoard"},
    {"Snakes and Ladders", EM_GAME_TYPE_SNAKE, "snakeBoard"},
};

TEST_F(BoardPictureTest, ABoardFromItsPictureLooksAsDrawnLiveAndItsPawnsWalkOverIt) {
    for (const Game& game : kGames) {
        SCOPED_TRACE(game.name);
        startMatch(game.type, EM_GAME_MODE_LOCAL_MULTI, 4);
        advance(1.0f);  // past the screen's entrance: the pawns at full size
        Node* board = named(game.board);
        ASSERT_NE(board, nullptr);
        ASSERT_TRUE(board->isDrawCached());

        const std::vector<Color4B> cached = drawFromPicture(board);
        EXPECT_LE(largestDifference(cached, drawLive(board)), 2);

        const std::vector<Color4B> before = drawFromPicture(board);
        const int made = board->getDrawCache()->getPicturesMade();
        place(pawn(1), 5);
        place(pawn(3), 9);
        const std::vector<Color4B> walked = gl_->draw();
        EXPECT_TRUE(board->getDrawCache()->lastFrameUsedPicture());
        EXPECT_EQ(board->getDrawCache()->getPicturesMade(), made);
        const std::vector<Color4B> live = drawLive(board);
        EXPECT_GT(largestDifference(before, live), 40) << "the pawns moved";
        EXPECT_LE(largestDifference(walked, live), 2);

        GameService::getInstance()->clear();
        scene()->removeAllChildren();
    }
}

}  // namespace
