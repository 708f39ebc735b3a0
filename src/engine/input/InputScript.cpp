/*
 * Parses a text script into timed actions and plays them back through Input. Parse rejects the
 * whole script at the first bad line, and otherwise sorts the actions by start time. Feed then
 * moves each action from waiting to pressed to done, at most one stage per call, so it needs one
 * call per frame, after Input::BeginFrame, with time moving forward.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Time.h"
#include "engine/input/Screen.h"

namespace engine {
namespace {

constexpr double kDefaultHold = 0.05;

std::optional<KeyCode> KeyNamed(const std::string& name) {
    if (name == "escape" || name == "back") return KeyCode::Escape;
    if (name == "space") return KeyCode::Space;
    if (name == "return") return KeyCode::Return;
    if (name == "f1") return KeyCode::F1;
    if (name == "f2") return KeyCode::F2;
    if (name == "f12") return KeyCode::F12;
    return std::nullopt;
}

}  // namespace

std::optional<InputScript> InputScript::Parse(std::string_view text, std::string& error) {
    InputScript script;
    std::istringstream lines{std::string(text)};
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        // Cutting the comment first lets a line holding only a comment fall out as blank below.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string verb;
        if (!(words >> verb)) continue;
        Action action{Kind::Tap, 0.0, kDefaultHold};
        bool ok = static_cast<bool>(words >> action.at) && action.at >= 0.0;
        if (verb == "tap") {
            ok = ok && static_cast<bool>(words >> action.from.x >> action.from.y);
            // The failed read may have overwritten the default, so it is set again. In "tap 1 500
            // 600 soon" the unread word is then caught as extra text and the line is refused.
            if (ok && !(words >> action.duration)) action.duration = kDefaultHold;
            // Feed releases at the end point, so a tap needs it equal to its start.
            action.to = action.from;
        } else if (verb == "drag") {
            action.kind = Kind::Drag;
            ok = ok && static_cast<bool>(words >> action.from.x >> action.from.y >> action.to.x >>
                                         action.to.y >> action.duration);
        } else if (verb == "key") {
            action.kind = Kind::Key;
            std::string name;
            ok = ok && static_cast<bool>(words >> name);
            const auto key = KeyNamed(name);
            ok = ok && key.has_value();
            if (ok) action.key = *key;
            if (ok && !(words >> action.duration)) action.duration = kDefaultHold;
        } else {
            ok = false;
        }
        std::string extra;
        const bool inTime = action.at <= kMaxSeconds && action.duration <= kMaxSeconds;
        // An absent HOLD leaves the stream failed; without clear() the check for leftover words
        // could never find one.
        if (!ok || action.duration < 0.0 || !inTime || (words.clear(), words >> extra)) {
            error = "script line " + std::to_string(number) + ": cannot read '" + line + "'";
            return std::nullopt;
        }
        script.actions_.push_back(action);
    }
    // Stable, so actions with the same start time are pressed in the order they were written.
    std::stable_sort(script.actions_.begin(), script.actions_.end(),
                     [](const Action& a, const Action& b) { return a.at < b.at; });
    return script;
}

std::optional<InputScript> InputScript::Load(const std::string& file, std::string& error) {
    std::ifstream in(file);
    std::error_code notAFile;
    // On some platforms a directory opens as a stream without error, hence the second test.
    if (!in || !std::filesystem::is_regular_file(file, notAFile)) {
        error = "cannot open script '" + file + "'";
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), error);
}

Vector2 InputScript::ToOutput(const Vector2& reference) {
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    // Flips y as well as scaling: reference (540, 480) on a 720 x 1280 output becomes (360, 960).
    return {reference.x * w / kReferenceWidth, (kReferenceHeight - reference.y) * h / kReferenceHeight};
}

void InputScript::Feed(double time) {
    for (Action& action : actions_) {
        if (action.done || time + Clock::kDueTolerance < action.at) continue;
        const double end = action.at + action.duration;
        if (!action.pressed) {
            action.pressed = true;
            if (action.kind == Kind::Key)
                Input::KeyPressed(action.key);
            else
                Input::PointerPressed(ToOutput(action.from));
            // Leaves the release to a later call even when the end has already passed. A tap at
            // 1.0 held 0.05, first seen at 1.5, is pressed then and released on the next Feed.
            continue;
        }
        if (time + Clock::kDueTolerance < end) {
            if (action.kind == Kind::Drag) {
                // A drag starting at 2.0 and lasting 0.5 is a fifth of the way along at 2.1.
                const float t =
                    action.duration > 0.0 ? static_cast<float>((time - action.at) / action.duration) : 1.0f;
                Input::PointerMoved(ToOutput(glm::mix(action.from, action.to, t)));
            }
            continue;
        }
        action.done = true;
        if (action.kind == Kind::Key)
            Input::KeyReleased(action.key);
        else
            Input::PointerReleased(ToOutput(action.to));
    }
}

bool InputScript::finished() const {
    return std::all_of(actions_.begin(), actions_.end(), [](const Action& a) { return a.done; });
}

double InputScript::endTime() const {
    double end = 0.0;
    // Sorted by start, not by end: an action at 1 held for 5 outlasts one at 3 held for 0.05, so
    // all are compared. An empty script ends at 0.
    for (const Action& a : actions_)
        end = std::max(end, a.at + a.duration);
    return end;
}

}  // namespace engine
