// The page size's margins.
#include "gridreport/paper.h"

#include <gtest/gtest.h>

namespace {

using namespace gridreport;

// Two margins leave a page only when their sum is strictly less than the length: 199.98 fits 200,
// not 199.98.
TEST(GridReportPaper, MarginsMustLeaveAPage) {
    EXPECT_TRUE(marginsWithin(20, 20, 215.9));
    EXPECT_TRUE(marginsWithin(99.99, 99.99, 200));
    EXPECT_FALSE(marginsWithin(99.99, 99.99, 199.98));
    EXPECT_FALSE(marginsWithin(50, 50, 100));
}

}  // namespace
