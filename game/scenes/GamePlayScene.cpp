/*
 * Builds the fight scene entirely in code: camera, floor, interface, pause panels, the modes' own
 * screens and finally the fight manager. Register gives the scene manager the Build function and
 * puts off the template tables until they are first needed. Build holds back waking while
 * BuildObjects creates the objects and wires their pointers, so components can be added first and
 * filled in afterwards. Interface positions are canvas pixels on a layout 1920 wide and 1080 high.
 * Creation order matters on the canvas, because later children lie over earlier ones, and
 * GameManager comes last because it receives pointers to much of what was built before it.
 */
#include "game/scenes/GamePlayScene.h"

#include <fmt/format.h>

#include <functional>
#include <string>
#include <utility>

#include "engine/animation/ParticleSystem.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraCinematic.h"
#include "engine/camera/CameraController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/TweenSystem.h"
#include "engine/core/Templates.h"
#include "engine/input/Input.h"
#include "engine/locale/Localization.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/ParticlePhysicsLink.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/ObjectPooling.h"
#include "game/fight/effects/EffectTemplates.h"
#include "game/fight/manager/FightBanner.h"
#include "game/fight/manager/FightLayers.h"
#include "game/fight/fighter/BaseFighterTemplates.h"
#include "game/fighters/FighterTemplates.h"
#include "game/fight/manager/GameManager.h"
#include "game/core/ManagerFightMode.h"
#include "game/fight/hud/NpcUIInfor.h"
#include "game/fight/hud/PlayerUIInfor.h"
#include "game/fight/hud/PopupPauseController.h"
#include "game/fight/input/VirtualButton.h"
#include "game/fight/input/VirtualJoystick.h"
#include "game/menus/settings/PopupRate.h"
#include "game/menus/settings/SettingController.h"
#include "game/modes/tutorial/ControllerPhaseTutorial.h"
#include "game/scenes/ModeFightLayout.h"
#include "game/scenes/StoryFightLayout.h"
#include "game/scenes/TutorialFightLayout.h"

using engine::GameObject;
using engine::Vector2;

