// Built only with the window front end.
#if OMBRELUX_HAS_WINDOW
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/input/Input.h"
#include "engine/render/ControlsConfig.h"
#include "engine/render/InputMapper.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Checks the controls from configuration to game input: a ControlsConfig comes from the defaults,
// JSON text or a file, an InputMapper is configured from it, hand-made SDL events go through
// Handle, and the outcome is read back from Input. Input is shared static state, so the mapper
// fixture resets it around each test, and the tests start a new frame between feeding events and
// asking about them. File tests work in a temporary directory that lives as long as its TempDir
// object.
class TempDir {
public:
    TempDir() {
        char tmpl[] = "/tmp/ombrelux-controls-XXXXXX";
        // mkdtemp rewrites the X characters in place, so the template has to be a writable array
        // and not a pointer to a literal.
        path_ = mkdtemp(tmpl);
    }
    ~TempDir() {
        // With an error_code, a failed removal is not thrown; an exception leaving a destructor
        // would end the whole test program.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// A file that cannot be opened reads as an empty string, so a comparison with expected text fails
// instead of throwing.
std::string Read(const fs::path& p) {
    std::ifstream f(p);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Zero-initialising the event leaves key.repeat at 0, so it stands for a fresh press or release; a
// test that wants auto-repeat sets the field itself.
SDL_Event Key(SDL_Keycode k, bool down, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = k;
    e.key.keysym.mod = mod;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    return e;
}

SDL_Event PadButton(Uint8 button, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.button = button;
    return e;
}

// The value is SDL's raw axis reading: sticks run from -32768 to 32767, triggers from 0 to 32767.
SDL_Event PadAxis(Uint8 axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = axis;
    e.caxis.value = value;
    return e;
}

class MapperTest : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        std::vector<std::string> problems;
        mapper.Configure(ControlsConfig::Defaults(), problems);
        // The message is evaluated only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(problems.empty()) << problems.front();
    }
    void TearDown() override { Input::Reset(); }
    void Frame() { Input::BeginFrame(++frame); }
    InputMapper mapper;
    int64_t frame = 0;
};

}  // namespace

TEST(ControlsConfigTest, DefaultsBindEveryButtonToItsOwnKey) {
    ControlsConfig c = ControlsConfig::Defaults();
    // One set is shared by the buttons, the movement lists and the back list, so a key used in two
    // groups is caught as well as one used by two buttons.
    std::set<std::string> keys;
    for (const std::string& name : ControlsConfig::ButtonNames()) {
        const auto* k = c.KeysOf(name);
        ASSERT_TRUE(k && !k->empty()) << name;
        for (const auto& key : *k) EXPECT_TRUE(keys.insert(key).second) << key << " bound twice";
        const auto* pad = c.PadControlsOf(name);
        EXPECT_TRUE(pad && !pad->empty()) << name;
    }
    for (const auto* moves : {&c.left, &c.right, &c.up, &c.down, &c.back})
        for (const auto& key : *moves) EXPECT_TRUE(keys.insert(key).second) << key << " bound twice";
    EXPECT_EQ(ControlsConfig::ButtonNames().size(), 8u);
}

