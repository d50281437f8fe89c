// Effect pools: filling before a fight, handing out the oldest instance,
// growth when all are in use, and dropping fills that land too late.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <random>

#include "CoreFixture.h"
#include "engine/core/Templates.h"

namespace {

class EffectPoolTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        for (int k = 0; k < EffectEnumCount; ++k) {
            const std::string key = "Effect/" + std::string(EffectEnumName(static_cast<EffectEnum>(k)));
            engine::Templates::Register(key, [key] { return engine::GameObject::Create(key); });
        }
    }
    void TearDown() override {
        engine::Templates::Clear();
        CoreFixture::TearDown();
    }

    static CharacterPrivateData Record(int id, std::vector<EffectEnum> keys) {
        CharacterPrivateData r;
        r.name = static_cast<CharacterName>(id);
        r.strName = "F";
        r.atk = r.maxHp = r.maxPower = 1;
        r.listTagEffect = std::move(keys);
        return r;
    }

    ObjectPooling* MakePools(int amount, bool expand) {
        return MakeState([amount, expand](ObjectPooling& s) {
            for (int k = 0; k < EffectEnumCount; ++k)
                s.items.push_back(ObjectPool{static_cast<EffectEnum>(k), amount,
                                             "Effect/" + std::string(EffectEnumName(static_cast<EffectEnum>(k))), expand});
            s.dataCharacter.listDataPrivate = {Record(15, {EffectEnum::GokiUltimate, EffectEnum::HitAtkFx}),
                                               Record(1, {EffectEnum::HitAtkFx})};
            ElementStoryData level;
            level.characterStoryData = Record(150, {EffectEnum::Vell1Ultimate});
            s.storyDataConstance.elementStoryData = {level};
        });
    }

    static size_t PoolSize(ObjectPooling* s, const std::string& key) {
        auto it = s->objPools.find(key);
        return it == s->objPools.end() ? 0 : it->second.size();
    }
};

TEST_F(EffectPoolTest, FillsBothFightersListsAndTheSharedKeys) {
    ObjectPooling* s = MakePools(3, true);
    s->CreateObjectPooling(CharacterName::Goki, CharacterName::Taruno);
    EXPECT_EQ(PoolSize(s, "GokiUltimate"), 0u);  // the fills land while the fight scene loads
    Step(3);
    EXPECT_EQ(PoolSize(s, "GokiUltimate"), 3u);
    EXPECT_EQ(PoolSize(s, "HitAtkFx"), 6u);  // listed by both fighters
    EXPECT_EQ(PoolSize(s, "ShootKiBlast"), 6u);
    EXPECT_EQ(PoolSize(s, "ShootSkillShuriken"), 6u);
    engine::GameObject* one = s->GetPooledObject("GokiUltimate");
    ASSERT_NE(one, nullptr);
    EXPECT_FALSE(one->activeSelf());
    EXPECT_EQ(one->transform().parent(), &s->transform());
    EXPECT_EQ(s->GetPooledObject("BlinkEffect"), nullptr);
    EXPECT_EQ(s->GetPooledObject("NoSuchKey"), nullptr);
}

TEST_F(EffectPoolTest, CreepOpponentsTakeTheirRecordFromTheStoryData) {
    ObjectPooling* s = MakePools(2, false);
    s->CreateObjectPooling(CharacterName::Goki, static_cast<CharacterName>(150));
    Step(3);
    EXPECT_EQ(PoolSize(s, "Vell1Ultimate"), 2u);
    // A fighter without a record adds nothing and breaks nothing.
    s->CreateObjectPooling(static_cast<CharacterName>(77), static_cast<CharacterName>(200));
    Step(3);
    EXPECT_EQ(PoolSize(s, "Vell1Ultimate"), 0u);
    EXPECT_EQ(PoolSize(s, "ShootKiBlast"), 0u);
}

TEST_F(EffectPoolTest, HandsOutInTurnAndReusesTheOldestWhenAllAreInUse) {
    ObjectPooling* s = MakePools(3, true);
    s->CreateObjectPooling(CharacterName::Goki, CharacterName::None);
    Step(3);
    engine::GameObject* a = s->GetPooledObject("GokiUltimate");
    a->SetActive(true);
    engine::GameObject* b = s->GetPooledObject("GokiUltimate");
    b->SetActive(true);
    engine::GameObject* c = s->GetPooledObject("GokiUltimate");
    c->SetActive(true);
    EXPECT_TRUE(a != b && b != c && a != c);
    engine::GameObject* d = s->GetPooledObject("GokiUltimate");
    EXPECT_EQ(d, a);
    EXPECT_FALSE(a->activeSelf());  // cut short
    EXPECT_EQ(PoolSize(s, "GokiUltimate"), 3u);
    Step(2);
    EXPECT_EQ(PoolSize(s, "GokiUltimate"), 4u);
}