namespace {

// An interface object at `pos` (canvas pixels from the parent's bottom left) of `size`.
GameObject* Node(const char* name, GameObject* parent, Vector2 pos, Vector2 size) {
    // A null parent makes a root object.
    GameObject* go = GameObject::Create(name, parent ? &parent->transform() : nullptr);
    auto* rect = go->AddComponent<engine::RectTransform>();
    // Both anchors sit on the parent's bottom left corner and the pivot is the centre, so the
    // position names the middle of the object. A node at {960, 540} of size {900, 400} covers x
    // 510 to 1410 and y 340 to 740.
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSize(size);
    rect->SetAnchoredPosition(pos);
    return go;
}

// Fills its parent. Under the canvas, such a panel has the canvas's own corner and size, so its
// children can be placed in plain canvas pixels.
GameObject* Stretched(const char* name, GameObject* parent) {
    GameObject* go = GameObject::Create(name, parent ? &parent->transform() : nullptr);
    go->AddComponent<engine::RectTransform>()->Stretch();
    return go;
}

engine::Image* MakeImage(const char* name, GameObject* parent, Vector2 pos, Vector2 size, std::string sprite,
                         engine::Color color = engine::Color::white()) {
    auto* image = Node(name, parent, pos, size)->AddComponent<engine::Image>();
    image->SetSprite(std::move(sprite));
    image->SetColor(color);
    return image;
}

// The name serves as the sprite name too, so renaming a bar changes its picture. The bar starts
// full and lets touches through to whatever lies under it.
engine::Image* MakeBar(const char* name, GameObject* parent, Vector2 pos, Vector2 size, engine::Color color) {
    engine::Image* bar = MakeImage(name, parent, pos, size, name, color);
    bar->type = engine::Image::Type::Filled;
    bar->fillMethod = engine::Image::FillMethod::Horizontal;
    bar->SetFillAmount(1);
    bar->raycastTarget = false;
    return bar;
}

// The text keeps the default raycastTarget. Callers that lay a text over something pressable turn
// it off themselves.
engine::Text* MakeText(const char* name, GameObject* parent, Vector2 pos, Vector2 size, std::string_view text,
                       float fontSize = 36) {
    auto* t = Node(name, parent, pos, size)->AddComponent<engine::Text>();
    t->SetText(text);
    t->fontSize = fontSize;
    t->alignment = engine::Text::Alignment::MiddleCenter;
    return t;
}

// The name is both the object's name and its sprite, so buttons with the same name share a
// picture.
engine::Button* MakeButton(const char* name, GameObject* parent, Vector2 pos, Vector2 size, std::string_view label,
                           std::function<void()> onClick) {
    GameObject* go = Node(name, parent, pos, size);
    go->AddComponent<engine::Image>()->SetSprite(name);
    auto* button = go->AddComponent<engine::Button>();
    button->onClick.AddListener(std::move(onClick));
    // Positions count from the parent's corner, so half the size centres the label: {210, 55} in a
    // button of {420, 110}. The label takes no raycasts, which leaves the press to the button
    // beneath it.
    MakeText("Label", go, {size.x / 2, size.y / 2}, size, label, 28)->raycastTarget = false;
    return button;
}

// A fading group shown or hidden at once.
engine::CanvasGroup* Group(GameObject* go, bool shown) {
    auto* group = go->AddComponent<engine::CanvasGroup>();
    // Uses the pause popup's own Show and Hide, so a group starts in the same state that those
    // calls give it later.
    if (shown) PopupPauseController::Show(group);
    else PopupPauseController::Hide(group);
    return group;
}

// An on-screen fight button: its picture, the virtual button it holds while
// pressed, and its key's label along its bottom edge.
engine::Image* MakeFightButton(const char* name, GameObject* parent, Vector2 pos, Vector2 size, std::string sprite) {
    engine::Image* image = MakeImage(name, parent, pos, size, std::move(sprite));
    auto* button = image->gameObject().AddComponent<VirtualButton>();
    // The name is also the virtual button that is held while pressed. It has to match the control
    // name the game reads, so renaming the object changes what the button does.
    button->buttonName = name;
    // At y 20 and 32 high, the label covers the strip from 4 to 36 pixels above the bottom edge.
    // Its text starts empty and is reached through keyLabel.
    engine::Text* key = MakeText("Key", &image->gameObject(), {size.x / 2, 20}, {size.x, 32}, "", 24);
    key->raycastTarget = false;
    button->keyLabel = key;
    return image;
}

GameObject* MakeJoystick(GameObject* parent, Vector2 pos, float size) {
    GameObject* pad = &MakeImage("Joystick", parent, pos, {size, size}, "Joystick")->gameObject();
    auto* stick = pad->AddComponent<VirtualJoystick>();
    // Everything scales with the pad: a size of 320 gives a radius of 128 and a knob 128 across.
    stick->radius = size * 0.4f;
    GameObject* knob = Node("Knob", pad, {0, 0}, {size * 0.4f, size * 0.4f});
    auto* knobRect = knob->GetComponent<engine::RectTransform>();
    // Node anchors to the bottom left corner, while the knob has to rest in the middle. The
    // anchors move to the centre first, and the zero position is then measured from there.
    knobRect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    knobRect->SetAnchoredPosition({0, 0});
    auto* knobImage = knob->AddComponent<engine::Image>();
    knobImage->SetSprite("JoystickKnob");
    // The knob lies over the pad and would otherwise catch the touch meant for the pad's joystick.
    knobImage->raycastTarget = false;
    stick->knob = knobRect;
    engine::Text* key = MakeText("Key", pad, {size / 2, 4}, {size * 1.6f, 30}, "", 22);
    key->raycastTarget = false;
    stick->keyLabel = key;
    return pad;
}

// The controls panel's list: each move and the keys that do it.
std::string ControlsListText() {
    // Each row pairs a localization term with an input control name, and the row order is the
    // order on screen. Both strings are lookup keys, so their spelling has to match the term table
    // and the input setup exactly.
    static constexpr std::pair<const char*, const char*> kRows[] = {
        {"CONTROLS_MOVE", "move"},         {"CONTROLS_ATT", "Att"},           {"CONTROLS_SHOOT", "Shoot"},
        {"CONTROLS_DASH", "Dash"},         {"CONTROLS_DEFENSE", "Defense"},   {"CONTROLS_POWERUP", "PowerUp"},
        {"CONTROLS_ULTIMATE", "Ultimate"}, {"CONTROLS_ANOTHERSKILL", "AnotherSkill"},
        {"CONTROLS_TRANFORMMODE", "TranformMode"}, {"CONTROLS_BACK", "back"},
    };
    // The language and the key names are read at the moment the scene is built.
    const engine::Localization& terms = engine::Localization::Current();
    std::string text = terms.GetTerm("CONTROLS_TITLE") + "\n";
    for (const auto& [term, control] : kRows) {
        // A control with no key bound shows a dash in place of its keys, so its row stays in the
        // list.
        const std::string& keys = engine::Input::ControlName(control);
        text += terms.GetTerm(term) + ": " + (keys.empty() ? "-" : keys) + "\n";
    }
    return text + terms.GetTerm("CONTROLS_POINTER");
}

// Returns the same object, so that creating and hiding can be written as one expression.
GameObject* Hidden(GameObject* go) {
    go->SetActive(false);
    return go;
}

// A banner in the middle of the screen: an interface skeleton playing the
// banner asset of the same name, and the text its events write.
GameObject* Banner(const char* name, GameObject* parent, float fontSize) {
    // Hidden from the start; the banner is made ready here and appears once its object is
    // activated.
    GameObject* go = Hidden(Node(name, parent, {960, 540}, {900, 400}));
    auto* skeleton = go->AddComponent<engine::SkeletonAnimation>();
    skeleton->SetSkeletonData(FightBanner::Load(name));
    auto* banner = go->AddComponent<FightBanner>();
    banner->skeleton = skeleton;
    banner->text = MakeText("Text", go, {450, 200}, {900, 400}, "", fontSize);
    banner->text->raycastTarget = false;
    // Called after the skeleton and the text are assigned, so the banner has both when it binds.
    banner->Bind();
    return go;
}

}  // namespace

