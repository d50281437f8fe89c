/*
 * Watches a shared_ptr's use count to see how many callable states are alive, so a state leaked,
 * shared or destroyed early gives a wrong number. The second test covers empty wrappers: calling
 * one is allowed and returns zero, and emptiness carries over from a wrapped std::function.
 */
#include "engine/core/InlineFunction.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>

using engine::InlineFunction;

// Small and large callables behave the same: called, copied (each copy owns
// its state), moved (the source becomes empty) and destroyed exactly once.
TEST(InlineFunctionTest, SmallAndLargeCallablesCopyMoveAndDestroyTheirState) {
    auto counter = std::make_shared<int>(0);
    std::array<char, 200> big{};  // too large to keep inline
    InlineFunction<int(int)> small = [counter](int x) { return *counter += x; };
    InlineFunction<int(int)> large = [counter, big](int x) { return *counter += x + big[0]; };
    EXPECT_EQ(counter.use_count(), 3);

    EXPECT_EQ(small(2), 2);
    EXPECT_EQ(large(3), 5);
    InlineFunction<int(int)> copy = large;
    EXPECT_EQ(counter.use_count(), 4);
    EXPECT_EQ(copy(1), 6);

    InlineFunction<int(int)> moved = std::move(small);
    EXPECT_FALSE(small);
    EXPECT_EQ(moved(1), 7);
    EXPECT_EQ(counter.use_count(), 4);

    // Assigning nullptr destroys the state moved out of small (4 to 3). The move assignment then
    // destroys copy's old state and takes over large's, leaving counter and copy as the 2 owners.
    moved = nullptr;
    copy = std::move(large);
    EXPECT_FALSE(large);
    EXPECT_EQ(counter.use_count(), 2);
    copy = {};
    EXPECT_EQ(counter.use_count(), 1);
}

TEST(InlineFunctionTest, EmptyOnesDoNothingAndEmptyStdFunctionsStayEmpty) {
    InlineFunction<int()> none;
    EXPECT_FALSE(none);
    EXPECT_EQ(none(), 0);
    std::function<void()> empty;
    InlineFunction<void()> wrapped = empty;
    EXPECT_FALSE(wrapped);
    int calls = 0;
    std::function<void()> some = [&] { ++calls; };
    InlineFunction<void()> wrapsSome = some;
    wrapsSome();
    EXPECT_EQ(calls, 1);
}