TEST_F(EffectPoolTest, AnIdleHeadIsHandedOutWithoutTouchingTheOthers) {
    ObjectPooling* s = MakePools(3, false);
    s->CreateObjectPooling(CharacterName::Goki, CharacterName::None);
    Step(3);
    engine::GameObject* a = s->GetPooledObject("GokiUltimate");
    engine::GameObject* b = s->GetPooledObject("GokiUltimate");
    b->SetActive(true);
    engine::GameObject* c = s->GetPooledObject("GokiUltimate");
    c->SetActive(true);
    EXPECT_EQ(s->GetPooledObject("GokiUltimate"), a);
    EXPECT_TRUE(b->activeSelf());
    EXPECT_TRUE(c->activeSelf());
    // Without growth, an in-use head is still reused.
    EXPECT_EQ(s->GetPooledObject("GokiUltimate"), b);
    EXPECT_FALSE(b->activeSelf());
    Step(2);
    EXPECT_EQ(PoolSize(s, "GokiUltimate"), 3u);
}

TEST_F(EffectPoolTest, FillsThatLandAfterThePoolsWereEmptiedAgainAreDropped) {
    ObjectPooling* s = MakePools(3, true);
    s->CreateObjectPooling(CharacterName::Goki, CharacterName::None);
    s->CreateObjectPooling(CharacterName::Taruno, CharacterName::None);
    Step(3);
    EXPECT_EQ(PoolSize(s, "GokiUltimate"), 0u);
    EXPECT_EQ(PoolSize(s, "HitAtkFx"), 3u);
    Step(1);
    size_t children = s->transform().childCount();
    // Only the second fight's instances (its key and the two shared ones) and the notification object remain.
    EXPECT_EQ(children, 3u + 3u + 3u + 1u);
}

TEST_F(EffectPoolTest, EmptyingReleasesEveryInstanceButKeepsTheKeys) {
    ObjectPooling* s = MakePools(2, true);
    s->CreateObjectPooling(CharacterName::Goki, CharacterName::None);
    Step(3);
    engine::GameObject* old = s->GetPooledObject("GokiUltimate");
    engine::Weak<engine::GameObject> watch(old);
    s->CreateObjectPooling(CharacterName::None, CharacterName::None);
    Step(1);
    EXPECT_FALSE(watch);
    EXPECT_EQ(s->objPools.count("GokiUltimate"), 1u);
    EXPECT_EQ(s->GetPooledObject("GokiUltimate"), nullptr);
}

// A caller's memo of a pool hands out exactly what the name lookup does,
// through a change of key, an unknown key, a stashed pool and a refill.
TEST_F(EffectPoolTest, APoolMemoHandsOutWhatTheNameLookupDoes) {
    ObjectPooling* s = MakePools(3, false);
    s->CreateObjectPooling(CharacterName::Goki, CharacterName::None);
    Step(3);
    auto order = [s](const char* key) {
        std::vector<engine::GameObject*> out;
        for (const auto& w : s->objPools[key]) out.push_back(w.Get());
        return out;
    };
    const std::vector<engine::GameObject*> ring = order("GokiUltimate"), hits = order("HitAtkFx");
    ASSERT_EQ(ring.size(), 3u);
    PoolRef ref;
    // By memo and by name in turn, with another key through the same memo
    // between: one rotation of each pool.
    for (size_t i = 0; i < 7; ++i) {
        engine::GameObject* got = i % 2 ? s->GetPooledObject("GokiUltimate") : s->GetPooledObject("GokiUltimate", ref);
        EXPECT_EQ(got, ring[i % 3]) << i;
        if (i == 3) {
            EXPECT_EQ(s->GetPooledObject("HitAtkFx", ref), hits.front());
        }
    }
    EXPECT_EQ(s->GetPooledObject("NoSuchKey", ref), nullptr);
    // An unknown key stays unknown through the memo, also past another
    // unknown one, until a pool of it is added.
    EXPECT_EQ(s->GetPooledObject("NoSuchKey", ref), nullptr);
    EXPECT_EQ(s->GetPooledObject("NoOtherKey", ref), nullptr);
    EXPECT_EQ(s->GetPooledObject("NoSuchKey", ref), nullptr);
    engine::GameObject* late = engine::GameObject::Create("Late");
    late->SetActive(false);
    s->objPools["NoSuchKey"].push_back(late);
    EXPECT_EQ(s->GetPooledObject("NoSuchKey", ref), late);
    EXPECT_EQ(s->GetPooledObject("GokiUltimate", ref), ring[1]);
    // A pool swapped out and back, as tests stash one, is still the one found.
    PoolQueue stash;
    stash.swap(s->objPools["GokiUltimate"]);
    EXPECT_EQ(s->GetPooledObject("GokiUltimate", ref), nullptr);
    stash.swap(s->objPools["GokiUltimate"]);
    EXPECT_EQ(s->GetPooledObject("GokiUltimate", ref), ring[2]);
    // Emptied and filled again: the memo hands out the new instances in turn.
    s->CreateObjectPooling(CharacterName::Goki, CharacterName::None);
    EXPECT_EQ(s->GetPooledObject("GokiUltimate", ref), nullptr);
    Step(3);
    const std::vector<engine::GameObject*> refilled = order("GokiUltimate");
    ASSERT_EQ(refilled.size(), 3u);
    EXPECT_EQ(s->GetPooledObject("GokiUltimate", ref), refilled[0]);
    EXPECT_EQ(s->GetPooledObject("GokiUltimate"), refilled[1]);
}