void GamePlayScene::Register(engine::SceneManager& scenes) {
    // The fighter classes and the template tables are registered at the
    // first template lookup (the first fight's loading), before any fighter
    // exists: a start that goes no further than home registers none.
    engine::Templates::RegisterLater([] {
        FighterTemplates::RegisterClasses();
        FighterTemplates::RegisterRows();
        BaseFighterTemplates::RegisterMissing();
        EffectTemplates::RegisterAll();
    });
    // The effect pools are filled from the effect templates when the fight
    // loads, and particle bursts hit through the physics world.
    engine::LinkParticlesToPhysics(engine::Runtime::Current());
    // Only the function is stored here; no scene object exists until the scene manager calls it.
    scenes.RegisterScene(Name, Build);
}

void GamePlayScene::Build(engine::Scene&) {
    // Nothing wakes before the whole scene is wired.
    engine::Runtime& rt = engine::Runtime::Current();
    // The interface's bars and texts tween on every hit: their records are
    // made now rather than at the fight's first busy moment.
    rt.Get<engine::TweenSystem>().Reserve(kFightTweens);
    // The two construction calls must stay paired around BuildObjects. Without them a component
    // could wake inside AddComponent, before the lines after it have set its fields.
    rt.BeginConstruction();
    BuildObjects();
    rt.EndConstruction();
}