TEST(ControlsConfigTest, MissingFileIsWrittenWithTheDefaultsAndReadsBackTheSame) {
    TempDir dir;
    // DefaultPath reads the environment, so this keeps the test away from the user's own controls
    // file.
    setenv("XDG_CONFIG_HOME", dir.path().c_str(), 1);
    fs::path p = ControlsConfig::DefaultPath();
    EXPECT_EQ(p, dir.path() / "ombrelux" / "controls.json");
    std::vector<std::string> problems;
    // Only the temporary root exists here, so LoadOrCreate has to make the ombrelux directory as
    // well as the file.
    ControlsConfig c = ControlsConfig::LoadOrCreate(p, problems);
    EXPECT_TRUE(problems.empty());
    ASSERT_TRUE(fs::exists(p));
    EXPECT_EQ(Read(p), ControlsConfig::Defaults().ToJsonText());
    ControlsConfig again = ControlsConfig::LoadOrCreate(p, problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(again.ToJsonText(), c.ToJsonText());

    const char* home = std::getenv("HOME");
    // Copied because a later setenv may invalidate the pointer that getenv returned.
    std::string savedHome = home ? home : "";
    setenv("XDG_CONFIG_HOME", "relative/dir", 1);  // not absolute: ignored
    setenv("HOME", dir.path().c_str(), 1);
    EXPECT_EQ(ControlsConfig::DefaultPath(), dir.path() / ".config" / "ombrelux" / "controls.json");
    unsetenv("XDG_CONFIG_HOME");
    if (home) setenv("HOME", savedHome.c_str(), 1);
    else unsetenv("HOME");
}

TEST(ControlsConfigTest, AFileChangesOnlyWhatItNames) {
    ControlsConfig c;
    std::string error;
    ASSERT_TRUE(ControlsConfig::FromJsonText(
        R"({"buttons": {"Att": ["Z", "X"], "Taunt": "T"}, "move": {"left": "Q"}, "gamepad": {"deadZone": 0.5}})", c, error))
        << error;
    // A listed name replaces the default keys instead of adding to them, and a bare string counts
    // as a list of one.
    EXPECT_EQ(*c.KeysOf("Att"), (ControlsConfig::Names{"Z", "X"}));
    EXPECT_EQ(*c.KeysOf("Taunt"), (ControlsConfig::Names{"T"}));
    EXPECT_EQ(*c.KeysOf("Shoot"), (ControlsConfig::Names{"K"}));
    EXPECT_EQ(c.left, (ControlsConfig::Names{"Q"}));
    EXPECT_EQ(c.right, ControlsConfig::Defaults().right);
    EXPECT_FLOAT_EQ(c.padDeadZone, 0.5f);
}

TEST(ControlsConfigTest, UnreadableFilesFallBackToDefaultsAndAreKept) {
    const char* bad[] = {"{not json", "[1, 2]", R"({"buttons": {"Att": 5}})", R"({"move": []})",
                         R"({"gamepad": {"deadZone": 2}})", R"({"back": [1]})", ""};
    for (const char* text : bad) {
        ControlsConfig c;
        std::string error;
        EXPECT_FALSE(ControlsConfig::FromJsonText(text, c, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
        // A failed parse must not leave part of the text applied.
        EXPECT_EQ(c.ToJsonText(), ControlsConfig::Defaults().ToJsonText()) << text;
    }
    TempDir dir;
    fs::path p = dir.path() / "controls.json";
    { std::ofstream(p) << "{broken"; }
    std::vector<std::string> problems;
    ControlsConfig c = ControlsConfig::LoadOrCreate(p, problems);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("not understood"), std::string::npos) << problems[0];
    // The damaged file must stay as it was; writing the defaults over it would lose the player's
    // edits.
    EXPECT_EQ(Read(p), "{broken");
    EXPECT_EQ(c.ToJsonText(), ControlsConfig::Defaults().ToJsonText());
}

TEST_F(MapperTest, KeysHoldTheirButtonsAndATapBetweenFramesCounts) {
    mapper.Handle(Key(SDLK_j, true));
    Frame();
    EXPECT_TRUE(Input::GetButtonDown("Att"));
    EXPECT_TRUE(Input::GetButton("Att"));
    Frame();
    EXPECT_FALSE(Input::GetButtonDown("Att"));
    EXPECT_TRUE(Input::GetButton("Att"));
    mapper.Handle(Key(SDLK_j, false));
    Frame();
    EXPECT_TRUE(Input::GetButtonUp("Att"));

    // Down and up before the game looks: still one press.
    mapper.Handle(Key(SDLK_SPACE, true));
    mapper.Handle(Key(SDLK_SPACE, false));
    Frame();
    EXPECT_TRUE(Input::GetButtonDown("Defense"));
    // The release shows one frame after the press, though both events arrived before the same
    // Frame call.
    Frame();
    EXPECT_TRUE(Input::GetButtonUp("Defense"));

    const std::pair<SDL_Keycode, const char*> table[] = {{SDLK_k, "Shoot"},    {SDLK_l, "Dash"},
                                                         {SDLK_u, "PowerUp"},  {SDLK_i, "Ultimate"},
                                                         {SDLK_o, "AnotherSkill"}, {SDLK_p, "TranformMode"}};
    for (auto [key, name] : table) {
        mapper.Handle(Key(key, true));
        Frame();
        EXPECT_TRUE(Input::GetButtonDown(name)) << name;
        mapper.Handle(Key(key, false));
        Frame();
    }
}

TEST_F(MapperTest, MovementKeysMakeTheJoystickAndOppositeKeysCancel) {
    mapper.Handle(Key(SDLK_d, true));
    Frame();
    EXPECT_FLOAT_EQ(Input::Horizontal(), 1);
    mapper.Handle(Key(SDLK_w, true));
    Frame();
    // Right and up together would be (1, 1), of length 1.41; scaling to length 1 gives 0.707 on
    // each axis, so diagonals are no faster.
    EXPECT_NEAR(Input::Horizontal(), std::sqrt(0.5f), 1e-5f);
    EXPECT_NEAR(Input::Vertical(), std::sqrt(0.5f), 1e-5f);
    // Left arrow cancels D although they are different pairs of keys; with only W left in effect,
    // vertical goes from 0.707 back to 1.
    mapper.Handle(Key(SDLK_LEFT, true));
    Frame();
    EXPECT_FLOAT_EQ(Input::Horizontal(), 0);
    EXPECT_FLOAT_EQ(Input::Vertical(), 1);
    // No key-up events were sent for D, W and Left, so ReleaseAll alone has to clear them.
    mapper.ReleaseAll();
    Frame();
    EXPECT_FLOAT_EQ(Input::Horizontal(), 0);
    EXPECT_FLOAT_EQ(Input::Vertical(), 0);
}

TEST_F(MapperTest, EscapeIsTheBackKeyAndWindowKeysAreActions) {
    // Escape reaches the game through Input, so the window gets no action to carry out.
    EXPECT_EQ(mapper.Handle(Key(SDLK_ESCAPE, true)), InputMapper::Action::None);
    Frame();
    EXPECT_TRUE(Input::GetBackDown());
    Frame();
    EXPECT_FALSE(Input::GetBackDown());
    EXPECT_EQ(mapper.Handle(Key(SDLK_F3, true)), InputMapper::Action::ToggleFrameRate);
    EXPECT_EQ(mapper.Handle(Key(SDLK_F11, true)), InputMapper::Action::ToggleFullscreen);
    EXPECT_EQ(mapper.Handle(Key(SDLK_RETURN, true, KMOD_LALT)), InputMapper::Action::ToggleFullscreen);
    EXPECT_EQ(mapper.Handle(Key(SDLK_F1, true)), InputMapper::Action::ToggleDebugOverlay);
    SDL_Event repeat = Key(SDLK_F3, true);
    // SDL marks the repeats of a held key this way; acting on them would flip the frame rate
    // display over and over.
    repeat.key.repeat = 1;
    EXPECT_EQ(mapper.Handle(repeat), InputMapper::Action::None);
}

TEST_F(MapperTest, GamepadButtonsTriggersAndStickFeedTheSameInput) {
    mapper.Handle(PadButton(SDL_CONTROLLER_BUTTON_A, true));
    mapper.Handle(PadAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 30000));
    mapper.Handle(PadAxis(SDL_CONTROLLER_AXIS_LEFTX, -32767));
    mapper.Handle(PadAxis(SDL_CONTROLLER_AXIS_LEFTY, 2000));  // inside the dead zone
    Frame();
    EXPECT_TRUE(Input::GetButtonDown("Att"));
    EXPECT_TRUE(Input::GetButtonDown("TranformMode"));
    EXPECT_FLOAT_EQ(Input::Horizontal(), -1);
    EXPECT_FLOAT_EQ(Input::Vertical(), 0);
    mapper.Handle(PadButton(SDL_CONTROLLER_BUTTON_BACK, true));
    mapper.Handle(PadAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0));
    Frame();
    EXPECT_TRUE(Input::GetBackDown());
    EXPECT_TRUE(Input::GetButtonUp("TranformMode"));
    // The keyboard wins over the stick while a movement key is held.
    mapper.Handle(Key(SDLK_RIGHT, true));
    Frame();
    EXPECT_FLOAT_EQ(Input::Horizontal(), 1);
}

TEST_F(MapperTest, UnknownNamesAreReportedAndSkipped) {
    ControlsConfig c = ControlsConfig::Defaults();
    // The valid J after the unknown name must still work: a bad name costs only itself, not the
    // rest of its list.
    c.buttons[0].second = {"NoSuchKey", "J"};
    c.padBack = {"nosuchbutton"};
    std::vector<std::string> problems;
    InputMapper m;
    m.Configure(c, problems);
    ASSERT_EQ(problems.size(), 2u);
    // The two messages are joined so that their order does not matter.
    EXPECT_NE((problems[0] + problems[1]).find("'NoSuchKey'"), std::string::npos);
    EXPECT_NE((problems[0] + problems[1]).find("'nosuchbutton'"), std::string::npos);
    m.Handle(Key(SDLK_j, true));
    Frame();
    EXPECT_TRUE(Input::GetButtonDown("Att"));
}

#endif  // OMBRELUX_HAS_WINDOW
