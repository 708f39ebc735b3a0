#pragma once
// Many rays from one point (a vision cone's fan) sorted by their bearing on the floor plane, so
// that a collider only meets the rays whose bearing falls across its outline seen from that
// point, instead of every ray walking the grid on its own.
#include <algorithm>
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

namespace engine {

class RayFan {
  public:
    // A bearing that grows with the true angle round the point, in [0, 4): cheaper than atan2
    // and good enough to sort by, as nothing but its order is used.
    static float Bearing(float x, float z) {
        if (z >= 0.0f) return x >= 0.0f ? z / (x + z) : 1.0f - x / (z - x);
        return x < 0.0f ? 2.0f - z / (-x - z) : 3.0f + x / (x - z);
    }

    // `directions` must be unit length; those with (almost) nothing on the floor plane have no
    // bearing and meet every collider.
    void Reset(const glm::vec3& origin, const std::vector<glm::vec3>& directions) {
        origin_ = origin;
        sorted_.clear();
        steep_.clear();
        for (std::uint32_t i = 0; i < directions.size(); ++i) {
            const glm::vec3& d = directions[i];
            if (d.x * d.x + d.z * d.z < kSteep * kSteep)
                steep_.push_back(i);
            else
                sorted_.push_back({Bearing(d.x, d.z), i});
        }
        std::sort(sorted_.begin(), sorted_.end(),
                  [](const Entry& a, const Entry& b) { return a.bearing < b.bearing; });
    }

    // Calls visit(ray index) for every ray that may cross the box (its floor-plane outline).
    template <class Visit>
    void ForEachRayNear(const glm::vec3& min, const glm::vec3& max, Visit&& visit) const {
        for (std::uint32_t i : steep_)
            visit(i);
        if (origin_.x >= min.x - kInside && origin_.x <= max.x + kInside && origin_.z >= min.z - kInside &&
            origin_.z <= max.z + kInside) {
            for (const Entry& e : sorted_)
                visit(e.index);
            return;
        }
        // Outside the box it covers less than half a turn: the corners' bearings taken round
        // the centre's give its span without wrapping through zero by mistake.
        const float centre = Bearing((min.x + max.x) * 0.5f - origin_.x, (min.z + max.z) * 0.5f - origin_.z);
        float low = 0.0f;
        float high = 0.0f;
        const float xs[2] = {min.x - origin_.x, max.x - origin_.x};
        const float zs[2] = {min.z - origin_.z, max.z - origin_.z};
        for (float x : xs)
            for (float z : zs) {
                float offset = Bearing(x, z) - centre;
                if (offset > 2.0f) offset -= 4.0f;
                if (offset < -2.0f) offset += 4.0f;
                low = std::min(low, offset);
                high = std::max(high, offset);
            }
        low += centre - kMargin;
        high += centre + kMargin;
        // The span may reach past either end of [0, 4); each turn's share is visited once.
        for (float shift : {-4.0f, 0.0f, 4.0f})
            VisitBetween(low + shift, high + shift, visit);
    }

  private:
    struct Entry {
        float bearing;
        std::uint32_t index;
    };
    // Room for the rounding of the bearings on both sides, far more than it ever is.
    static constexpr float kMargin = 1e-3f;
    static constexpr float kInside = 1e-3f;
    static constexpr float kSteep = 1e-3f;

    template <class Visit>
    void VisitBetween(float low, float high, Visit& visit) const {
        if (high < 0.0f || low >= 4.0f) return;
        auto it = std::lower_bound(sorted_.begin(), sorted_.end(), low,
                                   [](const Entry& e, float value) { return e.bearing < value; });
        for (; it != sorted_.end() && it->bearing <= high; ++it)
            visit(it->index);
    }

    glm::vec3 origin_{0.0f};
    std::vector<Entry> sorted_;
    std::vector<std::uint32_t> steep_;
};

}  // namespace engine
