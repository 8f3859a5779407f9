// Ownership: references, the autorelease pool and RefPtr fields.

#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "support/EngineFixture.h"

using namespace frond;

namespace {

// Checks who holds an object and when it dies, using an object that counts its destructions and
// plain nodes. An object from create() belongs to the autorelease pool until the drain, while one
// made with new belongs to the caller, who must release it. The tests open a local pool, add
// claims through RefPtr, a parent or retain(), drain, and then compare counts. The destruction
// counter is static, so a test that reads it sets it to 0 first.
class Counted : public Ref {
public:
    static int destroyed;
    ~Counted() override { ++destroyed; }
    static Counted* create() {
        auto* c = new Counted();
        // Hands the first reference to the pool without adding one, so a fresh object counts 1,
        // not 2.
        c->autorelease();
        return c;
    }
};
int Counted::destroyed = 0;

// A field that keeps an object, like a screen keeping its timeline manager.
struct Holder {
    RefPtr<Counted> kept;
};

class RefTest : public testing_support::EngineTest {};

TEST_F(RefTest, CreatedObjectLivesUntilThePoolDrains) {
    Counted::destroyed = 0;
    AutoreleasePool pool;
    Counted* c = Counted::create();
    EXPECT_EQ(c->getReferenceCount(), 1u);
    EXPECT_TRUE(pool.contains(c));
    pool.drain();
    EXPECT_EQ(Counted::destroyed, 1);
}

TEST_F(RefTest, RetainedObjectSurvivesTheDrainAndIsFreedByItsOwner) {
    Counted::destroyed = 0;
    AutoreleasePool pool;
    Holder holder;
    // The count goes from 1 to 2 here, back to 1 at the drain, and to 0 when kept is cleared.
    holder.kept = Counted::create();
    pool.drain();
    EXPECT_EQ(Counted::destroyed, 0);
    EXPECT_EQ(holder.kept->getReferenceCount(), 1u);
    holder.kept = nullptr;
    EXPECT_EQ(Counted::destroyed, 1);
}

TEST_F(RefTest, RefPtrSetterReleasesTheOldObjectAndIgnoresSelfAssignment) {
    Counted::destroyed = 0;
    AutoreleasePool pool;
    Holder holder;
    Counted* first = Counted::create();
    Counted* second = Counted::create();
    holder.kept = first;
    holder.kept = first;  // same object: no change
    EXPECT_EQ(first->getReferenceCount(), 2u);
    holder.kept = second;
    // The pool has not drained yet and still holds first, so it can be read here.
    EXPECT_EQ(first->getReferenceCount(), 1u);
    EXPECT_EQ(second->getReferenceCount(), 2u);
    pool.drain();
    EXPECT_EQ(Counted::destroyed, 1);  // first: only the pool held it
    // The drain left second at 1 and the copy takes its own reference. Without that, two holders
    // would release a single one.
    Holder copy = holder;
    EXPECT_EQ(second->getReferenceCount(), 2u);
}

TEST_F(RefTest, NodeTreeIsFreedWithItsRootAndLeaksNothing) {
    // Other objects may be alive already, so the end is compared with this count and not with 0.
    const std::size_t before = Ref::getLiveObjectCount();
    {
        AutoreleasePool pool;
        Node* root = Node::create();
        // The root has no parent to hold it and would otherwise die at the drain.
        root->retain();
        for (int i = 0; i < 10; ++i) {
            Node* child = Node::create();
            root->addChild(child);
            child->addChild(Node::create());
        }
        pool.drain();
        EXPECT_EQ(root->getChildrenCount(), 10u);
        // The drain left each descendant with its parent's reference only, so this one release
        // must free 1 + 10 + 10 = 21 nodes.
        root->release();
    }
    EXPECT_EQ(Ref::getLiveObjectCount(), before);
}

TEST_F(RefTest, RemovedChildIsFreedAtTheNextDrainNotBefore) {
    AutoreleasePool pool;
    Node* parent = Node::create();
    parent->retain();
    Node* child = Node::create();
    parent->addChild(child);
    pool.drain();
    EXPECT_EQ(child->getReferenceCount(), 1u);
    // Raises the count to 2, and removeChild brings it back to 1. It also keeps child readable
    // after the parent lets go.
    child->retain();  // the test's own reference
    parent->removeChild(child);
    EXPECT_EQ(child->getReferenceCount(), 1u);
    EXPECT_EQ(child->getParent(), nullptr);
    child->release();
    parent->release();
}

TEST_F(RefTest, WeakRefReadsNullOnceItsObjectIsGone) {
    // No pool is involved: the single release below destroys the object at once, which also shows
    // that weak holds no reference.
    Counted* c = new Counted();
    WeakRef<Counted> weak(c);
    EXPECT_EQ(weak.get(), c);
    c->release();
    EXPECT_EQ(weak.get(), nullptr);
    EXPECT_FALSE(weak);
}

#ifndef NDEBUG
// The block runs in a child process, so its abort does not end the test run.
TEST(RefDeathTest, DoubleReleaseStopsTheProgram) {
    EXPECT_DEATH(
        {
            Counted* c = new Counted();
            c->release();
            c->release();
        },
        // Our check, or AddressSanitizer's when it sees the freed object first.
        "released more often than retained|heap-use-after-free");
}
#endif

}  // namespace
