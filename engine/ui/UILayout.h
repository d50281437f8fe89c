#pragma once
// Builds an interface tree from an authored JSON layout. Each node is an
// object:
//
//   "name"      object name (required)
//   "pos"       [x, y] anchored position from the parent's centre (canvas pixels)
//   "size"      [w, h]; "stretch": true fills the parent instead
//   "image"     sprite name ("" for a plain box); "color" [r, g, b, a]
//   "fill"      "horizontal" or "radial": a filled image (bars, countdowns)
//   "text"      literal text; "term" a localisation term (LocalizedText);
//               "fontSize", "align" ("left", "center", "right")
//   "button"    handler name, run on click
//   "toggle"    handler name, run on every change; "on" its first state
//   "group"     "shown" or "hidden": a canvas group in that state
//   "active"    false to start switched off
//   "skeleton"  {"data": skeleton file under <assets>/skeleton, "animation", "loop"}
//   "particles" {"rate", "lifetime", "speed", "size", "spread", "burst"} (stopped until played)
//   "scroll"    "vertical" or "horizontal": a recycling list with a "Content" child
//   "mask"      true: clips what lies below
//   "input"     {"limit", "placeholder" (a term), "fontSize", "align"}: a text
//               entry with "Text" and "Placeholder" children
//   "children"  list of nodes
//
// Handler names are the caller's: the binder gives the action of a name, or
// an empty function for a name it does not know (reported as a problem).
//
// A layout file can also be read straight into nodes of a compact form
// (ReadNodes), with no document: each node's members typed as Build takes
// them. Only a well-formed file reads so (every key known, of the type Build
// reads, a string name but for top-level holders of children, object
// children, nothing repeated); any other goes
// through its document, and Build reports its faults node by node as it does
// for any document. Either way a node builds the same tree.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/Json.h"

namespace engine {

class GameObject;
class Transform;

class UILayout {
public:
    using Action = std::function<void()>;
    using Binder = std::function<Action(std::string_view handler)>;

    struct Node;  // a node in compact form (UILayout.cpp)
    class File;
    // A node to build: a compact one, or a document's. It keeps its file alive.
    struct NodeRef {
        std::shared_ptr<const void> owner;
        const Node* node = nullptr;
        const Json* json = nullptr;
        // The node's height (the second number of its "size"), as the
        // document's at("size").at(1) gives it: a Json exception when it has none.
        float Height() const;
        // Calls `visit` with each of the node's children, as the document's
        // at("children") gives them: a Json exception when it has none.
        void ForEachChild(const std::function<void(const NodeRef&)>& visit) const;
    };
    // A layout file's top-level members: its nodes in compact form and the
    // other members as a document, or (a file that does not read so) all of
    // them in its document.
    class File : public std::enable_shared_from_this<File> {
    public:
        // The member `key` as a node; a Json exception, as Json::at throws,
        // when there is none.
        NodeRef At(std::string_view key) const;
        // The members that are not nodes (all of them for a document).
        const Json& Data() const { return *data_; }

    private:
        friend class UILayout;
        std::string text_;                 // the compact nodes' plain strings point into it
        std::deque<std::string> decoded_;  // their strings with escapes or non-ASCII bytes
        std::vector<std::string_view> keys_;
        std::vector<Node> nodes_;  // the top-level nodes, by keys_
        std::shared_ptr<const Json> data_;
    };

    // Builds the node and its children under `parent`; problems (unknown keys,
    // handlers, wrong types) are appended, and what can be built still is.
    static GameObject* Build(const Json& node, Transform* parent, const Binder& binder,
                             std::vector<std::string>& problems);
    static GameObject* Build(const NodeRef& node, Transform* parent, const Binder& binder,
                             std::vector<std::string>& problems);
    // Reads and parses a layout file (once: see ReadJsonFile); the failure names the file.
    static ParseResult<std::shared_ptr<const Json>> ReadFile(const std::string& path);
    // Reads a layout file into compact nodes, or its document as said above
    // (once while the file's size and last-write time stay the same); the
    // failure names the file, as ReadFile's does.
    static ParseResult<std::shared_ptr<const File>> ReadNodes(const std::string& path);
    // Reads a layout file and builds its root node.
    static GameObject* BuildFile(const std::string& path, Transform* parent, const Binder& binder,
                                 std::vector<std::string>& problems);

private:
    class NodeReader;
};

}  // namespace engine
