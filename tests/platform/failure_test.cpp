// A failure's three states: success, a message to show, and told.
#include "platform/failure/failure.h"

#include <gtest/gtest.h>

namespace {

using outcome::Failure;
using Kind = Failure::Kind;

TEST(Failure, ToldIsAStateOfItsOwnThatKeepsItsKind) {
    struct Case {
        const char* what;
        Failure failure;
        bool failed, toShow, told;
        Kind kind;
    } cases[] = {
        {"success", Failure(), false, false, false, Kind::other},
        {"a message", Failure("Грешка"), true, true, false, Kind::other},
        {"a busy file", Failure("database is locked", Kind::busy), true, true, false, Kind::busy},
        {"told", Failure::told(), true, false, true, Kind::other},
        {"a busy file, once shown", Failure("database is locked", Kind::busy).shown(), true, false, true, Kind::busy},
        {"success, once shown", Failure().shown(), false, false, false, Kind::other},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.failure.failed(), c.failed);
        EXPECT_EQ(c.failure.toShow(), c.toShow);
        EXPECT_EQ(c.failure.wasTold(), c.told);
        EXPECT_EQ(c.failure.is(c.kind), c.failed);
        if (!c.toShow) {
            EXPECT_EQ(c.failure.message(), "");
        }
    }
}

// A message that happens to be empty is no longer taken for one already told:
// it is still a failure to show, so that no failure passes unseen.
TEST(Failure, AnEmptyMessageIsNotTold) {
    const Failure empty{std::string()};
    EXPECT_TRUE(empty.toShow());
    EXPECT_FALSE(empty.wasTold());
}

}  // namespace
