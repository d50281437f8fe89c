// The tournament record (the seeded draw, the rounds, the stored form) and
// the bracket screens on the real home scene and collection.
#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "game/core/DataMissionController.h"
#include "game/core/ManagerFightMode.h"
#include "game/menus/HomeFixture.h"
#include "game/modes/tournament/PopupRewardTourament.h"
#include "game/modes/tournament/TouramentController.h"

namespace {

// Drives the tournament record and its bracket screens on the home scene. Draw seeds the random
// generator and fills sixteen places, PlayTo records a result for each round and opens the bracket
// after it, and the tests then read the record, its stored JSON and the panel's objects. The
// record belongs to the state shared with the screens, so a test draws before it plays and copies
// whatever it must compare after a new draw or a reset. Place 0 of the first field is the
// player's.
class TournamentTest : public HomeFixture {
protected:
    TouramentData& Record() { return state->touramentData; }
    // Seeding comes first so that one seed gives one field. The record is cleared before the flag
    // is set, because a reset leaves the flag false. With None the draw picks an owned fighter
    // itself; another value keeps that fighter in place 0.
    void Draw(uint64_t seed, CharacterName fighter = CharacterName::None) {
        engine::Random::InitState(seed);
        Record().ClearTourament();
        Record().characterSelect = fighter;
        Record().isFirtClickGoTourament = true;
        Record().SetWave1_16(state->listElementDataCharacter);
    }
    int Player() { return Record().listCharacterWave1_16.at(0); }
    // The player's rounds: won up to `lostRound` (4: the final won), each recorded and built as the bracket would.
    void PlayTo(int lostRound) {
        // With lostRound 1 this records a win, opens the bracket, records a loss, opens it again
        // and returns. With 4 no round matches, so four wins are recorded. The return matters:
        // opening the bracket after a loss carries the record through to wave 4, so there is no
        // later round to report.
        for (int round = 0; round < 4; ++round) {
            const bool win = round != lostRound;
            Record().SetWinLose(win);
            Open();
            if (!win) return;
        }
    }
    void Open() {
        ObjectPooling::ManagerFightMode->SetFightMode(FightMode::Tourament);
        Bracket()->OpenPanel(ClassStack::kFullPanel);
        Step();
    }
    static TouramentController* Bracket() { return Part<TouramentController>("TouramentUIPanel"); }
    // Levels and places count from 0: Slot(1, 7) is TouramentUIPanel/Level1/Slot7, the last of the
    // eight first-round winners.
    static engine::Image* Slot(int level, int i) {
        return Part<engine::Image>("TouramentUIPanel/Level" + std::to_string(level) + "/Slot" + std::to_string(i));
    }
    static engine::GameObject* Line(int level, int i) {
        return Object("TouramentUIPanel/Lines" + std::to_string(level) + "/Line" + std::to_string(i));
    }
    static float Achievement2() { return DataMissionController::GetMission(2, TypeMission::Achievement).progress; }
    // Reads the saved text and not the record in memory, so a comparison with it also proves that
    // the change was saved.
    static nlohmann::json Stored() { return nlohmann::json::parse(engine::Prefs::GetString("TouramentData")); }
    std::string Avatar(int id) const { return state->GetAvatarById(id); }
};

TEST_F(TournamentTest, TheSeededDrawHoldsThePlayerOnceAndFifteenOthersThatCanBeObtained) {
    std::set<int> comingSoon;
    for (const auto& e : state->listElementDataCharacter)
        if (e.unlockType == UnlockType::CommingSoon) comingSoon.insert(e.Id());
    // Gathered over all four seeds, since a single draw may happen to hold owned fighters alone.
    bool lockedSeen = false;
    for (uint64_t seed : {1u, 2u, 99u, 12345u}) {
        Draw(seed);
        // A copy, because the second Draw below clears and refills the record this field is
        // compared with.
        const auto field = Record().listCharacterWave1_16;
        ASSERT_EQ(field.size(), 16u) << seed;
        EXPECT_TRUE(state->IsOwned(field[0])) << "a fighter drawn for the player is owned";
        // Draw passed None, so this match shows that the draw wrote its own choice back into the
        // record.
        EXPECT_EQ(static_cast<int>(Record().characterSelect), field[0]);
        EXPECT_EQ(std::set<int>(field.begin(), field.end()).size(), 16u) << "sixteen different fighters";
        for (int id : field) {
            EXPECT_NE(id, 0);
            EXPECT_FALSE(comingSoon.count(id)) << id;
            lockedSeen = lockedSeen || !state->IsOwned(id);
        }
        EXPECT_EQ(Record().wave, 0);
        EXPECT_EQ(Stored()["listCharacterWave1_16"], field) << "the draw is saved";
        // The same seed draws the same bracket.
        Draw(seed);
        EXPECT_EQ(Record().listCharacterWave1_16, field);
    }
    EXPECT_TRUE(lockedSeen) << "locked fighters take part";
    // A chosen fighter stays the player's.
    Draw(5, static_cast<CharacterName>(Player()));
    // The fighter passed above was read from the last seed's field before Draw cleared it. It is
    // read back here and drawn with another seed, so staying in place 0 can't be the luck of one
    // seed.
    const int chosen = Player();
    Draw(6, static_cast<CharacterName>(chosen));
    EXPECT_EQ(Player(), chosen);
}

TEST_F(TournamentTest, TheStoredRecordKeepsItsMemberOrderAndNames) {
    Draw(3);
    PlayTo(1);
    const std::string text = engine::Prefs::GetString("TouramentData");
    std::vector<std::string> keys;
    // ordered_json keeps the keys as they stand in the text; the plain json type sorts them by
    // name and would hide a change of order.
    const auto ordered = nlohmann::ordered_json::parse(text);
    for (const auto& [k, v] : ordered.items()) keys.push_back(k);
    // The comparison is exact: a key that is renamed, added, dropped or moved fails here, so these
    // spellings are part of the stored form.
    EXPECT_EQ(keys, (std::vector<std::string>{"wave", "currentDifficult", "characterSelect", "listCharacterWave1_16",
                                              "listWinCharacterWave2_8", "listLoseCharacterWave2_8",
                                              "listWinCharacterWave3_4", "listLoseCharacterWave3_4",
                                              "listWinCharacterWave4_2", "listLoseCharacterWave4_2",
                                              "listLoseCharacterWave5_1", "isWaveWin", "isRecieveReward",
                                              "isFirtClickGoTourament", "isStateTourament"}));
    const auto j = Stored();
    // PlayTo(1) wins round 0 and loses round 1, which leaves one true flag. The wave still reaches
    // 4, as the rounds after the loss are filled in without the player.
    EXPECT_EQ(j["isWaveWin"], (std::vector<bool>{true, false, false, false, false}));
    EXPECT_EQ(j["isStateTourament"], 1);
    EXPECT_EQ(j["wave"], 4);
}

TEST_F(TournamentTest, EachLostRoundFillsEveryLaterRoundAndTheSecondSemiFinalWinnerIsChampion) {
    for (int lost = 0; lost < 4; ++lost) {
        Draw(10 + static_cast<uint64_t>(lost));
        const int player = Player();
        PlayTo(lost);
        const TouramentData& t = Record();
        SCOPED_TRACE(lost);
        EXPECT_EQ(t.wave, 4);
        // A flag is true for each round before the lost one: lost = 2 gives true, true, false,
        // false, false.
        for (int k = 0; k < 5; ++k) EXPECT_EQ(t.isWaveWin[static_cast<size_t>(k)], k < lost) << k;
        EXPECT_EQ(t.listWinCharacterWave2_8.size(), 8u);
        EXPECT_EQ(t.listLoseCharacterWave2_8.size(), 8u);
        EXPECT_EQ(t.listWinCharacterWave3_4.size(), 4u);
        EXPECT_EQ(t.listWinCharacterWave4_2.size(), 2u);
        ASSERT_EQ(t.listLoseCharacterWave5_1.size(), 1u);
        // Each round's field is the winners of the one before.
        for (int r = 1; r < 4; ++r)
            for (int id : t.Field(r)) EXPECT_NE(std::find(t.Field(r - 1).begin(), t.Field(r - 1).end(), id), t.Field(r - 1).end());
        // The record names the final's loser but not its winner, so the champion is the finalist
        // who isn't that loser. With finalists 5 and 9 and loser 5, the champion is 9.
        const int champion = t.listWinCharacterWave4_2[0] == t.listLoseCharacterWave5_1[0] ? t.listWinCharacterWave4_2[1]
                                                                                          : t.listWinCharacterWave4_2[0];
        EXPECT_NE(champion, player);
        if (lost < 3) EXPECT_EQ(champion, t.listWinCharacterWave4_2[1]) << "the player out before the final";
        else EXPECT_EQ(t.listLoseCharacterWave5_1[0], player) << "a lost final records the player as its loser";
    }
}

TEST_F(TournamentTest, AWonFinalMakesThePlayerChampion) {
    Draw(21);
    const int player = Player();
    PlayTo(4);
    const TouramentData& t = Record();
    // Four wins were recorded, yet all five flags must be set: the last one stands for the
    // finished tournament, the same index the champion's reward uses.
    EXPECT_EQ(t.isWaveWin, std::vector<bool>(5, true));
    EXPECT_EQ(t.listWinCharacterWave4_2[0], player);
    EXPECT_EQ(t.listLoseCharacterWave5_1, std::vector<int>{t.listWinCharacterWave4_2[1]});
    EXPECT_EQ(Part<engine::Image>("TouramentUIPanel/Champion")->sprite(), Avatar(player));
}

TEST_F(TournamentTest, SmallCollectionsAndDamagedRecordsNeverBreakTheBracket) {
    // Three fighters, none owned: the field is drawn again from the few there are.
    std::vector<ElementDataCharacter> few(4);
    // Entry 0 is the empty fighter with id 0; the others get ids 15, 16 and 17 and cost coins, so
    // none of them counts as owned.
    for (int i = 0; i < 4; ++i) {
        few[static_cast<size_t>(i)].name = static_cast<CharacterName>(i == 0 ? 0 : 14 + i);
        few[static_cast<size_t>(i)].unlockType = i == 0 ? UnlockType::None : UnlockType::UnlockCoin;
    }
    TouramentData t;
    t.SetWave1_16(few);
    // Three fighters can't fill sixteen places without repeats, so a draw that insisted on
    // different ones would never finish. The empty collection below must also end with sixteen
    // places.
    ASSERT_EQ(t.listCharacterWave1_16.size(), 16u);
    EXPECT_EQ(t.listCharacterWave1_16[0], 0) << "no owned fighter: the loading screen draws one";
    t.SetWave1_16({});
    EXPECT_EQ(t.listCharacterWave1_16.size(), 16u);

    // A record from a damaged store: short arrays, a wave past the end, rounds missing.
    engine::Prefs::SetString("TouramentData", R"({"wave":7,"isWaveWin":[true,true],"isFirtClickGoTourament":true})");
    state->LoadTouramentData();
    // The stored wave 7 is brought down to 4, and the arrays, one with two entries and one absent,
    // are both brought to five, so indexing by round stays within them.
    EXPECT_EQ(Record().wave, 4);
    EXPECT_EQ(Record().isWaveWin.size(), 5u);
    EXPECT_EQ(Record().isRecieveReward.size(), 5u);
    Open();  // builds the final from nothing, shows placeholders
    EXPECT_EQ(Record().listLoseCharacterWave5_1.size(), 1u);
    EXPECT_EQ(Slot(0, 3)->sprite(), "Avatar/0");

    // A bracket opened with no draw at all.
    Record().ClearTourament();
    // The wave says one round is over while the field is empty, so the winners' level has nobody
    // to take from and must fall back to the placeholder.
    Record().wave = 1;
    Open();
    EXPECT_EQ(Slot(1, 7)->sprite(), "Avatar/0");
}

TEST_F(TournamentTest, AFreshBracketShowsTheFieldAndPlaceholders) {
    Draw(4);
    Open();
    for (int i = 0; i < 16; ++i) EXPECT_EQ(Slot(0, i)->sprite(), Avatar(Record().listCharacterWave1_16[static_cast<size_t>(i)]));
    for (int level = 1; level < 4; ++level)
        for (int i = 0; i < TouramentController::LevelSlots[static_cast<size_t>(level)]; ++i)
            EXPECT_EQ(Slot(level, i)->sprite(), "Avatar/0");
    for (int level = 0; level < 4; ++level) EXPECT_FALSE(Line(level, 0)->activeSelf());
    EXPECT_EQ(Part<engine::LocalizedText>("TouramentUIPanel/Round")->term(), "ROUND1_16");
    EXPECT_TRUE(Object("TouramentUIPanel/Round")->activeSelf());
    EXPECT_FALSE(Object("TouramentUIPanel/WinLoseHeader")->activeSelf());
    EXPECT_EQ(Bracket()->PlaySkin(), "Fight");
}

TEST_F(TournamentTest, AFirstRoundLossShowsTheEndOnceAndFeedsTheAchievementOnce) {
    Draw(8);
    // Taken as a baseline, since the mission's progress is compared by difference: the loss must
    // add exactly 1, and reopening the bracket must add nothing.
    const float before = Achievement2();
    PlayTo(0);
    EXPECT_EQ(Slot(0, 0)->color(), TouramentController::Grey) << "the player's avatar";
    for (int level = 0; level < 4; ++level)
        EXPECT_EQ(Part<engine::Image>("TouramentUIPanel/Lines" + std::to_string(level) + "/Line0")->color(), TouramentController::Red);
    // The player went out in the first round, but the later levels must still show real fighters,
    // because the others' matches are settled too.
    for (int level = 1; level < 4; ++level) EXPECT_NE(Slot(level, 0)->sprite(), "Avatar/0");
    EXPECT_FALSE(Object("TouramentUIPanel/Round")->activeSelf());
    EXPECT_FALSE(Object("TouramentUIPanel/NewTournament")->activeSelf());
    EXPECT_EQ(Part<engine::LocalizedText>("TouramentUIPanel/WinLoseHeader/Text")->term(), "YOULOSE");
    Step();
    EXPECT_EQ(Bracket()->PlaySkin(), "Replay");
    EXPECT_EQ(Record().isStateTourament, 1);
    EXPECT_FLOAT_EQ(Achievement2(), before + 1);
    // Opened again before a reset (the app stopped): the end is shown, not counted again.
    ReloadHome();
    Open();
    EXPECT_FLOAT_EQ(Achievement2(), before + 1);
    EXPECT_EQ(Part<engine::LocalizedText>("TouramentUIPanel/WinLoseHeader/Text")->term(), "YOULOSE");
}

TEST_F(TournamentTest, TheChampionsRewardIsPaidOnceTripledByAnAdvertisement) {
    // The amounts are what the wallet must gain in total. The advertisement case triples both: 3 *
    // 3500 = 10500 coins and 3 * 10 = 30 gems.
    struct Case { ModeNpc difficulty; bool ad; int golds; int gems; };
    for (const Case& c : {Case{ModeNpc::Easy, false, 1000, 0}, Case{ModeNpc::Hard, true, 3 * 3500, 3 * 10}}) {
        Draw(30 + static_cast<uint64_t>(c.difficulty));
        // Set after Draw, which clears the record, and before PlayTo, whose last opening of the
        // bracket already shows the reward for this difficulty.
        Record().currentDifficult = c.difficulty;
        const float golds = state->UserEmpty.golds;
        const float gems = state->UserEmpty.gems;
        PlayTo(4);
        ASSERT_TRUE(Shown("PopupRewardTourament"));
        // The popup shows the single amount, 3500 for Hard, even in the case that is later
        // tripled.
        EXPECT_EQ(TextOf("PopupRewardTourament/Gold/Value"), std::to_string(c.difficulty == ModeNpc::Easy ? 1000 : 3500));
        EXPECT_EQ(Part<engine::LocalizedText>("TouramentUIPanel/WinLoseHeader/Text")->term(), "YOUWIN");
        if (c.ad) {
            PopupRewardTourament::THIS->WatchAdsGetResource();
            EXPECT_TRUE(Object("PopupRewardTourament/Claim")->activeSelf());
            EXPECT_FALSE(Object("PopupRewardTourament/WatchAd")->activeSelf());
            Click("PopupRewardTourament/Claim");
        } else {
            // The no-thanks button appears after a delay. The limit of 80 steps keeps the test
            // from hanging if it never does.
            for (int i = 0; i < 80 && !Object("PopupRewardTourament/NoThanks")->activeSelf(); ++i) Step();
            Click("PopupRewardTourament/NoThanks");
        }
        EXPECT_FALSE(Shown("PopupRewardTourament"));
        EXPECT_FLOAT_EQ(state->UserEmpty.golds, golds + static_cast<float>(c.golds));
        EXPECT_FLOAT_EQ(state->UserEmpty.gems, gems + static_cast<float>(c.gems));
        EXPECT_EQ(Stored()["isRecieveReward"][4], true);
        // Reopened after a restart: no popup, nothing paid again.
        ReloadHome();
        Open();
        EXPECT_FALSE(Shown("PopupRewardTourament"));
        // Closing the popup directly, although it isn't shown, must not pay the reward a second
        // time either.
        PopupRewardTourament::THIS->ClosePanel();
        EXPECT_FLOAT_EQ(state->UserEmpty.golds, golds + static_cast<float>(c.golds));
    }
}

TEST_F(TournamentTest, PlayStartsTheRoundsMatchOrAfterTheEndANewTournament) {
    Draw(40);
    Open();
    Click("TouramentUIPanel/Play");
    EXPECT_EQ(state->idPlayerChoose, Player());
    // Neighbours meet in the first round, so the player in place 0 fights place 1.
    EXPECT_EQ(state->idNpcChoose, Record().listCharacterWave1_16[1]);
    for (int i = 0; i < 300 && rt->scenes().GetActiveScene()->name() != LoadingScene::GamePlay; ++i) Step();
    EXPECT_EQ(rt->scenes().GetActiveScene()->name(), LoadingScene::GamePlay);

    menu = nullptr;  // went with the home scene
    ReloadHome();
    // No new draw is needed: the fight was started but no result was recorded, so the same field
    // is still at round 0.
    PlayTo(0);
    // Read before the click, because the click empties the field and Player() would then throw
    // from at(0).
    const int fighter = Player();
    Click("TouramentUIPanel/Play");
    EXPECT_FALSE(Record().isFirtClickGoTourament);
    EXPECT_TRUE(Record().listCharacterWave1_16.empty());
    EXPECT_EQ(static_cast<int>(Record().characterSelect), fighter) << "the fighter is kept for the next draw";
    EXPECT_EQ(TopName(), "ChooseFighterPanel");
    EXPECT_EQ(Bracket()->PlaySkin(), "Fight");
}

TEST_F(TournamentTest, TheNewTournamentPopupAsksBeforeTheBracketIsLost) {
    Draw(50);
    Open();
    Click("TouramentUIPanel/NewTournament");
    ASSERT_TRUE(Shown("PopupNewTournament"));
    Click("PopupNewTournament/No");
    EXPECT_FALSE(Shown("PopupNewTournament"));
    EXPECT_EQ(TopName(), "TouramentUIPanel");
    // Refusing must leave the whole field in place, so the later reset can be put down to the Yes
    // button alone.
    EXPECT_EQ(Record().listCharacterWave1_16.size(), 16u);
    Click("TouramentUIPanel/NewTournament");
    Click("PopupNewTournament/Yes");
    EXPECT_NE(TopName(), "TouramentUIPanel");
    EXPECT_TRUE(Record().listCharacterWave1_16.empty());
    EXPECT_FALSE(Stored()["isFirtClickGoTourament"]);
}

}  // namespace
