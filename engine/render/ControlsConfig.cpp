/*
 * Turns the control mapping into JSON text and back, and loads it from disk with the defaults as
 * fallback. LoadOrCreate reads the file and passes its text to FromJsonText, which lays the
 * entries over Defaults; when the file is missing, it writes out the defaults through ToJsonText.
 * The reading helpers return false with a message in error, and the first failure ends the parse.
 * ToJsonText and FromJsonText must agree on each key, or a setting that was written would be
 * ignored when read.
 */
#include "engine/render/ControlsConfig.h"

#include <cstdlib>

#include "engine/storage/Json.h"
#include "engine/storage/StoredFile.h"

namespace engine {

namespace {

Json NamesToJson(const ControlsConfig::Names& n) {
    Json a = Json::array();
    for (const auto& s : n) a.push_back(s);
    return a;
}

// The button name becomes the object key, so if a button stood in the list twice, the later entry
// would win.
Json BindingsToJson(const std::vector<ControlsConfig::Binding>& b) {
    Json o = Json::object();
    for (const auto& [name, controls] : b) o[name] = NamesToJson(controls);
    return o;
}

// A name or a list of names.
bool ReadNames(const Json& j, ControlsConfig::Names& out, const std::string& where, std::string& error) {
    if (j.is_string()) {
        out = {j.get<std::string>()};
        return true;
    }
    if (!j.is_array()) {
        error = where + " must be a key name or a list of key names";
        return false;
    }
    // Collected apart from out, so a bad element halfway leaves the caller's list as it was. An
    // empty list is accepted and leaves the control with no names.
    ControlsConfig::Names names;
    for (const auto& e : j) {
        if (!e.is_string()) {
            error = where + " must hold only names";
            return false;
        }
        names.push_back(e.get<std::string>());
    }
    out = std::move(names);
    return true;
}

bool ReadOptionalNames(const Json& o, const char* key, ControlsConfig::Names& out, const std::string& where,
                       std::string& error) {
    // An absent key counts as success and keeps what out already held, which is how defaults
    // survive a partial file.
    auto it = o.find(key);
    if (it == o.end()) return true;
    return ReadNames(*it, out, where + "." + key, error);
}

// Merges the object into out by button name: a button named in the object has its whole control
// list replaced, one left out keeps what it had, and a name not yet in out is appended. Over the
// defaults, {"Att": "Q"} changes Att from J to Q and leaves Shoot on K. A failure can leave
// earlier entries applied, so the caller must pass a working copy, as FromJsonText does.
bool ReadBindings(const Json& j, std::vector<ControlsConfig::Binding>& out, const std::string& where,
                  std::string& error) {
    if (!j.is_object()) {
        error = where + " must be an object of button names";
        return false;
    }
    for (const auto& [name, value] : j.items()) {
        ControlsConfig::Names names;
        if (!ReadNames(value, names, where + "." + name, error)) return false;
        bool found = false;
        for (auto& [button, controls] : out)
            if (button == name) {
                controls = names;
                found = true;
            }
        if (!found) out.emplace_back(name, std::move(names));
    }
    return true;
}

// Objects one member a line, lists of names on one line.
void WriteReadable(const Json& j, int depth, std::string& out) {
    if (!j.is_object()) {
        if (j.is_array()) {
            out += "[";
            for (size_t i = 0; i < j.size(); ++i) out += (i ? ", " : "") + j[i].dump();
            out += "]";
        } else {
            out += j.dump();
        }
        return;
    }
    out += "{\n";
    size_t i = 0;
    for (const auto& [key, value] : j.items()) {
        // Two spaces a level: the members of "move", written at depth 1, are indented by 4 and its
        // closing brace by 2.
        out.append(static_cast<size_t>(depth + 1) * 2, ' ');
        // Going through Json puts the key in quotes and escapes it.
        out += Json(key).dump() + ": ";
        WriteReadable(value, depth + 1, out);
        // JSON allows no comma after the last member, so the members are counted.
        out += ++i < j.size() ? ",\n" : "\n";
    }
    out.append(static_cast<size_t>(depth) * 2, ' ');
    out += "}";
}

// Linear search, first match. The result points into the vector itself, so it holds only until the
// bindings change or their config goes away.
const ControlsConfig::Names* Find(const std::vector<ControlsConfig::Binding>& b, const std::string& button) {
    for (const auto& [name, controls] : b)
        if (name == button) return &controls;
    return nullptr;
}

}  // namespace

// Lookups compare names exactly, so these spellings must match the ones in Defaults and in the
// file, TranformMode included.
const std::vector<std::string>& ControlsConfig::ButtonNames() {
    static const std::vector<std::string> kNames = {"Att",     "Shoot",    "Dash",         "Defense",
                                                    "PowerUp", "Ultimate", "AnotherSkill", "TranformMode"};
    return kNames;
}

// The base that FromJsonText reads over. A button absent both here and from the file has no
// binding, and KeysOf then returns null for it.
ControlsConfig ControlsConfig::Defaults() {
    ControlsConfig c;
    c.left = {"Left", "A"};
    c.right = {"Right", "D"};
    c.up = {"Up", "W"};
    c.down = {"Down", "S"};
    c.buttons = {{"Att", {"J"}},     {"Shoot", {"K"}},    {"Dash", {"L"}},         {"Defense", {"Space"}},
                 {"PowerUp", {"U"}}, {"Ultimate", {"I"}}, {"AnotherSkill", {"O"}}, {"TranformMode", {"P"}}};
    c.back = {"Escape"};
    c.fullscreen = {"F11"};
    c.frameRate = {"F3"};
    c.debugOverlay = {"F1"};
    c.padButtons = {{"Att", {"a"}},           {"Shoot", {"x"}},           {"Dash", {"b"}},
                    {"Defense", {"leftshoulder"}}, {"PowerUp", {"y"}},    {"Ultimate", {"rightshoulder"}},
                    {"AnotherSkill", {"lefttrigger"}}, {"TranformMode", {"righttrigger"}}};
    c.padBack = {"back", "start"};
    c.padDeadZone = 0.3f;
    return c;
}

// Null means the button is not listed; a button given an empty list in the file yields a valid
// pointer to an empty list.
const ControlsConfig::Names* ControlsConfig::KeysOf(const std::string& button) const { return Find(buttons, button); }
const ControlsConfig::Names* ControlsConfig::PadControlsOf(const std::string& button) const {
    return Find(padButtons, button);
}

// Builds the whole tree first and leaves the layout to WriteReadable, which keeps each list of
// names on one line.
std::string ControlsConfig::ToJsonText() const {
    Json j = Json::object();
    j["move"] = Json::object();
    j["move"]["left"] = NamesToJson(left);
    j["move"]["right"] = NamesToJson(right);
    j["move"]["up"] = NamesToJson(up);
    j["move"]["down"] = NamesToJson(down);
    j["buttons"] = BindingsToJson(buttons);
    j["back"] = NamesToJson(back);
    j["window"] = Json::object();
    j["window"]["fullscreen"] = NamesToJson(fullscreen);
    j["window"]["frameRate"] = NamesToJson(frameRate);
    j["window"]["debugOverlay"] = NamesToJson(debugOverlay);
    j["gamepad"] = Json::object();
    j["gamepad"]["buttons"] = BindingsToJson(padButtons);
    j["gamepad"]["back"] = NamesToJson(padBack);
    j["gamepad"]["deadZone"] = padDeadZone;
    std::string out;
    WriteReadable(j, 0, out);
    return out + "\n";
}

bool ControlsConfig::FromJsonText(std::string_view text, ControlsConfig& out, std::string& error) {
    // Entries are read into c, and out receives it only at the very end. If a file sets "left" to
    // "Q" and then has a deadZone of 1, the call fails and out still holds Left and A.
    ControlsConfig c = Defaults();
    out = Defaults();
    auto parsed = ParseJson(text);
    if (!parsed) {
        error = parsed.Error();
        return false;
    }
    const Json& j = parsed.Value();
    if (!j.is_object()) {
        error = "the file must hold a JSON object";
        return false;
    }
    // A missing section is skipped and keeps its defaults, while one that is present with the
    // wrong type fails the whole read. The window and gamepad sections follow the same rule.
    if (auto m = j.find("move"); m != j.end()) {
        if (!m->is_object()) {
            error = "move must be an object";
            return false;
        }
        if (!ReadOptionalNames(*m, "left", c.left, "move", error) || !ReadOptionalNames(*m, "right", c.right, "move", error) ||
            !ReadOptionalNames(*m, "up", c.up, "move", error) || !ReadOptionalNames(*m, "down", c.down, "move", error))
            return false;
    }
    if (auto b = j.find("buttons"); b != j.end() && !ReadBindings(*b, c.buttons, "buttons", error)) return false;
    if (!ReadOptionalNames(j, "back", c.back, "", error)) return false;
    if (auto w = j.find("window"); w != j.end()) {
        if (!w->is_object()) {
            error = "window must be an object";
            return false;
        }
        if (!ReadOptionalNames(*w, "fullscreen", c.fullscreen, "window", error) ||
            !ReadOptionalNames(*w, "frameRate", c.frameRate, "window", error) ||
            !ReadOptionalNames(*w, "debugOverlay", c.debugOverlay, "window", error))
            return false;
    }
    if (auto g = j.find("gamepad"); g != j.end()) {
        if (!g->is_object()) {
            error = "gamepad must be an object";
            return false;
        }
        if (auto b = g->find("buttons"); b != g->end() && !ReadBindings(*b, c.padButtons, "gamepad.buttons", error))
            return false;
        if (!ReadOptionalNames(*g, "back", c.padBack, "gamepad", error)) return false;
        if (auto d = g->find("deadZone"); d != g->end()) {
            // The type is tested before the value is read. 0 is accepted, 1 is refused.
            if (!d->is_number() || d->get<double>() < 0 || d->get<double>() >= 1) {
                error = "gamepad.deadZone must be a number from 0 to below 1";
                return false;
            }
            c.padDeadZone = d->get<float>();
        }
    }
    out = std::move(c);
    return true;
}

std::filesystem::path ControlsConfig::DefaultPath() {
    // Relative values of XDG_CONFIG_HOME are ignored, as the XDG rules say.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/')
        return std::filesystem::path(xdg) / "ombrelux" / "controls.json";
    // With HOME unset or empty the path falls back to the current directory, so it then depends on
    // where the program runs.
    const char* home = std::getenv("HOME");
    std::filesystem::path base = home && *home ? std::filesystem::path(home) : std::filesystem::current_path();
    return base / ".config" / "ombrelux" / "controls.json";
}

ControlsConfig ControlsConfig::LoadOrCreate(const std::filesystem::path& path, std::vector<std::string>& problems) {
    auto read = StoredFile::Read(path);
    if (read.missing) {
        ControlsConfig c = Defaults();
        std::string error;
        // A failed write is only reported; the caller still gets working defaults.
        if (!StoredFile::WriteAtomic(path, c.ToJsonText(), error))
            problems.push_back("cannot write the controls file '" + path.string() + "': " + error);
        return c;
    }
    // The file exists but gave no text. Nothing is written here, so its contents are not replaced
    // by the defaults.
    if (!read.text) {
        problems.push_back("cannot read the controls file '" + path.string() + "' (" + read.error +
                           "); using the default controls");
        return Defaults();
    }
    // Starts without bindings, but FromJsonText sets it to the defaults before it parses, so
    // returning c after a failure still gives a full mapping. Code that moves that assignment must
    // fill c here.
    ControlsConfig c;
    std::string error;
    if (!FromJsonText(*read.text, c, error))
        problems.push_back("the controls file '" + path.string() + "' was not understood (" + error +
                           "); using the default controls and leaving the file as it is");
    return c;
}

}  // namespace engine
