#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/OrderedComponentList.h"

using engine::OrderedComponentList;

namespace {
struct Item {
    uint64_t id;
    uint64_t GetInstanceID() const { return id; }
};

// 150 items (three bitmap words) with ids 10, 20, ..., added out of order.
struct Fixture {
    std::vector<std::unique_ptr<Item>> items;
    OrderedComponentList<Item, 2> list;
    Fixture() {
        for (uint64_t i = 0; i < 150; ++i) items.push_back(std::make_unique<Item>(Item{10 * (i + 1)}));
        for (size_t i = 0; i < items.size(); i += 2) list.Add(items[i].get());
        for (size_t i = 1; i < items.size(); i += 2) list.Add(items[i].get());
    }
    std::vector<uint64_t> Walk(int mark, const std::function<void(Item&)>& during = {}) {
        std::vector<uint64_t> seen;
        list.ForEachMarked(mark, [&](Item& it) {
            seen.push_back(it.id);
            if (during) during(it);
        });
        return seen;
    }
};
}  // namespace

TEST(OrderedComponentListTest, MarkedWalksKeepCreationOrderAcrossWordsAndMarks) {
    Fixture f;
    EXPECT_TRUE(f.Walk(0).empty());
    for (size_t i : {149, 0, 63, 64, 65, 127, 128}) f.list.SetMark(f.items[i].get(), 0, true);
    f.list.SetMark(f.items[5].get(), 1, true);
    EXPECT_EQ(f.Walk(0), (std::vector<uint64_t>{10, 640, 650, 660, 1280, 1290, 1500}));
    EXPECT_EQ(f.Walk(1), (std::vector<uint64_t>{60}));
    f.list.SetMark(f.items[64].get(), 0, false);
    f.list.SetMark(f.items[64].get(), 0, false);  // twice is once
    EXPECT_EQ(f.Walk(0), (std::vector<uint64_t>{10, 640, 660, 1280, 1290, 1500}));
    // All of an item's marks at once.
    f.list.SetMarks(f.items[70].get(), 0b11);
    f.list.SetMarks(f.items[5].get(), 0b01);
    EXPECT_EQ(f.Walk(0), (std::vector<uint64_t>{10, 60, 640, 660, 710, 1280, 1290, 1500}));
    EXPECT_EQ(f.Walk(1), (std::vector<uint64_t>{710}));
    f.list.SetMarks(f.items[70].get(), 0);
    f.list.SetMarks(f.items[5].get(), 0);
    EXPECT_EQ(f.Walk(0), (std::vector<uint64_t>{10, 640, 660, 1280, 1290, 1500}));
    EXPECT_TRUE(f.Walk(1).empty());

    // Marks survive items joining before them and others leaving.
    Item early{5};
    f.list.Add(&early);
    f.list.SetMark(&early, 0, true);
    f.list.Remove(f.items[63].get());
    EXPECT_EQ(f.Walk(0), (std::vector<uint64_t>{5, 10, 660, 1280, 1290, 1500}));
    Item stranger{7};
    f.list.SetMark(&stranger, 0, true);  // never added: ignored
    EXPECT_EQ(f.Walk(0).size(), 6u);
    EXPECT_EQ(f.list.size(), 150u);

    // With a note of the place: a wrong note (none yet, or items joined or
    // left before since) is looked up and put right; a stranger stays out.
    uint32_t place = 0;
    f.list.SetMarks(f.items[80].get(), 0b10, place);
    EXPECT_EQ(place, 80u);  // early joined, items[63] left
    EXPECT_EQ(f.Walk(1), (std::vector<uint64_t>{810}));
    Item earlier{1};
    f.list.Add(&earlier);
    f.list.SetMarks(f.items[80].get(), 0b11, place);
    EXPECT_EQ(place, 81u);
    f.list.SetMarks(f.items[80].get(), 0b01, place);  // the note holds
    EXPECT_EQ(f.Walk(0), (std::vector<uint64_t>{5, 10, 660, 810, 1280, 1290, 1500}));
    EXPECT_TRUE(f.Walk(1).empty());
    uint32_t strangerPlace = 3;
    f.list.SetMarks(&stranger, 0b11, strangerPlace);
    EXPECT_EQ(f.Walk(0).size(), 7u);
}

TEST(OrderedComponentListTest, ChangesDuringAMarkedWalkCountOnlyAhead) {
    Fixture f;
    for (size_t i : {10, 20, 100}) f.list.SetMark(f.items[i].get(), 0, true);
    Item late{2000}, later{2100};  // join during the walk: walked from the next walk on
    Item* ahead = f.items[120].get();
    Item* behind = f.items[1].get();
    Item* gone = f.items[100].get();
    const auto seen = f.Walk(0, [&](Item& it) {
        if (it.id != 110) return;
        f.list.SetMark(ahead, 0, true);   // further on: met in this walk
        f.list.SetMark(behind, 0, true);  // already passed: met next walk
        f.list.SetMark(&it, 0, false);
        f.list.Remove(gone);
        f.list.Add(&late);
        f.list.SetMark(&late, 0, true);
        f.list.Add(&later);
        f.list.SetMarks(&later, 0b11);
        uint32_t place = 0;
        f.list.SetMarks(&later, 0b10, place);  // still waiting to join
    });
    EXPECT_EQ(seen, (std::vector<uint64_t>{110, 210, 1210}));
    EXPECT_EQ(f.Walk(0), (std::vector<uint64_t>{20, 210, 1210, 2000}));
    EXPECT_EQ(f.Walk(1), (std::vector<uint64_t>{2100}));
    EXPECT_EQ(f.list.size(), 151u);

    // The plain walk still meets every item, marked or not.
    int all = 0;
    f.list.ForEach([&](Item&) { ++all; });
    EXPECT_EQ(all, 151);
}