void GamePlayScene::BuildObjects() {
    ObjectPooling* state = ObjectPooling::THIS.Get();
    // Without the shared state the floor stays at height 0, and the camera limits further down are
    // not set.
    float floor = 0;
    if (state) floor = state->dataCharacter.dataGeneral.bottomBound;

    // Camera and the scene cinematic (switched on by the start sequence).
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->transform().SetPosition({0, floor + 3, -10});
    cameraObject->AddComponent<engine::Camera>()->orthographicSize = ViewSize;
    auto* cameraController = cameraObject->AddComponent<engine::CameraController>();
    if (state) {
        const CharacterGeneralData& g = state->dataCharacter.dataGeneral;
        // The side limits lie two units outside the fighters' own bounds, which leaves some room
        // beyond a fighter at the edge.
        cameraController->leftBoundary = g.leftBound - 2;
        cameraController->rightBoundary = g.rightBound + 2;
        // The view may reach this far below the fighters' feet, so that a
        // fighter on the floor stands above the on-screen controls.
        cameraController->bottomBoundary = g.bottomBound - FighterHalfHeight - ControlsTop * 2 * ViewSize / 1080;
        cameraController->topBoundary = g.topBound + 3;
        cameraController->useNumericBoundaries = true;
    }
    auto* sceneCinematic = cameraObject->AddComponent<engine::CameraCinematic>();
    sceneCinematic->SetController(cameraController);
    sceneCinematic->SetEnabled(false);

    // The floor a knocked-out fighter falls onto: a fallen body (0.5 high,
    // 0.8 below its position) rests just under the arena's bottom bound.
    GameObject* ground = GameObject::Create("Ground");
    ground->SetTag("Ground");
    ground->SetLayer(FightLayers::Ground);
    // The collider is 2 high and centred on the object, so its top lies 1.1 below the floor value.
    // The fallen body's lower edge is 0.8 + 0.25 = 1.05 below its position, which makes it rest
    // with that position 0.05 under the bottom bound.
    ground->transform().SetPosition({0, floor - 1.1f - 1.0f, 0});
    ground->AddComponent<engine::BoxCollider2D>()->SetSize({200, 2});

    GameObject* canvasObject = GameObject::Create("FightCanvas");
    canvasObject->AddComponent<engine::Canvas>();
    canvasObject->AddComponent<engine::RectTransform>();

    // The cinematic overlay every fighter finds by name.
    GameObject* cinematic = Stretched("CinematicCamera", canvasObject);
    auto* overlay = cinematic->AddComponent<engine::Image>();
    // Zero alpha keeps the overlay invisible until its colour is changed. It covers the whole
    // screen, so it must also let touches through, or it would get in the way of the fight.
    overlay->SetColor({1, 1, 1, 0});
    overlay->raycastTarget = false;
    GameObject::Create("CinematicParticle", &cinematic->transform())->AddComponent<engine::ParticleSystem>()->playOnAwake =
        false;

    // Header and clock.
    GameObject* header = Stretched("Header", canvasObject);
    // The two portraits belong to the header but are shared: the side panels and GameManager below
    // receive the same pointers.
    engine::Image* imgAvaPlayer = MakeImage("AvatarPlayer", header, {90, 990}, {140, 140}, "");
    engine::Image* imgAvaNpc = MakeImage("AvatarNpc", header, {1830, 990}, {140, 140}, "");
    engine::Text* txtPlayerName = MakeText("PlayerName", header, {420, 1045}, {500, 50}, "", 30);
    engine::Text* txtNpcName = MakeText("NpcName", header, {1500, 1045}, {500, 50}, "", 30);
    engine::Text* txtTime = MakeText("Time", header, {960, 1000}, {200, 90}, "3:30", 64);

    // The player's bars and skill buttons.
    GameObject* playerPanel = Stretched("PlayerInfor", canvasObject);
    auto* playerUI = playerPanel->AddComponent<PlayerUIInfor>();
    // The red bar is made first, with the same place and size as the green one, so it stays
    // covered while both are full and shows where the green bar is shorter.
    playerUI->imgSliderRed = MakeBar("HealthRedPlayer", playerPanel, {520, 995}, {700, 40}, engine::Color::red());
    playerUI->imgSliderHealth = MakeBar("HealthPlayer", playerPanel, {520, 995}, {700, 40}, {0.2f, 0.85f, 0.2f, 1});
    playerUI->imgSliderMana = MakeBar("ManaPlayer", playerPanel, {470, 950}, {600, 24}, {0.2f, 0.5f, 1, 1});
    playerUI->imgAvatarCharacter = imgAvaPlayer;
    playerUI->txtMana = MakeText("ManaTextPlayer", playerPanel, {470, 915}, {300, 40}, "", 26);
    // Centred on the mana bar and 20 pixels wider, so it stands out 10 pixels at each end.
    playerUI->objEffectMana = Hidden(Node("ManaFullPlayer", playerPanel, {470, 950}, {620, 40}));
    // The buttons get a parent of their own, apart from the bars, because the tutorial layout
    // takes this object as a whole.
    GameObject* controls = Stretched("Controls", canvasObject);
    // Each skill button starts with the first picture of its set, and the panel keeps the image
    // pointer so that it can change the picture later.
    playerUI->imgSkillShoot = MakeFightButton("Shoot", controls, {1560, 160}, {150, 150}, playerUI->sprShoot[0]);
    playerUI->imgSkillUltimate = MakeFightButton("Ultimate", controls, {1560, 360}, {150, 150}, playerUI->sprUltimate[0]);
    playerUI->imgSkillAnother = MakeFightButton("AnotherSkill", controls, {1380, 360}, {150, 150}, playerUI->sprAnother[0]);
    playerUI->imgDash = MakeFightButton("Dash", controls, {1380, 160}, {150, 150}, playerUI->sprDash[0]);
    engine::Image* tranform = MakeFightButton("TranformMode", controls, {1740, 560}, {150, 150}, playerUI->sprTranformer[0]);
    playerUI->imgTranformer = tranform;
    // The button object itself is hidden, not just its picture, so it cannot be pressed until it
    // is activated.
    playerUI->objChangeTranformButton = Hidden(&tranform->gameObject());
    // The panel keeps no pointer to these three buttons; they act through their VirtualButton
    // alone.
    MakeFightButton("Att", controls, {1760, 160}, {190, 190}, "Att");
    MakeFightButton("Defense", controls, {1760, 360}, {150, 150}, "Defense");
    MakeFightButton("PowerUp", controls, {1200, 160}, {150, 150}, "PowerUp");
    MakeJoystick(controls, {260, 220}, 320);
    playerUI->skeletonTranform = Hidden(Node("TranformFlashPlayer", playerPanel, {300, 700}, {500, 500}));

    // The computer's bars and combo counter.
    GameObject* npcPanel = Stretched("NpcInfor", canvasObject);
    auto* npcUI = npcPanel->AddComponent<NpcUIInfor>();
    // The computer's side mirrors the player's across the 1920 pixel width: the health bar at 520
    // becomes 1400, and the mana bar at 470 becomes 1450.
    npcUI->imgSliderRed = MakeBar("HealthRedNpc", npcPanel, {1400, 995}, {700, 40}, engine::Color::red());
    npcUI->imgSliderHealth = MakeBar("HealthNpc", npcPanel, {1400, 995}, {700, 40}, {0.2f, 0.85f, 0.2f, 1});
    npcUI->imgSliderMana = MakeBar("ManaNpc", npcPanel, {1450, 950}, {600, 24}, {0.2f, 0.5f, 1, 1});
    npcUI->imgAvatarCharacter = imgAvaNpc;
    npcUI->txtMana = MakeText("ManaTextNpc", npcPanel, {1450, 915}, {300, 40}, "", 26);
    npcUI->objEffectMana = Hidden(Node("ManaFullNpc", npcPanel, {1450, 950}, {620, 40}));
    GameObject* combo = Node("Combo", npcPanel, {1650, 700}, {300, 140});
    // Hidden through its group rather than deactivated, so the counter's object stays active and
    // can fade in.
    npcUI->cgCombo = Group(combo, false);
    npcUI->txtCombo = MakeText("ComboText", combo, {150, 70}, {300, 140}, "2", 80);
    npcUI->skeletonTranform = Hidden(Node("TranformFlashNpc", npcPanel, {1620, 700}, {500, 500}));

    // Overlays and animations of the fight.
    GameObject* lock = Stretched("LockController", canvasObject);
    // Invisible, but unlike the cinematic overlay its raycastTarget is not turned off. It lies
    // over the controls made earlier, so while active it can keep touches from them. GameManager
    // receives it as objLockController.
    lock->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0});
    GameObject* startGame = Banner("StartGame", canvasObject, 120);
    GameObject* koEffect = Banner("KoEffect", canvasObject, 160);
    GameObject* tranformPlayer = Hidden(Node("SkeletonTranformPlayer", canvasObject, {480, 540}, {600, 600}));
    GameObject* tranformNpc = Hidden(Node("SkeletonTranformNPC", canvasObject, {1440, 540}, {600, 600}));
    engine::Text* notice = MakeText("NotEnoughMana", canvasObject, {1480, 620}, {600, 60}, "Not enough mana", 40);
    // The notice is active from the start and hidden by its zero alpha alone, so raising the alpha
    // is enough to show it.
    notice->SetColor({1, 1, 1, 0});

    // The pause popup; the confirmation and the controls panel replace it,
    // the settings and rating panels open over it.
    GameObject* popupObject = Stretched("PopupPause", canvasObject);
    auto* popup = popupObject->AddComponent<PopupPauseController>();
    // Placed on the popup's own object, so the menu buttons created under it later are shown and
    // hidden together with it.
    popup->cgThis = Group(popupObject, false);
    // The button callbacks hold the popup weakly. Some of these buttons are not its children and
    // could outlive it; a press then does nothing instead of reaching a destroyed object.
    engine::Weak<PopupPauseController> p = popup;
    auto call = [p](void (PopupPauseController::*fn)()) {
        return [p, fn] {
            if (PopupPauseController* c = p.Get()) (c->*fn)();
        };
    };
    // Under the panels that open over the fight.
    popup->pauseButton = &MakeButton("PauseButton", canvasObject, {960, 900}, {110, 110}, "",
                                     call(&PopupPauseController::OpenPopupPause))->gameObject();
    GameObject* confirm = Stretched("ConfirmQuit", canvasObject);
    popup->cgConfirmQuit = Group(confirm, false);
    popup->txtNotifiConfirmQuit = MakeText("ConfirmText", confirm, {960, 620}, {1200, 200}, "", 40);
    GameObject* control = Stretched("ControlPanel", canvasObject);
    popup->cgControl = Group(control, false);
    // A dark backdrop at 85 percent opacity, which keeps the list readable over the fight.
    control->AddComponent<engine::Image>()->SetColor({0.03f, 0.04f, 0.08f, 0.85f});
    MakeText("ControlsList", control, {960, 540}, {1200, 760}, ControlsListText(), 40)->raycastTarget = false;
    GameObject* setting = Stretched("SettingPanel", canvasObject);
    popup->cgSetting = Group(setting, false);
    setting->AddComponent<SettingController>();
    GameObject* rate = Stretched("RatePanel", canvasObject);
    popup->cgRate = Group(rate, false);
    rate->AddComponent<PopupRate>();
    // The five buttons stand 130 pixels apart and are 110 high, which leaves a gap of 20. Another
    // row has to keep that step or the whole column has to move.
    MakeButton("Resume", popupObject, {960, 700}, {420, 110}, "Resume", call(&PopupPauseController::ResumeGame));
    MakeButton("Setting", popupObject, {960, 570}, {420, 110}, "Settings", call(&PopupPauseController::OpenSetting));
    MakeButton("Rate", popupObject, {960, 440}, {420, 110}, "Rate", call(&PopupPauseController::OpenRate));
    MakeButton("Control", popupObject, {960, 310}, {420, 110}, "Controls", call(&PopupPauseController::ShowControlPanel));
    MakeButton("Quit", popupObject, {960, 180}, {420, 110}, "Quit", call(&PopupPauseController::QuitGamePlay));
    MakeButton("Yes", confirm, {760, 380}, {300, 110}, "Yes", call(&PopupPauseController::ClickYesQuit));
    MakeButton("No", confirm, {1160, 380}, {300, 110}, "No", call(&PopupPauseController::ClickNoQuit));
    // The three Close buttons share a name and picture. They differ in the panel they belong to
    // and the method they call, and each is hidden along with its panel.
    MakeButton("Close", control, {1700, 950}, {150, 110}, "X", call(&PopupPauseController::CloseControl));
    MakeButton("Close", setting, {1700, 950}, {150, 110}, "X", call(&PopupPauseController::CloseSetting));
    MakeButton("Close", rate, {1700, 950}, {150, 110}, "X", call(&PopupPauseController::CloseRate));

    // The modes' parts of the fight scene.
    std::vector<std::string> problems;
    // Built after the pause panels, so the modes' screens lie above them on the canvas.
    StoryFightLayout::Build(canvasObject, problems);
    ModeFightLayout::Build(canvasObject, problems);
    // Over every other screen of the fight: the taught control is lifted above the step overlay.
    TutorialFightLayout::Build(canvasObject, controls, popup->pauseButton.Get()->GetComponent<engine::Button>(), problems);

    // The tutorial opponent, copied by the fight manager in a tutorial fight.
    GameObject* npcTutorial = nullptr;
    // The state is tested as well because the opponent's id comes from it. In other modes the
    // pointer stays null and is handed to GameManager that way.
    if (ManagerFightMode::CurrentFightMode() == FightMode::Tutorial && state) {
        // An id of 3 gives the key "NPC/3".
        const std::string key = fmt::format("NPC/{}", state->idNpcChoose);
        // An id without a template leaves the opponent null. This can also be the first template
        // lookup, which runs the registration put off in Register.
        if (engine::Templates::Has(key)) {
            npcTutorial = engine::Templates::Instantiate(key);
            if (npcTutorial) {
                // This object serves as the source for copies, so it is switched off and takes no
                // part in the fight itself. The tutorial component is added to it here so that it
                // belongs to what is copied.
                npcTutorial->SetActive(false);
                npcTutorial->AddComponent<ControllerPhaseTutorial>();
            }
        }
    }

    // The fight manager comes last: everything it reaches exists when it wakes.
    auto* gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
    // These fields are set after AddComponent, which works because GameManager does not wake until
    // Build ends the construction.
    gm->objLockController = lock;
    // Both fighters start on the floor at equal distances from x 0, the player on the left, so the
    // gap between them is twice StartDistance.
    gm->startTranformPlayer = {-StartDistance, floor, 0};
    gm->startTranformNpc = {StartDistance, floor, 0};
    gm->objNpcTutorial = npcTutorial;
    gm->imgAvaPlayer = imgAvaPlayer;
    gm->imgAvaNpc = imgAvaNpc;
    gm->sceneCinematic = sceneCinematic;
    gm->playerUIInfor = playerUI;
    gm->skeletonStartGame = startGame;
    gm->skeletonKo_Effect = koEffect;
    gm->txtPlayerName = txtPlayerName;
    gm->txtNpcName = txtNpcName;
    gm->txtTime = txtTime;
    gm->objSkeletonTranformPlayer = tranformPlayer;
    gm->objSkeletonTranformNPC = tranformNpc;
    gm->txtNotEnoughMana = notice;
}
