#include "engine/storage/Json.h"

#include "engine/storage/JsonReader.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <unordered_map>

namespace engine {

std::string FloatText(float value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

double FloatForJson(float value) {
    constexpr float kMax = std::numeric_limits<float>::max();
    if (std::isnan(value)) return 0.0;
    if (std::isinf(value)) value = value > 0 ? kMax : -kMax;
    char buffer[32];
    auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    double shortest = 0;
    std::from_chars(buffer, written.ptr, shortest);
    return shortest;
}

float FloatFromJson(double value) {
    constexpr double kMax = std::numeric_limits<float>::max();
    if (std::isnan(value)) return 0.0f;
    if (value > kMax) return std::numeric_limits<float>::max();
    if (value < -kMax) return -std::numeric_limits<float>::max();
    return static_cast<float>(value);
}

namespace {

// The slow path (see JsonReader.h), for the texts the fast reader gives up on:
// builds the document from nlohmann's parser events. Members are appended in
// one step each (a repeated name is found through an index once an object
// grows past a few members), so parsing stays linear in the number of
// members; nesting deeper than JsonMaxDepth stops the parse.
class DomBuilder {
public:
    using number_integer_t = Json::number_integer_t;
    using number_unsigned_t = Json::number_unsigned_t;
    using number_float_t = Json::number_float_t;
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;

    Json root;
    std::string error;

    bool null() { return Put(nullptr); }
    bool boolean(bool v) { return Put(v); }
    bool number_integer(number_integer_t v) { return Put(v); }
    bool number_unsigned(number_unsigned_t v) { return Put(v); }
    bool number_float(number_float_t v, const string_t&) { return Put(v); }
    bool string(string_t& v) { return Put(std::move(v)); }
    bool binary(binary_t& v) { return Put(Json::binary(std::move(v))); }

    // Empty containers made from their kind, not through an initializer list.
    bool start_object(std::size_t) { return Open(Json(Json::value_t::object)); }
    bool start_array(std::size_t) { return Open(Json(Json::value_t::array)); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(string_t& name) {
        Frame& frame = stack_.back();
        // The members as the plain list under the object (no per-key search).
        auto& members = static_cast<Json::object_t::Container&>(frame.value->get_ref<Json::object_t&>());
        constexpr std::size_t kScanLimit = 8;
        if (!frame.index && members.size() >= kScanLimit) {
            frame.index = std::make_unique<std::unordered_map<std::string, std::size_t>>();
            for (std::size_t i = 0; i < members.size(); ++i) frame.index->emplace(members[i].first, i);
        }
        std::size_t found = members.size();
        if (frame.index) {
            auto it = frame.index->find(name);
            if (it != frame.index->end()) found = it->second;
        } else {
            for (std::size_t i = 0; i < members.size(); ++i)
                if (members[i].first == name) found = i;
        }
        if (found == members.size()) {
            if (frame.index) frame.index->emplace(name, members.size());
            members.emplace_back(std::move(name), nullptr);
        }
        // A repeated name keeps its first place and takes the last value.
        pending_ = &members[found].second;
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        error = e.what();
        return false;
    }

private:
    struct Frame {
        Json* value;
        std::unique_ptr<std::unordered_map<std::string, std::size_t>> index;
    };

    Json* Slot() {
        if (stack_.empty()) return &root;
        Json* top = stack_.back().value;
        if (top->is_object()) return pending_;
        auto& items = top->get_ref<Json::array_t&>();
        items.emplace_back();
        return &items.back();
    }
    template <class V>
    bool Put(V&& v) {
        *Slot() = Json(std::forward<V>(v));
        return true;
    }
    bool Open(Json container) {
        if (stack_.size() >= JsonMaxDepth) {
            error = "nested deeper than " + std::to_string(JsonMaxDepth) + " levels";
            return false;
        }
        Json* slot = Slot();
        *slot = std::move(container);
        stack_.push_back(Frame{slot, nullptr});
        return true;
    }
    bool Close() {
        stack_.pop_back();
        return true;
    }

    std::vector<Frame> stack_;
    Json* pending_ = nullptr;
};

}  // namespace

bool IsJson(std::string_view text) { return detail::ScanJsonFast(text) || ParseJson(text).Ok(); }

ParseResult<Json> ParseJson(std::string_view text) {
    if (Json fast; detail::ReadJsonFast(text, fast)) return ParseResult<Json>(std::move(fast));
    DomBuilder builder;
    bool ok = false;
    try {
        ok = Json::sax_parse(text.begin(), text.end(), &builder);
    } catch (const nlohmann::json::exception& e) {
        builder.error = e.what();
    }
    if (!ok) return ParseResult<Json>::Failure(builder.error.empty() ? "unreadable JSON" : builder.error);
    return ParseResult<Json>(std::move(builder.root));
}

}  // namespace engine
