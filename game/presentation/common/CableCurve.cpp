/*
 * Samples a hanging cable by fitting a catenary to its two ends and its length. The shape has no
 * closed formula for its width parameter, so that is found numerically first; the sideways and
 * vertical shifts then follow from it directly.
 */
#include "game/presentation/common/CableCurve.h"

#include <algorithm>
#include <cmath>

using engine::math::Vector2;

namespace {

// The ξ > 0 with sinh(ξ) / ξ = ratio (ratio > 1), by bisection: the left side grows with ξ.
double SolveSinhRatio(double ratio) {
    // Starts just above 0, where the ratio would be 0 / 0. The upper bound doubles until it
    // encloses the root, and its limit stops the doubling near where sinh overflows a double.
    double low = 1e-9;
    double high = 1.0;
    while (std::sinh(high) / high < ratio && high < 700.0) {
        high *= 2.0;
    }
    for (int i = 0; i < 200; ++i) {
        const double mid = 0.5 * (low + high);
        if (std::sinh(mid) / mid < ratio) {
            low = mid;
        } else {
            high = mid;
        }
    }
    return 0.5 * (low + high);
}

} // namespace

std::vector<Vector2> CableCurve::Points() const {
    const int count = std::max(1, steps);
    std::vector<Vector2> points;
    points.reserve(static_cast<size_t>(count) + 1);

    const double x1 = _start.x;
    const double y1 = _start.y;
    const double x2 = _end.x;
    const double y2 = _end.y;
    const double h = std::fabs(x2 - x1);
    const double v = y2 - y1;
    const double length = std::sqrt(h * h + v * v) + std::max(0.0f, slack);
    const bool straight = slack <= 0.0f || h < 1e-6;

    double a = 0.0;
    double x0 = 0.0;
    double c = 0.0;
    if (!straight) {
        // The catenary y = a cosh((x - x0) / a) + c through both points with this length.
        const double xi = SolveSinhRatio(std::sqrt(length * length - v * v) / h);
        // Slack keeps the ratio above 1: h = 3, v = 4 and slack 1 give length 6 and sqrt(36 - 16)
        // / 3, about 1.49.
        a = h / (2.0 * xi);
        // With level ends the shift is 0 and the lowest point lies midway; the sign turns it round
        // for a cable running right to left.
        x0 = 0.5 * (x1 + x2) - a * std::atanh(v / length) * (x2 >= x1 ? 1.0 : -1.0);
        c = y1 - a * std::cosh((x1 - x0) / a);
    }

    points.push_back(_start);
    for (int i = 1; i < count; ++i) {
        const double t = static_cast<double>(i) / count;
        const double x = x1 + (x2 - x1) * t;
        const double y = straight ? y1 + v * t : a * std::cosh((x - x0) / a) + c;
        points.emplace_back(static_cast<float>(x), static_cast<float>(y));
    }
    points.push_back(_end);
    return points;
}