// A memo that cuts an in-use head short grows its own key's pool, also after
// it was moved to another key (the template is picked by the memo's key).
TEST_F(EffectPoolTest, APoolMemoGrowsThePoolOfTheKeyItHolds) {
    ObjectPooling* s = MakePools(2, true);
    s->CreateObjectPooling(CharacterName::Goki, CharacterName::None);
    Step(3);
    PoolRef ref;
    auto cutShort = [&](const char* key) {
        for (int i = 0; i < 2; ++i) s->GetPooledObject(key, ref)->SetActive(true);
        engine::GameObject* again = s->GetPooledObject(key, ref);
        EXPECT_FALSE(again->activeSelf()) << key;
        Step(2);
    };
    cutShort("GokiUltimate");
    EXPECT_EQ(PoolSize(s, "GokiUltimate"), 3u);
    const size_t hits = PoolSize(s, "HitAtkFx");
    for (size_t i = 2; i < hits; ++i) s->GetPooledObject("HitAtkFx")->SetActive(true);  // all in use below
    cutShort("HitAtkFx");
    EXPECT_EQ(PoolSize(s, "HitAtkFx"), hits + 1);
    EXPECT_EQ(PoolSize(s, "GokiUltimate"), 3u);
}

// The ring hands out, grows and drops in the order of a queue whose front
// is rotated to the back on each hand-out, from every starting turn.
TEST_F(EffectPoolTest, PoolQueueKeepsTheOrderOfARotatingQueue) {
    std::vector<engine::GameObject*> objects;
    for (int i = 0; i < 400; ++i) objects.push_back(engine::GameObject::Create("Fx"));
    size_t made = 0;
    PoolQueue ring;
    std::deque<engine::GameObject*> model;
    auto same = [&](const char* after) {
        ASSERT_EQ(ring.size(), model.size()) << after;
        size_t i = 0;
        for (const auto& w : ring) {
            EXPECT_EQ(w.Get(), model[i]) << after << " at " << i;
            ++i;
        }
        if (!model.empty()) {
            EXPECT_EQ(ring.front().Get(), model.front()) << after;
        }
    };
    std::mt19937 draw(5);
    for (int step = 0; step < 400; ++step) {
        const unsigned op = draw() % 6;
        if (op <= 2 && !model.empty()) {
            EXPECT_EQ(ring.Take().Get(), model.front());
            std::rotate(model.begin(), model.begin() + 1, model.end());
            same("take");
        } else if (op <= 4 && made < objects.size()) {
            ring.push_back(objects[made]);
            model.push_back(objects[made++]);
            same("push_back");
        } else if (!model.empty()) {
            ring.pop_front();
            model.pop_front();
            same("pop_front");
        }
    }
    PoolQueue other;
    other.swap(ring);
    EXPECT_TRUE(ring.empty());
    std::swap(ring, other);
    same("swap");
    // A pool moved away (as a test stashes one) is empty and fills from the start.
    ASSERT_GE(ring.size(), 2u);
    ring.Take();
    std::rotate(model.begin(), model.begin() + 1, model.end());
    PoolQueue moved = std::move(ring);
    EXPECT_TRUE(ring.empty());
    ring.push_back(objects.back());
    ASSERT_EQ(ring.size(), 1u);
    EXPECT_EQ(ring.front().Get(), objects.back());
    ring = std::move(moved);
    same("move");
    ring.clear();
    model.clear();
    same("clear");
}

}  // namespace
