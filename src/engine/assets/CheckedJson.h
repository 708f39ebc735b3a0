#pragma once
// The one way the game reads JSON it did not write in this run: content files under assets/
// and records kept in the store. Every member is read with its type checked (and its range,
// where the caller names one); the first fault ends the read with one message that names the
// member ("notifications[2].fireTime: expected text, found a number"). Nothing here throws
// past Parse/ReadContent, so a damaged file or record can never abort the game.
#include <cmath>
#include <concepts>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine::checked {

// A member that is absent, of the wrong type or out of range; what() names it.
class BadJson : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

std::string KindName(const nlohmann::json& value);
std::string KindName(const nlohmann::ordered_json& value);

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

// `value` as a T, or BadJson naming `where`. Integers must be whole numbers that fit; floats
// any number that fits a float.
template <class T, class Json>
T As(const Json& value, const std::string& where) {
    auto fail = [&](const char* expected) {
        return BadJson(where + ": expected " + expected + ", found " + KindName(value));
    };
    if constexpr (std::is_same_v<T, bool>) {
        if (!value.is_boolean()) throw fail("true or false");
        return value.template get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        if (!value.is_number()) throw fail("a whole number");
        const double number = value.template get<double>();
        if (std::trunc(number) != number) throw fail("a whole number");
        if (number < static_cast<double>(std::numeric_limits<T>::min()) ||
            number > static_cast<double>(std::numeric_limits<T>::max()))
            throw BadJson(where + ": " + value.dump() + " is out of range");
        if (value.is_number_integer()) return value.template get<T>();
        return static_cast<T>(number);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!value.is_number()) throw fail("a number");
        const double number = value.template get<double>();
        if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<T>::max())
            throw BadJson(where + ": " + value.dump() + " is out of range");
        return static_cast<T>(number);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!value.is_string()) throw fail("text");
        return value.template get<std::string>();
    } else if constexpr (IsVector<T>::value) {
        if (!value.is_array()) throw fail("a list");
        T list;
        for (std::size_t i = 0; i < value.size(); ++i)
            list.push_back(As<typename T::value_type>(value[i], where + "[" + std::to_string(i) + "]"));
        return list;
    } else {
        static_assert(sizeof(T) == 0, "no checked reading for this type");
    }
}

// One JSON object with the path it was reached by, for messages.
template <class Json>
class Fields {
  public:
    Fields(const Json& object, std::string where) : object_(object), where_(std::move(where)) {
        if (!object_.is_object()) throw BadJson(where_ + ": expected an object, found " + KindName(object_));
    }

    bool Has(std::string_view name) const { return object_.contains(name); }
    std::string Where(std::string_view name) const {
        return where_.empty() ? std::string(name) : where_ + "." + std::string(name);
    }
    const std::string& where() const { return where_; }

    // A member that must be there.
    template <class T>
    T Get(std::string_view name) const {
        const auto it = object_.find(name);
        if (it == object_.end()) throw BadJson(Where(name) + ": missing");
        return As<T>(*it, Where(name));
    }
    // A member that may be left out (then `fallback`), but when present must read.
    template <class T>
    T Get(std::string_view name, T fallback) const {
        const auto it = object_.find(name);
        return it == object_.end() ? fallback : As<T>(*it, Where(name));
    }
    // A number that must lie in [low, high]; with a fallback for when it is left out.
    template <class T>
    T Number(std::string_view name, T low, T high) const {
        return InRange(name, Get<T>(name), low, high);
    }
    template <class T>
    T Number(std::string_view name, T low, T high, T fallback) const {
        return InRange(name, Get<T>(name, fallback), low, high);
    }

    Fields Object(std::string_view name) const {
        const auto it = object_.find(name);
        if (it == object_.end()) throw BadJson(Where(name) + ": missing");
        return Fields(*it, Where(name));
    }
    // The members of an object member that must be a list, each with its own path.
    const Json& List(std::string_view name) const {
        const auto it = object_.find(name);
        if (it == object_.end()) throw BadJson(Where(name) + ": missing");
        if (!it->is_array()) throw BadJson(Where(name) + ": expected a list, found " + KindName(*it));
        return *it;
    }
    const Json& json() const { return object_; }

  private:
    template <class T>
    T InRange(std::string_view name, T value, T low, T high) const {
        if (value < low || value > high)
            throw BadJson(Where(name) + ": " + std::to_string(value) + " is outside " + std::to_string(low) +
                          " to " + std::to_string(high));
        return value;
    }

    const Json& object_;
    std::string where_;
};

// Parses `text` and hands the document to `read`; a text that is no JSON, or any BadJson
// `read` throws, ends in nullopt with `error` set to the one message.
template <class Json = nlohmann::json, class Read>
auto Parse(std::string_view text, Read&& read, std::string& error)
    -> std::optional<std::invoke_result_t<Read, const Json&>> {
    const Json document = Json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        error = "not JSON";
        return std::nullopt;
    }
    try {
        return read(document);
    } catch (const BadJson& fault) {
        error = fault.what();
    } catch (const nlohmann::json::exception& fault) {
        // A reader that reached for nlohmann directly; still no abort.
        error = fault.what();
    }
    return std::nullopt;
}

// A content file by resource path, read as above; a missing or bad file gives one error line
// in the log ("content Content/GameLinks: iosStoreLink: expected text, found a number").
std::optional<std::string> LoadContentText(std::string_view path, std::string& error);
void ReportContent(std::string_view path, const std::string& error);

template <class Json = nlohmann::json, class Read>
auto ReadContent(std::string_view path, Read&& read)
    -> std::optional<std::invoke_result_t<Read, const Json&>> {
    std::string error;
    const std::optional<std::string> text = LoadContentText(path, error);
    if (!text) {
        ReportContent(path, error);
        return std::nullopt;
    }
    auto result = Parse<Json>(*text, std::forward<Read>(read), error);
    if (!result) ReportContent(path, error);
    return result;
}

}  // namespace engine::checked
