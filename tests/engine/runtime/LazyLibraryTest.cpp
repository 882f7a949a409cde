#include <gtest/gtest.h>

#include <cmath>
#include <future>
#include <mutex>
#include <vector>

#include "engine/runtime/LazyLibrary.h"

using Engine::LazyLibrary;

TEST(LazyLibrary, OpensOnFirstUseAndFindsItsFunctions) {
    LazyLibrary math("libm.so.6");
    ASSERT_TRUE(math.Available()) << math.Error();
    EXPECT_TRUE(math.Error().empty());
    auto* cosine = math.Function(static_cast<double (*)(double)>(&std::cos), "cos");
    ASSERT_NE(cosine, nullptr);
    EXPECT_DOUBLE_EQ(cosine(0.0), 1.0);
    EXPECT_EQ(math.Find("no_such_function_here"), nullptr);
}

TEST(LazyLibrary, AMissingLibraryIsUnavailableWithAReason) {
    LazyLibrary missing("libclueway-not-installed.so.0");
    EXPECT_FALSE(missing.Available());
    EXPECT_NE(missing.Error().find("libclueway-not-installed.so.0"), std::string::npos) << missing.Error();
    EXPECT_EQ(missing.Find("anything"), nullptr);
}

TEST(LazyLibrary, BackgroundJobsRunInTheOrderGivenAndALoadAheadIsAwaited) {
    LazyLibrary math("libm.so.6");
    std::mutex m;
    std::vector<int> order;
    std::promise<void> last;
    for (int i = 0; i < 3; ++i)
        LazyLibrary::InBackground([&, i] {
            std::lock_guard lock(m);
            order.push_back(i);
        });
    math.LoadAhead();
    LazyLibrary::InBackground([&] { last.set_value(); });
    EXPECT_TRUE(math.Available());  // waits for the loading thread if it is opening it now
    last.get_future().wait();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
}
