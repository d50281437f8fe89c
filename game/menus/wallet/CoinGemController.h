#pragma once
// The wallet: the home scene's coin and gem display and the one place where
// features change the two balances (the user record's golds and gems). Every
// change is stored and saved at once; the display catches up afterwards,
// either counting towards the new balance (Change_Coin, Change_Gem) or by
// flying icons that raise the shown number as each arrives (Effect_Coin,
// Effect_Gem). A spend feeds the missions (coins: quest 7 and achievement 3;
// gems: achievement 4).
#include "game/core/slots/Wallet.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class RoyalCollectingController;

class CoinGemController : public Wallet {
public:
    // The home scene's wallet (the services reach it as their Wallet).
    static inline engine::Weak<CoinGemController> THIS;

    static constexpr int kBurstCoins = 15;
    static constexpr int kBurstGems = 8;

    engine::Text* txt_Golds = nullptr;
    engine::Text* txt_Gems = nullptr;
    engine::Image* imgCoin = nullptr;
    engine::Image* imgGem = nullptr;
    RoyalCollectingController* royalCollectingController_Coin = nullptr;
    RoyalCollectingController* royalCollectingController_Gem = nullptr;
    engine::GameObject* objDay1_Fake = nullptr;
    engine::GameObject* img_Gold_Fake_Single = nullptr;
    engine::GameObject* img_Gold_Fake = nullptr;
    engine::GameObject* img_Gem_Fake = nullptr;

    // Adds the amount (negative to spend) and counts the display towards it.
    void Change_Coin(float valueCoin);
    void Change_Gem(float valueCoin);
    // Add and save; the display is not touched.
    void Save_Gold(float value);
    void Save_Gem(float value);
    // For an amount above 0: credit and save at once, then fly icons from the
    // single start point or the currency's own.
    void Effect_Coin(float amount, bool singleIcon) override;
    void Effect_Gem(float amount, bool singleIcon) override;
    void Effect_Coin(float amount, engine::Vector3 start);
    void Effect_Gem(float amount, engine::Vector3 start);
    // Shows the stored coin (true) or gem (false) balance.
    void Show_Coin_Gem(bool checkCoin);
    // Raises the shown number by one arriving icon's worth.
    void Change_Money(int valueExtend, bool checkCoin);
    void ChangeText_Coin(int valueExtend);
    void ChangeText_Gem(int valueExtend);

    // The step a count moves by: 10 to the power of (digits of the remaining amount - 1).
    static float CountStep(float remaining);
    // Icons of a burst: 15 coins or 8 gems above 10, else one per unit.
    static int BurstCount(float amount, bool checkCoin);

    void Awake() override {
        THIS = this;
        Wallet::THIS = this;
    }
    void Start() override;

private:
    engine::Routine Delay_Count(float amount, bool checkCoin);
    void Burst(float amount, bool checkCoin, engine::Vector3 start);
    void Save(bool checkCoin, float value);
    void Show(bool checkCoin, float value);
    void ChangeText(int valueExtend, bool checkCoin);
    static void Punch(engine::Image* icon, float to, float upTime, float backTime, bool elastic);

    engine::RoutineHandle countCoin_;
    engine::RoutineHandle countGem_;
};
